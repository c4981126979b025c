// The input check of the dowel circle H3: column and beam, the ring of fasteners and the load
// cases. Member 0 is the column (grid 1), member 1 the beam (grid 0), the ring grid 2.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "connection/calc/anschluss_keys_h3.h"
#include "connection/calc/load_case_children.h"
#include "connection/checks/anschluss_plausi.h"
#include "connection/checks/input_range_rows.h"

namespace {

// A connector's smallest member sizes by code (EN 1995-1-1, 8.9 for codes 1 and 2: 3 h_e and 5 h_e,
// 2.25 h_e and 3.75 h_e as the codes give them), as (too small, grid, item) in the order checked;
// codes 0 and 3 stop at the first that fails. A minimum the record lacks is not compared (not
// known); the circle's check refuses it as missing.
struct SCircleShortfall {
    bool tooSmall;
    int grid, item;
    bool known = true;
};

SCircleShortfall Below(double size, std::optional<double> minimum, int grid, int item) {
    return {minimum && size < *minimum, grid, item, minimum.has_value()};
}

std::vector<SCircleShortfall> ConnectorShortfalls(int norm, const CMateObj& r, double columnB, double beamB,
                                                  double columnH, double beamH) {
    const auto value = [&r](const char* key, double factor = 1.0) {
        return CAnschlussPlausi::ConnectorValue(r, key, factor);
    };
    switch (norm) {
        case 0: {
            const std::optional<double> a = value("minA_90"), b = value("minB_90");
            return {Below(columnB, a, 1, 4), Below(beamB, a, 0, 4), Below(columnH, b, 1, 6),
                    Below(beamH, b, 0, 6)};
        }
        case 1:
            return {Below(columnB, value("he", 3), 1, 4), Below(beamB, value("he", 5), 0, 4)};
        case 2:
            return {Below(columnB, value("he", 2.25), 1, 4), Below(beamB, value("he", 3.75), 0, 4)};
        case 3:
            return {Below(columnB, value("minA_90_S"), 1, 4), Below(beamB, value("minA_90_M"), 0, 4),
                    Below(columnH, value("minB_90_S"), 1, 6), Below(beamH, value("minB_90_M"), 0, 6)};
        default:
            return {};
    }
}

}  // namespace

// The dowel circle's check: its keys, members and ring, then the rows in the order of the table.
class CDowelCircleCheck {
public:
    CDowelCircleCheck(CAnschlussPlausi& c, CPlausiMessageList& messages)
        : c(c), messages(messages), column(c.Bauteile[0]), beam(c.Bauteile[1]), group(c.Gruppen[0]) {}

    bool SetUp();
    void MemberRows() const;
    void FastenerRows() const;
    void LoadRows() const;
    void Values() const;

private:
    static constexpr BYTE kError = CAnschlussPlausi::kError;
    void Add(BYTE kind, int number, int page, int grid, int item, int column) const {
        c.Add(messages, kind, number, page, grid, item, column);
    }

    CAnschlussPlausi& c;
    CPlausiMessageList& messages;
    const CBauteil& column;
    const CBauteil& beam;
    CVerbind& group;
    bool native = false, verify = false, selected = false, connector = false;
    CMateObj record;
};

// 1.-7. The keys, the members and the ring; false without a connection element.
bool CDowelCircleCheck::SetUp() {
    // 1.
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(c.m_hInput, "anschluss");
    if (anschluss == 0) return false;
    native = c.m_bNative != 0;
    const SDowelCircleKeys keys = ReadDowelCircleKeys(anschluss);
    c.m_bNachweis = keys.verify ? 1 : 0;
    c.BemAuf[0] = keys.bemAuf;
    verify = c.m_bNachweis != 0;
    // 2.
    c.ReadServiceClass(c.m_hInput, anschluss);
    // 3.
    c.ReadMembers(c.m_hInput, kDowelCircleMembers);
    // 4.
    c.SetGroupMembers(0, 0, 1);
    c.SetupGroup(0, 30, 0, 0, 0, "");
    group.SetSystem(20);
    group.SetMaterials(column.Mat, beam.Mat);
    // 5.
    c.AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
    // 6. the connector's record (a fastener that is none reads its properties as 0)
    selected = group.IsSelectionValid();
    connector = selected && group.IsConnector();
    record = connector ? c.ConnectorRecord(group) : CMateObj{};
    // 7.
    group.SetAngles(0.0, 90.0 - beam.WinkG.GetValue(), false);
    return true;
}

// Rows 1-5: the members' values and sizes, the radius, the service class, laminated veneer lumber.
void CDowelCircleCheck::MemberRows() const {
    // row 1
    c.CheckMaterialValuesPresent(messages, 0, 1);
    c.CheckMaterialValuesPresent(messages, 1, 0);
    // row 2: both widths, then both depths
    for (const auto& [value, grid, item] : {std::tuple{column.b.GetValue(), 1, 4},
                                            {beam.b.GetValue(), 0, 4},
                                            {column.h.GetValue(), 1, 6},
                                            {beam.h.GetValue(), 0, 6}})
        if (value == 0) Add(kError, 29, 2, grid, item, 1);
    // row 3
    const double radius = group.Radius.GetValue();
    if (radius == 0) Add(kError, 16, 2, 2, 10, 1);
    // row 4
    if (c.Norm == 1 && connector && c.Feuchte >= 0 && c.Feuchte < static_cast<int>(c.FeuchteListe.size()) &&
        c.FeuchteListe[static_cast<std::size_t>(c.Feuchte)] == "Nutzungsklasse 3")
        Add(kError, 167, 2, 2, 0, 1);
    // row 5
    if (native && !c.NoteKerto(messages, 0, 1)) c.NoteKerto(messages, 1, 0);
}

// Rows 6-10: the fasteners against the members and their number.
void CDowelCircleCheck::FastenerRows() const {
    // row 6
    const bool dowels = selected && group.IsDowel();
    if (selected && !dowels) {
        const bool admitted = group.TypeText().rfind("A", 0) == 0;
        for (const CBauteil* m : {&column, &beam})
            if (m->Mat.find("KERTO") != std::string::npos && !admitted) Add(kError, 78, 2, 2, 1, 1);
    }
    const bool sizesChecked = verify || c.BemAuf[0] != 2;
    // row 7
    if (sizesChecked && connector) {
        const bool firstOnly = c.Norm == 0 || c.Norm == 3;
        const std::vector<SCircleShortfall> shortfalls = ConnectorShortfalls(
            c.Norm, record, column.b.GetValue(), beam.b.GetValue(), column.h.GetValue(), beam.h.GetValue());
        for (const SCircleShortfall& s : shortfalls) {
            if (!s.tooSmall) continue;
            Add(kError, 44, 2, s.grid, s.item, 1);
            if (firstOnly) break;
        }
        if (std::any_of(shortfalls.begin(), shortfalls.end(),
                        [](const SCircleShortfall& s) { return !s.known; }))
            c.RefuseMissingConnectorValues(
                messages, 2, group,
                c.Norm == 0 ? std::initializer_list<const char*>{"minA_90", "minB_90"}
                : c.Norm == 3
                    ? std::initializer_list<const char*>{"minA_90_S", "minA_90_M", "minB_90_S", "minB_90_M"}
                    : std::initializer_list<const char*>{"he"});
    }
    // row 8
    if (sizesChecked && selected) {
        if (column.b.GetValue() < group.CalcMinThickness(true)) Add(kError, 44, 2, 1, 4, 1);
        if (beam.b.GetValue() < group.CalcMinThickness(false)) Add(kError, 44, 2, 0, 4, 1);
    }
    // rows 9-10: the number is the calculation's in a design of the number
    const bool countGiven = verify || c.BemAuf[0] != 1;
    if (countGiven) {
        if (group.AnzF < 1) Add(kError, 27, 2, 2, 5, 1);
        if (dowels && group.AnzF < 2) Add(kError, 25, 2, 2, 5, 1);
    }
    // the circle in its members, by the rule of the page's radius check: the edge distance
    // h/2 − r to either member and the pitch 2πr/n not below the code's least values
    // (EN 1995-1-1, 8.6 Table 8.5; the old code's under code 0)
    const double radius = group.Radius.GetValue();
    if (sizesChecked && selected && radius > 0) {
        const CVerbind::SCircleRoom room =
            group.CircleRoom(std::min(column.h.GetValue(), beam.h.GetValue()), radius);
        if (radius > room.maxRadius)
            c.CheckValue(messages, "Gruppe/Radius", radius,
                         SValueRange{0, std::max(room.maxRadius, 0.0), "cm"}, false, {2, 2, 10, 1});
        else if (countGiven && group.AnzF > room.maxCount)
            c.CheckValue(messages, "Gruppe/AnzF", group.AnzF,
                         SValueRange{dowels ? 2.0 : 1.0, static_cast<double>(room.maxCount), ""}, false,
                         {2, 2, 5, 1});
    }
}

// Rows 11-12: the permanent share and the loads.
void CDowelCircleCheck::LoadRows() const {
    // row 11
    if (c.Norm == 2 && c.NAD == 3 && (c.AnteilG < 0 || c.AnteilG > 1)) Add(kError, 207, 3, 0, 0, 0);
    // row 12
    if (native) {
        const std::int64_t count = ZVDOM_GetInt(c.m_hInput, "Anzahl");
        bool loaded = false;
        for (const SLoadCaseChild& lc : LoadCaseChildren(c.m_hInput, count))
            for (const char* key : {"Nb", "Qz", "My"})
                loaded = loaded || ZVDOM_GetDouble(lc.element, key) != 0;
        if (count <= 0 || !loaded) Add(kError, 3, 3, 3, 0, 0);
    }
}

// Beyond the table: values the rules cannot take.
void CDowelCircleCheck::Values() const {
    // beyond the table: values the rules cannot take
    c.CheckMemberInput(messages, kDowelCircleColumn, kDowelCircleMembers[kDowelCircleColumn].element, 1);
    c.CheckMemberInput(messages, kDowelCircleRail, kDowelCircleMembers[kDowelCircleRail].element, 0);
    const ZVHANDLE ring = ZVDOM_FindFirstChild(c.m_hInput, CVerbind::GetGroupElementName(30));
    c.CheckValue(messages, "Gruppe/Radius", ZVDOM_GetDouble(ring, "Radius"), kSpacingRange, true,
                 {2, 2, 10, 1});
    c.CheckGroupCounts(messages, ring, group, 2);
    if (native) c.CheckLoadValues(messages, {"Nb", "Qz", "My"}, {3, 3, 0, 0});
    c.CheckCombinationFactors(messages);
}

BOOL CAnschlussPlausi::CheckH3(CPlausiMessageList& messages) {
    CDowelCircleCheck check(*this, messages);
    // 1.-7.
    if (!check.SetUp()) return FALSE;
    // rows 1-12
    check.MemberRows();
    check.FastenerRows();
    check.LoadRows();
    check.Values();
    return messages.empty() ? TRUE : FALSE;
}

// --- the tables of its inputs ---

std::vector<SInputRange> InputRangesH3(int norm) {
    using namespace rangerows;
    Table t = Member(kDowelCircleMembers[kDowelCircleRail].element);
    Append(t, Member(kDowelCircleMembers[kDowelCircleColumn].element));
    Append(t, Group("Gruppe"));
    Append(t, {
                  {"anschluss", "Nachweis", 0, 1, kInteger, ""},
                  {"anschluss", "BemAuf", 0, 2, kInteger, ""},
              });
    Append(t, BeamEnd(norm));
    return t;
}

SInputNames InputNamesH3() {
    static constexpr SMaterialInput kMaterials[] = {{kDowelCircleMembers[kDowelCircleRail].element, -1},
                                                    {kDowelCircleMembers[kDowelCircleColumn].element, -1}};
    static constexpr SPageWords kWords[] = {
        {"Stuetze", "b", "Stütze, Breite je Seite"},
        {"Stuetze", "h", "Stütze, Höhe"},
        {"Stuetze", "Mat", "Stütze, Material"},
        {"Riegel", "b", "Riegel, Breite"},
        {"Riegel", "h", "Riegel, Höhe"},
        {"Riegel", "Mat", "Riegel, Material"},
        {"Gruppe", "Radius", "Verbindungsmittel, Radius"},
        {"Gruppe", "AnzF", "Verbindungsmittel, Anzahl"},
        {"", "Nb", "Riegel, N"},
        {"", "Qz", "Riegel, V"},
        {"", "My", "Riegel, M"},
    };
    static constexpr SInputGroup kGroups[] = {{"Gruppe", "Verbindungsmittel"}};
    return {kMaterials, kWords, nullptr, nullptr, {}, {}, kGroups};
}

// The input check of the dowel circle H3: column and beam, the ring of fasteners and the load
// cases. Member 0 is the column (grid 1), member 1 the beam (grid 0), the ring grid 2.
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "connection/calc/load_case_children.h"
#include "connection/checks/anschluss_plausi.h"

namespace {

double CircleProperty(const CMateObj& record, const char* key) {
    return std::atof(record.GetProperty(key).c_str());
}

// A connector's smallest member sizes by code (EN 1995-1-1, 8.9 for codes 1 and 2: 3 h_e and 5 h_e,
// 2.25 h_e and 3.75 h_e as the codes give them), as (too small, grid, item) in the order checked;
// codes 0 and 3 stop at the first that fails.
struct SCircleShortfall {
    bool tooSmall;
    int grid, item;
};

std::vector<SCircleShortfall> ConnectorShortfalls(int norm, const CMateObj& r, double columnB, double beamB,
                                                  double columnH, double beamH) {
    switch (norm) {
        case 0: {
            const double a = CircleProperty(r, "minA_90"), b = CircleProperty(r, "minB_90");
            return {{columnB < a, 1, 4}, {beamB < a, 0, 4}, {columnH < b, 1, 6}, {beamH < b, 0, 6}};
        }
        case 1:
            return {{columnB < 3 * CircleProperty(r, "he"), 1, 4},
                    {beamB < 5 * CircleProperty(r, "he"), 0, 4}};
        case 2:
            return {{columnB < 2.25 * CircleProperty(r, "he"), 1, 4},
                    {beamB < 3.75 * CircleProperty(r, "he"), 0, 4}};
        case 3:
            return {{columnB < CircleProperty(r, "minA_90_S"), 1, 4},
                    {beamB < CircleProperty(r, "minA_90_M"), 0, 4},
                    {columnH < CircleProperty(r, "minB_90_S"), 1, 6},
                    {beamH < CircleProperty(r, "minB_90_M"), 0, 6}};
        default:
            return {};
    }
}

}  // namespace

BOOL CAnschlussPlausi::CheckH3(CPlausiMessageList& messages) {
    // 1.
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(m_hInput, "anschluss");
    if (anschluss == 0) return FALSE;
    const bool native = m_bNative != 0;
    m_bNachweis = ZVDOM_GetInt(anschluss, "Nachweis") != 0 ? 1 : 0;
    BemAuf[0] = static_cast<int>(ZVDOM_GetInt(anschluss, "BemAuf"));
    const bool verify = m_bNachweis != 0;
    // 2.
    ReadServiceClass(m_hInput, anschluss);
    // 3.
    ReadMember(m_hInput, 0, "Stuetze", 0);
    ReadMember(m_hInput, 1, "Riegel", 0);
    const CBauteil& column = Bauteile[0];
    const CBauteil& beam = Bauteile[1];
    // 4.
    SetGroupMembers(0, 0, 1);
    SetupGroup(0, 30, 0, 0, 0, "");
    CVerbind& group = Gruppen[0];
    group.SetSystem(20);
    group.SetMaterials(column.Mat, beam.Mat);
    // 5.
    AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
    // 6. the connector's record (a fastener that is none reads its properties as 0)
    const bool selected = group.IsSelectionValid();
    const bool connector = selected && group.IsConnector();
    const CMateObj record = connector ? ConnectorRecord(group) : CMateObj{};
    // 7.
    group.SetAngles(0.0, 90.0 - beam.WinkG.GetValue(), false);

    // row 1
    CheckMaterialValuesPresent(messages, 0, 1);
    CheckMaterialValuesPresent(messages, 1, 0);
    // row 2: both widths, then both depths
    for (const auto& [value, grid, item] : {std::tuple{column.b.GetValue(), 1, 4},
                                            {beam.b.GetValue(), 0, 4},
                                            {column.h.GetValue(), 1, 6},
                                            {beam.h.GetValue(), 0, 6}})
        if (value == 0) Add(messages, kError, 29, 2, grid, item, 1);
    // row 3
    const double radius = group.Radius.GetValue();
    if (radius == 0) Add(messages, kError, 16, 2, 2, 10, 1);
    // row 4
    if (Norm == 1 && connector && Feuchte >= 0 && Feuchte < static_cast<int>(FeuchteListe.size()) &&
        FeuchteListe[static_cast<std::size_t>(Feuchte)] == "Nutzungsklasse 3")
        Add(messages, kError, 167, 2, 2, 0, 1);
    // row 5
    if (native && !NoteKerto(messages, 0, 1)) NoteKerto(messages, 1, 0);
    // row 6
    const bool dowels = selected && group.IsDowel();
    if (selected && !dowels) {
        const bool admitted = group.TypeText().rfind("A", 0) == 0;
        for (const CBauteil* m : {&column, &beam})
            if (m->Mat.find("KERTO") != std::string::npos && !admitted) Add(messages, kError, 78, 2, 2, 1, 1);
    }
    const bool sizesChecked = verify || BemAuf[0] != 2;
    // row 7
    if (sizesChecked && connector) {
        const bool firstOnly = Norm == 0 || Norm == 3;
        for (const SCircleShortfall& s :
             ConnectorShortfalls(Norm, record, column.b.GetValue(), beam.b.GetValue(), column.h.GetValue(),
                                 beam.h.GetValue())) {
            if (!s.tooSmall) continue;
            Add(messages, kError, 44, 2, s.grid, s.item, 1);
            if (firstOnly) break;
        }
    }
    // row 8
    if (sizesChecked && selected) {
        if (column.b.GetValue() < group.CalcMinThickness(true)) Add(messages, kError, 44, 2, 1, 4, 1);
        if (beam.b.GetValue() < group.CalcMinThickness(false)) Add(messages, kError, 44, 2, 0, 4, 1);
    }
    // rows 9-10: the number is the calculation's in a design of the number
    if (verify || BemAuf[0] != 1) {
        if (group.AnzF < 1) Add(messages, kError, 27, 2, 2, 5, 1);
        if (dowels && group.AnzF < 2) Add(messages, kError, 25, 2, 2, 5, 1);
    }
    // row 11
    if (Norm == 2 && NAD == 3 && (AnteilG < 0 || AnteilG > 1)) Add(messages, kError, 207, 3, 0, 0, 0);
    // row 12
    if (native) {
        const std::int64_t count = ZVDOM_GetInt(m_hInput, "Anzahl");
        bool loaded = false;
        for (const SLoadCaseChild& lc : LoadCaseChildren(m_hInput, count))
            for (const char* key : {"Nb", "Qz", "My"})
                loaded = loaded || ZVDOM_GetDouble(lc.element, key) != 0;
        if (count <= 0 || !loaded) Add(messages, kError, 3, 3, 3, 0, 0);
    }

    // beyond the table: values the rules cannot take
    CheckMemberInput(messages, 0, "Stuetze", 1);
    CheckMemberInput(messages, 1, "Riegel", 0);
    const ZVHANDLE ring = ZVDOM_FindFirstChild(m_hInput, CVerbind::GetGroupElementName(30));
    CheckValue(messages, "Gruppe/Radius", ZVDOM_GetDouble(ring, "Radius"), kSpacingRange, true,
               {2, 2, 10, 1});
    CheckGroupCounts(messages, ring, group, 2);
    if (native) CheckLoadValues(messages, {"Nb", "Qz", "My"}, {3, 3, 0, 0});
    CheckCombinationFactors(messages);
    return messages.empty() ? TRUE : FALSE;
}

// The input check of the lap joint H2: the member, the fastener group by its kind and code,
// glue-in lengths, the distance of two groups, and per load case the shear's sign, the rows
// across the member, the connectors' minimum sizes, thicknesses and the spacings the
// force-to-grain angle asks for.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "connection/calc/anschluss_keys_h2.h"
#include "connection/calc/load_case_children.h"
#include "connection/checks/anschluss_plausi.h"
#include "connection/checks/anschluss_plausi_spacing.h"
#include "connection/checks/input_range_rows.h"
#include "platform/velbrack/kernel/statics.h"
#include "platform/win/format.h"

namespace lapcheck {

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The sum of |value| of a key over the load cases that exist.
double SumOver(ZVHANDLE loads, const char* key) {
    double sum = 0;
    for (const SLoadCaseChild& lc : LoadCaseChildren(loads, ZVDOM_GetInt(loads, "Anzahl")))
        sum += std::fabs(ZVDOM_GetDouble(lc.element, key));
    return sum;
}

}  // namespace lapcheck

// The lap joint's check: its keys, member and group, and the rows in the order of the table.
class CLapJointCheck {
public:
    CLapJointCheck(CAnschlussPlausi& c, CPlausiMessageList& messages)
        : c(c), messages(messages), beam(c.Bauteile[0]), group(c.Gruppen[0]) {}

    bool SetUp(BOOL bWithLoads);
    void MemberRows();
    void FastenerRows();
    void CountRows();
    void ModeRows();
    void ConnectorRows() const;
    void NoteRows();
    void LoadCases();
    bool ChecksLoads(BOOL bWithLoads) const { return native || bWithLoads; }

private:
    static constexpr BYTE kError = CAnschlussPlausi::kError;
    static constexpr BYTE kNote = CAnschlussPlausi::kNote;
    // the grid of the reinforcement on the geometry page, and its rows of the plates' sizes
    static constexpr int kReinforcementGrid = 3;
    static constexpr int kPlateThicknessItem = 20, kPlateWidthItem = 21, kPlateMaterialItem = 22;
    void Add(BYTE kind, int number, int page, int grid, int item, int column) const {
        c.Add(messages, kind, number, page, grid, item, column);
    }
    // a message of one load case begins with "Lastfall n: "
    void AddForCase(int n, int number, int page, int grid, int item, int column) const {
        messages.emplace_back(kError, Format(c.GetMessage(111).c_str(), n) + c.GetMessage(number), page, grid,
                              item, column);
    }
    void Reinforcement() const;
    void PlateStrength(const CVerstaerkung& reinforcement) const;
    void CaseForces(double nv, double qv, double mv);
    void CaseRows(int n, double nv, double qv, const CMateObj& connector);

    CAnschlussPlausi& c;
    CPlausiMessageList& messages;
    CBauteil& beam;
    CVerbind& group;
    ZVHANDLE anschluss = 0;
    bool native = false, nachweis = false, lying = false, screws = false, glued = false;
    // every load case with forces compresses the lap without a moment: the fasteners push away
    // from the members' ends
    bool endsUnloaded = false;
    int bemAuf = 0, schnitt = 0, gruppen = 0, thicknessItem = 4, active = 0;
    double abstand = 0, b = 0, h = 0, d = 0;
};

// 1.-5. The keys, the member and the group; false without a connection element.
bool CLapJointCheck::SetUp(BOOL bWithLoads) {
    // 1.
    anschluss = ZVDOM_FindFirstChild(c.m_hInput, "anschluss");
    if (anschluss == 0) return false;
    native = c.m_bNative != 0;
    const SLapKeys keys = ReadLapKeys(anschluss);
    nachweis = keys.verify;
    c.m_bNachweis = nachweis ? 1 : 0;
    bemAuf = keys.bemAuf;
    c.BemAuf[0] = bemAuf;
    schnitt = keys.schnitt;
    gruppen = keys.gruppen;
    abstand = keys.abstand;
    lying = keys.Lying();
    // 2.
    c.ReadMembers(c.m_hInput, kLapJointMembers, -1, bWithLoads != FALSE);
    b = beam.b.GetValue();
    h = beam.h.GetValue();
    // 3.
    group.SetSystem(10);
    c.SetGroupMembers(0, 0, 0);
    c.SetupGroup(0, 20, lying ? 1 : 0, lying ? 1 : 0, 0, "");
    // 4.
    c.AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
    c.ReadServiceClass(c.m_hInput, anschluss);
    // 5.
    group.SetSystem(10);
    PrepareSpacings(c, 0, "H2");
    group.SetMaterials(beam.Mat, beam.Mat);

    d = group.GetRadius() * 20;
    screws = group.IsScrew();
    glued = lapcheck::Contains(group.KindText(), "geklebt");
    thicknessItem = schnitt < 19 ? 4 : 6;
    return true;
}

// Rows 1-4: the member's values and sizes, the predrilling.
void CLapJointCheck::MemberRows() {
    // rows 1-3
    c.CheckMaterialValuesPresent(messages, 0, 0);
    c.CheckMemberSizesGiven(messages, 0, 0);
    if (native) c.NoteKerto(messages, 0, 0);
    // row 4
    if (nachweis || bemAuf != 2) c.CheckPredrilled(messages, 0, 1);
}

// Rows 5-6: glued-in rods' lengths, the screw product.
void CLapJointCheck::FastenerRows() {
    c.CheckChoiceIndexes(messages, ZVDOM_FindFirstChild(c.m_hInput, CVerbind::GetGroupElementName(20)), group,
                         2, 1);
    Reinforcement();
    // rows 5-6
    if (glued) {
        const double lmin = std::max(0.5 * d * d, 10 * d) / 10;  // [cm]
        const double lad = group.lad.GetValue();
        const double half = lying ? h / 2 : b / 2;
        if (lad < lmin) Add(kError, 174, 2, 1, 14, 1);
        if (lmin > half) Add(kError, lying ? 182 : 181, 2, 1, 2, 1);
        if (lad > half) Add(kError, lying ? 180 : 179, 2, 1, 14, 1);
    } else if (screws && group.TypeText() != "Allgemeine Schrauben") {
        const int flags = c.CheckScrewProduct(0, 0, 0);
        if (flags & 32) Add(kError, 40, 2, 1, 1, 1);
        if (flags & 16) Add(kError, 139, 2, 1, 3, 1);
        if (flags & 8) Add(kError, 40, 2, 1, 1, 1);
        if ((flags & 4) && (nachweis || bemAuf != 1)) Add(kError, 24, 2, 1, 5, 1);
        if (flags & 2) Add(kError, 40, 2, 1, 1, 1);
        if (flags & 1) Add(kError, 138, 2, 1, 1, 1);
    }
}

// The reinforcement of a lying lap, read as the calculation reads it: plates outside need
// their thickness and width (the calculation divides by them); the screws of a reinforcement
// inside have their stored choice checked against their lists (an older record keeps them in
// the lap's own group). An upright lap takes no reinforcement, whatever is stored.
void CLapJointCheck::Reinforcement() const {
    const ZVHANDLE element = ZVDOM_FindFirstChild(c.m_hInput, "Verstaerkung");
    if (element == 0) return;
    CVerstaerkung reinforcement;
    reinforcement.Prepare(c.Norm, c.NAD, beam.Mat);
    reinforcement.ReadData(c.m_hInput, 0.0, "Verstaerkung", true);
    if (reinforcement.brac == 0) return;
    if (reinforcement.out != 0) {
        if (!lying) return;
        if (reinforcement.tb.GetValue() == 0)
            c.RefuseSizeNotGiven(messages, "H2", "Verstaerkung/tb",
                                 {2, kReinforcementGrid, kPlateThicknessItem, 1});
        if (reinforcement.lb.GetValue() == 0)
            c.RefuseSizeNotGiven(messages, "H2", "Verstaerkung/lb",
                                 {2, kReinforcementGrid, kPlateWidthItem, 1});
        PlateStrength(reinforcement);
        return;
    }
    // fasteners inside carry the crack's tension only by withdrawal: screws and glued-in rods;
    // a bolt has no length beyond the crack the calculation could take
    const CVerbind& inside = reinforcement.Gruppe;
    if (lying && !inside.IsScrew() && !inside.IsGluedIn())
        messages.emplace_back(
            kError,
            AnschlussText("Eine innen liegende Querzugverstärkung ist nur mit Schrauben oder "
                          "eingeklebten Verbindungsmitteln möglich (Querzugverstärkung, Typ)."),
            2, kReinforcementGrid, kFastenerGridItems.kind, 1);
    if (ZVDOM_GetInt(element, "version") != 1) return;
    c.CheckChoiceIndexes(messages, ZVDOM_FindFirstChild(element, CVerbind::GetGroupElementName(70)),
                         reinforcement.Gruppe, 2, kReinforcementGrid);
}

// The plates' material as the calculation takes it from the list: its tension strength
// f_t,0,k carries the crack's force, and a material whose record under the code gives none
// (the old code's records hold allowable stresses) is refused by its name.
void CLapJointCheck::PlateStrength(const CVerstaerkung& reinforcement) const {
    std::vector<std::string> materials;
    c.GetMemberMaterials(materials);
    if (reinforcement.Mat < 0 || reinforcement.Mat >= static_cast<int>(materials.size())) return;
    const std::string& plate = materials[static_cast<std::size_t>(reinforcement.Mat)];
    if (c.GetMaterialProperty(plate, "ft0k") > 0) return;
    messages.emplace_back(kError,
                          c.GetMessage(28) + " (" + AnschlussText("Querzugverstärkung, Material") + " „" +
                              plate + "“: f_t,0,k)",
                          2, kReinforcementGrid, kPlateMaterialItem, 1);
}

// Rows 7-9: the number of fasteners.
void CLapJointCheck::CountRows() {
    // row 7
    active = group.CountActiveFasteners();
    if (!nachweis && bemAuf == 1) {
        PrepareSpacings(c, 0, "H2");
        const double w = schnitt < 20 ? h : b;
        if (w < 2 * group.min_ars.GetValue()) Add(kError, 232, 2, 1, 2, 1);
    } else {
        // rows 8-9
        group.Anz = group.AnzF * group.AnzS;
        if (active <= 0) Add(kError, 27, 2, 1, 5, 1);
        const int minimum = group.GetMinimumNumber();
        const bool tooFew = active < minimum;
        if (screws && d <= 8) {
            if (tooFew) Add(kError, 23, 2, 1, 5, 1);
        } else if (screws) {
            if (tooFew) Add(kError, 24, 2, 1, 5, 1);
        } else if (group.IsDowel()) {
            const double shear = lapcheck::SumOver(c.m_hLoads, native ? "Qz" : "Q");
            if (ZVDOM_GetInt(c.m_hLoads, "Anzahl") > 0 && shear > 0.0001 && lying)
                Add(kError, 154, 2, 1, 0, 1);
            if (tooFew && (c.Norm < 2 || c.NAD == 1)) Add(kError, 25, 2, 1, 5, 1);
            if (group.AnzF > 12 && c.Norm == 0) Add(kError, 21, 2, 1, 5, 1);
        } else if (group.IsBolt() || group.IsFittedBolt() || group.IsGluedIn()) {
            if (group.AnzF > 12 && c.Norm == 0) Add(kError, 21, 2, 1, 5, 1);
            const double normal = lapcheck::SumOver(c.m_hLoads, native ? "Nb" : "N");
            if ((normal > 0.0001 || schnitt < 20) && tooFew) {
                if (schnitt <= 19)
                    Add(kError, c.Norm == 0 ? 17 : 25, 2, 1, 5, 1);
                else if (c.Norm == 0)
                    Add(kNote, 26, 2, 1, 5, 1);
                else
                    Add(kError, 25, 2, 1, 5, 1);
            }
        }
    }
}

// Rows 10-14: the group's length and thicknesses, the distance of two groups.
void CLapJointCheck::ModeRows() {
    // row 10
    if ((nachweis || bemAuf == 2) && c.Norm == 0 && schnitt < 19) {
        const double v = group.aup.GetValue() * group.AnzF;
        if (v > abstand && v != 0) Add(kError, 36, 2, 1, 4, 1);
    }
    // rows 11-12
    if (nachweis || bemAuf != 2) {
        if (screws && c.Norm == 0 &&
            !(group.IsThicknessSufficient(true) && group.IsThicknessSufficient(false)))
            Add(kError, 37, 2, 0, thicknessItem, 1);
        if (c.Norm == 2) {
            const double t = std::max(group.CalcMinThickness(true), group.CalcMinThickness(false));
            if (t > (schnitt < 20 ? b / 2 : h / 2)) Add(kError, 44, 2, 0, schnitt < 20 ? 4 : 6, 1);
        }
    }
    // row 13
    if (!nachweis && bemAuf == 0 && active == 1) Add(kError, 229, 2, 1, 5, 1);
    // row 14
    if (abstand == 0 && schnitt < 19 && gruppen == 1) Add(kError, 45, 2, 1, 4, 1);
}

// Row 15: connectors by the code.
void CLapJointCheck::ConnectorRows() const {
    // row 15
    if (group.IsConnector()) {
        const std::string product = group.TypeText();
        const bool weak = beam.Mat == "NH S 7" || beam.Mat == "NH MS 7";
        const bool kerto = lapcheck::Contains(beam.Mat, "KERTO") && product.rfind("A", 0) != 0;
        if (c.Norm == 0) {
            const bool approved = product == "Appel " || product == "Kübler ";
            if (weak || (!approved && beam.Art == "LH")) Add(kError, 40, 2, 1, 1, 1);
        } else if (c.Norm == 1) {
            if (kerto) Add(kError, 78, 2, 1, 1, 1);
            if (product != "A1 " && product != "B1 " && beam.Art == "LH") Add(kError, 40, 2, 1, 1, 1);
            if (c.Feuchte >= 0 && c.Feuchte < static_cast<int>(c.FeuchteListe.size()) &&
                c.FeuchteListe[static_cast<std::size_t>(c.Feuchte)] == "Nutzungsklasse 3")
                Add(kError, 167, 2, 1, 0, 1);
        } else if (c.Norm == 2) {
            if (kerto) Add(kError, 78, 2, 1, 1, 1);
        } else if (c.Norm == 3 && beam.Art != "NH") {
            Add(kError, 40, 2, 1, 0, 1);
        }
    }
}

// Rows 16-18: the notes.
void CLapJointCheck::NoteRows() {
    // rows 16-18
    if (native && group.IsBolt()) Add(kNote, 41, 2, 1, 0, 1);
    if (native) c.NoteHardwood(messages, 0, 0);
    if (c.Norm == 2 && c.NAD == 3 && (c.AnteilG < 0 || c.AnteilG > 1)) Add(kError, 207, 3, 0, 0, 0);
}

// 2. The group's forces of one load case.
void CLapJointCheck::CaseForces(double nv, double qv, double mv) {
    // 2.
    group.SetAngles(0, 0, true);
    if (lying) {
        group.SetInternalForces(nv, 0.0, mv);
    } else if (gruppen == 0) {
        group.SetInternalForces(nv, qv, nachweis ? mv : 0.0);
    } else {
        const vlbk::LeverShare share = vlbk::LeverRule(nv, qv, mv, abstand);
        group.SetInternalForces(share.n, share.v, 0.0);
    }
}

// 3.-8. The rows of one load case.
void CLapJointCheck::CaseRows(int n, double nv, double qv, const CMateObj& connector) {
    // 3.
    if (lying && native && qv < 0 && !(c.Norm == 2 && c.NAD == 1))
        messages.emplace_back(kError, c.GetMessage(63), 3, 3, n, 2);
    // the rows across lie in the lap's depth: a lying lap's width, a standing lap's height
    if ((nachweis || bemAuf != 1) && group.GetMaxNumberInRow(lying ? b : h, false, false) < group.AnzS)
        Add(kError, 22, 2, 0, 6, 1);
    // 4.
    if ((nachweis || bemAuf != 2) && group.IsConnector() && group.IsSelectionValid()) {
        const bool steep = group.m_dForceAngle1 * 57.29577951308232 > 30;
        // a minimum the connector's record lacks is not checked and refused as missing
        const CAnschlussPlausi::SConnectorMinima m =
            CAnschlussPlausi::ConnectorMinima(connector, c.Norm, steep);
        if (schnitt < 19) {
            if (m.across && h < *m.across) Add(kError, 44, 2, 0, 6, 1);
            if (m.along && b / 2 < *m.along) Add(kError, 44, 2, 0, 4, 1);
        } else {
            if (m.across && b < *m.across) Add(kError, 44, 2, 0, 4, 1);
            if (m.along && h / 2 < *m.along) Add(kError, 44, 2, 0, 6, 1);
        }
        if (!m.across || !m.along) c.RefuseMissingConnectorValues(messages, 1, group, m.keys);
    }
    // 5.
    if ((nachweis || bemAuf == 2) && c.Norm != 0 && schnitt < 19 && !group.FitsInLength(abstand))
        AddForCase(n, 36, 2, 1, 4, 1);
    // 6.
    if (nachweis || bemAuf != 2) {
        const bool sufficient = group.IsThicknessSufficient(true) && group.IsThicknessSufficient(false);
        if (screws && c.Norm != 0 && !sufficient) AddForCase(n, 37, 2, 0, thicknessItem, 1);
        if (!sufficient) AddForCase(n, 44, 2, 0, thicknessItem, 1);
    }
    // 7.
    if (nachweis || bemAuf != 0) {
        group.CalcMinimumDistances(8);
        // an end no case pulls needs the unloaded end's a3,c only (Tables 8.2-8.5)
        const std::optional<double> unloaded =
            endsUnloaded ? std::optional<double>(group.CalcUnloadedEndDistance()) : std::nullopt;
        c.RefuseSpacingsBelowMinimum(messages, n, CAnschlussPlausi::EndSpacings(group, 2, 2, unloaded));
    }
    // 8.
    if (c.Norm == 0 && nv > 0 && beam.ZulZugP < 0.01) Add(kError, 2, 2, 0, 14, 1);
}

// Row 19: every load case.
void CLapJointCheck::LoadCases() {
    const std::int64_t count = ZVDOM_GetInt(c.m_hLoads, "Anzahl");
    if (count <= 0) {
        Add(kError, 3, 3, 3, 0, 0);
        return;
    }
    bool anyLoaded = false, positive = false, negative = false, moment = false;
    CMateObj connector;
    if (group.IsConnector() && group.IsSelectionValid()) connector = c.ConnectorRecord(group);
    endsUnloaded = native ? c.EndsUnloaded("Nb", "Qz", "My") : c.EndsUnloaded("N", "Q", "M");
    for (const SLoadCaseChild& lc : LoadCaseChildren(c.m_hLoads, count)) {
        const int n = static_cast<int>(lc.index) + 1;
        const double nv = ZVDOM_GetDouble(lc.element, native ? "Nb" : "N");
        const double qv = ZVDOM_GetDouble(lc.element, native ? "Qz" : "Q");
        const double mv = ZVDOM_GetDouble(lc.element, native ? "My" : "M");
        if (nv == 0 && qv == 0 && mv == 0) continue;
        anyLoaded = true;
        positive = positive || qv > 0.00001;
        negative = negative || qv < -0.00001;
        moment = moment || mv != 0;
        // 2.-8.
        CaseForces(nv, qv, mv);
        CaseRows(n, nv, qv, connector);
    }
    if (moment && active == 1 && gruppen == 0 && (nachweis || bemAuf != 1)) Add(kError, 95, 6, 0, 0, 0);
    if (positive && negative && !native && lying && !(c.Norm == 2 && c.NAD == 1)) Add(kError, 93, 6, 0, 0, 0);
    if (!anyLoaded) Add(kError, 3, 3, 3, 0, 0);
}

BOOL CAnschlussPlausi::CheckH2(CPlausiMessageList& messages, BOOL bWithLoads) {
    CLapJointCheck check(*this, messages);
    // 1.-5.
    if (!check.SetUp(bWithLoads)) return FALSE;
    // rows 1-18
    check.MemberRows();
    check.FastenerRows();
    check.CountRows();
    check.ModeRows();
    check.ConnectorRows();
    check.NoteRows();
    // row 19
    if (!check.ChecksLoads(bWithLoads)) return messages.empty() ? TRUE : FALSE;
    check.LoadCases();
    return messages.empty() ? TRUE : FALSE;
}

// --- the tables of its inputs ---

std::vector<SInputRange> InputRangesH2(int norm) {
    using namespace rangerows;
    Table t = Member(kLapJointMembers[0].element);
    Append(t, Group("Gruppe"));
    Append(t, Notch("Verstaerkung"));
    Append(t, {
                  {"anschluss", "Nachweis", 0, 1, kInteger, ""},
                  {"anschluss", "BemAuf", 0, 2, kInteger, ""},
                  {"anschluss", "Schnitt", 0, 1000, kReal, "cm"},
                  {"anschluss", "Abstand", 0, 1000, kReal, "cm"},
              });
    Append(t, BeamEnd(norm));
    return t;
}

SInputNames InputNamesH2() {
    static constexpr SMaterialInput kMaterials[] = {{kLapJointMembers[0].element, -1}};
    static constexpr auto kWords = ExistingMemberWordsAnd({
        {"Verstaerkung", "tb", "Querzugverstärkung, Dicke"},
        {"Verstaerkung", "lb", "Querzugverstärkung, Breite"},
        {"Gruppe", "AnzF", "Verbindungsmittel, Anz. par. Faser"},
        {"Gruppe", "AnzS", "Verbindungsmittel, Anz. senkr. Faser"},
    });
    static constexpr SInputGroup kGroups[] = {{"Gruppe", "Verbindungsmittel"}};
    return {kMaterials, kWords, nullptr, nullptr, {}, kLapJointMembers, kGroups};
}

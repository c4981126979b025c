// The input check of the slotted-in steel plate H5: member, plates, the weld at the end plate,
// the fastener groups and the load cases.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "connection/calc/anschluss_keys_h5.h"
#include "connection/calc/load_case_children.h"
#include "connection/checks/anschluss_plausi.h"
#include "connection/checks/anschluss_plausi_spacing.h"
#include "connection/checks/input_range_rows.h"
#include "platform/win/format.h"

namespace {

constexpr BYTE kErr = 1;
constexpr BYTE kHint = 0;

// The preferred plate sizes [mm].
const double kThicknesses[] = {5, 6, 8, 10, 12, 15, 20, 25, 30, 40, 50, 60, 80};
const double kHeights[] = {160, 180, 200, 220, 240, 250, 260, 280, 300, 320, 340,  350,  360, 380,
                           400, 450, 500, 550, 600, 650, 700, 750, 800, 900, 1000, 1100, 1200};

template <std::size_t N>
bool Preferred(const double (&list)[N], double v) {
    return std::any_of(std::begin(list), std::end(list),
                       [v](double x) { return std::fabs(x - v) < 0.00001; });
}

}  // namespace

// The rows of the check over one position: the values every row reads, read once.
struct SH5Check {
    CAnschlussPlausi& p;
    CPlausiMessageList& messages;
    bool native = true;
    bool verify = true;
    int task = 0;
    int system = 0;
    bool hinged = false;
    int plates = 1;
    double abstand = 0;
    double tp = 0, hp = 0, aw = 0;
    double w = 0;  // timber beside a plate [cm]
    double above = 0, below = 0;
    // each group's a3,c of an end the forces point away from, over the load cases (0: no case
    // set the forces, and the end keeps the larger of a3,t and a3,c)
    double unloadedEnd[2] = {0, 0};

    void Add(BYTE error, int number, int page, int grid, int item, int column) const {
        messages.emplace_back(error, p.GetMessage(number), page, grid, item, column);
    }
    void AddInCase(BYTE error, int number, int loadCase, int page, int grid, int item, int column) const {
        messages.emplace_back(error, Format(p.GetMessage(111).c_str(), loadCase) + p.GetMessage(number), page,
                              grid, item, column);
    }
    CVerbind& Group(int g) const { return p.Gruppen[static_cast<std::size_t>(g)]; }
    const CBauteil& Member() const { return p.Bauteile[0]; }
    bool DowelType(int g) const {
        const CVerbind& v = Group(g);
        return v.IsBolt() || v.IsFittedBolt() || v.IsDowel() || v.IsGluedIn();
    }
    // Not hinged, and the group is the rigid one of the arrangement.
    bool GroupRule(int g) const { return !hinged && (system != 2 || g == 1); }
    double MinThickness(int g) const {
        CVerbind& v = Group(g);
        return std::max(v.CalcMinThickness(true), v.CalcMinThickness(false));
    }

    void Members();
    void Fasteners(int g);
    void AfterGroups();
    void Loads(BOOL bWithLoads);
};

void SH5Check::Members() {
    p.CheckMaterialValuesPresent(messages, 0, 0);
    if (!DowelType(0)) Add(kErr, 18, 2, 2, 0, 1);
    if (system == 2 && !DowelType(1)) Add(kErr, 18, 2, 2, 0, 1);
    p.CheckMemberSizesGiven(messages, 0, 0);
    if (tp == 0) Add(kErr, 29, 2, 1, 4, 1);
    if (hp == 0) Add(kErr, 29, 2, 1, 6, 1);
    if (system == 1 && native) Add(kHint, 170, -1, 0, -1, -1);
    // the throat of a fillet weld: at least max(2, √t − 0.5) mm, at most 0.7 t
    if (system == 1 && (aw < std::max(2.0, std::sqrt(tp) - 0.5) || aw > 0.7 * tp)) Add(kErr, 55, 2, 1, 17, 1);
    if (native) p.NoteKerto(messages, 0, 0);
}

void SH5Check::Fasteners(int g) {
    CVerbind& v = Group(g);
    p.CheckChoiceIndexes(messages, ZVDOM_FindFirstChild(p.m_hInput, CVerbind::GetGroupElementName(50 + g)), v,
                         2, 2);
    const double d = 20 * v.GetRadius();
    const double lmin = std::max(0.5 * d * d, 10 * d) / 10;
    const double lad = v.lad.GetValue();
    if (v.IsGluedIn()) {
        if (lmin - lad > 0.001) Add(kErr, 174, 2, 2, 14, 1);
        if (lad - w > 0.001) Add(kErr, 186, 2, 2, 14, 1);
        if (lmin - w > 0.001) Add(kErr, 185, 2, 2, 14, 1);
    }
    if (!verify) {
        if (task == 0 && v.AnzS * v.AnzF == 1) Add(kErr, 229, 2, 2, 5, 1);
        if (abstand == 0 && GroupRule(g)) Add(kErr, 45, 2, 2, 4, 1);
        return;
    }
    if (p.GetMaxRowsBesidePlate(g, above, below) < v.AnzS)
        Add(kErr, 22, 2, Member().h.GetValue() > hp / 10 ? 1 : 0, 6, 1);
    const int n = v.CountActiveFasteners();
    if (n == 0) Add(kErr, 27, 2, 2, 5, 1);
    if (native && n == 1 && hinged) Add(kHint, 61, 2, 2, 5, 1);
    if (v.AnzF < 0) Add(kErr, 10, 2, 2, 5, 1);
    if (v.AnzS < 0) Add(kErr, 10, 2, 2, 6, 1);
    if (p.Norm != 3) {
        bool skip = false;
        if ((p.Norm == 0 || p.Norm == 1) && v.IsDowel() && n < 2) Add(kErr, 25, 2, 2, 5, 1);
        if ((p.Norm == 0 || p.Norm == 1) && DowelType(g)) {
            if (p.Norm == 0 && v.AnzF > 12) Add(kErr, 21, 2, 2, 5, 1);
            skip = p.Norm == 1;
        }
        if (!skip) {
            const double x = v.min_aup.GetValue() * v.AnzF;
            if (p.Norm == 0 && x > abstand && x != 0 && GroupRule(g)) Add(kErr, 36, 2, 2, 4, 1);
            if (p.Norm == 0 && (v.IsBolt() || v.IsFittedBolt()) && n < 2) {
                if (!hinged) Add(kErr, 17, 2, 2, 5, 1);
                if (hinged && native) Add(kHint, 26, 2, 2, 5, 1);
            }
            if (p.Norm == 2 && MinThickness(g) > w) Add(kErr, 44, 2, 0, 4, 1);
        }
    }
    if (abstand == 0 && GroupRule(g)) Add(kErr, 45, 2, 2, 4, 1);
}

void SH5Check::AfterGroups() {
    if (native) {
        p.NoteHardwood(messages, 0, 0);
        if (Group(0).IsBolt() || (system == 2 && Group(1).IsBolt())) Add(kHint, 41, 2, 2, 0, 1);
        if (above < 0 || below < 0) Add(kHint, 39, 2, 1, 6, 1);
        if (!Preferred(kHeights, hp)) Add(kHint, 38, 2, 1, 6, 1);
        if (verify && !Preferred(kThicknesses, tp)) Add(kHint, 38, 2, 1, 4, 1);
    }
    if (p.Norm == 2 && p.NAD == 3 && (p.AnteilG < 0 || p.AnteilG > 1)) Add(kErr, 207, 3, 0, 0, 0);
}

void SH5Check::Loads(BOOL bWithLoads) {
    const int groups = system == 2 ? 2 : 1;
    bool loaded = false, moment = false;
    if (native || bWithLoads) {
        // an end no case pulls needs the unloaded end's a3,c only (EN 1995-1-1 Tables 8.2-8.5)
        const bool endsUnloaded = native ? p.EndsUnloaded("Nb", "Qz", "My") : p.EndsUnloaded("N", "Q", "M");
        const std::vector<SLoadCaseChild> cases =
            LoadCaseChildren(p.m_hLoads, ZVDOM_GetInt(p.m_hLoads, "Anzahl"));
        for (const SLoadCaseChild& lc : cases) {
            const double n = ZVDOM_GetDouble(lc.element, native ? "Nb" : "N");
            const double q = ZVDOM_GetDouble(lc.element, native ? "Qz" : "Q");
            const double m = ZVDOM_GetDouble(lc.element, native ? "My" : "M");
            if (n == 0 && q == 0 && m == 0) continue;
            loaded = true;
            if (std::fabs(m) > 0.0001) moment = true;
            const int number = static_cast<int>(lc.index + 1);
            if (n > 0 && Member().ZulZugP < 0.01) Add(kErr, 2, 2, 0, 14, 1);
            for (int g = 0; g < groups; ++g) {
                CVerbind& v = Group(g);
                if ((verify || task != 1) && p.Norm != 0) {
                    const double a = !verify && task == 0 ? v.min_aup.GetValue() : v.aup.GetValue();
                    const double x = a * v.AnzF;
                    if (x > abstand && x != 0 && GroupRule(g)) AddInCase(kErr, 36, number, 2, 2, 4, 1);
                }
                if ((verify || task != 2) && p.Norm != 2 && native && MinThickness(g) > w)
                    AddInCase(kHint, 172, number, 2, 0, 4, 1);
                if (verify || task != 0)
                    p.RefuseSpacingsBelowMinimum(
                        messages, number,
                        CAnschlussPlausi::EndSpacings(v, 2, 3,
                                                      endsUnloaded && unloadedEnd[g] > 0
                                                          ? std::optional<double>(unloadedEnd[g])
                                                          : std::nullopt));
            }
        }
    }
    if (!loaded) Add(kErr, 3, 3, 4, 0, 0);
    if (moment && Group(0).CountActiveFasteners() == 1 && hinged && (verify || task != 1))
        Add(kErr, 95, 6, 0, 0, 0);
}

BOOL CAnschlussPlausi::CheckH5(CPlausiMessageList& messages, BOOL bWithLoads) {
    // 1.
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(m_hInput, "anschluss");
    if (anschluss == 0) return FALSE;
    const ZVHANDLE blech = ZVDOM_FindFirstChild(m_hInput, "blech");
    SH5Check c{*this, messages};
    c.native = m_bNative != 0;
    // 2.
    const SSlottedKeys keys = ReadSlottedKeys(anschluss, c.native);
    c.verify = keys.verify;
    c.task = keys.bemAuf;
    c.abstand = keys.abstand;
    c.system = keys.system;
    c.hinged = keys.hinged;
    c.plates = keys.twoPlates ? 2 : 1;
    // 3.
    ReadMembers(m_hInput, kSlottedPlateMembers, -1, bWithLoads != FALSE);
    // 6. (the plate first: the groups' second member is sized by it)
    c.tp = ZVDOM_GetDouble(blech, "b");
    c.hp = ZVDOM_GetDouble(blech, "h");
    c.aw = ZVDOM_GetDouble(blech, "aw");
    const std::string steel = ZVDOM_GetString(blech, "Mat");
    c.w = (Bauteile[0].b.GetValue() - c.plates * c.tp / 10) / (c.plates + 1);
    // 4.
    for (int g = 0; g < 2; ++g) {
        SetGroupMembers(g, 0, kNoMember);
        CVerbind& v = Gruppen[static_cast<std::size_t>(g)];
        v.SetMemberSize(false, c.tp / 10, c.hp / 10);
        SetupGroup(g, 50, 0, 0, 0, "");
        v.SetSystem(c.plates == 2 ? 23 : 22);
        v.SetMaterials(Bauteile[0].Mat, steel);
        // the timber part beside a plate, not the whole member, is what the fastener passes
        v.SetMemberSize(true, c.w, Bauteile[0].h.GetValue());
        PrepareSpacings(*this, g, "H5", &c.unloadedEnd[g]);
    }
    // 5.
    ReadServiceClass(m_hInput, anschluss);
    // 6.
    AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
    c.Members();
    for (int g = 0; g < (c.system == 2 ? 2 : 1); ++g) c.Fasteners(g);
    c.AfterGroups();
    c.Loads(bWithLoads);
    return messages.empty() ? TRUE : FALSE;
}

// --- the tables of its inputs ---

std::vector<SInputRange> InputRangesH5(int norm) {
    using namespace rangerows;
    Table t = Member(kSlottedPlateMembers[0].element);
    Append(t, Group("Gruppe"));
    Append(t, Group("Gruppe1"));
    Append(t, {
                  {"blech", "b", 0, 10000, kReal, "mm"},
                  {"blech", "h", 0, 10000, kReal, "mm"},
                  {"blech", "a", 0, 10000, kReal, "mm"},
                  {"blech", "aw", 0, 100, kReal, "mm"},
                  {"anschluss", "Anz_Bleche", 0, 1, kInteger, ""},
                  {"anschluss", "Mittig", 0, 2, kInteger, ""},
                  {"anschluss", "inVM", 0, 1, kInteger, ""},
                  {"anschluss", "System", -kAnyInteger, kAnyInteger, kInteger, ""},
                  {"anschluss", "Nachweis", 0, 1, kInteger, ""},
                  {"anschluss", "BemAuf", 0, 2, kInteger, ""},
                  {"anschluss", "Abstand", 0, 1000, kReal, "cm"},
              });
    Append(t, BeamEnd(norm));
    return t;
}

SInputNames InputNamesH5() {
    static constexpr SMaterialInput kMaterials[] = {{kSlottedPlateMembers[0].element, -1}, {"blech", 1}};
    static constexpr auto kWords = ExistingMemberWordsAnd({
        {"blech", "b", "Schlitzblech, Breite"},
        {"blech", "h", "Schlitzblech, Höhe"},
        {"blech", "a", "Schlitzblech, Abstand Stirnpl."},
        {"blech", "aw", "Schlitzblech, Schweißnahtdicke"},
        {"blech", "Mat", "Schlitzblech, Material"},
        {"Gruppe", "AnzF", "Verbindungsmittel, Anz. par. Faser"},
        {"Gruppe", "AnzS", "Verbindungsmittel, Anz. senkr. Faser"},
        {"Gruppe1", "AnzF", "Verbindungsmittel (biegesteife Gruppe(n)), Anz. par. Faser"},
        {"Gruppe1", "AnzS", "Verbindungsmittel (biegesteife Gruppe(n)), Anz. senkr. Faser"},
    });
    return {kMaterials, kWords, nullptr, nullptr, {}, kSlottedPlateMembers, kHingedAndRigidGroups};
}

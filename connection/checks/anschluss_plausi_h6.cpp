// The input check of the step joint H6: notch depths against the allowed depth, materials,
// the notch sizes in verification, strut angles, member sizes and the load cases.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "connection/calc/anschluss_keys_h6.h"
#include "connection/calc/load_case_children.h"
#include "connection/checks/anschluss_plausi.h"
#include "connection/checks/input_range_rows.h"

namespace step_joint_checks {

constexpr SValueRange kAngleRange{0, 360, "°"};

// The smallest rear depth that belongs to the front depth t of a double notch, cut (round
// false) or rounded (round true) to one decimal.
double RearDepthFor(double t, bool round) {
    return std::trunc(10 * std::max(t + 1, t / 0.8) + (round ? 0.5 : 0.1)) / 10;
}

double Cos(double degrees) {
    return std::cos(degrees * std::numbers::pi / 180);
}

// The depth of the notches across a strut of the kind (another kind: none): the strut must be at least
// this high. A strut at 90° or more has no such depth.
double DepthAcrossStrut(int kind, double tv, double alpha) {
    const double r = RearDepthFor(tv, false);
    const double half = Cos(alpha / 2), full = Cos(alpha);
    if (half <= 0 || full <= 0) return std::numeric_limits<double>::infinity();
    switch (kind) {
        case 0:
        case 3:
            return tv / half;
        case 1:
            return tv / full;
        case 2:
            return tv / (2 * half);
        case 4:
            return (r + tv) / half;
        case 5:
            return (r + tv) / full;
        case 6:
        case 7:
            return tv / half + r / full;
        default:
            return 0;
    }
}

}  // namespace step_joint_checks

// The step joint's check: its elements, keys and members, then the rows in their order.
class CStepJointCheck {
public:
    CStepJointCheck(CAnschlussPlausi& c, CPlausiMessageList& messages)
        : c(c), messages(messages), m0(c.Bauteile[0]), m1(c.Bauteile[1]), m2(c.Bauteile[2]) {}

    bool SetUp();
    void Depths() const;
    void Materials() const;
    void GivenNotch() const;
    void Always() const;
    void LoadCases() const;
    void Values() const;
    bool Native() const { return native; }
    bool Verify() const { return verify; }

private:
    static constexpr BYTE kError = CAnschlussPlausi::kError;
    static constexpr BYTE kNote = CAnschlussPlausi::kNote;
    void Add(BYTE kind, int number, int page, int grid, int item, int column) const {
        c.Add(messages, kind, number, page, grid, item, column);
    }

    CAnschlussPlausi& c;
    CPlausiMessageList& messages;
    const CBauteil &m0, &m1, &m2;
    ZVHANDLE anschluss = 0, balken = 0, strut0 = 0, strut1 = 0;
    bool native = false, verify = false, twoSided = false, shear = false;
    int kind = 0;
    double tv1 = 0, tv2 = 0, th1 = 0, th2 = 0, lv = 0, a1 = 0, a2 = 0;
};

// 1.-5. The elements, keys, members and notch sizes; false when an element is missing.
bool CStepJointCheck::SetUp() {
    // 1.
    anschluss = ZVDOM_FindFirstChild(c.m_hInput, "anschluss");
    balken = ZVDOM_FindFirstChild(c.m_hInput, "balken");
    strut0 = ZVDOM_FindFirstChild(c.m_hInput, "strebe_0");
    strut1 = ZVDOM_FindFirstChild(c.m_hInput, "strebe_1");
    if (anschluss == 0 || balken == 0 || strut0 == 0 || strut1 == 0) return false;
    native = c.m_bNative != 0;
    // 2.
    const SStepJointKeys keys = ReadStepJointKeys(anschluss);
    verify = keys.verify;
    twoSided = !keys.oneSided;
    shear = keys.shear;
    // 3.
    c.ReadMembers(c.m_hInput, kStepJointMembers);
    // 4.
    c.ReadServiceClass(c.m_hInput, anschluss);
    c.AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
    // 5. the form as the calculation takes it
    kind = keys.kind;
    tv1 = ZVDOM_GetDouble(strut0, "tvv");
    tv2 = ZVDOM_GetDouble(strut1, "tvv");
    th1 = ZVDOM_GetDouble(strut0, "tvh");
    th2 = ZVDOM_GetDouble(strut1, "tvh");
    lv = ZVDOM_GetDouble(balken, "lv");
    a1 = m1.WinkG.GetValue();
    a2 = m2.WinkG.GetValue();
    return true;
}

// 6. The notch depths against the allowed depth.
void CStepJointCheck::Depths() const {
    double limit = 0;
    const int bits = c.CheckStepDepth(limit);
    if (bits & 16) Add(kError, 62, 2, 0, 6, 1);
    if (bits & 8) Add(kError, 15, 2, 2, 19, 1);
    if (bits & 4) Add(kError, 15, 2, 1, 19, 1);
    if (bits & 2) Add(kError, 15, 2, 2, 20, 1);
    if (bits & 1) Add(kError, 15, 2, 1, 20, 1);
}

// The materials of a position of its own.
void CStepJointCheck::Materials() const {
    for (int j = 0; j < 3; ++j)
        if (c.Bauteile[static_cast<std::size_t>(j)].Mat == "LH mG C" && c.Feuchte != 0)
            Add(kNote, 9, 2, j, 14, 1);
    const bool kerto = c.NoteKerto(messages, 0, 0) || (twoSided && c.NoteKerto(messages, 2, 2));
    if (!kerto) c.NoteKerto(messages, 1, 1);
}

// The verification of the given notch.
void CStepJointCheck::GivenNotch() const {
    if (kind >= 4 && step_joint_checks::RearDepthFor(tv1, true) > th1) Add(kError, 1, 2, 1, 19, 1);
    if (kind >= 4 && twoSided && step_joint_checks::RearDepthFor(tv2, true) > th2)
        Add(kError, 1, 2, 2, 19, 1);
    // the fore-wood's shear area is its length: none leaves the strut's force no resistance
    if (lv == 0) c.RefuseSizeNotGiven(messages, "H6", "balken/lv", {2, 0, 21, 1});
    if (native && lv < 20) Add(kNote, 7, 2, 0, 21, 1);
    if (tv1 < 1.5) Add(kError, 30, 2, 1, 20, 1);
    if (twoSided && tv2 < 1.5) Add(kError, 30, 2, 2, 20, 1);
    if (native && lv > 8 * tv1) Add(kNote, 8, 2, 0, 21, 1);
    if (native && twoSided && lv > 8 * tv2) Add(kNote, 8, 2, 0, 21, 1);
    if (m1.h.GetValue() < step_joint_checks::DepthAcrossStrut(kind, tv1, a1)) Add(kError, 32, 2, 1, 25, 1);
    if (twoSided && m2.h.GetValue() < step_joint_checks::DepthAcrossStrut(kind, tv2, a2))
        Add(kError, 31, 2, 2, 25, 1);
}

// The rows that always apply: strut angles, member sizes, materials, notes.
void CStepJointCheck::Always() const {
    if (a1 < 20) Add(kError, 11, 2, 1, 25, 1);
    if (twoSided && a2 < 20) Add(kError, 11, 2, 2, 25, 1);
    if (a1 < 1) Add(kError, 13, 2, 1, 25, 1);
    if (twoSided && a2 < 1) Add(kError, 13, 2, 2, 25, 1);
    const struct {
        double value;
        int grid, item;
        bool test;
    } sizes[] = {{m0.h.GetValue(), 0, 6, true},     {m0.b.GetValue(), 0, 4, true},
                 {m1.h.GetValue(), 1, 6, true},     {m1.b.GetValue(), 1, 4, true},
                 {m2.h.GetValue(), 2, 6, twoSided}, {m2.b.GetValue(), 2, 4, twoSided}};
    for (const auto& s : sizes)
        if (s.test && s.value == 0) Add(kError, 29, 2, s.grid, s.item, 1);
    c.CheckMaterialValuesPresent(messages, 0, 0);
    c.CheckMaterialValuesPresent(messages, 1, 1);
    if (twoSided) c.CheckMaterialValuesPresent(messages, 2, 2);
    if (a1 >= 90) Add(kError, 14, 2, 1, 25, 1);
    if (a2 >= 90) Add(kError, 14, 2, 2, 25, 1);
    if (a1 >= 75) Add(kError, 12, 2, 1, 25, 1);
    if (native && a2 >= 75) Add(kNote, 12, 2, 2, 25, 1);
    if (native && shear) Add(kNote, 200, -1, 0, -1, -1);
    if (c.Norm == 2 && c.NAD == 3 && (c.AnteilG < 0 || c.AnteilG > 1)) Add(kError, 207, 3, 0, 0, 0);
}

// The load cases; compression in a strut is negative.
void CStepJointCheck::LoadCases() const {
    static const char* const kKeys[] = {"Nb", "N1", "N2", "Qz", "My"};
    bool anyLoad = false;
    for (const SLoadCaseChild& lc : LoadCaseChildren(c.m_hLoads, ZVDOM_GetInt(c.m_hLoads, "Anzahl"))) {
        double f[5] = {};
        for (int k = 0; k < 5; ++k) f[k] = ZVDOM_GetDouble(lc.element, kKeys[k]);
        if (std::all_of(std::begin(f), std::end(f), [](double v) { return v == 0; })) continue;
        anyLoad = true;
        const int item = static_cast<int>(std::min<std::int64_t>(lc.index + 1, 1 << 30));
        if (!(f[1] < 0)) Add(kError, 34, 3, 3, item, 4);
        if (twoSided && !(f[2] < 0)) Add(kError, 35, 3, 3, item, 5);
    }
    if (!anyLoad) Add(kError, 3, 3, 3, 0, 0);
    c.CheckLoadValues(messages, {kKeys[0], kKeys[1], kKeys[2], kKeys[3], kKeys[4]}, {3, 3, 0, 0});
}

// Values the rules cannot take.
void CStepJointCheck::Values() const {
    for (const SMemberEntry& e : kStepJointMembers)
        if (e.calc != 2 || twoSided) c.CheckMemberInput(messages, e.calc, e.element, e.calc);
    c.CheckValue(messages, "balken/lv", lv, kMemberSizeRange, true, {2, 0, 21, 1});
    const struct {
        const char* name;
        double value;
        int grid, item;
        bool test;
    } notch[] = {{"strebe_0/tvv", tv1, 1, 20, true},     {"strebe_0/tvh", th1, 1, 19, kind >= 4},
                 {"strebe_1/tvv", tv2, 2, 20, twoSided}, {"strebe_1/tvh", th2, 2, 19, twoSided && kind >= 4},
                 {"strebe_0/Alpha", a1, 1, 25, true},    {"strebe_1/Alpha", a2, 2, 25, twoSided}};
    for (const auto& n : notch)
        if (n.test)
            c.CheckValue(messages, n.name, n.value,
                         n.item == 25 ? step_joint_checks::kAngleRange : kMemberSizeRange, true,
                         {2, n.grid, n.item, 1});
}

BOOL CAnschlussPlausi::CheckH6(CPlausiMessageList& messages, BOOL bWithLoads) {
    CStepJointCheck check(*this, messages);
    // 1.-5.
    if (!check.SetUp()) return FALSE;
    // 6.
    check.Depths();
    if (check.Native()) check.Materials();
    if (check.Verify()) check.GivenNotch();
    check.Always();
    if (check.Native() || bWithLoads) check.LoadCases();
    check.Values();
    return messages.empty() ? TRUE : FALSE;
}

// --- the tables of its inputs ---

std::vector<SInputRange> InputRangesH6(int norm) {
    using namespace rangerows;
    Table t;
    for (const SMemberEntry& e : kStepJointMembers) Append(t, Member(e.element));
    Append(t, {
                  {"balken", "lv", 0, 1000, kReal, "cm"},
                  {"strebe_0", "tvv", 0, 1000, kReal, "cm"},
                  {"strebe_0", "tvh", 0, 1000, kReal, "cm"},
                  {"strebe_0", "Alpha", 0, 180, kReal, "°"},
                  {"strebe_1", "tvv", 0, 1000, kReal, "cm"},
                  {"strebe_1", "tvh", 0, 1000, kReal, "cm"},
                  {"strebe_1", "Alpha", 0, 180, kReal, "°"},
                  {"anschluss", "Nachweis", 0, 1, kInteger, ""},
                  {"anschluss", "Einseitig", 0, 1, kInteger, ""},
              });
    Append(t, Joint("anschluss"));
    Append(t, Loads("lasten_*", {"Nb", "N1", "N2", "Qz", "My"}, "HZ", norm));
    Append(t, Position());
    return t;
}

SInputNames InputNamesH6() {
    static constexpr SMaterialInput kMaterials[] = {{kStepJointMembers[0].element, -1},
                                                    {kStepJointMembers[1].element, -1},
                                                    {kStepJointMembers[2].element, -1}};
    static constexpr SPageWords kWords[] = {
        {"balken", "b", "Eingeschnittenes Holz, Breite"},
        {"balken", "h", "Eingeschnittenes Holz, Höhe"},
        {"balken", "lv", "Eingeschnittenes Holz, Vorholzlänge"},
        {"balken", "Mat", "Eingeschnittenes Holz, Material"},
        {"strebe_0", "b", "Strebe 1, Breite"},
        {"strebe_0", "h", "Strebe 1, Höhe"},
        {"strebe_0", "Alpha", "Strebe 1, Neigung"},
        {"strebe_0", "tvv", "Strebe 1, Vers.-tiefe vorne"},
        {"strebe_0", "tvh", "Strebe 1, Vers.-tiefe hinten"},
        {"strebe_0", "Mat", "Strebe 1, Material"},
        {"strebe_1", "b", "Strebe 2, Breite"},
        {"strebe_1", "h", "Strebe 2, Höhe"},
        {"strebe_1", "Alpha", "Strebe 2, Neigung"},
        {"strebe_1", "tvv", "Strebe 2, Vers.-tiefe vorne"},
        {"strebe_1", "tvh", "Strebe 2, Vers.-tiefe hinten"},
        {"strebe_1", "Mat", "Strebe 2, Material"},
        {"", "Nb", "Riegel, N"},
        {"", "Qz", "Riegel, V"},
        {"", "My", "Riegel, M"},
        {"", "N1", "Strebe 1, N"},
        {"", "N2", "Strebe 2, N"},
    };
    return {kMaterials, kWords};
}

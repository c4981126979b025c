// The input check of the step joint H6: notch depths against the allowed depth, materials,
// the notch sizes in verification, strut angles, member sizes and the load cases.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "connection/calc/load_case_children.h"
#include "connection/checks/anschluss_plausi.h"
#include "framework/helpers/string_path_helpers.h"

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

// The depth of the notches across a strut of the kind (−1: none): the strut must be at least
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

BOOL CAnschlussPlausi::CheckH6(CPlausiMessageList& messages, BOOL bWithLoads) {
    using namespace step_joint_checks;
    // 1.
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(m_hInput, "anschluss");
    const ZVHANDLE balken = ZVDOM_FindFirstChild(m_hInput, "balken");
    const ZVHANDLE strut0 = ZVDOM_FindFirstChild(m_hInput, "strebe_0");
    const ZVHANDLE strut1 = ZVDOM_FindFirstChild(m_hInput, "strebe_1");
    if (anschluss == 0 || balken == 0 || strut0 == 0 || strut1 == 0) return FALSE;
    const bool native = m_bNative != 0;
    // 2.
    const bool verify = ZVDOM_GetInt(anschluss, "Nachweis") != 0;
    const bool twoSided = ZVDOM_GetInt(anschluss, "Einseitig") == 0;
    const bool shear = ZVDOM_GetInt(anschluss, "Q") != 0;
    // 3.
    ReadMember(m_hInput, 0, "balken", 0);
    ReadMember(m_hInput, 1, "strebe_0", 0);
    ReadMember(m_hInput, 2, "strebe_1", 0);
    // 4.
    ReadServiceClass(m_hInput, anschluss);
    AnteilG = ZVDOM_GetDouble(anschluss, "AnteilG");
    // 5.
    static const std::vector<std::string> kKinds = {
        "Stirnversatz",           "Fersenversatz",           "Brustversatz",        "Rückversatz",
        "Doppelter Stirnversatz", "Doppelter Fersenversatz", "Stirn-Fersenversatz", "Brust-Fersenversatz"};
    const std::string art = ZVDOM_GetString(anschluss, "Art");
    const int kind = FindStringNoCase(&kKinds, &art);
    const double tv1 = ZVDOM_GetDouble(strut0, "tvv"), tv2 = ZVDOM_GetDouble(strut1, "tvv");
    const double th1 = ZVDOM_GetDouble(strut0, "tvh"), th2 = ZVDOM_GetDouble(strut1, "tvh");
    const double lv = ZVDOM_GetDouble(balken, "lv");
    const CBauteil &m0 = Bauteile[0], &m1 = Bauteile[1], &m2 = Bauteile[2];
    const double a1 = m1.WinkG.GetValue(), a2 = m2.WinkG.GetValue();

    // 6. the notch depths against the allowed depth
    double limit = 0;
    const int bits = CheckStepDepth(limit);
    if (bits & 16) Add(messages, kError, 62, 2, 0, 6, 1);
    if (bits & 8) Add(messages, kError, 15, 2, 2, 19, 1);
    if (bits & 4) Add(messages, kError, 15, 2, 1, 19, 1);
    if (bits & 2) Add(messages, kError, 15, 2, 2, 20, 1);
    if (bits & 1) Add(messages, kError, 15, 2, 1, 20, 1);

    // materials
    if (native) {
        for (int j = 0; j < 3; ++j)
            if (Bauteile[static_cast<std::size_t>(j)].Mat == "LH mG C" && Feuchte != 0)
                Add(messages, kNote, 9, 2, j, 14, 1);
        const bool kerto = NoteKerto(messages, 0, 0) || (twoSided && NoteKerto(messages, 2, 2));
        if (!kerto) NoteKerto(messages, 1, 1);
    }

    // verification of the given notch
    if (verify) {
        if (kind >= 4 && RearDepthFor(tv1, true) > th1) Add(messages, kError, 1, 2, 1, 19, 1);
        if (kind >= 4 && twoSided && RearDepthFor(tv2, true) > th2) Add(messages, kError, 1, 2, 2, 19, 1);
        if (native && lv < 20) Add(messages, kNote, 7, 2, 0, 21, 1);
        if (tv1 < 1.5) Add(messages, kError, 30, 2, 1, 20, 1);
        if (twoSided && tv2 < 1.5) Add(messages, kError, 30, 2, 2, 20, 1);
        if (native && lv > 8 * tv1) Add(messages, kNote, 8, 2, 0, 21, 1);
        if (native && twoSided && lv > 8 * tv2) Add(messages, kNote, 8, 2, 0, 21, 1);
        if (kind >= 0 && m1.h.GetValue() < DepthAcrossStrut(kind, tv1, a1))
            Add(messages, kError, 32, 2, 1, 25, 1);
        if (kind >= 0 && twoSided && m2.h.GetValue() < DepthAcrossStrut(kind, tv2, a2))
            Add(messages, kError, 31, 2, 2, 25, 1);
    }

    // always
    if (a1 < 20) Add(messages, kError, 11, 2, 1, 25, 1);
    if (twoSided && a2 < 20) Add(messages, kError, 11, 2, 2, 25, 1);
    if (a1 < 1) Add(messages, kError, 13, 2, 1, 25, 1);
    if (twoSided && a2 < 1) Add(messages, kError, 13, 2, 2, 25, 1);
    const struct {
        double value;
        int grid, item;
        bool test;
    } sizes[] = {{m0.h.GetValue(), 0, 6, true},     {m0.b.GetValue(), 0, 4, true},
                 {m1.h.GetValue(), 1, 6, true},     {m1.b.GetValue(), 1, 4, true},
                 {m2.h.GetValue(), 2, 6, twoSided}, {m2.b.GetValue(), 2, 4, twoSided}};
    for (const auto& s : sizes)
        if (s.test && s.value == 0) Add(messages, kError, 29, 2, s.grid, s.item, 1);
    CheckMaterialValuesPresent(messages, 0, 0);
    CheckMaterialValuesPresent(messages, 1, 1);
    if (twoSided) CheckMaterialValuesPresent(messages, 2, 2);
    if (a1 >= 90) Add(messages, kError, 14, 2, 1, 25, 1);
    if (a2 >= 90) Add(messages, kError, 14, 2, 2, 25, 1);
    if (a1 >= 75) Add(messages, kError, 12, 2, 1, 25, 1);
    if (native && a2 >= 75) Add(messages, kNote, 12, 2, 2, 25, 1);
    if (native && shear) Add(messages, kNote, 200, -1, 0, -1, -1);
    if (Norm == 2 && NAD == 3 && (AnteilG < 0 || AnteilG > 1)) Add(messages, kError, 207, 3, 0, 0, 0);

    // load cases; compression in a strut is negative
    if (native || bWithLoads) {
        static const char* const kKeys[] = {"Nb", "N1", "N2", "Qz", "My"};
        bool anyLoad = false;
        for (const SLoadCaseChild& lc : LoadCaseChildren(m_hLoads, ZVDOM_GetInt(m_hLoads, "Anzahl"))) {
            double f[5] = {};
            for (int k = 0; k < 5; ++k) f[k] = ZVDOM_GetDouble(lc.element, kKeys[k]);
            if (std::all_of(std::begin(f), std::end(f), [](double v) { return v == 0; })) continue;
            anyLoad = true;
            const int item = static_cast<int>(std::min<std::int64_t>(lc.index + 1, 1 << 30));
            if (!(f[1] < 0)) Add(messages, kError, 34, 3, 3, item, 4);
            if (twoSided && !(f[2] < 0)) Add(messages, kError, 35, 3, 3, item, 5);
        }
        if (!anyLoad) Add(messages, kError, 3, 3, 3, 0, 0);
        CheckLoadValues(messages, {kKeys[0], kKeys[1], kKeys[2], kKeys[3], kKeys[4]}, {3, 3, 0, 0});
    }

    // values the rules cannot take
    CheckMemberInput(messages, 0, "balken", 0);
    CheckMemberInput(messages, 1, "strebe_0", 1);
    if (twoSided) CheckMemberInput(messages, 2, "strebe_1", 2);
    CheckValue(messages, "balken/lv", lv, kMemberSizeRange, true, {2, 0, 21, 1});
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
            CheckValue(messages, n.name, n.value, n.item == 25 ? kAngleRange : kMemberSizeRange, true,
                       {2, n.grid, n.item, 1});
    return messages.empty() ? TRUE : FALSE;
}

/*
 * Translates a set's direction and load type from the source program's terms into those of the
 * destination program. The first four letters of the two program names select one rule in a table,
 * and m_iRichtung selects the column within it. PrepareLastDef runs SetRichtung, which turns or
 * reverses the values, and then SetLastTyp, which fixes the load type and may scale the forces.
 * Both change the set in place, so each set should go through once; a second pass would turn and
 * scale it again.
 */
#include <cmath>
#include <string_view>
#include <utility>

#include "framework/loads/transfer/lu_data_obj.h"
#include "platform/lingvar/lingvar.h"

namespace {

// A direction code: 10, 11, 12 set direction 0, 1, 2; -10, -11 set 0 or 1 and reverse the
// sense; 0 (force) and -1 (moment) leave the set as read.
struct DirCodes {
    // The defaults match no case in the switches of SetRichtung, which is how a set stays as read.
    int F = 0;
    int M = -1;
};
constexpr DirCodes kKeep{};

// One bit per kind, so a rule can serve several programs at once, as kKolb | kWand does.
enum Kinds : unsigned { kDach = 1, kStab = 2, kKolb = 4, kWand = 8 };

// The arrays are named after the set's direction before the change (2, 0 or 1) and indexed by
// m_iRichtung. Unused text places are null and are skipped when the choices are listed.
struct DirectionRule {
    unsigned source;
    unsigned destination;
    const char* texts[4];
    DirCodes d2[4];  // per "richtung" 0..3
    DirCodes d0[4];
    DirCodes d1[4];
};

// The first rule matching both programs is used, and at present no pair matches two. Example for
// stab to stab with choice 1: direction 0 has code -11 and becomes direction 1 reversed, direction
// 1 has code 10 and becomes direction 0 unreversed, a quarter turn in the plane.
constexpr DirectionRule kDirectionRules[] = {
    {kDach,
     kKolb | kWand,
     {"Ah wirkt in x-Richtg der Stütze", "Ah wirkt in y-Richtg der Stütze",
      "Ah wirkt in negativer x-Richtg der Stütze", "Ah wirkt in negativer y-Richtg der Stütze"},
     {{12, -1}, {12, -1}, {12, -1}, {12, -1}},
     {{10, -1}, {11, -1}, {-10, -1}, {-11, -1}},
     {kKeep, kKeep, kKeep, kKeep}},
    {kDach,
     kStab,
     {"Ah wirkt in y-Richtg des Trägers", "Ah wirkt in negativer y-Richtg des Trägers", nullptr, nullptr},
     {{12, -1}, {12, -1}, {12, -1}, {12, -1}},
     {{11, -1}, {-11, -1}, kKeep, kKeep},
     {kKeep, kKeep, kKeep, kKeep}},
    {kStab,
     kKolb | kWand,
     {"Ax wirkt in x-Richtg der Stütze", "Ax wirkt in y-Richtg der Stütze",
      "Ax wirkt in negativer x-Richtg der Stütze", "Ax wirkt in negativer y-Richtg der Stütze"},
     {{12, 12}, {12, 12}, {12, 12}, {12, 12}},
     {{10, 10}, {11, 11}, {-10, -10}, {-11, -11}},
     {{11, 11}, {10, 10}, {-11, -11}, {-10, -10}}},
    {kStab,
     kStab,
     {"Ax wirkt in x-Richtg des Trägers", "Ax wirkt in y-Richtg des Trägers",
      "Ax wirkt in negativer x-Richtg des Trägers", "Ax wirkt in negativer y-Richtg des Trägers"},
     {{12, 12}, {12, 12}, {12, 12}, {12, 12}},
     {{10, 10}, {-11, -11}, {-10, -10}, {11, 11}},
     {{11, 11}, {10, 10}, {-11, -11}, {-10, -10}}},
    {kStab,
     kDach,
     {"Ay wirkt in hor. Richtg des Dachs", "Ay wirkt in negativer hor. Richtg des Dachs", nullptr, nullptr},
     {{12, -1}, {12, -1}, {12, -1}, {12, -1}},
     {kKeep, kKeep, kKeep, kKeep},
     {{11, -1}, {-11, -1}, kKeep, kKeep}},
    {kKolb | kWand,
     kStab,
     {"Ax wirkt in x-Richtg des Trägers", "Ax wirkt in y-Richtg des Trägers",
      "Ax wirkt in negativer x-Richtg des Trägers", "Ax wirkt in negativer y-Richtg des Trägers"},
     {{12, 12}, {12, 12}, {12, 12}, {12, 12}},
     {{10, 11}, {-11, 10}, {-10, -11}, {11, -10}},
     {{11, 10}, {10, -11}, {-11, -10}, {-10, 11}}},
    {kKolb | kWand,
     kDach,
     {"Ax wirkt in hor. Richtg des Dachs", "Ay wirkt in hor. Richtg des Dachs",
      "Ax wirkt in negativer hor. Richtg des Dachs", "Ay wirkt in negativer hor. Richtg des Dachs"},
     {{10, -1}, {10, -1}, {10, -1}, {10, -1}},
     {{11, -1}, {11, -1}, {-11, -1}, {-11, -1}},
     {{11, -1}, {11, -1}, {-11, -1}, {-11, -1}}},
    {kKolb | kWand,
     kKolb | kWand,
     {"Ax wirkt in x-Richtg der Stütze", "Ax wirkt in y-Richtg der Stütze",
      "Ax wirkt in negativer x-Richtg der Stütze", "Ax wirkt in negativer y-Richtg der Stütze"},
     {{12, 12}, {12, 12}, {12, 12}, {12, 12}},
     {{10, 11}, {11, 10}, {-10, -11}, {-11, -10}},
     {{11, 10}, {-10, 11}, {-11, -10}, {-10, -11}}},
};

// Case matters, and a name with an unknown or shorter beginning gives 0, which shares no bit with
// any rule and so leaves the direction alone.
unsigned KindOf(const std::string& program) {
    const std::string_view k = std::string_view(program).substr(0, 4);
    if (k == "dach") return kDach;
    if (k == "stab") return kStab;
    if (k == "kolb") return kKolb;
    if (k == "wand") return kWand;
    return 0;
}

// These programs also count as kStab in KindOf, so they use the stab rows of the direction table;
// the tests for roof-to-beam and for the load type have to ask for them separately.
bool IsStabH4To7(const std::string& program) {
    const std::string_view c = std::string_view(program).substr(0, 6);
    return c == "stabh4" || c == "stabh5" || c == "stabh6" || c == "stabh7";
}

// Reverses the sense of a max/min/g/max-g/min-g quintet; max stays the larger.
void Reverse(CDouble& max, CDouble& min, CDouble& g, CDouble& maxG, CDouble& minG) {
    // With max 8 and min -3 the negation gives -8 and 3, and the swap restores max 3 and min -8.
    // The g value has no partner and just changes sign.
    for (CDouble* v : {&max, &min, &g, &maxG, &minG}) *v = -v->GetValue();
    if (max.GetValue() < min.GetValue()) std::swap(max, min);
    if (maxG.GetValue() < minG.GetValue()) std::swap(maxG, minG);
}

}  // namespace

bool CLUDataObj::IsRoofToBeam() const {
    const unsigned dest = KindOf(m_strProgModulDest);
    return (KindOf(m_strProgModul) == kDach && dest == kStab) ||
           (IsStabH4To7(m_strProgModul) && dest == kStab);
}

bool CLUDataObj::IsBeamToBeam() const {
    return KindOf(m_strProgModul) == kStab && !IsStabH4To7(m_strProgModul) &&
           KindOf(m_strProgModulDest) == kStab;
}

// Also refreshes the roof and beam flags and the list of choice texts, so those members always
// belong to the latest call.
bool CLUDataObj::SetRichtung(LastDef& set) {
    m_bRoofToBeam = IsRoofToBeam();
    m_bBeamToBeam = IsBeamToBeam();
    m_bRoofOrBeamToBeam = m_bRoofToBeam || m_bBeamToBeam;
    m_aRichtungTexts.clear();
    const unsigned source = KindOf(m_strProgModul);
    const unsigned dest = KindOf(m_strProgModulDest);
    DirCodes codes;
    for (const DirectionRule& rule : kDirectionRules) {
        if (!(rule.source & source) || !(rule.destination & dest)) continue;
        for (const char* text : rule.texts)
            if (text)
                m_aRichtungTexts.push_back(LGV_Translate("ZEV Eingabe", "mirbel_i_common", "LUDlg", text));
        // The texts above are collected even when the choice is out of range; the codes then keep
        // their defaults and the set is not turned.
        if (m_iRichtung >= 0 && m_iRichtung <= 3) {
            const int r = m_iRichtung;
            // These tests need the direction as read, so iRichtg must not change before the switch
            // below.
            if (set.iRichtg == 2) codes = rule.d2[r];
            if (set.iRichtg == 0) codes = rule.d0[r];
            if (set.iRichtg == 1) codes = rule.d1[r];
        }
        break;
    }
    switch (codes.F) {
        case 10:
        case 11:
        case 12:
            set.iRichtg = codes.F - 10;
            break;
        case -10:
        case -11:
            // Undoes the sign and the offset of ten: -10 gives 0 and -11 gives 1.
            set.iRichtg = -codes.F - 10;
            Reverse(set.Amax, set.Amin, set.Ag, set.AmaxG, set.AminG);
            break;
        default:
            break;
    }
    switch (codes.M) {
        case 10:
        case 11:
        case 12:
            set.iRichtgM = codes.M - 10;
            break;
        case -10:
        case -11:
            set.iRichtgM = -codes.M - 10;
            // Compares with the force direction already translated above, so the two switches
            // cannot trade places. Codes -10, -10 reverse forces and moments; codes -10, -11 end
            // in different directions and reverse the forces alone.
            if (set.iRichtg == set.iRichtgM) Reverse(set.Mmax, set.Mmin, set.Mg, set.MmaxG, set.MminG);
            break;
        default:
            break;
    }
    return true;
}

// Starts from type 10 without scaling and lets the matching pair of programs override it. Type 13
// is chosen under the conditions that IsStreckenLast tests, so a change to one belongs in the
// other too.
bool CLUDataObj::SetLastTyp(LastDef& set) {
    // For m_dE = 0.8 this is 1.25. A value near zero or negative gives 0, which further down means
    // no scaling and also avoids a division by zero.
    const double inverseE = m_dE > 0.0001 ? 1.0 / m_dE : 0.0;
    const unsigned source = KindOf(m_strProgModul);
    const unsigned dest = KindOf(m_strProgModulDest);
    const bool stabH = IsStabH4To7(m_strProgModul);
    int type = 10;
    double scale = 0.0;  // 0: no scaling
    if (source == kDach && (dest == kStab || dest == kWand)) {
        if (m_iEinzelLast == 0) {
            type = 13;
        } else {
            scale = m_dE;
            type = 10;
        }
    }
    if (source == kDach && dest == kKolb) {
        scale = m_dE;
        type = 10;
    }
    if ((source == kStab && (dest == kKolb || dest == kWand || dest == kDach)) ||
        (source == kKolb && dest == kStab))
        type = 10;
    if (source == kWand && dest == kStab) {
        if (m_iRichtung == 0 || m_iRichtung == 2) type = 13;
        if (m_iRichtung == 1 || m_iRichtung == 3) type = 10;
    }
    if (source == kKolb && dest == kDach) type = 10;
    if (source == kWand && dest == kDach) type = 13;
    if ((source & (kKolb | kWand)) && (dest & (kKolb | kWand))) type = 10;
    // Has to come before the general stab case, since these programs satisfy both and are ruled by
    // m_iEinzelLast instead of m_iStreckenLast.
    if (stabH && dest == kStab) {
        if (m_iEinzelLast != 0) {
            scale = m_dE;
            type = 10;
        } else {
            scale = 0.0;
            type = 13;
        }
    } else if (source == kStab && dest == kStab) {
        if (m_iStreckenLast != 0) {
            scale = inverseE;
            type = 13;
        } else {
            type = 10;
        }
    }
    if (scale != 0.0) set.ScaleForces(scale);
    set.iLastTyp = type;
    return true;
}

// Answers from the program names and options alone, without needing a set. An empty destination
// name counts as true, although SetLastTyp would keep type 10 there.
bool CLUDataObj::IsStreckenLast() const {
    if (m_strProgModulDest.empty()) return true;
    const unsigned source = KindOf(m_strProgModul);
    const unsigned dest = KindOf(m_strProgModulDest);
    const bool stabH = IsStabH4To7(m_strProgModul);
    if (source == kDach && (dest == kStab || dest == kWand) && m_iEinzelLast == 0) return true;
    if (stabH && dest == kStab) return m_iEinzelLast == 0;
    if (source == kStab && dest == kStab && m_iStreckenLast != 0) return true;
    if (source == kWand && dest == kDach) return true;
    if (source == kWand && dest == kStab && (m_iRichtung == 0 || m_iRichtung == 2)) return true;
    return false;
}

bool CLUDataObj::PrepareLastDef(LastDef* set) {
    if (!set) return false;
    set->offset = m_xa;
    set->length = m_xl;
    SetRichtung(*set);
    SetLastTyp(*set);
    return true;
}

// The texts depend on the two programs and not on the set, so an empty probe is enough to have
// SetRichtung fill them. No matching rule gives an empty list.
void CLUDataObj::GetRichtungTexts(std::vector<std::string>& list) {
    LastDef probe;
    SetRichtung(probe);
    list = m_aRichtungTexts;
}

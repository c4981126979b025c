/*
 * Carries the actions of a source list over to a destination list and turns sets of extreme values
 * into loads on them. BuildAltGroupEnvelopes has to go first, because its group flags decide how
 * MapEinwirkungen picks destinations and which sets MakeLoads leaves to MakeAltGroupLoads.
 * MapEinwirkungen fills two maps from source to destination action numbers, one for the max side
 * and one for the min side, and both load makers read them through GetDestEinw. AddDestEinw
 * appends a missing destination action and enters it in the map. A text in m_strBadData ends the
 * loops over actions and groups.
 */
#include <algorithm>
#include <cmath>

#include "framework/loads/transfer/lu_data_obj.h"
#include "platform/lingvar/lingvar.h"
#include "platform/win/format.h"

namespace {

// Forces and moments whose magnitude stays below this count as absent, so rounding residue creates
// neither actions nor loads.
constexpr double kZero = 0.001;

// Slots of m_aEnvelope: the forces of directions 0, 1, 2 take 0/1, 2/3, 4/5 as max/min pairs and
// the moments follow from 6, so twelve slots are needed.
std::size_t ForceMax(int d) {
    return static_cast<std::size_t>(2 * d);
}
std::size_t ForceMin(int d) {
    return static_cast<std::size_t>(2 * d + 1);
}
// Moments are kept for directions 0, 2, 1 in this order.
std::size_t MomentMax(int d) {
    // Direction 0 gives 6, direction 2 gives 8 and direction 1 gives 10; the min slot is the next
    // one up, so direction 1 uses 10 and 11.
    return d == 0 ? 6 : d == 2 ? 8 : 10;
}
std::size_t MomentMin(int d) {
    return MomentMax(d) + 1;
}

// Both -1 and 0 stand for "no group"; folding them into 0 lets groups be compared with a plain
// equality.
int AltOf(const CLKData::LK_EinwType& e) {
    return e.alternativgruppe == -1 ? 0 : e.alternativgruppe;
}

// Compares magnitudes but returns the value with its sign: 4 and -9 give -9. On a tie the first
// argument wins.
double Larger(double a, double b) {
    return std::fabs(a) >= std::fabs(b) ? a : b;
}

std::string LUText(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_common", "LUDlg", text);
}

// Extremal mode gives up to two loads, to actions 1 and 2; where the second has no values
// of its own, it takes the set's extremes.
template <class Emit>
void EmitExtremalLoads(CLUDataObj& obj, const CLUDataObj::LastDef& set, int n, double A1, double Mstar,
                       const Emit& emit) {
    for (int k = 1; k <= 2; ++k) {
        double force = k == 1 ? set.Ag.GetValue() : set.AmaxG.GetValue();
        double moment = k == 1 ? set.Mg.GetValue() : set.MmaxG.GetValue();
        if (k == 2) {
            // The fallback needs both the first and the second action to be without a force. With
            // Ag = 0, AmaxG = 0 and A1 = 12 the second load gets 12; with Ag = 5 and AmaxG = 0 it
            // stays 0, since the force is already carried by action 1. Moments follow the same
            // rule on their own.
            if (std::fabs(set.AmaxG.GetValue()) < kZero && std::fabs(set.Ag.GetValue()) < kZero) force = A1;
            if (std::fabs(set.MmaxG.GetValue()) < kZero && std::fabs(set.Mg.GetValue()) < kZero)
                moment = Mstar;
        }
        if (std::fabs(force) < kZero && std::fabs(moment) < kZero) continue;
        // The load is addressed by position k, so the destination list is extended when it is
        // shorter than that: group 0 for the first action, group 1 for the second. Without a
        // destination list the load is still emitted under number k.
        if (obj.m_pDestLK && static_cast<int>(obj.m_pDestLK->m_aEinw.size()) < k)
            obj.AddDestEinw(n, k - 1, 0, 0, 0);
        emit(k, force, moment, "extremal");
    }
}

}  // namespace

// Action numbers start at 1 and the vector at 0. The pointer leads into m_lkSource.m_aEinw and is
// good only until that vector changes; a number outside the list, such as 0 for an extremal set,
// gives null.
const CLKData::LK_EinwType* CLUDataObj::FindSourceEinw(int number) const {
    if (number < 1 || number > static_cast<int>(m_lkSource.m_aEinw.size())) return nullptr;
    return &m_lkSource.m_aEinw[static_cast<std::size_t>(number - 1)];
}

// Two different answers mean "no destination": -1 for a number beyond the map, and 0 for one
// inside it that was skipped when SetEinwMap grew the vector. Callers that create actions react to
// -1, and a load with either number is dropped.
int CLUDataObj::GetDestEinw(int n, int bMin) const {
    const std::vector<int>& map = bMin ? m_aEinwSrc2DestMin : m_aEinwSrc2DestMax;
    if (n < 1 || n >= static_cast<int>(map.size())) return -1;
    return map[static_cast<std::size_t>(n)];
}

// Collects, for each alternative group, the largest and smallest force and moment per direction
// over its sets, then flags the groups that MakeAltGroupLoads will handle as a whole. In mode 0
// the highest group number stays 0, so both tables are left empty and no group counts as flagged.
void CLUDataObj::BuildAltGroupEnvelopes() {
    for (auto& envelope : m_aEnvelope) envelope.clear();
    m_aGroupFlags.clear();
    int n = 0;
    if (!m_iEinwModusHHHH)
        for (const CLKData::LK_EinwType& e : m_lkSource.m_aEinw) n = std::max(n, e.alternativgruppe);
    if (n <= 0) return;
    // Group numbers are used directly as indices, hence the one extra entry for group 0. Starting
    // from 0.0 means a max cannot fall below zero nor a min rise above it: a group whose only Amax
    // is -4 keeps a max of 0.
    for (auto& envelope : m_aEnvelope) envelope.assign(static_cast<std::size_t>(n) + 1, CDouble(0.0));
    m_aGroupFlags.assign(static_cast<std::size_t>(n) + 1, false);
    for (const LastDef& set : m_aLastDefs) {
        const CLKData::LK_EinwType* s = FindSourceEinw(set.iEinw);
        if (!s || s->alternativgruppe < 1) continue;
        const int d = set.iRichtg;
        if (d < 0 || d > 2) continue;
        const auto g = static_cast<std::size_t>(s->alternativgruppe);
        auto raise = [&](std::size_t k, double v) {
            m_aEnvelope[k][g] = std::max(m_aEnvelope[k][g].GetValue(), v);
        };
        auto lower = [&](std::size_t k, double v) {
            m_aEnvelope[k][g] = std::min(m_aEnvelope[k][g].GetValue(), v);
        };
        raise(ForceMax(d), set.Amax.GetValue());
        lower(ForceMin(d), set.Amin.GetValue());
        raise(MomentMax(d), set.Mmax.GetValue());
        lower(MomentMin(d), set.Mmin.GetValue());
    }
    for (std::size_t g = 0; g <= static_cast<std::size_t>(n); ++g) {
        // Counts the kinds of load that act, at most six: a force and a moment in each of three
        // directions. A force of 5 and -3 in one direction counts once; a moment beside it makes
        // two and clears the flag. Entry 0 and unused numbers end up flagged as well, which is why
        // readers start at group 1.
        int acting = 0;
        for (int d = 0; d < 3; ++d) {
            if (m_aEnvelope[ForceMax(d)][g].GetValue() > kZero ||
                m_aEnvelope[ForceMin(d)][g].GetValue() < -kZero)
                ++acting;
            if (m_aEnvelope[MomentMax(d)][g].GetValue() > kZero ||
                m_aEnvelope[MomentMin(d)][g].GetValue() < -kZero)
                ++acting;
        }
        m_aGroupFlags[g] = acting < 2;
    }
}

// Delivers positions in the destination vector, not action numbers, so the caller must index with
// them and read einw from the entry.
void CLUDataObj::GetDestEinwOfGroup(int group, int category, std::vector<int>& list) const {
    list.clear();
    if (!m_pDestLK) return;
    for (std::size_t i = 0; i < m_pDestLK->m_aEinw.size(); ++i) {
        const CLKData::LK_EinwType& e = m_pDestLK->m_aEinw[i];
        if (e.indexGruppeHHHH == group && e.indexKategorie == category) list.push_back(static_cast<int>(i));
    }
}

// Looks at all sets that share the group and category, not just those of one action, so actions of
// the same kind get the same max/min split. A set naming no action is counted with source action
// 1. Values of 8 and -3 anywhere among them set both pos and neg.
bool CLUDataObj::GetSignsOfGroup(int group, int category, bool& pos, bool& neg) const {
    pos = neg = false;
    for (const LastDef& set : m_aLastDefs) {
        const CLKData::LK_EinwType* s = FindSourceEinw(std::max(set.iEinw, 1));
        if (!s || s->indexGruppeHHHH != group || s->indexKategorie != category) continue;
        for (const CDouble* v : {&set.Amax, &set.Mmax, &set.Amin, &set.Mmin}) {
            if (v->GetValue() > kZero) pos = true;
            if (v->GetValue() < -kZero) neg = true;
        }
    }
    return pos || neg;
}

// An action is free when neither map points to it yet. That keeps two members of an alternative
// group from landing on the same destination, provided each result is entered with SetEinwMap
// before the next search.
int CLUDataObj::FindFreeDestEinw(int group, int category, int /*sourceNumber*/, int altGroup) const {
    if (!m_pDestLK) return -1;
    const int alt = altGroup == -1 ? 0 : altGroup;
    for (const CLKData::LK_EinwType& e : m_pDestLK->m_aEinw) {
        if (e.indexGruppeHHHH != group || e.indexKategorie != category || AltOf(e) != alt) continue;
        const bool mapped = std::count(m_aEinwSrc2DestMax.begin(), m_aEinwSrc2DestMax.end(), e.einw) > 0 ||
                            std::count(m_aEinwSrc2DestMin.begin(), m_aEinwSrc2DestMin.end(), e.einw) > 0;
        if (!mapped) return e.einw;
    }
    return -1;
}

// Growing the map fills the gap with 0, and index 0 is unused because numbers start at 1. A source
// number of 0 is ignored, which lets AddDestEinw create an action that belongs to no single source
// action.
void CLUDataObj::SetEinwMap(int sourceNumber, int bMin, int destNumber) {
    if (sourceNumber < 1 || destNumber < 1) return;
    std::vector<int>& map = bMin ? m_aEinwSrc2DestMin : m_aEinwSrc2DestMax;
    if (map.size() <= static_cast<std::size_t>(sourceNumber))
        map.resize(static_cast<std::size_t>(sourceNumber) + 1, 0);
    map[static_cast<std::size_t>(sourceNumber)] = destNumber;
}

// The group number is remembered even if no destination action matches, so that ReleaseAltGroups
// can later undo what was handed out.
void CLUDataObj::SetAltGroup(int destNumber, int altGroup) {
    const int g = altGroup == -1 ? 0 : altGroup;
    m_aAltGroups.push_back(g);
    if (!m_pDestLK) return;
    for (CLKData::LK_EinwType& e : m_pDestLK->m_aEinw)
        if (e.einw == destNumber) {
            e.alternativgruppe = g;
            break;
        }
}

// Resets by group number, not by action: every destination action carrying a remembered number
// loses its group, whoever set it. Clearing the list makes a second call harmless.
void CLUDataObj::ReleaseAltGroups() {
    if (m_pDestLK)
        for (int g : m_aAltGroups)
            for (CLKData::LK_EinwType& e : m_pDestLK->m_aEinw)
                if (e.alternativgruppe == g) e.alternativgruppe = 0;
    m_aAltGroups.clear();
}

// Searches the destination only, from 1 to 99. With groups 1 and 2 in use it gives 3; with no
// destination, or with all 99 taken, it falls back to 1.
int CLUDataObj::GetFreeAltGroup() const {
    if (!m_pDestLK) return 1;
    for (int g = 1; g <= 99; ++g) {
        const bool taken =
            std::any_of(m_pDestLK->m_aEinw.begin(), m_pDestLK->m_aEinw.end(),
                        [g](const CLKData::LK_EinwType& e) { return e.alternativgruppe == g; });
        if (!taken) return g;
    }
    return 1;
}

// Appends a destination action, enters it in the max or min map according to bMin and returns its
// number, or -1 if it could not be created. The new number is one above the highest in use, so
// gaps stay open: 1, 2, 5 leads to 6.
int CLUDataObj::AddDestEinw(int sourceNumber, int group, int category, int altGroup, int bMin) {
    if (!m_pDestLK) return -1;
    int number = 1;
    for (const CLKData::LK_EinwType& e : m_pDestLK->m_aEinw) number = std::max(number, e.einw + 1);
    // More actions than the combinations take: the run is given up rather than storing
    // an action the generator refuses.
    if (number > CLKData::kMaxNumber) {
        // The text doubles as the stop signal that MapEinwirkungen and MakeAltGroupLoads test
        // before each step. The -1 returned with it makes the pending load fail its number check.
        m_strBadData = "zu viele Einwirkungen";
        return -1;
    }
    CLKData::LK_EinwType einw;
    einw.einw = number;
    einw.indexGruppeHHHH = group;
    std::vector<std::string> groups;
    m_pDestLK->GetLastGruppen(groups);
    einw.indexGruppe = m_pDestLK->GetListIndexOfGruppe(group);
    einw.indexKategorie = category;
    einw.alternativgruppe = altGroup == -1 ? 0 : altGroup;
    einw.maxmin = bMin;
    einw.indexKLED = m_pDestLK->GetDefaultKLED(group, category);
    einw.einwNichtAufteilen = m_pDestLK->IsNichtAufteilenDefault(category) != FALSE;
    einw.indexLuda = m_iLuNr;
    if (einw.indexGruppe >= 0) {
        // Group 3 has its categories looked up under list entry 1 instead of its own index, and
        // the prefix below keeps its descriptions apart from the others.
        const std::size_t gi = group == 3 ? 1 : static_cast<std::size_t>(einw.indexGruppe);
        std::string categoryText;
        if (gi < groups.size() && category >= 0) {
            std::vector<std::string> categories;
            m_pDestLK->GetLastKategorien(groups[gi], categories);
            if (static_cast<std::size_t>(category) < categories.size())
                categoryText = categories[static_cast<std::size_t>(category)];
        }
        const std::string prefix = group == 3 ? LUText("außergew. ") : std::string();
        // The format text is itself translated, so a translation has to keep one %d and two %s in
        // this order. Number 4 in group 3 with category text "X" reads "4: außergew. X"; an
        // unknown category leaves that part empty.
        einw.desc = Format(LUText("%d: %s%s").c_str(), number, prefix.c_str(), categoryText.c_str());
        einw.title = einw.desc;
    }
    SetEinwMap(sourceNumber, bMin, number);
    const bool exists = std::any_of(m_pDestLK->m_aEinw.begin(), m_pDestLK->m_aEinw.end(),
                                    [number](const CLKData::LK_EinwType& e) { return e.einw == number; });
    if (!exists) {
        m_pDestLK->m_aEinw.push_back(einw);
        if (einw.alternativgruppe > 0) m_aAltGroups.push_back(einw.alternativgruppe);
    }
    return number;
}

// Gives each source action that has values its destination on the max side, the min side or both,
// reusing existing destination actions before creating new ones. Both maps are rebuilt from
// nothing on each call.
void CLUDataObj::MapEinwirkungen() {
    m_bEinwIsOK = true;
    m_aEinwSrc2DestMax.clear();
    m_aEinwSrc2DestMin.clear();
    if (!m_pDestLK) return;
    // Groups handed out by an earlier run are cleared first; left in place, their numbers would
    // still look taken to GetFreeAltGroup.
    ReleaseAltGroups();
    const std::vector<CLKData::LK_EinwType> sources = m_lkSource.m_aEinw;
    for (std::size_t i = 0; i < sources.size() && m_strBadData.empty(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const auto used = std::find_if(m_aLastDefs.begin(), m_aLastDefs.end(),
                                       [n](const LastDef& set) { return set.iEinw == n && set.HasValues(); });
        if (used == m_aLastDefs.end()) continue;
        const int grp = sources[i].indexGruppeHHHH;
        const int cat = sources[i].indexKategorie;
        const int alt = AltOf(sources[i]);
        // Takes the first destination action that fits and enters it on the max side only. Several
        // source actions may share it, because nothing here checks whether it is already mapped.
        auto mapFirst = [&](auto matches, int createGroup) {
            const auto& dest = m_pDestLK->m_aEinw;
            const auto found = std::find_if(dest.begin(), dest.end(), matches);
            if (found == dest.end())
                AddDestEinw(n, createGroup, 0, 0, 0);
            else if (found->einw >= 1)
                SetEinwMap(n, 0, found->einw);
        };
        if (grp == 0) {
            mapFirst([](const CLKData::LK_EinwType& e) { return e.indexGruppeHHHH == 0; }, 0);
            continue;
        }
        // In mode 0 all groups above 0 fall together on one action: the first source action may
        // create it with group 1, and later ones from group 2 or 3 then find it.
        if (m_iEinwModus == 0) {
            if (grp > 0) mapFirst([](const CLKData::LK_EinwType& e) { return e.indexGruppeHHHH >= 1; }, 1);
            continue;
        }
        int maxCandidate = -1;
        int minCandidate = -1;
        if (alt == 0) {
            std::vector<int> candidates;
            GetDestEinwOfGroup(grp, cat, candidates);
            // Walking backwards lets earlier entries overwrite later ones, so the first fitting
            // action in the list wins: with max entries at positions 2 and 5, position 2 is kept.
            for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
                const CLKData::LK_EinwType& e = m_pDestLK->m_aEinw[static_cast<std::size_t>(*it)];
                if (e.indexGruppeHHHH <= 0) continue;
                if (e.maxmin == 0) maxCandidate = e.einw;
                if (e.maxmin == 1) minCandidate = e.einw;
            }
        }
        bool pos = false;
        bool neg = false;
        GetSignsOfGroup(grp, cat, pos, neg);
        // Members of a group that is not flagged look for one free action and offer it to both
        // sides. Members of a flagged group keep -1 for both, so take creates a new action for
        // them.
        if (alt > 0 && static_cast<std::size_t>(alt) < m_aGroupFlags.size() &&
            !m_aGroupFlags[static_cast<std::size_t>(alt)])
            maxCandidate = minCandidate = FindFreeDestEinw(grp, cat, n, alt);
        else if (alt > 0 && static_cast<std::size_t>(alt) >= m_aGroupFlags.size())
            maxCandidate = minCandidate = FindFreeDestEinw(grp, cat, n, alt);
        auto take = [&](int candidate, int bMin) {
            if (candidate >= 0)
                SetEinwMap(n, bMin, candidate);
            else
                AddDestEinw(n, grp, cat, alt, bMin);
        };
        // Category mode 0 maps the max side alone, mode 1 only the sides whose sign occurs, and
        // other modes both. In mode 1, values of 8 and 2 map max only, while 8 and -3 map both.
        if (m_iEinwKatModus == 0) {
            take(maxCandidate, 0);
        } else if (m_iEinwKatModus == 1) {
            if (pos) take(maxCandidate, 0);
            if (neg) take(minCandidate, 1);
        } else {
            take(maxCandidate, 0);
            take(minCandidate, 1);
        }
    }
}

// Writes all six values, three forces then three moments, so the array must have room for six.
// Other load types leave it untouched, and a direction outside 0 to 2 leaves its place at zero.
void CLUDataObj::SetLoadValues(int type, int forceDir, int momentDir, CDouble* values, CDouble force,
                               CDouble moment) {
    if (!values || (type != 10 && type != 13)) return;
    CDouble v[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    // Without a moment direction the moment follows from the force direction: force 12 and moment
    // 5 in direction 0 give 12, 0, 0, 0, 5, 0. With moment direction 0 named, the same pair gives
    // 12, 0, 0, 5, 0, 0.
    if (momentDir == -1) {
        static constexpr int kForce[3] = {0, 1, 2};
        static constexpr int kMoment[3] = {4, 3, 5};
        if (forceDir >= 0 && forceDir <= 2) {
            v[kForce[forceDir]] = force;
            v[kMoment[forceDir]] = moment;
        }
    } else {
        if (forceDir >= 0 && forceDir <= 2) v[forceDir] = force;
        if (momentDir >= 0 && momentDir <= 2) v[3 + momentDir] = moment;
    }
    for (int k = 0; k < 6; ++k) values[k] = v[k];
}

// This is where loads without a usable destination disappear: action numbers 0 and -1 fail here,
// as do loads whose six values all lie within kZero.
bool CLUDataObj::IsValidLoad(const CLoad& load) {
    if (load.direction < 0 || load.direction > 2 || load.ltype < 0 || load.ltype > 13 || load.lc < 1)
        return false;
    return std::any_of(load.val.begin(), load.val.end(),
                       [](const CDouble& v) { return std::fabs(v.GetValue()) > kZero; });
}

std::string CLUDataObj::GetEinwText(int number) const {
    if (number < 1) return "extremal";
    const CLKData::LK_EinwType* s = FindSourceEinw(number);
    return s ? "infolge Einw. " + s->desc : std::string();
}

// Turns one set into loads according to m_iEinwModus and returns false when the set itself
// contributes none. Relies on the maps and group flags being built and on the set's direction and
// load type being settled.
bool CLUDataObj::MakeLoads(LastDef& set) {
    CLoad load;
    set.ToLoad(load);
    const int n = set.iEinw;
    const CLKData::LK_EinwType* s = FindSourceEinw(n);
    // Sets of a flagged group are left out here because MakeAltGroupLoads produces loads from the
    // envelope of the whole group; making both would apply them twice.
    if (s && s->alternativgruppe > 0 &&
        static_cast<std::size_t>(s->alternativgruppe) < m_aGroupFlags.size() &&
        m_aGroupFlags[static_cast<std::size_t>(s->alternativgruppe)])
        return false;
    const double A1 = set.Amax.GetValue();
    double A2 = set.Amin.GetValue();
    const double M1 = set.Mmax.GetValue();
    double M2 = set.Mmin.GetValue();
    const double Mstar = Larger(set.Mmax.GetValue(), set.Mmin.GetValue());
    // Equal extremes describe one value, not two. With Amax and Amin both -6 the max side carries
    // -6 and the min side becomes 0, so it does not appear again as a second load.
    if (std::fabs(A1 - A2) < kZero) A2 = 0.0;
    if (std::fabs(M1 - M2) < kZero) M2 = 0.0;
    int max = GetDestEinw(n, 0);
    int min = GetDestEinw(n, 1);
    auto emit = [&](int lc, double force, double moment, const std::string& desc) {
        CLoad l = load;
        l.lc = lc;
        l.desc = desc;
        SetLoadValues(set.iLastTyp, set.iRichtg, set.iRichtgM, l.val.data(), force, moment);
        if (IsValidLoad(l)) m_load.push_back(l);
    };
    if (m_iEinwModus > 0) {
        if ((std::max(std::fabs(A1), std::fabs(A2)) < kZero &&
             std::max(std::fabs(M1), std::fabs(M2)) < kZero) ||
            n < 1)
            return false;
    }
    // In mode 0 only sets that name no source action give loads; sets tied to an action are passed
    // over.
    if (m_iEinwModus == 0) {
        if (n > 0) return false;
        EmitExtremalLoads(*this, set, n, A1, Mstar, emit);
        return true;
    }
    const int group = s ? s->indexGruppeHHHH : 0;
    const int category = s ? s->indexKategorie : 0;
    const int alt = s ? s->alternativgruppe : 0;
    // A set naming no source action has no group data to create an action from.
    auto ensure = [&](int& number, int bMin) {
        if (number == -1 && s) number = AddDestEinw(n, group, category, alt, bMin);
    };
    const std::string text = GetEinwText(n);
    if (m_iEinwModus == 1) {
        ensure(max, 0);
        emit(max, A1, Mstar, text);
        return true;
    }
    // Picked before any action is created, yet it stays free: an action added below carries either
    // no group or alt, and where alt is above 0 pairGroups uses alt instead.
    const int free = GetFreeAltGroup();
    auto pairGroups = [&] {
        const int g = alt > 0 ? alt : free;
        SetAltGroup(max, g);
        SetAltGroup(min, g);
    };
    if (m_iEinwModus == 2) {
        ensure(max, 0);
        emit(max, A1, M1, text);
        // The min side gets its own load only when it really pulls the other way. A1 = 10 and A2 =
        // -4 give two loads whose actions share one group; A2 = 3 gives the max load alone.
        if (A2 < -kZero || M2 < -kZero) {
            ensure(min, 1);
            emit(min, A2, M2, text);
            pairGroups();
        }
    } else if (m_iEinwModus == 3) {
        ensure(max, 0);
        emit(max, A1, M1, text);
        emit(min, A2, M2, text);
        pairGroups();
    }
    return true;
}

// Makes the loads of the flagged groups from their envelopes, in place of the sets MakeLoads
// turned away. Group 0 is skipped because it means "no group".
void CLUDataObj::MakeAltGroupLoads() {
    if (m_iEinwModus == 0) return;
    for (std::size_t g = 1; g < m_aGroupFlags.size() && m_strBadData.empty(); ++g) {
        if (!m_aGroupFlags[g]) continue;
        int max = -1;
        int min = -1;
        int n = 0;
        const CLKData::LK_EinwType* member = nullptr;
        // Stops at the first member that has a destination and takes both sides from it. If none
        // has, member is left on the group's last one and n stays 0, so actions created below are
        // not entered in the maps.
        for (std::size_t i = 0; i < m_lkSource.m_aEinw.size(); ++i) {
            const CLKData::LK_EinwType& e = m_lkSource.m_aEinw[i];
            if (e.alternativgruppe != static_cast<int>(g)) continue;
            member = &e;
            const int entry = GetDestEinw(static_cast<int>(i) + 1, 0);
            max = entry;
            if (entry > 0) {
                n = static_cast<int>(i) + 1;
                min = GetDestEinw(n, 1);
                break;
            }
        }
        // The new group action takes the data of the group's own last member.
        if (max == -1 && member)
            max =
                AddDestEinw(0, member->indexGruppeHHHH, member->indexKategorie, member->alternativgruppe, 0);
        // The empty probe is sent through the direction and type rules just to obtain the load
        // type and moment direction for the template. Any scaling done on the way touches the
        // probe's own values, not the envelopes.
        LastDef probe;
        probe.offset = m_xa;
        probe.length = m_xl;
        SetRichtung(probe);
        SetLastTyp(probe);
        CLoad templ;
        probe.ToLoad(templ);
        const std::string text = GetEinwText(n);
        // A flagged group has at most one kind of load in one direction, so at most one pass
        // yields loads; in the others all values lie within kZero and emit drops them.
        for (int P = 0; P < 3; ++P) {
            const double Fmax = m_aEnvelope[ForceMax(P)][g].GetValue();
            const double Fmin = m_aEnvelope[ForceMin(P)][g].GetValue();
            const double Mmax = m_aEnvelope[MomentMax(P)][g].GetValue();
            const double Mmin = m_aEnvelope[MomentMin(P)][g].GetValue();
            const double Mstar = Larger(Mmax, Mmin);
            auto emit = [&](int lc, double force, double moment) {
                CLoad l = templ;
                l.lc = lc;
                l.direction = P;
                l.desc = text;
                SetLoadValues(probe.iLastTyp, P, probe.iRichtgM, l.val.data(), force, moment);
                if (l.direction <= 2 && l.ltype <= 13 && l.lc >= 1 &&
                    std::any_of(l.val.begin(), l.val.end(),
                                [](const CDouble& v) { return std::fabs(v.GetValue()) > kZero; }))
                    m_load.push_back(l);
            };
            // The number is kept in min across the three directions, so once the action exists
            // later passes reuse it.
            auto ensureMin = [&] {
                if (min == -1 && member)
                    min = AddDestEinw(n, member->indexGruppeHHHH, member->indexKategorie,
                                      member->alternativgruppe, 1);
            };
            if (m_iEinwModus == 1) {
                emit(max, Fmax, Mstar);
            } else if (m_iEinwModus == 2) {
                emit(max, Fmax, Mmax);
                if (Fmin < -kZero || Mmin < -kZero) {
                    ensureMin();
                    emit(min, Fmin, Mmin);
                    SetAltGroup(max, static_cast<int>(g));
                    SetAltGroup(min, static_cast<int>(g));
                }
            } else if (m_iEinwModus == 3) {
                emit(max, Fmax, Mmax);
                ensureMin();
                emit(min, Fmin, Mmin);
                SetAltGroup(max, static_cast<int>(g));
                SetAltGroup(min, static_cast<int>(g));
            }
        }
    }
}

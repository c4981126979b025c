// The calculation of a session into result sets and the index rules of the result queries:
// set i is the i-th load case passed, set 0 the complete set of the governing load case (the
// largest utilisation over every check of the session, the lowest index on a tie).
#pragma once

#include <array>
#include <cstddef>
#include <tuple>

#include "platform/velbrack/session.h"

namespace vlbk {

// The fastener group g of the session as the kernel checks it, with the members the
// session type joins (type 0: member 1 = beam 1, member 2 = beam 0).
GroupDefinition DefinitionOf(const Session& s, int group);

// Session type 2, the lap joint: every load case into its set (session_h2.cpp).
void CalculateSheet(Session& s);
// The beam supports' result sets (session types 9, 12 and 7).
void CalculateBeamSupport(Session& s);

// Calculates the result sets unless they are current, and rebuilds the report.
void EnsureCalculated(Session& s);

// The set of index i after calculating, or nullptr with a note when there is none.
const ResultSet* SetAt(Session& s, int i);

// Session type 110: the section values and a result set per load case.
void CalculateComposite(Session& s);

// The generic results of a group checked for one set of group forces.
GroupResult GroupResultOf(const Session& s, const GroupDefinition& g, const GroupLoad& load, int loadClass);
// The net-section stresses of the result's group under the member forces n, m, v (kN, kNm).
void SetNetStresses(const Session& s, GroupResult& r, double n, double m, double v, int loadClass);
// A member's forces in its own axes: n along its grain, v across it (kN), m (kNm).
struct MemberForces {
    double n = 0, m = 0, v = 0;
};
// The same where the side members carry other forces in their own axes than the middle member.
void SetNetStresses(const Session& s, GroupResult& r, const MemberForces& side, const MemberForces& middle,
                    int loadClass);

// Member `beam` as set up; an empty record when it was not.
MemberValues BeamOf(const Session& s, int beam);

// An open session of the given type; nullptr otherwise, and a session of another type notes
// that `what` was asked of it.
Session* SessionOfType(VLBKHANDLE handle, int type, const char* what, std::string* text);

// Per utilisation that `values` gives of a result set (a std::array), the 1-based load case
// with its largest value, the lowest on a tie; 0 without load cases.
template <typename Values>
auto DecisiveCases(Session& s, Values values) {
    EnsureCalculated(s);
    using Utilisations = decltype(values(s.sets.front()));
    std::array<int, std::tuple_size_v<Utilisations>> cases{};
    Utilisations best{};
    for (std::size_t i = 1; i < s.sets.size(); ++i) {
        const Utilisations v = values(s.sets[i]);
        for (std::size_t k = 0; k < v.size(); ++k) {
            if (cases[k] == 0 || v[k] > best[k]) {
                cases[k] = static_cast<int>(i);
                best[k] = v[k];
            }
        }
    }
    return cases;
}

// The record of a session type's results in set i of an open session of that type (after
// calculating), for Answer.
template <typename Record>
auto TypedSet(VLBKHANDLE handle, int i, int type, const char* what, Record ResultSet::*record,
              std::string* text) {
    return [=](auto&& write) {
        Session* s = SessionOfType(handle, type, what, text);
        if (!s) return FALSE;
        const ResultSet* set = SetAt(*s, i);
        WriteText(*s, text);
        if (!set) return FALSE;
        write(set->*record);
        return TRUE;
    };
}

// The diameter as the fastener catalogue names it, so that a caller finds its list entry.
std::string CatalogueDiameterText(const FastenerChoice& f);

// Session type 3: every load case through the dowel circle.
void CalculateCircle(Session& s);

// Session type 5, slotted-in steel plate H5: every load case into its result set.
void CalculateSlotted(Session& s);

}  // namespace vlbk

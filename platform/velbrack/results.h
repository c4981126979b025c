// The calculation of a session into result sets and the index rules of the result queries:
// set i is the i-th load case passed, set 0 the complete set of the governing load case (the
// largest utilisation over every check of the session, the lowest index on a tie).
#pragma once

#include "platform/velbrack/session.h"

namespace vlbk {

// The fastener group g of the session as the kernel checks it, with the members the
// session type joins (type 0: member 1 = beam 1, member 2 = beam 0).
GroupDefinition DefinitionOf(const Session& s, int group);

// The beam supports' result sets (session types 9, 12 and 7).
void CalculateBeamSupport(Session& s);

// Calculates the result sets unless they are current, and rebuilds the report.
void EnsureCalculated(Session& s);

// The set of index i after calculating, or nullptr with a note when there is none.
const ResultSet* SetAt(Session& s, int i);

// The generic results of a group checked for one set of group forces.
GroupResult GroupResultOf(const Session& s, const GroupDefinition& g, const GroupLoad& load, int loadClass);
// The net-section stresses of the result's group under the member forces n, m, v (kN, kNm).
void SetNetStresses(const Session& s, GroupResult& r, double n, double m, double v, int loadClass);

}  // namespace vlbk

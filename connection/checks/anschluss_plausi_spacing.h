// The minimum spacings of a fastener group of a lap joint (H2), a splice plate (H4) or a
// slotted plate (H5) before its spacing checks: the force-to-grain angles from the load
// cases, and each minimum spacing the largest any load case needs.
#pragma once

#include <string>
#include <vector>

#include "connection/calc/anschluss.h"

// Prepares group g of the connection for the type ("H2", "H4", "H5"; any other type leaves
// the group as it is). Reads "anschluss" of the input element and the load cases of the
// loads element. The group ends with member angles 0 and the internal forces it had. Given
// `unloadedEnd`, it receives the largest end distance a3,c of an end the forces point away
// from over the cases (0 without a case that has forces).
void PrepareSpacings(CAnschluss& connection, int g, const std::string& type, double* unloadedEnd = nullptr);

// --- the steps, for the data objects that hold their load cases themselves ---

// How a load case's forces reach the group: as they are with the member angles 0, as they
// are with the member angles left alone, or as the share of one of a pair of groups at the
// distance `lever` (cm), `SetLeverShareForces`.
enum class ESpacingForces { Single, SingleKeepAngles, Lever };
// Hands the group the share of one of two groups `lever` cm apart by the kernel's lever rule:
// 0.6 N, 0.6 |Q| + 100 |M| / lever, no moment. Without a lever arm the moment cannot be shared
// out, and the input check reports the missing distance; the shear part alone keeps the forces
// finite.
void SetLeverShareForces(CVerbind& group, double n, double q, double m, double lever);
struct SSpacingCase {
    double n = 0, q = 0, m = 0;  // kN, kNm
};
// The minimum spacings the cases need (a case without forces is skipped); with no case that
// has forces, those of a group without forces. `withMoment`: the single rules pass M (a
// verification), else 0. Given `unloadedEnd`, the largest a3,c the cases need. A case with a
// force that is no number changes nothing.
void PrepareGroupSpacings(CVerbind& group, ESpacingForces rule, double lever, bool withMoment,
                          const std::vector<SSpacingCase>& cases, double* unloadedEnd = nullptr);
// The spacings of a group without forces: across the grain the envelope over every direction
// (force-to-grain angles π/2, second values 0), or along the grain (angles 0).
void SetSpacingsWithoutForces(CVerbind& group, bool alongGrain);

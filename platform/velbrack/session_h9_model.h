// A timber column standing on a sill (session type 9, press types 0 and 3): the sill under
// compression perpendicular to its grain (check 1) and the column's end under compression
// parallel to its grain (check 2).
//
// Beam 0 is the column: b across the sill, h along it; beam 1 the sill. The column bears on
// its width (at most the sill's) less a tenon of width v3, over its depth h. Press type 0 is
// an edge column at the sill's end, type 3 a column where the sill runs on beyond it; v1 is
// the clear distance to the next column unless the column stands alone.
#pragma once

#include <string>
#include <vector>

#include "platform/velbrack/session_h7_model.h"

namespace vlbk {

// Check 1 into v07, v11, v18, v13 and f_c,90,d into v15; check 2 into v08, v12, v14 and
// f_c,0,d into v16.
PressResult CalculateColumnOnSill(const SupportInput& in, const SupportCase& c,
                                  std::vector<std::string>* notes);

}  // namespace vlbk

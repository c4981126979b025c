// The minimum spacings of a fastener group of a lap joint (H2), a splice plate (H4) or a
// slotted plate (H5) before its spacing checks: the force-to-grain angles from the load
// cases, and each minimum spacing the largest any load case needs.
#pragma once

#include <string>

#include "connection/calc/anschluss.h"

// Prepares group g of the connection for the type ("H2", "H4", "H5"; any other type leaves
// the group as it is). Reads "anschluss" of the input element and the load cases of the
// loads element. The group ends with member angles 0 and the internal forces it had.
void PrepareSpacings(CAnschluss& connection, int g, const std::string& type);

// The results of the engine's compression perpendicular to the grain (session type 9) as the
// supports on a sill store them: the result set of each load case with the keys "v01" to
// "v19", and the decisive values that set 0 takes from the governing load case of each check.
#pragma once

#include <string>
#include <vector>

#include "connection/calc/anschluss_calc.h"

// Set i of the session: the governing load cases (set 0 only) and the four result queries.
SResultSet PressResultSet(VLBKHANDLE session, int i, std::string& text);
// The value of a key in a set; 0 when the set or the key is not there.
double ResultValue(const std::vector<SResultSet>& sets, int set, const char* key);
// Each check's utilisation of its governing load case into set 0; the largest of them.
double KeepDecisivePressValues(std::vector<SResultSet>& sets);

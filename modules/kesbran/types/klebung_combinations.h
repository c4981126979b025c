// The load-combination data of a position, read for the connection calculation, input check
// and document (which cannot reach them themselves).
#pragma once

#include <utility>
#include <vector>

#include "connection/calc/load_combinations.h"

class CLKData;

// Sets `lk` up as the glued-in rods combine their actions under the combination standard
// `standard`: mode 3, the two ultimate checks and their protocols.
void SetUpGluedCombinations(CLKData& lk, int standard);
// The load-case list of `lk` from `loads` ({load case, action} in load order): each load case
// once, in the order of first use, with the action of its first load.
void SetGluedLoadCases(CLKData& lk, const std::vector<std::pair<int, int>>& loads);

// Reads "lastUeberlagerung" below the input element: the actions with their texts and the
// stored rule texts of the combinations.
bool ReadPositionLoadCombinations(ZVHANDLE input, int standard, SLoadCombinationData& data);
// What the connection calculation, checks and documents of the position are handed: its
// combinations read with every combination standard they may ask for; nothing for a position
// that combines no characteristic actions.
SStoredCombinations ReadStoredCombinations(ZVHANDLE input);

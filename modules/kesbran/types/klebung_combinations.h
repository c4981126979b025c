// The load-combination data of a position, read for the connection calculation, input check
// and document (which cannot reach them themselves).
#pragma once

#include "connection/calc/load_combinations.h"

// Reads "lastUeberlagerung" below the input element: the actions with their texts and the
// stored rule texts of the combinations.
bool ReadPositionLoadCombinations(ZVHANDLE input, int standard, SLoadCombinationData& data);
// What the connection calculation, checks and documents of the position are handed: its
// combinations read with every combination standard they may ask for; nothing for a position
// that combines no characteristic actions.
SStoredCombinations ReadStoredCombinations(ZVHANDLE input);

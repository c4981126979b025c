// The load-combination data of a position, read for the connection calculation, input check
// and document (which cannot reach them themselves).
#pragma once

#include "connection/calc/load_combinations.h"

// Reads "lastUeberlagerung" below the input element: the actions with their texts and the
// stored rule texts of the combinations.
bool ReadPositionLoadCombinations(ZVHANDLE input, int standard, SLoadCombinationData& data);
// Hands that reader to the connection calculation, checks and documents.
void UseLoadCombinationsOfPositions();

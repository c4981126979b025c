// What the connection module's exports do to write a calculation document: rtfFunc
// documents a position that holds results, and calcFunc, with output on, documents the
// position it has just calculated. The module library exports them under its own names, with
// the position's load combinations, which it reads.
#pragma once

#include "connection/calc/load_combinations.h"
#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

// CAnschlussOutput::WriteDocument on a writer of its own, as CalculatePosition2 calls it
// after a successful calculation (bAppend: the caller's document is open).
BOOL WriteConnectionDocument(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result, BYTE bAppend, int bFull,
                             const SStoredCombinations& combinations = {});

// rtfFunc: with bOutput not 0, writes the document of the position's "input" and "result"
// elements beside the position file (nothing when one is missing). Always 1.
int WriteDocumentOfCalculatedPosition(ZVHANDLE document, int bOutput,
                                      const SStoredCombinations& combinations = {});

// The output step of calcFunc after a successful calculation: the whole document of the
// native position, opened and closed here.
void WriteDocumentAfterCalculation(ZVHANDLE input, ZVHANDLE result,
                                   const SStoredCombinations& combinations = {});

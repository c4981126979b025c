// What the connection module's exports do to write a calculation document: rtfFunc
// documents a position that holds results, and calcFunc, with output on, documents the
// position it has just calculated. The module library exports them under its own names.
#pragma once

#include "platform/zvdom/zvdom.h"

// rtfFunc: with bOutput not 0, writes the document of the position's "input" and "result"
// elements beside the position file (nothing when one is missing). Always 1.
int WriteDocumentOfCalculatedPosition(ZVHANDLE document, int bOutput);

// The output step of calcFunc after a successful calculation: the whole document of the
// native position, opened and closed here.
void WriteDocumentAfterCalculation(ZVHANDLE input, ZVHANDLE result);

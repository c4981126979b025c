// The input check of a connection type's position, as every type runs it: the connection
// checks over the document's "input", their messages into the plausibility list (errors and
// hints, without grid targets while no input pages are bound).
#pragma once

#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

class CPlauCtrlV2;

// TRUE when the check found no error; FALSE as well when the document holds no "input".
// Without a list only the verdict is given.
BOOL RunConnectionCheck(ZVHANDLE document, CPlauCtrlV2* list);

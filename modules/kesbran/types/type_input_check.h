// The input check of a connection type's position, as every type object runs it.
#pragma once

#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

class CPlauCtrlV2;

// Checks the "input" of the position document; with a list the messages go into it (without
// the input pages they carry no grid targets). TRUE when no error was found.
BOOL CheckTypeInput(ZVHANDLE document, CPlauCtrlV2* list);

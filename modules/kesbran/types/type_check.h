// The input check of a connection position as the type objects run it: the connection's
// own check over the position's "input", its messages into the list (without the input pages
// they carry no grid targets).
#pragma once

#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

class CPlauCtrlV2;

// TRUE when the check finds no error; without a list only that answer.
BOOL CheckConnectionInput(ZVHANDLE document, CPlauCtrlV2* list);

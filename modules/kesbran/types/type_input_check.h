// The input check of a connection type's position, as every type's data object runs it: the
// connection domain's check over "input", its messages handed to the list of the input pages.
#pragma once

#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

class CPlauCtrlV2;

// FALSE without "input". Without a list: TRUE when the check finds no error; with one, the
// list holds the messages and TRUE means it holds no error.
// `loads`: the child of "input" that holds the loads, when a type keeps them apart.
BOOL CheckTypeInput(ZVHANDLE document, CPlauCtrlV2* list, const char* loads = nullptr);

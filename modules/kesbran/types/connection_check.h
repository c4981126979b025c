// The input check of a connection position for its type object: the checks of the position's
// "input" as a message list.
#pragma once

#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

class CPlauCtrlV2;

// Runs the connection checks on the document's "input". Without a list: TRUE when no error was
// found; with one: the messages replace the list's, TRUE when it holds no error. FALSE when the
// document has no "input".
BOOL RunConnectionCheck(ZVHANDLE document, CPlauCtrlV2* list);

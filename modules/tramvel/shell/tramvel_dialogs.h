// The member library's main input dialog and preview as the interface call makes them:
// the run-time class name of its main dialog and the makers of both windows. A maker that
// is not there yet makes the call answer 0, as for a refused window.
#pragma once

#include "framework/ui/dialogs/dialog_actions.h"

inline constexpr const char* kTramvelDialogModule = "Tramvel";

const SModuleDialogs& TramvelDialogs();

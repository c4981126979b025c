// The interface call's actions on a library's main input dialog and preview, the same for
// both module libraries: create them in the host's windows, set and get the position,
// create an empty position, exchange the annotations. Every action checks that the
// window it is given is the library's own main dialog before it uses it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/position/interface_call.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"

struct SModuleDialogs {
    const char* dialogClass;  // the run-time class name of the library's main dialog
    std::unique_ptr<CModuleMainDlg> (*makeDialog)();
    std::unique_ptr<CModulePreview> (*makePreview)(CModuleMainDlg& dialog);
};

// The result of a dialog action; none for an action that is not one of them.
std::optional<std::int64_t> ServeDialogAction(const SInterfaceCall& call, const SModuleDialogs& dialogs);
// "PreTranslateMessage": the dialog keys of the library's windows, walked from the
// message's window up to its top-level window; TRUE when one took the message.
BOOL PreTranslateModuleMessage(std::int64_t message);
// The library's main dialog behind a pointer the host passed; null for anything else.
CModuleMainDlg* AsMainDialog(std::int64_t pointer, const char* dialogClass);

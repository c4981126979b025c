/*
 * Gives the interface call a table built once, on first use, whose two makers return new windows
 * owned by the caller.
 */
#include "modules/tramvel/shell/tramvel_dialogs.h"

#include <memory>

#include "modules/tramvel/shell/holz_dlg.h"
#include "modules/tramvel/shell/tramvel_preview.h"

const SModuleDialogs& TramvelDialogs() {
    static const SModuleDialogs dialogs{
        "CHolzDlg",
        [] { return std::unique_ptr<CModuleMainDlg>(std::make_unique<CHolzDlg>()); },
        [](CModuleMainDlg& dialog) {
            // The cast is unchecked, so the dialog handed in must be a CHolzDlg.
            return std::unique_ptr<CModulePreview>(
                std::make_unique<CTramvelPreview>(static_cast<CHolzDlg&>(dialog)));
        },
    };
    return dialogs;
}

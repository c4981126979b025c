#include "modules/tramvel/shell/tramvel_dialogs.h"

const SModuleDialogs& TramvelDialogs() {
    // the member pages' main dialog is not part of this library yet
    static const SModuleDialogs dialogs{"CHolzDlg", nullptr, nullptr};
    return dialogs;
}

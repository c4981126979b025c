#include "host/import_session.h"

#include <algorithm>

#include "host/module_driver.h"
#include "platform/ui/answer_service.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"
#include "platform/win/loader.h"

namespace {

using PemoToZarnRoutine = int (*)(const char*);
using PemoToZarnStatusRoutine = int (*)();

}  // namespace

int RunImport(const std::string& installDir, const std::string& path, const EditLineSource& lines,
              bool interactive, CEditButtonAsker* asker, const std::string& pictures, std::ostream& out) {
    // the connection library, as its module descriptors name it
    const auto routines = FindModuleRoutines(installDir, "ZARN", "H1");
    if (!routines || routines->interfaceDLLName.empty()) {
        out << "zevhost: the installation names no connection library\n";
        return kEditFileError;
    }
    const HMODULE library = LoadLibraryA(routines->interfaceDLLName);
    const auto import =
        library ? reinterpret_cast<PemoToZarnRoutine>(GetProcAddress(library, "PemoToZarn")) : nullptr;
    if (!import) {
        out << "zevhost: PemoToZarn not found in " << routines->interfaceDLLName << '\n';
        return kEditFileError;
    }
    int status = kEditRanToEnd;
    bool opened = false;
    const int script = AddModalScript(ModalMatch{kImportDialogTemplate, {}}, [&](CDialog& dialog) {
        opened = true;
        out << path << ": import dialog opened\n";
        SEditPages pages;
        pages.inputDialog = dialog.GetSafeHwnd();
        pages.modal = true;
        CEditRunner runner(pages, out, pictures);
        status = runner.Run(lines, interactive, asker);
        // lines that ended without closing it: closed as Escape closes it
        if (dialog.GetSafeHwnd() && IsWindowVisible(dialog.GetSafeHwnd())) dialog.EndDialog(IDCANCEL);
    });
    const int result = import(path.c_str());
    RemoveModalScript(script);
    if (!opened) {
        out << "zevhost: the import dialog did not open\n";
        return kEditFileError;
    }
    out << "import dialog closed with "
        << (result == IDOK       ? "OK"
            : result == IDCANCEL ? "Abbrechen"
                                 : "result " + std::to_string(result))
        << '\n';
    // a node its OK did not take over fails the run as a failed action does
    const auto transferStatus =
        reinterpret_cast<PemoToZarnStatusRoutine>(GetProcAddress(library, "PemoToZarnStatus"));
    if (transferStatus && transferStatus() == 1) {
        out << "zevhost: a node was not taken over (the report above says why)\n";
        status = std::max(status, kEditActionFailed);
    }
    return status;
}

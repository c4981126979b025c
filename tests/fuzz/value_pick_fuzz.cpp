// libFuzzer target: any file shown as a position's exports in the value-pick dialog gives a
// tree (or the message item, or nothing) and names for every value, never a crash, a hang
// or an exception.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/loads/import_dialogs/dlg_simple_import_val.h"
#include "framework/loads/import_dialogs/import_dialog_resources.h"
#include "framework/loads/import_dialogs/position_exports.h"
#include "platform/ui/message_box.h"
#include "tests/fuzz/fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const std::string scratch = FuzzScratch("value_pick_fuzz");
        ::setenv("ZEV_USER_DIR", scratch.c_str(), 1);
        ::setenv("ZEV_INSTALL_DIR", scratch.c_str(), 1);
        ::setenv("TMPDIR", scratch.c_str(), 1);
        SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });
        return scratch;
    }();
    // The dialog opens bare names of the current folder: the scratch, for this input only.
    char start[4096];
    if (!::getcwd(start, sizeof start) || ::chdir(folder.c_str()) != 0) std::abort();
    if (FuzzWriteFile(folder + "/pos.zvx", data, size)) {
        CDlgSimpleImportVal dialog;
        if (dialog.Create(kSimpleImportValTemplate)) {
            dialog.ShowExports("pos.zvx");
            for (const CImportData::ImpVal& value : dialog.m_candidates)
                (void)BuildImportVarName(dialog.m_strFile, value.varName);
            dialog.DestroyWindow();
        }
    }
    if (::chdir(start) != 0) std::abort();
    return 0;
}

// libFuzzer target: any file chosen in the calculation document's import dialog is
// previewed and confirmed without a crash, a hang or an exception; nothing of it reaches
// a sheet or a macro session, because the document is read without a position.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "framework/calcdoc/editor/wevo_dlg_import_doc.h"
#include "platform/ui/answer_service.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "tests/fuzz/fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const std::string scratch = FuzzScratch("wevo_import_fuzz");
        ::setenv("ZEV_USER_DIR", scratch.c_str(), 1);
        ::setenv("ZEV_INSTALL_DIR", scratch.c_str(), 1);
        SetMessageBoxHandler([](const MessageBoxRequest& r) { return DefaultMessageBoxAnswer(r.type); });
        // Input-value queries of a whole document are cancelled.
        SetUnscriptedModalHandler([](const std::string&) {});
        return scratch;
    }();
    const std::string path = folder + "/pos.zvx";
    if (!FuzzWriteFile(path, data, size)) return 0;
    int answers = 0;
    SetFileDialogHandler([&](const FileDialogRequest&) -> std::optional<std::string> {
        if (answers++ > 0) return std::nullopt;
        return path;
    });
    CWevoDlgImportDoc dialog("ZV-MIRBEL Positionen|*.zvx||");
    dialog.DoModal();
    SetFileDialogHandler(nullptr);
    return 0;
}

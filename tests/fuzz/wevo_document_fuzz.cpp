// libFuzzer target: any file opened as a position document gives a calculation document
// (the element "Wevo" of "input", or "input" itself as older positions keep it) that is
// read with and without its position, calculated with its macros in a session of tight
// limits, printed and written again, never a crash, a hang or an exception; what is
// written reads back the same.
#include <cstdint>
#include <string>

#include "framework/calcdoc/document/wevo_calculation.h"
#include "framework/calcdoc/document/wevo_owner.h"
#include "framework/calcdoc/document/wevo_sub_data.h"
#include "framework/calcdoc/wevo/wevo_rich_edit_ctrl.h"
#include "platform/ui/message_box.h"
#include "platform/zvdom/zvdom.h"
#include "platform/zvscript/zvscript.h"
#include "tests/framework/calcdoc/document/test_wevo_owner.h"
#include "tests/fuzz/fuzz_scratch.h"

namespace {

__attribute__((constructor(101))) void PointFoldersAtScratch() {
    FuzzInstallation("wevodocument");
}

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

void LimitMacros(const CWevoSubData& data) {
    SetScriptLimitsForTesting(data.session, ScriptLimits{20000, 16});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        SetMessageBoxHandler([](const MessageBoxRequest& r) { return DefaultMessageBoxAnswer(r.type); });
        return FuzzScratch("wevodocument");
    }();
    const std::string file = folder + "/pos.zvx";
    if (!FuzzWriteFile(file, data, size)) return 0;
    const ZVHANDLE doc = ZVDOM_OpenDoc(file);
    if (!doc) return 0;
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    ZVHANDLE element = input ? ZVDOM_FindFirstChild(input, "Wevo") : 0;
    if (!element) element = input ? input : root;

    // a preview: text only
    {
        CWevoSubData preview;
        LimitMacros(preview);
        preview.ReadData(element);
        Check(preview.HasRtf());
    }

    // the position's own document
    CTestWevoOwner owner;
    owner.document = doc;
    CWevoSubData document;
    LimitMacros(document);
    document.owner = &owner;
    document.ReadData(element);
    Check(document.HasRtf());
    CalculateWevoDocument(&document.rtf, &kWevoFormulaColor, &document);
    Check(document.rtf.GetSize() == 1);
    WriteWevoRtf((folder + "/pos.tmp.zvx").c_str(), document.iPage, &document.rtf);

    const ZVHANDLE out = ZVDOM_CreateDoc("root");
    const ZVHANDLE wevo = ZVDOM_AddChildElement(ZVDOM_GetRootElement(out), "Wevo");
    document.WriteData(wevo, ZVDOM_AddChildElement(ZVDOM_GetRootElement(out), "exports"));
    CWevoSubData reread;
    LimitMacros(reread);
    reread.ReadData(wevo);
    Check(reread.rtf.GetSize() == 1 && reread.rtf.GetText() == document.rtf.GetText());
    Check(reread.VBScript == document.VBScript && reread.iPage == document.iPage);
    Check(reread.exportValues.size() == document.exportValues.size());
    Check(reread.tableProp.colWidths == document.tableProp.colWidths);
    ZVDOM_CloseDoc(out);
    ZVDOM_CloseDoc(doc);
    return 0;
}

// libFuzzer target: any file opened as a position document gives a variable sheet (and an
// imported-value list) that can be read, evaluated, checked against its sources, exported,
// printed in both layouts and written again, never a crash, a hang or an exception.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/calcdoc/sheet/var_def.h"
#include "platform/ui/message_box.h"
#include "platform/zvdom/zvdom.h"
#include "tests/fuzz/fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const std::string scratch = FuzzScratch("var_def_fuzz");
        // Sources are looked for in the current folder; settings and output stay in the scratch.
        ::setenv("ZEV_USER_DIR", scratch.c_str(), 1);
        ::setenv("ZEV_INSTALL_DIR", scratch.c_str(), 1);
        ::setenv("TMPDIR", scratch.c_str(), 1);
        SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });
        return scratch;
    }();
    const std::string file = folder + "/pos.zvx";
    if (!FuzzWriteFile(file, data, size)) return 0;
    const ZVHANDLE doc = ZVDOM_OpenDoc(file);
    if (!doc) return 0;
    // Imported values find their sources in the current folder: the scratch, for this input
    // only (the fuzzer's own paths are relative to where it started).
    char start[4096];
    if (!::getcwd(start, sizeof start) || ::chdir(folder.c_str()) != 0) std::abort();
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    if (!input) input = root;

    CVarDef sheet;
    sheet.ReadData(input);
    sheet.CheckImpVals();  // the warning, unscripted, is cancelled
    std::vector<std::string> names, descs, units;
    std::vector<double> values;
    sheet.CollectVariables(names, descs, units, values, 0);
    ZVHANDLE exports = ZVDOM_FindFirstChild(root, "exports");
    if (!exports) exports = ZVDOM_AddChildElement(root, "exports");
    sheet.WriteExports(exports);
    sheet.WriteRtf(folder + "/pos.tmp.rtf", 0);
    sheet.WriteRtf(folder + "/pos.tmp.rtf", 1);
    std::vector<CImportData::ImpVal> imports;
    sheet.CollectImpVals(imports);
    sheet.WriteData(input);

    CImportData list;
    list.ReadData(input);
    list.WriteData(ZVDOM_AddChildElement(input, "imports"));
    ZVDOM_CloseDoc(doc);
    if (::chdir(start) != 0) std::abort();
    return 0;
}

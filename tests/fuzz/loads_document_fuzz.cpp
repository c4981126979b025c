// libFuzzer target: any file opened as a position document gives load combinations and
// loads that can be read, kept up, generated and written again, never a crash, a hang or
// an exception out of the readers.
#include <cstdint>
#include <string>

#include "framework/loads/combinations/lk_data.h"
#include "framework/loads/transfer/load.h"
#include "platform/ui/message_box.h"
#include "platform/zvdom/zvdom.h"
#include "tests/fuzz/fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = [] {
        SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });  // messages are expected
        return FuzzScratch("loads_document_fuzz") + "/pos.zvx";
    }();
    if (!FuzzWriteFile(file, data, size)) return 0;
    const ZVHANDLE doc = ZVDOM_OpenDoc(file);
    if (!doc) return 0;
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    if (!input) input = root;

    CLKData combinations;
    combinations.ReadData(input);
    combinations.SetNorm(combinations.m_iNorm);
    combinations.SyncEinwWithLastfaelle();
    combinations.GenerateKombis(TRUE);
    combinations.WriteData(input);

    for (ZVHANDLE e = ZVDOM_FindFirstChild(input, "load"); e; e = ZVDOM_FindNextChild(e, "load")) {
        CLoad load;
        load.ReadData(e);
        load.GetMaxAbsValue();
        load.WriteData(e);
    }
    ZVDOM_CloseDoc(doc);
    return 0;
}

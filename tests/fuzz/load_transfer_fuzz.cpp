// libFuzzer target: any file opened as a position document gives load-transfer records that
// can be read, given their directions and load types, and written again, never a crash, a
// hang or an exception out of the readers.
#include <cstdint>
#include <string>

#include "framework/loads/transfer/lu_data_list.h"
#include "platform/ui/message_box.h"
#include "platform/zvdom/zvdom.h"
#include "tests/fuzz/fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = [] {
        SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });  // messages are expected
        return FuzzScratch("load_transfer_fuzz") + "/pos.zvx";
    }();
    if (!FuzzWriteFile(file, data, size)) return 0;
    const ZVHANDLE doc = ZVDOM_OpenDoc(file);
    if (!doc) return 0;
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    if (!input) input = root;

    CLUDataList list;
    list.ReadData(input);
    for (CLUDataObj& record : list.m_aData) {
        record.m_strProgModul = CLUDataObj::GetProgModul(root);
        record.m_strProgModulDest = record.m_strAuflager;
        for (CLoad& load : record.m_load) load.GetMaxAbsValue();
        CLUDataObj::LastDef set;
        record.PrepareLastDef(&set);
        set.HasValues();
    }
    list.WriteData(input);
    CLUDataList again;
    again.ReadData(input);
    ZVDOM_CloseDoc(doc);
    return 0;
}

// libFuzzer target: any file opened as a position document gives load combinations and
// loads that can be read, kept up, generated and written again, never a crash, a hang or
// an exception out of the readers.
#include <cstdint>

#include "framework/loads/combinations/lk_data.h"
#include "framework/loads/transfer/load.h"
#include "platform/zvdom/zvdom.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInputScope scope;
    const FuzzDocument position(data, size);
    if (!position) return 0;
    const ZVHANDLE input = position.input();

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
    return 0;
}

// libFuzzer target: any file opened as a connection position is either checked for what its
// calculation needs, calculated when it passes and reported as zevhost reports it, or read
// into the connection data object with its results and written back (the input's length
// chooses); the same bytes are read as the module descriptor zevhost takes the calculation
// routine from. Never a crash, a hang or an exception, and a refused position is left
// unchanged.
#include <cstdint>
#include <cstring>
#include <string>

#include "host/module_driver.h"
#include "modules/kesbran/shell/kesbran_entries.h"
#include "modules/kesbran/shell/zarn_data.h"
#include "tests/fuzz/fuzz_support.h"

// The material handler's global reads the database when it is built.
FUZZ_BEFORE_LIBRARY_GLOBALS(FuzzInstallMaterials(FuzzInstallation()))

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInputScope scope;
    if (FuzzWriteFile(FuzzInstallation() + "/pi/ZARN_H1.pi", data, size))
        FindModuleRoutines(FuzzInstallation(), "ZARN", "H1");
    const FuzzDocument position(data, size);
    if (!position) return 0;
    if (FuzzVariant(size, 2) == 0) {
        unsigned char before[16] = {}, after[16] = {};
        ZVDOM_GetFingerPrint(position.root(), before);
        if (KesbranCalculate(position.doc(), 0) == 0) {
            ZVDOM_GetFingerPrint(position.root(), after);
            FuzzCheck(std::memcmp(before, after, sizeof before) == 0);
        }
        ReadCalcReport(position.doc());
    } else {
        CZarnData object;
        object.ReadData(position.doc());
        object.ReadResults(position.doc());
        const bool bounded = object.m_Hanger.m_group.Anz <= kFuzzMaxGroupWritten &&
                             object.m_SplicePlate.m_groups[0].Anz <= kFuzzMaxGroupWritten &&
                             object.m_SplicePlate.m_groups[1].Anz <= kFuzzMaxGroupWritten;
        if (bounded) object.WriteData(position.doc());
    }
    return 0;
}

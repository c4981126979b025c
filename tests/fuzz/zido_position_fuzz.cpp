// libFuzzer target: any file opened as a member position (the composite cross-sections Q1 and
// Q2) is either checked and calculated as the member library's calcFunc does it and reported
// as zevhost reports it, or read into the member data object with its results, written back
// and documented (the input's length chooses). Never a crash, a hang or an exception, and a
// refused position is left unchanged.
#include <cstdint>
#include <cstring>
#include <string>

#include "host/calc_report.h"
#include "modules/tramvel/shell/holz_data.h"
#include "modules/tramvel/shell/tramvel_entries.h"
#include "tests/fuzz/fuzz_support.h"

// The material handler's global reads the database when it is built.
FUZZ_BEFORE_LIBRARY_GLOBALS(FuzzInstallMaterials(FuzzInstallation()))

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInputScope scope;
    const FuzzDocument position(data, size);
    if (!position) return 0;
    switch (FuzzVariant(size, 3)) {
        case 0: {
            FuzzCheckRefusalKeepsPosition(position.root(),
                                          [&] { return TramvelCalculate(position.doc(), 0); });
            ReadCalcReport(position.doc());
            break;
        }
        case 1: {
            CHolzData object;
            object.ReadData(position.doc());
            object.ReadResults(position.doc());
            object.WriteData(position.doc());
            break;
        }
        default: {
            // the document of whatever results the position holds
            CHolzData object;
            object.ReadData(position.doc());
            object.ReadResults(position.doc());
            object.WriteOutputDocument(FALSE, TRUE);
            break;
        }
    }
    return 0;
}

// libFuzzer target: any bytes read as a model file of the older paged format (its marks in
// place) load or are refused with a message, never a crash or an endless walk; a model that
// loads saves and loads again the same.
#include "tests/fuzz/pemo_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pemo_fuzz::Run(data, size, {{4, "ISAM"}, {16, "PEMO"}});
    return 0;
}

// libFuzzer target: any bytes read as a model file of the directory format load or are
// refused with a message, never a crash; a model that loads saves and loads again the same.
#include "tests/fuzz/pemo_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pemo_fuzz::Run(data, size, {{0, "ZV-PEMO "}});
    return 0;
}

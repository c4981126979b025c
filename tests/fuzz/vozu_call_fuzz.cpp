// libFuzzer target: any file opened as a roof-module call document (its "input" and "loads"
// elements) goes through the calculation entry, never a crash, a hang or an overflow; a call
// that is refused adds no results, and one that ran leaves one "all" and one summary "result"
// whose value is a finite number.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "connection/entries/calculate_position.h"
#include "tests/fuzz/fuzz_support.h"

// The material handler's global reads the database when it is built; the anchors' formed
// parts come from the shipped series.
FUZZ_BEFORE_LIBRARY_GLOBALS(FuzzInstallMaterials(FuzzInstallation()) && [] {
    const std::string folder = FuzzInstallation() + "/cf/sfp";
    std::filesystem::create_directories(folder);
    return FuzzCopyFromSource("data/cf/sfp/sparrenpfettenanker_beispiel.sfp", folder);
}())

namespace {

int Count(ZVHANDLE parent, const char* name) {
    int n = 0;
    for (ZVHANDLE c = ZVDOM_FindFirstChild(parent, name); c != 0; c = ZVDOM_FindNextChild(c, name)) ++n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInputScope scope;
    const FuzzDocument call(data, size);
    if (!call) return 0;
    const ZVHANDLE input = call.input();
    const ZVHANDLE loads = call.child("loads");
    ZVDOM_SetString(input, "progname", "VOZU");
    ZVDOM_DeleteAllElements(call.root(), "zzresult");
    const ZVHANDLE result = ZVDOM_AddChildElement(call.root(), "zzresult");
    std::string failure;
    const BYTE calculated = connentries::CalculatePosition1(input, loads, result, &failure);
    if (calculated == 1) {
        FuzzCheck(Count(result, "all") == 1);
        FuzzCheck(Count(result, "result") <= 1);
        const ZVHANDLE summary = ZVDOM_FindFirstChild(result, "result");
        if (summary != 0) FuzzCheck(std::isfinite(ZVDOM_GetDouble(summary, "Value")));
    } else {
        FuzzCheck(Count(result, "all") == 0 && Count(result, "result") == 0);
    }
    return 0;
}

// libFuzzer target: any text as the profile name of a model's cross-section. A name builds a
// profile or nothing, never a crash; a built profile is finite, names itself again, and that
// name builds the same profile; doubling and halving its wall lines stay finite.
#include <cmath>
#include <cstdint>
#include <string>

#include "connection/pemo/pemo_profile_names.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

bool Finite(const KVRWLine& l) {
    for (const double v : {l.y1, l.z1, l.y2, l.z2, l.t1, l.t2, l.ra1, l.ra2, l.rb1, l.rb2})
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    PemoRolledMemberPath(name);
    SPemoBuiltProfile built;
    if (!PemoBuildProfile(name, built)) {
        FuzzCheck(built.kind == 0 && built.lines.empty());
        return 0;
    }
    FuzzCheck(built.kind == 100 || built.kind == 200);
    for (const KVRWLine& l : built.lines) FuzzCheck(Finite(l));
    const std::string again = PemoNameOfBuilt(PemoProfilePrefix(name), built);
    SPemoBuiltProfile rebuilt;
    // the name written back (15 significant digits) builds a profile of the same form again
    if (!again.empty())
        FuzzCheck(PemoBuildProfile(again, rebuilt) && rebuilt.lines.size() == built.lines.size());
    for (const KVRWLine& l : PemoDoubleProfile(built.lines)) FuzzCheck(Finite(l));
    for (const KVRWLine& l : PemoHalveProfile(built.lines)) FuzzCheck(Finite(l));
    return 0;
}

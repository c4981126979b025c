// libFuzzer target: any file calculated as zevhost calculates it ("zevhost calc --no-doc":
// the module descriptor names the routine, the connection library is loaded from the program
// folder and calculates the position, which is saved) is never reported as verified when it
// is not: a verified position holds no utilisation above 1, no number that is not finite,
// and no load on a section, a weld or a fastener that has nothing to carry it (its true
// utilisation is infinite, however the result reads). Mutations replace attribute values by
// hostile numbers half of the time.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "host/module_driver.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// A load and what carries it in a result set of the hanger: a section, a weld or a capacity.
struct SCarried {
    const char* load;
    const char* carrier;
};

constexpr SCarried kCarriedBy[] = {
    {"N_Verb", "NettoA4"},    // the post in tension on its net section
    {"N_Verb", "zulN_Verb"},  // the fasteners of the straps
    {"N_Blz", "NettoA3"},     // the straps through a fastener row
    {"N_Blz", "A_Naht"},      // the welds
    {"N_Blz", "zulN_Blz"},    // the screw bolts in tension
    {"NH", "Druckfl"},        // the hung beam bearing on the pressure plate
    {"Zugkraft", "zulN_H"},   // the top fastener row in tension
    {"Moment", "NettoW2"},    // the pressure plate in bending
    {"Auflager", "Schubfl"},  // the pressure plate in shear
    {"SigmaNM", "A"},         // a step joint's member on the net section its notches leave
    {"Sigma1v", "zSA1"},      // a notch face of strut 1 and its strength
    {"Sigma2v", "zSA2"},      // a notch face of strut 2 and its strength
};

// Stresses of the hanger's result sets; each has its utilisation under "rel" + its key.
constexpr const char* kStresses[] = {"Sigma0",     "Sigma1",     "Sigma2",     "Sigma3",  "Sigma4",
                                     "Sigma5",     "Schub0",     "Schub2",     "Schub3",  "Schub4",
                                     "SigmaQuer0", "SigmaQuer1", "SigmaQuer2", "SigmaNM", "Tau"};

// Reads a number as it is stored; false when the text is not one.
bool ReadNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

// Why the verdict "verified" is unsafe for this result set; empty when it is sound.
std::string UnsafeIn(ZVHANDLE set) {
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(set); a; a = ZVDOM_GetNextAttrHandle(a)) {
        const std::string key = ZVDOM_GetAttrNameByHandle(a);
        double value = 0;
        if (!ReadNumber(ZVDOM_GetStringByHandle(a), value)) continue;
        if (!std::isfinite(value)) return key + " is not finite";
        if (key.rfind("rel", 0) == 0 && value > 1) return key + " = " + std::to_string(value) + " exceeds 1";
    }
    for (const SCarried& c : kCarriedBy) {
        const double load = ZVDOM_GetDouble(set, c.load), carrier = ZVDOM_GetDouble(set, c.carrier);
        if (load != 0 && !(carrier > 0 && std::isfinite(load / carrier)))
            return std::string(c.load) + " = " + std::to_string(load) + " on " + c.carrier + " = " +
                   std::to_string(carrier);
    }
    for (const char* stress : kStresses) {
        const double sigma = ZVDOM_GetDouble(set, stress);
        if (sigma != 0 && ZVDOM_GetDouble(set, std::string("rel") + stress) == 0)
            return std::string(stress) + " = " + std::to_string(sigma) + " with a utilisation of 0";
    }
    return {};
}

// A position the host reports as verified (as "zevhost calc" prints it) must be verified in
// every result set it saved.
void CheckVerdict(const std::string& file, const SCalcRun& run) {
    std::ostringstream printed;
    PrintCalcReport(printed, run.report);
    if (printed.str().find("(verified)") == std::string::npos) return;
    const ZVHANDLE doc = ZVDOM_OpenDoc(file);
    FuzzCheck(doc != 0);
    const ZVHANDLE result = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "result");
    std::string why;
    for (int i = 0; i <= run.report.loadCases && why.empty(); ++i) {
        const std::string name = "LF_" + std::to_string(i);
        const ZVHANDLE set = ZVDOM_FindFirstChild(result, name);
        why = set != 0 ? UnsafeIn(set) : std::string();
        if (!why.empty()) why = name + ": " + why;
    }
    ZVDOM_CloseDoc(doc);
    if (!why.empty()) FuzzFail("reported as verified, but " + why + "\n" + printed.str());
}

}  // namespace

// The module library's globals (the material handler) read the database when the library is
// loaded; the host finds the library in the program folder of the build.
FUZZ_BEFORE_LIBRARY_GLOBALS(FuzzInstallMaterials(FuzzInstallation());
                            FuzzCopyFromSource("data/pi/ZARN_H1.pi", FuzzInstallation() + "/pi");
                            FuzzCopyFromSource("data/pi/ZARN_H6.pi", FuzzInstallation() + "/pi");
                            ::setenv("ZEV_EXE_DIR", ZEV_FUZZ_PROGRAM_DIR, 1))

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    if (seed % 2 == 0) {
        const std::size_t mutated = FuzzMutateNumber(data, size, maxSize, seed / 2);
        if (mutated != 0) return mutated;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInputScope scope;
    const std::string file = FuzzScratch() + "/pos.zvx";
    if (!FuzzWriteFile(file, data, size)) return 0;
    const SCalcRun run = CalculatePositionFile(FuzzInstallation(), file, false);
    if (run.outcome != ECalcOutcome::Calculated) return 0;
    CheckVerdict(file, run);
    return 0;
}

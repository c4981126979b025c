// libFuzzer target: any file opened as a roof position is drawn as the roof's previews and
// document draw it: every detail code (the overview chart, the selection picture, each detail,
// the roof-module code 99 and codes no branch knows), as a native position and as a roof-module
// point, in the document's load case and another, with and without the 3D view. Never a crash,
// a hang, an exception out of the drawing or a coordinate that is no number.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>

#include "connection/drawings/anschluss_draw.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "tests/connection/drawings/logged_numbers.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The members find their materials and the anchors their formed parts.
bool InstallRoofData() {
    const std::string& install = FuzzInstallation();
    if (!FuzzInstallMaterials(install)) return false;
    const std::string folder = install + "/cf/sfp";
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(FuzzSourceFile("data/cf/sfp")))
        FuzzCopyFromSource("data/cf/sfp/" + entry.path().filename().string(), folder);
    return true;
}

bool AllFinite(const CGraphCallLog& log) {
    for (const GraphCall& c : log.Calls())
        for (double v : LoggedNumbers(c.args))
            if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

FUZZ_BEFORE_LIBRARY_GLOBALS(InstallRoofData())

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInputScope scope;
    const FuzzDocument position(data, size);
    if (!position) return 0;
    const ZVHANDLE input = position.input();
    if (input == 0) return 0;
    constexpr int kCodes[] = {0, -1, 1, 16, 2, -2, 32, -32, 64, -64, 4, 8, 99, 3};
    const std::size_t variant = FuzzVariant(size, std::size(kCodes) * 2 * 2 * 2);
    const int code = kCodes[variant % std::size(kCodes)];
    const bool roofModule = variant / std::size(kCodes) % 2 != 0;
    const int loadCase = static_cast<int>(variant / std::size(kCodes) / 2 % 2);
    const bool threeD = variant / std::size(kCodes) / 4 != 0;
    ZVDOM_SetString(input, "progname", roofModule ? "VOZU" : "ZARN");
    ZVDOM_SetString(input, "modulename", "H8");
    CPlotarin2D g2;
    CPlotarin3D g3;
    CAnschlussDraw drawing;
    drawing.SetViews(&g2, threeD ? &g3 : nullptr);
    drawing.Draw(input, input, position.result(), loadCase, true, true, true, code, 0);
    FuzzCheck(AllFinite(g2.Log()));
    FuzzCheck(AllFinite(g3.Log()));
    return 0;
}

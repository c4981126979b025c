// libFuzzer target: any file opened as a connection position and documented as the
// connection module documents it never crashes, hangs or overflows, and what it writes is
// balanced RTF that reads back.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "connection/documents/anschluss_output.h"
#include "platform/richedit/rtf_reader.h"
#include "platform/rtfx/rtfx.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/vistrom.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Members and plates find their materials, the document its template. The material
// handler's global reads the database when it is built.
FUZZ_BEFORE_LIBRARY_GLOBALS(FuzzInstallMaterials(FuzzInstallation());
                            FuzzCopyFromSource("data/Standard Vorlage.rtf", FuzzInstallation()))

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInputScope scope;
    const std::string& folder = FuzzScratch();
    const std::string rtf = folder + "/pos.rtf";
    std::error_code ec;
    std::filesystem::remove(rtf, ec);
    const FuzzDocument position(data, size);
    if (!position) return 0;
    const ZVHANDLE root = position.root();
    // The pictures are drawn on the library's graph, which lives as long as the library and
    // logs its calls: the target activates it itself, so that it can drop the log of this
    // input's pictures afterwards (a log that fills and turns over would count as memory
    // kept, and the fuzzer would run the input again to look for a leak).
    Vistrom_Create2D(600, 400, 1);
    {
        CAnschlussOutput writer;
        // a position of another program keeps its loads apart; a native one in its input
        const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
        const ZVHANDLE loads = ZVDOM_FindFirstChild(root, "loads");
        writer.WriteDocument(input, loads != 0 ? loads : input, ZVDOM_FindFirstChild(root, "result"), FALSE,
                             TRUE);
    }
    Vistrom_GetPlotarin2DPtr()->Log().Reset();
    Vistrom_Destroy();
    if (std::filesystem::exists(rtf, ec)) FuzzCheck(ReadRtf(ReadAll(rtf)).balanced);
    RtfReset();
    return 0;
}

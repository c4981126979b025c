// libFuzzer target: any file opened as a connection position and documented as the
// connection module documents it never crashes, hangs or overflows, and what it writes is
// balanced RTF that reads back.
#include <cstdint>
#include <filesystem>
#include <string>

#include "connection/documents/anschluss_output.h"
#include "framework/materials/mate_handler.h"
#include "platform/richedit/rtf_reader.h"
#include "platform/rtfx/rtfx.h"
#include "platform/ui/message_box.h"
#include "platform/zvdom/zvdom.h"
#include "tests/fuzz/fuzz_scratch.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

const std::string& Install() {
    static const std::string folder = [] {
        const std::string install = FuzzInstallation("conndocs_fuzz");
        std::error_code ec;
        // The material database, so that members and plates find their materials.
        std::filesystem::copy_file(std::string(ZEV_SOURCE_DIR) + "/data/material.dat",
                                   install + "/material.dat", ec);
        std::filesystem::copy_file(std::string(ZEV_SOURCE_DIR) + "/data/Standard Vorlage.rtf",
                                   install + "/Standard Vorlage.rtf", ec);
        std::filesystem::create_directories(FuzzScratch("conndocs_fuzz") + "/tmp");
        ::setenv("TMPDIR", (FuzzScratch("conndocs_fuzz") + "/tmp").c_str(), 1);
        return install;
    }();
    return folder;
}

// The material handler's global is built with the library: point it at the scratch first.
__attribute__((constructor(101))) void PointFoldersAtScratch() {
    Install();
}

std::string ReadAll(const std::string& path) {
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof(buffer), f)) > 0) text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = [] {
        SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });  // messages are expected
        theMateHandler.OpenStandardDb(TRUE);
        return FuzzScratch("conndocs_fuzz") + "/pos.zvx";
    }();
    const std::string rtf = FuzzScratch("conndocs_fuzz") + "/pos.rtf";
    std::filesystem::remove(rtf);
    if (!FuzzWriteFile(file, data, size)) return 0;
    const ZVHANDLE doc = ZVDOM_OpenDoc(file);
    if (!doc) return 0;
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    const ZVHANDLE result = ZVDOM_FindFirstChild(root, "result");
    {
        CAnschlussOutput writer;
        writer.WriteDocument(input, input, result, FALSE, TRUE);
    }
    if (std::filesystem::exists(rtf)) Check(ReadRtf(ReadAll(rtf)).balanced);
    RtfReset();
    ZVDOM_CloseDoc(doc);
    return 0;
}

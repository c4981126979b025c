// Writing a 50-page calculation document: 200 tables of 20 rows with number cells and
// 30 EMF pictures of 50 kB, from opening on the template to the file on disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

#include "platform/rtfx/rtfx.h"
#include "tests/support/small_pictures.h"

namespace {

using namespace std::string_literals;

void WriteDocument(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "rtfbench.XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    // The installation image of this build holds the template: <build>/image/zev.
    const auto image =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "image" / "zev";
    if (!std::filesystem::exists(image / "Standard Vorlage.rtf"))
        state.SkipWithError("no installation image");
    ::setenv("ZEV_INSTALL_DIR", image.c_str(), 1);
    ::setenv("ZEV_USER_DIR", folder.c_str(), 1);
    const std::string picture = folder + "/Graf.emf";
    std::ofstream(picture, std::ios::binary) << small_pictures::Emf(15000, 10000, 50 * 1024);
    const std::string output = folder + "/Dokument.rtf";
    const double widths[] = {1.0, 4.0, 3.0, 3.0, 3.0};

    for (auto _ : state) {
        RtfOpen(output.c_str(), 0, 1, 1, "Name=ZV-ZARN/H3\0Titel=Dübelkreis\0Version=  2013.02\0\0"s);
        RtfParagraph(-1, "Anschluss 1");
        for (int table = 0; table < 200; ++table) {
            if (table % 10 == 0) RtfParagraph(-2, "Nachweise der Verbindungsmittel");
            RtfTableBegin(5, widths);
            RtfRowFormat(1);
            for (const char* head :
                 {"\\qc LF", "\\qc Bezeichnung", "\\qc N\\sub d", "\\qc Q\\sub d", "\\qc M\\sub d"}) {
                RtfText(head);
            }
            RtfRowFormat(0);
            for (int row = 1; row < 20; ++row) {
                RtfIntCell("\\qc @0", row);
                RtfText("\\ql Stabdübel {\\f2 \xC3\x86} 12 mm, Güte S235");
                RtfNumberCell("\\qc @2 kN", 12.345 * row);
                RtfNumberCell("\\qc @2 kN", -3.21 * row);
                RtfNumberCell("\\qc @3 kNm", 0.5 * row);
            }
            RtfTableEnd();
            if (table % 7 == 0 && table / 7 < 30) RtfPicture(picture.c_str(), 0, 15.0, 0.0);
        }
        if (RtfClose(0) != 1) state.SkipWithError("not written");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(output));
    std::filesystem::remove_all(folder);
}
BENCHMARK(WriteDocument)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

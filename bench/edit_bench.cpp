// `zevhost edit` on the hanger sample as a person uses it: the position's input dialog and
// preview opened once through the connection library, then a 20-line script of tab and
// view switches and page listings run per iteration (no calculation, no save); and one
// picture of the settings page.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "bench/temp_folder.h"
#include "host/edit_runner.h"
#include "host/edit_session.h"
#include "host/page_picture.h"
#include "tests/support/build_paths.h"

namespace {

const std::string& Folder() {
    return BenchTempFolder("editbench");
}

// The hanger sample opened for editing, once per process.
CEditSession* Session() {
    static CEditSession* session = [] {
        ::setenv("ZEV_EXE_DIR", ZEV_IMAGE_DIR "/prog", 1);
        ::setenv("ZEV_USER_DIR", Folder().c_str(), 1);
        ::setenv("TMPDIR", Folder().c_str(), 1);
        const std::string path = Folder() + "/hanger_h1.zvx";
        std::filesystem::copy_file(SourcePath("examples/hanger_h1.zvx"), path,
                                   std::filesystem::copy_options::overwrite_existing);
        auto* s = new CEditSession;
        std::string reason;
        return s->Open(ZEV_IMAGE_DIR, path, reason) ? s : nullptr;
    }();
    return session;
}

class CNullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

constexpr const char* kScript =
    "tab Steuerwerte\n"
    "view 3d\n"
    "tab Geometrie\n"
    "view 2d\n"
    "tab Lasten\n"
    "dump\n"
    "tab #1\n"
    "view 3d\n"
    "tab #2\n"
    "view 2d\n"
    "tab Steuerwerte\n"
    "dump\n"
    "tab Geometrie\n"
    "view 3d\n"
    "tab Lasten\n"
    "view 2d\n"
    "tab #1\n"
    "dump\n"
    "tab #2\n"
    "view 2d\n";

void BM_EditScriptOf20Lines(benchmark::State& state) {
    CEditSession* session = Session();
    if (!session) {
        state.SkipWithError("the hanger's input dialog did not open");
        return;
    }
    CNullBuffer nothing;
    std::ostream out(&nothing);
    for (auto _ : state) {
        CEditRunner runner(session->Pages(), out, {});
        std::istringstream lines(kScript);
        const int status =
            runner.Run([&](std::string& line, int) { return static_cast<bool>(std::getline(lines, line)); });
        if (status != kEditRanToEnd) state.SkipWithError("the script did not run to its end");
    }
}
BENCHMARK(BM_EditScriptOf20Lines)->Unit(benchmark::kMillisecond);

void BM_PagePicture(benchmark::State& state) {
    CEditSession* session = Session();
    if (!session) {
        state.SkipWithError("the hanger's input dialog did not open");
        return;
    }
    const std::string path = Folder() + "/page.png";
    {
        // the settings page, the one with the most controls so far
        CNullBuffer nothing;
        std::ostream out(&nothing);
        CEditRunner runner(session->Pages(), out, {});
        std::istringstream lines("tab Steuerwerte\n");
        runner.Run([&](std::string& line, int) { return static_cast<bool>(std::getline(lines, line)); });
    }
    for (auto _ : state) {
        if (!WriteWindowPicture(session->Pages().inputDialog, path))
            state.SkipWithError("no picture written");
    }
}
BENCHMARK(BM_PagePicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

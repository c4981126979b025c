// zevhost import MODEL --all through the connection library's entry, as the host calls it: the
// model of 2,000 and of 8,000 nodes, every fitting node written as a position of its own into
// a folder that starts empty. The time is per position written (one import counts as as many
// iterations as it writes positions); on the larger model it may be little more than on the
// smaller one: the cost of a position does not grow with the model.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "bench/pemo_bench_model.h"
#include "bench/temp_folder.h"
#include "platform/win/loader.h"
#include "tests/support/build_paths.h"

namespace {

namespace fs = std::filesystem;

using ImportEntry = int (*)(const char*, int, int, int, const char*, void (*)(const char*, void*), void*);

const std::string& Folder() {
    return BenchTempFolder("importallbench");
}

ImportEntry Entry() {
    static const ImportEntry entry = [] {
        ::setenv("ZEV_EXE_DIR", ZEV_IMAGE_DIR "/prog", 1);
        ::setenv("ZEV_USER_DIR", Folder().c_str(), 1);
        HMODULE library = LoadLibraryA("Kesbran.dll");
        return library ? reinterpret_cast<ImportEntry>(GetProcAddress(library, "PemoToZarnAll")) : nullptr;
    }();
    return entry;
}

const std::string& ModelFile(int nodes) {
    static std::map<int, std::string> files;
    std::string& file = files[nodes];
    if (file.empty()) {
        file = Folder() + "/frame" + std::to_string(nodes) + ".pem";
        if (!pemo_bench::WriteModel(file, nodes)) std::abort();
    }
    return file;
}

void CountWritten(const char* line, void* written) {
    if (std::string_view(line).starts_with("written: ")) ++*static_cast<int*>(written);
}

void BM_ImportAllPerPosition(benchmark::State& state) {
    const ImportEntry entry = Entry();
    if (!entry) {
        state.SkipWithError("libKesbran.so not found in the installation image");
        return;
    }
    const int nodes = static_cast<int>(state.range(0));
    const std::string& model = ModelFile(nodes);
    const int positions = pemo_bench::ImportedNodes(nodes);
    int run = 0;
    while (state.KeepRunningBatch(positions)) {
        state.PauseTiming();
        // each import into a folder of its own, beside a copy of the model
        const fs::path folder =
            fs::path(Folder()) / ("run" + std::to_string(nodes) + "-" + std::to_string(++run));
        fs::create_directories(folder);
        const std::string copy = (folder / "frame.pem").string();
        fs::copy_file(model, copy);
        int written = 0;
        state.ResumeTiming();
        const int status = entry(copy.c_str(), 1, 0, 0, "", CountWritten, &written);
        state.PauseTiming();
        if (status != 0 || written != positions) state.SkipWithError("not every fitting node was written");
        fs::remove_all(folder);
        state.ResumeTiming();
    }
    state.counters["positions"] = positions;
}
BENCHMARK(BM_ImportAllPerPosition)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

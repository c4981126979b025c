// Opens, walks, changes and saves a 10 MB position document, and compares opening and
// saving with pugixml alone on the same file.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"

#include "bench/ratio_reporter.h"
#include "bench/temp_folder.h"

namespace {

const std::string& Folder() {
    return BenchTempFolder("zvdombench");
}

std::string SamplePath() {
    return Folder() + "/sample.zvx";
}

// A position-like document: 3000 elements in three levels with numbers and texts, every
// eighth with a 20 kB byte attribute (stored RTF, result arrays).
void BuildSample() {
    ZVHANDLE doc = ZVDOM_CreateDoc(SamplePath());
    ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVDOM_SetString(root, "progname", "ZARN");
    ZVDOM_SetString(root, "modulename", "H4");
    ZVDOM_SetDouble(root, "version", 2013.02);
    ZVHANDLE input = ZVDOM_AddChildElement(root, "input");
    std::vector<unsigned char> blob(20000);
    for (size_t i = 0; i < blob.size(); ++i) blob[i] = static_cast<unsigned char>(i * 31 + 7);
    int n = 0;
    for (int g = 0; g < 30; ++g) {
        ZVHANDLE group = ZVDOM_AddChildElement(input, "Gruppe");
        for (int r = 0; r < 10; ++r) {
            ZVHANDLE record = ZVDOM_AddChildElement(group, "Verbind");
            for (int k = 0; k < 10; ++k, ++n) {
                ZVHANDLE e = ZVDOM_AddChildElement(record, "Wert");
                ZVDOM_SetInt(e, "num", n);
                ZVDOM_SetInt(e, "type", k);
                ZVDOM_SetDouble(e, "x", n * 0.1);
                ZVDOM_SetDouble(e, "y", 1.0 / (n + 1));
                ZVDOM_SetDouble(e, "Fd", n * 12.5);
                ZVDOM_SetString(e, "desc", "Abscherung Verbindungsmittel " + std::to_string(n));
                ZVDOM_SetString(e, "exp", "l/2 + b*0.5");
                if (n % 8 == 0) ZVDOM_SetBinData(e, "data", blob.size(), blob.data());
            }
        }
    }
    ZVDOM_SaveDoc(doc);
    ZVDOM_CloseDoc(doc);
}

std::int64_t FileSize() {
    return static_cast<std::int64_t>(std::filesystem::file_size(SamplePath()));
}

void BM_Open_Zvdom(benchmark::State& state) {
    for (auto _ : state) {
        ZVHANDLE doc = ZVDOM_OpenDoc(SamplePath());
        benchmark::DoNotOptimize(doc);
        ZVDOM_CloseDoc(doc);
    }
    state.SetBytesProcessed(state.iterations() * FileSize());
}

void BM_Open_Pugixml(benchmark::State& state) {
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(
            doc.load_file(SamplePath().c_str(), pugi::parse_default, pugi::encoding_utf8));
    }
    state.SetBytesProcessed(state.iterations() * FileSize());
}

void BM_Save_Zvdom(benchmark::State& state) {
    ZVHANDLE doc = ZVDOM_OpenDoc(SamplePath());
    const std::string out = Folder() + "/ours.zvx";
    for (auto _ : state) benchmark::DoNotOptimize(ZVDOM_SaveDocAs(doc, out));
    ZVDOM_CloseDoc(doc);
    state.SetBytesProcessed(state.iterations() * FileSize());
}

void BM_Save_Pugixml(benchmark::State& state) {
    pugi::xml_document doc;
    doc.load_file(SamplePath().c_str(), pugi::parse_default, pugi::encoding_utf8);
    const std::string out = Folder() + "/pugi.zvx";
    for (auto _ : state) benchmark::DoNotOptimize(doc.save_file(out.c_str(), "  ", pugi::format_indent));
    state.SetBytesProcessed(state.iterations() * FileSize());
}

// Reads every value and changes one number per element, as a module's ReadData/WriteData do.
void BM_WalkAndChange(benchmark::State& state) {
    ZVHANDLE doc = ZVDOM_OpenDoc(SamplePath());
    ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    double sum = 0;
    for (auto _ : state) {
        for (ZVHANDLE g = ZVDOM_FindFirstChild(input, "Gruppe"); g; g = ZVDOM_FindNextChild(g, "Gruppe")) {
            for (ZVHANDLE r = ZVDOM_FindFirstChild(g, "Verbind"); r; r = ZVDOM_FindNextChild(r, "Verbind")) {
                for (ZVHANDLE e = ZVDOM_FindFirstChild(r, "Wert"); e; e = ZVDOM_FindNextChild(e, "Wert")) {
                    sum += ZVDOM_GetDouble(e, "x") + ZVDOM_GetDouble(e, "Fd") + ZVDOM_GetInt(e, "num");
                    sum += static_cast<double>(ZVDOM_GetString(e, "desc").size());
                    ZVDOM_SetDouble(e, "y", sum);
                }
            }
        }
    }
    benchmark::DoNotOptimize(sum);
    ZVDOM_CloseDoc(doc);
}

// Fills result elements with as many values as the argument, then reads them back, as a
// module writing a large result record does.
void BM_FillManyAttributes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("v" + std::to_string(i));
    double sum = 0;
    for (auto _ : state) {
        const ZVHANDLE doc = ZVDOM_CreateDoc("");
        const ZVHANDLE root = ZVDOM_GetRootElement(doc);
        for (int element = 0; element < 20; ++element) {
            const ZVHANDLE e = ZVDOM_AddChildElement(root, "LK");
            for (int i = 0; i < count; ++i) ZVDOM_SetDouble(e, names[static_cast<std::size_t>(i)], i * 0.5);
            for (const std::string& name : names) sum += ZVDOM_GetDouble(e, name);
        }
        ZVDOM_CloseDoc(doc);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 20 * count);
}

void BM_Fingerprint(benchmark::State& state) {
    ZVHANDLE doc = ZVDOM_OpenDoc(SamplePath());
    ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    unsigned char digest[16];
    for (auto _ : state) benchmark::DoNotOptimize(ZVDOM_GetFingerPrint(input, digest));
    ZVDOM_CloseDoc(doc);
    state.SetBytesProcessed(state.iterations() * FileSize());
}

BENCHMARK(BM_Open_Zvdom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Pugixml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save_Zvdom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save_Pugixml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkAndChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fingerprint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillManyAttributes)->Arg(8)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration for the ratios printed at the end.

}  // namespace

int main(int argc, char** argv) {
    BuildSample();
    std::printf("sample document: %.1f MB\n", static_cast<double>(FileSize()) / 1e6);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("open", "BM_Open_Zvdom", "BM_Open_Pugixml");
    reporter.PrintRatio("save", "BM_Save_Zvdom", "BM_Save_Pugixml");
    benchmark::Shutdown();
    return 0;
}

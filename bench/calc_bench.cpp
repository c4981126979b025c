// The connection library as the host drives it: loaded once, then the hanger sample
// created from its template, calculated without output and saved, position after
// position; the same with its calculation document and pictures written beside it, for each
// connection sample; the calculation alone on a position already in memory; and the member
// library's samples, the wall panel among them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "bench/temp_folder.h"
#include "platform/win/loader.h"
#include "platform/zvdom/zvdom.h"
#include "tests/support/build_paths.h"

namespace {

const std::string kTemplate = std::string(ZEV_IMAGE_DIR) + "/Vorlagen/ZV-ZARN_H1 Vorbelegung.zvx";
const std::string kCircleTemplate = std::string(ZEV_IMAGE_DIR) + "/Vorlagen/ZV-ZARN_H3 Vorbelegung.zvx";

const std::string& Folder() {
    return BenchTempFolder("calcbench");
}

HostCalcRoutine CalcFunc() {
    static const HostCalcRoutine routine = [] {
        ::setenv("ZEV_EXE_DIR", ZEV_IMAGE_DIR "/prog", 1);
        ::setenv("ZEV_USER_DIR", Folder().c_str(), 1);
        // the document's pictures are drawn into this run's own temporary folder
        ::setenv("TMPDIR", Folder().c_str(), 1);
        HMODULE library = LoadLibraryA("Kesbran.dll");
        return library ? reinterpret_cast<HostCalcRoutine>(GetProcAddress(library, "calcFunc")) : nullptr;
    }();
    return routine;
}

// Per iteration: the position opened from `source`, saved as `target`, calculated (with its
// document and pictures when `output` is 1), checked by `check` and saved again.
void CalculatePositions(benchmark::State& state, HostCalcRoutine calc, const std::string& source,
                        const std::string& target, int output, const char* notCalculated,
                        const std::function<void(ZVHANDLE)>& check = nullptr) {
    for (auto _ : state) {
        const ZVHANDLE doc = ZVDOM_OpenDoc(source);
        ZVDOM_SaveDocAs(doc, target);
        if (calc(doc, output) != 1) state.SkipWithError(notCalculated);
        if (check) check(doc);
        ZVDOM_SaveDoc(doc);
        ZVDOM_CloseDoc(doc);
    }
}

// A beam support sample (formed part or notched end): created, calculated with its document,
// saved; one position per iteration.
void BM_BeamSupportSample(benchmark::State& state, const char* sample) {
    const HostCalcRoutine calc = CalcFunc();
    if (!calc) {
        state.SkipWithError("libKesbran.so not found in the installation image");
        return;
    }
    const std::string source = SourcePath(std::string("examples/") + sample);
    const std::string target = Folder() + "/" + sample;
    CalculatePositions(state, calc, source, target, 1, "the beam support was not calculated");
}
BENCHMARK_CAPTURE(BM_BeamSupportSample, formed_part, "beam_support_h7.zvx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BeamSupportSample, notch, "beam_support_notch_h7.zvx")->Unit(benchmark::kMillisecond);

// Create, calculate, save: one position per iteration.
void BM_CreateCalculateSave(benchmark::State& state) {
    const HostCalcRoutine calc = CalcFunc();
    if (!calc) {
        state.SkipWithError("libKesbran.so not found in the installation image");
        return;
    }
    const std::string target = Folder() + "/hanger.zvx";
    CalculatePositions(state, calc, kTemplate, target, 0, "the hanger was not calculated");
}
BENCHMARK(BM_CreateCalculateSave)->Unit(benchmark::kMillisecond);

// Create from the type's template, calculate with output on (the calculation document with
// its pictures beside the position), save: one position per iteration.
void BM_CreateCalculateDocumentSave(benchmark::State& state, const std::string& templ,
                                    const std::string& stem) {
    const HostCalcRoutine calc = CalcFunc();
    if (!calc) {
        state.SkipWithError("libKesbran.so not found in the installation image");
        return;
    }
    const std::string target = Folder() + "/" + stem + ".zvx";
    const std::string document = Folder() + "/" + stem + ".rtf";
    CalculatePositions(state, calc, templ, target, 1, "the position was not calculated");
    std::ifstream in(document, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find("Nachweis:") == std::string::npos || text.find("\\pict") == std::string::npos)
        state.SkipWithError("no calculation document with pictures was written");
    state.counters["document_bytes"] = static_cast<double>(text.size());
}
BENCHMARK_CAPTURE(BM_CreateCalculateDocumentSave, hanger_h1, kTemplate, "documented")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateCalculateDocumentSave, dowel_circle_h3, kCircleTemplate, "circle")
    ->Unit(benchmark::kMillisecond);

// The splice plate sample: created from the sample file, calculated with its calculation
// document and pictures, saved; one position per iteration.
void BM_SplicePlateCreateCalculateDocumentSave(benchmark::State& state) {
    const HostCalcRoutine calc = CalcFunc();
    if (!calc) {
        state.SkipWithError("libKesbran.so not found in the installation image");
        return;
    }
    const std::string sample = SourcePath("examples/splice_plate_h4.zvx");
    const std::string target = Folder() + "/splice.zvx";
    CalculatePositions(state, calc, sample, target, 1, "the splice plate was not calculated");
}
BENCHMARK(BM_SplicePlateCreateCalculateDocumentSave)->Unit(benchmark::kMillisecond);

// The lap joint sample: opened, calculated with its calculation document and pictures, saved.
void BM_LapJointCreateCalculateDocumentSave(benchmark::State& state) {
    const HostCalcRoutine calc = CalcFunc();
    if (!calc) {
        state.SkipWithError("libKesbran.so not found in the installation image");
        return;
    }
    const std::string target = Folder() + "/lap.zvx";
    CalculatePositions(state, calc, SourcePath("examples/lap_joint_h2.zvx"), target, 1,
                       "the lap joint was not calculated");
    if (!std::filesystem::exists(Folder() + "/lap.rtf"))
        state.SkipWithError("no calculation document was written");
}
BENCHMARK(BM_LapJointCreateCalculateDocumentSave)->Unit(benchmark::kMillisecond);

// The calculation alone: the position stays open, its results are replaced each time.
void BM_Calculate(benchmark::State& state) {
    const HostCalcRoutine calc = CalcFunc();
    if (!calc) {
        state.SkipWithError("libKesbran.so not found in the installation image");
        return;
    }
    const ZVHANDLE doc = ZVDOM_OpenDoc(kTemplate);
    for (auto _ : state) {
        if (calc(doc, 0) != 1) state.SkipWithError("the hanger was not calculated");
    }
    ZVDOM_CloseDoc(doc);
}
BENCHMARK(BM_Calculate)->Unit(benchmark::kMillisecond);

// A sample of the examples: opened, calculated with its document and pictures, saved.
void BM_SampleCalculateDocumentSave(benchmark::State& state, const char* file) {
    const HostCalcRoutine calc = CalcFunc();
    if (!calc) {
        state.SkipWithError("libKesbran.so not found in the installation image");
        return;
    }
    const std::string sample = SourcePath(std::string("examples/") + file);
    const std::string target = Folder() + "/" + file;
    CalculatePositions(state, calc, sample, target, 1, "the sample was not calculated");
}
BENCHMARK_CAPTURE(BM_SampleCalculateDocumentSave, slotted_plate_h5, "slotted_plate_h5.zvx")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SampleCalculateDocumentSave, step_joint_h6, "step_joint_h6.zvx")
    ->Unit(benchmark::kMillisecond);
// The roof sample (four details, three load cases each): created, calculated without (0) and
// with (1) its document, saved.
void BM_RoofSample(benchmark::State& state) {
    const HostCalcRoutine calc = CalcFunc();
    if (!calc) {
        state.SkipWithError("libKesbran.so not found in the installation image");
        return;
    }
    CalculatePositions(state, calc, SourcePath("examples/roof_h8.zvx"), Folder() + "/roof_h8.zvx",
                       static_cast<int>(state.range(0)), "the roof was not calculated");
}
BENCHMARK(BM_RoofSample)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_SampleCalculateDocumentSave, compression_h9, "compression_h9.zvx")
    ->Unit(benchmark::kMillisecond);
HostCalcRoutine MemberCalcFunc() {
    static const HostCalcRoutine routine = [] {
        CalcFunc();  // the folders as for the connection library
        HMODULE library = LoadLibraryA("Tramvel.dll");
        return library ? reinterpret_cast<HostCalcRoutine>(GetProcAddress(library, "calcFunc")) : nullptr;
    }();
    return routine;
}

// The member samples (0 composite_q1, 1 composite_q2): created from the sample, calculated
// with their calculation document, saved; one position per iteration.
void BM_MemberSampleCalculateDocumentSave(benchmark::State& state) {
    const HostCalcRoutine calc = MemberCalcFunc();
    if (!calc) {
        state.SkipWithError("libTramvel.so not found in the installation image");
        return;
    }
    const std::string name = state.range(0) == 0 ? "composite_q1" : "composite_q2";
    const std::string sample = SourcePath("examples/" + name + ".zvx");
    const std::string target = Folder() + "/" + name + ".zvx";
    CalculatePositions(state, calc, sample, target, 1, "the sample was not calculated");
    if (!std::filesystem::exists(Folder() + "/" + name + ".rtf"))
        state.SkipWithError("no document was written");
}
BENCHMARK(BM_MemberSampleCalculateDocumentSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The glued-in rods sample with its stored combinations repeated up to 20: create, calculate
// every combination, write the document and save.
void BM_GluedRodsCreateCalculateDocumentSave(benchmark::State& state) {
    const HostCalcRoutine calc = CalcFunc();
    if (!calc) {
        state.SkipWithError("libKesbran.so not found in the installation image");
        return;
    }
    const std::string source = Folder() + "/glued_20.zvx";
    {
        const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath("examples/glued_rods_h10.zvx"));
        const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
        const ZVHANDLE results =
            ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(input, "lastUeberlagerung"), "results");
        std::vector<std::string> rules;
        for (ZVHANDLE r = ZVDOM_FindFirstChild(results, "result"); r; r = ZVDOM_FindNextChild(r, "result"))
            rules.push_back(ZVDOM_GetString(r, "regel"));
        for (std::size_t i = rules.size(); i < 20 && !rules.empty(); ++i)
            ZVDOM_SetString(ZVDOM_AddChildElement(results, "result"), "regel", rules[i % rules.size()]);
        ZVDOM_SaveDocAs(doc, source);
        ZVDOM_CloseDoc(doc);
    }
    const std::string target = Folder() + "/glued.zvx";
    CalculatePositions(
        state, calc, source, target, 1, "the glued-in rods were not calculated", [&state](ZVHANDLE doc) {
            if (ZVDOM_GetInt(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "result"), "Anzahl") != 20)
                state.SkipWithError("not 20 combinations");
        });
}
BENCHMARK(BM_GluedRodsCreateCalculateDocumentSave)->Unit(benchmark::kMillisecond);

// The wall panel sample with a fourth action (snow) on the head, so that its actions combine
// to 41 combinations: created, designed for every combination in one engine session, its
// document written and saved; one position per iteration.
void BM_WallPanelCreateCalculateDocumentSave(benchmark::State& state) {
    const HostCalcRoutine calc = MemberCalcFunc();
    if (!calc) {
        state.SkipWithError("libTramvel.so not found in the installation image");
        return;
    }
    const std::string source = Folder() + "/wall_source.zvx";
    {
        const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath("examples/wall_panel.zvx"));
        const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
        const ZVHANDLE actions =
            ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(input, "lastUeberlagerung"), "einwirkungen");
        const ZVHANDLE snow = ZVDOM_AddChildElement(actions, "einwirkung");
        const std::pair<const char*, int> keys[] = {
            {"einw", 4},           {"indexGruppe", 1}, {"indexGruppeHHHH", 1},
            {"indexKategorie", 8}, {"indexKLED", 3},   {"einwNichtAufteilen", 1}};
        for (const auto& [key, value] : keys) ZVDOM_SetInt(snow, key, value);
        const ZVHANDLE load = ZVDOM_AddChildElement(ZVDOM_FindFirstChild(input, "Lasten"), "last");
        const std::pair<const char*, int> loadKeys[] = {
            {"einwirkung", 4}, {"Lastfall", 4}, {"Richtung", 2}, {"art", 2}, {"qa", 2}};
        for (const auto& [key, value] : loadKeys) ZVDOM_SetInt(load, key, value);
        ZVDOM_SaveDocAs(doc, source);
        ZVDOM_CloseDoc(doc);
    }
    const std::string target = Folder() + "/wall.zvx";
    std::int64_t combinations = 0;
    CalculatePositions(
        state, calc, source, target, 1, "the wall panel was not calculated", [&](ZVHANDLE doc) {
            combinations = ZVDOM_GetInt(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "result"), "vLK");
        });
    if (combinations < 30) state.SkipWithError("fewer than 30 combinations");
    if (!std::filesystem::exists(Folder() + "/wall.rtf")) state.SkipWithError("no document was written");
    state.counters["combinations"] = static_cast<double>(combinations);
}
BENCHMARK(BM_WallPanelCreateCalculateDocumentSave)->Unit(benchmark::kMillisecond);

// A storey of 50 walls, 25 along x and 25 along y, each with its own loads and both horizontal
// loads of the sample: created, calculated in one storey session, documented and saved; with
// the sketch of every wall in the document (argument 1) or without (0).
void BM_StoreyFiftyWallsCreateCalculateDocumentSave(benchmark::State& state) {
    const HostCalcRoutine calc = MemberCalcFunc();
    if (!calc) {
        state.SkipWithError("libTramvel.so not found in the installation image");
        return;
    }
    const std::string source = Folder() + "/storey_source.zvx";
    {
        const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath("examples/storey_t2.zvx"));
        const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
        const ZVHANDLE walls = ZVDOM_FindFirstChild(input, "Waende");
        const ZVHANDLE first = ZVDOM_FindFirstChild(walls, "Wand");
        const ZVHANDLE loads = ZVDOM_FindFirstChild(input, "Lasten");
        constexpr int kWalls = 50;
        for (int i = 6; i < kWalls; ++i) {
            const ZVHANDLE wall = ZVDOM_AddChildElement(walls, "Wand");
            ZVDOM_CloneElementTree(first, wall);
            const bool alongX = i % 2 == 0;
            const double offset = 0.5 * (i / 2);
            ZVDOM_SetDouble(wall, "xA", alongX ? 10.0 : 10.0 + offset);
            ZVDOM_SetDouble(wall, "xE", alongX ? 13.0 : 10.0 + offset);
            ZVDOM_SetDouble(wall, "yA", alongX ? offset : 0.0);
            ZVDOM_SetDouble(wall, "yE", alongX ? offset : 3.0);
            const ZVHANDLE load = ZVDOM_AddChildElement(loads, "last");
            const std::pair<const char*, int> keys[] = {{"einwirkung", 1}, {"Lastfall", 1}, {"Tafel", i},
                                                        {"Richtung", 2},   {"art", 0},      {"qa", 6}};
            for (const auto& [key, value] : keys) ZVDOM_SetInt(load, key, value);
        }
        ZVDOM_SetInt(input, "Anzahl", kWalls);
        ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "RTF"), "Ewa", static_cast<int>(state.range(0)));
        ZVDOM_SaveDocAs(doc, source);
        ZVDOM_CloseDoc(doc);
    }
    const std::string target = Folder() + "/storey.zvx";
    std::int64_t walls = 0;
    CalculatePositions(state, calc, source, target, 1, "the storey was not calculated", [&](ZVHANDLE doc) {
        const ZVHANDLE result = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "result");
        walls = ZVDOM_FindFirstChild(result, "W_50") != 0 ? 50 : 0;
    });
    if (walls != 50) state.SkipWithError("not every wall has results");
    if (!std::filesystem::exists(Folder() + "/storey.rtf")) state.SkipWithError("no document was written");
    state.counters["walls"] = static_cast<double>(walls);
}
BENCHMARK(BM_StoreyFiftyWallsCreateCalculateDocumentSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

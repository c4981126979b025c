// Loads a space-frame model of 2,000 nodes, 4,000 members and 100 load cases with the
// linear results at every member end (400,000 result records, 90 MB), and puts and gets
// 1,000,000 records of the record store. Selects the twelve governing loads of 4,000
// member ends over 100 load cases of six actions combined by the EN 1990 rules, and
// generates 1,000 combinations of 15 actions into the model's combination table.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/temp_folder.h"
#include "connection/pemo/pemo_bytes.h"
#include "connection/pemo/pemo_context.h"
#include "connection/pemo/pemo_file.h"
#include "connection/pemo/pemo_koll.h"
#include "connection/pemo/pemo_loader.h"
#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_select.h"
#include "connection/pemo/pemo_store.h"
#include "platform/kvr/kvr.h"

namespace {

constexpr int kNodes = 2000;
constexpr int kMembers = 4000;
constexpr int kLoadCases = 100;
constexpr int kRecords = 1'000'000;

const std::string& Folder() {
    static const std::string folder = [] {
        const std::string made = BenchTempFolder("pemobench");
        ::setenv("ZEV_INSTALL_DIR", (made + "/install").c_str(), 1);
        ::setenv("ZEV_USER_DIR", (made + "/user").c_str(), 1);
        std::filesystem::create_directories(made + "/install");
        std::filesystem::create_directories(made + "/user");
        const int db = KVR_DB_Open(made + "/install/profil.kvw", 1);
        KVR_DB_Save(db);
        KVR_DB_Close(db);
        return made;
    }();
    return folder;
}

// The model, built in the store and written by the store's own writer.
const std::string& ModelFile() {
    static const std::string path = [] {
        const std::string file = Folder() + "/frame.pem";
        dbs_init_model(3);
        dbs_put_kosy(1, 0, 0, 0);
        SPemoMate material;
        material.SetNumber(1);
        material.SetCode(102);
        material.SetName("GL24h");
        material.Store(1);
        SPemoQuer section;
        section.SetNumber(1);
        section.SetMaterial(1);
        section.SetProfileName("KH 12/24");
        section.Store(1);
        for (int n = 1; n <= kNodes; ++n) dbs_put_knot(n, 0, 0, n * 1.0, 0.0, 0.0);
        for (int lc = 1; lc <= kLoadCases; ++lc) dbs_put_stlb(lc, 0, 0, 0, lc % 5, 1, "LF");
        SPemoEvlb result;
        for (int m = 1; m <= kMembers; ++m) {
            const int start = (m - 1) % (kNodes - 1) + 1;
            dbs_put_stab(m, start, start + 1, 0, 0, 0, 1, 0.0, 0.0, "Stab");
            SPemoDozo member;
            member.Load(m);
            member.SetFirstResult(kEvlb, (m - 1) * kLoadCases + 1);
            member.Store(m);
            for (int lc = 1; lc <= kLoadCases; ++lc) {
                pemo::SetI32(result.Span(), 4, lc);
                pemo::SetI32(result.Span(), 8, 1);
                pemo::SetI32(result.Span(), 12, m);
                for (int k = 0; k < 24; ++k) pemo::SetF64(result.Span(), 16 + 8 * k, k + lc * 0.5);
                result.Store((m - 1) * kLoadCases + lc);
            }
        }
        if (dbm_write(file.c_str()) != 1) std::abort();
        PemoResetContext();
        return file;
    }();
    return path;
}

// Two loads before the timing: the first loads of a process make the pages of the model and of
// the one it replaces; the next ones find them in place (as the import loads one position
// after another).
void BM_LoadModel(benchmark::State& state) {
    const std::string& file = ModelFile();
    for (int warm = 0; warm < 2; ++warm)
        if (dbs_load_position(file.c_str(), 0) < 0) state.SkipWithError("the model did not load");
    for (auto _ : state) {
        if (dbs_load_position(file.c_str(), 0) < 0) state.SkipWithError("the model did not load");
        benchmark::DoNotOptimize(dbm_nrec(kEvlb));
    }
    if (dbm_nrec(kEvlb) != kMembers * kLoadCases || dbm_nrec(kKnot) != kNodes)
        state.SkipWithError("model incomplete");
    PemoResetContext();
}
BENCHMARK(BM_LoadModel)->Unit(benchmark::kMillisecond);

void PutAll(std::vector<unsigned char>& record) {
    for (int i = 1; i <= kRecords; ++i) {
        pemo::SetI32(record, 0, i);
        dbm_put(kEvlb, i, record.data());
    }
}

// The chapter is filled once before the timing (the first fill's time is the system's, making
// pages for 224 MB); each iteration empties it as a model's chapter is between two uses, puts
// and gets every record again.
void BM_PutsAndGets(benchmark::State& state) {
    std::vector<unsigned char> record(224, 0), out(224);
    dbm_freeall();
    dbm_define(kEvlb, 2, 224, 1000, 1000, "EVLB");
    PutAll(record);
    for (auto _ : state) {
        dbm_clear(kEvlb);
        PutAll(record);
        long sum = 0;
        for (int i = 1; i <= kRecords; ++i) {
            dbm_get(kEvlb, i, out.data());
            sum += pemo::I32(out, 0);
        }
        benchmark::DoNotOptimize(sum);
    }
    if (dbm_nrec(kEvlb) != kRecords) state.SkipWithError("records missing");
    PemoResetContext();
}
BENCHMARK(BM_PutsAndGets)->Unit(benchmark::kMillisecond);

// 2,000 members (4,000 ends) with results for 100 load cases, spread over six actions: one
// permanent, three variable, two with alternative load cases.
void BuildGoverningModel() {
    dbs_init_model(3);
    SPemoControl control;
    control.Load(1);
    control.SetCombinationCodeIndex(3);
    control.Store(1);
    const int groups[] = {0, 1, 1, 1, 2, 2};
    const int categories[] = {0, 0, 8, 11, 1, 4};
    const int classes[] = {0, 2, 3, 4, 2, 1};
    for (int lc = 1; lc <= kLoadCases; ++lc) {
        const int a = (lc - 1) % 6;
        dbs_put_stlb(lc, 0, 0, 0, classes[a], 1, "LF");
        SPemoStlb record;
        record.Load(lc);
        record.SetAction(a + 1, groups[a], categories[a]);
        record.Store(lc);
    }
    SPemoEvlb result;
    for (int m = 1; m <= kMembers / 2; ++m) {
        SPemoDozo member;
        member.SetNumber(m);
        member.SetNodes(1, 2);
        member.SetFirstResult(kEvlb, (m - 1) * kLoadCases + 1);
        member.Store(m);
        for (int lc = 1; lc <= kLoadCases; ++lc) {
            pemo::SetI32(result.Span(), 4, lc);
            for (int k = 0; k < 24; ++k)
                pemo::SetF64(result.Span(), 16 + 8 * k, ((k * 7 + lc * 13 + m) % 29) - 14.0);
            result.Store((m - 1) * kLoadCases + lc);
        }
    }
}

void BM_GoverningLoads(benchmark::State& state) {
    Folder();
    BuildGoverningModel();
    std::vector<int> numbers;
    std::vector<double> values;
    double out[kPemoForces];
    for (auto _ : state) {
        sel_prepare(51, 1);
        sel_set_service_class(1);
        if (sel_mode() != 51) state.SkipWithError("no selection");
        double sum = 0.0;
        for (int m = 1; m <= kMembers / 2; ++m) {
            for (int end = 0; end < 2; ++end) {
                PemoMemberEndLoads(m, end, numbers, values);
                for (int selector = 0; selector < 2 * kPemoForces; ++selector) {
                    sel_governing(static_cast<int>(numbers.size()), kPemoForces, selector, numbers.data(),
                                  values.data(), out, 0.0, nullptr);
                    sum += out[selector / 2];
                }
            }
        }
        benchmark::DoNotOptimize(sum);
        state.counters["combinations"] = sel_combination_count();
        sel_close();
    }
    PemoResetContext();
}
BENCHMARK(BM_GoverningLoads)->Unit(benchmark::kMillisecond);

// The fifteen actions of the combination benchmark as load cases of a model.
void BM_GenerateCombinations(benchmark::State& state) {
    Folder();
    dbs_init_model(3);
    const int categories[] = {0, 1, 2, 4, 8, 11, 12};
    int lc = 0;
    const auto loadCase = [&](int action, int group, int category) {
        dbs_put_stlb(++lc, 0, 0, 0, 0, 1, "LF");
        SPemoStlb record;
        record.Load(lc);
        record.SetAction(action, group, category);
        record.Store(lc);
    };
    loadCase(1, 0, 0);
    for (int action = 2; action <= 15; ++action) {
        const bool alternative = action >= 9;
        loadCase(action, alternative ? 2 : 1, categories[(action - 2) % 7]);
        if (alternative) loadCase(action, 2, categories[(action - 2) % 7]);
    }
    int stored = 0;
    for (auto _ : state) stored = koll_generate(3, 0, 0, 0, 0, 1, 1, 0, 0.0);
    state.counters["combinations"] = stored < 0 ? -stored : stored;
    if (stored != 1000 && stored != -1000) state.SkipWithError("not 1,000 combinations");
    PemoResetContext();
}
BENCHMARK(BM_GenerateCombinations)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Opens the import dialog on a space-frame model of 2,000 and of 20,000 nodes: the position is
// loaded, the node-member table built and every node classified into connection types (the
// node list, behind the progress window), the module list and the system view filled. The
// larger model may take at most ten times as long: the cost grows with the model, not with
// its square.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/pemo_bench_model.h"
#include "bench/temp_folder.h"
#include "connection/pemo/pemo_context.h"
#include "modules/kesbran/pemo_import/zarn_pemo_open.h"
#include "platform/kvr/kvr.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

// The model of `nodes` nodes (bench/pemo_bench_model.h), written once per run.
const std::string& ModelFile(int nodes) {
    static std::map<int, std::string> files;
    static const std::string folder = [] {
        const std::string made = BenchTempFolder("importbench");
        ::setenv("ZEV_INSTALL_DIR", (made + "/install").c_str(), 1);
        ::setenv("ZEV_USER_DIR", (made + "/user").c_str(), 1);
        std::filesystem::create_directories(made + "/install");
        std::filesystem::create_directories(made + "/user");
        const int db = KVR_DB_Open(made + "/install/profil.kvw", 1);
        KVR_DB_Save(db);
        KVR_DB_Close(db);
        return made;
    }();
    std::string& file = files[nodes];
    if (file.empty()) {
        file = folder + "/frame" + std::to_string(nodes) + ".pem";
        if (!pemo_bench::WriteModel(file, nodes)) std::abort();
    }
    return file;
}

void BM_OpenImportDialog(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    const std::vector<std::string> files{ModelFile(nodes)};
    CUiDriver ui;
    int listed = 0;
    const auto open = [&](bool measured) {
        CZarnPemoOpen dialog;
        dialog.SetTypeCode(-1).SetPositionFiles(&files);
        ui.OnModal(CZarnPemoOpen::kTemplate, [&](CDialog& d) {
            listed = static_cast<CZarnPemoOpen&>(d).m_lbNodes.GetCount();
            d.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
        // what the heap holds free while the dialog is open goes back to the system (the
        // dialog's own memory is freed after this, when the dialog ends)
        if (measured) state.PauseTiming();
        ::malloc_trim(0);
        if (measured) state.ResumeTiming();
    };
    // Two openings before those measured, at every size: a model is read while the one read
    // before it is kept (it comes back when the file is refused), so the second opening after
    // the store was emptied (here at the end of every repetition) takes a second model's
    // memory from the system, page by page. Measured, that opening would count once among the
    // few openings of the large model but be lost among the many of the small one.
    open(false);
    open(false);
    for (auto _ : state) open(true);
    if (listed != pemo_bench::ImportedNodes(nodes)) state.SkipWithError("too few nodes offered");
    state.counters["nodes offered"] = listed;
    PemoResetContext();
}
BENCHMARK(BM_OpenImportDialog)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

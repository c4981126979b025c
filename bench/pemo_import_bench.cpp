// Opens the import dialog on a space-frame model of 2,000 nodes: the position is loaded, the
// node-member table built and every node classified into connection types (the node list,
// behind the progress window), the module list and the system view filled.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "connection/pemo/pemo_context.h"
#include "modules/kesbran/pemo_import/zarn_pemo_open.h"
#include "platform/kvr/kvr.h"
#include "platform/ui/testing/ui_driver.h"
#include "tests/support/pemo_node_shapes.h"

namespace {

constexpr int kNodes = 2000;

// A continuous beam along x over 1,500 nodes, with a hanger below every third node (500
// nodes): joints, hangers and the ends of the line, ten load cases of results.
const std::string& ModelFile() {
    static const std::string path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "importbench.XXXXXX").string();
        const std::string folder = ::mkdtemp(pattern.data());
        ::setenv("ZEV_INSTALL_DIR", (folder + "/install").c_str(), 1);
        ::setenv("ZEV_USER_DIR", (folder + "/user").c_str(), 1);
        std::filesystem::create_directories(folder + "/install");
        std::filesystem::create_directories(folder + "/user");
        const int db = KVR_DB_Open(folder + "/install/profil.kvw", 1);
        KVR_DB_Save(db);
        KVR_DB_Close(db);
        using namespace pemo_shapes;
        Frame f(3, 100);
        f.Calculated(10);
        f.Section(2, kGlulam, 12.0, 12.0, 206, 1);
        f.Condition(1, {kFixed, kFixed, kFixed, kFixed, 0, 0});
        constexpr int kLine = kNodes * 3 / 4;
        for (int n = 1; n <= kLine; ++n) f.Node(n, n * 2.0, 0, 0);
        for (int h = 0; h < kNodes - kLine; ++h) f.Node(kLine + 1 + h, (3 * h + 2) * 2.0, 0, 3);
        int member = 0;
        for (int n = 1; n < kLine; ++n) f.Member(++member, n, n + 1);
        for (int h = 0; h < kNodes - kLine; ++h)
            f.Member(++member, 3 * h + 2, kLine + 1 + h, {.section = 2, .startHinge = 1});
        const std::string file = folder + "/frame.pem";
        if (!f.Write(file)) std::abort();
        return file;
    }();
    return path;
}

void BM_OpenImportDialog(benchmark::State& state) {
    const std::vector<std::string> files{ModelFile()};
    CUiDriver ui;
    int listed = 0;
    for (auto _ : state) {
        CZarnPemoOpen dialog;
        dialog.SetTypeCode(-1).SetPositionFiles(&files);
        ui.OnModal(CZarnPemoOpen::kTemplate, [&](CDialog& d) {
            listed = static_cast<CZarnPemoOpen&>(d).m_lbNodes.GetCount();
            d.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
    }
    if (listed < kNodes / 2) state.SkipWithError("too few nodes offered");
    state.counters["nodes offered"] = listed;
    PemoResetContext();
}
BENCHMARK(BM_OpenImportDialog)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

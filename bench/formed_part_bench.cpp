// The formed-part catalogue as a calculation builds it: the head scan of every series file
// of the installation, then a type selected and calculated with its fastener-count search.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "connection/design/formed_part.h"

namespace {

void UseInstallation() {
    static const bool set = [] {
        ::setenv("ZEV_INSTALL_DIR", ZEV_IMAGE_DIR, 1);
        return true;
    }();
    (void)set;
}

void BM_CatalogueScan(benchmark::State& state) {
    UseInstallation();
    for (auto _ : state) {
        CFormedPart part;
        benchmark::DoNotOptimize(part);
    }
}
BENCHMARK(BM_CatalogueScan)->Unit(benchmark::kMillisecond);

void BM_HangerShoeCountSearch(benchmark::State& state) {
    UseInstallation();
    CFormedPart part;
    CBauteil main, beam;
    main.b = 14.0;
    main.h = 28.0;
    main.rho = 350;
    beam.b = 8.0;
    beam.h = 20.0;
    beam.rho = 350;
    part.SetMember(true, main);
    part.SetMember(false, beam);
    for (auto _ : state) {
        part.SelectType("Balkenschuhe", "BSH Beispiel", "BSH 80x160", false, true);
        part.Calculate({8.0, 0, 0, 0, 0, 0}, 0.8, 0.8, 1.3, 1.3, 2, 0);
        if (part.Count1() != 12) state.SkipWithError("the search did not find 12 nails");
    }
}
BENCHMARK(BM_HangerShoeCountSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

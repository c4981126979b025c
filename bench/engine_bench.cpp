// The connection engine: a full hanger session (set-up, 10 load cases, calculation and every
// result query the hanger calculation makes) and the fastener group's own queries, 1,000
// minimum-distance and effective-number queries per iteration.
#include <benchmark/benchmark.h>

#include <string>

#include "tests/platform/velbrack/fixture_h1.h"

namespace {

void HangerSession(benchmark::State& state) {
    std::string text;
    double a, b, c, d, e, f, g, h;
    int ok, m[8];
    for (auto _ : state) {
        const VLBKHANDLE s = hanger_fixture::Open();
        for (int k = 0; k < 10; ++k)
            VLBK_HANG_SetLoadcase(s, 0, 2 * k, 0.3 * k, 10 + 2 * k, 0, 0, 0, k % 3, k % 4);
        VLBK_SetPartofGforNAF(s, 0.3);
        VLBK_StartCalculation(s, &text);
        for (int i = 0; i <= 10; ++i) {
            VLBK_HANG_GetResultsHBSection(s, i, &a, &b, &c, &d, &text);
            VLBK_HANG_GetResultsHBStressesS(s, i, &a, &b, &c, &d, &text);
            VLBK_HANG_GetResultsHBStressesC(s, i, &a, &b, &c, &d, &text);
            VLBK_HANG_GetResultsCBSection(s, i, &a, &b, &c, &text);
            VLBK_HANG_GetResultsCBStressesS(s, i, &a, &b, &c, &d, &text);
            VLBK_HANG_GetResultsCBStressesC(s, i, &a, &b, &text);
            VLBK_HANG_GetResultsKP(s, i, &ok, &a, &b, &c, &d, &e, &f, &g, &text);
            VLBK_HANG_GetResultsPPStresses(s, i, &a, &b, &c, &d, &text);
            VLBK_HANG_GetResultsPPForces(s, i, &a, &b, &c, &d, &text);
            VLBK_HANG_GetResultsPPSection(s, i, &a, &b, &c, &d, &e, &f, &g, &text);
            VLBK_HANG_GetResultsSMPStresses(s, i, &a, &b, &c, &d, &text);
            VLBK_HANG_GetResultsSMPSection(s, i, &a, &b, &c, &d, &e, &text);
            VLBK_HANG_GetResultsWeldingLine(s, i, &a, &b, &c, &d, &text);
            VLBK_HANG_GetResultsScrewBolt(s, i, &a, &b, &c, &text);
            VLBK_HANG_GetResultsFastener(s, i, &a, &b, &c, &d, &e, &f, &g, &h, &text);
        }
        VLBK_HANG_GetDecisiveLC1(s, &m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &text);
        VLBK_HANG_GetDecisiveLC2(s, &m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &text);
        VLBK_HANG_GetDecisiveLC3(s, &m[0], &text);
        VLBK_CloseSession(s);
        benchmark::DoNotOptimize(h);
    }
}
BENCHMARK(HangerSession)->Unit(benchmark::kMicrosecond);

void GroupQueries(benchmark::State& state) {
    const VLBKHANDLE s = VLBK_StartSession(0);
    VLBK_SetCode(s, 2, 0);
    VLBK_DefineSystemValues(s, 20, 1, 0, 0.0);
    VLBK_SetBeam(s, 1, 4, 16, "NH", 0.0);
    VLBK_SetBeam(s, 0, 10, 16, "NH", 0.0);
    for (int beam = 0; beam < 2; ++beam) VLBK_SetBeamSSD(s, beam, 7, 350);
    VLBK_SetGroup(s, 24, 12, 4, 2, 0, 1);
    VLBK_SetFastenerDistances(s, 8.4, 8.4, 4.8, 3.6, 0, 8);
    double aup, arp, aus, ars, abr, along, across;
    int err;
    for (auto _ : state) {
        for (int k = 0; k < 500; ++k) {
            VLBK_FAST_SetInternalForces(s, 10 + k % 7, k % 5, 0);
            VLBK_FAST_MinimumDistances(s, &aup, &arp, &aus, &ars, &abr, 8, &err);
            VLBK_FAST_EffectiveNumber(s, &along, &across, &err);
        }
        benchmark::DoNotOptimize(along);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    VLBK_CloseSession(s);
}
BENCHMARK(GroupQueries)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

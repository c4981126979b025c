// Forms the combinations of 15 actions as the model database passes them: one permanent
// action with γG,inf, seven variable actions with one load case and seven with two
// alternative load cases, each of them possibly absent; the fundamental check and the
// limit of 1000 combinations. Each run reads every rule text and factor vector back, as
// the callers do, and reports the combinations formed per second. A second run forms the
// checks the position data switches on by default (fundamental, accidental,
// characteristic, frequent, infrequent, quasi-permanent) under the same limit.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/tarvik/tarvik.h"

namespace {

void DefineActions(TARVIK_HANDLE h) {
    TARVIK_ClearLFEW(h);
    int lf = 0;
    TARVIK_DefEinw(h, 1, 0, 0, 1);
    TARVIK_SetLastfall(h, ++lf, 1);
    // Categories of the 17-list: A, B, C, E, snow, wind, temperature, repeated.
    const int categories[] = {0, 1, 2, 4, 8, 11, 12};
    for (int action = 2; action <= 15; ++action) {
        const bool alternative = action >= 9;
        TARVIK_DefEinw(h, action, alternative ? 2 : 1, categories[(action - 2) % 7], 1);
        TARVIK_SetLastfall(h, ++lf, action);
        if (alternative) TARVIK_SetLastfall(h, ++lf, action);
    }
}

void Run(benchmark::State& state, const std::vector<int>& checks) {
    const TARVIK_HANDLE h = TARVIK_StartSession();
    TARVIK_SetNorm(h, "EC");
    TARVIK_SetMaxKombi(h, 1000);
    std::vector<double> factors;
    long long formed = 0;
    for (auto _ : state) {
        DefineActions(h);
        for (int check : checks) TARVIK_EnableNachweis(h, check, 1);
        TARVIK_Calc(h);
        const int count = TARVIK_GetNumOfKombi(h);
        factors.resize(static_cast<std::size_t>(TARVIK_GetNumOfFaktoren(h)));
        for (int i = 0; i < count; ++i) {
            benchmark::DoNotOptimize(TARVIK_GetKombiStr(h, i));
            TARVIK_GetKombi(h, i, factors.data());
        }
        formed += count;
        state.counters["combinations"] = count;
    }
    state.SetItemsProcessed(formed);
    TARVIK_CloseSession(h);
}

void BM_FifteenActionsFundamental(benchmark::State& state) {
    Run(state, {0});
}
BENCHMARK(BM_FifteenActionsFundamental)->Unit(benchmark::kMillisecond);

void BM_FifteenActionsDefaultChecks(benchmark::State& state) {
    Run(state, {0, 1, 2, 3, 4, 5});
}
BENCHMARK(BM_FifteenActionsDefaultChecks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

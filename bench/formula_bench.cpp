// Evaluates typical formulas of positions the way a number-or-formula value does (parsed
// every time), and the same formulas through muParser for comparison.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/values/cdouble.h"

#include "bench/ratio_reporter.h"

namespace {

struct SFormula {
    const char* ours;
    const char* muparser;
};

// Constants, variables, nested functions and comparisons, 5 to 40 tokens.
const SFormula kFormulas[] = {
    {"2.5*1.35", "2.5*1.35"},
    {"b*h^2/6", "b*h^2/6"},
    {"l/2 + b*0.5 - 3", "l/2 + b*0.5 - 3"},
    {"sqrt(b^2 + h^2) * 1.1", "sqrt(b^2 + h^2) * 1.1"},
    {"max(b; h) / min(b; h) + abs(l - 4)", "max(b, h) / min(b, h) + abs(l - 4)"},
    {"if(l > 5; l*0.8; l*1.2) + pow(b; 2)", "(l > 5 ? l*0.8 : l*1.2) + b^2"},
    {"(b > 10 && h < 30) * 1.5 + (l >= 4 || b == 12) * 2",
     "(b > 10 && h < 30) * 1.5 + (l >= 4 || b == 12) * 2"},
    {"sin(b/h) * cos(l/10) + tan(0.2) * exp(-l/20) + log(b*h) - sqrt(abs(b - h))",
     "sin(b/h) * cos(l/10) + tan(0.2) * exp(-l/20) + ln(b*h) - sqrt(abs(b - h))"},
};

void BM_Ours(benchmark::State& state) {
    CZEVParser parser;
    parser.SetVariable("b", "Breite", "cm", 12);
    parser.SetVariable("h", "Höhe", "cm", 24);
    parser.SetVariable("l", "Länge", "m", 4.5);
    std::vector<CDouble> values;
    for (const SFormula& f : kFormulas) {
        values.emplace_back(f.ours);
        values.back().SetParser(&parser);
    }
    double sum = 0;
    for (auto _ : state) {
        for (const CDouble& v : values) sum += v.GetValue();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

void BM_MuParser(benchmark::State& state) {
    double b = 12, h = 24, l = 4.5;
    mu::Parser parser;
    parser.DefineVar("b", &b);
    parser.DefineVar("h", &h);
    parser.DefineVar("l", &l);
    double sum = 0;
    for (auto _ : state) {
        for (const SFormula& f : kFormulas) {
            parser.SetExpr(f.muparser);
            sum += parser.Eval();
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(kFormulas)));
}

BENCHMARK(BM_Ours);
BENCHMARK(BM_MuParser);

}  // namespace

int main(int argc, char** argv) {
    // Both must agree before their speed is worth comparing.
    CZEVParser check;
    check.SetVariable("b", "", "", 12);
    check.SetVariable("h", "", "", 24);
    check.SetVariable("l", "", "", 4.5);
    double b = 12, h = 24, l = 4.5;
    mu::Parser mu;
    mu.DefineVar("b", &b);
    mu.DefineVar("h", &h);
    mu.DefineVar("l", &l);
    for (const SFormula& f : kFormulas) {
        double ours = 0;
        check.Evaluate(f.ours, &ours);
        mu.SetExpr(f.muparser);
        const double theirs = mu.Eval();
        if (std::abs(ours - theirs) > 1e-9 * (1 + std::abs(theirs))) {
            std::printf("results differ for %s: %g / %g\n", f.ours, ours, theirs);
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("formulas", "BM_Ours", "BM_MuParser");
    benchmark::Shutdown();
    return 0;
}

// Baseline timings of the geometry: polygon area and point containment on 1,000-corner
// outlines, plane–line intersections and chains of matrix products.
#include <cmath>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/geometry/gx_globals.h"
#include "framework/geometry/gx_vieleck.h"

namespace {

// A star-shaped outline: simple, counter-clockwise, radius alternating 1 and 0.8.
CGXVieleck StarOutline(int n) {
    std::vector<double> xs;
    std::vector<double> ys;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * std::numbers::pi * i / n;
        const double r = i % 2 == 0 ? 1.0 : 0.8;
        xs.push_back(r * std::cos(a));
        ys.push_back(r * std::sin(a));
    }
    return CGXVieleck(g_PlaneXY, xs.data(), ys.data(), n);
}

void BM_PolygonArea(benchmark::State& state) {
    const CGXVieleck v = StarOutline(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(v.GetArea());
}
BENCHMARK(BM_PolygonArea)->Arg(1000);

void BM_PointInPolygon(benchmark::State& state) {
    const CGXVieleck v = StarOutline(static_cast<int>(state.range(0)));
    if (v.IsEmpty()) state.SkipWithError("the star outline failed validation");
    const double probes[][2] = {{0.1, 0.2}, {0.85, 0.0}, {1.5, 0.3}, {-0.3, -0.4}};
    std::size_t k = 0;
    for (auto _ : state) {
        const auto& p = probes[k++ % 4];
        benchmark::DoNotOptimize(v.Contains2D(p[0], p[1]));
    }
}
BENCHMARK(BM_PointInPolygon)->Arg(1000);

void BM_PlaneLineIntersection(benchmark::State& state) {
    const CGXEbene plane(CGXPunkt(1, 2, 3), CGXVektor(1, 0.2, 0.1), CGXVektor(-0.3, 1, 0.4));
    const CGXGerade line(CGXPunkt(0, 0, -5), CGXPunkt(0.3, 0.1, 5));
    CGXPunkt x;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plane.Intersect(line, x));
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_PlaneLineIntersection);

void BM_MatrixChain(benchmark::State& state) {
    // Rotate, scale and translate, then invert and map a point: a frame change end to end.
    for (auto _ : state) {
        CGXMatrix m;
        m.Rotate(0.3, 0.2, 0.1);
        m.Scale(2.0, 1.5, 1.0);
        m.Translate(1.0, 2.0, 3.0);
        CGXMatrix inv;
        benchmark::DoNotOptimize(m.Invert(inv));
        benchmark::DoNotOptimize(inv.Transform(CGXPunkt(4, 5, 6)));
    }
}
BENCHMARK(BM_MatrixChain);

void BM_PolygonValidation(benchmark::State& state) {
    const CGXVieleck v = StarOutline(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CGXVieleck copy(v);  // every copy validates again (quadratic in the corners)
        benchmark::DoNotOptimize(copy.m_bValid);
    }
}
BENCHMARK(BM_PolygonValidation)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();

#include "connection/pemo/pemo_dyna.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "connection/pemo/pemo_bytes.h"
#include "connection/pemo/pemo_loader.h"
#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_select.h"
#include "connection/pemo/pemo_store.h"
#include "platform/ui/dc.h"
#include "tests/support/pemo_test_env.h"

namespace {

class PemoDyna : public PemoTest {
protected:
    void SetUp() override {
        PemoTest::SetUp();
        dbs_init_model(3);
    }
    // Sets control-record fields: i32 at `at` ...
    static void SetI(std::size_t at, std::int32_t v) {
        SPemoControl c;
        c.Load(1);
        pemo::SetI32(c.Span(), at, v);
        c.Store(1);
    }
    // ... and f64.
    static void SetF(std::size_t at, double v) {
        SPemoControl c;
        c.Load(1);
        pemo::SetF64(c.Span(), at, v);
        c.Store(1);
    }
    static void Q(double q) {
        for (int d = 0; d < 3; ++d) SetF(208 + 8 * d, q);
    }
    // A mode: frequency value, eigenvalue, participation and mass shares (x, y, z), and the
    // response factors as they stand.
    static void Mode(int k, double frequency, double lambda, const double (&gamma)[3],
                     const double (&mass)[3], const double (&response)[3] = {0, 0, 0}) {
        SPemoDyna m;
        pemo::SetF64(m.Span(), 8, frequency);
        pemo::SetF64(m.Span(), 16, lambda);
        for (int d = 0; d < 3; ++d) {
            pemo::SetF64(m.Span(), 40 + 8 * d, gamma[d]);
            pemo::SetF64(m.Span(), 72 + 8 * d, mass[d]);
            pemo::SetF64(m.Span(), 104 + 8 * d, response[d]);
        }
        ASSERT_EQ(m.Store(k), k);
    }
};

struct SpectrumPoint {
    double period;
    int direction;
    double value;
};

// Code 0 (DIN 4149:2005): zone index 1 (a_gR 0.6), subsoil B-R (S 1.25, T_B 0.05, T_C 0.25,
// T_D 2.0), γ = 1, q = 2.5: a = 0.75 = plateau 0.75 · 2.5 / 2.5.
TEST_F(PemoDyna, SpectrumOfCode0) {
    SetI(32, 0);
    SetI(152, 1);
    SetI(156, 1);
    SetF(184, 1.0);
    Q(2.5);
    const SpectrumPoint points[] = {
        {0.0, 0, 0.75},
        {0.05, 0, 0.75},
        {0.25, 0, 0.375 * 2.0},
        {0.5, 0, 0.375},
        {1.0, 0, 0.1875},
        {2.0, 0, 0.09375},
        {4.0, 0, 0.0234375},
        {-1.0, 0, 0.75},
        // vertical: a times the ratio 0.7, T_C 0.20
        {0.2, 2, 0.75 * 0.7},
        {0.4, 2, 0.75 * 0.7 * 0.5},
    };
    for (const SpectrumPoint& p : points)
        EXPECT_NEAR(dyn_spectrum(p.period, p.direction), p.value, 1e-12) << p.period << " d " << p.direction;
    // q = 1.5: from 0.75 at T = 0 up to the plateau 0.75 · 2.5 / 1.5 = 1.25 at T_B = 0.05
    Q(1.5);
    EXPECT_NEAR(dyn_spectrum(0.0, 0), 0.75, 1e-12);
    EXPECT_NEAR(dyn_spectrum(0.025, 0), 1.0, 1e-12);
    EXPECT_NEAR(dyn_spectrum(0.05, 0), 1.25, 1e-12);
    EXPECT_NEAR(dyn_spectrum(-1.0, 0), 1.25, 1e-12);
    // a zone index above the table computes as the last zone (a_gR 0.8)
    Q(2.5);
    SetI(152, 7);
    EXPECT_NEAR(dyn_spectrum(0.1, 0), 1.25 * 0.8, 1e-12);
    SetI(152, -4);  // below: the first zone, nothing read before the table
    EXPECT_NEAR(dyn_spectrum(0.1, 0), 1.25 * 0.4, 1e-12);
}

// Code 1 (SIA 261): zone index 1 (a_gd 1.0), ground class B (S 1.2, T_B 0.15, T_C 0.5,
// T_D 2.0), γ = 1, q = 2.0: 0.67 · 1.2 = 0.804 at T = 0, plateau 1.2 · 2.5 / 2 = 1.5.
TEST_F(PemoDyna, SpectrumOfCode1) {
    SetI(32, 1);
    SetI(152, 1);
    SetI(156, 1);
    SetF(184, 1.0);
    SetF(200, 0.5);
    Q(2.0);
    const SpectrumPoint points[] = {
        {0.0, 0, 0.804}, {0.15, 0, 1.5},  {0.3, 0, 1.5}, {0.5, 0, 1.5},
        {1.0, 0, 0.75},  {2.0, 0, 0.375}, {4.0, 0, 0.1},  // 0.09375 is below the bound 0.1 a_gd γ
        {1.0, 2, 0.375}, {-1.0, 2, 1.5},                  // vertical: times the ratio, not its top
    };
    for (const SpectrumPoint& p : points)
        EXPECT_NEAR(dyn_spectrum(p.period, p.direction), p.value, 1e-12) << p.period << " d " << p.direction;
    // a ground class index above the table computes as class E (S 1.4, T_C 0.5)
    SetI(156, 9);
    EXPECT_NEAR(dyn_spectrum(0.3, 0), 1.4 * 2.5 / 2.0, 1e-12);
}

// The free parameters in the form of EN 1998-1: a_g 0.6, S 1.25, β 0.1, T_B 0.05, T_C 0.25,
// T_D 2.0, γ = 1, q = 2.5: 2/3 · 0.75 = 0.5 at T = 0, the bound β a_g = 0.06 from 3.0 s.
TEST_F(PemoDyna, SpectrumOfTheFreeParameters) {
    SetI(32, 5);
    SetF(184, 1.0);
    Q(2.5);
    const double free[] = {0.6, 1.25, 0.1, 0.05, 0.25, 2.0};
    for (int k = 0; k < 6; ++k) SetF(240 + 8 * k, free[k]);
    const SpectrumPoint points[] = {
        {0.0, 0, 0.5}, {0.1, 0, 0.75}, {1.0, 0, 0.1875}, {2.0, 0, 0.09375}, {3.0, 0, 0.06}, {5.0, 0, 0.06},
    };
    for (const SpectrumPoint& p : points)
        EXPECT_NEAR(dyn_spectrum(p.period, p.direction), p.value, 1e-12) << p.period;
    // -2.0 under the free code stores nothing
    dyn_spectrum(-2.0, 0);
    SPemoControl c;
    c.Load(1);
    EXPECT_DOUBLE_EQ(c.Free(4), 0.25);
}

TEST_F(PemoDyna, MinusTwoCopiesTheCodesParameters) {
    SetI(32, 1);
    SetI(152, 1);
    SetI(156, 1);
    SetF(256, 0.3);
    Q(2.0);
    dyn_spectrum(-2.0, 0);
    SPemoControl c;
    c.Load(1);
    const double expected[] = {1.0, 1.2, 0.3, 0.15, 0.5, 2.0};
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(c.Free(k), expected[k]) << k;
}

// A behaviour factor of 0 or below would divide the plateau by nothing: no spectrum.
TEST_F(PemoDyna, NoSpectrumWithoutABehaviourFactor) {
    for (const double q : {0.0, -2.5, std::nan("")}) {
        Q(q);
        EXPECT_TRUE(std::isnan(dyn_spectrum(0.3, 0))) << q;
        EXPECT_TRUE(std::isnan(dyn_spectrum_basic(0.3, 0))) << q;
    }
    Q(2.5);
    EXPECT_DOUBLE_EQ(dyn_spectrum(0.3, 3), 0.0);
    EXPECT_DOUBLE_EQ(dyn_spectrum(0.3, -1), 0.0);
}

// Effective-mass target 0.9, direction x only, α = 0, mx 0.6, 0.25, 0.1, 0.05: the sums
// 0.6, 0.85, 0.95 stop the preparation after mode 3; mode 4 keeps its factors.
TEST_F(PemoDyna, ModesUntilTheMassTarget) {
    SetI(160, 1);
    SetF(168, 0.9);
    SetF(192, 0.0);
    const double shares[] = {0.6, 0.25, 0.1, 0.05};
    for (int k = 1; k <= 4; ++k)
        Mode(k, k, 100.0 * k, {1.0, 0.0, 0.0}, {shares[k - 1], 0.0, 0.0}, {7.0, 7.0, 7.0});
    EXPECT_NEAR(dyn_prepare_modes(), 0.95, 1e-12);
    SPemoControl c;
    c.Load(1);
    EXPECT_EQ(c.ModesTaken(), 3);
    SPemoDyna m;
    m.Load(4);
    EXPECT_DOUBLE_EQ(m.Response(0), 7.0);
    // mode 1: T = 2π/10, factor_0 = S_d(T) / λ · Γx
    m.Load(1);
    EXPECT_NEAR(m.Response(0), dyn_spectrum(2.0 * std::numbers::pi / 10.0, 0) / 100.0, 1e-15);
}

// A ratio of 0 switches direction z off; no modes give 1.0 and no mode taken; a mode
// without a positive eigenvalue responds with nothing.
TEST_F(PemoDyna, ModePreparationEdges) {
    SetI(160, 7);
    SetF(200, 0.0);
    EXPECT_DOUBLE_EQ(dyn_prepare_modes(), 1.0);
    SPemoControl c;
    c.Load(1);
    EXPECT_EQ(c.DirectionMask(), 3);
    EXPECT_EQ(c.ModesTaken(), 0);
    Mode(1, 1.0, 0.0, {1.0, 1.0, 1.0}, {0.5, 0.5, 0.5});
    Mode(2, 1.0, -4.0, {1.0, 1.0, 1.0}, {0.5, 0.5, 0.5});
    dyn_prepare_modes();
    for (int k = 1; k <= 2; ++k) {
        SPemoDyna m;
        m.Load(k);
        for (int d = 0; d < 3; ++d) EXPECT_DOUBLE_EQ(m.Response(d), 0.0) << k;
    }
}

// Superposition by hand. Two modes, response factors f = 2.0 and 1.0 in x (direction y:
// 1.0 and 1.0), component 0 of the rows 3.0 and -4.0, component 1 of them 1.0 and 2.0.
// x: v = 6.0 (s +1) and -4.0 (s -1).
//   frequencies 4.0 and 4.5 (ratio 0.889): two groups, G1 = (6, 2), G2 = (4, -2):
//   R_x = (sqrt(36 + 16), sqrt(4) - ... ) = (7.2111, 4 - 4 = 0 -> 0)
//   frequencies 4.0 and 4.2 (ratio 0.952): one group (10, 0): R_x = (10, 0)
// y: v = 3.0 (+1), -4.0 (-1): groups (3, 1), (4, -2): R_y = (5, sqrt(1 - 4) -> -sqrt(3))
//   one group (7, -1): R_y = (7, -1)
// 100 % / 30 %: x governs in component 0 (7.21 > 5; 10 > 7).
TEST_F(PemoDyna, SuperpositionSrssAndThirtyPercent) {
    SetI(160, 3);
    struct Case {
        double secondFrequency;
        double out0, out1;
    };
    const double r2 = std::sqrt(52.0);
    const Case cases[] = {
        {4.5, r2 + 0.3 * 5.0, 0.0 + 0.3 * -std::sqrt(3.0)},
        {4.2, 10.0 + 0.3 * 7.0, 0.0 + 0.3 * -1.0},
    };
    const double rows[] = {3.0, 1.0, -4.0, 2.0};
    for (const Case& c : cases) {
        Mode(1, 4.0, 1.0, {0, 0, 0}, {0, 0, 0}, {2.0, 1.0, 0.0});
        Mode(2, c.secondFrequency, 1.0, {0, 0, 0}, {0, 0, 0}, {1.0, 1.0, 0.0});
        double out[2];
        EXPECT_EQ(PemoModalSuperposition(2, 2, 0, 1.0, rows, 0.0, -1, out), 0);
        EXPECT_NEAR(out[0], c.out0, 1e-12) << c.secondFrequency;
        EXPECT_NEAR(out[1], c.out1, 1e-12) << c.secondFrequency;
        // the minimum: the same magnitudes with the sign turned
        PemoModalSuperposition(2, 2, 0, -1.0, rows, 0.0, -1, out);
        EXPECT_NEAR(out[0], -c.out0, 1e-12);
        // one direction only: no 30 % of the other
        EXPECT_EQ(PemoModalSuperposition(2, 2, 0, 1.0, rows, 0.0, 1, out), 1);
        EXPECT_NEAR(out[0], c.secondFrequency == 4.5 ? 5.0 : 7.0, 1e-12);
    }
    // a threshold above every modal value passes all modes over: nothing
    double out[2] = {9, 9};
    PemoModalSuperposition(2, 2, 0, 1.0, rows, 100.0, -1, out);
    EXPECT_DOUBLE_EQ(out[0], 0.0);
}

// Modes 33 and 43 through the selection: the rows are the modes (43: the static loads last,
// added unscaled); more modes taken than rows never read past them; the class is the
// control record's seismic class.
TEST_F(PemoDyna, SeismicSelection) {
    SetI(160, 1);
    SetF(168, 2.0);  // never reached: every mode taken
    SetI(164, 3);
    Mode(1, 4.0, 100.0, {1.0, 0, 0}, {0.5, 0, 0});
    Mode(2, 8.0, 400.0, {1.0, 0, 0}, {0.5, 0, 0});
    Mode(3, 16.0, 1600.0, {1.0, 0, 0}, {0.5, 0, 0});
    sel_prepare(33, 1);
    ASSERT_EQ(sel_mode(), 33);
    SPemoDyna m1, m2;
    m1.Load(1);
    m2.Load(2);
    const double f1 = m1.Response(0), f2 = m2.Response(0);
    ASSERT_GT(f1, 0.0);
    const int numbers[] = {1, 2, 3};
    const double rows[] = {10.0, -5.0, 100.0};  // the third row: mode 3 (33) or static (43)
    double out[1];
    int cls = -1;
    // two modes of the rows: frequencies 4 and 8 in two groups
    EXPECT_EQ(sel_governing(2, 1, 0, numbers, rows, out, 0.0, &cls), 1);
    EXPECT_NEAR(out[0], std::hypot(10.0 * f1, 5.0 * f2), 1e-12);
    EXPECT_EQ(cls, 3);
    sel_prepare(43, 0);
    ASSERT_EQ(sel_mode(), 43);
    EXPECT_EQ(sel_governing(3, 1, 0, numbers, rows, out, 0.0, &cls), 1);
    EXPECT_NEAR(out[0], std::hypot(10.0 * f1, 5.0 * f2) + 100.0, 1e-12);
    EXPECT_EQ(sel_governing(3, 1, 1, numbers, rows, out, 0.0, &cls), 1);
    EXPECT_NEAR(out[0], -std::hypot(10.0 * f1, 5.0 * f2) + 100.0, 1e-12);
    EXPECT_EQ(sel_governing(1, 1, 0, numbers, rows, out, 0.0, &cls), 0);
    // a direction outside 1 to 3, a class outside the table and a missing q refuse
    sel_prepare(33, 4);
    EXPECT_EQ(sel_mode(), 0);
    SetI(164, 8);
    sel_prepare(43, 0);
    EXPECT_EQ(sel_mode(), 0);
    SetI(164, 4);
    Q(0.0);
    messages.clear();
    sel_prepare(43, 0);
    EXPECT_EQ(sel_mode(), 0);
    EXPECT_FALSE(TakeMessage().empty());
}

}  // namespace

namespace {

// The plot of code 0 (a = 0.75, plateau 0.75, ratio 0.7) on a 400 x 300 area, directions x
// and z, marker at 0.5 s: area W = 367, H = 255; amax 0.75 (x), Δ = 0.25 / 1 digit = 0.2.
TEST_F(PemoDyna, SpectrumPlotOnTheRecordingContext) {
    SetI(32, 0);
    SetI(152, 1);
    SetI(156, 1);
    SetF(184, 1.0);
    SetF(200, 0.7);
    Q(2.5);
    CDC dc;
    dyn_plot_spectrum(dc, 400, 300, 5, 0.5, 0.0);
    const auto& r = dc.Records();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[0].op, "SelectFont");
    EXPECT_EQ(r[0].text, "Arial");
    EXPECT_EQ(r[1], (DcRecord{"FillSolidRect", RECT{0, 0, 397, 297}, {}, 0, RGB(255, 255, 255)}));
    const auto texts = [&](const std::string& text) {
        int n = 0;
        for (const DcRecord& d : r) n += d.op == "TextOut" && d.text == text;
        return n;
    };
    for (const char* label : {"0.01s", "0.1s", "1s", "10s", "m/s\xC2\xB2", "0.2 ", "0.4 ", "0.6 "})
        EXPECT_EQ(texts(label), 1) << label;
    EXPECT_EQ(texts("0.8 "), 0);
    // the values at the marker: x 0.375, z 0.7 · 0.75 · 0.2 / 0.5 = 0.21
    EXPECT_EQ(texts("  ah=0.375 "), 1);
    EXPECT_EQ(texts("  av=0.210 "), 1);
    EXPECT_EQ(texts("  ao=0.375 "), 0);
    EXPECT_EQ(texts("  T= 0.500s "), 1);
    // the curves: z first, then x, each 76 points; the point at 0.1 s of x lies at
    // x = 22 + trunc(367 · 1 / 3) = 144, y = 28 + trunc(255 · (1 - 0.75 / 0.75)) = 28
    std::vector<COLORREF> curves;
    std::vector<int> points;
    COLORREF pen = 0;
    for (std::size_t k = 0; k < r.size(); ++k) {
        if (r[k].op == "SelectPen") pen = r[k].color;
        const bool curve = pen == RGB(0, 0, 200) || pen == RGB(150, 0, 200);
        if (curve && r[k].op == "MoveTo") {
            curves.push_back(pen);
            points.push_back(1);
        } else if (curve && r[k].op == "LineTo") {
            ++points.back();
        }
        if (pen == RGB(0, 0, 200) && r[k].op == "LineTo" && r[k].rect.right == 144) {
            EXPECT_EQ(r[k].rect.bottom, 28);
        }
    }
    EXPECT_EQ(curves, (std::vector<COLORREF>{RGB(150, 0, 200), RGB(0, 0, 200)}));
    EXPECT_EQ(points, (std::vector<int>{76, 76}));
    // the red marker at 0.5 s up to the larger value, 0.375: x = 22 + trunc(367 · 1.699 / 3) = 229
    bool marker = false;
    for (std::size_t k = 1; k < r.size(); ++k)
        if (r[k].op == "LineTo" && r[k].rect.left == 229 && r[k].rect.right == 229 &&
            r[k].rect.bottom == 28 + static_cast<int>(255 * 0.5))
            marker = true;
    EXPECT_TRUE(marker);
}

// Without a behaviour factor no curve is drawn, and nothing is converted from NaN.
TEST_F(PemoDyna, SpectrumPlotWithoutASpectrum) {
    Q(0.0);
    CDC dc;
    dyn_plot_spectrum(dc, 400, 300, 7, 0.5, 1.0);
    int lines = 0;
    for (const DcRecord& d : dc.Records()) lines += d.op == "LineTo";
    // 28 period lines, 4 value lines (amax 0.1: Δ 0.03, lines 0 to 0.09) and the two markers
    EXPECT_EQ(lines, 28 + 4 + 2);
}

}  // namespace

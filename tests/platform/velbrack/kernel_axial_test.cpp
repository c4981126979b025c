#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/velbrack/kernel/axial_rules.h"

namespace {

using namespace vlbk;

TEST(KernelAxialRules, ScrewWithdrawalHeadAndSteel) {
    // d 8, l_ef 60, ρ 350: f_ax,k = 0.52 · 8^-0.5 · 60^-0.1 · 350^0.8 = 13.24029; k_d = 1;
    // at 90°: 13.24029 · 8 · 60 = 6355.34 N; at 45°: / (1.2·0.5 + 0.5) = 5777.58 N
    // head d_h 16: 10.5 · 16² · (350/350)^0.8 = 2688 N; steel 400 π (5.6)²/4 = 9852.03 N
    ScrewWithdrawalInput in;
    in.d = 8;
    in.lef = 60;
    in.rhoK = 350;
    AxialCapacity c = ScrewAxialCapacity(in);
    EXPECT_NEAR(c.withdrawal, 6355.341587, 1e-5);
    EXPECT_NEAR(c.steel, 9852.034562, 1e-5);
    EXPECT_NEAR(c.value, 6355.341587, 1e-5);  // no head given: withdrawal or steel
    in.headDiameter = 16;
    c = ScrewAxialCapacity(in);
    EXPECT_NEAR(c.head, 2688.0, 1e-9);
    EXPECT_NEAR(c.value, 2688.0, 1e-9);
    in.headDiameter = 0;
    in.alpha = std::numbers::pi / 4;
    EXPECT_NEAR(ScrewAxialCapacity(in).withdrawal, 5777.583261, 1e-5);
    // k_d = d/8 below 8 mm: d 6 → 0.75
    in.alpha = std::numbers::pi / 2;
    in.d = 6;
    const double fax6 = 0.52 * std::pow(6.0, -0.5) * std::pow(60.0, -0.1) * std::pow(350.0, 0.8);
    EXPECT_NEAR(ScrewAxialCapacity(in).withdrawal, fax6 * 6 * 60 * 0.75, 1e-9);
}

TEST(KernelAxialRules, SmoothNailsBoltsAndWashers) {
    // nail d 4, 40 mm into ρ 350: f_ax = 20e-6 · 350² = 2.45 → 2.45·4·40 = 392 N;
    // head 70e-6 · 350² · 8² = 548.8 N → 392 N
    const AxialCapacity n = NailAxialCapacity(4, 40, 350);
    EXPECT_NEAR(n.withdrawal, 392.0, 1e-9);
    EXPECT_NEAR(n.head, 548.8, 1e-9);
    EXPECT_NEAR(n.value, 392.0, 1e-9);
    // M12 8.8: 0.9 · 800 · 84.3 = 60696 N; washer Ø58 with hole 13: π/4 (58² − 13²) = 2509.35 mm²,
    // bearing 3 · 2.5 · 2509.35 = 18820.10 N
    EXPECT_NEAR(BoltTensionCapacity(800, BoltStressArea(12)), 60696.0, 1e-9);
    EXPECT_NEAR(RoundWasherArea(12), 2509.347132, 1e-5);
    EXPECT_NEAR(WasherBearingCapacity(2.5, RoundWasherArea(12)), 18820.103490, 1e-5);
    EXPECT_DOUBLE_EQ(BoltStressArea(30), 561.0);
    EXPECT_DOUBLE_EQ(BoltStressArea(13), 0.0);
    // a size outside the catalogue takes a washer of 3 d: d 10 → π/4 (30² − 11²)
    EXPECT_NEAR(RoundWasherArea(10), std::numbers::pi / 4 * (900 - 121), 1e-9);
    EXPECT_NEAR(AxialEffectiveNumber(4), std::pow(4.0, 0.9), 1e-12);
}

TEST(KernelAxialRules, CombinedLoading) {
    // (0.6)² + (0.7)² = 0.85 quadratic; 0.6 + 0.7 = 1.3 linear
    EXPECT_NEAR(CombinedQuadratic(0.6, 0.7), 0.85, 1e-12);
    EXPECT_NEAR(CombinedLinear(0.6, 0.7), 1.3, 1e-12);
}

}  // namespace

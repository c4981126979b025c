// Mechanically jointed beams (EN 1995-1-1 Annex B) and slip moduli (Table 7.1) by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/velbrack/kernel/jointed_beams.h"

namespace {

using namespace vlbk;

TEST(KernelJointedBeams, SlipModuliOfTable71) {
    struct Case {
        FastenerKind kind;
        double d, rho;
        bool predrilled;
        double kser;  // the row of Table 7.1
    };
    const Case cases[] = {
        // nails without predrilling: 350^1.5 · 4.2^0.8 / 30 = 6547.90 · 3.15214 / 30
        {FastenerKind::Nail, 4.2, 350, false, 687.987019},
        // predrilled nails, dowels, bolts, screws: 350^1.5 · 12 / 23
        {FastenerKind::Nail, 4.2, 350, true, 6547.900427 * 4.2 / 23},
        {FastenerKind::Dowel, 12, 350, false, 3416.295875},
        {FastenerKind::Screw, 8, 420, false, std::pow(420.0, 1.5) * 8 / 23},
        // staples ρ^1.5 d^0.8 / 80; rings ρ d_c / 2; toothed plates C1-C9 1.5 ρ d_c / 4
        {FastenerKind::Staple, 1.53, 380, false, std::pow(380.0, 1.5) * std::pow(1.53, 0.8) / 80},
        {FastenerKind::Ring, 65, 380, false, 12350},
        {FastenerKind::ToothedPlate, 62, 380, false, 8835},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        EXPECT_NEAR(SlipModulus(c.kind, c.d, c.rho, c.predrilled), c.kser, 1e-4 * c.kser);
    }
}

TEST(KernelJointedBeams, JointSlipModulusCombinesTheMembers) {
    // 7.1(2): ρ_m = √(350 · 420) = 383.41; dowel 12: 383.41^1.5 · 12 / 23 = 3917.21
    const double kser = JointSlipModulus(FastenerKind::Dowel, 12, 350, false, 420, false, false, false);
    EXPECT_NEAR(kser, std::pow(std::sqrt(350.0 * 420.0), 1.5) * 12 / 23, 1e-9);
    // 2.2.2(2): K_u = 2/3 K_ser
    EXPECT_NEAR(JointSlipModulus(FastenerKind::Dowel, 12, 350, false, 420, false, false, true),
                2.0 / 3 * kser, 1e-9);
    // 7.1(3): steel to timber, the timber's density and 2 K_ser
    EXPECT_NEAR(JointSlipModulus(FastenerKind::Dowel, 12, 7850, true, 350, false, false, false),
                2 * 3416.295875, 1e-3);
    // no timber member, no diameter: no stiffness
    EXPECT_EQ(JointSlipModulus(FastenerKind::Dowel, 12, 7850, true, 7850, true, false, false), 0);
    EXPECT_EQ(JointSlipModulus(FastenerKind::Nail, 0, 350, false, 350, false, false, false), 0);
}

TEST(KernelJointedBeams, GammaOfB5) {
    // E 8461.54, A 4800 mm², s 50 mm, K 352.81 N/mm, l 5000 mm:
    // 1 / (1 + π² · 8461.54 · 4800 · 50 / (352.81 · 5000²)) = 1 / (1 + 2.27237) = 0.305591
    EXPECT_NEAR(JointedGamma(11000 / 1.3, 4800, 50, 352.8138560, 5000), 0.3055910502, 1e-9);
    EXPECT_EQ(JointedGamma(8000, 4800, 50, 0, 5000), 0);  // no joint stiffness: no composite action
    EXPECT_EQ(JointedGamma(8000, 4800, 50, 300, 0), 0);   // no span
}

TEST(KernelJointedBeams, ThreePartsAsB1AndB6) {
    // flange 1 120 × 40 (γ 0.4), web 2 60 × 200 (γ 1), flange 3 100 × 30 (γ 0.6), E 11000, 11000, 9000
    const JointedPart p1{11000, 4800, 120 * 40.0 * 40 * 40 / 12, 120, 0.4};
    const JointedPart p2{11000, 12000, 60 * 200.0 * 200 * 200 / 12, 0, 1};
    const JointedPart p3{9000, 3000, 100 * 30.0 * 30 * 30 / 12, -115, 0.6};
    const JointedBending b = EffectiveBending({p1, p2, p3});
    // B.6: a_2 = [γ1 E1 A1 (h1 + h2) − γ3 E3 A3 (h2 + h3)] / (2 Σ γi Ei Ai), measured from the web
    const double sum = 0.4 * 11000 * 4800 + 11000 * 12000 + 0.6 * 9000 * 3000;
    const double a2 = (0.4 * 11000 * 4800 * 240 - 0.6 * 9000 * 3000 * 230) / (2 * sum);
    ASSERT_EQ(b.a.size(), 3u);
    EXPECT_NEAR(-b.a[1], a2, 1e-9);
    EXPECT_NEAR(b.a[0], 120 - a2, 1e-9);  // a_1 = (h1 + h2)/2 − a_2
    EXPECT_NEAR(b.a[2], -(115 + a2), 1e-9);
    // B.1
    const double ei = 11000 * p1.inertia + 0.4 * 11000 * 4800 * std::pow(120 - a2, 2) + 11000 * p2.inertia +
                      11000 * 12000 * a2 * a2 + 9000 * p3.inertia + 0.6 * 9000 * 3000 * std::pow(115 + a2, 2);
    EXPECT_NEAR(b.ei, ei, 1e-6 * ei);
    // B.7, B.8, B.10 for M = 10 kNm, V = 8 kN
    EXPECT_NEAR(PartNormalStress(p1, b.a[0], 1e7, b.ei), 0.4 * 11000 * (120 - a2) * 1e7 / ei, 1e-9);
    EXPECT_NEAR(PartBendingStress(11000, 40, 1e7, b.ei), 0.5 * 11000 * 40 * 1e7 / ei, 1e-9);
    EXPECT_NEAR(JointShearFlow(p3, b.a[2], 8000, b.ei), -0.6 * 9000 * 3000 * (115 + a2) * 8000 / ei, 1e-9);
    // B.9: τ_2,max = (γ3 E3 A3 a3 + 0.5 E2 b2 h²) V / (b2 (EI)_ef), h = h2/2 + a2
    const double h = 100 + a2;
    const double tau = (0.6 * 9000 * 3000 * (115 + a2) + 0.5 * 11000 * 60 * h * h) * 8000 / (60 * ei);
    const std::vector<ShearStrip> strips = {{p1, 120, 40, true}, {p2, 60, 200, false}, {p3, 100, 30, true}};
    EXPECT_NEAR(ShearStressAt(strips, b.neutral, b.neutral, 8000, b.ei), tau, 1e-9);
    // nothing to carry the shear at that level: fails without bound
    EXPECT_TRUE(std::isinf(ShearStressAt({{p1, 120, 40, true}}, b.neutral, b.neutral, 8000, b.ei)));
}

TEST(KernelJointedBeams, BiaxialBendingOf611And612) {
    EXPECT_EQ(BendingRedistributionFactor(MaterialClass::Softwood, true), 0.7);
    EXPECT_EQ(BendingRedistributionFactor(MaterialClass::Glulam, false), 1.0);
    EXPECT_EQ(BendingRedistributionFactor(MaterialClass::Steel, true), 1.0);
    // σ_my 8, σ_mz 6, f_m 16: max(0.5 + 0.7·0.375, 0.7·0.5 + 0.375) = 0.7625; tension 2/10 added
    EXPECT_NEAR(BiaxialInteraction(0, 8, 6, 10, 12, 16, 16, 0.7), 0.7625, 1e-12);
    EXPECT_NEAR(BiaxialInteraction(2, 8, -6, 10, 12, 16, 16, 0.7), 0.9625, 1e-12);
    // compression squared (6.19/6.20): (6/12)² + 0.7625
    EXPECT_NEAR(BiaxialInteraction(-6, -8, 6, 10, 12, 16, 16, 0.7), 1.0125, 1e-12);
    EXPECT_TRUE(std::isinf(BiaxialInteraction(0, 8, 0, 10, 12, 0, 0, 0.7)));
    // each bending stress over the strength of its own plane (k_h differs): f_m,y,d 20,
    // f_m,z,d 16: max(0.4 + 0.7·0.375, 0.7·0.4 + 0.375) = 0.6625
    EXPECT_NEAR(BiaxialInteraction(0, 8, 6, 10, 12, 20, 16, 0.7), 0.6625, 1e-12);
    EXPECT_NEAR(BiaxialInteraction(0, 8, 6, 10, 12, 16, 20, 0.7), 0.5 + 0.7 * 0.3, 1e-12);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/velbrack/kernel/statics.h"

namespace {

using namespace vlbk;

constexpr double kHalf = std::numbers::pi / 2;

TEST(KernelStatics, ForceToGrainAnglesAsTheGroupDerivesThem) {
    // M = 5, N = 10, V = 0 → π/2, 0, π/2, 0
    GrainAngles a = ForceGrainAngles(10, 0, 5, 0, 0);
    EXPECT_DOUBLE_EQ(a.member1, kHalf);
    EXPECT_DOUBLE_EQ(a.member1b, 0);
    EXPECT_DOUBLE_EQ(a.member2, kHalf);
    EXPECT_DOUBLE_EQ(a.member2b, 0);
    // M = 0, N = 0, V = 10: all π/2
    a = ForceGrainAngles(0, 10, 0, 0, 0);
    EXPECT_DOUBLE_EQ(a.member1, kHalf);
    EXPECT_DOUBLE_EQ(a.member2b, kHalf);
    // member angles 0 and 0.3, N = V: member 2 turns to π/4 + 0.3
    a = ForceGrainAngles(5, 5, 0, 0, 0.3);
    EXPECT_NEAR(a.member1, std::numbers::pi / 4, 1e-12);
    EXPECT_NEAR(a.member2, std::numbers::pi / 4 + 0.3, 1e-12);
    EXPECT_NEAR(a.member2b, std::numbers::pi / 4 + 0.3, 1e-12);
}

TEST(KernelStatics, ForceToGrainAngleOfACrossingMemberIsGeometric) {
    // Force at a to the unturned member, the other turned by d: the angle to its grain is a + d or
    // a − d (the sign is lost), folded into 0°-90° (θ > 90° → 180° − θ); the one nearer 90° is taken.
    // The old rule, θ − 90° above 90°, gave 30° for a = 30°, d = 90°, where every geometry gives 60°.
    struct Case {
        const char* what;
        double aDeg, dDeg, expectedDeg;
    };
    const Case cases[] = {
        {"crossing at 90°", 30, 90, 60},   {"turned 75°, a 45°", 45, 75, 60},
        {"a + d = 90°", 10, 80, 90},       {"turned 30°, a 20°", 20, 30, 50},
        {"turned 150°, a 0", 0, 150, 30},  {"turned 180°", 30, 180, 30},
        {"along, d 40°", 0, 40, 40},       {"across, d 40°", 90, 40, 50},
        {"a − d nearer 90°", 80, 150, 70},
    };
    constexpr double kDeg = std::numbers::pi / 180;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double a = c.aDeg * kDeg;
        // member 1 unturned, member 2 turned (and the mirror case)
        const GrainAngles g = ForceGrainAngles(std::cos(a), std::sin(a), 0, 0, c.dDeg * kDeg);
        EXPECT_NEAR(g.member1, a, 1e-12);
        EXPECT_NEAR(g.member2 / kDeg, c.expectedDeg, 1e-9);
        EXPECT_NEAR(g.member2b / kDeg, c.expectedDeg, 1e-9);
        const GrainAngles h = ForceGrainAngles(std::cos(a), std::sin(a), 0, c.dDeg * kDeg, 0);
        EXPECT_NEAR(h.member1 / kDeg, c.expectedDeg, 1e-9);
        EXPECT_NEAR(h.member2, a, 1e-12);
    }
}

TEST(KernelStatics, FastenerPositionsByLayout) {
    const auto rows = FastenerPositions(0, 3, 2, 5, 4, 0, 100);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_DOUBLE_EQ(rows[2].x, 10);
    EXPECT_DOUBLE_EQ(rows[4].y, 4);
    const auto staggered = FastenerPositions(2, 3, 2, 5, 4, 0, 100);
    EXPECT_DOUBLE_EQ(staggered[3].x, 2.5);
    const auto circle = FastenerPositions(1, 4, 7, 0, 0, 10, 100);
    ASSERT_EQ(circle.size(), 4u);
    EXPECT_NEAR(circle[1].y, 10, 1e-12);
    EXPECT_NEAR(circle[2].x, -10, 1e-12);
    // the count is bounded
    EXPECT_EQ(FastenerPositions(0, 1000, 1000, 1, 1, 0, 50).size(), 50u);
}

TEST(KernelStatics, PolarMomentDistribution) {
    // 2 × 2 at 10 cm: centroid (5, 5), I_p = 4 · 50 = 200 cm²; N 8 kN, M 1 kNm = 100 kNcm:
    // worst fastener (dy = −5): (2 + 100·5/200, 100·5/200) = (4.5, 2.5) → 5.14782 kN
    const auto pts = FastenerPositions(0, 2, 2, 10, 10, 0, 100);
    const Distribution d = DistributeForces(pts, {}, 8, 0, 1);
    EXPECT_EQ(d.active, 4);
    EXPECT_DOUBLE_EQ(d.polarMoment, 200);
    EXPECT_NEAR(d.maxForce, std::hypot(4.5, 2.5), 1e-12);
    // one fastener left out: three share N, centroid moves
    const Distribution m = DistributeForces(pts, {true, true, true, false}, 9, 0, 0);
    EXPECT_EQ(m.active, 3);
    EXPECT_NEAR(m.maxForce, 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(LeverRuleShear(10, 2, 20), 16.0);  // 0.6·10 + 100·2/20
    // without a distance only a moment-free pair can be shared
    EXPECT_DOUBLE_EQ(LeverRuleShear(-10, 0, 0), 6.0);
    EXPECT_TRUE(std::isinf(LeverRuleShear(10, -2, 0)));
    // a negative distance is none: the moment never lowers the shear
    EXPECT_TRUE(std::isinf(LeverRuleShear(10, 2, -20)));
    EXPECT_DOUBLE_EQ(LeverRuleShear(10, 0, -20), 6.0);
    // each of the two groups: 0.6 · (−20) = −12 of the normal force, the shear as above
    const LeverShare share = LeverRule(-20, 10, 2, 20);
    EXPECT_DOUBLE_EQ(share.n, -12.0);
    EXPECT_DOUBLE_EQ(share.v, 16.0);
}

TEST(KernelStatics, BeamFormulas) {
    // simply supported l 40 cm, q 100 kN/m over 20 cm, g 1 kN/m: M = 100·0.2·(0.8 − 0.2)/8 + 0.16/8 = 1.52
    // kNm, A = (20 + 0.4)/2 = 10.2 kN
    const BeamForces s = SimplySupportedPartialLoad(100, 20, 1, 40);
    EXPECT_NEAR(s.moment, 1.52, 1e-12);
    EXPECT_NEAR(s.support, 10.2, 1e-12);
    // the same with g also on 5 cm beyond each support: A = (20 + 0.5)/2 = 10.25 kN, M = 1.52 −
    // 0.05²/2 = 1.51875 kNm; over a support 0.05²/2 = 0.00125 kNm; shear beside a support 10.2 kN
    const BeamForces o = SimplySupportedPartialLoad(100, 20, 1, 40, 5);
    EXPECT_NEAR(o.support, 10.25, 1e-12);
    EXPECT_NEAR(o.span, 1.51875, 1e-12);
    EXPECT_NEAR(o.moment, 1.51875, 1e-12);
    EXPECT_NEAR(o.hogging, 0.00125, 1e-12);
    EXPECT_NEAR(o.shear, 10.2, 1e-12);
    // a load on the ends alone: their moment and shear govern
    const BeamForces ends = SimplySupportedPartialLoad(0, 0, 10, 10, 20);
    EXPECT_NEAR(ends.hogging, 10 * 0.2 * 0.2 / 2, 1e-12);
    EXPECT_NEAR(ends.moment, 0.2, 1e-12);
    EXPECT_NEAR(ends.span, 10 * 0.01 / 8 - 0.2, 1e-12);
    EXPECT_NEAR(ends.shear, 2, 1e-12);
    EXPECT_NEAR(ends.support, 10 * 0.5 / 2, 1e-12);
    // span 20 with cantilevers 10, q 50: A = 50·0.4/2 = 10, support moment 50·0.01/2 = 0.25,
    // span moment 50·0.04/8 − 0.25 = 0, largest shear max(50·0.1, 50·0.2/2) = 5
    const BeamForces c = SpanWithCantilevers(50, 20, 10);
    EXPECT_NEAR(c.support, 10, 1e-12);
    EXPECT_NEAR(c.hogging, 0.25, 1e-12);
    EXPECT_NEAR(c.span, 0.0, 1e-12);
    EXPECT_NEAR(c.moment, 0.25, 1e-12);
    EXPECT_NEAR(c.shear, 5, 1e-12);
}

TEST(KernelStatics, CompressionBlock) {
    // M 0.5 kNm = 50 kNcm, s 2 N/mm² over 10 cm → 2 kN per cm; lever 20: x = 20 − √(400 − 50) = 1.29171,
    // D = 2.58343; check D (20 − x/2) = 50
    const CompressionBlock b = RectangularBlock(0.5, 2, 10, 20);
    EXPECT_TRUE(b.fits);
    EXPECT_NEAR(b.depth, 20 - std::sqrt(350.0), 1e-12);
    EXPECT_NEAR(b.force * (20 - b.depth / 2), 50, 1e-9);
    // M 5 kNm: 400 − 500 < 0, the block would reach the tension row
    const CompressionBlock over = RectangularBlock(5, 2, 10, 20);
    EXPECT_FALSE(over.fits);
    EXPECT_DOUBLE_EQ(over.depth, 20);
    EXPECT_DOUBLE_EQ(over.force, 50);
    EXPECT_DOUBLE_EQ(RectangularBlock(0, 2, 10, 20).force, 0);
    EXPECT_NEAR(SteelWeight(1000), 0.0785, 1e-15);
}

}  // namespace

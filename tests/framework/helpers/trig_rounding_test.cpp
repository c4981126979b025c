#include "framework/helpers/trig_rounding.h"

#include <cmath>

#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double kDeg = std::numbers::pi / 180;

TEST(TrigRounding, TriangleRelations) {
    EXPECT_DOUBLE_EQ(LengthTimesCos(std::numbers::pi / 3, 2), 1.0);
    EXPECT_DOUBLE_EQ(LengthTimesSin(std::numbers::pi / 6, 2), 1.0);
    EXPECT_DOUBLE_EQ(LengthTimesTan(std::numbers::pi / 4, 3), 3.0);
    EXPECT_DOUBLE_EQ(LengthTimesCot(std::numbers::pi / 4, 3), 3.0);
    EXPECT_DOUBLE_EQ(Hypotenuse(3, 4), 5);
    EXPECT_DOUBLE_EQ(OtherLeg(3, 5), 4);
    EXPECT_TRUE(std::isnan(OtherLeg(6, 5)));
    EXPECT_DOUBLE_EQ(HypotenuseFromAdjacent(std::numbers::pi / 4, 1), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(HypotenuseFromOpposite(std::numbers::pi / 4, 1), std::sqrt(2.0));
    EXPECT_EQ(AngleFromAdjacent(0, 5), kAlmostRightAngle);
    EXPECT_DOUBLE_EQ(AngleFromAdjacent(1, 2), std::numbers::pi / 3);
    EXPECT_EQ(AngleFromOpposite(5, 5), kAlmostRightAngle);
    EXPECT_DOUBLE_EQ(AngleFromOpposite(1, 2), std::numbers::pi / 6);
    EXPECT_DOUBLE_EQ(Distance(1, 1, 4, 5), 5);
    EXPECT_DOUBLE_EQ(PointDistance(XY{-2, 7}, XY{1, 3}), 5);
    EXPECT_DOUBLE_EQ(PointDistance(XY{1, 3}, XY{-2, 7}), 5);
    const XY p = PolarPoint(1, 1, std::numbers::pi / 2, 2);
    EXPECT_NEAR(p.x, 1, 1e-15);
    EXPECT_DOUBLE_EQ(p.y, 3);
    EXPECT_DOUBLE_EQ(DivideByComplement(1, 0.5), 2);
}

TEST(TrigRounding, DirectionsAndSegmentAngles) {
    EXPECT_EQ(SafeAtan(0.00000000001, 1), kAlmostRightAngle);
    EXPECT_DOUBLE_EQ(SafeAtan(-1, 1), -std::numbers::pi / 4);
    struct Case {
        double dx, dy, degrees;
    };
    const Case cases[] = {
        {1, 1, 45},
        {-1, 1, 135},
        {-1, -1, 225},
        {1, -1, 315},
        {1, 0, 0},
        {-1, 0, 180},
        {0, 0, 180 + kAlmostRightAngle / kDeg},
        {0, 1, kAlmostRightAngle / kDeg},
        {0, -1, 180 + kAlmostRightAngle / kDeg},
        {2, 1, std::atan(0.5) / kDeg},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(LineAngle(3, 4, 3 + c.dx, 4 + c.dy) / kDeg, c.degrees, 1e-9) << c.dx << "," << c.dy;
    }
    EXPECT_NEAR(kAlmostRightAngle / kDeg, 89.999999, 1e-6);
}

TEST(TrigRounding, TablesPowersAndRounding) {
    const double xs[] = {1, 2, 4}, ys[] = {10, 20, 40};
    struct Case {
        double x, y;
    };
    for (const Case& c :
         {Case{3, 30}, Case{5, 40}, Case{4, 40}, Case{1.5, 15}, Case{0.5, 0}, Case{-1, 0}, Case{1, 0}}) {
        EXPECT_DOUBLE_EQ(InterpolateTable(3, xs, ys, c.x), c.y) << c.x;
    }
    EXPECT_EQ(IntPower(7, 0), 1.0);
    EXPECT_EQ(IntPower(7, -3), 1.0);
    EXPECT_EQ(IntPower(2, 10), 1024.0);
    EXPECT_DOUBLE_EQ(RoundTo(2.125, 2), 2.13);
    EXPECT_DOUBLE_EQ(RoundTo(-2.125, 2), -2.12);
    EXPECT_EQ(RoundToMultiple(7.5, 5), 5);
    EXPECT_EQ(RoundToMultiple(7.6, 5), 10);
    EXPECT_EQ(RoundToMultiple(-7.6, 5), -5);
    EXPECT_TRUE(EqualRounded(1.004, 1.0049, 2));
    EXPECT_FALSE(EqualRounded(1.004, 1.006, 2));
    EXPECT_FALSE(EqualRounded(1e300, 2e300, 2));  // clamped, no overflow
    EXPECT_TRUE(IsBetween(2, 3, 1));
    EXPECT_TRUE(IsBetween(3, 3, 1));
    EXPECT_FALSE(IsBetween(3.5, 3, 1));
    EXPECT_EQ(GreenToRedColour(0), RGB(50, 250, 0));
    EXPECT_EQ(GreenToRedColour(50), RGB(150, 150, 0));
    EXPECT_EQ(GreenToRedColour(100), RGB(250, 50, 0));
    EXPECT_EQ(GreenToRedColour(110), RGB(14, 30, 0));  // each byte modulo 256
}

TEST(LineXY, BuildsDerivedLinesAndIntersections) {
    const LineXY def;
    EXPECT_NEAR(def.angle, std::numbers::pi / 4, 1e-15);
    EXPECT_NEAR(def.slope, 1, 1e-15);
    const LineXY perp = LineXY(0, 0, 2, 2).Perpendicular(1, 1);
    EXPECT_NEAR(perp.angle, -std::numbers::pi / 4, 1e-12);
    EXPECT_NEAR(perp.YAtX(2), 0, 1e-12);
    const LineXY defPerp = def.Perpendicular(0, 0);
    EXPECT_NEAR(defPerp.p2.x, 1, 1e-12);
    EXPECT_NEAR(defPerp.p2.y, -1, 1e-12);
    const LineXY par = LineXY(0, 0, 10, 0).Parallel(2);
    EXPECT_NEAR(par.p1.y, 2, 1e-15);
    EXPECT_NEAR(par.p2.x, 10, 1e-15);
    EXPECT_NEAR(par.p2.y, 2, 1e-15);
    const LineXY up = LineXY(0, 0, 10, 0).Perpendicular(5, 0);
    EXPECT_EQ(up.p2.x, 6);
    EXPECT_EQ(up.p2.y, 294967296.0);
    const XY cross = LineXY(0, 0, 1, 1).Intersect(LineXY(0, 2, 2, 0));
    EXPECT_NEAR(cross.x, 1, 1e-12);
    EXPECT_NEAR(cross.y, 1, 1e-12);
    EXPECT_EQ(IntersectLines(LineXY(0, 0, 1, 1), LineXY(0, 2, 2, 0)), cross);
    const XY through = LineXY(0, 0, 1, 1).IntersectThrough(0, 2, 2, 0);
    EXPECT_NEAR(through.x, 1, 1e-12);
    EXPECT_FALSE(std::isfinite(LineXY(0, 0, 1, 1).Intersect(LineXY(0, 1, 1, 2)).x));
    LineXY moved(0, 0, 1, 2);
    moved.SetP2(2, 2);
    EXPECT_NEAR(moved.slope, 1, 1e-12);
    moved.SetP1(0, 1);
    EXPECT_NEAR(moved.intercept, 1, 1e-12);
    EXPECT_NEAR(moved.XAtY(2), 2, 1e-12);
    EXPECT_NEAR(moved.InterceptThrough(0, 5), 5, 1e-12);
    const LineXY shifted = moved.Translated(1, 1);
    EXPECT_EQ(shifted.GetP1(), (XY{1, 2}));
    const LineXY vertical(1, 0, 1, 5);
    EXPECT_EQ(vertical.angle, kAlmostRightAngle);
    EXPECT_TRUE(std::isfinite(vertical.slope));
}

TEST(XYZChain, PointsAtPercent) {
    const XYZChain def;
    EXPECT_EQ(def.GetPost(), (XYZ{0.0001, 1, 1, 1}));
    const XYZChain chain(XYZ{0.0001, 0, 0, 0}, XYZ{0.0001, 10, 20, 30});
    EXPECT_EQ(chain.PointAtPercent(50), (XYZ{0.0001, 5, 10, 15}));
    EXPECT_EQ(chain.PointAtPercent(150), (XYZ{0.0001, 15, 30, 45}));
    EXPECT_EQ(chain.PointAtPercent(0), chain.pkt);
    EXPECT_EQ(chain.PointAtPercent(100), chain.post);
}

}  // namespace

#include "framework/helpers/numeric_helpers.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(NumericHelpers, RangesAndTolerances) {
    EXPECT_TRUE(EqualsRelative(10.5, 10, 0.05));
    EXPECT_FALSE(EqualsRelative(10.6, 10, 0.05));
    EXPECT_TRUE(EqualsRelative(-10.5, -10, 0.05));
    EXPECT_TRUE(EqualsRelative(0, 0, 0.05));
    EXPECT_FALSE(EqualsRelative(1, -1, 0.05));
    EXPECT_TRUE(IsBetweenInt(5, 7, 3));
    EXPECT_FALSE(IsNotBetweenInt(7, 3, 7));
    EXPECT_TRUE(IsNotBetween(8, 3, 7));
    EXPECT_EQ(Sign(0), 1);
    EXPECT_EQ(Sign(-4), -1);
    EXPECT_TRUE(std::signbit(NonNegative(-0.0)));
    EXPECT_EQ(NonNegative(-2), 0);
    EXPECT_FALSE(IsInfinite(std::numeric_limits<double>::max()));
    EXPECT_FALSE(IsInfinite(std::nan("")));
    EXPECT_TRUE(IsInfinite(-std::numeric_limits<double>::infinity()));
}

TEST(NumericHelpers, Extremes) {
    EXPECT_EQ(MaxOfN(3, {1.0, 5.0, 2.0}), 5.0);
    EXPECT_EQ(MaxOfN(2, {1.0, 0.5, 9.0}), 1.0);  // only n values count
    EXPECT_EQ(MinOfNInt(2, {4, -1}), -1);
    EXPECT_EQ(MaxOfNInt(0, {4, 9}), 4);  // n below 1: the first value
    EXPECT_EQ(Max5(1, 7, 3, 7, 2), 7);
    EXPECT_EQ(Min4(4, -2, 3, 0), -2);
    EXPECT_EQ(Max3(1, 2, 3), 3);
    EXPECT_EQ(Min3(1, 2, 3), 1);
    EXPECT_TRUE(std::signbit(MaxValue(-0.0, 0.0)));  // equal values: the first stays
    EXPECT_EQ(MidValue(4, 2), 3);
    EXPECT_EQ(AbsDiff(-3, 2), 5);
    EXPECT_EQ(AbsDiff(-3, -2), 1);
    EXPECT_EQ(MidPoint(0, 0, 2, 4), (XY{1, 2}));
    EXPECT_EQ(MaxPoint(0, 5, 2, 4), (XY{2, 5}));
    EXPECT_EQ(MinPoint(0, 5, 2, 4), (XY{0, 4}));
}

TEST(NumericHelpers, DistancesAnglesAndConversions) {
    EXPECT_EQ(DistanceXYZ(XYZ{0.0001, 1, 2, 3}, XYZ{0.0001, 3, 5, 9}), 7);
    EXPECT_EQ(InterpolateXYZ(XYZ{1, 0, 0, 0}, XYZ{1, 10, 0, 0}, 20), (XYZ{0.0001, 2, 0, 0}));
    EXPECT_DOUBLE_EQ(RadToDeg(DegToRad(30)), 30);
    EXPECT_DOUBLE_EQ(Atan2Int(1, 1), std::atan(1.0));
    EXPECT_EQ(PowerInt(2, -1), 0.5);
    EXPECT_EQ(ConstantFortyTwo(), 42);
    EXPECT_EQ(TextToDouble("1,25"), 1.25);
    EXPECT_EQ(TextToDouble("  -3.5e2 kN"), -350);
    EXPECT_EQ(TextToDouble("kN 3"), 0);
    EXPECT_EQ(TextToDouble("inf"), 0);
    EXPECT_EQ(TextToInt(" 42abc"), 42);
    EXPECT_EQ(TextToInt("x"), 0);
    EXPECT_EQ(TextToInt("99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(2.6), 3);
    EXPECT_EQ(RoundToInt(-2.6), -3);
    EXPECT_EQ(MakeINTINT(1, 2), (INTINT{1, 2}));
}

}  // namespace

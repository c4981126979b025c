#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "framework/geometry/gx_numeric.h"

namespace {

TEST(GXNumeric, SwapAndOrder) {
    char c1 = 'a', c2 = 'b';
    Swap(c1, c2);
    EXPECT_EQ(c1, 'b');
    int i1 = 1, i2 = 2;
    Swap(i1, i2);
    EXPECT_EQ(i1, 2);
    double d1 = 1.5, d2 = -1.5;
    Swap(d1, d2);
    EXPECT_EQ(d1, -1.5);
    OrderAscending(d2, d1);  // 1.5, -1.5 → -1.5, 1.5
    EXPECT_EQ(d2, -1.5);
    OrderDescending(d2, d1);
    EXPECT_EQ(d2, 1.5);
    int a = 5, b = 3;
    OrderAscending(a, b);
    EXPECT_EQ(a, 3);
    OrderDescending(a, b);
    EXPECT_EQ(a, 5);
}

TEST(GXNumeric, ShellSort) {
    int ints[] = {3, 1, 2};
    EXPECT_EQ(ShellSort(ints, 3, FALSE), 0);
    EXPECT_EQ(ints[0], 3);
    EXPECT_EQ(ints[1], 2);
    EXPECT_EQ(ints[2], 1);
    ShellSort(ints, 3, TRUE);
    EXPECT_EQ(ints[0], 1);
    EXPECT_EQ(ints[2], 3);
    double ds[] = {0.5, -2, 7, 7, 3, -1, 0};
    ShellSort(ds, 7);  // two-argument form: descending
    const double desc[] = {7, 7, 3, 0.5, 0, -1, -2};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(ds[k], desc[k]);
    ShellSort(ds, 7, TRUE);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(ds[k], desc[6 - k]);
}

TEST(GXNumeric, SolveCubic) {
    struct Case {
        double a, b, c, d;
        int n;
        double roots[3];
    };
    const Case cases[] = {
        {1, -6, 11, -6, 3, {3, 1, 2}}, {0, 1, -3, 2, 2, {2, 1, 0}},
        {0, 1, -2, 1, 2, {1, 1, 0}},  // a double root counts twice
        {0, 0, 2, -4, 1, {2, 0, 0}},   {0, 0, 0, 1, 0, {0, 0, 0}},
        {0, 1, 0, 1, 0, {0, 0, 0}},                                   // x² + 1: no real root
        {1, 0, 0, -8, 1, {2, 0, 0}},   {1, -3, 3, -1, 3, {1, 1, 1}},  // (x − 1)³: discriminant exactly 0
        {2, 0, -2, 0, 3, {1, -1, 0}},
    };
    for (const auto& c : cases) {
        double roots[3] = {99, 99, 99};
        ASSERT_EQ(SolveCubic(c.a, c.b, c.c, c.d, roots), c.n);
        for (int k = 0; k < c.n; ++k) EXPECT_NEAR(roots[k], c.roots[k], 1e-9);
        for (int k = c.n; k < 3; ++k) EXPECT_EQ(roots[k], 99);  // untouched
    }
}

TEST(GXNumeric, RoundDecimalsKeepsItsOffset) {
    struct Case {
        double x;
        int n;
        double expected;
    };
    const Case cases[] = {
        {0.149, 1, 0.2},  {0.14, 1, 0.1},       {2.5, 0, 3.0}, {-1.25, 1, -1.2},
        {-1.26, 1, -1.3}, {1.234567, 3, 1.235}, {7.0, 2, 7.0}, {0.49, 0, 1.0},  // 0.49 + 0.51 reaches 1
    };
    for (const auto& c : cases) EXPECT_NEAR(RoundDecimals(c.x, c.n), c.expected, 1e-12) << c.x;
    EXPECT_NEAR(RoundDecimals(1.234, 0x10002), 1.23, 1e-12);  // only the lower 16 bits count
    EXPECT_NEAR(RoundedMod(7.3, 2.0, 1), 1.3, 1e-12);
}

TEST(GXNumeric, RoundToFraction) {
    double v = 1.13;
    EXPECT_EQ(RoundToFraction(4, &v), 1);
    EXPECT_NEAR(v, 1.3, 1e-12);
    v = -0.6;
    EXPECT_EQ(RoundToFraction(2, &v), 1);
    EXPECT_NEAR(v, -0.5, 1e-12);
    v = 2.37;
    EXPECT_EQ(RoundToFraction(10, &v), 1);
    EXPECT_NEAR(v, 2.4, 1e-12);
    v = 0.33;
    EXPECT_EQ(RoundToFraction(1, &v), 0);
    EXPECT_NEAR(v, 0.0, 1e-12);
}

TEST(GXNumeric, Angles) {
    EXPECT_NEAR(NormaliseAngle(-std::numbers::pi / 2), 3 * std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(NormaliseAngle(5 * std::numbers::pi), std::numbers::pi, 1e-12);
    EXPECT_EQ(NormaliseAngle(0.0), 0.0);
    EXPECT_EQ(GetQuadrant(-std::numbers::pi / 4), 3);
    EXPECT_EQ(GetQuadrant(std::numbers::pi / 2), 1);
    EXPECT_EQ(GetQuadrant(0.1), 0);
    EXPECT_EQ(GetQuadrant(std::numbers::pi + 0.1), 2);

    EXPECT_FALSE(IsReadable(std::numbers::pi));
    EXPECT_TRUE(IsReadable(2 * std::numbers::pi / 3));
    EXPECT_TRUE(IsReadable(-std::numbers::pi / 3));
    EXPECT_FALSE(IsReadable(-std::numbers::pi / 3 - 0.01));
    EXPECT_TRUE(IsReadable(5 * std::numbers::pi / 3));
    EXPECT_EQ(MakeReadable(std::numbers::pi), 6.283185307179586);  // the tiny negative sine of 2π keeps 2π
    EXPECT_NEAR(MakeReadable(-std::numbers::pi / 4), 7 * std::numbers::pi / 4, 1e-12);
}

TEST(GXNumeric, RightAngleTestIsAsymmetric) {
    double rest = -1.0;
    EXPECT_TRUE(IsRightAngleMultiple(std::numbers::pi + 1e-7, &rest));
    EXPECT_NEAR(rest, 1e-7, 1e-9);
    EXPECT_FALSE(IsRightAngleMultiple(std::numbers::pi - 1e-7, &rest));
    EXPECT_NEAR(rest, std::numbers::pi / 2 - 1e-7, 1e-9);
    EXPECT_TRUE(IsRightAngleMultiple(-std::numbers::pi / 2 - 1e-7, &rest));
    EXPECT_TRUE(IsRightAngleMultiple(0.0, &rest));
    EXPECT_FALSE(IsRightAngleMultiple(0.3, &rest));
}

TEST(GXNumeric, SegmentCount) {
    struct Case {
        double sweep;
        int perCircle, count;
    };
    const Case cases[] = {{std::numbers::pi, 8, 4},       {std::numbers::pi + 0.1, 8, 5},
                          {std::numbers::pi, -3, 3},      {std::numbers::pi, 0, 0},
                          {2 * std::numbers::pi, 12, 12}, {100 * std::numbers::pi / 180, 8, 3}};
    for (const auto& c : cases) EXPECT_EQ(SegmentCount(c.sweep, c.perCircle), c.count) << c.sweep;
}

}  // namespace

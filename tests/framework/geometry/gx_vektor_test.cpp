#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "framework/geometry/gx_vektor.h"
#include "tests/framework/geometry/geometry_expect.h"

namespace {

TEST(GXVektor, DotCrossAndScaledLength) {
    const CGXVektor a(1, 2, 3);
    const CGXVektor b(4, 5, 6);
    EXPECT_DOUBLE_EQ(a.Dot(b), 32.0);
    EXPECT_POINT_NEAR(a.Cross(b), -3, 6, -3);
    EXPECT_POINT_NEAR(CGXVektor(1, 0, 0).Cross(CGXVektor(0, 1, 0)), 0, 0, 1);
    EXPECT_DOUBLE_EQ(CGXVektor(3, 4, 0).Length(1.0), 5.0);
    EXPECT_DOUBLE_EQ(CGXVektor(3, 4, 0).Length(-0.5), 2.5);
    EXPECT_POINT_NEAR(a.GetScaled(2.0), 2, 4, 6);
    EXPECT_EQ(a.GetScaled(2.0).m_nType, GX_PUNKT);
    EXPECT_EQ((a * 2.0).m_nType, GX_VEKTOR);
}

TEST(GXVektor, IsZeroAndAxisParallel) {
    EXPECT_TRUE(CGXVektor(0, 0, 0).IsZero());
    EXPECT_TRUE(CGXVektor(5e-7, 0, 0).IsZero());
    EXPECT_FALSE(CGXVektor(2e-6, 0, 0).IsZero());
    EXPECT_TRUE(CGXVektor(0, 0, 5).IsAxisParallel());
    EXPECT_TRUE(CGXVektor(0, 0, 0).IsAxisParallel());
    EXPECT_FALSE(CGXVektor(1, 1, 0).IsAxisParallel());
}

TEST(GXVektor, IsParallelReturnsFactor) {
    struct Case {
        CGXVektor v;
        BOOL parallel;
        double t;
    };
    const Case cases[] = {
        {{2, 4, 6}, TRUE, 2.0},
        {{-1, -2, -3}, TRUE, -1.0},
        {{2, 4.1, 6}, FALSE, 2.0},  // t is written also when the answer is no
    };
    const CGXVektor base(1, 2, 3);
    for (const auto& c : cases) {
        double t = 99.0;
        EXPECT_EQ(base.IsParallel(c.v, &t), c.parallel);
        EXPECT_DOUBLE_EQ(t, c.t);
    }
    double t = 99.0;
    EXPECT_FALSE(CGXVektor(0, 0, 0).IsParallel(base, &t));
    EXPECT_DOUBLE_EQ(t, 99.0);
    // The factor falls back to y and z when x is zero.
    EXPECT_TRUE(CGXVektor(0, 0, 2).IsParallel(CGXVektor(0, 0, -6), &t));
    EXPECT_DOUBLE_EQ(t, -3.0);
}

TEST(GXVektor, IsParallelWithCallersTolerance) {
    const CGXVektor base(1, 2, 3);
    double t = 0.0;
    EXPECT_TRUE(base.IsParallel(CGXVektor(2, 4.005, 6), &t, 0.01));
    EXPECT_DOUBLE_EQ(t, 2.0);
    EXPECT_FALSE(base.IsParallel(CGXVektor(2, 4.02, 6), &t, 0.01));
    EXPECT_FALSE(base.IsParallel(CGXVektor(2, 3.98, 6), &t, 0.01));
    EXPECT_FALSE(base.IsParallel(CGXVektor(2, 4.25, 6), &t, 0.25));  // strictly below
}

TEST(GXVektor, SetLength) {
    CGXVektor v(3, 4, 0);
    EXPECT_TRUE(v.SetLength(2.0));
    EXPECT_POINT_NEAR(v, 1.2, 1.6, 0);
    EXPECT_FALSE(v.SetLength(0.0000005));
    EXPECT_POINT_NEAR(v, 1.2, 1.6, 0);
    CGXVektor zero;
    EXPECT_FALSE(zero.SetLength(1.0));
}

TEST(GXVektor, GetAngle) {
    struct Case {
        CGXVektor a, b;
        double angle;
    };
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, std::numbers::pi / 2},
        {{1, 0, 0}, {-1, 0, 0}, std::numbers::pi},
        {{1, 1, 0}, {1, 0, 0}, std::numbers::pi / 4},
        {{0.1, 0.7, 0.3}, {0.1, 0.7, 0.3}, 0.0},  // the same vector: no NaN
        {{0.1, 0.7, 0.3}, {-0.2, -1.4, -0.6}, std::numbers::pi},
    };
    for (const auto& c : cases) {
        double angle = -1.0;
        EXPECT_TRUE(c.a.GetAngle(c.b, &angle));
        EXPECT_NEAR(angle, c.angle, 1e-7);
    }
    double angle = -1.0;
    EXPECT_FALSE(CGXVektor(1, 0, 0).GetAngle(CGXVektor(), &angle));
    EXPECT_DOUBLE_EQ(angle, -1.0);
}

TEST(GXVektor, AngleOfComponentsQuadrants) {
    struct Case {
        double s, r, angle;
    };
    const Case cases[] = {
        {1, 0, 0},
        {0, 1, std::numbers::pi / 2},
        {-1, 0, std::numbers::pi},
        {0, -1, 3 * std::numbers::pi / 2},
        {1, -1, 7 * std::numbers::pi / 4},
        {-1, -1, 5 * std::numbers::pi / 4},
        {-1, 1, 3 * std::numbers::pi / 4},
        {1, 1, std::numbers::pi / 4},
        {0, 0, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(AngleOfComponents(c.s, c.r), c.angle, 1e-12);
}

}  // namespace

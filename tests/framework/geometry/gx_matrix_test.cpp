#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "framework/geometry/gx_matrix.h"
#include "tests/framework/geometry/geometry_expect.h"

namespace {

CGXMatrix FromRows(const double (&rows)[4][4]) {
    CGXMatrix m;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) m.m_Elem[i][j] = rows[i][j];
    return m;
}

void ExpectMatrixNear(const CGXMatrix& a, const CGXMatrix& b, double tol) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(a.m_Elem[i][j], b.m_Elem[i][j], tol) << i << "," << j;
}

TEST(GXMatrix, DefaultIsIdentityAndScaleSkipsZeroFactors) {
    const CGXMatrix m;
    ExpectMatrixNear(m, FromRows({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}), 0.0);
    CGXMatrix s;
    s.SetScale(2, 0, 3);
    ExpectMatrixNear(s, FromRows({{2, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 1}}), 0.0);
}

TEST(GXMatrix, RotationsAndTransformClearTinyValues) {
    CGXMatrix m;
    m.Rotate(0, 0, std::numbers::pi / 2);
    const CGXPunkt p = m.Transform(CGXPunkt(1, 0, 0));
    EXPECT_EQ(p.m_x, 0.0);  // cos π/2 is cleared
    EXPECT_DOUBLE_EQ(p.m_y, 1.0);

    struct Case {
        double ax, ay, az;
        CGXPunkt in;
        CGXPunkt out;
    };
    const Case cases[] = {
        {std::numbers::pi / 2, 0, 0, {0, 1, 0}, {0, 0, 1}},
        {0, std::numbers::pi / 2, 0, {0, 0, 1}, {1, 0, 0}},
        {0, 0, std::numbers::pi, {1, 2, 3}, {-1, -2, 3}},
        // z first, then x: (1,0,0) → (0,1,0) → (0,0,1)
        {std::numbers::pi / 2, 0, std::numbers::pi / 2, {1, 0, 0}, {0, 0, 1}},
        {1e-7, 0, 0, {0, 1, 0}, {0, 1, 0}},  // a tiny angle is skipped
    };
    for (const auto& c : cases) {
        CGXMatrix r;
        r.Rotate(c.ax, c.ay, c.az);
        EXPECT_POINT_NEAR(r.Transform(c.in), c.out.m_x, c.out.m_y, c.out.m_z);
    }
}

TEST(GXMatrix, CompositionMultipliesOnTheRight) {
    CGXMatrix m;
    m.Translate(1, 2, 3);
    m.Scale(2, 2, 2);
    // The point is scaled first, then moved.
    EXPECT_POINT_NEAR(m.Transform(CGXPunkt(1, 1, 1)), 3, 4, 5);
    CGXMatrix a;
    a.SetTranslation(CGXPunkt(1, 0, 0));
    CGXMatrix b;
    b.SetRotationZ(std::numbers::pi / 2);
    EXPECT_POINT_NEAR((a * b).Transform(CGXPunkt(1, 0, 0)), 1, 1, 0);
    EXPECT_POINT_NEAR((b * a).Transform(CGXPunkt(1, 0, 0)), 0, 2, 0);
}

TEST(GXMatrix, InvertsTranslationAndPermutation) {
    CGXMatrix t;
    t.SetTranslation(1, 2, 3);
    CGXMatrix inv;
    ASSERT_TRUE(t.Invert(inv));
    CGXMatrix expected;
    expected.SetTranslation(-1, -2, -3);
    ExpectMatrixNear(inv, expected, 0.0);

    // Needs row and column exchanges.
    const CGXMatrix perm = FromRows({{0, 0, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}});
    ASSERT_TRUE(perm.Invert(inv));
    ExpectMatrixNear(inv, FromRows({{0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}}), 0.0);

    const CGXMatrix general = FromRows({{2, 1, 0, 4}, {0, 3, 5, 1}, {1, 0, 7, 2}, {0, 0, 0, 1}});
    ASSERT_TRUE(general.Invert(inv));
    ExpectMatrixNear(general * inv, CGXMatrix(), 1e-12);
    ExpectMatrixNear(inv * general, CGXMatrix(), 1e-12);
}

TEST(GXMatrix, SingularMatrixIsReported) {
    CGXMatrix zeroRow;
    zeroRow.m_Elem[1][1] = 0.0;
    CGXMatrix inv;
    EXPECT_FALSE(zeroRow.Invert(inv));
    const CGXMatrix dependent = FromRows({{1, 2, 3, 0}, {2, 4, 6, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}});
    EXPECT_FALSE(dependent.Invert(inv));
    EXPECT_DOUBLE_EQ(zeroRow.m_Elem[0][0], 1.0);  // the matrix itself is untouched
}

}  // namespace

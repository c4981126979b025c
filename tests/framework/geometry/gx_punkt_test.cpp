/*
 * Checks the basic point type and the two types built on it, one with an extra value and one used
 * as a vector. The tests cover which parts of an object each operation may change: coordinates
 * move between the types, while the type code and the extra value stay with the object they belong
 * to. Comparison works within a small absolute tolerance. The remaining tests compare arithmetic,
 * the determinant, the oblique projection and the sorting helpers with values worked out by hand.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "framework/geometry/gx_dpunkt.h"
#include "framework/geometry/gx_vektor.h"
#include "tests/framework/geometry/geometry_expect.h"

namespace {

TEST(GXPunkt, ConstructorsSetTheirTypeCodes) {
    EXPECT_EQ(CGXPunkt().m_nType, GX_PUNKT);
    EXPECT_EQ(CGXDPunkt().m_nType, GX_DPUNKT);
    EXPECT_EQ(CGXVektor().m_nType, GX_VEKTOR);
    // A converting constructor sets the code of the class being built, not that of its source.
    EXPECT_EQ(CGXPunkt(CGXVektor(1, 2, 3)).m_nType, GX_PUNKT);
    EXPECT_EQ(CGXVektor(CGXPunkt(1, 2, 3)).m_nType, GX_VEKTOR);
}

TEST(GXPunkt, AssignmentCopiesCoordinatesOnly) {
    CGXVektor v(1, 2, 3);
    CGXPunkt& asPoint = v;
    // Assigning through a base reference must not turn the vector into a point, so m_nType is left
    // out of the copy.
    asPoint = CGXPunkt(4, 5, 6);
    EXPECT_EQ(v.m_nType, GX_VEKTOR);
    EXPECT_POINT_NEAR(v, 4, 5, 6);

    CGXDPunkt d(1, 1, 1, 7.5);
    d.Set(CGXPunkt(2, 3, 4));  // the three coordinates only
    EXPECT_DOUBLE_EQ(d.m_dValue, 7.5);
}

TEST(GXPunkt, EqualityUsesAbsoluteTolerance) {
    struct Case {
        CGXPunkt b;
        bool equal;
    };
    // The limit is 1e-6 for each coordinate: differences of 5e-7 and 1e-6 pass, 1.1e-6 and 2e-6 do
    // not.
    const Case cases[] = {
        {{1.0000005, 2, 3}, true},
        {{1.000002, 2, 3}, false},
        {{1, 2 - 1e-6, 3}, true},
        {{1, 2, 3.0000011}, false},
    };
    const CGXPunkt a(1, 2, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.b.m_x + c.b.m_y + c.b.m_z);
        EXPECT_EQ(a == c.b, c.equal);
        EXPECT_EQ(a != c.b, !c.equal);
        EXPECT_EQ(a.IsEqual(c.b), c.equal ? TRUE : FALSE);
    }
}

TEST(GXPunkt, Arithmetic) {
    CGXPunkt a(1, 2, 3);
    const CGXPunkt b(4, -5, 6);
    EXPECT_POINT_NEAR(a + b, 5, -3, 9);
    EXPECT_POINT_NEAR(a - b, -3, 7, -3);
    EXPECT_POINT_NEAR(a * 2.0, 2, 4, 6);
    // Point times point multiplies coordinate by coordinate; it is not a dot product.
    EXPECT_POINT_NEAR(a * b, 4, -10, 18);
    EXPECT_EQ(&(a += b), &a);
    EXPECT_POINT_NEAR(a, 5, -3, 9);
    // From here a is still (5, -3, 9): minus b it becomes (1, 2, 3), and the factor -1 turns that
    // round.
    a -= b;
    a *= -1.0;
    EXPECT_POINT_NEAR(a, -1, -2, -3);
    EXPECT_DOUBLE_EQ(CGXPunkt(3, 4, 0).Length(), 5.0);
    EXPECT_DOUBLE_EQ(CGXPunkt(1, 1, 1).Distance(CGXPunkt(1, 4, 5)), 5.0);
}

TEST(GXPunkt, DeterminantIsTripleProduct) {
    EXPECT_DOUBLE_EQ(CGXPunkt::Determinant({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 1.0);
    EXPECT_DOUBLE_EQ(CGXPunkt::Determinant({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), -1.0);
    EXPECT_DOUBLE_EQ(CGXPunkt::Determinant({1, 1, 1}, {2, 2, 2}, {-3, -3, -3}), 0.0);
    // The rows form a triangular matrix, so the determinant is the product of the diagonal, 2 * 3
    // * 4 = 24.
    EXPECT_DOUBLE_EQ(CGXPunkt::Determinant({2, 0, 0}, {1, 3, 0}, {5, 7, 4}), 24.0);
}

TEST(GXPunkt, ProjectObliqueMapsTheAxes) {
    const double a = 7.0 * std::numbers::pi / 180.0;
    const double b = 42.0 * std::numbers::pi / 180.0;
    struct Case {
        CGXPunkt p;
        double x, y;
    };
    // The x axis tilts 7 degrees downwards, the y axis rises at 42 degrees shortened to 0.7, and z
    // points straight up. The mapping is linear, so the last case is the sum of the first three.
    const Case cases[] = {
        {{1, 0, 0}, std::cos(a), -std::sin(a)},
        {{0, 1, 0}, 0.7 * std::cos(b), 0.7 * std::sin(b)},
        {{0, 0, 1}, 0, 1},
        {{1, 1, 1}, std::cos(a) + 0.7 * std::cos(b), 1 - std::sin(a) + 0.7 * std::sin(b)},
    };
    for (const auto& c : cases) {
        // ProjectOblique changes the point in place and sets z to 0, hence the copy of the
        // constant case.
        CGXPunkt p = c.p;
        p.ProjectOblique();
        EXPECT_POINT_NEAR(p, c.x, c.y, 0.0);
    }
}

TEST(GXPunkt, SortMinMaxMakesBoundingCorners) {
    CGXPunkt a(3, 1, 5);
    CGXPunkt b(2, 4, 5);
    // Each coordinate is ordered on its own: x is exchanged, y is not. The results are box corners
    // and need not be either of the input points.
    CGXPunkt::SortMinMax(a, b);
    EXPECT_POINT_NEAR(a, 2, 1, 5);
    EXPECT_POINT_NEAR(b, 3, 4, 5);
}

TEST(GXPunkt, SortPointsByAxisKeepsEqualKeysInOrder) {
    CGXPunkt pts[] = {{5, 1, 9}, {1, 2, 8}, {3, 3, 7}, {1, 4, 6}, {2, 5, 5}};
    // Axis 0 is x and 1 is y. Points with equal keys must not change places, which the y values
    // below make visible.
    CGXPunkt::SortPoints(pts, 5, 0);
    const double xs[] = {1, 1, 2, 3, 5};
    const double ys[] = {2, 4, 5, 3, 1};  // the two points with x = 1 keep their order
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(pts[i].m_x, xs[i]);
        EXPECT_DOUBLE_EQ(pts[i].m_y, ys[i]);
    }
    CGXPunkt::SortPoints(pts, 5, 7);  // any other axis: z
    for (int i = 0; i + 1 < 5; ++i) EXPECT_LE(pts[i].m_z, pts[i + 1].m_z);
    CGXPunkt::SortPoints(pts, 5, 1);
    for (int i = 0; i + 1 < 5; ++i) EXPECT_LE(pts[i].m_y, pts[i + 1].m_y);
}

TEST(GXDPunkt, EqualityIncludesTheValue) {
    const CGXDPunkt a(1, 2, 3, 0.5);
    EXPECT_TRUE(a == CGXDPunkt(1, 2, 3, 0.5000005));
    // The value has a tolerance too: 5e-7 off passes above, 1e-5 off fails here.
    EXPECT_FALSE(a == CGXDPunkt(1, 2, 3, 0.50001));
    EXPECT_TRUE(a != CGXDPunkt(1, 2.1, 3, 0.5));
}

TEST(GXDPunkt, ArithmeticKeepsTheLeftValue) {
    const CGXDPunkt a(1, 2, 3, 0.25);
    const CGXDPunkt sum = a + CGXPunkt(1, 1, 1);
    EXPECT_POINT_NEAR(sum, 2, 3, 4);
    EXPECT_DOUBLE_EQ(sum.m_dValue, 0.25);
    // The right operand's 9.0 is ignored; only its coordinates take part.
    const CGXDPunkt diff = a - CGXDPunkt(1, 1, 1, 9.0);
    EXPECT_POINT_NEAR(diff, 0, 1, 2);
    EXPECT_DOUBLE_EQ(diff.m_dValue, 0.25);
    CGXDPunkt c = a;
    EXPECT_DOUBLE_EQ(c.m_dValue, 0.25);
    c += CGXPunkt(1, 0, 0);
    EXPECT_DOUBLE_EQ(c.m_dValue, 0.25);
}

}  // namespace

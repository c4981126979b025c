/*
 * Checks how a plane, given by an origin and two axis vectors, meets points, lines and other
 * planes. The calls report success as their return value and deliver the result through an
 * argument, so a test reads the result after a successful call or checks that a failed one left it
 * alone. Degenerate planes and empty lines are refused. The global planes serve as shared,
 * unchanged operands.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "framework/geometry/gx_flaeche.h"
#include "framework/geometry/gx_globals.h"
#include "tests/framework/geometry/geometry_expect.h"

namespace {

TEST(GXEbeneIntersect, LineMeetsPlane) {
    CGXPunkt x;
    // The meeting point lies beyond both given points: the line counts as unbounded.
    EXPECT_TRUE(g_PlaneXY.Intersect(CGXGerade(CGXPunkt(1, 1, 5), CGXPunkt(1, 1, 3)), x));
    EXPECT_POINT_NEAR(x, 1, 1, 0);
    const CGXGerade parallel(CGXPunkt(0, 0, 1), CGXPunkt(1, 0, 1));
    x.Set(7, 7, 7);
    EXPECT_FALSE(g_PlaneXY.Intersect(parallel, x));
    EXPECT_POINT_NEAR(x, 7, 7, 7);
    double d = 0.0;
    EXPECT_TRUE(g_PlaneXY.Distance(parallel, &d));
    EXPECT_DOUBLE_EQ(d, 1.0);
    // A line that crosses the plane has distance 0. Points get a signed distance, negative on the
    // side away from the normal.
    EXPECT_TRUE(g_PlaneXY.Distance(CGXGerade(CGXPunkt(0, 0, 1), CGXPunkt(1, 0, 2)), &d));
    EXPECT_DOUBLE_EQ(d, 0.0);
    EXPECT_TRUE(g_PlaneXY.Distance(CGXPunkt(3, 3, -2), &d));
    EXPECT_DOUBLE_EQ(d, -2.0);
    EXPECT_FALSE(g_NullPlane.Distance(CGXPunkt(3, 3, -2), &d));
    EXPECT_FALSE(g_PlaneXY.Distance(g_NullLine, &d));

    // The plane z = x, so the upright line at x = 2 meets it at z = 2.
    const CGXEbene slanted(CGXPunkt(0, 0, 0), CGXVektor(1, 0, 1), CGXVektor(0, 1, 0));
    EXPECT_TRUE(slanted.Intersect(CGXGerade(CGXPunkt(2, 5, 0), CGXPunkt(2, 5, 1)), x));
    EXPECT_POINT_NEAR(x, 2, 5, 2);
}

TEST(GXEbeneIntersect, LocalCoordinatesAlongRawAxes) {
    // u and v count in units of the axes as given, not in lengths: 1 / 2 = 0.5 and 1 / 4 = 0.25.
    const CGXEbene e(CGXPunkt(0, 0, 0), CGXVektor(2, 0, 0), CGXVektor(0, 4, 0));
    double u = 0.0;
    double v = 0.0;
    EXPECT_TRUE(e.GetLocalCoordinates(CGXPunkt(1, 1, 0), &u, &v));
    EXPECT_DOUBLE_EQ(u, 0.5);
    EXPECT_DOUBLE_EQ(v, 0.25);
    EXPECT_FALSE(e.GetLocalCoordinates(CGXPunkt(1, 1, 0.01), &u, &v));
    // Axes need not be perpendicular: (4,3,1) - (1,1,1) = (3,2,0) = 1 * (1,0,0) + 2 * (1,1,0).
    const CGXEbene oblique(CGXPunkt(1, 1, 1), CGXVektor(1, 0, 0), CGXVektor(1, 1, 0));
    EXPECT_TRUE(oblique.GetLocalCoordinates(CGXPunkt(4, 3, 1), &u, &v));
    EXPECT_DOUBLE_EQ(u, 1.0);
    EXPECT_DOUBLE_EQ(v, 2.0);
    EXPECT_FALSE(g_NullPlane.GetLocalCoordinates(CGXPunkt(0, 0, 0), &u, &v));
}

TEST(GXEbeneIntersect, EdgesOfTheParallelogram) {
    const CGXEbene e(CGXPunkt(1, 0, 0), CGXVektor(2, 0, 0), CGXVektor(0, 3, 0));
    // The old size shows that the list is replaced, not appended to. Edges 0 and 1 start at the
    // origin, 2 and 3 at the ends of the first and second axis.
    std::vector<CGXGerade> edges(7);
    EXPECT_TRUE(e.GetEdges(edges));
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_POINT_NEAR(edges[0].GetEndPoint(), 3, 0, 0);
    EXPECT_POINT_NEAR(edges[1].GetEndPoint(), 1, 3, 0);
    EXPECT_POINT_NEAR(edges[2].GetPunkt(), 3, 0, 0);
    EXPECT_POINT_NEAR(edges[2].GetEndPoint(), 3, 3, 0);
    EXPECT_POINT_NEAR(edges[3].GetPunkt(), 1, 3, 0);
}

TEST(GXEbeneIntersect, ProjectionOfLines) {
    CGXGerade out;
    EXPECT_TRUE(g_PlaneXY.ProjectLine(CGXGerade(CGXPunkt(0, 0, 1), CGXPunkt(2, 1, 5)), out));
    EXPECT_POINT_NEAR(out.GetPunkt(), 0, 0, 0);
    EXPECT_POINT_NEAR(out.GetEndPoint(), 2, 1, 0);
    // A line along the normal would shrink to a point.
    EXPECT_FALSE(g_PlaneXY.ProjectLine(CGXGerade(CGXPunkt(1, 1, 1), CGXPunkt(1, 1, 5)), out));

    // In the plane, the first and third run from 0 to 2 and from 1 to 3 on the x axis and the
    // fourth joins at 3, which makes one line from 0 to 4.
    std::vector<CGXGerade> lines = {
        CGXGerade(CGXPunkt(0, 0, 1), CGXPunkt(2, 0, 1)), CGXGerade(CGXPunkt(5, 5, 0), CGXPunkt(6, 5, 0)),
        CGXGerade(CGXPunkt(1, 0, -1), CGXPunkt(3, 0, -1)),
        CGXGerade(CGXPunkt(3, 0, 4), CGXPunkt(4, 0, 4)),  // touches the merged line
    };
    EXPECT_TRUE(g_PlaneXY.ProjectLines(lines));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_POINT_NEAR(lines[0].GetPunkt(), 0, 0, 0);
    EXPECT_POINT_NEAR(lines[0].GetEndPoint(), 4, 0, 0);
    EXPECT_POINT_NEAR(lines[1].GetPunkt(), 5, 5, 0);
    EXPECT_FALSE(g_NullPlane.ProjectLines(lines));
}

TEST(GXEbeneIntersect, SegmentSides) {
    struct Case {
        CGXPunkt a, b;
        BOOL oneSide;
    };
    // A single end on the plane gives FALSE, while both ends on it give TRUE.
    const Case cases[] = {
        {{0, 0, 1}, {0, 0, 2}, TRUE}, {{0, 0, 1}, {0, 0, -1}, FALSE}, {{0, 0, 0}, {0, 0, 1}, FALSE},
        {{5, 5, 0}, {6, 5, 0}, TRUE}, {{1, 1, 1}, {1, 1, 1}, TRUE},
    };
    for (const auto& c : cases) EXPECT_EQ(g_PlaneXY.IsSegmentOnOneSide(c.a, c.b), c.oneSide);
}

TEST(GXEbeneIntersect, PerpendicularAndNormal) {
    CGXGerade out;
    EXPECT_TRUE(g_PlaneXY.GetPerpendicular(CGXPunkt(1, 2, 3), out));
    EXPECT_POINT_NEAR(out.GetEndPoint(), 1, 2, 0);
    // A point on the plane still succeeds, with an empty line as the result.
    EXPECT_TRUE(g_PlaneXY.GetPerpendicular(CGXPunkt(1, 2, 0), out));
    EXPECT_TRUE(out.IsEmpty());
    const CGXEbene e(CGXPunkt(0, 0, 0), CGXVektor(2, 0, 0), CGXVektor(0, 3, 0));
    EXPECT_TRUE(e.GetNormalAt(1, 1, out));
    EXPECT_POINT_NEAR(out.GetPunkt(), 2, 3, 0);
    // The direction is the raw cross product of the axes, 2 * 3 = 6 long, not a unit vector.
    EXPECT_POINT_NEAR(out.m_Direction, 0, 0, 6);
    EXPECT_FALSE(g_NullPlane.GetNormalAt(0, 0, out));
}

TEST(GXEbeneIntersect, PlanePlaneDirection) {
    CGXGerade out;
    ASSERT_TRUE(g_PlaneXY.IntersectPlane(g_PlaneYZ, out));
    EXPECT_POINT_NEAR(out.GetPunkt(), 0, 0, 0);
    // The line is the y axis; which way its direction points is left open.
    EXPECT_NEAR(std::fabs(out.m_Direction.m_x), 0.0, kNear);
    EXPECT_NEAR(std::fabs(out.m_Direction.m_z), 0.0, kNear);
    EXPECT_GT(std::fabs(out.m_Direction.m_y), 0.5);
    EXPECT_FALSE(g_PlaneXY.IntersectPlane(CGXEbene(0, CGXPunkt(0, 0, 4)), out));
    EXPECT_FALSE(g_PlaneXY.IntersectPlane(g_NullPlane, out));
}

TEST(GXEbeneIntersect, SectionOfParallelogram) {
    const CGXEbene square(CGXPunkt(0, 0, 0), CGXVektor(2, 0, 0), CGXVektor(0, 2, 0));
    struct Case {
        CGXEbene cut;
        CGXPunkt a, b;
    };
    // The first two cuts run parallel to a pair of edges and cross two edge lines. The third
    // crosses four, at (1,0), (0,1), (2,-1) and (-1,2), and the two points lying on edges are the
    // result.
    const Case cases[] = {
        {CGXEbene(2, CGXPunkt(1, 0, 0)), {1, 0, 0}, {1, 2, 0}},
        {CGXEbene(2, CGXPunkt(3, 0, 0)), {3, 0, 0}, {3, 2, 0}},  // outside: no segment test with two points
        {CGXEbene(CGXPunkt(1, 0, 0), CGXVektor(-1, 1, 0), CGXVektor(0, 0, 1)), {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        CGXGerade out;
        ASSERT_TRUE(square.GetSection(c.cut, out));
        EXPECT_POINT_NEAR(out.GetPunkt(), c.a.m_x, c.a.m_y, c.a.m_z);
        EXPECT_POINT_NEAR(out.GetEndPoint(), c.b.m_x, c.b.m_y, c.b.m_z);
    }
    CGXGerade out;
    EXPECT_FALSE(square.GetSection(CGXEbene(0, CGXPunkt(0, 0, 1)), out));
}

TEST(GXEbeneIntersect, AnglesBetweenPlanesKeepTheirOddOffsets) {
    struct Case {
        CGXEbene other;
        double angle;
    };
    // Not the plain angle between the normals: 0 gives -π/2 and 2π/3 gives 2π/3 - π/2 = π/6, but a
    // right angle gives π.
    const Case cases[] = {
        {CGXEbene(0, CGXPunkt(0, 0, 3)), -std::numbers::pi / 2},  // parallel
        {g_PlaneYZ, std::numbers::pi},                            // perpendicular
        // normals enclosing 2π/3
        {CGXEbene(CGXPunkt(0, 0, 0), CGXVektor(1, 0, 0), CGXVektor(0, -0.5, -std::sqrt(0.75))),
         std::numbers::pi / 6},
    };
    for (const auto& c : cases) {
        double a = 0.0;
        EXPECT_TRUE(g_PlaneXY.GetAngle(c.other, &a));
        EXPECT_NEAR(a, c.angle, 1e-9);
    }
    double a = 0.0;
    EXPECT_FALSE(g_PlaneXY.GetAngle(g_NullPlane, &a));
}

TEST(GXEbeneIntersect, AngleOfLineAndPlane) {
    double a = -1.0;
    // The direction falls towards the plane, yet the angle comes out positive.
    EXPECT_TRUE(g_PlaneXY.GetAngle(CGXGerade(CGXPunkt(0, 0, 1), CGXPunkt(1, 0, 0)), &a));
    EXPECT_NEAR(a, std::numbers::pi / 4, 1e-12);
    EXPECT_TRUE(g_PlaneXY.GetAngle(CGXGerade(CGXPunkt(0, 0, 0), CGXPunkt(1, 1, 0)), &a));
    EXPECT_DOUBLE_EQ(a, 0.0);
    EXPECT_TRUE(g_PlaneXY.GetAngle(CGXGerade(CGXPunkt(0, 0, 0), CGXPunkt(0, 0, 3)), &a));
    EXPECT_NEAR(a, std::numbers::pi / 2, 1e-12);
    EXPECT_FALSE(g_PlaneXY.GetAngle(g_NullLine, &a));
}

TEST(GXFlaeche, BaseAnswersEmptyHanded) {
    CGXFlaeche f;
    EXPECT_EQ(f.m_nType, GX_FLAECHE);
    EXPECT_TRUE(f.IsDegenerate());
    EXPECT_FALSE(f.IsEmpty());
    // Without hits the list keeps its two old entries instead of being cleared.
    std::vector<CGXPunkt> pts(2);
    EXPECT_EQ(f.IntersectLine(CGXGerade(CGXPunkt(0, 0, 0), CGXPunkt(1, 0, 0)), pts), 0);
    EXPECT_EQ(pts.size(), 2u);
    EXPECT_FALSE(f.Contains(g_Origin));
    EXPECT_FALSE(f.IsOnBoundary(g_Origin, nullptr, TRUE));
    // Qualified to reach the plane's own Set; the centre is then the plane's origin.
    f.CGXEbene::Set(CGXPunkt(1, 2, 3), CGXVektor(1, 0, 0), CGXVektor(0, 1, 0));
    EXPECT_POINT_NEAR(f.GetCenter(), 1, 2, 3);
}

}  // namespace

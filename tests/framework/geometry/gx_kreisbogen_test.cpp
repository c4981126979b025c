#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "framework/geometry/gx_globals.h"
#include "framework/geometry/gx_kreisbogen.h"
#include "tests/framework/geometry/geometry_expect.h"

namespace {

CGXKreisbogen UnitHalfCircle() {
    return CGXKreisbogen(g_NullPlane, CGXPunkt(1, 0, 0), CGXPunkt(0, 1, 0), CGXPunkt(-1, 0, 0));
}

CGXKreisbogen UnitCircle() {
    return CGXKreisbogen(g_PlaneXY, 1.0, 0.0, 0.0);
}

TEST(GXKreisbogen, SetArcNormalises) {
    CGXKreisbogen k = UnitCircle();
    k.SetArc(-2, -std::numbers::pi / 2, 0);
    EXPECT_DOUBLE_EQ(k.m_dRadius, 2.0);
    EXPECT_NEAR(k.m_dStart, 3 * std::numbers::pi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(k.m_dSweep, 2 * std::numbers::pi);
    EXPECT_TRUE(k.IsFullCircle());
    k.SetArc(1, 0, -std::numbers::pi / 2);
    EXPECT_NEAR(k.m_dSweep, 3 * std::numbers::pi / 2, 1e-12);
    EXPECT_FALSE(k.IsFullCircle());
    EXPECT_EQ(k.m_nType, GX_KREISBOGEN);
}

TEST(GXKreisbogen, ThroughThreePoints) {
    const CGXKreisbogen k = UnitHalfCircle();
    EXPECT_POINT_NEAR(k.GetCenter(), 0, 0, 0);
    EXPECT_NEAR(k.m_dRadius, 1.0, 1e-12);
    EXPECT_NEAR(k.m_dSweep, std::numbers::pi, 1e-12);
    EXPECT_NEAR(k.m_dStart, 5 * std::numbers::pi / 4, 1e-12);
    EXPECT_POINT_NEAR(k.GetNormal(), 0, 0, 1);
    EXPECT_POINT_NEAR(k.GetStartPoint(), 1, 0, 0);
    EXPECT_POINT_NEAR(k.PointAt(std::numbers::pi / 2), 0, 1, 0);
    EXPECT_POINT_NEAR(k.PointAt(std::numbers::pi), -1, 0, 0);

    // Reversed order: the same circle, running about −z over (0, 1, 0).
    const CGXKreisbogen r(g_NullPlane, CGXPunkt(-1, 0, 0), CGXPunkt(0, 1, 0), CGXPunkt(1, 0, 0));
    EXPECT_POINT_NEAR(r.GetNormal(), 0, 0, -1);
    EXPECT_POINT_NEAR(r.GetStartPoint(), -1, 0, 0);
    EXPECT_POINT_NEAR(r.PointAt(r.m_dSweep / 2), 0, 1, 0);
    EXPECT_POINT_NEAR(r.PointAt(r.m_dSweep), 1, 0, 0);

    const CGXKreisbogen moved(g_NullPlane, CGXPunkt(11, 10, 5), CGXPunkt(10, 11, 5), CGXPunkt(9, 10, 5));
    EXPECT_POINT_NEAR(moved.GetCenter(), 10, 10, 5);
    EXPECT_NEAR(moved.m_dRadius, 1.0, 1e-12);
    EXPECT_NEAR(moved.m_dSweep, std::numbers::pi, 1e-12);

    // In a given plane the points are projected into it.
    CGXKreisbogen inPlane;
    ASSERT_TRUE(
        inPlane.SetThroughPoints(g_PlaneXY, CGXPunkt(2, 0, 0), CGXPunkt(0, 2, 0), CGXPunkt(-2, 0, 0)));
    EXPECT_NEAR(inPlane.m_dRadius, 2.0, 1e-12);
    EXPECT_NEAR(inPlane.m_dStart, 0.0, 1e-12);
    EXPECT_NEAR(inPlane.m_dSweep, std::numbers::pi, 1e-12);
}

TEST(GXKreisbogen, CollinearPointsLeaveTheArcUnchanged) {
    CGXKreisbogen k = UnitHalfCircle();
    for (const CGXEbene* plane : {&g_NullPlane, &g_PlaneXY}) {
        EXPECT_FALSE(k.SetThroughPoints(*plane, CGXPunkt(0, 0, 0), CGXPunkt(1, 1, 0), CGXPunkt(2, 2, 0)));
        EXPECT_POINT_NEAR(k.GetCenter(), 0, 0, 0);
        EXPECT_POINT_NEAR(k.GetNormal(), 0, 0, 1);
        EXPECT_NEAR(k.m_dRadius, 1.0, 1e-12);
        EXPECT_NEAR(k.m_dStart, 5 * std::numbers::pi / 4, 1e-12);
        EXPECT_NEAR(k.m_dSweep, std::numbers::pi, 1e-12);
    }
}

TEST(GXKreisbogen, BoundaryTestsWithAndWithoutSweep) {
    const CGXKreisbogen k = UnitHalfCircle();
    double a = -1.0;
    EXPECT_TRUE(k.IsOnBoundary(CGXPunkt(0, -1, 0), &a, FALSE));
    EXPECT_NEAR(a, 3 * std::numbers::pi / 2, 1e-12);
    a = -1.0;
    EXPECT_FALSE(k.IsOnBoundary(CGXPunkt(0, -1, 0), &a, TRUE));
    EXPECT_NEAR(a, 3 * std::numbers::pi / 2, 1e-12);  // written also when the sweep check fails
    EXPECT_TRUE(k.IsOnBoundary(CGXPunkt(1, 0, 0), &a, TRUE));
    EXPECT_NEAR(std::fmod(a, 2 * std::numbers::pi), 0.0, 1e-9);
    EXPECT_TRUE(k.IsOnBoundary(k.PointAt(-0.0000005), &a, TRUE));
    EXPECT_FALSE(k.IsOnBoundary(k.PointAt(-0.00001), &a, TRUE));
    EXPECT_TRUE(k.IsOnBoundary(k.PointAt(std::numbers::pi + 0.0000005), &a, TRUE));
    EXPECT_FALSE(k.IsOnBoundary(CGXPunkt(0.5, 0, 0), &a, FALSE));
    EXPECT_FALSE(k.IsOnBoundary(CGXPunkt(0, 1, 0.1), &a, FALSE));
    EXPECT_TRUE(UnitCircle().IsOnBoundary(CGXPunkt(0, -1, 0), &a, TRUE));  // full circle
}

TEST(GXKreisbogen, DiscContainmentAndDistances) {
    const CGXKreisbogen k = UnitHalfCircle();
    EXPECT_TRUE(k.Contains(CGXPunkt(0, -0.5, 0)));
    EXPECT_TRUE(k.Contains(CGXPunkt(1.0000005, 0, 0)));
    EXPECT_FALSE(k.Contains(CGXPunkt(0, -1.1, 0)));
    EXPECT_FALSE(k.Contains(CGXPunkt(0, 0, 0.5)));

    struct Case {
        CGXPunkt p;
        double d;
        int side;
    };
    const Case cases[] = {{{3, 0, 0}, 2, 2}, {{0.5, 0, 0}, 0.5, 0}, {{0, 0, 0}, 1, 0}, {{0, 0, 2}, 1, 2}};
    for (const auto& c : cases) {
        double d = -1.0;
        int side = -1;
        EXPECT_TRUE(k.GetDistance(c.p, &d, &side));
        EXPECT_NEAR(d, c.d, 1e-12);
        EXPECT_EQ(side, c.side);
    }
    double a = 0.0;
    EXPECT_TRUE(UnitCircle().GetChordAngle(std::sqrt(2.0), &a));
    EXPECT_NEAR(a, std::numbers::pi / 2, 1e-12);
    EXPECT_FALSE(CGXKreisbogen().GetChordAngle(1.0, &a));
    EXPECT_TRUE(CGXKreisbogen().IsEmpty());
    EXPECT_TRUE(CGXKreisbogen(g_PlaneXY, 0.0, 0, 0).IsEmpty());
}

TEST(GXKreisbogen, ProjectionAndNearestPoint) {
    const CGXKreisbogen k(g_PlaneXY, 2.0, 0.0, std::numbers::pi);
    double a = 0.0;
    double dist = 0.0;
    EXPECT_TRUE(k.Project(CGXPunkt(0, 5, 0), &a, &dist));
    EXPECT_NEAR(a, std::numbers::pi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(dist, 3.0);
    CGXPunkt out;
    EXPECT_TRUE(k.GetNearestPoint(CGXPunkt(1, 1, 0), out, &dist));
    EXPECT_POINT_NEAR(out, std::sqrt(2.0), std::sqrt(2.0), 0);
    EXPECT_FALSE(k.Project(CGXPunkt(0, 0, 0), &a, &dist));
    int half = -1;
    EXPECT_TRUE(k.IsInSecondHalf(CGXPunkt(-1, 1, 0), &half));
    EXPECT_EQ(half, 1);
    EXPECT_TRUE(k.IsInSecondHalf(CGXPunkt(1, 1, 0), &half));
    EXPECT_EQ(half, 0);
    EXPECT_TRUE(k.IsNearerEnd(k.PointAt(0.9 * std::numbers::pi)));
    EXPECT_FALSE(k.IsNearerEnd(k.PointAt(0.1 * std::numbers::pi)));
    EXPECT_FALSE(k.IsNearerEnd(k.PointAt(-0.1 * std::numbers::pi)));  // just before the start
    EXPECT_TRUE(k.IsNearerEnd(k.PointAt(1.4 * std::numbers::pi)));    // past the end
    EXPECT_FALSE(k.IsNearerEnd(CGXPunkt(-1, 0.1, 0)));                // off the circle
}

TEST(GXKreisbogen, TangentRunsWithTheArc) {
    const CGXKreisbogen k = UnitCircle();
    CGXGerade t;
    ASSERT_TRUE(k.GetTangent(0.0, 2.0, t));
    EXPECT_POINT_NEAR(t.GetPunkt(), 1, -1, 0);
    EXPECT_POINT_NEAR(t.GetEndPoint(), 1, 1, 0);
    ASSERT_TRUE(k.GetTangent(std::numbers::pi / 2, 1.0, t));
    EXPECT_POINT_NEAR(t.GetPunkt(), 0.5, 1, 0);
    EXPECT_POINT_NEAR(t.GetEndPoint(), -0.5, 1, 0);
    EXPECT_FALSE(k.GetTangent(0.0, 0.0, t));
}

TEST(GXKreisbogen, ApproximationCounts) {
    const CGXKreisbogen half(g_PlaneXY, 1.0, 0.0, std::numbers::pi);
    const CGXKreisbogen wide(g_PlaneXY, 1.0, 0.0, 100.0 * std::numbers::pi / 180.0);
    struct Case {
        const CGXKreisbogen* arc;
        int perCircle, segments;
    };
    const Case cases[] = {{&half, 8, 4}, {&wide, 8, 3}, {&half, -3, 3}, {&half, 0, 0}};
    for (const auto& c : cases) {
        std::vector<CGXGerade> segs(1);
        std::vector<CGXPunkt> pts(1);
        EXPECT_EQ(c.arc->GetSegments(segs, c.perCircle), c.segments);
        EXPECT_EQ(segs.size(), 1u + c.segments);  // appended, not cleared
        const int n = c.arc->GetPoints(pts, c.perCircle);
        EXPECT_EQ(n, c.segments == 0 ? 0 : c.segments + 1);
        EXPECT_EQ(pts.size(), 1u + n);
    }
    std::vector<CGXPunkt> pts;
    half.GetPoints(pts, 8);
    EXPECT_POINT_NEAR(pts[0], 1, 0, 0);
    EXPECT_POINT_NEAR(pts[2], 0, 1, 0);
    EXPECT_POINT_NEAR(pts[4], -1, 0, 0);
}

TEST(GXKreisbogen, LineIntersections) {
    const CGXKreisbogen k = UnitCircle();
    std::vector<CGXPunkt> pts;
    ASSERT_EQ(k.IntersectLine(CGXGerade(CGXPunkt(-2, 0.5, 0), CGXPunkt(2, 0.5, 0)), pts), 2);
    EXPECT_POINT_NEAR(pts[0], -std::sqrt(0.75), 0.5, 0);
    EXPECT_POINT_NEAR(pts[1], std::sqrt(0.75), 0.5, 0);
    ASSERT_EQ(k.IntersectLine(CGXGerade(CGXPunkt(-2, 1, 0), CGXPunkt(2, 1, 0)), pts), 1);
    EXPECT_POINT_NEAR(pts[0], 0, 1, 0);
    ASSERT_EQ(k.IntersectLine(CGXGerade(CGXPunkt(0, 1, 3), CGXPunkt(0, 1, 2)), pts), 1);
    EXPECT_POINT_NEAR(pts[0], 0, 1, 0);
    EXPECT_EQ(k.IntersectLine(CGXGerade(CGXPunkt(0, 0.5, 3), CGXPunkt(0, 0.5, 2)), pts), 0);
    EXPECT_EQ(k.IntersectLine(CGXGerade(CGXPunkt(-2, 2, 0), CGXPunkt(2, 2, 0)), pts), 0);
    EXPECT_EQ(k.IntersectLine(CGXGerade(CGXPunkt(-2, 0, 1), CGXPunkt(2, 0, 1)), pts), 0);  // parallel above
}

TEST(GXKreisbogen, CircleIntersections) {
    const CGXKreisbogen a = UnitCircle();
    const CGXKreisbogen b(CGXEbene(0, CGXPunkt(1, 0, 0)), 1.0, 0.0, 0.0);
    CGXPunkt pts[2];
    ASSERT_EQ(a.IntersectCircle(b, pts), 2);
    EXPECT_NEAR(pts[0].m_x, 0.5, kNear);
    EXPECT_NEAR(pts[1].m_x, 0.5, kNear);
    EXPECT_NEAR(std::fabs(pts[0].m_y), std::sqrt(0.75), kNear);
    EXPECT_NEAR(pts[0].m_y, -pts[1].m_y, kNear);
    // A centre offset along y takes the other radical-line branch.
    const CGXKreisbogen c(CGXEbene(0, CGXPunkt(0, 1, 0)), 1.0, 0.0, 0.0);
    ASSERT_EQ(a.IntersectCircle(c, pts), 2);
    EXPECT_NEAR(pts[0].m_y, 0.5, kNear);
    EXPECT_NEAR(std::fabs(pts[0].m_x), std::sqrt(0.75), kNear);

    EXPECT_EQ(a.IntersectCircle(CGXKreisbogen(g_PlaneXY, 3.0, 0, 0), pts), 0);  // concentric
    EXPECT_EQ(a.IntersectCircle(CGXKreisbogen(CGXEbene(0, CGXPunkt(0, 0, 1)), 1.0, 0, 0), pts), 0);
    EXPECT_EQ(a.IntersectCircle(CGXKreisbogen(CGXEbene(0, CGXPunkt(5, 0, 0)), 1.0, 0, 0), pts), 0);
}

TEST(GXKreisbogen, IntersectionNearAnEnd) {
    // Quarter arc from (1,0) to (0,1); the horizontal line y = 0.5 meets the circle twice.
    const CGXKreisbogen k(g_PlaneXY, 1.0, 0.0, std::numbers::pi / 2);
    const CGXGerade line(CGXPunkt(-2, 0.5, 0), CGXPunkt(2, 0.5, 0));
    CGXPunkt out;
    // (√.75, .5) lies at 30° (nearer the start), (−√.75, .5) at 150° (nearer the end).
    ASSERT_TRUE(k.GetIntersectionNear(line, TRUE, out));
    EXPECT_POINT_NEAR(out, std::sqrt(0.75), 0.5, 0);
    ASSERT_TRUE(k.GetIntersectionNear(line, FALSE, out));
    EXPECT_POINT_NEAR(out, -std::sqrt(0.75), 0.5, 0);
    // Both points nearer the end: the one nearest the end wins.
    const CGXGerade high(CGXPunkt(-2, 0.9, 0), CGXPunkt(2, 0.9, 0));
    ASSERT_TRUE(k.GetIntersectionNear(high, FALSE, out));
    EXPECT_NEAR(out.m_x, std::sqrt(1 - 0.81), kNear);
    EXPECT_FALSE(k.GetIntersectionNear(high, TRUE, out));
    EXPECT_FALSE(k.GetIntersectionNear(CGXGerade(CGXPunkt(-2, 3, 0), CGXPunkt(2, 3, 0)), TRUE, out));
}

TEST(GXKreisbogen, ExtendSegmentToArc) {
    const CGXKreisbogen k = UnitCircle();
    const CGXGerade seg(CGXPunkt(0, -2, 0), CGXPunkt(0, -1.5, 0));
    CGXGerade out;
    ASSERT_TRUE(k.Extend(seg, TRUE, out));
    EXPECT_POINT_NEAR(out.GetPunkt(), 0, -1.5, 0);
    EXPECT_POINT_NEAR(out.GetEndPoint(), 0, -1, 0);
    EXPECT_FALSE(k.Extend(seg, FALSE, out));
    // From inside, backwards: the larger t before the start is the nearer crossing.
    const CGXGerade inside(CGXPunkt(0, 0.5, 0), CGXPunkt(0, 0.6, 0));
    ASSERT_TRUE(k.Extend(inside, FALSE, out));
    EXPECT_POINT_NEAR(out.GetEndPoint(), 0, -1, 0);
    // An arc not reaching the crossing gives none.
    const CGXKreisbogen upper(g_PlaneXY, 1.0, 0.0, std::numbers::pi);
    EXPECT_FALSE(upper.Extend(seg, TRUE, out) && out.GetEndPoint() == CGXPunkt(0, -1, 0));
    ASSERT_TRUE(upper.Extend(seg, TRUE, out));
    EXPECT_POINT_NEAR(out.GetEndPoint(), 0, 1, 0);
}

}  // namespace

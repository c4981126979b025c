/*
 * Checks lines stored as a start point and a direction, where parameter 0 is the start and 1 the
 * end point. The same object serves as an unbounded line or as a segment, depending on the method
 * or a flag, and many cases sit just where the two differ. Results come back through arguments,
 * with the return value telling whether they exist. Empty, parallel or skew lines lead to a
 * refusal where no unique answer exists. The last test repeats such operations relative to a
 * plane, which decides what left, angle and perpendicular mean.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "framework/geometry/gx_globals.h"
#include "tests/framework/geometry/geometry_expect.h"

namespace {

TEST(GXGerade, PointsAndLength) {
    CGXGerade g(CGXPunkt(1, 1, 0), CGXPunkt(4, 5, 0));
    EXPECT_EQ(g.m_nType, GX_GERADE);
    EXPECT_POINT_NEAR(g.m_Direction, 3, 4, 0);
    EXPECT_POINT_NEAR(g.GetEndPoint(), 4, 5, 0);
    EXPECT_POINT_NEAR(g.PointAt(0.5), 2.5, 3, 0);
    // The argument is a parameter, so 0.5 gives half of 5.
    EXPECT_DOUBLE_EQ(g.Length(1.0), 5.0);
    EXPECT_DOUBLE_EQ(g.Length(0.5), 2.5);
    g.Reverse();
    EXPECT_POINT_NEAR(g.GetPunkt(), 4, 5, 0);
    EXPECT_POINT_NEAR(g.GetEndPoint(), 1, 1, 0);
    EXPECT_TRUE(g_NullLine.IsEmpty());
    // Points 5e-7 apart count as one, which leaves the line without a direction.
    EXPECT_TRUE(CGXGerade(CGXPunkt(1, 1, 1), CGXPunkt(1, 1, 1.0000005)).IsEmpty());
}

TEST(GXGerade, ContainsWithAndWithoutSegment) {
    const CGXGerade g(CGXPunkt(0, 0, 0), CGXPunkt(2, 0, 0));
    struct Case {
        CGXPunkt p;
        BOOL line, segment;
        double t;
    };
    // The ends have a small tolerance in the parameter: 2.0000018 / 2 = 1.0000009 passes, 2.00002
    // / 2 = 1.00001 does not.
    const Case cases[] = {
        {{1, 0, 0}, TRUE, TRUE, 0.5},
        {{3, 0, 0}, TRUE, FALSE, 1.5},
        {{-0.000001, 0, 0}, TRUE, TRUE, -0.0000005},  // just before the start
        {{2.0000018, 0, 0}, TRUE, TRUE, 1.0000009},   // just past the end
        {{2.00002, 0, 0}, TRUE, FALSE, 1.00001},
        {{1, 0.001, 0}, FALSE, FALSE, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        double t = -9.0;
        EXPECT_EQ(g.Contains(c.p, &t, FALSE), c.line);
        // The parameter is written even when the point is off the line; 0.5 then belongs to its
        // foot.
        EXPECT_NEAR(t, c.t, 1e-12);
        EXPECT_EQ(g.Contains(c.p, &t, TRUE), c.segment);
    }
    double t = -9.0;
    EXPECT_FALSE(g_NullLine.Contains(g_Origin, &t, FALSE));
    EXPECT_DOUBLE_EQ(t, -9.0);
}

TEST(GXGerade, IsOnSegment) {
    const CGXPunkt a(0, 0, 0);
    const CGXPunkt b(4, 0, 0);
    EXPECT_TRUE(CGXPunkt(0, 0, 0).IsOnSegment(a, b));
    EXPECT_TRUE(CGXPunkt(4, 0, 0).IsOnSegment(a, b));
    EXPECT_TRUE(CGXPunkt(1, 0, 0).IsOnSegment(CGXGerade(a, b)));
    EXPECT_FALSE(CGXPunkt(5, 0, 0).IsOnSegment(a, b));
    EXPECT_FALSE(CGXPunkt(-1, 0, 0).IsOnSegment(a, b));
    EXPECT_FALSE(CGXPunkt(2, 0.1, 0).IsOnSegment(a, b));
}

TEST(GXGerade, IntersectionOfLines) {
    const CGXGerade a(CGXPunkt(0, 0, 0), CGXPunkt(1, 0, 0));
    // Crosses the x axis at y = 0, outside its own points from 1 to 2, so both lines count as
    // unbounded.
    const CGXGerade b(CGXPunkt(0, 1, 0), CGXPunkt(0, 2, 0));
    double t = -1.0;
    EXPECT_TRUE(a.GetIntersectionParameter(b, &t));
    EXPECT_DOUBLE_EQ(t, 0.0);
    CGXPunkt x(9, 9, 9);
    EXPECT_TRUE(a.Intersect(b, x));
    EXPECT_POINT_NEAR(x, 0, 0, 0);

    const CGXGerade skew(CGXPunkt(0, 1, 1), CGXPunkt(0, 2, 1));
    x.Set(9, 9, 9);
    EXPECT_FALSE(a.Intersect(skew, x));
    EXPECT_POINT_NEAR(x, 9, 9, 9);
    double d = 0.0;
    EXPECT_TRUE(a.Distance(skew, &d));
    // The sign of the distance between skew lines is left open.
    EXPECT_NEAR(std::fabs(d), 1.0, 1e-12);

    const CGXGerade parallel(CGXPunkt(0, 3, 0), CGXPunkt(5, 3, 0));
    // Parallel lines have no crossing parameter but still a distance, the same from either side.
    EXPECT_FALSE(a.GetIntersectionParameter(parallel, &t));
    EXPECT_TRUE(a.Distance(parallel, &d));
    EXPECT_DOUBLE_EQ(d, 3.0);
    EXPECT_TRUE(parallel.Distance(a, &d));
    EXPECT_DOUBLE_EQ(d, 3.0);

    // Lines in space, solved through the y/z and z pairs.
    const CGXGerade up(CGXPunkt(1, 1, -1), CGXPunkt(1, 1, 1));
    const CGXGerade diag(CGXPunkt(0, 0, 0), CGXPunkt(2, 2, 0));
    EXPECT_TRUE(diag.Intersect(up, x));
    EXPECT_POINT_NEAR(x, 1, 1, 0);
    EXPECT_TRUE(up.Intersect(diag, x));
    EXPECT_POINT_NEAR(x, 1, 1, 0);
    // The argument is taken as a segment: z from -1 to 1 contains the crossing at 0, z from 1 to 2
    // does not.
    EXPECT_TRUE(diag.IntersectsSegment(up));
    EXPECT_FALSE(diag.IntersectsSegment(CGXGerade(CGXPunkt(1, 1, 1), CGXPunkt(1, 1, 2))));
}

TEST(GXGerade, IntersectWithCallersTolerance) {
    const CGXGerade a(CGXPunkt(0, 0, 0), CGXPunkt(1, 0, 0));
    // Passes 0.001 above the first line. With the wider tolerance the result is the point on that
    // first line, hence z = 0.
    const CGXGerade nearlyMeets(CGXPunkt(0.5, -1, 0.001), CGXPunkt(0.5, 1, 0.001));
    CGXPunkt x;
    EXPECT_FALSE(a.Intersect(nearlyMeets, x));
    EXPECT_TRUE(a.Intersect(nearlyMeets, x, 0.01));
    EXPECT_POINT_NEAR(x, 0.5, 0, 0);
}

TEST(GXGerade, PerpendicularAndFoot) {
    const CGXGerade g(CGXPunkt(0, 0, 0), CGXPunkt(4, 0, 0));
    CGXGerade perp;
    EXPECT_TRUE(g.GetPerpendicular(CGXPunkt(3, 2, 0), perp));
    EXPECT_POINT_NEAR(perp.GetPunkt(), 3, 2, 0);
    EXPECT_POINT_NEAR(perp.GetEndPoint(), 3, 0, 0);
    // Refused for a point on the line, whereas the foot below is still found, with distance 0.
    EXPECT_FALSE(g.GetPerpendicular(CGXPunkt(1, 0, 0), perp));  // on the line

    double t = 0.0;
    double d = -1.0;
    EXPECT_TRUE(g.GetFootParameter(CGXPunkt(3, 2, 0), &t, &d));
    EXPECT_DOUBLE_EQ(t, 0.75);
    EXPECT_DOUBLE_EQ(d, 2.0);
    EXPECT_TRUE(g.GetFootParameter(CGXPunkt(1, 0, 0), &t, &d));
    EXPECT_DOUBLE_EQ(t, 0.25);
    EXPECT_DOUBLE_EQ(d, 0.0);
    CGXPunkt foot;
    EXPECT_TRUE(g.GetFoot(CGXPunkt(6, -1, 0), foot, &d));
    // The foot may lie past the end of the segment.
    EXPECT_POINT_NEAR(foot, 6, 0, 0);
    int half = -1;
    // The middle itself belongs to the second half; 1.9 / 4 = 0.475 does not.
    EXPECT_TRUE(g.IsInSecondHalf(CGXPunkt(2, 5, 0), &half));
    EXPECT_EQ(half, 1);
    EXPECT_TRUE(g.IsInSecondHalf(CGXPunkt(1.9, 5, 0), &half));
    EXPECT_EQ(half, 0);
    EXPECT_FALSE(g_NullLine.GetFoot(CGXPunkt(1, 1, 1), foot, &d));
    EXPECT_TRUE(g.Distance(CGXPunkt(2, 0, 0), &d));
    EXPECT_DOUBLE_EQ(d, 0.0);
    EXPECT_TRUE(g.Distance(CGXPunkt(2, 0, 3), &d));
    EXPECT_DOUBLE_EQ(d, 3.0);
}

TEST(GXGerade, ExtendUpToLine) {
    const CGXGerade seg(CGXPunkt(0, 0, 0), CGXPunkt(1, 0, 0));
    const CGXGerade target(CGXPunkt(3, -1, 0), CGXPunkt(3, 1, 0));
    CGXGerade out;
    // Called on the target; the segment to be extended is the argument. TRUE goes on from its end,
    // FALSE from its start. The result is the added piece, here from 1 to 3, not the lengthened
    // segment.
    EXPECT_TRUE(target.Extend(seg, TRUE, out, TRUE));
    EXPECT_POINT_NEAR(out.GetPunkt(), 1, 0, 0);
    EXPECT_POINT_NEAR(out.GetEndPoint(), 3, 0, 0);
    EXPECT_FALSE(target.Extend(seg, FALSE, out, TRUE));
    // A target that the segment already crosses is not extended to.
    EXPECT_FALSE(CGXGerade(CGXPunkt(0.5, -1, 0), CGXPunkt(0.5, 1, 0)).Extend(seg, TRUE, out, FALSE));
    // Bounded: the meeting point must lie on the target segment.
    const CGXGerade shortTarget(CGXPunkt(3, 1, 0), CGXPunkt(3, 2, 0));
    // The lines meet at (3,0,0), below the target's y range from 1 to 2.
    EXPECT_FALSE(shortTarget.Extend(seg, TRUE, out, TRUE));
    EXPECT_TRUE(shortTarget.Extend(seg, TRUE, out, FALSE));
    const CGXGerade behind(CGXPunkt(-2, -1, 0), CGXPunkt(-2, 1, 0));
    EXPECT_TRUE(behind.Extend(seg, FALSE, out, TRUE));
    EXPECT_POINT_NEAR(out.GetPunkt(), 0, 0, 0);
    EXPECT_POINT_NEAR(out.GetEndPoint(), -2, 0, 0);
}

TEST(GXGerade, HullOfCollinearSegments) {
    struct Case {
        CGXPunkt a0, a1, b0, b1;
        double x0, x1;
        bool overlap;
    };
    // The hull keeps the direction of the first line even where the second is reversed, and it
    // bridges gaps.
    const Case cases[] = {
        {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, 0, 3, true},
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0, 3, false},
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, 0, 2, true},    // touching
        {{0, 0, 0}, {4, 0, 0}, {3, 0, 0}, {-1, 0, 0}, -1, 4, true},  // reversed, covering the start
        {{0, 0, 0}, {4, 0, 0}, {1, 0, 0}, {2, 0, 0}, 0, 4, true},    // inside
    };
    for (const auto& c : cases) {
        const CGXGerade a(c.a0, c.a1);
        const CGXGerade b(c.b0, c.b1);
        CGXGerade h;
        ASSERT_TRUE(a.GetHull(b, h));
        EXPECT_POINT_NEAR(h.GetPunkt(), c.x0, 0, 0);
        EXPECT_POINT_NEAR(h.GetEndPoint(), c.x1, 0, 0);
        // Overlap shows in the lengths: a hull of 3 fits into 2 + 2, but not into 1 + 1, where a
        // gap of 1 remains.
        EXPECT_EQ(h.Length(1.0) <= a.Length(1.0) + b.Length(1.0) + 1e-6, c.overlap);
    }
    CGXGerade h;
    EXPECT_FALSE(CGXGerade(CGXPunkt(0, 0, 0), CGXPunkt(1, 0, 0))
                     .GetHull(CGXGerade(CGXPunkt(0, 1, 0), CGXPunkt(1, 1, 0)), h));
}

TEST(GXGerade, IntersectCoordinatePlanes) {
    // Passes through the origin at t = -1, so the three planes give the same point.
    const CGXGerade g(CGXPunkt(1, 2, 3), CGXPunkt(2, 4, 6));
    CGXPunkt p;
    for (char code : {0, 1, 2}) {
        ASSERT_TRUE(g.IntersectCoordinatePlane(p, code));
        EXPECT_POINT_NEAR(p, 0, 0, 0);
    }
    // z stays at 1, so the line does not reach the plane z = 0 of code 0.
    const CGXGerade flat(CGXPunkt(0, 0, 1), CGXPunkt(1, 1, 1));
    EXPECT_FALSE(flat.IntersectCoordinatePlane(p, 0));
    EXPECT_TRUE(flat.IntersectCoordinatePlane(p, 2));
    EXPECT_FALSE(g.IntersectCoordinatePlane(p, 3));
}

TEST(GXGerade, OperationsInPlane) {
    const CGXGerade g(CGXPunkt(0, 0, 0), CGXPunkt(4, 0, 0));
    double a = -1.0;
    EXPECT_TRUE(CGXGerade(CGXPunkt(0, 0, 0), CGXPunkt(0, -1, 0)).GetAngleInPlane(&a, g_PlaneXY));
    EXPECT_NEAR(a, 3 * std::numbers::pi / 2, 1e-12);

    // Opposite directions count as parallel, and the offset between the lines plays no part.
    const CGXGerade back(CGXPunkt(1, 1, 0), CGXPunkt(-3, 1, 0));
    const CGXGerade up(CGXPunkt(1, 1, 0), CGXPunkt(1, 3, 0));
    EXPECT_TRUE(g.IsParallelInPlane(back, g_PlaneXY));
    EXPECT_FALSE(g.IsParallelInPlane(up, g_PlaneXY));
    EXPECT_TRUE(g.IsPerpendicularInPlane(up, g_PlaneXY));
    EXPECT_FALSE(g.IsPerpendicularInPlane(back, g_PlaneXY));

    CGXGerade out;
    // Positive distances go to the left of the direction, negative ones to the right.
    EXPECT_TRUE(g.GetParallel(out, 1.0, g_PlaneXY));
    EXPECT_POINT_NEAR(out.GetPunkt(), 0, 1, 0);
    EXPECT_POINT_NEAR(out.GetEndPoint(), 4, 1, 0);
    EXPECT_TRUE(g.GetParallel(out, -2.0, g_PlaneXY));
    EXPECT_POINT_NEAR(out.GetPunkt(), 0, -2, 0);

    // The parameter picks the start, 0.5 * 4 = 2; the length follows it and must not be zero.
    EXPECT_TRUE(g.GetPerpendicularAt(out, 0.5, 3.0, g_PlaneXY));
    EXPECT_POINT_NEAR(out.GetPunkt(), 2, 0, 0);
    EXPECT_POINT_NEAR(out.GetEndPoint(), 2, 3, 0);
    EXPECT_FALSE(g.GetPerpendicularAt(out, 0.5, 0.0, g_PlaneXY));

    CGXGerade r = g;
    // Turns about the point at parameter 0.5, (2,0,0): the start, 2 to its left, ends up 2 below
    // it.
    r.Rotate(0.5, std::numbers::pi / 2, g_PlaneXY);
    EXPECT_POINT_NEAR(r.GetPunkt(), 2, -2, 0);
    EXPECT_POINT_NEAR(r.GetEndPoint(), 2, 2, 0);
    // A line along the normal has no direction within the plane to run parallel to.
    EXPECT_FALSE(CGXGerade(CGXPunkt(0, 0, 0), CGXPunkt(0, 0, 1)).GetParallel(out, 1.0, g_PlaneXY));
}

}  // namespace

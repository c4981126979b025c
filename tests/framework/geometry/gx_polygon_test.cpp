/*
 * Checks polylines whose vertices carry a fourth number, the bulge of the edge that leaves them: 0
 * for a straight edge, otherwise an arc. The tests fill the vertex list directly through one
 * helper, then ask the polygon for edges by index and compare centres, radii, lengths and points
 * with hand-worked values. Vertices are given in the coordinates of the polygon's plane, while the
 * points that come back are global. Later tests use the same edges to find the nearest one, to
 * extend a line to the outline, to flatten arcs into points and to copy a polygon.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "framework/geometry/gx_globals.h"
#include "framework/geometry/gx_polygon.h"
#include "tests/framework/geometry/geometry_expect.h"

namespace {

// Writes m_Points directly, so a test can set up zero-length edges or a single vertex as it likes.
// The list is taken by value and moved in, which leaves the caller's data alone.
CGXPolygon Polyline(std::vector<CGXDPunkt> vertices, const CGXEbene& plane = g_PlaneXY) {
    CGXPolygon p(plane);
    p.m_Points = std::move(vertices);
    return p;
}

TEST(GXPolygon, HalfCircleEdge) {
    // The bulge is the tangent of a quarter of the swept angle: 4 * atan(1) = pi, a half circle. A
    // positive bulge lies to the right of the direction of travel, here below the chord.
    const CGXPolygon p = Polyline({{0, 0, 0, 1}, {2, 0, 0, 0}});
    EXPECT_EQ(p.m_nType, GX_POLYGON);
    EXPECT_EQ(p.GetUpperBound(), 1);
    CGXKreisbogen arc;
    ASSERT_TRUE(p.GetEdgeArc(0, arc));
    EXPECT_POINT_NEAR(arc.GetCenter(), 1, 0, 0);
    EXPECT_NEAR(arc.m_dRadius, 1.0, 1e-12);
    EXPECT_POINT_NEAR(arc.GetStartPoint(), 2, 0, 0);  // from vertex 1 back to vertex 0
    EXPECT_NEAR(p.GetEdgeLength(0), std::numbers::pi, 1e-12);
    CGXPunkt mid;
    ASSERT_TRUE(p.GetEdgePoint(0, 0.5, mid));
    EXPECT_POINT_NEAR(mid, 1, -1, 0);
    // The parameter follows vertex order, 0 at vertex 0 and 1 at vertex 1, even though the arc
    // object starts at vertex 1.
    ASSERT_TRUE(p.GetEdgePoint(0, 0.0, mid));
    EXPECT_POINT_NEAR(mid, 0, 0, 0);
    ASSERT_TRUE(p.GetEdgePoint(0, 1.0, mid));
    EXPECT_POINT_NEAR(mid, 2, 0, 0);
    EXPECT_EQ(p.GetEdgeKind(0), GX_KREISBOGEN);

    const CGXPolygon left = Polyline({{0, 0, 0, -1}, {2, 0, 0, 0}});
    ASSERT_TRUE(left.GetEdgePoint(0, 0.5, mid));
    EXPECT_POINT_NEAR(mid, 1, 1, 0);
}

TEST(GXPolygon, ShallowBulgeGeometry) {
    // Bulge 0.5 on a chord of 4: sagitta 1, radius (4/1 + 1)/2 = 2.5, centre 1.5 above the chord.
    const CGXPolygon p = Polyline({{0, 0, 0, 0.5}, {4, 0, 0, 0}});
    CGXKreisbogen arc;
    ASSERT_TRUE(p.GetEdgeArc(0, arc));
    EXPECT_NEAR(arc.m_dRadius, 2.5, 1e-12);
    EXPECT_POINT_NEAR(arc.GetCenter(), 2, 1.5, 0);
    CGXPunkt mid;
    ASSERT_TRUE(p.GetEdgePoint(0, 0.5, mid));
    EXPECT_POINT_NEAR(mid, 2, -1, 0);
    // Half the swept angle has sine (half chord) / radius = 2 / 2.5 = 0.8, so the length is radius
    // * 2 * asin(0.8), about 4.64.
    EXPECT_NEAR(p.GetEdgeLength(0), 2.5 * 2 * std::asin(0.8), 1e-12);
}

TEST(GXPolygon, EdgeRadiusToBulge) {
    struct Case {
        double r, bulge;
    };
    // The chord is 2, so half of it is h = 1. For r = -2 the bulge is (2 - sqrt(4 - 1)) / 1, about
    // 0.268, with the sign opposite to that of the radius. A radius of 0.5 cannot span the chord,
    // yet the call succeeds and gives -0.5.
    const Case cases[] = {{1, -1}, {-2, 2 - std::sqrt(3.0)}, {0.5, -0.5}, {-1, 1}};
    for (const auto& c : cases) {
        CGXPolygon p = Polyline({{0, 0, 0, 0}, {2, 0, 0, 0}});
        ASSERT_TRUE(p.SetEdgeRadius(0, c.r));
        EXPECT_NEAR(p.m_Points[0].m_dValue, c.bulge, 1e-12) << c.r;
    }
    CGXPolygon p = Polyline({{0, 0, 0, 0}, {2, 0, 0, 0}, {2, 0, 0, 0}});
    EXPECT_FALSE(p.SetEdgeRadius(0, 0.0));
    EXPECT_FALSE(p.SetEdgeRadius(1, 1.0));  // zero-length edge
    // Three vertices make edges 0 and 1 only. The polyline is open, so its last vertex starts no
    // edge.
    EXPECT_FALSE(p.SetEdgeRadius(2, 1.0));
    EXPECT_FALSE(p.SetEdgeRadius(-1, 1.0));
}

TEST(GXPolygon, StraightEdgesAndInvalidIndices) {
    const CGXPolygon p = Polyline({{0, 0, 0, 0}, {4, 0, 0, 0}, {4, 0, 0, 0}});
    EXPECT_EQ(p.GetEdgeKind(0), GX_GERADE);
    EXPECT_DOUBLE_EQ(p.GetEdgeLength(0), 4.0);
    CGXPunkt q;
    ASSERT_TRUE(p.GetEdgePoint(0, 0.25, q));
    EXPECT_POINT_NEAR(q, 1, 0, 0);
    // Kind 0 means "no usable edge" and covers a zero-length edge as well as an index past the
    // end.
    EXPECT_EQ(p.GetEdgeKind(1), 0);  // zero length
    EXPECT_EQ(p.GetEdgeKind(2), 0);
    EXPECT_DOUBLE_EQ(p.GetEdgeLength(2), 0.0);
    CGXKreisbogen arc;
    EXPECT_FALSE(p.GetEdgeArc(2, arc));
    EXPECT_FALSE(p.GetEdgeArc(0, arc));  // straight
    EXPECT_FALSE(p.GetEdgePoint(2, 0.5, q));
    EXPECT_FALSE(p.GetEdgePoint(-1, 0.5, q));
}

TEST(GXPolygon, EdgesInALiftedPlaneAreGlobal) {
    const CGXPolygon p = Polyline({{0, 0, 0, 1}, {2, 0, 0, 0}}, CGXEbene(0, CGXPunkt(10, 0, 5)));
    CGXPunkt mid;
    ASSERT_TRUE(p.GetEdgePoint(0, 0.5, mid));
    EXPECT_POINT_NEAR(mid, 11, -1, 5);
    std::vector<CGXPunkt> pts;
    // The second argument counts steps per full circle: 4 steps give the half circle 2 segments
    // and therefore 3 points.
    EXPECT_EQ(p.GetPoints(pts, 4), 3);
    EXPECT_POINT_NEAR(pts[0], 10, 0, 5);
    EXPECT_POINT_NEAR(pts[2], 12, 0, 5);
}

TEST(GXPolygon, NearestStraightEdge) {
    const CGXPolygon p = Polyline({{0, 0, 0, 0}, {2, 0, 0, 0}, {2, 2, 0, 0}});
    CGXGerade edge;
    // The point is 1 away from both edges, and on a tie the earlier edge is returned.
    ASSERT_TRUE(p.GetNearestEdge(CGXPunkt(1, 1, 0), edge));
    EXPECT_POINT_NEAR(edge.GetPunkt(), 0, 0, 0);
    EXPECT_POINT_NEAR(edge.GetEndPoint(), 2, 0, 0);
    ASSERT_TRUE(p.GetNearestEdge(CGXPunkt(1.9, 1, 0), edge));
    EXPECT_POINT_NEAR(edge.GetPunkt(), 2, 0, 0);
    EXPECT_POINT_NEAR(edge.GetEndPoint(), 2, 2, 0);
    EXPECT_FALSE(p.GetNearestEdge(CGXPunkt(5, 5, 0), edge));  // no foot within an edge
    const CGXPolygon bulged = Polyline({{0, 0, 0, 1}, {2, 0, 0, 0}});
    // Only straight edges are candidates, so a polyline with a single arc finds nothing.
    EXPECT_FALSE(bulged.GetNearestEdge(CGXPunkt(1, 1, 0), edge));
    EXPECT_FALSE(Polyline({{0, 0, 0, 0}}).GetNearestEdge(CGXPunkt(1, 1, 0), edge));
}

TEST(GXPolygon, ExtendToOutline) {
    const CGXPolygon p = Polyline({{0, 0, 0, 0}, {2, 0, 0, 0}, {2, 2, 0, 0}});
    CGXGerade out;
    ASSERT_TRUE(p.Extend(CGXGerade(CGXPunkt(5, 1, 0), CGXPunkt(3, 1, 0)), TRUE, out));
    // The result is just the added piece: it begins where the given line ends, at x = 3, and stops
    // on the edge at x = 2.
    EXPECT_POINT_NEAR(out.GetPunkt(), 3, 1, 0);
    EXPECT_POINT_NEAR(out.GetEndPoint(), 2, 1, 0);
    EXPECT_FALSE(p.Extend(CGXGerade(CGXPunkt(5, 1, 0), CGXPunkt(3, 1, 0)), FALSE, out));
    // The shorter of two extensions wins.
    const CGXPolygon box = Polyline({{0, 0, 0, 0}, {4, 0, 0, 0}, {4, 4, 0, 0}, {0, 4, 0, 0}});
    // The diagonal meets the outline at the vertex (4, 4), so a hit at the very end of an edge
    // counts.
    ASSERT_TRUE(box.Extend(CGXGerade(CGXPunkt(1, 1, 0), CGXPunkt(1.5, 1.5, 0)), TRUE, out));
    EXPECT_POINT_NEAR(out.GetEndPoint(), 4, 4, 0);
    ASSERT_TRUE(box.Extend(CGXGerade(CGXPunkt(1, 3, 0), CGXPunkt(1.5, 3, 0)), TRUE, out));
    EXPECT_POINT_NEAR(out.GetEndPoint(), 4, 3, 0);
    // A bulged edge is extended to through its arc.
    const CGXPolygon cap = Polyline({{0, 0, 0, -1}, {2, 0, 0, 0}});
    // The line already crosses the chord at y = 0. It must run on to the top of the arc at (1, 1),
    // not stop at the chord.
    ASSERT_TRUE(cap.Extend(CGXGerade(CGXPunkt(1, -1, 0), CGXPunkt(1, 0.5, 0)), TRUE, out));
    EXPECT_POINT_NEAR(out.GetEndPoint(), 1, 1, 0);
    EXPECT_FALSE(cap.Extend(g_NullLine, TRUE, out));
}

TEST(GXPolygon, PointListWithArcs) {
    const CGXPolygon p = Polyline({{0, 0, 0, 1}, {2, 0, 0, 0}, {2, 2, 0, 0}});
    std::vector<CGXPunkt> pts;
    // Eight steps per circle give the half circle 4 segments and 5 points; the straight edge adds
    // only its end, 6 in all.
    ASSERT_EQ(p.GetPoints(pts, 8), 6);
    ASSERT_EQ(pts.size(), 6u);
    EXPECT_POINT_NEAR(pts[0], 0, 0, 0);
    EXPECT_POINT_NEAR(pts[2], 1, -1, 0);
    EXPECT_POINT_NEAR(pts[4], 2, 0, 0);
    EXPECT_POINT_NEAR(pts[5], 2, 2, 0);

    // An arc after a straight edge does not repeat the shared vertex.
    const CGXPolygon q = Polyline({{-2, 0, 0, 0}, {0, 0, 0, 1}, {2, 0, 0, 0}});
    pts.clear();
    ASSERT_EQ(q.GetPoints(pts, 8), 6);
    EXPECT_POINT_NEAR(pts[0], -2, 0, 0);
    EXPECT_POINT_NEAR(pts[1], 0, 0, 0);
    EXPECT_POINT_NEAR(pts[5], 2, 0, 0);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) EXPECT_TRUE(pts[i] != pts[i + 1]);
    EXPECT_EQ(Polyline({{0, 0, 0, 0}}).GetPoints(pts, 8), 0);
    // Without a valid plane the vertices cannot be turned into global points, so the list stays
    // unfilled and the count is 0.
    EXPECT_EQ(Polyline({{0, 0, 0, 0}, {1, 0, 0, 0}}, g_NullPlane).GetPoints(pts, 8), 0);
}

TEST(GXPolygon, AssignmentCopiesPlaneAndVertices) {
    const CGXPolygon p = Polyline({{0, 0, 0, 1}, {2, 0, 0, 0}}, CGXEbene(0, CGXPunkt(0, 0, 3)));
    CGXPolygon q;
    q = p;
    EXPECT_EQ(q.m_nType, GX_POLYGON);
    ASSERT_EQ(q.m_Points.size(), 2u);
    EXPECT_DOUBLE_EQ(q.m_Points[0].m_dValue, 1.0);
    EXPECT_POINT_NEAR(q.m_Origin, 0, 0, 3);
    // The target began with a default plane; being usable now shows that the plane came across
    // with the vertices.
    EXPECT_FALSE(q.IsDegenerate());
}

}  // namespace

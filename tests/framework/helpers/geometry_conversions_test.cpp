#include <gtest/gtest.h>

#include "framework/geometry/gx_globals.h"
#include "framework/helpers/geometry_conversions.h"

namespace {

XYZ P(double x, double y, double z) {
    return XYZ{0.5, x, y, z};
}

TEST(GeometryConversions, PointsLinesAndPlanes) {
    const CGXPunkt p = MakeGXPunkt(P(1, 2, 3));
    EXPECT_EQ(p.m_x, 1);
    EXPECT_EQ(p.m_z, 3);
    const XYZ back = GXPunktToXYZ(p);
    EXPECT_EQ(back, (XYZ{kXYZTolerance, 1, 2, 3}));

    const XYZVector line = LineToXYZVector(MakeGXGerade(P(1, 1, 1), P(3, 4, 5)));
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0], (XYZ{kXYZTolerance, 1, 1, 1}));
    EXPECT_EQ(line[1], (XYZ{kXYZTolerance, 3, 4, 5}));

    const CGXEbene e = MakeGXEbene(P(1, 0, 0), P(3, 0, 0), P(1, 5, 0));
    EXPECT_EQ(e.m_Axis1.m_x, 2);
    EXPECT_EQ(e.m_Axis2.m_y, 5);
    const XYZVector corners = PlaneToXYZVector(e);
    ASSERT_EQ(corners.size(), 3u);
    EXPECT_EQ(corners[1], (XYZ{kXYZTolerance, 3, 0, 0}));
    EXPECT_EQ(corners[2], (XYZ{kXYZTolerance, 1, 5, 0}));
}

TEST(GeometryConversions, PolygonAreas) {
    const CGXVieleck v = MakeGXVieleck({P(0, 0, 1), P(2, 0, 1), P(2, 2, 1), P(0, 2, 1)});
    EXPECT_FALSE(v.IsEmpty());
    EXPECT_EQ(v.GetPointCount(), 4);
    EXPECT_DOUBLE_EQ(v.GetArea(), 4.0);
    EXPECT_TRUE(v.Contains(CGXPunkt(1, 1, 1)));
    EXPECT_TRUE(MakeGXVieleck({P(0, 0, 0), P(1, 0, 0)}).IsEmpty());
    EXPECT_EQ(MakeGXVieleck({}).GetPointCount(), 0);
}

TEST(GeometryConversions, ArcPolygonCorners) {
    CGXPolygon polygon(g_PlaneXY);
    polygon.m_Points = {{0, 0, 0, 0}, {2, 0, 0, 0}, {2, 2, 0, 0}};
    const XYZVector corners = PolygonToXYZVector(polygon);
    ASSERT_EQ(corners.size(), 3u);
    EXPECT_EQ(corners[2], (XYZ{kXYZTolerance, 2, 2, 0}));
    polygon.m_Points.resize(1);
    EXPECT_TRUE(PolygonToXYZVector(polygon).empty());
}

TEST(GeometryConversions, PointsInOnePlane) {
    const XYZVector tri = {P(0, 0, 0), P(1, 0, 0), P(0, 1, 0)};
    struct Case {
        const char* name;
        XYZVector a, b;
        bool same;
    };
    const Case cases[] = {
        {"empty", {}, {}, false},
        {"two points each", {P(0, 0, 0), P(1, 0, 0)}, {P(0, 1, 0), P(5, 5, 5)}, false},
        {"b in a's plane", tri, {P(5, 5, 0)}, true},
        {"b off a's plane", tri, {P(5, 5, 1)}, false},
        {"a's fourth point off", {P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(1, 1, 0.5)}, {}, false},
        {"plane from b", {P(3, 3, 0)}, tri, true},
        {"plane from b, a off", {P(3, 3, 2)}, tri, false},
    };
    for (const auto& c : cases) EXPECT_EQ(PointsInOnePlane(c.a, c.b), c.same) << c.name;
}

}  // namespace

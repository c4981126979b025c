/*
 * Checks how a plane builds a local frame from its axes, converts points between that frame and
 * global coordinates, and moves as a whole. The frame is orthonormal, whereas the stored axes keep
 * the lengths they were given, and the tests keep the two apart. Vectors and points then take a
 * plane as reference for angles, turns and rotations. A degenerate plane has no frame, so calls
 * that depend on one fail or change nothing.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "framework/geometry/gx_globals.h"
#include "tests/framework/geometry/geometry_expect.h"

namespace {

TEST(GXEbene, GlobalsAreBuiltFromTheOrigin) {
    EXPECT_POINT_NEAR(g_Origin, 0, 0, 0);
    EXPECT_TRUE(g_NullPlane.IsDegenerate());
    EXPECT_FALSE(g_PlaneXY.IsDegenerate());
    EXPECT_POINT_NEAR(g_PlaneXY.GetNormal(), 0, 0, 1);
    // The name gives the order of the axes: z cross x is y.
    EXPECT_POINT_NEAR(g_PlaneZX.GetNormal(), 0, 1, 0);
    EXPECT_POINT_NEAR(g_PlaneYZ.GetNormal(), 1, 0, 0);
    EXPECT_EQ(g_PlaneXY.m_nType, GX_EBENE);
}

TEST(GXEbene, KindPlaneConvertsPoints) {
    const CGXEbene e(0, CGXPunkt(0, 0, 5));
    CGXPunkt l;
    ASSERT_TRUE(e.GlobalToLocal(CGXPunkt(1, 2, 5), l));
    EXPECT_POINT_NEAR(l, 1, 2, 0);
    // Local z is the signed height above the plane: 7 - 5 = 2.
    ASSERT_TRUE(e.GlobalToLocal(CGXPunkt(1, 2, 7), l));
    EXPECT_POINT_NEAR(l, 1, 2, 2);
    CGXPunkt g(1, 2, 2);
    ASSERT_TRUE(e.LocalToGlobal(g));
    EXPECT_POINT_NEAR(g, 1, 2, 7);
}

TEST(GXEbene, ThreePointFrameIsOrthonormal) {
    // The frame's second direction is (1,1,0) without its part along x, scaled to length 1.
    const CGXEbene e(CGXPunkt(0, 0, 0), CGXPunkt(2, 0, 0), CGXPunkt(1, 1, 0));
    CGXVektor x;
    CGXVektor y;
    CGXVektor z;
    e.LocalDirectionToGlobal(CGXPunkt(1, 0, 0), x);
    e.LocalDirectionToGlobal(CGXPunkt(0, 1, 0), y);
    e.LocalDirectionToGlobal(CGXPunkt(0, 0, 1), z);
    EXPECT_POINT_NEAR(x, 1, 0, 0);
    EXPECT_POINT_NEAR(y, 0, 1, 0);
    EXPECT_POINT_NEAR(z, 0, 0, 1);
    // PointAt uses the axes as given, not the frame: 0.5 * (2,0,0) + (1,1,0) = (2,1,0).
    EXPECT_POINT_NEAR(e.PointAt(0.5, 1), 2, 1, 0);

    // A skewed plane: local coordinates are true lengths.
    const CGXEbene s(CGXPunkt(1, 1, 1), CGXVektor(0, 3, 4), CGXVektor(1, 0, 0));
    // The first axis (0,3,4) is 5 long, so its end has local x = 5, not 1.
    CGXPunkt l;
    ASSERT_TRUE(s.GlobalToLocal(CGXPunkt(1, 4, 5), l));
    EXPECT_POINT_NEAR(l, 5, 0, 0);
    ASSERT_TRUE(s.GlobalToLocal(CGXPunkt(3, 1, 1), l));
    EXPECT_POINT_NEAR(l, 0, 2, 0);
    ASSERT_TRUE(s.GlobalToLocal(CGXPunkt(1, 1 + 0.8, 1 - 0.6), l));  // along the normal (0, 4, -3)/5
    EXPECT_POINT_NEAR(l, 0, 0, 1);
}

TEST(GXEbene, DegeneratePlanesRefuseConversions) {
    const CGXEbene cases[] = {
        CGXEbene(CGXPunkt(0, 0, 0), CGXVektor(1, 0, 0), CGXVektor(2, 0, 0)),
        CGXEbene(CGXPunkt(0, 0, 0), CGXVektor(0, 0, 0), CGXVektor(0, 1, 0)),
        CGXEbene(),
        g_NullPlane,
    };
    for (const auto& e : cases) {
        EXPECT_TRUE(e.IsDegenerate());
        // A refused conversion in place must leave the point as it was.
        CGXPunkt p(7, 8, 9);
        EXPECT_FALSE(e.GlobalToLocal(p));
        EXPECT_FALSE(e.LocalToGlobal(p));
        EXPECT_POINT_NEAR(p, 7, 8, 9);
    }
    CGXEbene e;
    EXPECT_FALSE(e.SetPoints(CGXPunkt(0, 0, 0), CGXPunkt(1, 1, 1), CGXPunkt(2, 2, 2)));
    // Lifting the third point off the common line is enough for a plane.
    EXPECT_TRUE(e.SetPoints(CGXPunkt(0, 0, 0), CGXPunkt(1, 1, 1), CGXPunkt(2, 2, 3)));
}

TEST(GXEbene, TransformationsActAboutTheGlobalOrigin) {
    CGXEbene e(0, CGXPunkt(1, 0, 0));
    ASSERT_TRUE(e.Rotate(0, 0, std::numbers::pi / 2));
    // The plane's position is carried round as well, not just its axes.
    EXPECT_POINT_NEAR(e.m_Origin, 0, 1, 0);
    EXPECT_POINT_NEAR(e.m_Axis1, 0, 1, 0);
    EXPECT_POINT_NEAR(e.m_Axis2, -1, 0, 0);

    CGXEbene t(0, CGXPunkt(1, 0, 0));
    ASSERT_TRUE(t.Translate(CGXPunkt(0, 0, 2)));
    EXPECT_POINT_NEAR(t.m_Origin, 1, 0, 2);
    ASSERT_TRUE(t.Scale(2, 3, 1));
    EXPECT_POINT_NEAR(t.m_Origin, 2, 0, 2);
    // Scaling stretches the axes too, so they need not stay unit vectors; the translation before
    // left them alone.
    EXPECT_POINT_NEAR(t.m_Axis1, 2, 0, 0);
    EXPECT_POINT_NEAR(t.m_Axis2, 0, 3, 0);
}

TEST(GXEbene, AngleInPlane) {
    struct Case {
        const CGXEbene* plane;
        CGXVektor v;
        double angle;
    };
    // Angles run counterclockwise from the plane's first axis and stay below 2π. For g_PlaneZX
    // that axis is z, so x lies at π/2.
    const Case cases[] = {
        {&g_PlaneXY, {1, 0, 0}, 0},
        {&g_PlaneXY, {0, 1, 0}, std::numbers::pi / 2},
        {&g_PlaneXY, {-1, 0, 0}, std::numbers::pi},
        {&g_PlaneXY, {0, -1, 0}, 3 * std::numbers::pi / 2},
        {&g_PlaneXY, {1, -1, 0}, 7 * std::numbers::pi / 4},
        {&g_PlaneZX, {1, 0, 0}, std::numbers::pi / 2},
        {&g_PlaneXY, {2, 2, 5}, std::numbers::pi / 4},  // the normal component plays no part
    };
    for (const auto& c : cases) {
        double a = -1.0;
        EXPECT_TRUE(c.v.GetAngleInPlane(&a, *c.plane));
        EXPECT_NEAR(a, c.angle, 1e-12);
    }
    double a = -1.0;
    // A vector along the normal leaves nothing in the plane to measure, and the output keeps its
    // old value.
    EXPECT_FALSE(CGXVektor(0, 0, 1).GetAngleInPlane(&a, g_PlaneXY));
    EXPECT_FALSE(CGXVektor(1, 0, 0).GetAngleInPlane(&a, g_NullPlane));
    EXPECT_DOUBLE_EQ(a, -1.0);
}

TEST(GXEbene, TurnDirection) {
    struct Case {
        CGXVektor other;
        int code;
    };
    // Code 0 covers turns to the left and also the same and the opposite direction; 2 is a turn to
    // the right, however small.
    const Case cases[] = {
        {{0, 1, 0}, 0}, {{0, -1, 0}, 2}, {{-1, 0, 0}, 0}, {{1, 0, 0}, 0}, {{1, -0.01, 0}, 2}};
    for (const auto& c : cases) {
        int code = -1;
        EXPECT_TRUE(CGXVektor(1, 0, 0).GetTurnDirection(c.other, &code, g_PlaneXY));
        EXPECT_EQ(code, c.code);
    }
    int code = -1;
    EXPECT_FALSE(CGXVektor(1, 0, 0).GetTurnDirection(CGXVektor(0, 0, 1), &code, g_PlaneXY));
}

TEST(GXEbene, RotationsInPlane) {
    CGXPunkt p(1, 0, 3);
    p.RotateInPlane(std::numbers::pi / 2, g_PlaneXY);
    // Exactly zero: cos(π/2) in doubles is about 6e-17, and that remainder must not stay behind.
    EXPECT_EQ(p.m_x, 0.0);
    EXPECT_POINT_NEAR(p, 0, 1, 3);

    const CGXEbene moved(0, CGXPunkt(5, 5, 0));
    // The plane supplies the direction of the axis and the argument the centre, so a shifted plane
    // gives the same result.
    for (const CGXEbene* plane : {&g_PlaneXY, &moved}) {
        CGXPunkt q(2, 0, 0);
        q.RotateAbout(CGXPunkt(1, 0, 0), std::numbers::pi, *plane);
        EXPECT_POINT_NEAR(q, 0, 0, 0);
    }
    CGXPunkt onAxis(0, 0, 4);
    onAxis.RotateInPlane(1.0, g_PlaneXY);
    EXPECT_POINT_NEAR(onAxis, 0, 0, 4);
    CGXPunkt unchanged(1, 2, 3);
    unchanged.RotateInPlane(1.0, g_NullPlane);
    EXPECT_POINT_NEAR(unchanged, 1, 2, 3);
    // About the x axis in the plane YZ: y turns towards z.
    CGXPunkt y(0, 1, 0);
    y.RotateInPlane(std::numbers::pi / 2, g_PlaneYZ);
    EXPECT_POINT_NEAR(y, 0, 0, 1);
}

TEST(GXEbene, PerpendicularVector) {
    CGXVektor out;
    // The result has the requested length, not the vector's; a negative one points to the other
    // side and zero is refused.
    EXPECT_TRUE(CGXVektor(2, 0, 0).GetPerpendicular(out, 3.0, g_PlaneXY));
    EXPECT_POINT_NEAR(out, 0, 3, 0);
    EXPECT_TRUE(CGXVektor(2, 0, 0).GetPerpendicular(out, -3.0, g_PlaneXY));
    EXPECT_POINT_NEAR(out, 0, -3, 0);
    EXPECT_FALSE(CGXVektor(2, 0, 0).GetPerpendicular(out, 0.0, g_PlaneXY));
}

}  // namespace

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "framework/helpers/point_list_ops.h"

namespace {

void ExpectXY(const XY& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-12);
    EXPECT_NEAR(p.y, y, 1e-12);
}

TEST(PointListOps, MoveAndRotate2D) {
    XYVector pts = {{2, 1}, {1, 1}};
    RotatePoints(pts, XY{1, 1}, std::numbers::pi / 2);
    ExpectXY(pts[0], 1, 2);
    ExpectXY(pts[1], 1, 1);

    XYVector exact = {{0.1, 0.7}, {1e10, -3}};
    const XYVector before = exact;
    RotatePoints(exact, XY{0.7, 0.7}, 0.0);
    EXPECT_EQ(exact, before);  // bit for bit
    RotatePoints(exact, XY{0.7, 0.7}, 1e-300);
    EXPECT_NE(exact[0].x, before[0].x);  // the move there and back rounds
    MovePoints(exact, 0, 0);
    XYVector moved = before;
    MovePoints(moved, 0, 1);
    EXPECT_EQ(moved[0].y, before[0].y + 1);
    EXPECT_EQ(moved[1].x, before[1].x);

    XY arr[3] = {{1, 0}, {0, 1}, {5, 5}};
    RotateMovePoints(arr, 2, std::numbers::pi, 10, 0);  // the third point stays
    ExpectXY(arr[0], 9, 0);
    ExpectXY(arr[1], 10, -1);
    ExpectXY(arr[2], 5, 5);
    RotatePointsArray(arr, 1, XY{9, 1}, std::numbers::pi);
    ExpectXY(arr[0], 9, 2);
    MovePointsArray(arr, 3, -1, -1);
    ExpectXY(arr[2], 4, 4);
}

TEST(PointListOps, Scaling) {
    XYVector pts = {{2, 3}, {0, 0}};
    ScalePoints(pts, XY{1, 1}, 2, -1);
    ExpectXY(pts[0], 3, -1);
    ExpectXY(pts[1], -1, 2);
    ScalePointsUniform(pts, XY{0, 0}, 0.5);
    ExpectXY(pts[0], 1.5, -0.5);
    ExpectXY(VectorBetween(XY{1, 2}, XY{4, 0}), 3, -2);
}

TEST(PointListOps, Points3D) {
    XYZVector pts = {{0.5, 1, 2, 3}};
    MoveXYZVector(pts, XYZ{0.0001, 1, -1, 0.5});
    EXPECT_EQ(pts[0].x, 2);
    EXPECT_EQ(pts[0].z, 3.5);
    EXPECT_EQ(pts[0].tolerance, 0.5);
    ScaleXYZVector(pts, XYZ{0.0001, 1, 1, 1}, XYZ{0.0001, 2, 3, 0});
    EXPECT_EQ(pts[0].x, 3);
    EXPECT_EQ(pts[0].y, 1);
    EXPECT_EQ(pts[0].z, 1);

    XYZ arr[2] = {{0.5, 1, 0, 0}, {0.5, 0, 1, 0}};
    RotateXYZArray(arr, 2, 0, 0, std::numbers::pi / 2);
    EXPECT_EQ(arr[0].x, 0.0);  // cleared by the matrix
    EXPECT_DOUBLE_EQ(arr[0].y, 1.0);
    EXPECT_DOUBLE_EQ(arr[1].x, -1.0);
    EXPECT_EQ(arr[0].tolerance, kXYZTolerance);
    // x first, then y: (0, 1, 0) → (0, 0, 1) → (1, 0, 0)
    XYZ p = {kXYZTolerance, 0, 1, 0};
    RotateXYZArray(&p, 1, std::numbers::pi / 2, std::numbers::pi / 2, 0);
    EXPECT_NEAR(p.x, 1, 1e-12);
    EXPECT_NEAR(p.y, 0, 1e-12);
    EXPECT_NEAR(p.z, 0, 1e-12);
}

TEST(PointListOps, GeneratedLists) {
    const XYVector c = CirclePoints(2, 4);
    ASSERT_EQ(c.size(), 4u);
    const double expected[4][2] = {{2, 0}, {0, 2}, {-2, 0}, {0, -2}};
    for (int i = 0; i < 4; ++i) ExpectXY(c[i], expected[i][0], expected[i][1]);
    EXPECT_TRUE(CirclePoints(1, 0).empty());
    EXPECT_TRUE(CirclePoints(1, -3).empty());

    ExpectXY(ParabolaPoint(0, 0, 1, 1, 2, 4, 3), 3, 9);
    // The second x is nudged to 0.01: y = A u² + B u through (0.01, 1) and (2, 4).
    const XY nudged = ParabolaPoint(0, 0, 0, 1, 2, 4, 0.01);
    EXPECT_NEAR(nudged.y, 1.0, 1e-9);
    EXPECT_NEAR(ParabolaPoint(0, 0, 0, 1, 2, 4, 2).y, 4.0, 1e-9);

    XYVector out = {{9, 9}};
    AppendParabolaPoints(0, 0, 1, 1, 2, 4, 4, out);
    ASSERT_EQ(out.size(), 6u);
    ExpectXY(out[1], 0, 0);
    ExpectXY(out[3], 1, 1);
    ExpectXY(out[5], 2, 4);
    XYVector left;
    AppendParabolaPoints(0, 0, -1, 1, -2, 4, 2, left);  // samples run towards larger x
    ExpectXY(left[2], 2, 4);
    XYVector one;
    AppendParabolaPoints(0, 0, 1, 1, 2, 4, 0, one);
    EXPECT_EQ(one.size(), 1u);
}

TEST(PointListOps, Extremes) {
    EXPECT_EQ(MaxInt({}), 0);
    EXPECT_EQ(MaxInt({-5, -2, -9}), -2);
    EXPECT_EQ(MinInt({3, 1, 2}), 1);
    EXPECT_EQ(MaxDouble({-1.5, -0.5}), -0.5);
    EXPECT_EQ(MinDouble({}), 0.0);
    EXPECT_EQ(MaxX({}), 0.0);
    EXPECT_EQ(MaxX({{-3, 1}, {-2, 5}}), -2.0);
    EXPECT_EQ(MaxY({{-3, 1}, {-2, 5}}), 5.0);
    EXPECT_EQ(MinX({{-3, 1}, {-2, 5}}), -3.0);
    EXPECT_EQ(MinY({{-3, 1}, {-2, 5}}), 1.0);
    EXPECT_EQ(MaxXf({{-3, 1}, {-2, 5}}), -2.0f);
    EXPECT_EQ(MinYf({{-3, 1}, {-2, 5}}), 1.0f);
    EXPECT_EQ(MaxYf({}), 0.0f);
    EXPECT_EQ(MinXf({{4, 0}}), 4.0f);
}

TEST(PointListOps, LookUpByFourDecimals) {
    const INTVector ints = {4, 7, 7};
    EXPECT_EQ(IndexOfInt(&ints, 7), 1);
    EXPECT_EQ(IndexOfInt(&ints, 8), -1);
    EXPECT_EQ(IndexOfInt(nullptr, 8), -1);
    EXPECT_EQ(IndexOfValue({1.0}, 1.00004), 0);
    EXPECT_EQ(IndexOfValue({1.0}, 1.00006), -1);
    EXPECT_EQ(IndexOfValue({1e300}, 1e300), 0);  // no overflow of the key
    DBLVector list = {1.0, 2.0, 1.00003, 3.0};
    RemoveValue(list, 1.00001);
    EXPECT_EQ(list, (DBLVector{2.0, 3.0}));
    DBLVector out = {42};
    DistinctX({{1, 5}, {2, 6}, {1.00001, 7}}, &out);
    EXPECT_EQ(out, (DBLVector{1, 2}));
    DistinctY({{1, 5}, {2, 6}, {1.00001, 5}}, &out);
    EXPECT_EQ(out, (DBLVector{5, 6}));
}

TEST(PointListOps, FloatPointLists) {
    fXYVector list = {{1, 2}, {3, 4}, {5, 6}};
    ReverseFXYVector(list);
    EXPECT_EQ(list[0], (fXY{5, 6}));
    EXPECT_EQ(list[2], (fXY{1, 2}));
    fXYVector target = {{9, 9}};
    CopyFXYVector(list, &target);
    EXPECT_EQ(target, list);
}

}  // namespace

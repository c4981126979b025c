#include <gtest/gtest.h>

#include "framework/helpers/point_list_conversions.h"

namespace {

XYZ Pt(double x, double y, double z, double tol = kXYZTolerance) {
    return XYZ{tol, x, y, z};
}

TEST(PointListConversions, FloatsToPoints) {
    const std::vector<float> five = {1, 2, 3, 4, 5};
    XYVector xy = {{9, 9}, {9, 9}, {9, 9}};
    EXPECT_EQ(FloatsToXYVector(&five, &xy), 2);
    EXPECT_EQ(xy, (XYVector{{1, 2}, {3, 4}}));
    const std::vector<float> one = {1};
    EXPECT_EQ(FloatsToXYVector(&one, &xy), 0);
    EXPECT_TRUE(xy.empty());
    XYZVector xyz;
    EXPECT_EQ(FloatsToXYZVector(&five, &xyz), 1);
    EXPECT_EQ(xyz[0], Pt(1, 2, 3));
    EXPECT_EQ(FloatsToXYZVector(nullptr, &xyz), 0);
    EXPECT_EQ(XYFromFloats(1.5f, -2.0f), (XY{1.5, -2.0}));
}

TEST(PointListConversions, PointsToFloats) {
    std::vector<float> target = {7, 7, 7};
    EXPECT_EQ(XYVectorToFloats({}, &target), 0);
    EXPECT_TRUE(target.empty());
    EXPECT_EQ(XYVectorToFloats({{0.1, 2}, {3, 4}}, &target), 2);
    EXPECT_EQ(target, (std::vector<float>{0.1f, 2, 3, 4}));
    EXPECT_EQ(XYZVectorToFloats({Pt(1, 2, 3), Pt(4, 5, 6)}, &target), 2);
    EXPECT_EQ(target.size(), 6u);
    EXPECT_EQ(target[5], 6.0f);
    EXPECT_EQ(XYZToFloats(Pt(7, 8, 9), &target), 1);
    EXPECT_EQ(target, (std::vector<float>{7, 8, 9}));
}

TEST(PointListConversions, Mirroring) {
    XYVector pts = {{1, 2}, {-3, 4}};
    MirrorPoints(&pts, 0, 10, FALSE, FALSE);
    EXPECT_EQ(pts, (XYVector{{1, 2}, {-3, 4}}));
    MirrorPoints(&pts, 0, 10, FALSE, TRUE);
    EXPECT_EQ(pts, (XYVector{{-1, 2}, {3, 4}}));
    MirrorPoints(&pts, 0, 10, TRUE, FALSE);
    EXPECT_EQ(pts, (XYVector{{-1, 8}, {3, 6}}));
    XY arr[2] = {{1, 1}, {2, 2}};
    MirrorPointsArray(arr, 1, 4, 4, TRUE, TRUE);
    EXPECT_EQ(arr[0], (XY{3, 3}));
    EXPECT_EQ(arr[1], (XY{2, 2}));
}

TEST(PointListConversions, SamePolygon) {
    const XYZ p = Pt(0, 0, 0), q = Pt(1, 0, 0), r = Pt(0, 1, 0), s = Pt(1, 1, 0);
    struct Case {
        const char* name;
        XYZVector a, b;
        BOOL same;
    };
    const Case cases[] = {
        {"reversed", {p, q, r}, {r, q, p}, TRUE},
        {"rotated", {p, q, r}, {q, r, p}, TRUE},
        {"rotated and reversed square", {p, q, s, r}, {s, q, p, r}, TRUE},
        {"different counts", {p, q, r}, {p, q, r, p}, FALSE},
        {"two points", {p, q}, {p, q}, FALSE},
        {"first point missing", {p, q, r}, {q, r, s}, FALSE},
        {"order differs", {p, q, s, r}, {p, s, q, r}, FALSE},
        {"within a's tolerance", {Pt(0, 0, 0, 0.01), q, r}, {Pt(0.005, 0, 0), r, q}, TRUE},
        {"exactly a's tolerance", {Pt(0, 0, 0, 0.5), q, r}, {Pt(0.5, 0, 0), q, r}, FALSE},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSamePolygon(c.a, c.b), c.same) << c.name;
}

TEST(PointListConversions, Coplanarity) {
    EXPECT_FALSE(AreCoplanar({Pt(0, 0, 0), Pt(1, 0, 0)}));
    EXPECT_TRUE(AreCoplanar({Pt(0, 0, 0), Pt(1, 0, 0), Pt(2, 0, 0)}));  // three points always
    EXPECT_TRUE(AreCoplanar({Pt(0, 0, 0), Pt(1, 0, 0), Pt(1, 1, 0), Pt(0, 1, 0)}));
    EXPECT_FALSE(AreCoplanar({Pt(0, 0, 0), Pt(1, 0, 0), Pt(1, 1, 0), Pt(0, 1, 0.1)}));
    EXPECT_TRUE(AreCoplanar({Pt(0, 0, 0), Pt(1, 0, 1), Pt(0, 1, 0), Pt(2, 3, 2)}));
    EXPECT_FALSE(AreCoplanar({Pt(0, 0, 0), Pt(1, 0, 0), Pt(2, 0, 0), Pt(3, 0, 0)}));  // collinear start
}

}  // namespace

#include <gtest/gtest.h>

#include "framework/geometry/sketch/sketch_list_helpers.h"

namespace {

XYZ P(double x, double y, double z, double tol = 0.0001) {
    return XYZ{tol, x, y, z};
}

TEST(SketchListHelpers, CopyPolygonListReplacesTarget) {
    const XYZVectorVector source = {{P(0, 0, 0), P(1, 0, 0)}, {P(2, 2, 2)}};
    XYZVectorVector target = {{P(9, 9, 9)}, {}, {}};
    CopyPolygonList(source, target);
    EXPECT_EQ(target, source);
    CopyPolygonList({}, target);
    EXPECT_TRUE(target.empty());
}

TEST(SketchListHelpers, RemoveDuplicateIndicesKeepsFirstOccurrences) {
    INTVector list = {3, 1, 3, 3, 2, 1};
    RemoveDuplicateIndices(list);
    EXPECT_EQ(list, (INTVector{3, 1, 2}));
    INTVector empty;
    RemoveDuplicateIndices(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(SketchListHelpers, RemoveClosePointsUsesTheLaterPointsTolerance) {
    struct Case {
        const char* name;
        XYZVector in;
        std::size_t kept;
    };
    const Case cases[] = {
        {"difference exactly the tolerance stays", {P(0, 0, 0), P(0.5, 0, 0, 0.5)}, 2},
        {"smaller in all three goes", {P(0, 0, 0), P(0.4, 0.4, -0.4, 0.5)}, 1},
        {"one coordinate too far stays", {P(0, 0, 0), P(0.4, 0.6, 0, 0.5)}, 2},
        {"earlier tolerance does not count", {P(0, 0, 0, 1.0), P(0.5, 0, 0, 0.1)}, 2},
        {"cluster keeps its first", {P(1, 1, 1), P(1.00001, 1, 1), P(5, 5, 5), P(1, 1.00002, 1)}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XYZVector pts = c.in;
        RemoveClosePoints(pts);
        ASSERT_EQ(pts.size(), c.kept);
        EXPECT_EQ(pts[0], c.in[0]);
    }
}

TEST(SketchListHelpers, SortIndicesBothWays) {
    INTVector list = {4, -1, 7, 0, 4};
    SortIndices(list, true);
    EXPECT_EQ(list, (INTVector{-1, 0, 4, 4, 7}));
    SortIndices(list, false);
    EXPECT_EQ(list, (INTVector{7, 4, 4, 0, -1}));
}

TEST(SketchListHelpers, SwapPointsExchangesCoordinates) {
    CGXPunkt a(1, 2, 3);
    CGXPunkt b(4, 5, 6);
    SwapPoints(a, b);
    EXPECT_EQ(a.m_x, 4);
    EXPECT_EQ(a.m_z, 6);
    EXPECT_EQ(b.m_y, 2);
}

}  // namespace

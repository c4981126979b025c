#include <gtest/gtest.h>

#include "framework/helpers/outline_polygons.h"

namespace {

TEST(OutlinePolygons, IOutlineCorners) {
    const XYVector p = IOutline(0, 0, 200, 300, 20, 10, 5);
    ASSERT_EQ(p.size(), 16u);
    EXPECT_EQ(p[0], (XY{-100, -150}));
    EXPECT_EQ(p[1], (XY{-100, -130}));
    EXPECT_EQ(p[2], (XY{-10, -130}));
    EXPECT_EQ(p[3], (XY{-5, -125}));
    EXPECT_EQ(p[4].x, -5);  // web faces at ±5
    EXPECT_EQ(p[11].x, 5);
    EXPECT_EQ(p[14], (XY{100, -130}));
    EXPECT_EQ(p[15], (XY{100, -150}));
    EXPECT_EQ(IOutlineAt(XY{10, 20}, 200, 300, 20, 10, 5)[0], (XY{-90, -130}));
}

TEST(OutlinePolygons, TwinWebOutlineClosesBothContours) {
    const XYVector p = TwinWebOutline(0, 0, 100, 50, 5, 4, 2, 20);
    ASSERT_EQ(p.size(), 22u);
    EXPECT_EQ(p[16], p[0]);
    EXPECT_EQ(p[21], p[17]);
    EXPECT_EQ(p[0], (XY{-50, -25}));
    EXPECT_EQ(p[17], (XY{-26, -20}));  // inner face of the left web
    EXPECT_EQ(p[3], (XY{-30, -18}));   // chamfer at the outer face
    EXPECT_EQ(TwinWebOutlineAt(XY{1, 1}, 100, 50, 5, 4, 2, 20)[0], (XY{-49, -24}));
}

TEST(OutlinePolygons, UnequalFlangesMatchEqualOnes) {
    const XY c{3, -4};
    EXPECT_EQ(UnequalIOutlineAt(c, 200, 200, 260, 20, 20, 10, 5), IOutlineAt(c, 200, 300, 20, 10, 5));
    const XYVector p = UnequalIOutlineAt(XY{0, 0}, 100, 200, 260, 10, 20, 10, 5);
    ASSERT_EQ(p.size(), 16u);
    EXPECT_EQ(p[0], (XY{-100, -150}));
    EXPECT_EQ(p[7], (XY{-50, 140}));  // top flange centred over the bottom one
    EXPECT_EQ(p[8], (XY{50, 140}));
    EXPECT_EQ(p[15], (XY{100, -150}));
}

TEST(OutlinePolygons, RectangleAndSymbols) {
    EXPECT_EQ(RectangleOutline(1, 2, 4, 6), (XYVector{{-1, 5}, {3, 5}, {3, -1}, {-1, -1}}));
    EXPECT_EQ(SymbolOutline(0, 0, 0, 1, 0).size(), 28u);
    const XYVector circle = SymbolOutline(0, 0, 0, 1, 4);
    const double expected[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(circle[i].x, expected[i][0], 1e-7);
        EXPECT_NEAR(circle[i].y, expected[i][1], 1e-7);
        EXPECT_EQ(circle[i].x, static_cast<double>(static_cast<float>(circle[i].x)));
    }
    const XYVector cross = SymbolOutline(1, 10, 0, 2, 0);
    ASSERT_EQ(cross.size(), 20u);
    EXPECT_NEAR(cross[0].x, 10.7, 1e-12);
    EXPECT_NEAR(cross[0].y, 2.0, 1e-12);
    EXPECT_NEAR(cross[1].x, 10.8, 1e-12);
    EXPECT_NEAR(cross[1].y, 1.1, 1e-12);
    EXPECT_NEAR(cross[19].x, 9.3, 1e-12);
    EXPECT_TRUE(SymbolOutline(2, 0, 0, 1, 4).empty());
}

}  // namespace

#include "framework/helpers/helper_builders.h"

#include <gtest/gtest.h>

TEST(HelperBuilders, PointsCarryTheStandardTolerance) {
    const XYZ q = MakeXYZ(1, 2, 3);
    EXPECT_EQ(q, (XYZ{0.0001, 1, 2, 3}));
    XYZ loose{0.7, 1, 2, 3};
    EXPECT_EQ(XYZWithX(5, loose), (XYZ{0.0001, 5, 2, 3}));
    EXPECT_EQ(XYToXYZ(MakeXY(1, 2), 4), (XYZ{0.0001, 1, 2, 4}));
    EXPECT_EQ(XYZToXY(loose), (XY{1, 2}));
    EXPECT_EQ(MakeXYPair({1, 2}, {3, 4}), (XYPair{{1, 2}, {3, 4}}));
    const XYZValue v = MakeXYZValue(loose, 2.5f);
    EXPECT_EQ(v.p.tolerance, 0.7);
    EXPECT_EQ(v.value, 2.5f);
}

TEST(HelperBuilders, UnitVectorTurnsDownwardVectorCounterClockwise) {
    struct Case {
        double degrees;
        double x;
        double y;
    };
    const Case cases[] = {{0, 0, -1}, {90, 1, 0}, {180, 0, 1}, {270, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        const XY u = UnitXYFromDegrees(c.degrees);
        EXPECT_NEAR(u.x, c.x, 1e-15);
        EXPECT_NEAR(u.y, c.y, 1e-15);
        const XYZ w = UnitXYZFromDegrees(c.degrees);
        EXPECT_EQ(w, (XYZ{0.0001, u.x, u.y, 0}));
    }
}

TEST(HelperBuilders, PointListsKeepArgumentOrder) {
    EXPECT_EQ(MakeXYVector1({1, 1}), (XYVector{{1, 1}}));
    const XYVector ten =
        MakeXYVector10({0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0});
    ASSERT_EQ(ten.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ten[i].x, i);
    EXPECT_EQ(MakeXYVector4({1, 0}, {2, 0}, {3, 0}, {4, 0}).back(), (XY{4, 0}));
    const XYZ odd{0.3, 1, 1, 1};
    const XYZVector six = MakeXYZVector6(odd, MakeXYZ(2, 0, 0), odd, odd, odd, MakeXYZ(6, 0, 0));
    ASSERT_EQ(six.size(), 6u);
    EXPECT_EQ(six[0].tolerance, 0.3);
    EXPECT_EQ(six[1].x, 2);
    EXPECT_EQ(six[5].x, 6);
}

TEST(HelperBuilders, XYVectorToXYZVector) {
    EXPECT_TRUE(XYVectorToXYZVector({}, 7).empty());
    const XYZVector q = XYVectorToXYZVector({{1, 2}, {3, 4}}, 7);
    EXPECT_EQ(q, (XYZVector{MakeXYZ(1, 2, 7), MakeXYZ(3, 4, 7)}));
}

TEST(HelperBuilders, TextRecords) {
    const StringPair pair = MakeStringPair("a", "b");
    EXPECT_EQ(pair.first, "a");
    EXPECT_EQ(pair.second, "b");
    const StringPairFlag flagged = MakeStringPairFlag("c", "d", true);
    EXPECT_EQ(flagged.second, "d");
    EXPECT_TRUE(flagged.flag);
    const TabItem tab = MakeTabItem(1, 2, "Last", false);
    EXPECT_EQ(tab.index, 1);
    EXPECT_EQ(tab.item, 2);
    EXPECT_EQ(tab.text, "Last");
    EXPECT_FALSE(tab.visible);
    EXPECT_EQ(MakeSTRVector4("1", "2", "3", "4"), (STRVector{"1", "2", "3", "4"}));
    EXPECT_EQ(MakeSTRVector1("x"), (STRVector{"x"}));
}

TEST(HelperBuilders, AddStringsAppendsAfterExistingEntries) {
    std::vector<std::string> array{"a", "b", "c"};
    AddStrings2(array, "d", "e");
    EXPECT_EQ(array, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    AddStrings4(array, "f", "g", "h", "i");
    EXPECT_EQ(array.size(), 9u);
    EXPECT_EQ(array[8], "i");
}

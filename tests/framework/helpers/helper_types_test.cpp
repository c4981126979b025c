#include "framework/helpers/helper_types.h"

#include <gtest/gtest.h>

TEST(HelperTypes, XYZCarriesItsToleranceWhenCopied) {
    XYZ a;
    EXPECT_EQ(a.tolerance, 0.0001);
    a.tolerance = 0.5;
    a.x = 1;
    a.y = 2;
    a.z = 3;
    const XYZ b = a;
    EXPECT_EQ(b.tolerance, 0.5);
    EXPECT_EQ(b, a);
}

TEST(HelperTypes, FieldsKeepTheirOrder) {
    const XYZ q{0.0001, 1.0, 2.0, 3.0};
    EXPECT_EQ(q.x, 1.0);
    EXPECT_EQ(q.z, 3.0);
    const XYPair pair{{1, 2}, {3, 4}};
    EXPECT_EQ(pair.p2.x, 3.0);
    const TabItem tab{2, 1005, "Material", false};
    EXPECT_EQ(tab.index, 2);
    EXPECT_EQ(tab.item, 1005);
    EXPECT_EQ(tab.text, "Material");
    EXPECT_FALSE(tab.visible);
    const fXZZ bounds{1.0f, -2.0f, 2.0f};
    EXPECT_EQ(bounds.zmin, -2.0f);
}

TEST(HelperTypes, DefaultLineRunsThroughOriginAndOneOne) {
    const LineXY line;
    EXPECT_EQ(line.p1, (XY{0, 0}));
    EXPECT_EQ(line.p2, (XY{1, 1}));
    EXPECT_DOUBLE_EQ(line.angle, 0.7853981633974483);
    EXPECT_DOUBLE_EQ(line.slope, 1.0);
    EXPECT_EQ(line.intercept, 0.0);
}

TEST(HelperTypes, CopiedListIsIndependent) {
    XYVector source{{1, 2}, {3, 4}};
    XYVector copy = source;
    copy[0].x = 99;
    copy.push_back({5, 6});
    EXPECT_EQ(source.size(), 2u);
    EXPECT_EQ(source[0].x, 1.0);

    XYZVectorVector nested{{XYZ{}, XYZ{}}};
    XYZVectorVector nestedCopy = nested;
    nestedCopy[0].clear();
    EXPECT_EQ(nested[0].size(), 2u);

    STRVector texts{"a"};
    STRVector textsCopy = texts;
    textsCopy[0] = "b";
    EXPECT_EQ(texts[0], "a");
}

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "connection/design/verbind.h"

namespace {

CVerbind Rows(int layout, int anzF, int anzS) {
    CVerbind g;
    g.m_nLayout = layout;
    g.AnzF = anzF;
    g.AnzS = anzS;
    g.aup = 6.0;
    g.aus = 4.0;
    g.arp = 8.0;
    g.InitActiveFasteners();
    g.UpdateCount();
    return g;
}

TEST(Layout, CountsAndRowStartsOfEachLayout) {
    struct Case {
        int layout, anzF, anzS, anz;
        std::vector<int> starts;
    };
    const Case cases[] = {
        {0, 4, 3, 12, {0, 4, 8}},
        {2, 4, 3, 11, {0, 4, 7}},
        {2, 3, 4, 10, {0, 3, 5, 8}},
        {1, 6, 1, 6, {-1}},
    };
    for (const Case& c : cases) {
        const CVerbind g = Rows(c.layout, c.anzF, c.anzS);
        EXPECT_EQ(g.Anz, c.anz) << c.layout;
        EXPECT_EQ(g.CountActiveFasteners(), c.anz);
        for (std::size_t i = 0; i < c.starts.size(); ++i)
            EXPECT_EQ(g.GetFirstIndexOfRow(static_cast<int>(i)), c.starts[i]) << c.layout << " row " << i;
    }
}

TEST(Layout, MaskSurvivesSmallerCountsAndGrowsForLarger) {
    CVerbind g = Rows(0, 3, 2);
    g.m_ActiveMask[3] = false;
    EXPECT_EQ(g.CountActiveInRow(0), 3);
    EXPECT_EQ(g.CountActiveInRow(1), 2);
    EXPECT_EQ(g.GetActiveMask(), "111011");
    g.AnzS = 1;
    g.UpdateCount();
    EXPECT_EQ(g.GetActiveMask(), "111011");
    g.AnzS = 3;
    g.UpdateCount();
    EXPECT_EQ(g.GetActiveMask(), "111111111");
    EXPECT_EQ(g.CountActiveInRow(-5), 0);
}

TEST(Layout, LocalCoordinatesOfRowsAndStaggeredRows) {
    CVerbind g = Rows(0, 2, 2);
    g.Versatz = 1;
    g.CalcLocalCoordinates();
    EXPECT_EQ(g.KXR, (std::vector<double>{9, 15, 9, 15}));
    EXPECT_EQ(g.KYR, (std::vector<double>{-2, -2, 2, 2}));
    EXPECT_DOUBLE_EQ(g.minxr, 9);
    EXPECT_DOUBLE_EQ(g.maxyr, 2);

    CVerbind s = Rows(2, 3, 2);
    s.CalcLocalCoordinates();
    EXPECT_EQ(s.KXR, (std::vector<double>{8, 14, 20, 11, 17}));
}

TEST(Layout, CircleStartsOppositeTheOffset) {
    CVerbind g = Rows(1, 6, 1);
    g.Radius = 10.0;
    g.Versatz = 20;
    g.CalcLocalCoordinates();
    ASSERT_EQ(g.KXR.size(), 6u);
    EXPECT_NEAR(g.KXR[0], 10, 1e-12);
    EXPECT_NEAR(g.KYR[0], 0, 1e-12);
    EXPECT_NEAR(g.KXR[3], 30, 1e-12);
    EXPECT_NEAR(g.KYR[3], 0, 1e-12);
    EXPECT_NEAR(g.KYR[1], -10 * std::sin(std::numbers::pi / 3), 1e-12);
}

TEST(Layout, SkewedMembersShiftTheRows) {
    CVerbind g = Rows(0, 1, 3);
    g.SetAngles(std::numbers::pi / 4, 0, true);
    g.CalcLocalCoordinates();
    EXPECT_NEAR(g.KXR[0], 8 - 4, 1e-12);
    EXPECT_NEAR(g.KXR[1], 8, 1e-12);
    EXPECT_NEAR(g.KXR[2], 8 + 4, 1e-12);
    g.SetAngles(0, std::numbers::pi, true);  // members in line: no shift, no division by tan = 0
    g.CalcLocalCoordinates();
    EXPECT_NEAR(g.KXR[0], 8, 1e-12);
}

TEST(Layout, GlobalCoordinatesByPlacement) {
    CVerbind g = Rows(0, 2, 1);
    g.CalcLocalCoordinates();  // (8, 0), (14, 0)
    g.SetPosition(100, 50, 2.0, true, true);
    EXPECT_DOUBLE_EQ(g.Alpha, std::numbers::pi - 2.0);
    g.SetPosition(100, 50, -std::numbers::pi / 2, true, true);
    EXPECT_DOUBLE_EQ(g.Alpha, std::numbers::pi / 2);
    EXPECT_NEAR(g.KXG[0], 100, 1e-12);
    EXPECT_NEAR(g.KYG[0], 58, 1e-12);
    g.SetPosition(100, 50, 0, false, false);
    EXPECT_NEAR(g.KXG[1], 86, 1e-12);
    EXPECT_NEAR(g.KYG[1], 50, 1e-12);
    EXPECT_DOUBLE_EQ(g.minxg, 86);
    EXPECT_DOUBLE_EQ(g.maxxg, 92);
    g.SetPositionAndOffset(2, 0, 0, 0, true, true);
    EXPECT_NEAR(g.KXG[0], 10, 1e-12);
    g.SetVersatz(0);
    EXPECT_NEAR(g.KXR[0], 8, 1e-12);
    EXPECT_NEAR(g.KXG[0], 10, 1e-12);  // the global points wait for a placement
}

TEST(Layout, GlobalCoordinatesWithoutLocalOnesComputeThemFirst) {
    CVerbind g = Rows(0, 3, 2);
    g.KXR.clear();
    g.KYR.clear();
    g.CalcGlobalCoordinates();
    EXPECT_EQ(g.KXG.size(), 6u);
    EXPECT_EQ(g.KXR.size(), 6u);
}

TEST(Layout, CentroidOfTheActiveFasteners) {
    CVerbind g = Rows(0, 3, 2);
    g.CalcCentroid();
    EXPECT_DOUBLE_EQ(g.m_dCentroidX, 8 + 6);
    EXPECT_DOUBLE_EQ(g.m_dCentroidY, 0);
    g.m_ActiveMask = {true, false, false, true, false, false};
    g.CalcCentroid();
    EXPECT_DOUBLE_EQ(g.m_dCentroidX, 8);
    EXPECT_DOUBLE_EQ(g.m_dCentroidY, 0);
    g.m_ActiveMask.assign(6, false);
    g.CalcCentroid();  // nothing active: the origin, no division by zero
    EXPECT_DOUBLE_EQ(g.m_dCentroidX, 0);
    EXPECT_DOUBLE_EQ(g.m_dCentroidY, 0);

    CVerbind s = Rows(2, 3, 2);
    s.CalcCentroid();
    EXPECT_DOUBLE_EQ(s.m_dCentroidX, 8 + (0 + 6 + 12 + 3 + 9) / 5.0);
    EXPECT_DOUBLE_EQ(s.m_dCentroidY, 4 * 2 / 5.0 - 2);
}

TEST(Layout, TotalThicknessBySystem) {
    const struct {
        int sys;
        float expected;
    } cases[] = {{10, 10}, {11, 10}, {31, 10}, {32, 10}, {12, 18}, {23, 24}, {20, 14}, {22, 14}};
    for (const auto& c : cases) {
        CVerbind g;
        g.Breite1 = 4;
        g.Breite2 = 6;
        g.SetSystem(c.sys);
        EXPECT_FLOAT_EQ(g.GetTotalThickness(), c.expected) << c.sys;
    }
}

}  // namespace

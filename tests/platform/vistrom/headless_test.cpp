#include <gtest/gtest.h>

#include "platform/vistrom/vistrom.h"

namespace {

class Headless : public ::testing::Test {
protected:
    void SetUp() override { Vistrom_Destroy(); }
    void TearDown() override { Vistrom_Destroy(); }
};

TEST_F(Headless, DestroyWithoutCreateReturnsZero) {
    EXPECT_EQ(Vistrom_Destroy(), 0);
    EXPECT_EQ(Vistrom_GetPlotarin2DPtr(), nullptr);
    EXPECT_EQ(Vistrom_GetPlotarin3DPtr(), nullptr);
}

TEST_F(Headless, CreateTwiceKeepsTheGraphAndOneDestroyReleasesIt) {
    EXPECT_EQ(Vistrom_Create2D(600, 400, 1), 1);
    CPlotarin2D* g = Vistrom_GetPlotarin2DPtr();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetClientWidth(), 600);
    EXPECT_EQ(g->GetClientHeight(), 400);
    g->DrawLine(0, 0, 1, 1);
    EXPECT_EQ(Vistrom_Create2D(300, 300, 1), 1);
    EXPECT_EQ(Vistrom_GetPlotarin2DPtr(), g);
    EXPECT_EQ(g->Objects().size(), 1u);
    EXPECT_EQ(g->GetClientWidth(), 600);
    EXPECT_EQ(Vistrom_Destroy(), 1);
    EXPECT_EQ(Vistrom_GetPlotarin2DPtr(), nullptr);
    EXPECT_EQ(Vistrom_Destroy(), 0);
}

TEST_F(Headless, AKeptPointerStillWorksAfterDestroy) {
    Vistrom_Create2D(600, 400, 1);
    CPlotarin2D* g = Vistrom_GetPlotarin2DPtr();
    g->DrawLine(0, 0, 1, 1);
    Vistrom_Destroy();
    EXPECT_TRUE(g->Objects().empty());
    g->DrawRectangle(0, 0, 2, 2);
    EXPECT_EQ(g->Objects().size(), 1u);
    EXPECT_DOUBLE_EQ(g->GetTextWidth(1.0, "a"), 0.56);
}

TEST_F(Headless, ANewActivationStartsFresh) {
    Vistrom_Create2D(600, 400, 1);
    CPlotarin2D* g = Vistrom_GetPlotarin2DPtr();
    g->SetPen(RGB(1, 2, 3), 1, 3, TRUE);
    g->DrawLine(0, 0, 1, 1);
    Vistrom_Destroy();
    Vistrom_Create2D(200, 100, 1);
    CPlotarin2D* again = Vistrom_GetPlotarin2DPtr();
    EXPECT_TRUE(again->Objects().empty());
    EXPECT_EQ(again->Pen(), GraphPen{});
    EXPECT_TRUE(again->Log().Calls().empty());
    EXPECT_EQ(again->GetClientWidth(), 200);
}

TEST_F(Headless, DestroyReleasesBothGraphs) {
    Vistrom_Create3D(600, 400, 1);
    EXPECT_EQ(Vistrom_GetPlotarin2DPtr(), nullptr);
    CPlotarin3D* g = Vistrom_GetPlotarin3DPtr();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetClientWidth(), 600);
    Vistrom_Create2D(600, 400, 1);
    EXPECT_EQ(Vistrom_Destroy(), 1);
    EXPECT_EQ(Vistrom_GetPlotarin2DPtr(), nullptr);
    EXPECT_EQ(Vistrom_GetPlotarin3DPtr(), nullptr);
}

TEST(DetachedGraph, WorksWithoutWindowOrCreate) {
    CPlotarin3D field;
    EXPECT_EQ(field.GetClientWidth(), 600);
    EXPECT_EQ(field.GetClientHeight(), 400);
    const float tri[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    EXPECT_EQ(field.TriangulatePolygon3D(3, tri), 9);
    CPlotarin2D sketch;
    EXPECT_EQ(sketch.GetClientWidth(), 600);
}

}  // namespace

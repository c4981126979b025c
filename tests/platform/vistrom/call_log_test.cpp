#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

TEST(GraphCallLog, RecordsIdNameAndArgumentsInOrder) {
    CPlotarin2D g;
    g.Clear();
    g.SetPen(0, 0, 3, 0);
    g.ShowMessage("Es liegen keine Rechenergebnisse vor...", 1, 15);
    g.Refresh();
    const double xs[] = {0, 1.5, 2};
    const double ys[] = {0, 0, 0.25};
    g.DrawPolygon(3, xs, ys);
    g.DrawText(0, 0, 90, 2.5, "say \"%s\"");
    EXPECT_EQ(g.Log().Ids(), (std::vector<int>{1, 35, 30, 15, 5, 7}));
    EXPECT_EQ(g.Log().Names(), (std::vector<std::string>{"Clear", "SetPen", "ShowMessage", "Refresh",
                                                         "DrawPolygon", "DrawText"}));
    const auto& calls = g.Log().Calls();
    EXPECT_EQ(calls[1].args, "0, 0, 3, 0");
    EXPECT_EQ(calls[2].args, "\"Es liegen keine Rechenergebnisse vor...\", 1, 15");
    EXPECT_EQ(calls[4].args, "3, [0, 1.5, 2], [0, 0, 0.25]");
    EXPECT_EQ(calls[5].args, "0, 0, 90, 2.5, \"say \\\"%s\\\"\"");
}

TEST(GraphCallLog, StandInCodesForOperationsWithoutDispatchId) {
    CPlotarin2D g;
    g.DrawLeaderText(0, 0, 5, 5, 0, 2, "Label");
    g.DrawMoment(0, 0, 1, 0, 3, "M");
    g.DrawTriangle(0, 0, 1, 0, 0, 1);
    CPlotarin3D g3;
    g3.SetPen3D(0, FALSE, 1, 1.0f);
    EXPECT_EQ(g.Log().Ids(), (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(g3.Log().Ids(), (std::vector<int>{101}));
}

TEST(GraphCallLog, CapDropsTheOldestAndResetEmpties) {
    CPlotarin2D g;
    g.Log().SetCapacity(3);
    for (int i = 0; i < 5; ++i) g.SetPickId(i, 0);
    ASSERT_EQ(g.Log().Calls().size(), 3u);
    EXPECT_EQ(g.Log().Calls().front().args, "2, 0");
    g.Log().Reset();
    EXPECT_TRUE(g.Log().Calls().empty());
}

TEST(GraphCallLog, BadInputIsLoggedAsRejectedWithoutACrash) {
    CPlotarin2D g;
    g.DrawPolygon(0, nullptr, nullptr);
    g.DrawPolygon(-4, nullptr, nullptr);
    g.DrawPolygon(3, nullptr, nullptr);
    g.DrawLine(NAN, 0, 1, 1);
    g.SetTransform(0, 0, INFINITY, 0, 0, 1);
    EXPECT_TRUE(g.Objects().empty());
    for (const GraphCall& call : g.Log().Calls()) EXPECT_TRUE(call.rejected) << call.name;
    g.DrawLine(0, 0, 1, 1);  // the transform stayed usable
    EXPECT_EQ(g.Objects()[0].shapes[0].points[1], (GraphPoint{1, 1}));
}

TEST(GraphCallLog, EachCallKeepsExactlyItsOwnArguments) {
    CPlotarin3D g;
    const float line[] = {1.5f, 2, 3, 4, 5, 6.25f};
    g.DrawPolyline3D(2, line);
    g.SetPickId3D(7, 0);
    g.SetStyle3D(255, FALSE, "Arial", 0, 0.5f);
    g.SetPickId3D(8, 1);
    g.Refresh3D();
    const auto& calls = g.Log().Calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].args, "2, [1.5, 2, 3, 4, 5, 6.25]");
    EXPECT_EQ(calls[1].args, "7, 0");
    EXPECT_EQ(calls[2].args, "255, 0, \"Arial\", 0, 0.5");
    EXPECT_EQ(calls[3].args, "8, 1");
    EXPECT_EQ(calls[4].args, "");
    // a far longer text, then a short one in the buffer the long one grew
    CPlotarin2D g2;
    const std::string longText(5000, 'x');
    g2.ShowMessage(longText, 1, 2);
    g2.ShowMessage("a", 1, 2);
    EXPECT_EQ(g2.Log().Calls()[0].args, "\"" + longText + "\", 1, 2");
    EXPECT_EQ(g2.Log().Calls()[1].args, "\"a\", 1, 2");
}

}  // namespace

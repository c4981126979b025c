#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "platform/vistrom/plotarin_2d.h"

namespace {

struct ViewCase {
    const char* name;
    std::function<void(CPlotarin2D&)> draw;
    GraphRect expected;
};

const ViewCase kViewCases[] = {
    {"empty scene", [](CPlotarin2D&) {}, {0, 0, 0, 0}},
    {"one line", [](CPlotarin2D& g) { g.DrawLine(1, 2, 11, -3); }, {1, -3, 11, 2}},
    {"white points widen the extent",
     [](CPlotarin2D& g) {
         g.DrawLine(0, 0, 10, 10);
         g.SetPen(RGB(255, 255, 255), 0, 0, FALSE);
         g.DrawCircle(-5, 20, 0.0001);
     },
     {-5.0001, 0, 10, 20.0001}},
    {"an invisible shape counts",
     [](CPlotarin2D& g) {
         g.DrawLine(0, 0, 10, 10);
         g.SetPen(0, 4, 3, TRUE);
         g.DrawRectangle(0, 0, 30, 5);
     },
     {0, 0, 30, 10}},
    {"a zero-height rectangle counts",
     [](CPlotarin2D& g) {
         g.DrawLine(0, 0, 10, 10);
         g.DrawRectangle(-4, 3, 12, 3);
     },
     {-4, 0, 12, 10}},
    {"set extents shows the rectangle, normalised",
     [](CPlotarin2D& g) {
         g.DrawLine(0, 0, 10, 10);
         g.SetExtents(50, 40, -5, -6);
     },
     {-5, -6, 50, 40}},
    {"set extents with zeros fits",
     [](CPlotarin2D& g) {
         g.DrawLine(0, 0, 10, 10);
         g.SetExtents(0, 0, 0, 0);
     },
     {0, 0, 10, 10}},
    {"degenerate extents fit",
     [](CPlotarin2D& g) {
         g.DrawLine(0, 0, 10, 10);
         g.SetExtents(0, 0, 20, 0);
     },
     {0, 0, 10, 10}},
    {"end of group returns to fit",
     [](CPlotarin2D& g) {
         g.SetExtents(-100, -100, 100, 100);
         g.DrawLine(0, 0, 10, 10);
         g.EndGroup();
     },
     {0, 0, 10, 10}},
    {"clear with auto-fit on fits",
     [](CPlotarin2D& g) {
         g.SetExtents(-100, -100, 100, 100);
         g.Clear();
         g.DrawLine(0, 0, 10, 10);
     },
     {0, 0, 10, 10}},
    {"clear with auto-fit off keeps the window",
     [](CPlotarin2D& g) {
         g.SetAutoFit(FALSE);
         g.SetExtents(-100, -100, 100, 100);
         g.Clear();
         g.DrawLine(0, 0, 10, 10);
     },
     {-100, -100, 100, 100}},
    {"a turned rectangle's extent",
     [](CPlotarin2D& g) {
         g.SetTransform(10, 0, 0, 1, -1, 0);  // +90°
         g.DrawRectangle(0, 0, 4, 2);
         g.SetTransform(0, 0, 1, 0, 0, 1);
         g.DrawLine(0, 0, 1, 1);
     },
     {0, 0, 10, 4}},
    {"a text counts by its box",
     [](CPlotarin2D& g) { g.DrawText(0, 0, 0, 2, "mm"); },
     {0, 0, 2 * 2 * 0.83, 2}},
    {"non-finite coordinates draw nothing",
     [](CPlotarin2D& g) {
         g.DrawLine(0, 0, 1, 1);
         g.DrawLine(0, 0, std::numeric_limits<double>::infinity(), 5);
         g.DrawCircle(std::nan(""), 0, 3);
     },
     {0, 0, 1, 1}},
};

TEST(PlotarinView, ViewRectangleFollowsFitAndExtents) {
    for (const ViewCase& c : kViewCases) {
        SCOPED_TRACE(c.name);
        CPlotarin2D g;
        c.draw(g);
        double x1 = -1, y1 = -1, x2 = -1, y2 = -1;
        g.GetViewRect(x1, y1, x2, y2);
        EXPECT_NEAR(x1, c.expected.x1, 1e-9);
        EXPECT_NEAR(y1, c.expected.y1, 1e-9);
        EXPECT_NEAR(x2, c.expected.x2, 1e-9);
        EXPECT_NEAR(y2, c.expected.y2, 1e-9);
    }
}

TEST(PlotarinView, EndGroupResetsThePickIdAndStartsANewGroup) {
    CPlotarin2D g;
    g.SetPickId(7, 2);
    g.DrawLine(0, 0, 1, 1);
    g.EndGroup();
    EXPECT_EQ(g.PickId(), 0);
    EXPECT_EQ(g.PickMode(), 0);
    g.DrawLine(0, 0, 1, 1);
    ASSERT_EQ(g.Objects().size(), 2u);
    EXPECT_EQ(g.Objects()[0].pickId, 7);
    EXPECT_EQ(g.Objects()[1].pickId, 0);
    EXPECT_NE(g.Objects()[0].group, g.Objects()[1].group);
}

TEST(PlotarinView, ClearKeepsPenPickTransformAndEmptiesTheRest) {
    CPlotarin2D g;
    g.SetPen(RGB(1, 2, 3), 1, 3, TRUE);
    g.SetPickId(4, 2);
    g.SetTransform(5, 0, 1, 0, 0, 1);
    g.AddMenuCommand("Eintrag", 10, 1, 0);
    g.ShowMessage("Hinweis", 1, 9);
    g.HighlightObject(4, RGB(192, 64, 64), 1, 0);
    g.SetRubberBand(0, 0, 1, 1, 0, 0);
    g.DrawLine(0, 0, 1, 0);
    g.Clear();
    EXPECT_TRUE(g.Objects().empty());
    EXPECT_TRUE(g.Menu().empty());
    EXPECT_TRUE(g.Messages().empty());
    EXPECT_TRUE(g.Highlights().empty());
    EXPECT_FALSE(g.RubberBand().has_value());
    EXPECT_EQ(g.Pen(), (GraphPen{RGB(1, 2, 3), 1, 3, TRUE}));
    EXPECT_EQ(g.PickId(), 4);
    g.DrawLine(0, 0, 1, 0);
    EXPECT_EQ(g.Objects()[0].shapes[0].points[0], (GraphPoint{5, 0}));
}

TEST(PlotarinView, TransformTurnsAndScalesTexts) {
    CPlotarin2D g;
    g.SetTransform(0, 0, 0, 2, -2, 0);  // +90°, twice the size
    g.DrawText(1, 0, 0, 3, "A");
    const GraphShape& text = g.Objects()[0].shapes[0];
    EXPECT_NEAR(text.angle, 90.0, 1e-9);
    EXPECT_NEAR(text.height, 6.0, 1e-9);
    EXPECT_NEAR(text.points[0].x, 0.0, 1e-9);
    EXPECT_NEAR(text.points[0].y, 2.0, 1e-9);
}

TEST(PlotarinView, CirclesAndArcsAreFlattenedCounterClockwise) {
    CPlotarin2D g;
    g.SetPen(0, 0, 3, FALSE);
    g.DrawArc(0, 0, 10, 0, -10, 0);  // upper half
    g.DrawArc(0, 0, 10, 0, 10, 0);   // equal ends: full circle
    const GraphShape& half = g.Objects()[0].shapes[0];
    EXPECT_FALSE(half.closed);
    EXPECT_EQ(half.points.size(), 37u);  // 180° in 5° steps
    for (const GraphPoint& p : half.points) EXPECT_GE(p.y, -1e-9);
    const GraphShape& full = g.Objects()[1].shapes[0];
    EXPECT_TRUE(full.closed);
    EXPECT_EQ(full.points.size(), 72u);
    g.SetPen(0, 0, 0, FALSE);
    g.DrawArc(0, 0, 0, 1, 1, 0);  // 270° filled: a sector with its centre
    const GraphShape& sector = g.Objects()[2].shapes[0];
    EXPECT_TRUE(sector.filled);
    EXPECT_EQ(sector.points.front(), (GraphPoint{0, 0}));
}

}  // namespace

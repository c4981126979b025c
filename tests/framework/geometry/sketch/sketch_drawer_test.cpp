#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "framework/geometry/sketch/sketch_drawer.h"
#include "tests/framework/geometry/sketch/sketch_graph_log.h"

namespace {

using sketch_test::ArgsOf;
using sketch_test::CallsNamed;
using sketch_test::Count;
using sketch_test::NamesFrom;
using sketch_test::Numbers;

const GraphObject& LastObject(const CPlotarin2D& g) {
    return g.Objects().back();
}

void ExpectPoints(const std::vector<GraphPoint>& got, const std::vector<XY>& expected, double tol) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x, expected[i].x, tol);
        EXPECT_NEAR(got[i].y, expected[i].y, tol);
    }
}

TEST(SketchDrawerArrow, HeadFollowsTheDirection) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        std::vector<XY> head;
    };
    const Case cases[] = {
        {"up, x1 = x2: the head lies on the shaft", 0, 0, 0, 10, {{0, 10}, {1, 7}, {-1, 7}}},
        {"down", 0, 10, 0, 0, {{0, 0}, {-1, 3}, {1, 3}}},
        {"left, y1 = y2: base angle pi", 10, 0, 0, 0, {{0, 0}, {3, 1}, {3, -1}}},
        {"right", 0, 0, 10, 0, {{10, 0}, {7, -1}, {7, 1}}},
        {"diagonal",
         0,
         0,
         3,
         3,
         {{3, 3}, {3 - 2.1213 + 0.7071, 3 - 2.1213 - 0.7071}, {3 - 2.1213 - 0.7071, 3 - 2.1213 + 0.7071}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlotarin2D g;
        SketchDrawer d;
        d.DrawArrow(&g, c.x1, c.y1, c.x2, c.y2, 3.0, 0);
        EXPECT_EQ(NamesFrom(g), (std::vector<std::string>{"DrawLine", "SetPen", "DrawPolygon"}));
        EXPECT_EQ(ArgsOf(g, "DrawLine"), (std::vector<double>{c.x1, c.y1, c.x2, c.y2}));
        ExpectPoints(LastObject(g).shapes[0].points, c.head, 1e-3);
    }
}

TEST(SketchDrawerArrow, PickableArrowIsBlueAndEndsPicking) {
    CPlotarin2D g;
    SketchDrawer d;
    d.DrawArrow(&g, 0, 0, 5, 0, 1.0, 7);
    EXPECT_EQ(NamesFrom(g), (std::vector<std::string>{"SetPickId", "SetPen", "DrawLine", "SetPen",
                                                      "DrawPolygon", "SetPickId", "SetPen"}));
    EXPECT_EQ(ArgsOf(g, "SetPickId", 0), (std::vector<double>{7, 2}));
    EXPECT_EQ(ArgsOf(g, "SetPen", 0), (std::vector<double>{12599360, 0, 3, 1}));
    EXPECT_EQ(ArgsOf(g, "SetPickId", 1), (std::vector<double>{0, 0}));
    EXPECT_EQ(ArgsOf(g, "SetPen", 2), (std::vector<double>{0, 0, 3, 1}));
    EXPECT_EQ(g.PickAt(2.5, 0), 7);
}

TEST(SketchDrawerDot, DrawsFilledThenOutlinedCircleAndRestoresTheStyle) {
    CPlotarin2D g;
    SketchDrawer d;
    d.Current().colour = 255;
    d.Current().fillColour = 65280;
    d.Current().fillMode = 0;
    d.Current().lineKind = 1;
    d.DrawDot(&g, 4, 5, 2);
    EXPECT_EQ(NamesFrom(g),
              (std::vector<std::string>{"SetPen", "DrawArc", "SetPen", "DrawArc", "SetPen", "SetPen"}));
    EXPECT_EQ(ArgsOf(g, "SetPen", 0), (std::vector<double>{65280, 1, 0, 1}));
    EXPECT_EQ(ArgsOf(g, "DrawArc", 0), (std::vector<double>{4, 5, 5, 5, 5, 5}));
    EXPECT_EQ(ArgsOf(g, "SetPen", 1), (std::vector<double>{255, 1, 3, 1}));
    EXPECT_EQ(ArgsOf(g, "DrawArc", 1), ArgsOf(g, "DrawArc", 0));
    EXPECT_EQ(ArgsOf(g, "SetPen", 2), (std::vector<double>{255, 1, 0, 1}));
    EXPECT_EQ(ArgsOf(g, "SetPen", 3), ArgsOf(g, "SetPen", 2));
    EXPECT_EQ(d.Current().colour, 255);
    EXPECT_EQ(d.Current().fillColour, 65280);
    EXPECT_EQ(d.Current().fillMode, 0);
    ASSERT_EQ(g.Objects().size(), 2u);
    EXPECT_TRUE(g.Objects()[0].pen.Filled());
    EXPECT_FALSE(g.Objects()[1].pen.Filled());
}

TEST(SketchDrawerPolygon, FillModeDecidesTheNumberOfPasses) {
    struct Case {
        int fillMode;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {3, {"SetPen", "DrawPolygon"}},
        {0, {"SetPen", "DrawPolygon", "SetPen", "DrawPolygon"}},
        {1, {"SetPen", "DrawPolygon", "SetPen", "DrawPolygon"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fillMode);
        CPlotarin2D g;
        SketchDrawer d;
        d.Current().colour = 10;
        d.Current().fillColour = 20;
        d.Current().fillMode = c.fillMode;
        d.Current().flag = 5;
        d.DrawPolygon(&g, {{0, 0}, {4, 0}, {4, 3}});
        EXPECT_EQ(NamesFrom(g), c.names);
        if (c.fillMode != 3) {
            EXPECT_EQ(ArgsOf(g, "SetPen", 0), (std::vector<double>{20, 0, double(c.fillMode), 1}));
        }
        EXPECT_EQ(ArgsOf(g, "SetPen", c.names.size() / 2 - 1), (std::vector<double>{10, 0, 3, 1}));
        EXPECT_EQ(d.Current().fillMode, c.fillMode);
        EXPECT_EQ(ArgsOf(g, "DrawPolygon"), (std::vector<double>{3, 0, 4, 4, 0, 0, 3}));
    }
}

TEST(SketchDrawerPolygon, LongPolygonIsDrawnWhole) {
    CPlotarin2D g;
    SketchDrawer d;
    XYVector points;
    for (int i = 0; i < 2500; ++i) {
        const double a = 2 * 3.14159265358979 * i / 2500;
        points.push_back({std::cos(a), std::sin(a)});
    }
    d.DrawPolygon(&g, points);
    ASSERT_EQ(g.Objects().size(), 1u);
    EXPECT_EQ(g.Objects()[0].shapes[0].points.size(), 2500u);
    EXPECT_NEAR(g.Objects()[0].shapes[0].points[2499].y, points[2499].y, 1e-12);
    d.DrawPolygon(&g, {});
    EXPECT_EQ(Count(g, "DrawPolygon"), 1u);
}

TEST(SketchDrawerLabel, PickableLabelUsesMarkColourAndFlagOne) {
    struct Case {
        int flag, pick;
        double penColour, penFlag;
        int flagAfter;
    };
    const Case cases[] = {
        {0, 9, 12599360, 1, 0},
        {3, 9, 12599360, 1, 1},
        {0, 0, 255, 0, 0},
        {2, 0, 255, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag * 100 + c.pick);
        CPlotarin2D g;
        SketchDrawer d;
        d.Current().colour = 255;
        d.Current().flag = c.flag;
        d.DrawLabel(&g, {1, 2}, "Fd", c.pick);
        EXPECT_EQ(NamesFrom(g), (std::vector<std::string>{"SetPickId", "SetPen", "DrawText", "SetPickId"}));
        EXPECT_EQ(ArgsOf(g, "SetPickId", 0), (std::vector<double>{double(c.pick), c.pick ? 2.0 : 0.0}));
        EXPECT_EQ(ArgsOf(g, "SetPen"), (std::vector<double>{c.penColour, 0, 3, c.penFlag}));
        EXPECT_EQ(ArgsOf(g, "DrawText"), (std::vector<double>{1, 2, 0, 1}));
        EXPECT_EQ(d.Current().flag, c.flagAfter);
        EXPECT_EQ(d.Current().colour, 255);
    }
    CPlotarin2D g;
    SketchDrawer d;
    d.DrawLabelAngled(&g, 90, {3, 4}, "x", 0);
    EXPECT_EQ(ArgsOf(g, "DrawText"), (std::vector<double>{3, 4, 90, 1}));
    EXPECT_EQ(g.Objects().back().shapes[0].text, "x");
}

TEST(SketchDrawerView, FitViewToWindowWidensToTheWindowRatio) {
    struct Case {
        const char* name;
        int width, height;
        XY lowerLeft, upperRight;
    };
    const Case cases[] = {
        {"twice as wide", 600, 300, {-5, 0}, {15, 10}},
        {"twice as high", 300, 600, {0, -5}, {10, 15}},
        {"same ratio", 400, 400, {0, 0}, {10, 10}},
        {"no window area: no widening", 0, 0, {0, 0}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlotarin2D g(c.width, c.height);
        SketchDrawer d;
        g.DrawRectangle(0, 0, 10, 10);
        XY ll;
        XY ur;
        d.FitViewToWindow(&g, ll, ur, TRUE);
        EXPECT_DOUBLE_EQ(ll.x, c.lowerLeft.x);
        EXPECT_DOUBLE_EQ(ll.y, c.lowerLeft.y);
        EXPECT_DOUBLE_EQ(ur.x, c.upperRight.x);
        EXPECT_DOUBLE_EQ(ur.y, c.upperRight.y);
        const auto circles = CallsNamed(g, "DrawCircle");
        ASSERT_EQ(circles.size(), 2u);
        EXPECT_EQ(Numbers(circles[1].args), (std::vector<double>{ur.x, ur.y, 0.0001}));
        EXPECT_EQ(ArgsOf(g, "SetPen", 0), (std::vector<double>{16777215, 4, 3, 1}));
        EXPECT_EQ(ArgsOf(g, "SetPen", 1), (std::vector<double>{0, 0, 3, 1}));
        // The invisible points keep the widened view.
        EXPECT_NEAR(g.ViewRect().x1, c.lowerLeft.x, 1e-3);
        EXPECT_NEAR(g.ViewRect().y2, c.upperRight.y, 1e-3);
    }
}

TEST(SketchDrawerView, FitWithoutWideningDrawsNothing) {
    CPlotarin2D g(600, 300);
    SketchDrawer d;
    g.DrawLine(0, 0, 10, 10);
    XY ll;
    XY ur;
    d.FitViewToWindow(&g, ll, ur, FALSE);
    EXPECT_EQ(NamesFrom(g, 1), (std::vector<std::string>{"EndGroup", "SetAutoFit", "GetViewRect"}));
    EXPECT_DOUBLE_EQ(ll.x, -5);
    EXPECT_DOUBLE_EQ(ur.x, 15);
}

TEST(SketchDrawerView, ResetViewDrawsTheRectangleInTheBackground) {
    struct Case {
        int background;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {16777215, {"Clear", "SetPen", "DrawLine", "EndGroup"}},
        {255, {"Clear", "SetPen", "SetPen", "DrawLine", "EndGroup"}},
    };
    for (const Case& c : cases) {
        CPlotarin2D g;
        SketchDrawer d;
        g.DrawLine(-50, -50, 50, 50);
        d.ResetView(&g, 0, 0, 20, 10, c.background);
        EXPECT_EQ(NamesFrom(g, 1), c.names);
        EXPECT_EQ(ArgsOf(g, "SetPen", 0), (std::vector<double>{double(c.background), 4, 3, 1}));
        EXPECT_EQ(g.ViewRect(), (GraphRect{0, 0, 20, 10}));
        EXPECT_EQ(d.Current().colour, c.background);
    }
}

TEST(SketchDrawer3D, PointsAsSegmentsOrOnePolygon) {
    CPlotarin3D g;
    SketchDrawer d;
    const XYZVector pts = {{0.0001, 0, 0, 0}, {0.0001, 1, 0, 0}, {0.0001, 1, 1, 0}};
    d.DrawPoints3D(&g, pts, TRUE);
    const auto lines = CallsNamed(g, "DrawPolyline3D");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Numbers(lines[1].args), (std::vector<double>{2, 1, 0, 0, 1, 1, 0}));
    d.DrawPoints3D(&g, {pts[0]}, TRUE);
    EXPECT_EQ(Count(g, "DrawPolyline3D"), 2u);
    d.DrawPoints3D(&g, pts, FALSE);
    EXPECT_EQ(ArgsOf(g, "DrawPolygon3D"), (std::vector<double>{3, 0, 0, 0, 1, 0, 0, 1, 1, 0, 1}));
    d.DrawPoints3D(&g, {}, FALSE);
    EXPECT_EQ(Count(g, "DrawPolygon3D"), 1u);
}

TEST(SketchDrawer3D, APolygonTheGraphRefusesIsLeftOut) {
    CPlotarin3D g;
    SketchDrawer d;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NO_THROW(d.DrawPoints3D(&g, {{0.0001, 0, 0, 0}, {0.0001, nan, 0, 0}, {0.0001, 1, 1, 0}}, FALSE));
    g.FailNextPolygon();
    EXPECT_NO_THROW(d.DrawPoints3D(&g, {{0.0001, 0, 0, 0}, {0.0001, 1, 0, 0}, {0.0001, 1, 1, 0}}, FALSE));
    EXPECT_TRUE(g.Objects().empty());
}

TEST(SketchDrawer3D, ClosedProfileBodyDropsTheRepeatedPoint) {
    CPlotarin3D g;
    SketchDrawer d;
    d.DrawProfileBody(&g, {{0, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}}, 3, 8);
    EXPECT_EQ(ArgsOf(g, "DefineProfile3D"), (std::vector<double>{4, -0.0, 0, -2, 0, -2, 1, -0.0, 1}));
    ASSERT_EQ(g.Profiles().size(), 1u);
    const int id = g.Profiles().begin()->first;
    EXPECT_EQ(ArgsOf(g, "DrawExtrusion3D"),
              (std::vector<double>{0, 0, 8, 0, 0, 3, double(id), double(id), 0}));
    d.Current().solid = 0;
    d.DrawProfileBody(&g, {{1, 1}, {2, 2}, {1, 3}}, 5, 1);
    EXPECT_LT(ArgsOf(g, "DrawExtrusion3D", 1)[6], 0);
    d.DrawProfileBody(&g, {}, 0, 1);
    EXPECT_EQ(Count(g, "DefineProfile3D"), 2u);
}

TEST(SketchDrawer3D, RodSegmentsFollowTheSolidSwitch) {
    struct Case {
        int solid, segments;
        float diameter;
        int points;  // 0: nothing drawn
        bool negative;
    };
    const Case cases[] = {
        {1, 16, 2.0f, 16, false}, {0, 16, 2.0f, 8, true}, {1, 6, -2.0f, 6, false},
        {1, 16, 0.0f, 0, false},  {0, 1, 2.0f, 0, false}, {1, 0, 2.0f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solid * 100 + c.segments);
        CPlotarin3D g;
        SketchDrawer d;
        d.Current().solid = static_cast<std::uint8_t>(c.solid);
        d.DrawRod3D(&g, {0.0001, 1, 2, 3}, {0.0001, 1, 2, 9}, c.diameter, c.segments);
        if (c.points == 0) {
            EXPECT_TRUE(g.Log().Calls().empty());
            continue;
        }
        const std::vector<double> profile = ArgsOf(g, "DefineProfile3D");
        ASSERT_FALSE(profile.empty());
        EXPECT_EQ(profile[0], c.points);
        EXPECT_NEAR(profile[1], 1.0, 1e-6);  // first point at angle 0, radius |d| / 2
        const std::vector<double> ext = ArgsOf(g, "DrawExtrusion3D");
        EXPECT_EQ(std::vector<double>(ext.begin(), ext.begin() + 6), (std::vector<double>{1, 2, 3, 1, 2, 9}));
        EXPECT_EQ(ext[6] < 0, c.negative);
    }
}

TEST(SketchDrawer3D, DefineProfileRemembersThePoints) {
    CPlotarin3D g;
    SketchDrawer d;
    const XYVector pts = {{0, 0}, {1, 0}, {0, 1}};
    const int id = d.DefineProfile3D(&g, pts);
    EXPECT_NE(id, 0);
    ASSERT_EQ(d.Profiles().size(), 1u);
    EXPECT_EQ(d.Profiles()[0].id, id);
    EXPECT_EQ(d.Profiles()[0].points, pts);
    EXPECT_EQ(ArgsOf(g, "DefineProfile3D"), (std::vector<double>{3, 0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(d.DefineProfile3D(&g, {}), 0);
    EXPECT_EQ(d.DefineProfile3D(nullptr, pts), 0);
    EXPECT_EQ(d.Profiles().size(), 1u);
}

TEST(SketchDrawer, NullGraphDrawsNothingAndKeepsTheStyle) {
    SketchDrawer d;
    d.Current().colour = 77;
    d.Current().fillMode = 0;
    d.SaveStyle();
    CPlotarin2D* g2 = nullptr;
    CPlotarin3D* g3 = nullptr;
    XY ll{1, 2};
    XY ur{3, 4};
    const std::string angle = "a";
    const std::vector<std::function<void()>> calls = {
        [&] { d.ResetView(g2, 0, 0, 1, 1, 255); },
        [&] { d.DrawArrow(g2, 0, 0, 1, 1, 1, 3); },
        [&] { d.DrawDot(g2, 0, 0, 1); },
        [&] {
            d.DrawPolygon(g2, {{0, 0}, {1, 1}, {1, 0}});
        },
        [&] {
            d.DrawLabel(g2, {0, 0}, "t", 4);
        },
        [&] {
            d.DrawLabelAngled(g2, 30, {0, 0}, "t", 4);
        },
        [&] { d.FitViewToWindow(g2, ll, ur, TRUE); },
        [&] {
            d.DrawPoints3D(g3, {{}, {}}, TRUE);
        },
        [&] {
            d.DrawProfileBody(g3, {{0, 0}, {1, 0}, {0, 1}}, 0, 1);
        },
        [&] {
            d.DrawRod3D(g3, {}, {0.0001, 1, 1, 1}, 1, 8);
        },
        [&] { d.DrawDimensionLine(g2, 0, 0, 1, 0, 0, 1, "", 2, 0, 0); },
        [&] { d.DrawDimensionAuto(g2, 0, 0, 1, 1, "", 2, 0, 0); },
        [&] { d.DrawAngleDimension(g2, 0, 0, 1, 0, 1, "", 2); },
        [&] {
            d.DrawDimension3DLine(g3, {}, {0.0001, 1, 1, 1}, "x");
        },
        [&] { d.DrawRotatedRect(g2, 0, 0, 0.3, 1, 2, TRUE, 1, "w", 1, "l", 2, &angle, 3); },
        [&] { d.DrawPlainRect(g2, 0, 0, 0, 1, 2); },
        [&] { d.DrawRodWithNut(g2, 0, 0, 1, 1, 1, 1); },
        [&] { d.DrawArcArrow(g2, 0, 0, 1, 0, 90, -1, 2); },
        [&] { d.DrawBrokenMember(g2, 0, 0, 10, 2, 0, 2, 3); },
        [&] { d.DrawHatchedBlock(g2, 0, 0, 1, 1, 1); },
        [&] { d.DrawAxisCross(g2, 5, TRUE, "x", TRUE, "y", 10); },
        [&] { d.DrawRoundSection(g2, 0, 0, 10, 6, 1, 0, 8); },
        [&] { d.DrawRectSection(g2, 0, 0, 10, 6, 2, 3, 0, 2); },
        [&] { d.DrawTeeSection(g2, 0, 0, 20, 20, 4, 6, 8, 2, 4, 2, 2, 3, 1, 1); },
        [&] { d.DrawFastenerGroup(g2, 0, 0, 5, 1); },
        [&] { d.DrawDotAt(g2, 0, 0, 1); },
        [&] { d.ApplyStyle(g2); },
        [&] { d.ApplyStyle3D(g3); },
        [&] { d.RestoreStyle(g2); },
        [&] { d.RestoreStyle3D(g3); },
        [&] { d.SetPickHighlight(g2, 4); },
        [&] { d.ShowMessage(g2, "m", 4, TRUE, -1); },
        [&] {
            d.DrawBolt(g2, 16, 1, {0, 0}, {10, 0}, 0);
        },
        [&] {
            d.DrawBolt3D(g3, 16, 1, {}, {0.0001, 10, 0, 0}, 0);
        },
        [&] {
            d.DrawArrowHead(g2, {0, 0}, 0, 1, 1);
        },
        [&] {
            d.DrawArrowHeadEqual(g2, {0, 0}, 0, 1);
        },
        [&] {
            d.DrawDirectionArrow(g2, {0, 0}, 3, 45, "F");
        },
        [&] {
            d.DrawAlignedLabel(g2, {0, 0}, 0x22, "t", 2);
        },
        [&] { d.DrawEmblem3D(g3, {}, 2, TRUE, TRUE); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        calls[i]();
        EXPECT_EQ(d.Current().colour, 77);
        EXPECT_EQ(d.Current().fillMode, 0);
        EXPECT_EQ(d.Current().lineKind, 0);
        EXPECT_EQ(d.Current().flag, 1);
    }
    EXPECT_EQ(ll, (XY{1, 2}));
    EXPECT_EQ(d.GetViewLowerLeft(g2), (XY{}));
    EXPECT_EQ(d.GetViewUpperRight(g2), (XY{}));
    EXPECT_EQ(d.GetViewWidth(g2), 0.0);
    EXPECT_EQ(d.GetViewHeight(g2), 0.0);
    EXPECT_EQ(d.GetLabelWidth(g2, "abc", -1), 0.0);
    EXPECT_EQ(d.GetTextWidth(g2, "abc"), 0.0);
    EXPECT_EQ(d.SetTextHeightByView(g2, {0, 0}, {1, 1}, 5, nullptr, TRUE, TRUE), 0.0);
    EXPECT_TRUE(d.Profiles().empty());
}

}  // namespace

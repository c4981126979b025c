#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/geometry/sketch/sketch_drawer.h"
#include "tests/framework/geometry/sketch/sketch_graph_log.h"

namespace {

using sketch_test::ArgsOf;
using sketch_test::CallsNamed;
using sketch_test::Count;
using sketch_test::NamesFrom;
using sketch_test::Numbers;

// A drawer with a style of its own, to see that a routine gives it back unchanged.
SketchDrawer StyledDrawer() {
    SketchDrawer d;
    d.Current().colour = 255;
    d.Current().fillColour = 65280;
    d.Current().fillMode = 3;
    d.Current().lineKind = 2;
    d.Current().textHeight = 1.5f;
    return d;
}

void ExpectStyleKept(const SketchDrawer& d, CPlotarin2D& g) {
    EXPECT_EQ(d.Current().colour, 255);
    EXPECT_EQ(d.Current().fillColour, 65280);
    EXPECT_EQ(d.Current().fillMode, 3);
    EXPECT_EQ(d.Current().lineKind, 2);
    EXPECT_FLOAT_EQ(d.Current().textHeight, 1.5f);
    const auto names = NamesFrom(g);
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[names.size() - 1], "SetPen");
    EXPECT_EQ(names[names.size() - 2], "SetPen");
    const auto pens = CallsNamed(g, "SetPen");
    EXPECT_EQ(Numbers(pens.back().args), (std::vector<double>{255, 2, 3, 1}));
}

struct Box {
    double x1, y1, x2, y2;
};

Box BoundsOf(const GraphObject& object) {
    Box b{1e300, 1e300, -1e300, -1e300};
    for (const GraphPoint& p : object.shapes[0].points) {
        b.x1 = std::min(b.x1, p.x);
        b.y1 = std::min(b.y1, p.y);
        b.x2 = std::max(b.x2, p.x);
        b.y2 = std::max(b.y2, p.y);
    }
    return b;
}

TEST(SketchRotatedRect, CornersAndDimensions) {
    CPlotarin2D g;
    SketchDrawer d = StyledDrawer();
    const std::string angle = "30°";
    d.DrawRotatedRect(&g, 10, 20, 0.0, 2, 6, TRUE, 1, "b", 1, "h", 2, &angle, 3);
    EXPECT_EQ(ArgsOf(g, "DrawPolygon"), (std::vector<double>{4, 11, 9, 9, 11, 23, 23, 17, 17}));
    const auto dims = CallsNamed(g, "DrawDimension");
    ASSERT_EQ(dims.size(), 2u);
    const std::vector<double> width = Numbers(dims[0].args);
    EXPECT_EQ(std::vector<double>(width.begin(), width.begin() + 6),
              (std::vector<double>{9, 16, 11, 16, 0, -0.001}));
    // The length dimension reaches the graph moved left by its negative x offset.
    const std::vector<double> length = Numbers(dims[1].args);
    EXPECT_NEAR(length[0], 12 - 1.001, 1e-12);
    EXPECT_DOUBLE_EQ(length[1], 17);
    EXPECT_DOUBLE_EQ(length[3], 23);
    EXPECT_DOUBLE_EQ(length[4], 1.0);
    EXPECT_EQ(ArgsOf(g, "SetPickId", 0), (std::vector<double>{1, 2}));
    // An angle of 0 has no angle dimension.
    EXPECT_EQ(Count(g, "DrawArc"), 0u);
    ExpectStyleKept(d, g);
}

TEST(SketchRotatedRect, DimensionsNeedAPickIdAndAText) {
    struct Case {
        const char* name;
        std::string widthText;
        int widthPick;
        std::string lengthText;
        int lengthPick;
        bool angle;
        std::size_t dimensions, arcs;
    };
    const Case cases[] = {
        {"all three", "b", 1, "h", 2, true, 2, 1},
        {"pick 0", "b", 0, "h", 0, false, 0, 0},
        {"empty texts", "", 5, "", 6, false, 0, 0},
        {"angle only", "", 0, "", 0, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlotarin2D g;
        SketchDrawer d = StyledDrawer();
        const std::string angle = "a";
        d.DrawRotatedRect(&g, 0, 0, 0.5, 2, 6, TRUE, 1, c.widthText, c.widthPick, c.lengthText, c.lengthPick,
                          c.angle ? &angle : nullptr, 7);
        EXPECT_EQ(Count(g, "DrawDimension"), c.dimensions);
        EXPECT_EQ(Count(g, "DrawArc"), c.arcs);
        ExpectStyleKept(d, g);
    }
    CPlotarin2D g;
    SketchDrawer d;
    d.DrawPlainRect(&g, 0, 0, std::acos(-1.0) / 2, 2, 6);
    ASSERT_EQ(g.Objects().size(), 1u);
    const Box b = BoundsOf(g.Objects()[0]);
    EXPECT_NEAR(b.x1, -3, 1e-9);
    EXPECT_NEAR(b.x2, 3, 1e-9);
    EXPECT_NEAR(b.y1, -1, 1e-9);
    EXPECT_NEAR(b.y2, 1, 1e-9);
}

TEST(SketchRodWithNut, RodWasherAndNutBeyondTheFirstPoint) {
    CPlotarin2D g;
    SketchDrawer d = StyledDrawer();
    d.DrawRodWithNut(&g, 10, 0, 0, 0, 1, 2);
    ASSERT_EQ(g.Objects().size(), 3u);
    const Box expected[] = {{0, -0.5, 12, 0.5}, {10, -0.85, 10.4, 0.85}, {10.4, -0.7, 11.4, 0.7}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Box b = BoundsOf(g.Objects()[i]);
        EXPECT_NEAR(b.x1, expected[i].x1, 1e-9);
        EXPECT_NEAR(b.y1, expected[i].y1, 1e-9);
        EXPECT_NEAR(b.x2, expected[i].x2, 1e-9);
        EXPECT_NEAR(b.y2, expected[i].y2, 1e-9);
    }
    EXPECT_EQ(d.Current().colour, 255);
    CPlotarin2D none;
    d.DrawRodWithNut(&none, 10, 0, 0, 0, 0, 2);
    EXPECT_TRUE(none.Log().Calls().empty());
}

TEST(SketchArcArrow, ArcThenArrowWithOptionalPicking) {
    struct Case {
        int pick;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {-1,
         {"SetPen", "DrawArc", "SetPen", "DrawLine", "SetPen", "DrawPolygon", "SetPen", "DrawPolygon",
          "SetPen", "SetPen"}},
        {4,
         {"SetPen", "DrawArc", "SetPickId", "SetPen", "SetPen", "DrawLine", "SetPen", "DrawPolygon", "SetPen",
          "DrawPolygon", "SetPickId", "SetPen", "SetPen", "SetPen"}},
        {0,
         {"SetPen", "DrawArc", "SetPickId", "SetPen", "SetPen", "DrawLine", "SetPen", "DrawPolygon", "SetPen",
          "DrawPolygon", "SetPickId", "SetPen", "SetPen", "SetPen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pick);
        CPlotarin2D g;
        SketchDrawer d = StyledDrawer();
        d.DrawArcArrow(&g, 0, 0, 10, 0, 90, -5, c.pick);
        EXPECT_EQ(NamesFrom(g), c.names);
        const double q = std::atan(0.6);
        const std::vector<double> arc = ArgsOf(g, "DrawArc");
        ASSERT_EQ(arc.size(), 6u);
        EXPECT_NEAR(arc[4], 10 * std::cos(std::acos(-1.0) / 2 - q), 1e-6);
        EXPECT_NEAR(arc[5], 10 * std::sin(std::acos(-1.0) / 2 - q), 1e-6);
        const std::vector<double> line = ArgsOf(g, "DrawLine");
        EXPECT_NEAR(line[2], 0, 1e-9);
        EXPECT_NEAR(line[3], 10, 1e-9);
        EXPECT_EQ(ArgsOf(g, "SetPen", 0), (std::vector<double>{255, 2, 3, 1}));
        if (c.pick > 0) {
            EXPECT_EQ(ArgsOf(g, "SetPen", 1), (std::vector<double>{12599360, 0, 3, 1}));
        }
        ExpectStyleKept(d, g);
    }
}

TEST(SketchBrokenMember, ZigzagEndsAndDivisions) {
    CPlotarin2D g;
    SketchDrawer d = StyledDrawer();
    d.DrawBrokenMember(&g, 10, 20, 40, 26, 0, 3, 2);
    const std::vector<GraphPoint>& outline = g.Objects()[0].shapes[0].points;
    ASSERT_EQ(outline.size(), 2u + 6u + 2u + 6u);
    const double tips[] = {25, 23, 21};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(outline[2 + 2 * i].x, 40.45, 1e-12);
        EXPECT_NEAR(outline[2 + 2 * i].y, tips[i], 1e-12);
        EXPECT_NEAR(outline[10 + 2 * i].x, 9.55, 1e-12);
    }
    EXPECT_EQ(g.Objects()[0].pen.colour, 13948116u);
    const auto lines = CallsNamed(g, "DrawLine");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(Numbers(lines[0].args), (std::vector<double>{10, 20.9, 40, 20.9}));
    EXPECT_EQ(Numbers(lines[2].args), (std::vector<double>{17.5, 25.55, 17.5, 20.45}));
    EXPECT_EQ(Numbers(lines[3].args), (std::vector<double>{32.5, 25.55, 32.5, 20.45}));
    ExpectStyleKept(d, g);
}

TEST(SketchBrokenMember, ReversedEndsAndHugeCounts) {
    CPlotarin2D g;
    SketchDrawer d;
    d.DrawBrokenMember(&g, 40, 20, 10, 26, 0.5, 1, 3);
    const auto lines = CallsNamed(g, "DrawLine");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_DOUBLE_EQ(Numbers(lines[2].args)[0], 45);
    EXPECT_DOUBLE_EQ(Numbers(lines[4].args)[0], 65);
    // The zigzag lies at x2 + s and x1 − s whatever the order.
    EXPECT_DOUBLE_EQ(g.Objects()[0].shapes[0].points[2].x, 10.5);

    CPlotarin2D big;
    d.DrawBrokenMember(&big, 0, 0, 10, 2, 0, 1e12, 1e12);
    EXPECT_LE(big.Objects()[0].shapes[0].points.size(), 4004u);
    EXPECT_LE(Count(big, "DrawLine"), 1002u);
    CPlotarin2D none;
    d.DrawBrokenMember(&none, 0, 0, 10, 2, 0, 0, 0);
    EXPECT_EQ(none.Objects()[0].shapes[0].points.size(), 4u);
}

TEST(SketchHatchedBlock, EdgeLineByCode) {
    struct Case {
        int code;
        std::vector<double> line;  // empty: none
    };
    const Case cases[] = {
        {1, {0, 0, 0, 5}}, {2, {8, 0, 8, 5}}, {4, {0, 5, 8, 5}}, {8, {0, 0, 8, 0}}, {3, {}}, {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CPlotarin2D g;
        SketchDrawer d = StyledDrawer();
        d.DrawHatchedBlock(&g, 0, 0, 8, 5, c.code);
        EXPECT_EQ(Count(g, "DrawRectangle"), 2u);
        EXPECT_EQ(ArgsOf(g, "SetPen", 2), (std::vector<double>{0, 4, 1, 1}));
        EXPECT_EQ(ArgsOf(g, "SetPen", 3), (std::vector<double>{0, 4, 3, 1}));
        EXPECT_EQ(ArgsOf(g, "SetPen", 5), (std::vector<double>{0, 0, 1, 1}));
        EXPECT_EQ(ArgsOf(g, "DrawLine"), c.line);
        ExpectStyleKept(d, g);
    }
}

TEST(SketchAxisCross, CornerAndDirections) {
    struct Case {
        const char* name;
        int flags;
        BOOL flipX, flipY;
        std::vector<double> xArrow, yArrow;
    };
    const Case cases[] = {
        {"upper left", 1 | 4, FALSE, FALSE, {0, 20, 2, 20}, {0, 20, 0, 18}},
        {"lower right, flipped", 2 | 8, TRUE, TRUE, {40, 2, 38, 2}, {38, 0, 38, 2}},
        {"centred", 32 | 16, FALSE, FALSE, {19, 11, 21, 11}, {19, 11, 19, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlotarin2D g;
        SketchDrawer d = StyledDrawer();
        g.DrawRectangle(0, 0, 40, 20);
        d.DrawAxisCross(&g, c.flags, c.flipX, "x", c.flipY, "y", 10);
        const auto lines = CallsNamed(g, "DrawLine");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(Numbers(lines[0].args), c.xArrow);
        EXPECT_EQ(Numbers(lines[1].args), c.yArrow);
        const auto texts = CallsNamed(g, "DrawText");
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_NEAR(Numbers(texts[0].args)[3], 0.7, 1e-6);
        EXPECT_EQ(ArgsOf(g, "SetPen", 0), (std::vector<double>{8421504, 0, 0, 1}));
        ExpectStyleKept(d, g);
    }
}

}  // namespace

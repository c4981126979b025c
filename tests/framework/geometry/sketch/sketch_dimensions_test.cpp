#include <gtest/gtest.h>

#include <cmath>

#include "framework/geometry/sketch/sketch_drawer.h"
#include "tests/framework/geometry/sketch/sketch_graph_log.h"

namespace {

using sketch_test::ArgsOf;
using sketch_test::CallsNamed;
using sketch_test::NamesFrom;

TEST(SketchDimensionLine, EqualEndPointsSendNothing) {
    CPlotarin2D g;
    SketchDrawer d;
    d.DrawDimensionLine(&g, 2, 3, 2, 3, 0, 1, "x", 5, 1, 0);
    EXPECT_TRUE(g.Log().Calls().empty());
}

TEST(SketchDimensionLine, DrawsInMarkColourAndRestoresTheStyle) {
    struct Case {
        int pick;
        double arrow;
        double expectedArrow;
    };
    const Case cases[] = {{0, 0.0, 1.0}, {12, 0.7, 0.7}, {3, -1.0, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pick);
        CPlotarin2D g;
        SketchDrawer d;
        d.Current().colour = 255;
        d.Current().lineKind = 2;
        d.Current().textHeight = 2.0f;
        d.DrawDimensionLine(&g, 0, 0, 10, 0, 0, -3, "b", c.pick, c.arrow, 1);
        EXPECT_EQ(NamesFrom(g), (std::vector<std::string>{"SetPickId", "SetPen", "DrawDimension", "SetPickId",
                                                          "SetPen", "SetPen"}));
        EXPECT_EQ(ArgsOf(g, "SetPickId", 0), (std::vector<double>{double(c.pick), c.pick ? 2.0 : 0.0}));
        EXPECT_EQ(ArgsOf(g, "SetPickId", 1), (std::vector<double>{0, 0}));
        EXPECT_EQ(ArgsOf(g, "SetPen", 0), (std::vector<double>{12599360, 0, 3, 1}));
        EXPECT_EQ(ArgsOf(g, "DrawDimension"),
                  (std::vector<double>{0, 0, 10, 0, 0, -3, 2, c.expectedArrow, 2, 0, 1}));
        EXPECT_EQ(CallsNamed(g, "DrawDimension")[0].args.find("\"b\"") != std::string::npos, true);
        EXPECT_EQ(ArgsOf(g, "SetPen", 2), (std::vector<double>{255, 2, 3, 1}));
        EXPECT_EQ(d.Current().colour, 255);
        EXPECT_EQ(d.Current().lineKind, 2);
    }
}

TEST(SketchDimensionLine, AutoOffsetsFollowTheDirection) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        std::vector<double> dimension;  // x1, y1, x2, y2, offset x, offset y
    };
    const Case cases[] = {
        {"vertical", 0, 0, 0, 1, {-1.0001, 0, -1.0001, 1, 1.0, 0}},
        {"horizontal", 0, 0, 5, 0, {0, 0, 5, 0, 0, -0.0001}},
        {"oblique", 0, 0, 3, 4, {-1.0001, 0, 1.9999, 4, 1.0, -0.0001}},
        {"nearly horizontal counts as horizontal", 0, 0, 5, 0.00001, {0, 0, 5, 0.00001, 0, -0.0001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlotarin2D g;
        SketchDrawer d;
        d.DrawDimensionAuto(&g, c.x1, c.y1, c.x2, c.y2, "", 0, 0, 0);
        const std::vector<double> args = ArgsOf(g, "DrawDimension");
        ASSERT_GE(args.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(args[i], c.dimension[i], 1e-12) << i;
    }
}

TEST(SketchAngleDimension, TinyAnglesDrawNothing) {
    for (double phi : {0.008, -0.008, 0.0}) {
        CPlotarin2D g;
        SketchDrawer d;
        d.DrawAngleDimension(&g, 0, 0, 10, 0, phi, "", 1);
        EXPECT_TRUE(g.Log().Calls().empty()) << phi;
    }
}

TEST(SketchAngleDimension, LegsArcAndLabel) {
    struct Case {
        const char* name;
        double bx, by, phi;
        std::string text;
        std::vector<double> arc;  // centre, start, end
        double textY;
        std::string label;
    };
    // Legs along an axis go through the arc tangent's near-right angle, a few 1e-8 short
    // of pi/2, hence the tolerance.
    const double s = std::sin(0.2) * 10;
    const double c = std::cos(0.2) * 10;
    const Case cases[] = {
        {"negative angle: second leg to first", 10, 0, -0.2, "", {0, 0, c, -s, 10, 0}, -s / 2, "11.46"},
        {"positive angle: first leg to second", 10, 0, 0.2, "", {0, 0, 10, 0, c, s}, s / 2, "11.46"},
        {"leg to the left", -10, 0, 0.2, "alpha", {0, 0, -10, 0, -c, -s}, -s / 2, "alpha"},
        {"leg upwards", 0, 10, 0.2, "", {0, 0, 0, 10, -s, c}, (c + 10) / 2, "11.46"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CPlotarin2D g;
        SketchDrawer d;
        d.DrawAngleDimension(&g, 0, 0, k.bx, k.by, k.phi, k.text, 4);
        EXPECT_EQ(ArgsOf(g, "DrawLine", 0), (std::vector<double>{0, 0, k.bx, k.by}));
        const std::vector<double> arc = ArgsOf(g, "DrawArc");
        ASSERT_EQ(arc.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(arc[i], k.arc[i], 1e-6) << i;
        const std::vector<double> second = ArgsOf(g, "DrawLine", 1);
        EXPECT_NEAR(second[2], k.phi < 0 ? k.arc[2] : k.arc[4], 1e-6);
        const auto text = CallsNamed(g, "DrawText");
        ASSERT_EQ(text.size(), 1u);
        EXPECT_NE(text[0].args.find('"' + k.label + '"'), std::string::npos);
        EXPECT_NEAR(ArgsOf(g, "DrawText")[1], k.textY, 1e-6);
    }
}

TEST(SketchAngleDimension, TextBesideTheLegs) {
    // Leg to the right: the text starts right of both legs.
    CPlotarin2D g;
    SketchDrawer d;
    d.DrawAngleDimension(&g, 0, 0, 10, 0, 0.5, "", 0);
    EXPECT_DOUBLE_EQ(ArgsOf(g, "DrawText")[0], 10.0);
    // Leg to the left: the text ends left of the legs.
    CPlotarin2D h;
    d.DrawAngleDimension(&h, 0, 0, -10, 0, 0.5, "ab", 0);
    EXPECT_NEAR(ArgsOf(h, "DrawText")[0], -10.0 - h.GetTextWidth(1.0, "ab"), 1e-12);
    // A vertical first leg puts the text at its x.
    CPlotarin2D v;
    d.DrawAngleDimension(&v, 3, 0, 3, -10, 0.5, "", 0);
    EXPECT_DOUBLE_EQ(ArgsOf(v, "DrawText")[0], 3.0);
}

TEST(SketchAngleDimension, StyleSequenceAndFlag) {
    struct Case {
        int pick;
        double flagSent;
    };
    for (const Case& c : {Case{0, 0}, Case{6, 1}, Case{-2, 0}}) {
        CPlotarin2D g;
        SketchDrawer d;
        d.Current().fillColour = 33;
        d.DrawAngleDimension(&g, 0, 0, 10, 0, 1.0, "", c.pick);
        EXPECT_EQ(NamesFrom(g),
                  (std::vector<std::string>{"SetPickId", "SetPen", "SetPen", "SetPen", "DrawLine", "DrawLine",
                                            "DrawArc", "DrawText", "SetPickId", "SetPen", "SetPen"}));
        EXPECT_EQ(ArgsOf(g, "SetPen", 2), (std::vector<double>{12599360, 0, 3, c.flagSent}));
        EXPECT_EQ(ArgsOf(g, "SetPen", 3), (std::vector<double>{0, 0, 3, 1}));
        EXPECT_EQ(d.Current().fillColour, 33);
        EXPECT_EQ(d.Current().flag, 1);
    }
}

TEST(SketchDimension3D, SidePointAndExtent) {
    struct Case {
        const char* name;
        XYZ p1, p2;
        std::vector<double> side;
    };
    const Case cases[] = {
        {"differ in z: along x", {0.0001, 0, 0, 0}, {0.0001, 0, 0, 5}, {0.001, 0, 0}},
        {"differ in y: along x", {0.0001, 1, 1, 1}, {0.0001, 1, 4, 1}, {1.001, 1, 1}},
        {"differ in x only: along y", {0.0001, 0, 0, 0}, {0.0001, -5, 0, 0}, {0, 0.001, 0}},
        {"coincide: along x", {0.0001, 2, 2, 2}, {0.0001, 2, 2, 2}, {2.001, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlotarin3D g;
        SketchDrawer d;
        d.Current().colour = 255;
        d.Current().lineKind = 3;
        d.DrawDimension3DLine(&g, c.p1, c.p2, "%.0f");
        EXPECT_EQ(d.Current().colour, 12599360);
        EXPECT_EQ(d.Current().lineKind, 0);
        EXPECT_EQ(ArgsOf(g, "SetStyle3D"), (std::vector<double>{12599360, 1, 16, 1}));
        const std::vector<double> args = ArgsOf(g, "DrawDimension3D");
        ASSERT_EQ(args.size(), 12u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(args[6 + i], c.side[i], 1e-6) << i;
        }
        EXPECT_EQ(args[9], static_cast<float>(c.p2.x - c.p1.x));
        EXPECT_EQ(args[10], static_cast<float>(c.p2.y - c.p1.y));
        EXPECT_EQ(args[11], static_cast<float>(c.p2.z - c.p1.z));
    }
}

}  // namespace

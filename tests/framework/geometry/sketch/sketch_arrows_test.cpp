#include <gtest/gtest.h>

#include <cmath>

#include "framework/geometry/sketch/sketch_drawer.h"
#include "framework/geometry/sketch/sketch_graph_functions.h"
#include "tests/framework/geometry/sketch/sketch_graph_log.h"

namespace {

using sketch_test::ArgsOf;
using sketch_test::CallsNamed;
using sketch_test::Count;
using sketch_test::NamesFrom;
using sketch_test::Numbers;

TEST(SketchArrowHead, TriangleAtTheTip) {
    struct Case {
        const char* name;
        double angle, length, width;
        std::vector<double> polygon;
    };
    const Case cases[] = {
        {"right", 0, 2, 1, {3, 0, -2, -2, 0, -0.5, 0.5}},
        {"equal: half-width 1", 0, 2, -1, {3, 0, -2, -2, 0, -1, 1}},
        {"up", 90, 2, 1, {3, 0, 0.5, -0.5, 0, -2, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlotarin2D g;
        SketchDrawer d;
        if (c.width < 0) {
            d.DrawArrowHeadEqual(&g, {0, 0}, c.angle, c.length);
        } else {
            d.DrawArrowHead(&g, {0, 0}, c.angle, c.length, c.width);
        }
        const std::vector<double> got = ArgsOf(g, "DrawPolygon");
        ASSERT_EQ(got.size(), c.polygon.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.polygon[i], 1e-12) << i;
    }
}

TEST(SketchDirectionArrow, HeadKindsAndLength) {
    struct Case {
        int kind;
        double symbolSize;
        double head;
        double length;
    };
    const Case cases[] = {{1, 0, 0.0, 2}, {2, 0, -1.0, 2}, {7, 0, 1.0, 2}, {3, 5, 1.0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CPlotarin2D g;
        SketchDrawer d;
        d.Current().textHeight = 2.0f;
        d.Current().symbolSize = c.symbolSize;
        d.Current().colour = 255;
        d.DrawDirectionArrow(&g, {10, 20}, c.kind, 90, "");
        EXPECT_EQ(NamesFrom(g),
                  (std::vector<std::string>{"SetPen", "DrawDirectionArrow", "SetPen", "DrawDirectionArrow"}));
        EXPECT_EQ(ArgsOf(g, "SetPen", 0), (std::vector<double>{4210880, 0, 0, 0}));
        EXPECT_EQ(ArgsOf(g, "SetPen", 1), (std::vector<double>{0, 0, 3, 0}));
        const std::vector<double> a = ArgsOf(g, "DrawDirectionArrow");
        ASSERT_EQ(a.size(), 8u);
        EXPECT_EQ(a[0], 10);
        EXPECT_EQ(a[1], 20);
        EXPECT_NEAR(a[2], 0, 1e-12);
        EXPECT_NEAR(a[3], -c.length, 1e-12);
        EXPECT_EQ(a[4], -1.0);
        EXPECT_EQ(a[5], c.head);
        EXPECT_EQ(a[7], 1);
        EXPECT_EQ(ArgsOf(g, "DrawDirectionArrow", 1), a);
        EXPECT_EQ(d.Current().colour, 255);
    }
    CPlotarin2D g;
    SketchDrawer d;
    d.DrawDirectionArrow(&g, {0, 0}, 0, 0, "x");
    EXPECT_TRUE(g.Log().Calls().empty());
}

TEST(SketchDirectionArrow, LabelCentredBelowTheArrow) {
    CPlotarin2D g;
    SketchDrawer d;
    d.Current().textHeight = 2.0f;
    d.DrawDirectionArrow(&g, {10, 20}, 1, 90, "A");
    const double w = g.GetTextWidth(2.0, "A");
    const std::vector<double> text = ArgsOf(g, "DrawText");
    ASSERT_EQ(text.size(), 4u);
    EXPECT_NEAR(text[0], 10 - w / 2, 1e-12);
    EXPECT_NEAR(text[1], 20 + 1.8 * 2 - 2, 1e-12);
    EXPECT_EQ(g.Objects().back().shapes[0].text, "A");
}

TEST(SketchAlignedLabel, AlignmentBitsShiftTheText) {
    struct Case {
        int alignment;
        double widths;
    };
    for (const Case& c : {Case{0, 0}, Case{0x2, 1}, Case{0x20, 0.5}, Case{0x22, 1.5}, Case{0x1, 0}}) {
        SCOPED_TRACE(c.alignment);
        CPlotarin2D g;
        SketchDrawer d;
        d.DrawAlignedLabel(&g, {10, 5}, c.alignment, "Label", 3);
        const double w = g.GetTextWidth(1.0, "Label");
        const std::vector<double> text = ArgsOf(g, "DrawText");
        EXPECT_NEAR(text[0], 10 - c.widths * w, 1e-12);
        EXPECT_EQ(text[1], 5);
        EXPECT_EQ(g.PickAt(text[0] + 0.1, 5.2), 3);
    }
}

TEST(SketchText3D, TextAtThePoint) {
    CPlotarin3D g;
    DrawText3DAtPoint(&g, {0.0001, 1.5, 2, 3}, "A");
    EXPECT_EQ(ArgsOf(g, "DrawText3D"), (std::vector<double>{1.5, 2, 3}));
    EXPECT_EQ(g.Objects().back().text, "A");
}

TEST(SketchEmblem, SevenDiscs) {
    CPlotarin2D g;
    g.DrawLine(0, 0, 1, 1);
    DrawEmblem(&g, 10, 20, 2, FALSE, FALSE);
    EXPECT_EQ(Count(g, "DrawArc"), 14u);
    EXPECT_EQ(Count(g, "Clear"), 0u);
    EXPECT_EQ(Count(g, "Refresh"), 0u);
    const auto arcs = CallsNamed(g, "DrawArc");
    EXPECT_EQ(Numbers(arcs[0].args),
              (std::vector<double>{10 - 0.68, 20.68, 10 - 0.68 + 0.45, 20.68, 10 - 0.68 + 0.45, 20.68}));
    EXPECT_EQ(Numbers(arcs[4].args), (std::vector<double>{10, 20, 11, 20, 11, 20}));
    const double colours[] = {0, 0, 3973372, 4210880, 3973372, 12599360, 12599360};
    const auto pens = CallsNamed(g, "SetPen");
    // Each disc: its colour set, the filled pass, the outline, the restore twice.
    ASSERT_EQ(pens.size(), 7u * 5u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Numbers(pens[5 * i].args), (std::vector<double>{colours[i], 0, 0, 1}));
    }

    CPlotarin2D h;
    DrawEmblem(&h, 0, 0, 1, TRUE, TRUE);
    const auto names = NamesFrom(h);
    EXPECT_EQ(names.front(), "Clear");
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
              (std::vector<std::string>{"Refresh", "SetExtents"}));
    DrawEmblem(nullptr, 0, 0, 1, TRUE, TRUE);
}

TEST(SketchEmblem, RodsIn3D) {
    CPlotarin3D g;
    SketchDrawer d;
    d.DrawEmblem3D(&g, {0.0001, 1, 2, 3}, 10, TRUE, TRUE);
    const auto names = NamesFrom(g);
    EXPECT_EQ(names[0], "BeginScene3D");
    EXPECT_EQ(ArgsOf(g, "BeginScene3D"), (std::vector<double>{0, 1, 1}));
    EXPECT_EQ(g.Background(), 16777215u);
    EXPECT_EQ(names.back(), "Refresh3D");
    EXPECT_EQ(Count(g, "DrawExtrusion3D"), 7u);
    EXPECT_EQ(Count(g, "SetStyle3D"), 7u);
    EXPECT_EQ(ArgsOf(g, "SetStyle3D", 2)[0], 3973372);
    EXPECT_EQ(d.Current().colour, 12599360);
    EXPECT_EQ(ArgsOf(g, "DefineProfile3D")[0], 28);
    const std::vector<double> first = ArgsOf(g, "DrawExtrusion3D", 0);
    EXPECT_NEAR(first[0], 1 - 3.4, 1e-5);
    EXPECT_NEAR(first[1], 2 + 3.4, 1e-5);
    EXPECT_NEAR(first[2], 3.4 - 0.03, 1e-5);
    EXPECT_NEAR(first[5], 3 + 0.03, 1e-5);
    CPlotarin3D plain;
    d.DrawEmblem3D(&plain, {0.0001, 0, 0, 0}, 1, FALSE, FALSE);
    EXPECT_EQ(NamesFrom(plain)[0], "SetStyle3D");
    EXPECT_EQ(Count(plain, "Refresh3D"), 0u);
}

}  // namespace

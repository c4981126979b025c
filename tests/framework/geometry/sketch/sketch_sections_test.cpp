/*
 * Draws cross-sections and fastener groups into a logging graph and checks the recorded calls
 * instead of pixels. A test sets up a drawer with a distinctive style, makes one drawing call,
 * then turns the logged arcs back into dots and compares centres, diameters and counts. Pens,
 * rectangles, polygons and lines are read from the same log. Several tests finish by checking that
 * the drawer's own style survived the temporary pens used for the section.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/geometry/sketch/sketch_drawer.h"
#include "tests/framework/geometry/sketch/sketch_graph_log.h"

namespace {

using sketch_test::ArgsOf;
using sketch_test::CallsNamed;
using sketch_test::Count;
using sketch_test::Numbers;

// The centres and diameters of the dots drawn: every dot is two full-circle arcs.
struct Dot {
    double x, y, d;
};

// Takes the arcs two at a time and reads only the first of each pair. Its arguments start with the
// centre and a point on the circle level with it, so the diameter is twice the x distance: 1, 2,
// 3, 2, 3, 2 gives 2 * (3 - 1) = 4. The order of the result is the drawing order, which the tests
// index into.
std::vector<Dot> DotsOf(const CPlotarin2D& g) {
    std::vector<Dot> dots;
    const auto arcs = CallsNamed(g, "DrawArc");
    for (std::size_t i = 0; i + 1 < arcs.size(); i += 2) {
        const std::vector<double> a = Numbers(arcs[i].args);
        dots.push_back({a[0], a[1], 2 * (a[2] - a[0])});
    }
    return dots;
}

// Expects the values set by SectionDrawer, plus fill mode 3, which is the style's default and is
// not set there.
void ExpectSectionStyleKept(const SketchDrawer& d) {
    EXPECT_EQ(d.Current().colour, 255);
    EXPECT_EQ(d.Current().fillColour, 65280);
    EXPECT_EQ(d.Current().fillMode, 3);
    EXPECT_EQ(d.Current().lineKind, 2);
}

// Uses values that differ from the style defaults and from the pens the sections send, so a style
// that was overwritten and not put back shows up.
SketchDrawer SectionDrawer() {
    SketchDrawer d;
    d.Current().colour = 255;
    d.Current().fillColour = 65280;
    d.Current().lineKind = 2;
    return d;
}

TEST(SketchRoundSection, PlacementInTheBox) {
    struct Case {
        const char* name;
        double x2, y2, raster;
        int flags;
        double cx, cy, d;
    };
    // With raster 1 the circle fills the smaller side, so its diameter is 6 and its radius 3. In
    // the 10 by 6 box the centre x is 3 at the left, 10 / 2 = 5 centred and 10 - 3 = 7 at the
    // right; the tall box does the same in y.
    const Case cases[] = {
        {"lower left", 10, 6, 1, 0, 3, 3, 6},    {"centred in x", 10, 6, 1, 32, 5, 3, 6},
        {"right", 10, 6, 1, 2, 7, 3, 6},         {"top of a tall box", 6, 10, 1, 4, 3, 7, 6},
        {"centred in y", 6, 10, 1, 16, 3, 5, 6}, {"raster 0 takes the smaller side", 10, 6, 0, 0, 3, 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlotarin2D g;
        SketchDrawer d = SectionDrawer();
        d.DrawRoundSection(&g, 0, 0, c.x2, c.y2, c.raster, c.flags, 0);
        const std::vector<Dot> dots = DotsOf(g);
        ASSERT_EQ(dots.size(), 1u);
        EXPECT_DOUBLE_EQ(dots[0].x, c.cx);
        EXPECT_DOUBLE_EQ(dots[0].y, c.cy);
        EXPECT_DOUBLE_EQ(dots[0].d, c.d);
        // Pen arguments are colour, line kind, fill mode and flag. Both pens replace the drawer's
        // colour 255 and line kind 2 for the time of the drawing.
        EXPECT_EQ(ArgsOf(g, "SetPen", 0), (std::vector<double>{0, 0, 0, 1}));
        EXPECT_EQ(ArgsOf(g, "SetPen", 1), (std::vector<double>{13948116, 0, 0, 1}));
        ExpectSectionStyleKept(d);
    }
}

TEST(SketchRoundSection, BarsStepByWholeDegrees) {
    CPlotarin2D g;
    SketchDrawer d = SectionDrawer();
    d.DrawRoundSection(&g, 0, 0, 10, 6, 1, 0, 7);
    const std::vector<Dot> dots = DotsOf(g);
    ASSERT_EQ(dots.size(), 8u);
    const double pi = std::acos(-1.0);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // The step is 360 / 7 cut to 51 whole degrees, starting at the top. The seventh bar stands
        // 306 degrees after the first, which leaves a gap of 54 degrees instead of 51. Dot 0 is
        // the section itself, hence the offset of one in the index.
        const double angle = (51.0 * i + 90.0) * pi / 180.0;
        EXPECT_NEAR(dots[1 + i].x, 3 + 2.4 * std::cos(angle), 1e-9);
        EXPECT_NEAR(dots[1 + i].y, 3 + 2.4 * std::sin(angle), 1e-9);
        EXPECT_NEAR(dots[1 + i].d, 0.3, 1e-12);
    }
    ExpectSectionStyleKept(d);
}

TEST(SketchRoundSection, NoBarsOrTooManyBars) {
    struct Case {
        int bars;
        std::size_t dots;
    };
    // One dot is always the section outline. Zero and negative counts add nothing to it, and a
    // huge count is held at 360 bars, giving 361 dots.
    for (const Case& c : {Case{0, 1}, Case{-3, 1}, Case{1, 2}, Case{100000, 361}}) {
        SCOPED_TRACE(c.bars);
        CPlotarin2D g;
        SketchDrawer d = SectionDrawer();
        d.DrawRoundSection(&g, 0, 0, 10, 6, 1, 0, c.bars);
        EXPECT_EQ(DotsOf(g).size(), c.dots);
    }
}

TEST(SketchRectSection, ScaledRectangleAndDotRows) {
    CPlotarin2D g;
    SketchDrawer d = SectionDrawer();
    d.DrawRectSection(&g, 0, 0, 10, 6, 2, 3, 32, 2);
    const auto rects = CallsNamed(g, "DrawRectangle");
    ASSERT_EQ(rects.size(), 2u);
    // The scale is the smaller of 10 / 2 and 6 / 3, so 2, and the rectangle becomes 4 by 6. Flag
    // 32 centres it in x: (10 - 4) / 2 = 3, hence 3 to 7.
    EXPECT_EQ(Numbers(rects[0].args), (std::vector<double>{3, 0, 7, 6}));
    EXPECT_EQ(ArgsOf(g, "SetPen", 0), (std::vector<double>{13948116, 0, 0, 1}));
    EXPECT_EQ(ArgsOf(g, "SetPen", 1), (std::vector<double>{0, 0, 3, 1}));
    const std::vector<Dot> dots = DotsOf(g);
    ASSERT_EQ(dots.size(), 4u);
    // Two rows split the height of 6 into halves with the dots at their middles, 1.5 and 4.5. Each
    // row has one dot 0.4 inside either side.
    const Dot expected[] = {{3.4, 1.5, 0.2}, {6.6, 1.5, 0.2}, {3.4, 4.5, 0.2}, {6.6, 4.5, 0.2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(dots[i].x, expected[i].x, 1e-12);
        EXPECT_NEAR(dots[i].y, expected[i].y, 1e-12);
        EXPECT_NEAR(dots[i].d, expected[i].d, 1e-12);
    }
    ExpectSectionStyleKept(d);
}

TEST(SketchRectSection, SectionWithoutSizeDrawsNothing) {
    for (double b : {0.0, -2.0}) {
        CPlotarin2D g;
        SketchDrawer d;
        d.DrawRectSection(&g, 0, 0, 10, 6, b, 3, 0, 2);
        d.DrawRectSection(&g, 0, 0, 10, 6, 3, b, 0, 2);
        // A width or height of zero or less must end the call before any pen is sent, so the log
        // stays completely empty.
        EXPECT_TRUE(g.Log().Calls().empty());
    }
    CPlotarin2D g;
    SketchDrawer d;
    d.DrawRectSection(&g, 0, 0, 10, 6, 2, 3, 0, 0);
    // Zero rows leave out only the dots; both rectangles are still drawn.
    EXPECT_EQ(Count(g, "DrawRectangle"), 2u);
    EXPECT_EQ(Count(g, "DrawArc"), 0u);
}

TEST(SketchTeeSection, WebFlangeAndOpenTopEdge) {
    CPlotarin2D g;
    SketchDrawer d = SectionDrawer();
    d.DrawTeeSection(&g, 0, 0, 20, 20, 4, 6, 8, 2, 1, 2, 1, 3, 1, 1);
    // The log holds the point count, then all x values, then all y values. The overall size is 8
    // by 6 + 2 = 8, so the scale is 20 / 8 = 2.5: the web is 4 * 2.5 = 10 wide and 15 high, the
    // flange 20 wide and 5 thick.
    EXPECT_EQ(ArgsOf(g, "DrawPolygon"),
              (std::vector<double>{8, 5, 5, 0, 0, 20, 20, 15, 15, 0, 15, 15, 20, 20, 15, 15, 0}));
    const auto lines = CallsNamed(g, "DrawLine");
    ASSERT_EQ(lines.size(), 7u);
    // The outline has eight edges but only seven lines are drawn, because the top edge at y = 20
    // stays open.
    for (const GraphCall& line : lines) {
        const std::vector<double> l = Numbers(line.args);
        EXPECT_FALSE(l[1] == 20 && l[3] == 20) << line.args;
    }
    const std::vector<Dot> dots = DotsOf(g);
    ASSERT_EQ(dots.size(), 4u);
    const Dot expected[] = {{12.5, 7.5, 2.5}, {7.5, 7.5, 2.5}, {20, 7.5, 2.5}, {0, 7.5, 2.5}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(dots[i].x, expected[i].x);
        EXPECT_DOUBLE_EQ(dots[i].y, expected[i].y);
        EXPECT_DOUBLE_EQ(dots[i].d, expected[i].d);
    }
    ExpectSectionStyleKept(d);
}

TEST(SketchTeeSection, RowsPerColumnAndDegenerateInput) {
    struct Case {
        const char* name;
        double t, s, u, c;
        int pairs, rows;
        std::size_t dots;
        bool drawn;
    };
    // The dot count is twice the pair count, whatever the rows: 3 pairs in 2 rows give 6 dots, not
    // 12. A million pairs are cut to 1000. Without a flange the web alone is still drawn.
    const Case cases[] = {
        {"two rows a column", 4, 6, 8, 2, 3, 2, 6, true},
        {"rows below 1: no groups", 4, 6, 8, 2, 3, 0, 0, true},
        {"huge pair count stays bounded", 4, 6, 8, 2, 1000000, 1, 2000, true},
        {"no flange", 4, 6, 0, 0, 1, 1, 2, true},
        {"no dimension at all", 0, 0, 0, 0, 1, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlotarin2D g;
        SketchDrawer d;
        d.DrawTeeSection(&g, 0, 0, 20, 20, c.t, c.s, c.u, c.c, 1, c.pairs, c.rows, 3, 1, 1);
        EXPECT_EQ(DotsOf(g).size(), c.dots);
        EXPECT_EQ(Count(g, "DrawPolygon") > 0, c.drawn);
    }
}

TEST(SketchFastenerGroup, PatternsOfDots) {
    struct Case {
        int n;
        std::vector<XY> centres;  // relative, in units of s = 2
    };
    // The offsets are added to (10, 20) as they stand; for size 2 they are 1 or 1.5 times the
    // size. Counts 0 and 10, which have no pattern of their own, both fall back to the full grid
    // of nine.
    const Case cases[] = {
        {1, {{0, 0}}},
        {2, {{-2, 0}, {2, 0}}},
        {3, {{-2, -2}, {2, -2}, {0, 2}}},
        {5, {{-3, -2}, {0, -2}, {3, -2}, {-2, 2}, {2, 2}}},
        {7, {{-2, -3}, {2, -3}, {-3, 0}, {0, 0}, {3, 0}, {-2, 3}, {2, 3}}},
        {0, {{-3, -3}, {0, -3}, {3, -3}, {-3, 0}, {0, 0}, {3, 0}, {-3, 3}, {0, 3}, {3, 3}}},
        {10, {{-3, -3}, {0, -3}, {3, -3}, {-3, 0}, {0, 0}, {3, 0}, {-3, 3}, {0, 3}, {3, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        CPlotarin2D g;
        SketchDrawer d = SectionDrawer();
        d.DrawFastenerGroup(&g, 10, 20, c.n, 2);
        const std::vector<Dot> dots = DotsOf(g);
        ASSERT_EQ(dots.size(), c.centres.size());
        for (std::size_t i = 0; i < dots.size(); ++i) {
            EXPECT_DOUBLE_EQ(dots[i].x, 10 + c.centres[i].x);
            EXPECT_DOUBLE_EQ(dots[i].y, 20 + c.centres[i].y);
            EXPECT_DOUBLE_EQ(dots[i].d, 2);
        }
        ExpectSectionStyleKept(d);
    }
    for (int n = 4; n <= 8; n += 2) {
        CPlotarin2D g;
        SketchDrawer d;
        d.DrawFastenerGroup(&g, 0, 0, n, 1);
        EXPECT_EQ(DotsOf(g).size(), static_cast<std::size_t>(n));
    }
    CPlotarin2D g;
    SketchDrawer d;
    d.DrawDotAt(&g, 1, 2, 4);
    EXPECT_EQ(ArgsOf(g, "DrawArc"), (std::vector<double>{1, 2, 3, 2, 3, 2}));
}

}  // namespace

#include "platform/vistrom/print_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/scene_renderer.h"
#include "platform/vistrom/text_metrics.h"

namespace {

const GraphShape* TextOf(const PrintedScene& scene, const std::string& text) {
    for (const GraphObject& o : scene.objects)
        for (const GraphShape& s : o.shapes)
            if (s.kind == GraphShapeKind::Text && s.text == text) return &s;
    return nullptr;
}

// The pixels a drawing unit takes when the graph's drawing is fitted into 600 × 400 pixels.
double PixelsPerUnit(const PrintedScene& scene) {
    return std::min(600 * 0.94 / scene.view.Width(), 400 * 0.94 / scene.view.Height());
}

}  // namespace

// A text grown to the smallest printed height keeps the side that faces its line: a label
// above a line grows upwards, one below it downwards, one beside a vertical line away from it.
TEST(PrintLayout, AGrownTextKeepsTheSideThatLeavesItClearOfItsLine) {
    const struct {
        const char* what;
        double lx1, ly1, lx2, ly2;  // the line
        double tx, ty;              // the text's anchor (height 1, "Nd")
        double keptX, keptY;        // a point of the text's box that must stay
        bool keptIsTop, keptIsRight;
    } cases[] = {
        {"above", 0, 0, 100, 0, 40, 0.2, 40, 0.2, false, false},
        {"below", 0, 1.5, 100, 1.5, 40, 0.2, 40, 1.2, true, false},
        {"left of a vertical line", 42, -50, 42, 50, 40, 0.2, 40 + GraphTextWidth(1, "Nd"), 0.7, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPlotarin2D g(600, 400);
        g.DrawLine(0, -50, 100, 50);  // the drawing's extent, away from the text
        g.DrawLine(c.lx1, c.ly1, c.lx2, c.ly2);
        g.DrawText(c.tx, c.ty, 0, 1, "Nd");
        const double pixelsPerUnit = 400 * 0.94 / 100;  // the drawing is 100 × 100
        const PrintedScene printed = PrintedSceneOf(g, 600, 400, 3 * pixelsPerUnit);
        const GraphShape* text = TextOf(printed, "Nd");
        ASSERT_NE(text, nullptr);
        EXPECT_NEAR(text->height * PixelsPerUnit(printed), 3 * pixelsPerUnit, 1e-6);
        const double left = text->points[0].x, bottom = text->points[0].y;
        if (c.keptIsRight) {
            EXPECT_NEAR(left + text->width, c.keptX, 1e-9);
        } else if (c.keptIsTop) {
            EXPECT_NEAR(bottom + text->height, c.keptY, 1e-9);
        } else {
            EXPECT_NEAR(bottom, c.keptY, 1e-9);
        }
    }
}

// A text drawn across a line is moved the least way that clears it; one that no place near
// it clears stays where it was drawn.
TEST(PrintLayout, ATextOnALineIsMovedOffItOrStaysWhenNothingNearIsClear) {
    CPlotarin2D g(600, 400);
    g.DrawLine(0, -50, 100, 50);
    g.DrawLine(30, 10.5, 60, 10.5);  // through the middle of "A" at (40, 10), 1 high
    g.DrawText(40, 10, 0, 1, "A");
    for (double y = -30; y <= -20; y += 0.2) g.DrawLine(10, y, 90, y);  // a hatch
    g.DrawText(40, -25, 0, 1, "B");
    const PrintedScene printed = PrintedSceneOf(g, 600, 400, 0.5);
    const GraphShape* a = TextOf(printed, "A");
    ASSERT_NE(a, nullptr);
    EXPECT_DOUBLE_EQ(a->height, 1.0);
    // the glyphs (a sixth of the em to near its top) are above or below the line
    const double glyphBottom = a->points[0].y + 0.17, glyphTop = a->points[0].y + 0.92;
    EXPECT_TRUE(glyphBottom >= 10.5 || glyphTop <= 10.5) << a->points[0].y;
    EXPECT_LE(std::abs(a->points[0].y - 10) + std::abs(a->points[0].x - 40), 1.0);
    const GraphShape* b = TextOf(printed, "B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->points[0], (GraphPoint{40, -25}));
    EXPECT_DOUBLE_EQ(b->height, 1.0);
}

// Two small texts, one above the other, clear as drawn but not once grown: the lower one sits
// in a slot of lines it cannot leave, the upper one, placed first, has room above it. Cleared
// again at their printed sizes, the upper one makes way and the lower one keeps its place, at
// any slope.
TEST(PrintLayout, TextsAreClearedOfEachOtherAtTheirPrintedSize) {
    const double w = GraphTextWidth(1, "20"), grown = 3 * w;
    ASSERT_DOUBLE_EQ(GraphTextWidth(1, "10"), w);
    const double left = w / 2 - grown / 2 - 0.05, right = w / 2 + grown / 2 + 0.05;  // the slot's walls
    for (const double degrees : {0.0, 35.0, 90.0}) {
        SCOPED_TRACE(degrees);
        const double c = std::cos(degrees * std::numbers::pi / 180.0);
        const double s = std::sin(degrees * std::numbers::pi / 180.0);
        CPlotarin2D g(600, 400);
        g.SetExtents(-100, -100, 100, 100);
        g.SetTransform(0, 0, c, s, -s, c);
        g.DrawText(0, 2.0, 0, 1, "10");
        g.DrawText(0, 0, 0, 1, "20");
        // hatches close to the glyphs of "20" grown below and beside, and above the room "10" has
        for (double y = 0.4; y > -9; y -= 0.8) g.DrawLine(-20, y, 20, y);
        for (double y = 5.6; y < 20; y += 0.8) g.DrawLine(-20, y, 20, y);
        for (double x = 0; x < 20; x += 0.5) {
            g.DrawLine(left - x, -9, left - x, 20);
            g.DrawLine(right + x, -9, right + x, 20);
        }
        const double scale = FitViewToPicture({-100, -100, 100, 100}, 600, 400).scale;
        const PrintedScene printed = PrintedSceneOf(g, 600, 400, 3 * scale);
        const GraphShape* lower = TextOf(printed, "20");
        const GraphShape* upper = TextOf(printed, "10");
        ASSERT_NE(lower, nullptr);
        ASSERT_NE(upper, nullptr);
        EXPECT_NEAR(lower->height, 3.0, 1e-9);
        EXPECT_NEAR(upper->height, 3.0, 1e-9);
        const auto local = [&](GraphPoint p) { return GraphPoint{p.x * c + p.y * s, -p.x * s + p.y * c}; };
        const GraphPoint l = local(lower->points[0]), u = local(upper->points[0]);
        // the lower text grew about the middle of its foot, where it was drawn
        EXPECT_NEAR(l.x, w / 2 - grown / 2, 1e-9);
        EXPECT_NEAR(l.y, 0.0, 1e-9);
        // the glyphs (a sixth of the em to near its top) of the upper stand above the lower's,
        // and below the line over them
        EXPECT_GE(u.y + 0.17 * 3, l.y + 0.92 * 3 - 1e-9);
        EXPECT_LE(u.y + 0.92 * 3, 5.6 + 1e-9);
    }
}

// Texts grown at the edge of a fitted view widen it, so that they are printed whole; a view
// the drawing set stays as it was set.
TEST(PrintLayout, AFittedViewTakesInTheGrownTexts) {
    CPlotarin2D g(600, 400);
    g.DrawLine(0, 0, 100, 60);
    g.DrawText(98, 30, 0, 1, "edge");
    const PrintedScene printed = PrintedSceneOf(g, 600, 400, 20);
    const GraphShape* text = TextOf(printed, "edge");
    ASSERT_NE(text, nullptr);
    // within the view, give or take the half per cent the fit settles to
    EXPECT_LE(text->points[0].x + text->width, printed.view.x2 + 0.005 * printed.view.Width());
    EXPECT_GT(printed.view.x2, 100);
    EXPECT_GE(text->height * PixelsPerUnit(printed), 20 - 1e-6);

    g.SetExtents(0, 0, 100, 60);
    EXPECT_EQ(PrintedSceneOf(g, 600, 400, 20).view, (GraphRect{0, 0, 100, 60}));
}

// An arrow's label stands beyond its tail, clear of the shaft, whichever way it points.
TEST(PrintLayout, ArrowLabelsStandBeyondTheTail) {
    for (const auto& [dx, dy] : {std::pair{0.0, -1.0}, {0.0, 1.0}, {1.0, 0.0}, {-1.0, 0.0}, {1.0, 1.0}}) {
        SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
        CPlotarin2D g;
        g.DrawArrow(50, 50, float(dx), float(dy), 20, "-80.0");
        const GraphObject& arrow = g.Objects().back();
        const GraphShape* label = nullptr;
        for (const GraphShape& s : arrow.shapes)
            if (s.kind == GraphShapeKind::Text) label = &s;
        ASSERT_NE(label, nullptr);
        const double n = std::hypot(dx, dy);
        const GraphPoint tail{50 - 20 * dx / n, 50 - 20 * dy / n};
        // the box's nearest point to the tail lies beyond it, a gap off
        const double nx = std::clamp(tail.x, label->points[0].x, label->points[0].x + label->width);
        const double ny = std::clamp(tail.y, label->points[0].y, label->points[0].y + label->height);
        EXPECT_GT(std::hypot(nx - tail.x, ny - tail.y), 0.2 * label->height);
        // and the box's middle is on the arrow's line behind the tail
        const double mx = label->points[0].x + label->width / 2, my = label->points[0].y + label->height / 2;
        EXPECT_NEAR((mx - tail.x) * dy - (my - tail.y) * dx, 0.0, 1e-6);
        EXPECT_LT((mx - tail.x) * dx + (my - tail.y) * dy, 0.0);
    }
}

// The printed width of a picture placed in a box: the box's width, or less where the box's
// height holds the picture of the graph's proportions (600 × 400).
TEST(PrintLayout, ThePrintedWidthOfAPictureInABox) {
    const struct {
        double width, height, printed;
    } cases[] = {{15, 10, 15}, {15, 5, 7.5}, {0, 10, 15}, {7, 0, 7}, {0, 0, 0}, {-1, 4, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        CPlotarin2D g(600, 400);
        g.SetPrintedBox(c.width, c.height);
        EXPECT_DOUBLE_EQ(g.PrintedWidth(), c.printed);
    }
}

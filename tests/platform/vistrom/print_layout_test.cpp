#include "platform/vistrom/print_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/scene_renderer.h"
#include "platform/vistrom/text_metrics.h"
#include "tests/support/temp_dir.h"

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
    // the slot's walls, and the hatch below it, a hair more than a line's blank from the grown
    // glyphs (which stand 0.03 of the height inside the box, from 0.17 of it up)
    const double blank = kPrintedLineGap * 3 + 0.03;
    const double left = w / 2 - grown / 2 + 0.09 - blank, right = w / 2 + grown / 2 - 0.09 + blank;
    const double floor = 0.51 - blank;
    const double roof = 6.8;  // the slot's roof: room for the upper text and the blank below it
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
        for (double y = floor; y > -9; y -= 0.8) g.DrawLine(-20, y, 20, y);
        for (double y = roof; y < 20; y += 0.8) g.DrawLine(-20, y, 20, y);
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
        // a blank between them, and below the line over them
        EXPECT_GE(u.y + 0.17 * 3, l.y + 0.92 * 3 + kPrintedTextGap * 3 - 1e-9);
        EXPECT_LE(u.y + 0.92 * 3, roof + 1e-9);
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

// An arrow points at its point along its direction; a negative length turns it, the tail on
// the other side and the head pointing away from the point. An arrow shorter than its
// direction vector (a small force scaled by a large one) is drawn that long, so that it and
// its label still show; its label stands beyond the tail, away from the point.
TEST(PrintLayout, ANegativeOrShortArrowIsTurnedAndDrawnNoShorterThanItsDirection) {
    const struct {
        const char* what;
        float dx, dy, length;
        double tailX, tailY;  // expected, for the tip at (50, 50)
    } cases[] = {
        {"positive along x", 7, 0, 15, 35, 50},           {"negative along x", 7, 0, -15, 65, 50},
        {"short negative along x", 7, 0, -0.11f, 57, 50}, {"short positive along x", 7, 0, 0.5f, 43, 50},
        {"negative downwards", 0, -7, -12, 50, 38},       {"short positive downwards", 0, -7, 2, 50, 57},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPlotarin2D g;
        g.DrawArrow(50, 50, c.dx, c.dy, c.length, "-0.11 kN");
        const GraphObject& arrow = g.Objects().back();
        ASSERT_EQ(arrow.shapes.size(), 3u);
        const GraphShape& shaft = arrow.shapes[0];
        const GraphShape& head = arrow.shapes[1];
        const GraphShape& label = arrow.shapes[2];
        ASSERT_EQ(shaft.points.size(), 2u);
        EXPECT_NEAR(shaft.points[0].x, c.tailX, 1e-4);
        EXPECT_NEAR(shaft.points[0].y, c.tailY, 1e-4);
        EXPECT_EQ(shaft.points[1], (GraphPoint{50, 50}));
        // the head's tip on the point, its base towards the tail, a fifth of the arrow long
        const double reach = std::hypot(c.tailX - 50, c.tailY - 50);
        const double ux = (50 - c.tailX) / reach, uy = (50 - c.tailY) / reach;  // tail to tip
        ASSERT_EQ(head.points.size(), 3u);
        EXPECT_EQ(head.points[0], (GraphPoint{50, 50}));
        const double baseX = (head.points[1].x + head.points[2].x) / 2 - 50;
        const double baseY = (head.points[1].y + head.points[2].y) / 2 - 50;
        EXPECT_NEAR(baseX * ux + baseY * uy, -0.2 * reach, 1e-4);
        // the label a quarter of the arrow high, its middle on the line beyond the tail
        ASSERT_EQ(label.kind, GraphShapeKind::Text);
        EXPECT_NEAR(label.height, reach / 4, 1e-4);
        const double mx = label.points[0].x + label.width / 2 - c.tailX;
        const double my = label.points[0].y + label.height / 2 - c.tailY;
        EXPECT_NEAR(mx * uy - my * ux, 0.0, 1e-4);
        EXPECT_LT(mx * ux + my * uy, -(std::abs(ux) * label.width + std::abs(uy) * label.height) / 2);
        // nothing of it stands beyond the point: arrow and label lie on the tail's side
        const GraphRect extent = SceneExtent(g.Objects());
        const double beyond = ux > 0 ? extent.x2 : ux < 0 ? -extent.x1 : uy > 0 ? extent.y2 : -extent.y1;
        EXPECT_NEAR(beyond, ux + uy > 0 ? 50 : -50, 1e-4);
    }
}

// A line through the blanks between a text's words leaves it where it stands (a wall's
// number in its circle, its length beside it); one through a word moves it off.
TEST(PrintLayout, ALineThroughTheBlanksBetweenWordsLeavesTheText) {
    const struct {
        const char* what;
        double lineX;  // a vertical line through the text "1    l=3.00m" at (40, 10), 4 high
        bool moved;
    } cases[] = {
        {"between the words", 40 + GraphTextWidth(4, "1  "), false},
        {"through the number", 40 + GraphTextWidth(4, "1") / 2, true},
        {"through the length", 40 + GraphTextWidth(4, "1    l=3."), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPlotarin2D g(600, 400);
        g.DrawLine(0, -50, 100, -40);  // the drawing's extent, away from the text
        g.DrawLine(c.lineX, 0, c.lineX, 20);
        g.DrawText(40, 10, 0, 4, "1    l=3.00m");
        const PrintedScene printed = PrintedSceneOf(g, 600, 400, 1);
        const GraphShape* text = TextOf(printed, "1    l=3.00m");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->points[0] != (GraphPoint{40, 10}), c.moved);
    }
}

// Texts keep a blank of a third of the larger one's height between them: one drawn closer to
// another than that (on the same line, side by side, or turned and standing edge to edge) is
// moved the least way that leaves the blank; one drawn that far away stays.
TEST(PrintLayout, TextsKeepABlankBetweenThem) {
    const double h = 4.0;
    const double wa = GraphTextWidth(h, "a=15.0cm");
    const struct {
        const char* what;
        double angle;
        double bx, by;  // the second text's anchor; the first stands at (40, 10)
        bool moved;
    } cases[] = {
        {"on a line, edge to edge", 0, 40 + wa, 10, true},
        {"on a line, a tenth of a height apart", 0, 40 + wa + 0.1 * h, 10, true},
        {"on a line, half a height apart", 0, 40 + wa + 0.5 * h, 10, false},
        {"one above the other, boxes touching", 0, 40, 10 + 0.7 * h, true},
        {"one above the other, a line apart", 0, 40, 10 + 1.2 * h, false},
        {"turned, side by side edge to edge", 90, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPlotarin2D g(600, 400);
        g.DrawLine(0, -50, 100, -40);  // the drawing's extent, away from the texts
        if (c.angle == 90) {
            // turned texts read upwards: the second one's foot on the first one's head
            g.DrawText(40, 10, 90, h, "a=15.0cm");
            g.DrawText(40 - h, 10, 90, h, "a=7.5cm");
        } else {
            g.DrawText(40, 10, 0, h, "a=15.0cm");
            g.DrawText(c.bx, c.by, 0, h, "a=7.5cm");
        }
        const PrintedScene printed = PrintedSceneOf(g, 600, 400, 0.5);
        const GraphShape* a = TextOf(printed, "a=15.0cm");
        const GraphShape* b = TextOf(printed, "a=7.5cm");
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->points[0], (GraphPoint{40, 10}));  // drawn first, it stays
        const GraphPoint drawnB = c.angle == 90 ? GraphPoint{40 - h, 10} : GraphPoint{c.bx, c.by};
        EXPECT_EQ(b->points[0] != drawnB, c.moved);
        // the glyphs of the two, widened by the blank, do not meet
        const auto glyphs = [](const GraphShape& t, double grow) {
            const double rad = t.angle * std::numbers::pi / 180, cs = std::cos(rad), sn = std::sin(rad);
            const auto at = [&](double u, double v) {
                return GraphPoint{t.points[0].x + u * cs - v * sn, t.points[0].y + u * sn + v * cs};
            };
            const double u0 = 0.03 * t.height - grow, u1 = t.width - 0.03 * t.height + grow;
            const double v0 = 0.17 * t.height - grow, v1 = 0.92 * t.height + grow;
            return std::array<GraphPoint, 4>{at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
        };
        EXPECT_FALSE(QuadsOverlap(glyphs(*a, kPrintedTextGap * h - 1e-9), glyphs(*b, 0)));
    }
}

// A line may pass through a wide blank between a text's words, never through a single blank
// (a leader through the blank of "t=15.0 mm" strikes the text through): the text moves off it.
TEST(PrintLayout, ALineThroughASingleBlankMovesTheText) {
    const double h = 4.0;
    CPlotarin2D g(600, 400);
    g.DrawLine(0, -50, 100, -40);  // the drawing's extent, away from the text
    const double blank = 40 + GraphTextWidth(h, "t=15.0") + GraphTextWidth(h, " ") / 2;
    g.DrawLine(blank, 0, blank, 30);
    g.DrawText(40, 10, 0, h, "t=15.0 mm");
    const PrintedScene printed = PrintedSceneOf(g, 600, 400, 0.5);
    const GraphShape* text = TextOf(printed, "t=15.0 mm");
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->points[0], (GraphPoint{40, 10}));
    // the line now passes beside the text's box, not through it
    const bool beside = blank <= text->points[0].x || blank >= text->points[0].x + text->width ||
                        text->points[0].y + 0.17 * h >= 30 || text->points[0].y + 0.92 * h <= 0;
    EXPECT_TRUE(beside) << text->points[0].x << ", " << text->points[0].y;
    EXPECT_EQ(TextInkRuns("t=15.0 mm").size(), 1u);
    EXPECT_EQ(TextInkRuns("1    l=3.00m").size(), 2u);
}

// Of two texts that touch, the one drawn later moves: a wall's number drawn in its circle
// stays there when a title drawn afterwards overlaps it, whichever is drawn first.
TEST(PrintLayout, OfTwoTouchingTextsTheLaterOneMoves) {
    for (const bool labelFirst : {true, false}) {
        SCOPED_TRACE(labelFirst ? "label first" : "title first");
        CPlotarin2D g(600, 400);
        g.DrawLine(0, -50, 100, -40);  // the drawing's extent, away from the texts
        const auto label = [&] { g.DrawText(40, 10, 0, 4, "3    l=4.00m"); };
        const auto title = [&] { g.DrawText(35, 12, 0, 4, "Overview"); };
        if (labelFirst) {
            label();
            title();
        } else {
            title();
            label();
        }
        const PrintedScene printed = PrintedSceneOf(g, 600, 400, 1);
        const GraphShape* l = TextOf(printed, "3    l=4.00m");
        const GraphShape* t = TextOf(printed, "Overview");
        ASSERT_NE(l, nullptr);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(l->points[0] == (GraphPoint{40, 10}), labelFirst);
        EXPECT_EQ(t->points[0] == (GraphPoint{35, 12}), !labelFirst);
    }
}

// The printed width of a picture placed in a box: the box's width, or less where the box's
// height holds the picture of the graph's proportions (600 × 400).
// A dimension's text that lands on a member drawn filled is moved the least way off it, where
// such a place is near, and a little further (up to four heights across) where none is nearer;
// on an outline, on a white face or on a member it cannot leave nearby it stays where it was
// drawn, and a label written on the member on purpose stays on it.
TEST(PrintLayout, TextsLeaveFilledMembersUnlessWrittenOnThem) {
    constexpr COLORREF kMember = RGB(180, 30, 60), kWhite = RGB(255, 255, 255);
    const struct {
        const char* what;
        COLORREF colour;
        int fill;
        double top;      // of the member, from y = 0 over x 30..70
        bool dimension;  // a dimension's text at y = 3.73, else a text written there
        bool moved;
        double reach = 2.5;  // how far across (heights) it may move
    } cases[] = {
        {"a dimension's text on a filled member", kMember, 0, 6, true, true},
        {"a dimension's text inside an outline", kMember, 3, 6, true, false},
        {"a dimension's text on a white face", kWhite, 0, 6, true, false},
        {"a dimension's text three heights inside a filled member", kMember, 0, 12, true, true, 4.0},
        {"a dimension's text deep inside a filled member", kMember, 0, 20, true, false},
        {"a label written on a filled member", kMember, 0, 6, false, false},
    };
    const double h = 2.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPlotarin2D g(600, 400);
        g.DrawLine(0, -50, 100, 50);  // the drawing's extent, away from the member
        g.SetPen(c.colour, 0, c.fill, FALSE);
        g.DrawRectangle(30, 0, 70, c.top);
        g.SetPen(0, 0, 3, FALSE);
        // the dimension line across the member's middle, its text centred above it
        if (c.dimension)
            g.DrawDimension(30, c.top, 70, c.top, 0, -c.top / 2, h, 1, "", 0, FALSE, 0);
        else
            g.DrawText(48.88, c.top / 2 + 0.73, 0, h, "40");
        const GraphShape* drawn = nullptr;
        for (const GraphObject& o : g.Objects())
            for (const GraphShape& shape : o.shapes)
                if (shape.kind == GraphShapeKind::Text && shape.text == "40") drawn = &shape;
        ASSERT_NE(drawn, nullptr);
        const PrintedScene printed = PrintedSceneOf(g, 600, 400, 0.5);
        const GraphShape* text = TextOf(printed, "40");
        ASSERT_NE(text, nullptr);
        EXPECT_DOUBLE_EQ(text->height, h);
        const GraphPoint from = drawn->points[0], to = text->points[0];
        if (!c.moved) {
            EXPECT_EQ(to, from);
            continue;
        }
        // its glyphs (a sixth of the em to near its top) stand above the member, no further
        // across than the layout moves a text
        EXPECT_GE(to.y + 0.17 * h, c.top - 1e-9);
        EXPECT_LE(std::abs(to.y - from.y), c.reach * h + 1e-9);
        EXPECT_LE(std::abs(to.x - from.x), 1.5 * text->width + 1e-9);
    }
}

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

namespace {

// Where a symbol's points lie from its tip: the least and most along its direction and the
// most across it.
struct SymbolSpan {
    double from, to, across;
};

SymbolSpan SpanOf(const std::vector<GraphShape>& shapes, GraphPoint tip, double dx, double dy) {
    const double n = std::hypot(dx, dy), ux = dx / n, uy = dy / n;
    SymbolSpan span{1e300, -1e300, 0};
    for (const GraphShape& s : shapes) {
        for (const GraphPoint& p : s.points) {
            const double along = (p.x - tip.x) * ux + (p.y - tip.y) * uy;
            const double across = -(p.x - tip.x) * uy + (p.y - tip.y) * ux;
            span.from = std::min(span.from, along);
            span.to = std::max(span.to, along);
            span.across = std::max(span.across, std::abs(across));
        }
    }
    return span;
}

}  // namespace

// Supports and direction marks are drawn at a size, not at a length of the drawing: printed,
// one drawn small against its picture is at least 1.5 times the smallest text long, its head 0.8 of
// that text and its bar as wide, all from its tip. One drawn large enough, and an arrow whose
// length carries a value (first head value 0), print as they were drawn.
TEST(PrintLayout, SymbolsPrintAtLeastAtTheSmallestTextsSize) {
    // The drawing is 100 × 100 and the smallest text 3 drawing units high.
    const double pixelsPerUnit = 400 * 0.94 / 100, text = 3;
    const struct {
        const char* what;
        double dx, dy, a, head;
        SymbolSpan printed;
    } cases[] = {
        {"bearing bar under a member", 0, 1, -1, 0, {-4.5, 0, 1.5}},
        {"head at the tail, upwards", 0, 1, -1, -1, {-4.5, 0, 0.8}},
        {"head at the tip, leftwards", -2, 0, -1, 1, {-4.5, 0, 0.8}},
        {"head at the tip, slanted", 0.6, -0.8, -1, 1, {-4.5, 0, 0.8}},
        {"long enough, too small a bar", 0, -8, -1, 0, {-8, 0, 1.6}},
        {"large enough", 12, 0, -1, 1, {-12, 0, 0.8}},
        {"a load arrow keeps its length", 0, -1, 0, 1, {-1, 0, 0.2 / 3}},
        {"a load arrow with a bar", 1, 0, 0, 0, {-1, 0, 0.2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPlotarin2D g(600, 400);
        g.DrawLine(0, -50, 100, 50);
        g.DrawDirectionArrow(40, 10, c.dx, c.dy, c.a, c.head, 0, FALSE);
        const PrintedScene printed = PrintedSceneOf(g, 600, 400, text * pixelsPerUnit);
        ASSERT_EQ(printed.objects.size(), 2u);
        ASSERT_EQ(printed.view, (GraphRect{0, -50, 100, 50}));
        const SymbolSpan span = SpanOf(printed.objects[1].shapes, {40, 10}, c.dx, c.dy);
        EXPECT_NEAR(span.from, c.printed.from, 1e-9);
        EXPECT_NEAR(span.to, c.printed.to, 1e-9);
        EXPECT_NEAR(span.across, c.printed.across, 1e-9);
        // the graph itself keeps the symbol as drawn
        const SymbolSpan drawn = SpanOf(g.Objects()[1].shapes, {40, 10}, c.dx, c.dy);
        EXPECT_NEAR(drawn.from, -std::hypot(c.dx, c.dy), 1e-9);
    }
}

// A document's picture: the hanger's pressure plate, 26 long and 2 thick with its supports
// 1 long, printed 11.5 cm wide. Its supports' heads and bars are as large as the documents'
// smallest text, and the dimension labels beside them keep clear of them.
TEST(PrintLayout, SupportsOfAPrintedStaticSystemAreReadable) {
    TempDir dir;
    CPlotarin2D g(600, 400);
    g.DrawRectangle(0, 0, 26, 2);
    g.SetPen(0, 0, 3, FALSE);
    g.DrawDirectionArrow(3.5, 0, 0, 1, -1, -1, 0, FALSE);
    g.DrawDirectionArrow(22.5, 0, 0, 1, -1, 0, 0, FALSE);
    g.EndGroup();
    for (const auto& [x1, x2] : {std::pair{0.0, 6.0}, {6.0, 20.0}, {20.0, 26.0}})
        g.DrawDimension(x1, 0, x2, 0, 0, -2, 2.0 / 3, 0.5, "", 1, FALSE, 0);
    for (const auto& [x1, x2] : {std::pair{0.0, 3.5}, {3.5, 22.5}, {22.5, 26.0}})
        g.DrawDimension(x1, 0, x2, 0, 0, -4, 2.0 / 3, 0.5, "", 1, FALSE, 0);
    g.SetPrintedWidth(11.5);
    std::optional<PrintedScene> saved;
    CPlotarin2D::ObserveSavedPictures(
        [&](const CPlotarin2D&, const PrintedScene& printed, const std::string&) { saved = printed; });
    EXPECT_TRUE(g.SaveEmf(dir / "ZarnGeomGraf.emf"));
    CPlotarin2D::ObserveSavedPictures({});
    ASSERT_TRUE(saved.has_value());
    const double mmPerUnit = 115.0 / 600 * PixelsPerUnit(*saved);
    int supports = 0;
    for (const GraphObject& o : saved->objects) {
        if (o.op != 45) continue;
        ++supports;
        const GraphPoint tip = o.shapes[0].points[1];
        EXPECT_EQ(tip.y, 0.0);
        const SymbolSpan whole = SpanOf(o.shapes, tip, 0, 1);
        EXPECT_GE(-whole.from * mmPerUnit, 1.5 * kMinPrintedTextMm - 1e-9);
        // the head's length or the bar's width
        ASSERT_EQ(o.shapes.size(), 2u);
        const SymbolSpan part = SpanOf({o.shapes[1]}, tip, 0, 1);
        if (o.shapes[1].filled) {
            EXPECT_GE((part.to - part.from) * mmPerUnit, 0.8 * kMinPrintedTextMm - 1e-9);
        } else {
            EXPECT_GE(2 * part.across * mmPerUnit, kMinPrintedTextMm - 1e-9);
        }
        // no label's glyphs over the symbol's shaft, head or bar
        for (const GraphObject& d : saved->objects) {
            if (d.op != 11) continue;
            for (const GraphShape& s : d.shapes) {
                if (s.kind != GraphShapeKind::Text) continue;
                const GraphRect glyphs{s.points[0].x + 0.03 * s.height, s.points[0].y + 0.17 * s.height,
                                       s.points[0].x + s.width - 0.03 * s.height,
                                       s.points[0].y + 0.92 * s.height};
                for (const GraphShape& part : o.shapes) {
                    GraphRect box{1e300, 1e300, -1e300, -1e300};
                    for (const GraphPoint& p : part.points)
                        box = {std::min(box.x1, p.x), std::min(box.y1, p.y), std::max(box.x2, p.x),
                               std::max(box.y2, p.y)};
                    const bool apart =
                        box.x2 < glyphs.x1 || glyphs.x2 < box.x1 || box.y2 < glyphs.y1 || glyphs.y2 < box.y1;
                    EXPECT_TRUE(apart)
                        << s.text << " at " << s.points[0].x << ", " << s.points[0].y << " and " << box.x1
                        << ".." << box.x2 << ", " << box.y1 << ".." << box.y2;
                }
            }
        }
    }
    EXPECT_EQ(supports, 2);
}

// A full circle printed small keeps every second, third … of its 72 corners, as few as keep
// its outline within the flatness (pixels), at least eight; one printed large, or a flatness
// of 0, keeps all. A circle stretched by the graph's transform counts with its larger
// half-axis. The graph's own drawing keeps all 72.
TEST(PrintLayout, ACirclePrintedSmallKeepsOnlyTheCornersItsSizeNeeds) {
    // 100 × 100 units fitted into 600 × 400 pixels: 3.76 pixels a unit
    const double pixelsPerUnit = 400 * 0.94 / 100;
    const double c30 = std::cos(std::numbers::pi / 6), s30 = std::sin(std::numbers::pi / 6);
    const struct {
        double radius;    // units
        double stretch;   // along the x-axis, then turned by 30°
        double flatness;  // pixels
        std::size_t corners;
    } cases[] = {
        {0.1, 1, 0.0378, 8},                         // 8 corners stray 0.029 px
        {0.2, 1, 0.0378, 12},                        // 8 would stray 0.057 px, 12 stray 0.026
        {1.0, 1, 0.0378, 24},                        // 18 would stray 0.057 px, 24 stray 0.032
        {5.0, 1, 0.0378, 72},                        // 36 would stray 0.072 px
        {0.1, 1, 0.0, 72},    {0.2, 4, 0.0378, 24},  // half-axes 0.8 and 0.2: as a circle of 0.8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "radius " << c.radius << ", stretch " << c.stretch << ", flatness " << c.flatness);
        CPlotarin2D g(600, 400);
        g.DrawLine(0, -50, 100, 50);
        g.SetTransform(50, 0, c.stretch * c30, c.stretch * s30, -s30, c30);
        g.DrawCircle(0, 0, c.radius);
        const std::vector<GraphPoint>& all = g.Objects().back().shapes[0].points;
        ASSERT_EQ(all.size(), 72u);
        const PrintedScene printed = PrintedSceneOf(g, 600, 400, 3 * pixelsPerUnit, c.flatness);
        ASSERT_EQ(printed.objects.size(), 2u);
        ASSERT_DOUBLE_EQ(PixelsPerUnit(printed), pixelsPerUnit);
        const GraphShape& circle = printed.objects.back().shapes[0];
        ASSERT_EQ(circle.points.size(), c.corners);
        EXPECT_TRUE(circle.closed);
        // the corners kept are the drawn ones at equal steps, and the outline between them
        // stays within the flatness of every corner left out
        const std::size_t stride = 72 / c.corners;
        for (std::size_t k = 0; k < c.corners; ++k) {
            ASSERT_EQ(circle.points[k], all[k * stride]);
            const GraphPoint a = all[k * stride], b = all[(k + 1) * stride % 72];
            for (std::size_t j = 1; j < stride; ++j) {
                const GraphPoint p = all[k * stride + j];
                const double away = std::abs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) /
                                    std::hypot(b.x - a.x, b.y - a.y);
                EXPECT_LE(away * pixelsPerUnit, c.flatness);
            }
        }
    }
}

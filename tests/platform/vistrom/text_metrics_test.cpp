#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/vistrom/dimension_label.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/text_metrics.h"

namespace {

struct WidthCase {
    double height;
    const char* text;
    double expected;
};

const WidthCase kWidths[] = {
    {5.0, "", 0.0},
    {0.0, "abc", 0.0},
    {-2.0, "abc", 0.0},
    {1.0, "a", 0.56},
    {2.0, "a", 1.12},         // height scales linearly
    {1.0, "\xC3\x98", 0.67},  // "Ø" is one capital
    {1.0, "\xC3\xBC", 0.56},  // "ü" is one character
    {1.0, "il.", 0.75},       // narrow
    {1.0, "MW", 1.66},        // wide
    {1.0, "A b", 0.67 + 0.28 + 0.56},
    {1.0, "f(x)", 0.33 + 0.33 + 0.56 + 0.33},
    {1.0, "t=15", 0.33 + 0.84 + 0.56 + 0.56},  // signs as wide as the wider face sets them
    {1.0, ">= 2.2", 0.84 + 0.84 + 0.28 + 0.56 + 0.25 + 0.56},
    {1.0, "\xC3\x97\xE2\x89\xA5", 0.84 + 0.84},  // "×≥"
    {1.0, "\xFF", 0.56},                         // a stray byte counts as one character
    {1.0, "\xC0\xAF", 1.12},                     // an overlong "/" is two stray bytes, not a narrow slash
};

TEST(GraphTextWidth, FollowsTheAdvanceTable) {
    for (const WidthCase& c : kWidths) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(GraphTextWidth(c.height, c.text), c.expected, 1e-12);
    }
}

TEST(GraphTextWidth, TheGraphAnswersTheSameWidthAndLogsTheQuery) {
    CPlotarin2D g;
    EXPECT_DOUBLE_EQ(g.GetTextWidth(4.0, "Ø 12"), GraphTextWidth(4.0, "Ø 12"));
    ASSERT_EQ(g.Log().Calls().size(), 1u);
    EXPECT_EQ(g.Log().Calls()[0].id, 31);
    EXPECT_EQ(g.Log().Calls()[0].args, "4, \"Ø 12\"");
}

struct LabelCase {
    const char* text;
    int decimals;
    const char* expected;
};

const LabelCase kLabels[] = {
    {"", 0, "12"},  // an exact tie rounds to even
    {"", 1, "12.5"},
    {"", 2, "12.50"},
    {"%.1f", 0, "12.5"},
    {"%.0lf", 3, "12"},
    {"%.1f cm", 0, "12.5 cm"},
    {"l = %6.2f", 0, "l =  12.50"},
    {"%-6.1f|", 0, "12.5  |"},
    {"%+.0f", 0, "+12"},
    {"%05.1f", 0, "012.5"},
    {"%.2e", 0, "1.25e+01"},
    {"%g", 0, "12.5"},
    {"%.1f %%", 0, "12.5 %"},
    {"b", 0, "b"},
    {"?*3.5", 0, "?*3.5"},
    {"%s", 0, "%s"},
    {"%n", 0, "%n"},
    {"%%", 0, "%%"},
    {"%d", 0, "%d"},
    {"%.1f and %.2f", 0, "%.1f and %.2f"},  // two conversions: not a number format
    {"%Lf", 0, "%Lf"},
    {"100%", 0, "100%"},
};

TEST(DimensionLabel, FormatsNumbersAndKeepsOtherTexts) {
    for (const LabelCase& c : kLabels) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DimensionLabel(c.text, 12.5, c.decimals), c.expected);
    }
}

TEST(DimensionLabel, TheDrawnDimensionCarriesTheMeasuredLength) {
    CPlotarin2D g;
    g.DrawDimension(0, 0, 3, 4, 0, -2, 1.0, 0.5, "", 1, TRUE, 0);
    g.DrawDimensionS(0, 0, 0, 7, 2, 0, 15, 1.0, "%s", 0, FALSE, 1);
    std::vector<std::string> texts;
    for (const GraphObject& o : g.Objects()) {
        for (const GraphShape& s : o.shapes) {
            if (s.kind == GraphShapeKind::Text) texts.push_back(s.text);
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"5.0", "%s"}));
}

// Arrow heads of a short dimension take at most a quarter of its line each, and its label
// stands above them, clear of their width.
TEST(DimensionShapes, ShortDimensionsKeepTheirLineAndALabelClearOfTheHeads) {
    const struct {
        double length, arrowSize, headLength;
    } cases[] = {{4.0, 3.0, 1.0}, {40.0, 3.0, 3.0}, {0.4, 3.0, 0.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        CPlotarin2D g;
        g.DrawDimension(0, 0, c.length, 0, 0, -2, 1.0, c.arrowSize, "", 1, FALSE, 0);
        ASSERT_EQ(g.Objects().size(), 1u);
        int heads = 0;
        const GraphShape* label = nullptr;
        double headTop = -2;
        for (const GraphShape& s : g.Objects()[0].shapes) {
            if (s.kind == GraphShapeKind::Text) label = &s;
            if (!s.filled) continue;
            ++heads;
            double x1 = 1e9, x2 = -1e9;
            for (const GraphPoint& p : s.points) {
                x1 = std::min(x1, p.x);
                x2 = std::max(x2, p.x);
                headTop = std::max(headTop, p.y);
            }
            EXPECT_NEAR(x2 - x1, c.headLength, 1e-9);
        }
        EXPECT_EQ(heads, 2);
        ASSERT_NE(label, nullptr);
        EXPECT_GT(label->points[0].y, headTop);
    }
}

// A moment's value stands beside the arc's open end, outside the circle, whichever way
// the arc opens.
TEST(DimensionShapes, MomentLabelsStayOutsideTheirArc) {
    for (const auto& [dx, dy] : {std::pair{-5.0, 0.0}, {5.0, 0.0}, {0.0, 5.0}, {0.0, -5.0}}) {
        SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
        CPlotarin2D g;
        g.DrawMoment(100, 50, dx, dy, 40, "15.0");
        const GraphShape* label = nullptr;
        for (const GraphShape& s : g.Objects()[0].shapes)
            if (s.kind == GraphShapeKind::Text) label = &s;
        ASSERT_NE(label, nullptr);
        // the point of the box nearest the centre is outside the radius
        const double nx = std::clamp(100.0, label->points[0].x, label->points[0].x + label->width);
        const double ny = std::clamp(50.0, label->points[0].y, label->points[0].y + label->height);
        EXPECT_GT(std::hypot(nx - 100, ny - 50), 40.0);
        EXPECT_LE(label->height, 0.3 * 40 + 1e-9);
    }
}

// A chain of short dimensions on one line: each label that would cover the one before it
// moves away from the line until it is clear.
TEST(DimensionShapes, ChainLabelsStandClearOfEachOther) {
    CPlotarin2D g;
    const double xs[] = {0, 2, 4, 6, 30};  // labels 2.7 wide, 2 apart
    for (std::size_t i = 0; i + 1 < std::size(xs); ++i)
        g.DrawDimension(xs[i], 0, xs[i + 1], 0, 0, -5, 2.0, 1.0, "", 1, FALSE, 0);
    std::vector<const GraphShape*> labels;
    for (const GraphObject& o : g.Objects())
        for (const GraphShape& s : o.shapes)
            if (s.kind == GraphShapeKind::Text) labels.push_back(&s);
    ASSERT_EQ(labels.size(), 4u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const GraphShape& a = *labels[i];
        EXPECT_GT(a.points[0].y, -5.0);  // above its line
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const GraphShape& b = *labels[j];
            const bool overlap =
                a.points[0].x < b.points[0].x + b.width && b.points[0].x < a.points[0].x + a.width &&
                a.points[0].y < b.points[0].y + b.height && b.points[0].y < a.points[0].y + a.height;
            EXPECT_FALSE(overlap) << a.text << " / " << b.text;
        }
    }
    // the long last dimension keeps its label next to its line
    EXPECT_LT(labels.back()->points[0].y, -5.0 + 1.0);
}

}  // namespace

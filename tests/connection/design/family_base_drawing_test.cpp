#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/design/family_base.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/vistrom/print_layout.h"
#include "tests/connection/design/design_fixture.h"

namespace {

constexpr COLORREF kGreen = RGB(64, 192, 64);
constexpr COLORREF kRed = RGB(192, 64, 64);

// The filled bars of a chart: their pen colour and their y range.
struct Bar {
    COLORREF colour;
    double x1, x2, yLow, yHigh;
};

std::vector<Bar> Bars(const CPlotarin2D& g) {
    std::vector<Bar> bars;
    for (const GraphObject& o : g.Objects()) {
        if (o.op != 6) continue;
        double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
        for (const GraphPoint& p : o.shapes[0].points) {
            x1 = std::min(x1, p.x);
            x2 = std::max(x2, p.x);
            y1 = std::min(y1, p.y);
            y2 = std::max(y2, p.y);
        }
        bars.push_back({o.pen.colour, x1, x2, y1, y2});
    }
    return bars;
}

std::vector<const GraphShape*> Texts(const CPlotarin2D& g) {
    std::vector<const GraphShape*> out;
    for (const GraphObject& o : g.Objects())
        for (const GraphShape& s : o.shapes)
            if (s.kind == GraphShapeKind::Text) out.push_back(&s);
    return out;
}

TEST(UtilisationChart, BarsStandOnTheZeroLineWithColourAndCutOff) {
    // y grows upwards: bars from the 0 line at y0 up to y0 + v * height; 1.0 stays green up to
    // the 1 line, 1.001 turns red, 2.0 is cut at half a chart above it, a negative value has
    // no height.
    const struct {
        double value;
        COLORREF colour;
        double top;
    } cases[] = {{1.0, kGreen, 20.0},
                 {1.001, kRed, 20.01},
                 {2.0, kRed, 25.0},
                 {0.25, kGreen, 12.5},
                 {-0.5, kGreen, 10.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        CPlotarin2D g;
        CFamilyBase base;
        base.Graph2D = &g;
        const double values[] = {c.value};
        const std::string labels[] = {"Zug"};
        base.DrawUtilisationChart(0, 10, 10, 3, 1, values, "Auslastung", labels, 2, 2);
        const std::vector<Bar> bars = Bars(g);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].colour, c.colour);
        EXPECT_NEAR(bars[0].yLow, 10.0, 1e-9);  // the 0 line at y0
        EXPECT_NEAR(bars[0].yHigh, c.top, 1e-6);
    }
}

TEST(UtilisationChart, OneBarIsCentredInTwiceItsWidth) {
    CPlotarin2D g;
    CFamilyBase base;
    base.Graph2D = &g;
    const double values[] = {0.5};
    const std::string labels[] = {"Zug"};
    base.DrawUtilisationChart(4, 0, 10, 3, 1, values, "T", labels, 7, 2);
    // The two scale lines run over W = 2 * barWidth; the bar sits in their middle.
    const auto& calls = g.Log().Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[1].name, "DrawLine");
    EXPECT_EQ(calls[1].args, "4, 10, 10, 10");
    EXPECT_EQ(calls[2].args, "4, 0, 10, 0");
    const std::vector<Bar> bars = Bars(g);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_DOUBLE_EQ((bars[0].x1 + bars[0].x2) / 2, 7.0);
    EXPECT_EQ(g.Log().Names().back(), "Refresh");
}

// A text's box: from its anchor (bottom left) up by its height.
struct TextBox {
    double x1, x2, y1, y2;
};
TextBox Box(const GraphShape& t) {
    return {t.points[0].x, t.points[0].x + t.width, t.points[0].y, t.points[0].y + t.height};
}
bool Overlap(const TextBox& a, const TextBox& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

TEST(UtilisationChart, TextsOfBothFormsAreClearOfTheBarsAndOfEachOther) {
    for (const bool scaled : {false, true}) {
        SCOPED_TRACE(scaled);
        CPlotarin2D g;
        CFamilyBase base;
        base.Graph2D = &g;
        const double values[] = {0.5, 1.2};
        const std::string labels[] = {"Biegung", "Schub"};
        if (scaled)
            base.DrawUtilisationChartScaledText(0, 0, 30, 3, 2, values, "Auslastung", labels, 10);
        else
            base.DrawUtilisationChart(0, 0, 30, 3, 2, values, "Auslastung", labels, 10, 4);
        const auto texts = Texts(g);
        ASSERT_EQ(texts.size(), 7u);  // "1", "0", two values, two labels, the title
        EXPECT_EQ(texts[0]->text, "1");
        EXPECT_EQ(texts[1]->text, "0");
        EXPECT_EQ(texts[2]->text, "0.500");
        EXPECT_EQ(texts[3]->text, "Biegung");
        EXPECT_EQ(texts[4]->text, "1.200");
        EXPECT_EQ(texts[6]->text, "Auslastung");
        EXPECT_DOUBLE_EQ(texts[0]->height, scaled ? 3.0 : 4.0);
        EXPECT_DOUBLE_EQ(texts[6]->height, 5.0);
        // "1" centred on the 1 line, "0" on the 0 line
        EXPECT_LT(Box(*texts[0]).y1, 30.0);
        EXPECT_GT(Box(*texts[0]).y2, 30.0);
        EXPECT_LT(Box(*texts[1]).y1, 0.0);
        EXPECT_GT(Box(*texts[1]).y2, 0.0);
        // values above the 1 line or the longer bar (1.2 reaches 36), labels under the 0 line
        EXPECT_GT(Box(*texts[2]).y1, 30.0);
        EXPECT_GT(Box(*texts[4]).y1, 36.0);
        EXPECT_LT(Box(*texts[3]).y2, 0.0);
        EXPECT_LT(Box(*texts[5]).y2, 0.0);
        // the title under the labels, clear of them
        EXPECT_LT(Box(*texts[6]).y2, Box(*texts[3]).y1);
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(Overlap(Box(*texts[i]), Box(*texts[j])))
                    << texts[i]->text << " / " << texts[j]->text;
        // Centred on its bar: bar 1 spans 3 / 2 + 13 .. + 3.
        EXPECT_NEAR(texts[4]->points[0].x + texts[4]->width / 2, 1.5 + 13 + 1.5, 1e-9);
    }
}

// The scale marks stand right of the chart, 1 beyond its lines; a last label or value wider
// than its bar's room reaches under them, and they then stand half a text height beyond it,
// on their lines still. Printed with its texts at their size, the chart keeps its labels on
// their bars and the "0" a blank clear of them.
TEST(UtilisationChart, ScaleMarksStandClearOfTheLastLabel) {
    const struct {
        const char* what;
        const char* last;  // the last bar's label
        bool beyond;       // the marks beyond it, not at the chart's lines
    } cases[] = {
        {"a short label", "Zug", false},
        {"a label wider than its bar's room", "2 - Verbindung", true},
        {"a long label", "Pressung Randrippe", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPlotarin2D g(600, 400);
        CFamilyBase base;
        base.Graph2D = &g;
        const double values[] = {0.5, 0.55};
        const std::string labels[] = {"1 - vert.", c.last};
        const double th = 4, barWidth = 10, gap = 10;
        base.DrawUtilisationChart(0, 0, 30, barWidth, 2, values, "Auslastung", labels, gap, th);
        const double right = 3 * barWidth + gap;  // the chart's lines end here
        const double lastCentre = barWidth / 2 + barWidth + gap + barWidth / 2;
        const double labelRight = lastCentre + g.GetTextWidth(th, c.last) / 2;
        const GraphShape *zero = nullptr, *one = nullptr, *label = nullptr;
        for (const GraphShape* t : Texts(g)) {
            if (t->text == "0") zero = t;
            if (t->text == "1") one = t;
            if (t->text == c.last) label = t;
        }
        ASSERT_NE(zero, nullptr);
        ASSERT_NE(one, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_DOUBLE_EQ(zero->points[0].x, one->points[0].x);
        if (c.beyond)
            EXPECT_NEAR(zero->points[0].x, labelRight + 0.5 * th, 1e-9);
        else
            EXPECT_DOUBLE_EQ(zero->points[0].x, right + 1);
        EXPECT_LT(Box(*zero).y1, 0.0);  // on the 0 line still
        EXPECT_GT(Box(*zero).y2, 0.0);
        // on paper, the texts printed at their size
        const PrintedScene drawn = PrintedSceneOf(g, 600, 400, 0);
        const double scale = std::min(600 * 0.94 / drawn.view.Width(), 400 * 0.94 / drawn.view.Height());
        const PrintedScene printed = PrintedSceneOf(g, 600, 400, th * scale);
        const GraphShape *printedZero = nullptr, *printedLabel = nullptr;
        for (const GraphObject& o : printed.objects)
            for (const GraphShape& t : o.shapes) {
                if (t.kind != GraphShapeKind::Text) continue;
                if (t.text == "0") printedZero = &t;
                if (t.text == c.last) printedLabel = &t;
            }
        ASSERT_NE(printedZero, nullptr);
        ASSERT_NE(printedLabel, nullptr);
        // the label stays centred on its bar, the "0" right of it with a blank between
        EXPECT_NEAR(printedLabel->points[0].x + printedLabel->width / 2, lastCentre, 1e-6);
        const double blank = printedZero->points[0].x + 0.03 * printedZero->height -
                             (printedLabel->points[0].x + printedLabel->width - 0.03 * printedLabel->height);
        EXPECT_GE(blank, kPrintedTextGap * th);
    }
}

TEST(UtilisationChart, ShortListsAndMissingGraphDrawWhatTheyCan) {
    const double values[] = {0.5};
    const std::string labels[] = {"a", "b", "c"};
    CFamilyBase base;
    // No graph: nothing to draw on, and no crash.
    base.DrawUtilisationChart(0, 0, 10, 3, 3, values, "T", labels, 2, 2);
    CPlotarin2D g;
    base.Graph2D = &g;
    // Three bars asked for, one value given: one bar, not a read past the list.
    base.DrawUtilisationChart(0, 0, 10, 3, 3, values, "T", labels, 2, 2);
    EXPECT_EQ(Bars(g).size(), 1u);
    g.Log().Reset();
    base.DrawUtilisationChart(0, 0, 10, 3, 0, values, "T", labels, 2, 2);
    EXPECT_TRUE(g.Log().Calls().empty());
}

TEST(DashedLine, DrawsTheEvenPieces) {
    const struct {
        int n;
        std::vector<std::string> lines;
    } cases[] = {
        {1, {"0, 0, 8, 0"}},
        {4, {"0, 0, 2, 0", "4, 0, 6, 0"}},
        {5, {"0, 0, 1.6, 0", "3.2, 0, 4.8, 0", "6.4, 0, 8, 0"}},
        {0, {}},
        {-2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        CPlotarin2D g;
        CFamilyBase base;
        base.Graph2D = &g;
        base.DrawDashedLine(0, 0, 8, 0, c.n, 0x123456);
        std::vector<std::string> lines;
        for (const GraphCall& call : g.Log().Calls())
            if (call.name == "DrawLine") lines.push_back(call.args);
        EXPECT_EQ(lines, c.lines);
        if (c.n > 0) {
            EXPECT_EQ(g.Log().Calls().front().args, "1193046, 0, 0, 0");
        }
    }
}

class Nail : public ShippedMaterials {};

TEST_F(Nail, HeadShankAndTipFromTheCatalogue) {
    // Find a nail of the shipped catalogue and check the body against its record.
    CFamilyBase base;
    base.NormVM = "DIN EN10230";
    std::vector<std::string> names;
    theMateHandler.GetObjects("Verbindungsmittel", "Nagel", base.NormVM, names);
    std::string name;
    for (const std::string& n : names)
        if (!n.empty()) name = n;
    ASSERT_FALSE(name.empty());
    const CMateObj record = theMateHandler.GetMaterial("Verbindungsmittel", "Nagel", base.NormVM, name);
    const double d = std::atof(record.GetProperty("dn").c_str()) / 100;
    const double length = std::atof(record.GetProperty("ln").c_str()) / 10;
    ASSERT_GT(length, d);

    CPlotarin3D g;
    base.Graph3D = &g;
    const float start[3] = {1, 2, 3};
    const float dir[3] = {0, 0, -1};
    base.DrawNail3D(name, start, dir);
    EXPECT_EQ(g.Log().Names(),
              (std::vector<std::string>{"SetStyle3D", "DefineProfile3D", "DrawExtrusion3D", "DefineProfile3D",
                                        "DrawExtrusion3D", "DrawExtrusion3D"}));
    EXPECT_EQ(g.Style().colour, theColorTable[1]);
    const auto& profiles = g.Profiles();
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_NEAR(profiles.begin()->second[0][0], d, 1e-6);                 // head radius d
    EXPECT_NEAR(std::next(profiles.begin())->second[0][0], d / 2, 1e-6);  // shank radius d/2
    // Head to start + d/2, shank to start + L - d, tip cone (profile 0) to start + L.
    const auto& objects = g.Objects();
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_NEAR(objects[0].points[1][2], 3 - d / 2, 1e-5);
    EXPECT_NEAR(objects[1].points[1][2], 3 - (length - d), 1e-5);
    EXPECT_NEAR(objects[2].points[1][2], 3 - length, 1e-5);
    EXPECT_EQ(g.Log().Calls().back().args.substr(g.Log().Calls().back().args.size() - 9), ", 2, 0, 0");
}

TEST_F(Nail, UnknownNailOrMissingGraphDrawsNothing) {
    CFamilyBase base;
    const float start[3] = {0, 0, 0};
    const float dir[3] = {1, 0, 0};
    base.DrawNail3D("no such nail", start, dir);  // no graph
    CPlotarin3D g;
    base.Graph3D = &g;
    base.DrawNail3D("no such nail", start, dir);
    EXPECT_TRUE(g.Log().Calls().empty());
}

}  // namespace

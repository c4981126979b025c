#include "platform/vistrom/plotarin_2d.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vistrom/scene_2d.h"

namespace {

// A chain of dimensions along one line sloping at `degrees`, drawn in the line's own frame:
// `s` along it, `t` across it (the labels' side is +t).
struct Slope {
    double degrees;
    double c = std::cos(degrees * std::numbers::pi / 180.0);
    double s = std::sin(degrees * std::numbers::pi / 180.0);
    GraphPoint At(double along, double across) const {
        return {along * c - across * s, along * s + across * c};
    }
    // Where a point stands across the line.
    double Across(GraphPoint p) const { return -p.x * s + p.y * c; }
    double Along(GraphPoint p) const { return p.x * c + p.y * s; }
};

constexpr double kOffset = -5.0, kTextHeight = 2.0;

void DrawAlong(CPlotarin2D& g, const Slope& slope, double from, double to, const std::string& text) {
    const GraphPoint a = slope.At(from, 0), b = slope.At(to, 0), off = slope.At(0, kOffset);
    g.DrawDimension(a.x, a.y, b.x, b.y, off.x, off.y, kTextHeight, 0.5, text, 1, FALSE, 0);
}

std::vector<GraphShape> Labels(const CPlotarin2D& g) {
    std::vector<GraphShape> labels;
    for (const GraphObject& o : g.Objects())
        for (const GraphShape& s : o.shapes)
            if (s.kind == GraphShapeKind::Text) labels.push_back(s);
    return labels;
}

GraphPoint Middle(const GraphShape& label) {
    const auto q = TextBoxCorners(label);
    return {(q[0].x + q[2].x) / 2.0, (q[0].y + q[2].y) / 2.0};
}

// Where a dimension alone puts its label across its line: the spot a label keeps when it is
// clear of the others.
double LoneAcross(const Slope& slope) {
    CPlotarin2D g;
    DrawAlong(g, slope, 0, 10, "40");
    return slope.Across(Middle(Labels(g).at(0)));
}

const double kSlopes[] = {0.0, 35.0, 90.0};

}  // namespace

// A dimension's label reads from below or from the right, along its line whichever way the
// line is drawn: a line steeper than about 64° reads upwards, so that none stands on its head
// (a rafter's depth square to a 14° pitch runs at -76° and reads at 104°).
TEST(DimensionLabels, LabelsReadFromBelowOrFromTheRight) {
    const struct {
        double line, label;  // degrees
    } cases[] = {{0, 0},   {180, 0},  {35, 35},   {215, 35},  {145, -35}, {325, -35},
                 {60, 60}, {240, 60}, {120, -60}, {300, -60}, {90, 90},   {270, 90},
                 {76, 76}, {256, 76}, {104, 104}, {284, 104}, {66, 66},   {294, 114}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const double a = c.line * std::numbers::pi / 180.0;
        CPlotarin2D g;
        g.DrawDimension(0, 0, 10 * std::cos(a), 10 * std::sin(a), 0, 0, kTextHeight, 0.5, "80", 1, FALSE, 0);
        const std::vector<GraphShape> labels = Labels(g);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_NEAR(labels[0].angle, c.label, 1e-6);
    }
}

// Sloping labels side by side whose upright boxes overlap while the labels do not stay at
// their lines: the test is made on the turned boxes.
TEST(DimensionLabels, LabelsClearOfEachOtherAtAnySlopeStayAtTheirLine) {
    for (const double degrees : kSlopes) {
        SCOPED_TRACE(degrees);
        const Slope slope{degrees};
        CPlotarin2D g;
        // labels 2.2 wide, 3.3 apart along the line
        DrawAlong(g, slope, 0, 3.3, "12");
        DrawAlong(g, slope, 3.3, 6.6, "14");
        DrawAlong(g, slope, 6.6, 9.9, "40");
        const std::vector<GraphShape> labels = Labels(g);
        ASSERT_EQ(labels.size(), 3u);
        for (const GraphShape& label : labels) {
            SCOPED_TRACE(label.text);
            EXPECT_NEAR(slope.Across(Middle(label)), LoneAcross(slope), 1e-9);
        }
    }
}

// Labels wider than their lines in a chain: each one that would cover one before it moves to
// the nearest clear spot across its line, and stands clear of every other label.
TEST(DimensionLabels, OverlappingNeighboursMoveToTheNearestClearSpot) {
    const struct {
        const char* what;
        std::vector<double> stations;  // the chain's points along the line
        std::vector<double> across;    // each label's move across its line, in text heights
    } cases[] = {
        {"two apart", {0, 3, 6}, {0, 0}},
        {"second covers the first", {0, 2, 4}, {0, 1.1}},
        {"third clear of the first, beside the moved second", {0, 2, 4, 6}, {0, 1.1, 0}},
    };
    for (const double degrees : kSlopes) {
        const Slope slope{degrees};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(degrees) + "°, " + c.what);
            CPlotarin2D g;
            for (std::size_t i = 0; i + 1 < c.stations.size(); ++i)
                DrawAlong(g, slope, c.stations[i], c.stations[i + 1], "5.0");  // 2.7 wide
            const std::vector<GraphShape> labels = Labels(g);
            ASSERT_EQ(labels.size(), c.across.size());
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const double moved = slope.Across(Middle(labels[i])) - LoneAcross(slope);
                EXPECT_NEAR(moved, c.across[i] * kTextHeight, 1e-9) << "label " << i;
                const double middle = (c.stations[i] + c.stations[i + 1]) / 2.0;
                EXPECT_NEAR(slope.Along(Middle(labels[i])), middle, 1e-9) << "label " << i;
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(QuadsOverlap(TextBoxCorners(labels[i]), TextBoxCorners(labels[j])))
                        << "labels " << j << " and " << i;
            }
        }
    }
}

// Dimensions of one line drawn again and again: the labels take the spots next to the line on
// both sides, nearest first; one that finds none of them clear stays where it was drawn
// instead of being pushed away from its line.
TEST(DimensionLabels, ALabelWithNoClearSpotNearItsLineStaysWhereItWasDrawn) {
    for (const double degrees : kSlopes) {
        SCOPED_TRACE(degrees);
        const Slope slope{degrees};
        CPlotarin2D g;
        for (int i = 0; i < 6; ++i) DrawAlong(g, slope, 0, 10, "40");
        const std::vector<GraphShape> labels = Labels(g);
        ASSERT_EQ(labels.size(), 6u);
        const double lone = LoneAcross(slope);
        const double lift = lone - kOffset - kTextHeight / 2.0;  // the foot over the line
        const double mirrored = -2.0 * lift - kTextHeight;
        const double expected[] = {
            0.0, 1.1 * kTextHeight, mirrored, 2.2 * kTextHeight, mirrored - 1.1 * kTextHeight, 0.0};
        for (std::size_t i = 0; i < labels.size(); ++i)
            EXPECT_NEAR(slope.Across(Middle(labels[i])) - lone, expected[i], 1e-9) << "label " << i;
        // the third stands below the line, as far from it as the first above
        EXPECT_NEAR(slope.Across(Middle(labels[2])) - kOffset, -(lone - kOffset), 1e-9);
    }
}

// A label before or after its line stands across it: it has no other side to go to, and is
// moved across like any other.
TEST(DimensionLabels, LabelsBeyondTheLineEndsMoveAcrossIt) {
    for (const short side : {short(-1), short(1)}) {
        SCOPED_TRACE(side);
        CPlotarin2D g;
        for (int i = 0; i < 4; ++i) g.DrawDimension(0, 0, 10, 0, 0, -5, 2.0, 0.5, "7.0", 1, FALSE, side);
        const std::vector<GraphShape> labels = Labels(g);
        ASSERT_EQ(labels.size(), 4u);
        const double expected[] = {-5.0, -5.0 + 2.2, -5.0 + 4.4, -5.0};
        for (std::size_t i = 0; i < labels.size(); ++i)
            EXPECT_NEAR(Middle(labels[i]).y, expected[i], 1e-9) << "label " << i;
    }
}

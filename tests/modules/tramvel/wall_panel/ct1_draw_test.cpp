// The wall panel's 2D sketch, checked through the graph's call log: the section through the
// wall names the thickness of each planking without one text or its leader running into the
// other's, and the loads' arrows print at least as long as the smallest text, their values
// clear of every other text.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/print_layout.h"
#include "platform/vistrom/scene_renderer.h"
#include "tests/framework/geometry/sketch/sketch_graph_log.h"
#include "tests/modules/tramvel/wall_panel/panel_load.h"
#include "tests/support/picture_texts.h"
#include "tests/support/printed_dimensions.h"

namespace {

using sketch_test::CallsFrom;
using sketch_test::Numbers;

struct Box {
    double left, bottom, right, top;
};

// The text of a logged call (its last quoted string).
std::string TextOf(const GraphCall& call) {
    const std::size_t end = call.args.rfind('"');
    const std::size_t begin = end == std::string::npos ? end : call.args.rfind('"', end - 1);
    return begin == std::string::npos ? std::string() : call.args.substr(begin + 1, end - begin - 1);
}

// Whether the segment passes through the box (sampled finely enough for texts of height 16).
bool Crosses(const std::array<double, 4>& s, const Box& b) {
    for (int i = 0; i <= 200; ++i) {
        const double t = i / 200.0;
        const double x = s[0] + (s[2] - s[0]) * t, y = s[1] + (s[3] - s[1]) * t;
        if (x > b.left && x < b.right && y > b.bottom && y < b.top) return true;
    }
    return false;
}

struct ThicknessCase {
    const char* name;
    double depth, t1, t2;
};

TEST(WallPanelSketch, ThePlankingThicknessesStandApartWithTheirLeaders) {
    const ThicknessCase cases[] = {{"the sample", 16.0, 1.5, 1.5},
                                   {"thin ribs, unequal", 6.0, 2.2, 1.25},
                                   {"deep ribs", 24.0, 1.25, 2.5}};
    for (const ThicknessCase& c : cases) {
        SCOPED_TRACE(c.name);
        CT1 t1;
        ST1Owner owner;
        owner.moduleName = "T1";
        t1.SetOwner(owner);
        t1.Tafel.Breite = 125.0;
        t1.Tafel.Hoehe = 275.0;
        t1.Tafel.t = c.depth;
        t1.Tafel.tBepl1 = c.t1;
        t1.Tafel.tBepl2 = c.t2;
        t1.Seiten = 1;
        t1.m_Verbind.m_Diameters = {"3.1 x 80"};
        CPlotarin2D g2;
        t1.Graph2D = &g2;
        t1.DrawSystem();
        // per text: its box (angle 90, height 16: the glyphs left of the anchor, upward) and the
        // two lines drawn before it under its pick id, the line along it and the leader
        std::vector<Box> boxes;
        std::vector<std::array<double, 4>> leaders;
        std::vector<std::array<double, 4>> pending;
        int pick = 0;
        for (const GraphCall& call : CallsFrom(g2)) {
            const std::vector<double> n = Numbers(call.args);
            if (call.name == "SetPickId" && !n.empty()) {
                pick = static_cast<int>(n[0]);
                pending.clear();
            }
            if ((pick == 31 || pick == 32) && call.name == "DrawLine" && n.size() >= 4)
                pending.push_back({n[0], n[1], n[2], n[3]});
            if ((pick == 31 || pick == 32) && call.name == "DrawText" && n.size() >= 4) {
                const std::string text = TextOf(call);
                ASSERT_EQ(text.rfind("t=", 0), 0u) << text;
                const double w = g2.GetTextWidth(16, text);
                boxes.push_back({n[0] - 16, n[1], n[0], n[1] + w});
                ASSERT_EQ(pending.size(), 2u);
                leaders.push_back(pending[1]);
            }
        }
        ASSERT_EQ(boxes.size(), 2u);
        const Box& a = boxes[0];
        const Box& b = boxes[1];
        const bool apart = a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
        EXPECT_TRUE(apart) << "the two thickness texts overlap";
        EXPECT_FALSE(Crosses(leaders[1], a)) << "the second side's leader runs through the first text";
        EXPECT_FALSE(Crosses(leaders[0], b)) << "the first side's leader runs through the second text";
        // each leader ends at its own planking: side 1 left of the rib, side 2 right of it
        const double xS = 125.0 + 200.0;
        EXPECT_DOUBLE_EQ(leaders[0][2], xS - c.t1 / 2);
        EXPECT_DOUBLE_EQ(leaders[1][2], xS + c.depth + c.t2 - c.t2 / 2);
    }
}

struct LoadCase {
    const char* name;
    double width, height;
    bool fastenerView;
    std::vector<CHOLZT1_Last1Type> loads;
};

using wall_panel_test::PanelLoad;

// The sketch of a panel with those loads: ribs 16 deep planked 15 mm on both sides, one middle
// rib, nails 3.1 x 80 at 7.5 and 15 cm.
void DrawLoadedPanel(CPlotarin2D& g, const LoadCase& c) {
    CT1 t1;
    ST1Owner owner;
    owner.moduleName = "T1";
    t1.SetOwner(owner);
    t1.Tafel.Breite = c.width;
    t1.Tafel.Hoehe = c.height;
    t1.Tafel.t = 16.0;
    t1.Tafel.tBepl1 = 1.5;
    t1.Tafel.tBepl2 = 1.5;
    t1.Seiten = 1;
    t1.Rippen = 1;
    t1.VM = c.fastenerView ? 1 : 0;
    t1.Tafel.AbstandR = 7.5;
    t1.Tafel.AbstandM = 15.0;
    t1.m_Verbind.m_Diameters = {"3.1 x 80"};
    t1.m_aLasten = c.loads;
    t1.Graph2D = &g;
    t1.DrawSystem();
}

// Line loads (kN/m), point loads (kN) in and across the panel's plane, area loads (kN/m²).
const CHOLZT1_Last1Type kLine6 = PanelLoad(0, 2, 6), kLine4 = PanelLoad(0, 2, 4), kSide6 = PanelLoad(1, 1, 6),
                        kArea05 = PanelLoad(3, 0, 0.5);

TEST(WallPanelSketch, LoadArrowsPrintAtLeastTheSmallestTextAndTheirValuesStandClear) {
    const LoadCase cases[] = {
        {"the sample: loads of three units", 125, 275, true, {kLine6, kLine4, kSide6, kArea05}},
        {"no fastener view, loads of every kind",
         250,
         250,
         false,
         {PanelLoad(0, 2, 12), PanelLoad(1, 2, 30, 1.0), PanelLoad(1, 1, 5), PanelLoad(1, 1, 20),
          PanelLoad(3, 0, 0.8), PanelLoad(3, 0, -0.4)}},
        {"a long wall", 600, 250, true, {PanelLoad(0, 2, 2), PanelLoad(3, 0, 1.2), PanelLoad(1, 1, 10)}},
        {"loads of 0", 187.5, 250, false, {PanelLoad(0, 2, 0), PanelLoad(1, 1, 0)}},
        {"point loads of both signs",
         300,
         275,
         true,
         {PanelLoad(1, 1, 2.41), PanelLoad(1, 1, -0.11), PanelLoad(1, 2, -3.0, 1.5), PanelLoad(0, 2, 4)}}};
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPlotarin2D g(600, 400);
        DrawLoadedPanel(g, c);

        // the scale of the printed picture: 15 cm wide, its texts grown and placed as printed
        const double printedMm = 10 * kT1PictureWidthCm;
        const PrintedScene printed = PrintedSceneOf(g, 600, 400, kMinPrintedTextMm * 600 / printedMm);
        const double mmPerUnit = FitViewToPicture(printed.view, 600, 400).scale * printedMm / 600;
        // each load's arrow length, in the order of the loads
        std::vector<double> lengths;
        for (const GraphCall& call : CallsFrom(g)) {
            const std::vector<double> n = Numbers(call.args);
            if (call.name == "DrawArrow") {
                lengths.push_back(std::fabs(n.at(4)));
                // a point load's arrow, turned or not, stands off the panel: left of it or above
                const double x = n.at(0), y = n.at(1), r = n.at(4);
                if (n.at(2) != 0) {
                    EXPECT_LE(std::max(x, x - r), 0.0) << call.args;
                } else {
                    EXPECT_GE(std::min(y, y + r), c.height) << call.args;
                }
            }
            if (call.name == "DrawLineLoad") {
                EXPECT_EQ(n.at(6), n.at(7));
                lengths.push_back(std::fabs(n.at(6)));
            }
        }
        ASSERT_EQ(lengths.size(), c.loads.size());
        for (std::size_t i = 0; i < lengths.size(); ++i)
            EXPECT_GE(lengths[i] * mmPerUnit, kMinPrintedTextMm) << "load " << i + 1;
        // within a unit a larger load has the longer arrow
        for (std::size_t i = 0; i < lengths.size(); ++i)
            for (std::size_t j = 0; j < lengths.size(); ++j)
                if (c.loads[i].kind == c.loads[j].kind &&
                    std::fabs(c.loads[i].qa.GetValue()) > std::fabs(c.loads[j].qa.GetValue())) {
                    EXPECT_GT(lengths[i], lengths[j]) << "loads " << i + 1 << " and " << j + 1;
                }

        // the values of the loads, whole boxes as printed, touch no other text
        std::vector<std::pair<const GraphShape*, bool>> texts;  // a text, whether a load's value
        for (const GraphObject& o : printed.objects)
            for (const GraphShape& shape : o.shapes)
                if (shape.kind == GraphShapeKind::Text) texts.push_back({&shape, o.op == 22 || o.op == 23});
        int values = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (!texts[i].second) continue;
            ++values;
            EXPECT_GE(texts[i].first->height * mmPerUnit, kMinPrintedTextMm - 1e-9) << texts[i].first->text;
            for (std::size_t j = 0; j < texts.size(); ++j) {
                if (j != i) {
                    EXPECT_FALSE(
                        QuadsOverlap(TextBoxCorners(*texts[i].first), TextBoxCorners(*texts[j].first)))
                        << '"' << texts[i].first->text << "\" runs into \"" << texts[j].first->text << '"';
                }
            }
        }
        EXPECT_GE(values, static_cast<int>(c.loads.size()));
    }
}

// One rule for every load of the sketch, as for the storey's plan: the value carries the sign
// and the arrow points at the panel whichever the sign (an arrow turned as well would say it
// twice): the horizontal point load from the left, the vertical one and the line load from
// above, the area load towards the section from its right.
TEST(WallPanelSketch, EachValueCarriesItsSignAndItsArrowPointsAtThePanel) {
    const struct {
        const char* what;
        CHOLZT1_Last1Type load;
        const char* op;
        const char* label;
        double towardX, towardY;  // the way from the arrow's tail to its tip
    } cases[] = {
        {"horizontal point load", PanelLoad(1, 1, 2.41), "DrawArrow", "2.41 kN", 1, 0},
        {"horizontal point load, negative", PanelLoad(1, 1, -0.11), "DrawArrow", "-0.11 kN", 1, 0},
        {"vertical point load", PanelLoad(1, 2, 3.0, 1.5), "DrawArrow", "3.00 kN", 0, -1},
        {"vertical point load, negative", PanelLoad(1, 2, -3.0, 1.5), "DrawArrow", "-3.00 kN", 0, -1},
        {"line load", PanelLoad(0, 2, 4), "DrawLineLoad", "4.00 kN/m", 0, -1},
        {"line load, negative", PanelLoad(0, 2, -1.5), "DrawLineLoad", "-1.50 kN/m", 0, -1},
        {"area load", PanelLoad(3, 0, 0.8), "DrawLineLoad", "0.80 kN/m²", -1, 0},
        {"area load, negative", PanelLoad(3, 0, -0.4), "DrawLineLoad", "-0.40 kN/m²", -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPlotarin2D g(600, 400);
        DrawLoadedPanel(g, {c.what, 300, 275, false, {c.load}});
        int drawn = 0;
        for (const GraphCall& call : CallsFrom(g)) {
            if (call.name != "DrawArrow" && call.name != "DrawLineLoad") continue;
            ++drawn;
            EXPECT_EQ(call.name, c.op);
            EXPECT_EQ(TextOf(call), c.label);
            // the head points along the direction, the tail back from it (a negative length
            // turns the shaft, not the head)
            const std::vector<double> n = Numbers(call.args);
            const bool arrow = call.name == "DrawArrow";
            const double dx = n.at(arrow ? 2 : 4), dy = n.at(arrow ? 3 : 5), length = n.at(arrow ? 4 : 6);
            const double norm = std::hypot(dx, dy);
            EXPECT_GT(length, 0) << call.args;
            EXPECT_NEAR(dx / norm, c.towardX, 1e-9) << call.args;
            EXPECT_NEAR(dy / norm, c.towardY, 1e-9) << call.args;
            if (!arrow) {
                EXPECT_EQ(n.at(6), n.at(7)) << call.args;
            }
        }
        EXPECT_EQ(drawn, 1);
    }
}

}  // namespace

namespace {

// The texts of a printed scene drawn by one operation with that text.
std::vector<const GraphShape*> PrintedTexts(const PrintedScene& printed, const std::string& text) {
    std::vector<const GraphShape*> found;
    for (const GraphObject& o : printed.objects)
        for (const GraphShape& shape : o.shapes)
            if (shape.kind == GraphShapeKind::Text && shape.text == text) found.push_back(&shape);
    return found;
}

}  // namespace

// A long panel whose last field is narrow, printed 15 cm wide as the document (and the storey,
// for each of its walls) prints it: where the edge rib's fastener label and the last middle
// rib's would stand edge to edge, the edge rib's stands right of the panel and the middle
// rib's stays where it was drawn, at its rib; the second planking's text and leader keep clear
// of the first's as they print, so that both texts stay where they were drawn, no line through
// them. Where the last field is wide, the edge rib's label stays in it.
TEST(WallPanelSketch, NarrowLastFieldAndPlankingTextsPrintClear) {
    const struct {
        const char* what;
        int ribs;
        bool outside;  // the edge rib's label right of the panel
    } cases[] = {{"a narrow last field", 6, true}, {"a wide last field", 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CT1 t1;
        ST1Owner owner;
        owner.moduleName = "T1";
        t1.SetOwner(owner);
        t1.Tafel.Breite = 400.0;
        t1.Tafel.Hoehe = 275.0;
        t1.Tafel.t = 16.0;
        t1.Tafel.tBepl1 = 1.5;
        t1.Tafel.tBepl2 = 1.5;
        t1.Tafel.al = 62.5;
        t1.Tafel.am = 62.5;
        t1.Seiten = 1;
        t1.Rippen = c.ribs;
        t1.VM = 1;
        t1.Tafel.AbstandR = 7.5;
        t1.Tafel.AbstandM = 15.0;
        t1.Tafel.AbstandK = 7.5;
        t1.Tafel.AbstandF = 7.5;
        t1.m_Verbind.m_Diameters = {"3.1 x 80"};
        t1.m_aLasten = {kLine6, kLine4, PanelLoad(1, 1, 4.17), PanelLoad(1, 1, 0.21)};
        CPlotarin2D g(600, 400);
        t1.Graph2D = &g;
        t1.DrawSystem();
        const double bT = 400.0, xF = bT + 400.0;
        // the edge rib's label, drawn second of the two at the panel's edges
        std::vector<double> edgeLabels;
        for (const GraphCall& call : CallsFrom(g))
            if (call.name == "DrawText" && TextOf(call) == "3.1 x 80, a=7.5cm" &&
                Numbers(call.args).at(2) == 90)
                edgeLabels.push_back(Numbers(call.args).at(0));
        ASSERT_EQ(edgeLabels.size(), 2u);
        EXPECT_EQ(edgeLabels[1] > xF + bT, c.outside) << edgeLabels[1];

        const double printedMm = 10 * kT1PictureWidthCm;
        const PrintedScene printed = PrintedSceneOf(g, 600, 400, kMinPrintedTextMm * 600 / printedMm);
        // the drawn texts by their operation, to compare with where they print
        std::vector<const GraphShape*> drawn;
        for (const GraphObject& o : g.Objects())
            for (const GraphShape& shape : o.shapes)
                if (shape.kind == GraphShapeKind::Text) drawn.push_back(&shape);
        std::vector<const GraphShape*> all;
        for (const GraphObject& o : printed.objects)
            for (const GraphShape& shape : o.shapes)
                if (shape.kind == GraphShapeKind::Text) all.push_back(&shape);
        ASSERT_EQ(all.size(), drawn.size());
        // the middle of a text's foot, which a text grown in place keeps
        const auto footMiddle = [](const GraphShape& t) {
            const double rad = t.angle * std::numbers::pi / 180;
            return GraphPoint{t.points[0].x + t.width / 2 * std::cos(rad),
                              t.points[0].y + t.width / 2 * std::sin(rad)};
        };
        for (std::size_t i = 0; i < all.size(); ++i) {
            const std::string& text = all[i]->text;
            // the fastener labels of the ribs and the plankings' thicknesses stay at their places
            if (text == "3.1 x 80, a=15.0cm" || text.rfind("t=", 0) == 0) {
                const GraphPoint p = footMiddle(*all[i]), d = footMiddle(*drawn[i]);
                EXPECT_NEAR(p.x, d.x, 1e-6) << text << " moved";
                EXPECT_NEAR(p.y, d.y, 1e-6) << text << " moved";
            }
        }
        ASSERT_EQ(PrintedTexts(printed, "t=15.0 mm").size(), 2u);
        // and none of them touches another text, no line runs through one
        picture_texts::SPicture picture = picture_texts::Snapshot(g, printed, "wall");
        picture.printedMm = printedMm;
        std::string findings;
        for (const std::string& f : picture_texts::Findings(picture, 8.0))
            if (f.find("a=") != std::string::npos || f.find("\"t=") != std::string::npos)
                findings += f + "\n";
        EXPECT_TRUE(findings.empty()) << findings;
    }
}

namespace {

// The chain of rib distances, the panel's width and the fastener view's foot label as the
// document prints them 15 cm wide (the storey prints each of its walls so): each label stands
// where the sketch drew it, none moved by the printed layout for want of room, and reads as the
// label of its own dimension line, nearer to it than to any other. Where two neighbouring spans'
// labels would stand on each other, every other span takes a line a row lower; a label wider
// than the chain's last span stands beyond its end. The foot rib's fastener label keeps a blank
// below the rib.
TEST(WallPanelSketch, RibDistancesAndWidthPrintByTheirOwnLines) {
    const struct {
        const char* what;
        double width;
        int ribs;
        bool staggered;  // the chain's spans on two lines
    } cases[] = {{"six ribs on 4 m", 400, 6, true},    {"five ribs on 3.5 m", 350, 5, false},
                 {"four ribs on 3 m", 300, 4, false},  {"three ribs on 2.5 m", 250, 3, false},
                 {"one rib on 1.25 m", 125, 1, false}, {"no middle rib", 187.5, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CT1 t1;
        ST1Owner owner;
        owner.moduleName = "T1";
        t1.SetOwner(owner);
        t1.Tafel.Breite = c.width;
        t1.Tafel.Hoehe = 275.0;
        t1.Tafel.t = 16.0;
        t1.Tafel.tBepl1 = 1.5;
        t1.Tafel.tBepl2 = 1.5;
        t1.Tafel.al = 62.5;
        t1.Tafel.am = 62.5;
        t1.Rand = t1.Mitte = t1.Raehm = t1.Schwelle = 6.0;
        t1.Seiten = 1;
        t1.Rippen = c.ribs;
        t1.VM = 1;
        t1.Tafel.AbstandR = t1.Tafel.AbstandK = t1.Tafel.AbstandF = 7.5;
        t1.Tafel.AbstandM = 15.0;
        t1.m_Verbind.m_Diameters = {"3.1 x 80"};
        t1.m_aLasten = {kLine6, kLine4, PanelLoad(1, 1, 2.41), PanelLoad(1, 1, -0.11)};
        CPlotarin2D g(600, 400);
        t1.Graph2D = &g;
        t1.DrawSystem();
        const double printedMm = 10 * kT1PictureWidthCm;
        const PrintedScene printed = PrintedSceneOf(g, 600, 400, kMinPrintedTextMm * 600 / printedMm);
        ASSERT_EQ(printed.objects.size(), g.Objects().size());
        const auto drawn = printed_dimensions::Dimensions(g.Objects());
        const auto dims = printed_dimensions::Dimensions(printed.objects);
        ASSERT_EQ(drawn.size(), dims.size());
        // a text grown where it was drawn (about one of its sides) takes in its drawn box; one
        // moved for want of room does not
        const auto grownInPlace = [](const GraphShape& printedText, const GraphShape& drawnText) {
            const auto q = TextBoxCorners(printedText);
            for (const GraphPoint& p : TextBoxCorners(drawnText)) {
                const double u = ((p.x - q[0].x) * (q[1].x - q[0].x) + (p.y - q[0].y) * (q[1].y - q[0].y)) /
                                 (printedText.width * printedText.width);
                const double v = ((p.x - q[0].x) * (q[3].x - q[0].x) + (p.y - q[0].y) * (q[3].y - q[0].y)) /
                                 (printedText.height * printedText.height);
                if (u < -1e-9 || u > 1 + 1e-9 || v < -1e-9 || v > 1 + 1e-9) return false;
            }
            return true;
        };
        std::vector<double> chainLines;
        int labels = 0;
        for (std::size_t i = 0; i < dims.size(); ++i) {
            const int id = dims[i].object->pickId;
            // the chain: al (23), am (24), the rest (1); the width (21)
            if (id != 23 && id != 24 && id != 1 && id != 21) continue;
            ASSERT_NE(dims[i].text, nullptr);
            ++labels;
            SCOPED_TRACE(::testing::Message() << id << " \"" << dims[i].text->text << "\"");
            EXPECT_TRUE(grownInPlace(*dims[i].text, *drawn[i].text)) << "moved";
            const auto* nearest = printed_dimensions::NearestLine(dims, dims[i]);
            ASSERT_NE(nearest, nullptr);
            EXPECT_EQ(nearest->object, dims[i].object)
                << "nearest to the line of " << nearest->object->pickId;
            if (id != 21) chainLines.push_back(dims[i].from.y);
        }
        EXPECT_EQ(labels, c.ribs > 0 ? c.ribs + 2 : 1);
        std::sort(chainLines.begin(), chainLines.end());
        chainLines.erase(std::unique(chainLines.begin(), chainLines.end()), chainLines.end());
        EXPECT_EQ(chainLines.size(), c.staggered ? 2u : c.ribs > 0 ? 1u : 0u);
        // the foot rib's fastener label below the rib (y = 0), a blank between
        int footLabels = 0;
        for (const GraphObject& o : printed.objects)
            for (const GraphShape& s : o.shapes)
                if (s.kind == GraphShapeKind::Text && s.text == "3.1 x 80, a=7.5cm" && s.angle == 0 &&
                    s.points[0].y < 0) {
                    ++footLabels;
                    EXPECT_LE(s.points[0].y + picture_texts::kGlyphTop * s.height, -0.05 * s.height);
                }
        EXPECT_EQ(footLabels, 1);
    }
}

}  // namespace

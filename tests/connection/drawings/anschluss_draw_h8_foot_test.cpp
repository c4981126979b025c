// The rafter foot's picture read back from the graphs: a table of pitches, step and cleat
// sizes and sizes of 0 checked against the rafter, purlin and cleat worked out here from their
// faces; the fasteners between the rafter's top and the cleat's bottom; the dimension texts,
// the fastener label, the loads and the charts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/drawings/anschluss_draw.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/print_layout.h"
#include "platform/vistrom/scene_renderer.h"
#include "tests/connection/drawings/load_symbols.h"
#include "tests/connection/drawings/roof_drawing_calls.h"
#include "tests/support/printed_dimensions.h"

namespace roof_foot_drawing_test {

using roof_detail_drawing_test::FindChart;
using roof_detail_drawing_test::Ops;
using roof_detail_drawing_test::P;
using roof_detail_drawing_test::Points;
using roof_detail_drawing_test::RoofCall;
using roof_detail_drawing_test::Side;

constexpr double kDeg = std::numbers::pi / 180;

double Dist(P a, P b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

class FootDrawing : public roof_detail_drawing_test::RoofDrawingTest {
protected:
    ZVHANDLE Foot() const { return doc.Detail("Fuss_0"); }
    ZVHANDLE Member(const char* name) const { return ZVDOM_FindFirstChild(Foot(), name); }
    void SetCheckMode(bool on) const {
        ZVDOM_SetInt(ZVDOM_FindFirstChild(doc.input, "anschluss"), "Nachweis", on ? 1 : 0);
    }
    void DrawFoot(bool dims, bool loads, bool results, int loadCase = 1) {
        DrawKind(4, dims, loads, results, loadCase);
    }
    // The member outlines are drawn first: rafter, support block, purlin, cleat, section.
    std::vector<P> Outline(std::size_t i) const {
        const auto polys = Ops(c2, "DrawPolygon");
        return i < polys.size() ? Points(polys[i]) : std::vector<P>{};
    }
    std::string DimText(const std::vector<RoofCall>& calls, const char* op, int id) const {
        const auto dims = Ops(calls, op, id);
        return dims.empty() ? std::string("(none)") : dims[0].Text();
    }
    // The fastener positions: where the group moves the 2D graph's origin.
    std::vector<P> FastenerPoints() const {
        std::vector<P> out;
        for (const RoofCall& c : Ops(c2, "SetTransform")) {
            const auto n = c.Numbers();
            if (n.at(0) != 0 || n.at(1) != 0) out.push_back({n[0], n[1]});
        }
        return out;
    }
};

struct FootCase {
    const char* name;
    double pitch, b, h, bp, hp;
    double tv, ho, l, a1, a2;
    bool check;
    double drawnPitch;
};

// Stored 0 takes: rafter 10 x 20, purlin 14 x 14, l 30, a1 = a2 = 10, step or cleat 3.
const FootCase kFootCases[] = {
    {"sample, notched", 35, 10, 20, 14, 14, 3, 12, 40, 12, 14, true, 35},
    {"cleat, not notched", 30, 12, 24, 16, 16, 0, 6, 35, 10, 12, true, 30},
    {"every value 0, check", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, true, 45},
    {"every value 0, design", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, 45},
    {"steep, four-cornered block", 70, 10, 20, 14, 14, 2, 0, 30, 10, 10, true, 70},
    {"pitch near 0", 0.2, 10, 20, 14, 14, 2, 0, 30, 10, 10, true, 5},
    {"pitch near 90", 89.99, 10, 20, 14, 14, 0, 4, 30, 10, 10, true, 85},
    {"large cleat", 15, 8, 16, 30, 20, 5, 0, 60, 20, 25, false, 15},
};

TEST_F(FootDrawing, GeometryFollowsTheFacesOfRafterPurlinAndCleat) {
    for (const FootCase& c : kFootCases) {
        SCOPED_TRACE(c.name);
        SetCheckMode(c.check);
        ZVDOM_SetDouble(Member("Sparren_Fuss"), "WinkG", c.pitch);
        ZVDOM_SetDouble(Member("Sparren_Fuss"), "b", c.b);
        ZVDOM_SetDouble(Member("Sparren_Fuss"), "h", c.h);
        ZVDOM_SetDouble(Member("Fusspfette"), "b", c.bp);
        ZVDOM_SetDouble(Member("Fusspfette"), "h", c.hp);
        for (const auto& [key, v] :
             {std::pair{"tv", c.tv}, {"ho", c.ho}, {"l", c.l}, {"a1", c.a1}, {"a2", c.a2}})
            ZVDOM_SetDouble(Foot(), key, v);
        DrawFoot(true, true, false);
        ASSERT_EQ(FirstUnusable(), "");
        const double a = c.drawnPitch * kDeg;
        const double h = c.h > 0 ? c.h : 20, bp = c.bp > 0 ? c.bp : 14, hp = c.hp > 0 ? c.hp : 14;
        const double l = c.l > 0 ? c.l : 30, a1 = c.a1 > 0 ? c.a1 : 10, a2 = c.a2 > 0 ? c.a2 : 10;
        // Notched (a stored step) or in design mode: a step, else a cleat of its own height.
        const bool step = c.tv != 0 || !c.check;
        const double tv = step ? (c.tv > 0 ? c.tv : 3) : 0, ho = step ? 0 : (c.ho > 0 ? c.ho : 3);

        const std::vector<P> rafter = Outline(0), purlin = Outline(2), cleat = Outline(3);
        ASSERT_EQ(rafter.size(), 6u);
        ASSERT_EQ(purlin.size(), 4u);
        ASSERT_EQ(cleat.size(), 4u);
        const P O = rafter[4], R5 = rafter[5];
        EXPECT_NEAR(O.x, 0, 1e-9);
        EXPECT_NEAR(O.y, 0, 1e-9);
        // The underside rises from R5 to O at the pitch over twice the cleat and the purlin.
        EXPECT_NEAR(std::atan2(O.y - R5.y, O.x - R5.x), a, 1e-9);
        EXPECT_NEAR(Dist(R5, O), hp + 2 * l, 1e-9);
        // The upper face h above the underside less the step; the step tv deep at O.
        EXPECT_NEAR(Side(rafter[0], R5, O), h - tv, 1e-9);
        EXPECT_NEAR(Side(rafter[1], R5, O), h - tv, 1e-9);
        EXPECT_NEAR(Side(rafter[3], R5, O), -tv, 1e-9);
        EXPECT_NEAR(Dist(rafter[1], rafter[2]), h, 1e-9);
        EXPECT_NEAR(Dist(rafter[2], rafter[3]), l, 1e-9);
        // The purlin: bp across, hp along the rafter, its uphill top corner l below O.
        EXPECT_NEAR(Dist(purlin[0], purlin[1]), bp, 1e-9);
        EXPECT_NEAR(Dist(purlin[1], purlin[2]), hp, 1e-9);
        EXPECT_NEAR(Side(purlin[3], R5, O), 0, 1e-9);
        EXPECT_NEAR(Dist(purlin[3], O), l, 1e-9);
        EXPECT_NEAR(Side(purlin[1], R5, O), -bp, 1e-9);
        // The cleat from the purlin's corner to O, 2 tv + ho deep there.
        EXPECT_NEAR(Dist(cleat[0], purlin[3]), 0, 1e-9);
        EXPECT_NEAR(Dist(cleat[3], purlin[2]), 0, 1e-9);
        EXPECT_NEAR(Side(cleat[2], R5, O), -(2 * tv + ho), 1e-9);
        EXPECT_NEAR(Dist(cleat[2], O), 2 * tv + ho, 1e-9);
        // The support block: 20 below the purlin's lower corner and at least 24 wide.
        const std::vector<P> block = Outline(1);
        ASSERT_GE(block.size(), 4u);
        EXPECT_NEAR(block[2].y, purlin[1].y - 20, 1e-9);
        const double w = std::max(24.0, bp * std::sin(a));
        if (block.size() == 5) {
            EXPECT_NEAR(block[2].x - block[3].x, w, 1e-9);
            EXPECT_NEAR(block[4].x, block[3].x, 1e-9);
        } else {
            // Steep: the slope line through the purlin's lower uphill corner meets the bottom.
            EXPECT_NEAR(block[3].y, block[2].y, 1e-9);
            EXPECT_NEAR(std::atan2(block[0].y - block[3].y, block[0].x - block[3].x), a, 1e-9);
            EXPECT_LT(block[2].x - block[3].x, w);
        }
        EXPECT_EQ(block.size() == 4, c.drawnPitch == 70 || c.drawnPitch == 85);
        // Both fasteners a1 and a1 + a2 up from the purlin's corner, midway between the
        // rafter's upper face and the cleat's underside.
        const std::vector<P> fasteners = FastenerPoints();
        ASSERT_EQ(fasteners.size(), 2u);
        const double along[2] = {a1, a1 + a2};
        // Positions along the rafter from the purlin's corner and levels across it.
        const auto alongOf = [&](P p) {
            return (p.x - purlin[3].x) * std::cos(a) + (p.y - purlin[3].y) * std::sin(a);
        };
        const auto levelOf = [&](P p) { return Side(p, R5, O); };
        for (std::size_t i = 0; i < 2; ++i) {
            const P f = fasteners[i];
            EXPECT_NEAR(alongOf(f), along[i], 1e-4);
            // The cleat's underside runs from its corner under the purlin's to K.
            const P lo = cleat[3], hi = cleat[2];
            const double t = (alongOf(f) - alongOf(lo)) / (alongOf(hi) - alongOf(lo));
            const double bottom = levelOf(lo) + t * (levelOf(hi) - levelOf(lo));
            EXPECT_NEAR(levelOf(f), (levelOf(rafter[0]) + bottom) / 2, 1e-4);
        }
    }
}

// Every stored value 0 in check mode: the letters on every dimension, a cleat 3 deep, and
// the first diameter of the list.
TEST_F(FootDrawing, EveryValueZeroShowsTheLetters) {
    for (const char* key : {"tv", "ho", "l", "a1", "a2"}) ZVDOM_SetDouble(Foot(), key, 0);
    for (const char* key : {"b", "h", "WinkG"}) ZVDOM_SetDouble(Member("Sparren_Fuss"), key, 0);
    for (const char* key : {"b", "h"}) ZVDOM_SetDouble(Member("Fusspfette"), key, 0);
    DrawFoot(true, false, false);
    const struct {
        int id;
        const char* letter;
    } rows[] = {{51, "h"}, {55, "a1"}, {56, "a2"}, {57, "l"}, {58, "b"}, {59, "h"}, {82, "h"}};
    for (const auto& r : rows) {
        EXPECT_EQ(DimText(c2, "DrawDimension", r.id), r.letter) << r.id;
        EXPECT_EQ(DimText(c3, "DrawDimension3D", r.id), r.letter) << r.id;
    }
    EXPECT_TRUE(Ops(c2, "DrawDimension", 54).empty());
    EXPECT_EQ(DimText(c3, "DrawDimension3D", 52), "b");
    const auto texts = Ops(c2, "DrawText");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].Text().rfind("2 x ", 0), 0u) << texts[0].Text();
    EXPECT_GT(texts[0].Text().size(), 4u);
}

TEST_F(FootDrawing, KnownValuesLeaveTheLengthToTheControl) {
    DrawFoot(true, false, false);
    EXPECT_EQ(DimText(c2, "DrawDimension", 57), "");
    EXPECT_EQ(DimText(c3, "DrawDimension3D", 57), "%.0f");
    // The sample stores a step and a cleat height: notched, so the step is dimensioned.
    EXPECT_EQ(DimText(c2, "DrawDimension", 54), "");
    EXPECT_TRUE(Ops(c2, "DrawDimension", 82).empty());
    // The pitch mark of a native position.
    EXPECT_EQ(Ops(c2, "DrawTriangle", 53).size(), 1u);
}

TEST_F(FootDrawing, DesignModeWithoutResultsAsksForTheStep) {
    SetCheckMode(false);
    ZVDOM_SetDouble(Foot(), "tv", 0);
    DrawFoot(true, false, false);
    ASSERT_EQ(FirstUnusable(), "");
    EXPECT_EQ(DimText(c3, "DrawDimension3D", 54), "?");
    EXPECT_EQ(DimText(c2, "DrawDimension", 54), "e");
    const auto step = Ops(c2, "DrawDimension", 54);
    ASSERT_EQ(step.size(), 1u);
    const auto n = step[0].Numbers();
    EXPECT_NEAR(std::hypot(n[2] - n[0], n[3] - n[1]), 3, 1e-9);
    const auto texts = Ops(c2, "DrawText");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].Text(), "\xC3\x98 = ?");
}

TEST_F(FootDrawing, LoadsOfZeroTakeTheLettersAndThePositiveLayout) {
    const ZVHANDLE loads = ZVDOM_FindFirstChild(Foot(), "lasten_0");
    for (const char* key : {"N_Fu", "Q_Fu", "M_Fu"}) ZVDOM_SetDouble(loads, key, 0);
    DrawFoot(false, true, false);
    const std::vector<P> rafter = Outline(0);
    ASSERT_EQ(rafter.size(), 6u);
    const double a = 35 * kDeg, c = std::cos(a), s = std::sin(a);
    const P E{(rafter[1].x + rafter[2].x) / 2, (rafter[1].y + rafter[2].y) / 2};
    const auto arrows = Ops(c2, "DrawArrow");
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0].pick, 60);
    EXPECT_EQ(arrows[0].Text(), "N");
    const auto n = arrows[0].Numbers();
    // a pulling force's tip 50 off the end face, its value clear of the shear force's arrow
    EXPECT_NEAR(n[0], E.x + 50 * c, 1e-4);
    EXPECT_NEAR(n[1], E.y + 50 * s, 1e-4);
    EXPECT_EQ(arrows[1].Text(), "V");
    const auto q = arrows[1].Numbers();
    EXPECT_NEAR(q[0], rafter[2].x + 10 * c, 1e-4);
    EXPECT_NEAR(q[1], rafter[2].y + 10 * s, 1e-4);
    std::vector<std::string> pens;
    std::string pen;
    for (const RoofCall& call : c2) {
        if (call.name == "SetPen") pen = call.args.substr(0, call.args.find(','));
        if (call.name == "DrawArrow" || call.name == "DrawMoment") pens.push_back(pen);
    }
    ASSERT_EQ(pens.size(), 3u);
    EXPECT_EQ(pens[0], std::to_string(kLoadRed));
    EXPECT_EQ(pens[1], std::to_string(kLoadBlue));
    EXPECT_EQ(pens[2], std::to_string(kLoadBlue));
    const auto moment = Ops(c3, "DrawArrow3D", 62);
    ASSERT_EQ(moment.size(), 2u);
    EXPECT_NEAR(moment[0].Numbers().at(1), 0, 1e-9);  // depth 0 for a moment of 0
    EXPECT_EQ(moment[0].Text(), "M");
}

// The sample's pressing normal forces: each value at its arrow's tail stands nearer its own
// arrow than the moment's arc, which keeps beyond it.
TEST_F(FootDrawing, ThePressingForcesValueReadsAsItsOwn) {
    for (const int loadCase : {1, 2}) {
        SCOPED_TRACE(loadCase);
        DrawFoot(false, true, false, loadCase);
        const auto n = Ops(c2, "DrawArrow", 60);
        ASSERT_EQ(n.size(), 1u);
        EXPECT_EQ(n[0].Text().substr(0, 1), "-");  // pressing
        EXPECT_EQ(drawing_test::ValuesNearerOthers(g2), "");
    }
}

// The moment's arc keeps clear of the normal force's arrow whichever way each acts: beyond the
// tip of a pulling force's arrow (the sample's third load case pulls), beyond the value of a
// pressing one's; each value reads as its own.
TEST_F(FootDrawing, TheMomentsArcKeepsOffTheNormalForcesArrow) {
    const struct { double n, m; } cases[] = {{5, -0.3}, {5, 0.3}, {0.5, 2}, {-14, 0.8}, {-19, -1.1}};
    const ZVHANDLE loads = ZVDOM_FindFirstChild(Foot(), "lasten_0");
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "N " << k.n << ", M " << k.m);
        ZVDOM_SetDouble(loads, "N_Fu", k.n);
        ZVDOM_SetDouble(loads, "M_Fu", k.m);
        DrawFoot(false, true, false);
        const auto n = Ops(c2, "DrawArrow", 60), m = Ops(c2, "DrawMoment", 62);
        ASSERT_EQ(n.size(), 1u);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_GT(drawing_test::ArcOffArrow(m[0].Numbers(), n[0].Numbers()), 15.0 / 4);
        EXPECT_EQ(drawing_test::ValuesNearerOthers(g2), "");
    }
}

// Which of the step (54) and the cleat height (82) is dimensioned, by view, mode and what is
// stored; with results only a detail that stores exactly one of them gets its dimension.
TEST_F(FootDrawing, StepOrCleatDimension) {
    struct Case {
        bool results, check;
        double tv, ho;
        int id3D, id2D;  // 0: neither
    };
    const Case cases[] = {
        {false, true, 3, 0, 54, 54}, {false, true, 0, 5, 82, 82},  {false, true, 3, 5, 54, 54},
        {false, true, 0, 0, 82, 82}, {false, false, 0, 5, 54, 54}, {true, true, 3, 0, 54, 54},
        {true, true, 0, 5, 82, 82},  {true, true, 3, 5, 0, 0},     {true, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.results) + std::to_string(c.check) + " " + std::to_string(c.tv) + " " +
                     std::to_string(c.ho));
        SetCheckMode(c.check);
        ZVDOM_SetDouble(Foot(), "tv", c.tv);
        ZVDOM_SetDouble(Foot(), "ho", c.ho);
        DrawFoot(true, false, c.results);
        for (const int id : {54, 82}) {
            EXPECT_EQ(Ops(c3, "DrawDimension3D", id).size(), id == c.id3D ? 1u : 0u) << id;
            EXPECT_EQ(Ops(c2, "DrawDimension", id).size(), id == c.id2D ? 1u : 0u) << id;
        }
    }
}

TEST_F(FootDrawing, NoRafterFeetOnlyTheMembers) {
    ZVDOM_SetInt(doc.input, "AnzFuss", 0);
    DrawFoot(true, true, false);
    EXPECT_EQ(Ops(c2, "DrawPolygon").size(), 5u);
    EXPECT_TRUE(Ops(c2, "DrawDimension").empty());
    EXPECT_TRUE(Ops(c2, "DrawArrow").empty());
    EXPECT_TRUE(Ops(c2, "DrawText").empty());
    EXPECT_TRUE(FastenerPoints().empty());
}

TEST_F(FootDrawing, ChartsShowTheCalculatedValues) {
    std::string failure;
    ASSERT_TRUE(doc.Calculate(&failure)) << failure;
    DrawFoot(true, false, true, 0);
    ASSERT_EQ(FirstUnusable(), "");
    const ZVHANDLE set = doc.Set("Fuss_0", 0);
    ASSERT_NE(set, 0u);
    const auto text = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.3lf", v);
        return std::string(b);
    };
    const std::vector<P> rafter = Outline(0);
    ASSERT_EQ(rafter.size(), 6u);
    const auto r = FindChart(c2, "Sparren");
    ASSERT_EQ(r.values.size(), 2u);
    EXPECT_EQ(r.values[0], text(ZVDOM_GetDouble(set, "v64")));
    EXPECT_EQ(r.values[1], text(ZVDOM_GetDouble(set, "v65")));
    // Check mode, notched: the bolts, and the cleat with the step's share of the stored 3.
    const auto bolts = FindChart(c2, "Bolzen");
    ASSERT_EQ(bolts.values.size(), 2u);
    EXPECT_EQ(bolts.values[1], text(ZVDOM_GetDouble(set, "v51")));
    const auto cleat = FindChart(c2, "Knagge");
    ASSERT_EQ(cleat.values.size(), 3u);
    EXPECT_EQ(cleat.values[2], text(ZVDOM_GetDouble(set, "v52") / 3));
    EXPECT_EQ(cleat.labels[2], "rel.e");
    // The fastener label names the group's diameter.
    const auto label = Ops(c2, "DrawText");
    ASSERT_FALSE(label.empty());
    EXPECT_EQ(label[0].Text().rfind("2 x ", 0), 0u);
}

// The picture has ink where each member belongs: rafter, purlin, cleat, support block and the
// rafter's cross-section.
TEST_F(FootDrawing, PngShowsRafterPurlinCleatBlockAndSection) {
    DrawFoot(false, false, false);
    ASSERT_TRUE(RenderPicture());
    const std::vector<P> rafter = Outline(0), block = Outline(1), purlin = Outline(2), cleat = Outline(3),
                         section = Outline(4);
    ASSERT_EQ(section.size(), 4u);
    const auto mean = [](const std::vector<P>& pts) {
        P m;
        for (const P& p : pts) m = {m.x + p.x / pts.size(), m.y + p.y / pts.size()};
        return m;
    };
    const std::uint32_t timber = Rgb(theColorTable[8]), grey = Rgb(theColorTable[5]);
    // The rafter half way between its lower end and the purlin, half way through its depth.
    const P low{(rafter[0].x + rafter[5].x) / 2, (rafter[0].y + rafter[5].y) / 2};
    const P r = mean(rafter);
    EXPECT_EQ(ColourAt((low.x + r.x) / 2, (low.y + r.y) / 2), timber) << "rafter";
    EXPECT_EQ(ColourAt(mean(purlin).x, mean(purlin).y), timber) << "purlin";
    // The cleat between its two fasteners, a third down from the rafter.
    const P c0{(cleat[0].x + cleat[1].x) / 2, (cleat[0].y + cleat[1].y) / 2};
    const P c1{(cleat[2].x + cleat[3].x) / 2, (cleat[2].y + cleat[3].y) / 2};
    EXPECT_EQ(ColourAt(c0.x + (c1.x - c0.x) / 3, c0.y + (c1.y - c0.y) / 3), timber) << "cleat";
    EXPECT_EQ(ColourAt(block[1].x - 2, block[1].y - 10), grey) << "support block";
    EXPECT_EQ(ColourAt(mean(section).x, mean(section).y), timber) << "section";
    EXPECT_EQ(ColourAt(section[0].x, section[0].y + 30), 0xFFFFFFu) << "nothing above the section";
}

// A roof-module point's rafter foot: notched by its flag "ver" with no depth stored (drawn 3),
// its rafter depth from the loads element, the cleat length labelled only when both spacings
// are given, no step share in the cleat's chart, and a white line below the charts.
TEST_F(FootDrawing, RoofModulePointReadsItsOwnKeys) {
    roof_detail_drawing_test::RoofModulePoint point;
    point.Values(point.input, {{"b_Sp", 12}, {"Alpha_Sp", 30}, {"tv", 0}, {"l", 35}, {"a1", 10}, {"a2", 0}});
    ZVDOM_SetString(point.input, "Mat_Sp", "NH C 24");
    ZVDOM_SetInt(point.input, "ver", 1);
    point.Values(point.loads, {{"h_Sp", 24}});
    point.Member("Fusspfette", 16, 16);
    point.Values(ZVDOM_AddChildElement(point.input, "lasten_0"), {{"N", 3}, {"Q", -1}, {"M", 0.5}});
    point.Values(ZVDOM_AddChildElement(point.all, "LF_1"),
                 {{"v64", 0.25}, {"v66", 0.5}, {"v67", 0.125}, {"v52", 2}});
    DrawPoint(point, 4, true, true, true, 1);
    ASSERT_EQ(FirstUnusable(), "");
    const std::vector<P> rafter = Outline(0);
    ASSERT_EQ(rafter.size(), 6u);
    EXPECT_NEAR(std::atan2(rafter[4].y - rafter[5].y, rafter[4].x - rafter[5].x), 30 * kDeg, 1e-9);
    EXPECT_NEAR(Side(rafter[3], rafter[5], rafter[4]), -3, 1e-9);
    EXPECT_NEAR(Side(rafter[0], rafter[5], rafter[4]), 24 - 3, 1e-9);
    // No cross-section and no pitch mark: those are the connection program's.
    EXPECT_TRUE(Ops(c2, "DrawDimension", 52).empty());
    EXPECT_TRUE(Ops(c2, "DrawTriangle", 53).empty());
    EXPECT_EQ(DimText(c3, "DrawDimension3D", 57), "l");
    EXPECT_EQ(DimText(c2, "DrawDimension", 57), "l");
    EXPECT_EQ(DimText(c2, "DrawDimension", 56), "a2");
    const auto arrows = Ops(c2, "DrawArrow");
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0].Text(), "3.00");
    EXPECT_EQ(arrows[1].Text(), "-1.00");
    const auto cleat = FindChart(c2, "Knagge");
    ASSERT_EQ(cleat.values.size(), 2u);
    EXPECT_EQ(cleat.values[0], "0.500");
    const auto [line, pen] = LastLine();
    ASSERT_EQ(line.size(), 4u);
    EXPECT_NEAR(line[1], -185, 1e-9);
    EXPECT_NEAR(line[3], -185, 1e-9);
    EXPECT_EQ(pen, std::to_string(kDrawingWhite));
}

// A face the 3D graph refuses leaves a gap: the other faces, the dimensions and the loads
// follow.
TEST_F(FootDrawing, RefusedFaceLeavesAGap) {
    DrawFoot(true, true, false);
    const std::size_t faces = Ops(c3, "DrawPolygon3D").size();
    const std::size_t dims = Ops(c2, "DrawDimension").size();
    ASSERT_GT(dims, 0u);
    g3.FailNextPolygon();
    DrawFoot(true, true, false);
    EXPECT_EQ(Ops(c3, "DrawPolygon3D").size(), faces);  // the refused one is logged too
    EXPECT_EQ(Ops(c2, "DrawDimension").size(), dims);
    EXPECT_FALSE(Ops(c2, "DrawArrow").empty());
}

TEST_F(FootDrawing, HostileValuesDrawFiniteDefaults) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    ZVDOM_SetDouble(Member("Sparren_Fuss"), "WinkG", nan);
    ZVDOM_SetDouble(Member("Sparren_Fuss"), "h", -inf);
    ZVDOM_SetDouble(Member("Fusspfette"), "b", 1e300);
    ZVDOM_SetDouble(Foot(), "tv", inf);
    ZVDOM_SetDouble(Foot(), "l", nan);
    ZVDOM_SetDouble(Foot(), "a1", -5);
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(Foot(), "lasten_0"), "N_Fu", nan);
    DrawFoot(true, true, false);
    EXPECT_EQ(FirstUnusable(), "");
    const std::vector<P> rafter = Outline(0);
    ASSERT_EQ(rafter.size(), 6u);
    EXPECT_NEAR(std::atan2(rafter[4].y - rafter[5].y, rafter[4].x - rafter[5].x), 45 * kDeg, 1e-9);
}

// As the document prints the foot, each dimension's text stands nearest to its own line and on
// no member or block (drawn filled, where it cannot be read): the purlin's width, whose line
// the support block takes, is not to be read as a span of the chain under the purlin.
TEST_F(FootDrawing, EveryDimensionTextPrintsByItsOwnLineOffTheMembersAndTheBlock) {
    const struct {
        const char* name;
        double pitch, bp, l;
    } cases[] = {{"sample", 35, 14, 40},
                 {"flat", 20, 14, 40},
                 {"45, short cleat", 45, 14, 30},
                 {"wide purlin", 30, 20, 35},
                 {"steep, four-cornered block", 70, 14, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZVDOM_SetDouble(Member("Sparren_Fuss"), "WinkG", c.pitch);
        ZVDOM_SetDouble(Member("Fusspfette"), "b", c.bp);
        ZVDOM_SetDouble(Foot(), "l", c.l);
        DrawFoot(true, false, true, 0);
        const int w = g2.GetClientWidth();
        const PrintedScene printed =
            PrintedSceneOf(g2, w, g2.GetClientHeight(), kMinPrintedTextMm * w / 150.0);
        const auto dims = printed_dimensions::Dimensions(printed.objects);
        std::vector<std::vector<GraphPoint>> faces;
        for (const GraphObject& o : printed.objects)
            for (const GraphShape& sh : o.shapes)
                if (sh.filled && sh.points.size() >= 3 && (o.pen.colour & 0xFFFFFF) != 0xFFFFFF)
                    faces.push_back(sh.points);
        ASSERT_GE(faces.size(), 4u);  // rafter, block, purlin, cleat
        int purlinWidth = 0;
        for (const auto& d : dims) {
            if (!d.text) continue;
            const int id = d.object->pickId;
            purlinWidth += id == 58;
            const GraphPoint m = printed_dimensions::Middle(*d.text);
            SCOPED_TRACE(::testing::Message()
                         << id << " \"" << d.text->text << "\" at " << m.x << ", " << m.y);
            const auto* nearest = printed_dimensions::NearestLine(dims, d);
            ASSERT_NE(nearest, nullptr);
            EXPECT_EQ(nearest->object->pickId, id);
            for (const auto& face : faces) EXPECT_FALSE(PolygonContains(face, m));
        }
        EXPECT_EQ(purlinWidth, 1);
    }
}

}  // namespace roof_foot_drawing_test

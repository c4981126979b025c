// The pictures of a composite cross-section, checked through the graphs' call logs: the
// rectangles of each section type against its sizes, the stress diagrams against the
// results, the chart, the dimensions, the chooser, the 3D member and what a picture that
// cannot be drawn does instead.
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/vistrom/vistrom.h"
#include "platform/win/format.h"
#include "tests/modules/tramvel/composite/composite_fixture.h"
#include "tests/support/font_cache_leaks.h"
#include "tests/support/picture_texts.h"
#include "tests/support/png_picture.h"
#include "tests/support/temp_dir.h"

namespace {

// The numbers of a logged call's arguments (texts are skipped).
std::vector<double> Numbers(const GraphCall& call) {
    std::vector<double> out;
    std::size_t i = 0;
    const std::string& a = call.args;
    while (i < a.size()) {
        if (a[i] == '"') {
            i = a.find('"', i + 1);
            i = i == std::string::npos ? a.size() : i + 1;
            continue;
        }
        if (a[i] == ',' || a[i] == ' ' || a[i] == '[' || a[i] == ']') {
            ++i;
            continue;
        }
        double v = 0;
        const auto [end, error] = std::from_chars(a.data() + i, a.data() + a.size(), v);
        if (error != std::errc()) break;
        out.push_back(v);
        i = static_cast<std::size_t>(end - a.data());
    }
    return out;
}

// The text argument of a call (its last quoted string).
std::string Text(const GraphCall& call) {
    const std::size_t end = call.args.rfind('"');
    const std::size_t begin = call.args.rfind('"', end - 1);
    return end == std::string::npos || begin == std::string::npos
               ? std::string()
               : call.args.substr(begin + 1, end - begin - 1);
}

// Each call of the name, with the pick id in force.
struct Picked {
    int id;
    GraphCall call;
};
std::vector<Picked> CallsOf(const CGraphCallLog& log, const std::string& name, const std::string& pick) {
    std::vector<Picked> out;
    int id = 0;
    for (const GraphCall& c : log.Calls()) {
        if (c.name == pick) id = static_cast<int>(Numbers(c).at(0));
        if (c.name == name) out.push_back({id, c});
    }
    return out;
}

bool AnyRejected(const CGraphCallLog& log) {
    for (const GraphCall& c : log.Calls())
        if (c.rejected) return true;
    return false;
}

class CompositeDrawing : public CompositeFixture {
protected:
    void SetUp() override {
        CompositeFixture::SetUp();
        Open("composite_q1.zvx");
        Read();
    }
    // The preview's graphs, its window made.
    void Preview(const std::string& module = "Q1") {
        SH1Owner owner = h1.Owner();
        owner.moduleName = module;
        owner.hasPreview = true;
        owner.previewCreated = true;
        h1.SetOwner(owner);
        h1.SetGraphs(&g3, &g2, nullptr);
    }
    void Sizes(int type, std::array<double, 6> s, double e = 0) {
        h1.m_Typ = type;
        h1.m_Teil1.b = s[0], h1.m_Teil1.h = s[1], h1.m_Teil2.b = s[2], h1.m_Teil2.h = s[3];
        h1.m_Teil3.b = s[4], h1.m_Teil3.h = s[5];
        h1.m_e = e;
    }
    void SetQW(const char* name, double value) {
        const auto& n = CH1SectionValues::Names();
        for (std::size_t i = 0; i < n.size(); ++i)
            if (std::string(n[i]) == name) h1.m_QW.values[i] = value;
    }
    int Draw(int type, int loadCase, int kind) {
        g2.Log().Reset();
        g3.Log().Reset();
        return h1.Draw(type, loadCase, kind);
    }
    // The first (filled) rectangle of each pick id.
    std::map<int, std::vector<double>> Filled() const {
        std::map<int, std::vector<double>> rects;
        for (const Picked& p : CallsOf(g2.Log(), "DrawRectangle", "SetPickId"))
            rects.try_emplace(p.id, Numbers(p.call));
        return rects;
    }
    // The labels of a diagram: texts of height 2 at the angle, in order.
    std::vector<std::string> Labels(double angle) const {
        std::vector<std::string> out;
        for (const GraphCall& c : g2.Log().Calls()) {
            if (c.name != "DrawText") continue;
            const std::vector<double> n = Numbers(c);
            // the part labels are no values
            if (n.size() >= 4 && n[2] == angle && n[3] == 2.0 && Text(c).rfind('Q', 0) != 0)
                out.push_back(Text(c));
        }
        return out;
    }
    bool Writes(const std::string& text) const {
        for (const GraphCall& c : g2.Log().Calls())
            if (c.name == "DrawText" && Text(c) == text) return true;
        return false;
    }

    CPlotarin2D g2;
    CPlotarin3D g3;
};

// --- the sketch of each type -----------------------------------------------------------------

struct SketchCase {
    const char* name;
    int type;
    std::array<double, 6> sizes;  // b1, h1, b2, h2, b3, h3
    double e;
    std::map<int, std::vector<double>> rects;  // pick id: left, bottom, right, top
};

TEST_F(CompositeDrawing, EachTypeDrawsItsPartsWhereItsSizesPutThem) {
    const SketchCase cases[] = {
        {"double T by default",
         0,
         {0, 0, 0, 0, 7, 3},
         0,
         {{11, {0, 0, 20, 10}}, {12, {5, 10, 15, 30}}, {13, {0, 30, 20, 40}}}},
        {"double T",
         0,
         {30, 5, 12, 40, 99, 99},
         0,
         {{11, {0, 0, 30, 5}}, {12, {9, 5, 21, 45}}, {13, {0, 45, 30, 50}}}},
        {"box 1 by default",
         1,
         {0, 0, 0, 0, 0, 0},
         0,
         {{21, {0, 0, 30, 7.5}},
          {22, {0, 7.5, 10, 22.5}},
          {23, {20, 7.5, 30, 22.5}},
          {24, {0, 22.5, 30, 30}}}},
        {"box 1",
         1,
         {40, 5, 8, 30, 50, 50},
         0,
         {{21, {0, 0, 40, 5}}, {22, {0, 5, 8, 35}}, {23, {32, 5, 40, 35}}, {24, {0, 35, 40, 40}}}},
        {"side boards by default",
         2,
         {0, 0, 0, 0, 0, 0},
         0,
         {{31, {0, 0, 10, 10}},
          {32, {0, 30, 10, 40}},
          {33, {20, 0, 30, 10}},
          {34, {20, 30, 30, 40}},
          {35, {10, 0, 20, 40}}}},
        {"side boards",
         2,
         {8, 12, 6, 50, 1, 1},
         0,
         {{31, {0, 0, 8, 12}},
          {32, {0, 38, 8, 50}},
          {33, {14, 0, 22, 12}},
          {34, {14, 38, 22, 50}},
          {35, {8, 0, 14, 50}}}},
        {"T by default", 3, {0, 0, 0, 0, 0, 0}, 0, {{41, {10, 0, 20, 20}}, {42, {0, 20, 30, 30}}}},
        {"T with a web wider than the flange",
         3,
         {10, 4, 16, 12, 0, 0},
         0,
         {{41, {-3, 0, 13, 12}}, {42, {0, 12, 10, 16}}}},
        {"unequal double T by default",
         4,
         {0, 0, 0, 0, 0, 0},
         0,
         {{51, {5, 0, 25, 7.5}}, {52, {10, 7.5, 20, 27.5}}, {53, {0, 27.5, 30, 37.5}}}},
        {"unequal double T",
         4,
         {40, 8, 12, 30, 24, 6},
         0,
         {{51, {8, 0, 32, 6}}, {52, {14, 6, 26, 36}}, {53, {0, 36, 40, 44}}}},
        {"box 2 by default",
         5,
         {0, 0, 0, 0, 0, 0},
         0,
         {{61, {0, 0, 5, 40}}, {64, {25, 0, 30, 40}}, {62, {5, 0, 25, 10}}, {63, {5, 30, 25, 40}}}},
        {"cross by default",
         6,
         {0, 0, 0, 0, 0, 0},
         0,
         {{71, {0, 30, 10, 40}}, {72, {20, 30, 30, 40}}, {73, {10, 0, 20, 40}}}},
        {"cross",
         6,
         {12, 8, 6, 30, 0, 0},
         5,
         {{71, {0, 17, 12, 25}}, {72, {18, 17, 30, 25}}, {73, {12, 0, 18, 30}}}},
        {"pi by default",
         7,
         {0, 0, 0, 0, 0, 0},
         0,
         {{81, {0, 0, 10, 30}}, {82, {30, 0, 40, 30}}, {83, {0, 30, 40, 40}}}},
    };
    Preview();
    h1.m_l = 3.0;
    h1.m_lz = 4.5;
    for (const SketchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sizes(c.type, c.sizes, c.e);
        ASSERT_EQ(Draw(c.type, 0, 0), 1) << h1.m_strDrawNote;
        std::map<int, std::vector<double>> drawn = Filled();
        for (const auto& [id, rect] : c.rects) EXPECT_EQ(drawn[id], rect) << "pick id " << id;
        // the same rectangles as solids 4.5 m long
        std::map<int, std::vector<double>> boxes;
        for (const Picked& p : CallsOf(g3.Log(), "DrawBox3D", "SetPickId3D")) boxes[p.id] = Numbers(p.call);
        for (const auto& [id, rect] : c.rects) {
            const std::vector<double> expected = {0, rect[0], rect[1], -450, rect[2], rect[3], 1, 1};
            EXPECT_EQ(boxes[id], expected) << "box " << id;
        }
        EXPECT_FALSE(AnyRejected(g2.Log()));
    }
}

TEST_F(CompositeDrawing, TheStressViewShortensTheSolidsAndRaisesTheCornerStresses) {
    Preview();
    Sizes(0, {0, 0, 0, 0, 0, 0});
    h1.m_l = 5.0;
    h1.m_lz = 5.0;
    CH1Load& entry = h1.m_Lasten.at(0);
    entry.SzEcke.assign(13, 0.0);
    for (int i = 0; i < 12; ++i) entry.SzEcke[static_cast<std::size_t>(i)] = i - 5.0;
    entry.SzEcke[12] = 5.0;  // the reference value: a corner stress of 5 stands 10 out
    ASSERT_EQ(Draw(0, 0, 5), 1) << h1.m_strDrawNote;
    const auto boxes = CallsOf(g3.Log(), "DrawBox3D", "SetPickId3D");
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(Numbers(boxes[0].call)[3], -40);  // h1 * 2 + h2 long, whatever l is
    // outlines of 5 points, then 12 stems, each with the value at its end
    const auto lines = CallsOf(g3.Log(), "DrawPolyline3D", "SetPickId3D");
    ASSERT_EQ(lines.size(), 3u + 12u);
    const std::vector<double> lowerFlange = Numbers(lines[0].call);
    // corner 10 (x0, y0) first: stress 5 drawn 10 out
    EXPECT_EQ(std::vector<double>(lowerFlange.begin() + 1, lowerFlange.begin() + 4),
              (std::vector<double>{10, 0, 0}));
    const auto texts = CallsOf(g3.Log(), "DrawText3D", "SetPickId3D");
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(Text(texts[0].call), "5.000");
    // the colours carry the tag of the stress view
    const auto styles = CallsOf(g3.Log(), "SetStyle3D", "SetPickId3D");
    EXPECT_GE(Numbers(styles[1].call)[0], 16777216);
    // no dimensions in this view
    EXPECT_TRUE(CallsOf(g2.Log(), "DrawDimensionS", "SetPickId").empty());
}

TEST_F(CompositeDrawing, EachStressViewRaisesEveryCornerOfItsRectangles) {
    struct Case {
        int type;
        std::size_t rectangles, corners;
    };
    Preview();
    for (const Case c : {Case{0, 3, 12}, Case{1, 4, 16}, Case{2, 5, 20}, Case{5, 4, 16}}) {
        SCOPED_TRACE(c.type);
        Sizes(c.type, {0, 0, 0, 0, 0, 0});
        h1.m_Lasten.at(0).SzEcke.assign(c.corners + 1, 1.0);
        ASSERT_EQ(Draw(c.type, 0, 5), 1) << h1.m_strDrawNote;
        std::size_t rings = 0, stems = 0;
        for (const Picked& p : CallsOf(g3.Log(), "DrawPolyline3D", "SetPickId3D"))
            (Numbers(p.call)[0] == 5 ? rings : stems) += 1;
        EXPECT_EQ(rings, c.rectangles);
        EXPECT_EQ(stems, c.corners);
        // one corner short of the table, or results without corner stresses (the points of the
        // biaxial check alone, as older versions stored them): no view, a note
        for (const std::size_t n : {c.corners, std::size_t{0}}) {
            h1.m_Lasten.at(0).SzEcke.assign(n, 1.0);
            h1.m_Lasten.at(0).Sz.assign(4, 1.0);
            EXPECT_EQ(Draw(c.type, 0, 5), 0);
            EXPECT_NE(h1.m_strDrawNote.find(H1Text("keine Eckspannungen des Lastfalls")), std::string::npos);
            EXPECT_TRUE(CallsOf(g3.Log(), "DrawText3D", "SetPickId3D").empty());
        }
    }
    // the other types draw their stress view as the sketch: the same 2D picture and solids as
    // kind 0, without corner stresses
    for (const int type : {3, 4, 6, 7}) {
        SCOPED_TRACE(type);
        Sizes(type, {0, 0, 0, 0, 0, 0});
        h1.m_Lasten.at(0).SzEcke.clear();
        ASSERT_EQ(Draw(type, 0, 0), 1) << h1.m_strDrawNote;
        const auto sketch = g2.Log().Calls();
        const auto solids = CallsOf(g3.Log(), "DrawBox3D", "SetPickId3D");
        EXPECT_EQ(Draw(type, 0, 5), 1);
        ASSERT_EQ(g2.Log().Calls().size(), sketch.size());
        for (std::size_t i = 0; i < sketch.size(); ++i) {
            EXPECT_EQ(g2.Log().Calls()[i].name, sketch[i].name) << i;
            EXPECT_EQ(g2.Log().Calls()[i].args, sketch[i].args) << i;
        }
        const auto stressSolids = CallsOf(g3.Log(), "DrawBox3D", "SetPickId3D");
        ASSERT_EQ(stressSolids.size(), solids.size());
        for (std::size_t i = 0; i < solids.size(); ++i)
            EXPECT_EQ(stressSolids[i].call.args, solids[i].call.args);
        for (const Picked& p : CallsOf(g3.Log(), "DrawPolyline3D", "SetPickId3D"))
            EXPECT_NE(Numbers(p.call)[0], 5);
        EXPECT_TRUE(CallsOf(g3.Log(), "DrawText3D", "SetPickId3D").empty());
    }
}

// The 3D stresses of a calculated Q2 load case, for each type with a stress view: one value per
// corner of its rectangles, each raised by its stress over the reference value, and no note.
// The sample (Hohlkasten 1: flanges 20/5, webs 4/24; N −10, M_y 8, M_z 1.5 kNm) by hand with
// the γ-method of EN 1995-1-1 Annex B (γ_y 0.2000777, γ_z 0.2066912 as in
// tests/connection/calc/anschluss_calc_q1_test.cpp): ef I_y = 2 · 208.333 + 2 · 4608 +
// 2 γ_y · 100 · 14.5² = 18045.933 cm⁴, ef I_z = 9462.488 cm⁴, σ_N = −10 kN/39200 mm² = −0.255102;
// the top flange's left corner (index 0) σ_N − σ_1 − σ_m,y + σ_m,z with σ_1 = γ_y 145 M_y/I_y =
// 1.286108 (B.7), σ_m,y = 25 M_y/I_y = 1.108283, σ_m,z = 100 M_z/I_z = 1.585207 (B.8): −1.064286;
// the right web's top right corner (index 7) σ_N − σ_z − σ_m,y − σ_m,z with σ_z = γ_z 80 M_z/I_z =
// 0.262119, σ_m,y = 120 M_y/I_y = 5.319758, σ_m,z = 20 M_z/I_z = 0.317041: −6.154020, the
// largest, so the reference, standing 10 out of the section.
TEST_F(CompositeDrawing, EachStressViewOfACalculatedLoadCaseShowsEveryCornersStress) {
    struct Case {
        int type;
        std::size_t corners;
    };
    for (const Case c : {Case{0, 12}, Case{1, 16}, Case{2, 20}, Case{5, 16}}) {
        SCOPED_TRACE(c.type);
        Open("composite_q2.zvx");
        ZVDOM_SetInt(Joint(), "Typ", c.type);
        ASSERT_TRUE(Calculate());
        Preview("Q2");
        const std::vector<double> corners = h1.m_Lasten.at(1).SzEcke;
        ASSERT_EQ(corners.size(), c.corners + 1);
        const double reference = corners.back();
        ASSERT_GT(reference, 0);
        ASSERT_EQ(Draw(c.type, 1, 5), 1) << h1.m_strDrawNote;
        EXPECT_EQ(h1.m_strDrawNote, "");
        // every corner's value at the end of its stem, raised 10 σ/reference out of the section
        const auto texts = CallsOf(g3.Log(), "DrawText3D", "SetPickId3D");
        ASSERT_EQ(texts.size(), c.corners);
        std::multiset<std::string> shown, stored;
        std::multiset<long> raised, expected;
        for (const Picked& t : texts) {
            shown.insert(Text(t.call));
            raised.insert(std::lround(Numbers(t.call).at(0) * 1000));
        }
        for (std::size_t i = 0; i < c.corners; ++i) {
            stored.insert(Format("%.3lf", corners[i]));
            expected.insert(std::lround(10 * corners[i] / reference * 1000));
        }
        EXPECT_EQ(shown, stored);
        EXPECT_EQ(raised, expected);
        if (c.type == 1) {
            EXPECT_NEAR(corners[0], -1.0642857352, 1e-6);
            EXPECT_NEAR(corners[7], -6.1540200487, 1e-6);
            EXPECT_NEAR(reference, 6.1540200487, 1e-6);
            EXPECT_EQ(shown.count("-1.064"), 1u);
            EXPECT_EQ(shown.count("-6.154"), 1u);
        }
    }
}

// A steel channel 5 wide and 10 high, its own origin 1 right of its back and at mid-height.
void SteelChannel(CBauteil& member) {
    member.Kategorien = {"Holz", "Stahl"};
    member.Kat = 1;
    member.Pfami = "U";
    member.KonturX = {-1, 4, 4, 0, 0, 4, 4, -1};
    member.KonturY = {-5, -5, -4, -4, 4, 4, 5, 5};
    member.KonturPunkte.clear();
    for (std::size_t i = 0; i < member.KonturX.size(); ++i) {
        member.KonturPunkte.push_back(static_cast<float>(member.KonturX[i]));
        member.KonturPunkte.push_back(static_cast<float>(member.KonturY[i]));
    }
    member.b = 5.0;
    member.h = 10.0;
}

TEST_F(CompositeDrawing, SteelProfilesAreDrawnByTheirOutlineMirroredOnTheFirstSide) {
    struct Case {
        const char* name;
        int type;
        int first, second;
        std::vector<double> firstMove, secondMove;  // dx, dy of the two outlines
        std::vector<double> secondSolid;            // from, to, outlines, angle
    };
    // box 2: webs of the channel, x = 0, 5, 25, 30 and y = 0 .. 10, centred on 5
    // cross: arms hanging from y2 = 40 - 0 = 40 (h2 40, e 0), x = 0, 5, 15, 20
    const Case cases[] = {
        {"box 2", 5, 61, 64, {4, 5, 1, 0, 0, 1}, {26, 5, 1, 0, 0, 1}, {-450, 26, 5, 0, 26, 5}},
        {"cross", 6, 71, 72, {4, 35, 1, 0, 0, 1}, {16, 35, 1, 0, 0, 1}, {0, 16, 35, -450, 16, 35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read();
        Preview();
        h1.m_l = 4.5;
        h1.m_lz = 4.5;
        Sizes(c.type, {0, 0, 0, 0, 0, 0});
        SteelChannel(c.type == 5 ? h1.m_Teil2 : h1.m_Teil1);
        if (c.type == 6) h1.m_Teil2.h = 40.0;
        ASSERT_EQ(Draw(c.type, 0, 0), 1) << h1.m_strDrawNote;
        const auto rects = Filled();
        EXPECT_EQ(rects.count(c.first), 0u);
        EXPECT_EQ(rects.count(c.second), 0u);
        std::vector<std::vector<double>> moves;
        for (const Picked& p : CallsOf(g2.Log(), "SetTransform", "SetPickId"))
            if (Numbers(p.call)[0] != 0 || Numbers(p.call)[1] != 0) moves.push_back(Numbers(p.call));
        ASSERT_EQ(moves.size(), 2u);
        EXPECT_EQ(moves[0], c.firstMove);
        EXPECT_EQ(moves[1], c.secondMove);
        const auto polygons = CallsOf(g2.Log(), "DrawPolygon", "SetPickId");
        ASSERT_EQ(polygons.size(), 4u);
        EXPECT_EQ(polygons[0].id, c.first);
        EXPECT_EQ(Numbers(polygons[0].call)[1], 1);  // the first outline is mirrored
        EXPECT_EQ(polygons[2].id, c.second);
        EXPECT_EQ(Numbers(polygons[2].call)[1], -1);
        std::vector<Picked> solids;  // of the profile, not of the fasteners
        for (const Picked& p : CallsOf(g3.Log(), "DrawExtrusion3D", "SetPickId3D"))
            if (p.id == c.first || p.id == c.second) solids.push_back(p);
        ASSERT_EQ(solids.size(), 2u);
        const std::vector<double> second = Numbers(solids[1].call);
        EXPECT_EQ(std::vector<double>(second.begin(), second.begin() + 6), c.secondSolid);
        EXPECT_EQ(second.back(), c.type == 6 ? 180 : 0);
    }
}

// --- stress diagrams ------------------------------------------------------------------------

struct DiagramCase {
    int type;
    std::vector<std::array<int, 2>> yLabels;  // partial section, point (0 centroid, 1 upper, 2 lower)
    std::vector<std::array<int, 2>> zLabels;
};

TEST_F(CompositeDrawing, StressDiagramsLabelTheStoredStressesAndScaleTheLargestEdgeTo20) {
    const DiagramCase cases[] = {
        {0, {{0, 1}, {2, 2}, {1, 1}, {1, 2}}, {{0, 1}, {1, 1}, {1, 2}, {0, 2}}},
        {1, {{0, 1}, {2, 2}, {1, 1}, {1, 2}}, {{0, 1}, {1, 1}, {2, 2}, {0, 2}}},
        {2, {{1, 1}, {1, 2}, {0, 1}, {2, 2}}, {{0, 1}, {2, 2}}},
        {3, {{0, 1}, {1, 1}, {1, 2}}, {}},
        {4, {{0, 1}, {2, 2}, {1, 1}, {1, 2}}, {}},
        {5, {{1, 1}, {1, 2}, {0, 1}, {2, 2}}, {{1, 1}, {0, 1}, {0, 2}, {2, 2}}},
        {6, {{1, 1}, {1, 2}, {0, 1}, {0, 2}}, {}},
        {7, {{0, 1}, {1, 1}, {0, 2}, {1, 2}}, {}},
    };
    Preview("Q2");
    CH1Load& entry = h1.m_Lasten.at(0);
    // distinct stresses; the largest magnitude is an edge of section 2 (-8 about y, 9 about z)
    for (int k = 0; k < 3; ++k) {
        for (int j = 0; j < 3; ++j) {
            entry.SSy[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] = (k + 1) + 0.1 * j;
            entry.SSz[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] = -(k + 1) - 0.2 * j;
        }
    }
    entry.SSy[1][2] = -8.0;
    entry.SSz[1][1] = 9.0;
    for (const DiagramCase& c : cases) {
        SCOPED_TRACE(c.type);
        Sizes(c.type, {0, 0, 0, 0, 0, 0});
        ASSERT_EQ(Draw(c.type, 0, 2), 1) << h1.m_strDrawNote;
        std::vector<std::string> expected;
        for (const auto& k : c.yLabels) expected.push_back(Format("%.3lf", entry.SSy[k[0]][k[1]]));
        // the side boards' legend of the web faces
        if (c.type == 2)
            expected.insert(expected.end(), {Format("a = %.3lf", entry.SSz[1][1]),
                                             Format("b = %.3lf", entry.SSz[1][2]), "a", "b"});
        EXPECT_EQ(Labels(0), expected);
        std::vector<std::string> zExpected;
        for (const auto& k : c.zLabels) zExpected.push_back(Format("%.3lf", entry.SSz[k[0]][k[1]]));
        EXPECT_EQ(Labels(90), zExpected);
        // the axis is the first line; the longest horizontal line from it is 20
        const auto lines = CallsOf(g2.Log(), "DrawLine", "SetPickId");
        ASSERT_FALSE(lines.empty());
        const double axis = Numbers(lines[0].call)[0];
        double longest = 0;
        for (const Picked& p : lines) {
            const std::vector<double> n = Numbers(p.call);
            if (n[0] == axis && n[1] == n[3]) longest = std::max(longest, std::abs(n[2] - axis));
        }
        EXPECT_DOUBLE_EQ(longest, 20.0);
        EXPECT_FALSE(Writes(h1.GetMessage(105)));  // no caption for a load entry
    }
}

TEST_F(CompositeDrawing, SideBoardsNameTheWebFacesInALegend) {
    Preview("Q2");
    Sizes(2, {0, 0, 0, 0, 0, 0});
    CH1Load& entry = h1.m_Lasten.at(0);
    entry.SSz[1][1] = -3.0;
    entry.SSz[1][2] = 4.0;
    ASSERT_EQ(Draw(2, 0, 2), 1);
    EXPECT_TRUE(Writes("a = -3.000"));
    EXPECT_TRUE(Writes("b = 4.000"));
}

TEST_F(CompositeDrawing, UnitStressesAreLabelledPerThousandWithACaption) {
    Preview();
    Sizes(0, {0, 0, 0, 0, 0, 0});
    // the section values are those of the upper edges: the top of the picture carries them as
    // the table prints them, the bottom their mirror
    SetQW("SigmaRy1", -0.0123);
    SetQW("SigmaSy1", -0.01);
    SetQW("SigmaRy2", -0.004);
    ASSERT_EQ(Draw(0, 0, 1), 1);
    EXPECT_EQ(Labels(0), (std::vector<std::string>{"-12.300", "12.300", "-4.000", "4.000"}));
    const auto texts = CallsOf(g2.Log(), "DrawText", "SetPickId");
    bool caption = false;
    for (const Picked& p : texts)
        if (Text(p.call) == h1.GetMessage(105)) caption = Numbers(p.call)[1] == -10;
    EXPECT_TRUE(caption);
    EXPECT_TRUE(Labels(90).empty());  // Q1: no z diagram
}

// The stress pictures of a calculated sample against the document's table and the hand
// calculation of EN 1995-1-1 Annex B: the upper flange in compression, the lower one in
// tension, in the unit picture as in the picture of the governing load case.
//  Q1 sample, load case 1 (Q_z 8 kN, M_y 10 kNm): σ_1 = 3.229, σ_m,1 = 2.677, σ_m,2 = 8.924
//  N/mm² (B.7, B.8); per 1000 kNm σ_r1 = −590.633, σ_r2 = −892.438 as the table prints them.
TEST_F(CompositeDrawing, StressPicturesOfTheSampleShowCompressionAtTheTop) {
    ASSERT_TRUE(Calculate());
    Preview();
    const auto labels = [&](int kind) {
        EXPECT_EQ(Draw(h1.m_Typ, 0, kind), 1) << h1.m_strDrawNote;
        return Labels(0);
    };
    // top of the upper flange, bottom of the lower one, top and bottom of the web
    EXPECT_EQ(labels(2), (std::vector<std::string>{"-5.906", "5.906", "-8.924", "8.924"}));
    const std::vector<std::string> unit = labels(1);
    EXPECT_EQ(unit, (std::vector<std::string>{"-590.633", "590.633", "-892.438", "892.438"}));
    ASSERT_FALSE(unit.empty());
    EXPECT_EQ(unit[0], Format("%.3lf", h1.m_QW.Get("SigmaRy1") * 1000));
}

// Across z (Q2 sample, a box under N, M_y and M_z) each label of the load case stands on the
// side of the section where the unit picture has the same sign: both flanges' left edges and
// the left web's outer edge in tension, the right web's outer edge in compression.
TEST_F(CompositeDrawing, AcrossZBothPicturesAgreeOnEachSide) {
    Open("composite_q2.zvx");
    ASSERT_TRUE(Calculate());
    Preview("Q2");
    ASSERT_EQ(Draw(h1.m_Typ, 0, 1), 1) << h1.m_strDrawNote;
    const std::vector<std::string> unit = Labels(90);
    ASSERT_EQ(Draw(h1.m_Typ, 0, 2), 1) << h1.m_strDrawNote;
    const std::vector<std::string> loaded = Labels(90);
    // the flange's left edge, the webs' outer edges (left, right), the flange's right edge
    ASSERT_EQ(unit.size(), 4u);
    ASSERT_EQ(loaded.size(), 4u);
    const std::vector<int> signs = {1, 1, -1, -1};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::stod(unit[i]) > 0 ? 1 : -1, signs[i]) << unit[i];
        EXPECT_EQ(std::stod(loaded[i]) > 0 ? 1 : -1, signs[i]) << loaded[i];
    }
}

// --- the utilisation chart ------------------------------------------------------------------

struct ChartCase {
    const char* name;
    int type;
    const char* module;
    std::function<void(CH1Load&)> set;
    std::vector<std::string> texts;  // written somewhere in the chart
    std::vector<std::string> absent;
};

TEST_F(CompositeDrawing, TheChartShowsTheGoverningRatiosOfTheEntry) {
    const ChartCase cases[] = {
        {"largest signed y ratio",
         1,
         "Q1",
         [](CH1Load& e) {
             e.rSSy[0] = {0.31, 0.2, 0.1};
             e.rSSy[1] = {0.87, -1.2, 0.0};
         },
         {"0.870", "N+M", "Vz", "Verb."},
         {"1.200", "N+My"}},
        {"fastener ratio over the first resistance",
         1,
         "Q1",
         [](CH1Load& e) {
             e.ty = 3;
             e.ty3 = 5;
             e.Rdm = 10;
             e.Rdm3 = 1;
         },
         {"0.500"},
         {}},
        {"six bars for Q2",
         0,
         "Q2",
         [](CH1Load& e) {
             e.ty = 3, e.tz = 4, e.ty3 = 5, e.tz3 = 1, e.Rdm = 10;
             e.rSz = {0.1, 0.45};
             e.rSSz[2] = {3.0, 3.0, 3.0};  // section 3 does not reach the z bar of type 0
         },
         {"0.700", "0.450", "N+My", "N+Mz", "N+My+Mz", "Vy"},
         {"3.000"}},
        {"side boards under Q1", 2, "Q1", [](CH1Load&) {}, {"Verb"}, {"Verb."}},
        {"cross under Q2: three bars", 6, "Q2", [](CH1Load& e) { e.rSz = {0.5}; }, {"N+M"}, {"N+My"}},
    };
    for (const ChartCase& c : cases) {
        SCOPED_TRACE(c.name);
        Preview(c.module);
        Sizes(c.type, {0, 5, 0, 20, 0, 0});
        CH1Load& entry = h1.m_Lasten.at(0);
        entry = CH1Load();
        entry.Rdm = 1;
        c.set(entry);
        ASSERT_EQ(Draw(c.type, 0, 3), 1) << h1.m_strDrawNote;
        for (const std::string& t : c.texts) EXPECT_TRUE(Writes(t)) << t;
        for (const std::string& t : c.absent) EXPECT_FALSE(Writes(t)) << t;
    }
    // type 1 with h1 5 and h2 20: the chart is 30 high from x 75
    Preview("Q1");
    Sizes(1, {0, 5, 0, 20, 0, 0});
    ASSERT_EQ(Draw(1, 0, 3), 1);
    bool zeroLine = false;
    for (const Picked& p : CallsOf(g2.Log(), "DrawLine", "SetPickId"))
        zeroLine = zeroLine || Numbers(p.call) == std::vector<double>{75, 30, 135, 30};
    EXPECT_TRUE(zeroLine);
}

TEST_F(CompositeDrawing, TheChartStandsBesideEachTypeAsHighAsTheEnteredHeights) {
    struct Case {
        int type;
        double left, height;  // with h1 5, h2 20, h3 3 and the default widths
    };
    Preview();
    for (const Case c : {Case{0, 75, 30}, Case{1, 75, 30}, Case{2, 75, 20}, Case{3, 75, 25}, Case{4, 80, 28},
                         Case{5, 75, 20}, Case{6, 75, 20}, Case{7, 75, 20}}) {
        SCOPED_TRACE(c.type);
        Sizes(c.type, {0, 5, 0, 20, 0, 3});
        ASSERT_EQ(Draw(c.type, 0, 3), 1) << h1.m_strDrawNote;
        // the level-1 line at 0 and the zero line at the height, 60 wide for three bars
        std::vector<std::vector<double>> lines;
        for (const Picked& p : CallsOf(g2.Log(), "DrawLine", "SetPickId")) lines.push_back(Numbers(p.call));
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::vector<double>{c.left, 0, c.left + 60, 0}),
                  lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            std::vector<double>{c.left, c.height, c.left + 60, c.height}),
                  lines.end());
    }
}

TEST_F(CompositeDrawing, TheResultsPageAddsTheCentroidDistances) {
    Preview();
    Sizes(4, {0, 0, 0, 0, 0, 0});
    SetQW("z1", 4.0);
    SetQW("z2", 1.5);
    SetQW("z3", 6.0);
    h1.m_bErgsBaum = 1;
    ASSERT_EQ(Draw(4, 0, 0), 1);
    // y = 0, 7.5, 27.5, 37.5: the axis at 17.5 + z2 = 19
    std::vector<std::vector<double>> atLeft;
    for (const Picked& p : CallsOf(g2.Log(), "DrawDimensionS", "SetPickId")) {
        const std::vector<double> n = Numbers(p.call);
        if (n[0] == 0 && n[2] == 0) atLeft.push_back({n[1], n[3], n[4]});
    }
    EXPECT_EQ(atLeft,
              (std::vector<std::vector<double>>{{3.75, 9.75, -15}, {28.5, 32.5, -15}, {19, 17.5, -7.5}}));
    // the dashed axis over the whole width, in five dashes
    std::vector<std::vector<double>> dashes;
    for (const Picked& p : CallsOf(g2.Log(), "DrawLine", "SetPickId"))
        if (Numbers(p.call)[1] == 19 && Numbers(p.call)[3] == 19) dashes.push_back(Numbers(p.call));
    ASSERT_EQ(dashes.size(), 5u);
    EXPECT_EQ(dashes.back()[2], 30);
    h1.m_bErgsBaum = 0;
    ASSERT_EQ(Draw(4, 0, 0), 1);
    // without the results page no height is measured at the left edge
    for (const Picked& p : CallsOf(g2.Log(), "DrawDimensionS", "SetPickId"))
        EXPECT_FALSE(Numbers(p.call)[0] == 0 && Numbers(p.call)[2] == 0) << p.call.args;
}

// --- dimensions, chooser, 3D member ---------------------------------------------------------

TEST_F(CompositeDrawing, ASizeNotEnteredShowsItsSymbolInBothViews) {
    Preview();
    Sizes(0, {0, 10, 10, 20, 0, 0});
    ASSERT_EQ(Draw(0, 0, 0), 1);
    std::map<int, std::vector<std::string>> plane, space;
    for (const Picked& p : CallsOf(g2.Log(), "DrawDimensionS", "SetPickId"))
        plane[p.id].push_back(Text(p.call));
    for (const Picked& p : CallsOf(g3.Log(), "DrawDimension3D", "SetPickId3D"))
        space[p.id].push_back(Text(p.call));
    EXPECT_EQ(plane[102], std::vector<std::string>{"b"});
    EXPECT_EQ(plane[101], std::vector<std::string>{""});  // the control writes the length
    EXPECT_EQ(plane[1].front(), h1.GetMessage(109));
    EXPECT_EQ(space[102], std::vector<std::string>{"b"});
    EXPECT_EQ(space[101], std::vector<std::string>{"%.0f"});
    // the T-profile draws its dimensions in the stress view too
    Sizes(3, {0, 0, 0, 0, 0, 0});
    ASSERT_EQ(Draw(3, 0, 5), 1);
    EXPECT_FALSE(CallsOf(g2.Log(), "DrawDimensionS", "SetPickId").empty());
}

TEST_F(CompositeDrawing, EachTypeDimensionsItsPartsInItsOrder) {
    struct Case {
        int type;
        std::vector<int> plane;  // the pick id of each 2D dimension line, in order
        std::vector<int> space;  // of each 3D one ({} : as in 2D)
    };
    const Case cases[] = {
        {0, {1, 1, 101, 102, 104, 104, 103, 1}, {}},
        {1, {1, 201, 201, 202, 204, 204, 203, 1}, {}},
        {2, {1, 301, 302, 302, 304, 304, 1, 303}, {}},
        {3, {1, 1, 401, 402, 404, 403, 1}, {}},
        {4,
         {1, 1, 1, 1, 501, 501, 502, 503, 504, 505, 506, 1},
         {1, 1, 1, 1, 501, 501, 503, 502, 504, 505, 506, 1}},
        {5, {1, 601, 601, 602, 604, 604, 603, 1}, {}},
        {6, {1, 701, 702, 702, 704, 703, 705, 1}, {}},
        {7, {1, 801, 801, 802, 804, 803, 1}, {}},
    };
    Preview();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Sizes(c.type, {0, 0, 0, 0, 0, 0});
        ASSERT_EQ(Draw(c.type, 0, 0), 1);
        std::vector<int> plane, space;
        for (const Picked& p : CallsOf(g2.Log(), "DrawDimensionS", "SetPickId")) {
            plane.push_back(p.id);
            EXPECT_EQ(Numbers(p.call)[7], c.type == 3 ? 2.0 : 4.0);  // text height
        }
        for (const Picked& p : CallsOf(g3.Log(), "DrawDimension3D", "SetPickId3D"))
            if (p.id < 900) space.push_back(p.id);
        EXPECT_EQ(plane, c.plane);
        EXPECT_EQ(space, c.space.empty() ? c.plane : c.space);
    }
}

TEST_F(CompositeDrawing, TheChooserFillsTheStoredType) {
    Preview("Q2");
    h1.m_Typ = 5;
    ASSERT_EQ(Draw(-1, 0, 0), 1);
    std::vector<int> frames;
    for (const Picked& p : CallsOf(g2.Log(), "DrawRectangle", "SetPickId"))
        if (Numbers(p.call)[2] - Numbers(p.call)[0] >= 20 && p.id >= 91) frames.push_back(p.id);
    EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 4), (std::vector<int>{91, 92, 93, 96}));
    EXPECT_EQ(Filled()[96], (std::vector<double>{180, 0, 220, 40}));
    EXPECT_TRUE(Writes(h1.GetMessage(108)));
    // a stored type outside the list fills nothing
    h1.m_Typ = 12;
    EXPECT_EQ(Draw(-1, 0, 0), 1);
}

TEST_F(CompositeDrawing, The3DMemberCarriesBothLengthsForQ2) {
    Preview("Q2");
    Sizes(0, {0, 0, 0, 0, 0, 0});
    h1.m_l = 3.0;
    h1.m_lz = 4.5;
    h1.m_Verbind.aup = 0.0;
    ASSERT_EQ(Draw(0, 0, 0), 1);
    std::map<int, std::string> lengths;
    for (const Picked& p : CallsOf(g3.Log(), "DrawDimension3D", "SetPickId3D")) lengths[p.id] = Text(p.call);
    EXPECT_EQ(lengths[901], "3.00");
    EXPECT_EQ(lengths[902], "4.50");
    EXPECT_EQ(CallsOf(g3.Log(), "DrawDirectionArrow3D", "SetPickId3D").size(), 4u);
    // Q1 and equal lengths: one dimension, two end marks
    Preview("Q1");
    h1.m_lz = 3.0;
    ASSERT_EQ(Draw(0, 0, 0), 1);
    lengths.clear();
    for (const Picked& p : CallsOf(g3.Log(), "DrawDimension3D", "SetPickId3D")) lengths[p.id] = Text(p.call);
    EXPECT_EQ(lengths.count(902), 0u);
    EXPECT_EQ(CallsOf(g3.Log(), "DrawDirectionArrow3D", "SetPickId3D").size(), 2u);
}

TEST_F(CompositeDrawing, TheFastenersAreLaidOutAlongTheMemberAtTheirSpacing) {
    struct Case {
        int type;
        int perStation;  // joints across the section
    };
    Preview();
    h1.m_l = 4.0;
    h1.m_lz = 4.0;
    h1.m_Verbind.aup = 50.0;
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 2}, Case{6, 1}, Case{7, 2}}) {
        SCOPED_TRACE(c.type);
        Sizes(c.type, {0, 0, 0, 0, 0, 0});
        ASSERT_EQ(Draw(c.type, 0, 0), 1) << h1.m_strDrawNote;
        // each fastener is drawn in the steel colour with its own style call
        int drawn = 0;
        for (const Picked& p : CallsOf(g3.Log(), "SetStyle3D", "SetPickId3D"))
            if (p.call.args.ends_with(", 0") && Numbers(p.call)[0] == theColorTable[1]) ++drawn;
        const double minimum = h1.m_Verbind.min_arp.GetValue();
        const int stations = static_cast<int>(std::trunc((400 - 2 * minimum) / 50 + 1));
        EXPECT_GT(stations, 0);
        EXPECT_EQ(drawn, stations * c.perStation) << "minimum spacing " << minimum;
    }
    // without a spacing no fastener
    h1.m_Verbind.aup = 0.0;
    ASSERT_EQ(Draw(0, 0, 0), 1);
    for (const Picked& p : CallsOf(g3.Log(), "SetStyle3D", "SetPickId3D"))
        EXPECT_FALSE(p.call.args.ends_with(", 0"));
}

TEST_F(CompositeDrawing, WithoutAPreviewTheHeadlessGraphGetsThePictureAndNo3D) {
    Vistrom_Create2D(600, 400, 0);
    Sizes(0, {0, 0, 0, 0, 0, 0});
    h1.SetGraphs(&g3, &g2, nullptr);  // graphs of a preview that is gone
    ASSERT_EQ(Draw(0, 0, 0), 1);
    EXPECT_EQ(h1.Graph2D, Vistrom_GetPlotarin2DPtr());
    EXPECT_FALSE(h1.Graph2D->Objects().empty());
    EXPECT_TRUE(g2.Log().Calls().empty());
    EXPECT_TRUE(g3.Log().Calls().empty());
    // a preview whose window is not made keeps its picture
    Preview();
    SH1Owner owner = h1.Owner();
    owner.previewCreated = false;
    h1.SetOwner(owner);
    EXPECT_EQ(Draw(0, 0, 0), 0);
    EXPECT_TRUE(g2.Log().Calls().empty());
    // another module draws nothing
    Preview("T1");
    EXPECT_EQ(Draw(0, 0, 0), 0);
    EXPECT_TRUE(g2.Log().Calls().empty());
}

// --- pictures that cannot be drawn ---------------------------------------------------------

struct FaultCase {
    const char* name;
    int type, loadCase, kind;
    std::function<void(CH1&)> set;
    int result;
};

TEST_F(CompositeDrawing, WhatCannotBeDrawnLeavesANoteAndNothingThrows) {
    const double nan = std::nan("");
    const FaultCase cases[] = {
        {"stresses of an entry that does not exist", 0, 99, 2, [](CH1&) {}, 0},
        {"chart of a negative entry", 1, -1, 3, [](CH1&) {}, 0},
        {"stress view without corner stresses", 0, 0, 5, [](CH1& h) { h.m_Lasten[0].SzEcke.clear(); }, 0},
        {"stress view with a reference of 0", 1, 0, 5, [](CH1& h) { h.m_Lasten[0].SzEcke.assign(17, 0.0); },
         1},
        {"stress view with a corner that is no number", 2, 0, 5,
         [nan](CH1& h) {
             h.m_Lasten[0].SzEcke.assign(21, 1.0);
             h.m_Lasten[0].SzEcke[3] = nan;
         },
         0},
        {"an entry without stresses", 4, 0, 2, [](CH1& h) { h.m_Lasten[0] = CH1Load(); }, 1},
        {"a stress that is no number", 6, 0, 2, [nan](CH1& h) { h.m_Lasten[0].SSy[1][1] = nan; }, 0},
        {"unit stresses that are all 0", 7, 0, 1, [](CH1& h) { h.m_QW = CH1SectionValues(); }, 1},
        {"fasteners without resistance", 3, 0, 3,
         [](CH1& h) {
             h.m_Lasten[0].ty = 2;
             h.m_Lasten[0].Rdm = 0;
         },
         0},
        {"six bars without combined ratios", 5, 0, 3, [](CH1& h) { h.m_Lasten[0].rSz.clear(); }, 0},
        {"steel webs without an outline", 5, 0, 0,
         [](CH1& h) {
             h.m_Teil2.Kategorien = {"Holz", "Stahl"};
             h.m_Teil2.Kat = 1;
             h.m_Teil2.Pfami = "U";
             h.m_Teil2.KonturX = {0, 1, 2};
             h.m_Teil2.KonturY = {0, 1};
         },
         0},
        {"a spacing no fasteners can keep", 0, 0, 0, [](CH1& h) { h.m_Verbind.aup = 1e-9; }, 0},
        {"no section type", 9, 0, 0, [](CH1&) {}, 1},
        {"a width beyond the graphs' numbers", 1, 0, 2, [](CH1& h) { h.m_Teil1.b = 1e300; }, 0},
        {"a member length beyond the graphs' numbers", 0, 0, 0, [](CH1& h) { h.m_l = 1e300; }, 0},
        {"a reference stress of almost nothing", 0, 0, 5,
         [](CH1& h) {
             h.m_Lasten[0].SzEcke.assign(13, 1e30);
             h.m_Lasten[0].SzEcke[12] = 1e-300;
         },
         1},
        {"centroid distances beyond the graphs' numbers", 3, 0, 0,
         [](CH1& h) {
             h.m_bErgsBaum = 1;
             h.m_QW.values.fill(1e300);
         },
         0},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        Read();
        Preview("Q2");
        Sizes(c.type, {0, 0, 0, 0, 0, 0});
        h1.m_Lasten.at(0).rSz = {0.5};
        h1.m_Lasten.at(0).Rdm = 1;
        c.set(h1);
        int result = -1;
        EXPECT_NO_THROW(result = Draw(c.type, c.loadCase, c.kind));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(h1.m_strDrawNote.empty(), c.result == 1) << h1.m_strDrawNote;
        if (c.result == 0) {
            EXPECT_FALSE(g2.Messages().empty());
        }
        EXPECT_FALSE(AnyRejected(g2.Log()));
        EXPECT_FALSE(AnyRejected(g3.Log()));
    }
}

// --- pictures ----------------------------------------------------------------------------------

TEST_F(CompositeDrawing, EachTypesPictureHasInkWhereItsPartsAre) {
    TempDir dir;
    Preview();
    for (int type = 0; type < CH1::kTypeCount; ++type) {
        SCOPED_TRACE(type);
        Sizes(type, {0, 0, 0, 0, 0, 0});
        ASSERT_EQ(Draw(type, 0, 0), 1);
        const std::string file = dir / Format("type%i.png", type);
        ASSERT_TRUE(g2.RenderPng(file));
        PngPicture png(file);
        ASSERT_TRUE(png.ok());
        const GraphRect view = g2.ViewRect();
        const double scale = std::min(600 * 0.94 / view.Width(), 400 * 0.94 / view.Height());
        const auto px = [&](double x) {
            return static_cast<int>(300 + (x - (view.x1 + view.x2) / 2) * scale);
        };
        const auto py = [&](double y) {
            return static_cast<int>(200 - (y - (view.y1 + view.y2) / 2) * scale);
        };
        for (const auto& [id, r] : Filled()) {
            if (id < 11 || id > 83) continue;
            // a corner inside the part, off its label in the middle
            EXPECT_TRUE(png.InkNear(px(r[0] + (r[2] - r[0]) / 5), py(r[1] + (r[3] - r[1]) / 5), 0)) << id;
        }
        // far outside the drawing nothing
        EXPECT_FALSE(png.InkNear(2, 2, 1));
    }
}

// A part too narrow for its label as the document prints it (a web or leg 2 cm wide, the rest
// of common size) names itself beside the part on its inner side: every label stands within the
// section's outline, clear of the dimension chains outside it, and reads as the documents'
// checks ask (on no line or other text, in no dimension's band).
TEST_F(CompositeDrawing, ALabelTheNarrowPartCannotHoldStandsBesideItInsideTheSection) {
    struct Case {
        int type;
        std::array<double, 6> sizes;  // b and h of the partial sections 1, 2, 3
    };
    // each type with a web or legs 2 cm wide; the hollow types and the legs also with a room
    // between that holds one label only (the Q2 sample's box)
    const Case cases[] = {
        {0, {30, 8, 2, 40, 0, 0}}, {1, {30, 8, 2, 40, 0, 0}}, {1, {20, 5, 4, 24, 0, 0}},
        {2, {12, 8, 2, 40, 0, 0}}, {3, {30, 8, 2, 30, 0, 0}}, {4, {30, 8, 2, 30, 24, 8}},
        {5, {26, 8, 2, 40, 0, 0}}, {5, {12, 5, 4, 34, 0, 0}}, {6, {14, 8, 2, 40, 0, 0}},
        {7, {40, 8, 2, 30, 0, 0}}, {7, {20, 5, 4, 24, 0, 0}},
    };
    // the Q2 sample's results, for the chart
    Open("composite_q2.zvx");
    ASSERT_TRUE(Calculate());
    TempDir dir;
    std::vector<picture_texts::SPicture> saved;
    GraphRect section{};
    CPlotarin2D::ObserveSavedPictures(
        [&](const CPlotarin2D& graph, const PrintedScene& printed, const std::string&) {
            saved.push_back(picture_texts::Snapshot(graph, printed, "section"));
        });
    for (const auto& [c, kind] : [&] {
             // the section alone, and beside its chart (which prints it smaller)
             std::vector<std::pair<Case, int>> all;
             for (const Case& c : cases)
                 for (const int kind : {0, 3}) all.emplace_back(c, kind);
             return all;
         }()) {
        SCOPED_TRACE(Format("type %i, kind %i", c.type, kind));
        // Q2's types with its six bars
        const bool q2 = c.type == 0 || c.type == 1 || c.type == 2 || c.type == 5;
        Preview(q2 ? "Q2" : "Q1");
        Sizes(c.type, c.sizes);
        saved.clear();
        g2.SetPrintedBox(kind == 0 ? 10 : 15, 10);  // as the document prints the picture
        ASSERT_EQ(Draw(c.type, 0, kind), 1) << h1.m_strDrawNote;
        ASSERT_TRUE(g2.SaveEmf(dir / "section.emf"));
        ASSERT_EQ(saved.size(), 1u);
        const picture_texts::SPicture& picture = saved[0];
        // the section's outline: its filled parts, in the picture of the section alone
        if (kind == 0) {
            section = {1e300, 1e300, -1e300, -1e300};
            for (const GraphObject& o : picture.objects)
                for (const GraphShape& shape : o.shapes)
                    if (shape.kind == GraphShapeKind::Path && shape.filled)
                        for (const GraphPoint& q : shape.points)
                            section = {std::min(section.x1, q.x), std::min(section.y1, q.y),
                                       std::max(section.x2, q.x), std::max(section.y2, q.y)};
        }
        int labels = 0;
        for (const GraphObject& o : picture.objects) {
            if (o.op != 7 || o.shapes.empty() || o.shapes[0].text.rfind('Q', 0) != 0) continue;
            const GraphShape& label = o.shapes[0];
            ++labels;
            const GraphPoint at = label.points[0];
            EXPECT_GE(at.x, section.x1) << label.text;
            EXPECT_LE(at.x + label.width, section.x2) << label.text;
            EXPECT_GE(at.y, section.y1) << label.text;
            EXPECT_LE(at.y + label.height, section.y2) << label.text;
        }
        EXPECT_GE(labels, 2);
        // what the checks find about the labels (a 2 cm span's own number is not this test's)
        std::vector<std::string> found = picture_texts::Findings(picture, 8.0);
        for (std::string& f : picture_texts::DimensionFindings(picture)) found.push_back(std::move(f));
        std::string all;
        for (const std::string& f : found)
            if (f.find("\"Q") != std::string::npos) all += f + "\n";
        EXPECT_TRUE(all.empty()) << all;
    }
    CPlotarin2D::ObserveSavedPictures({});
}

}  // namespace

// The lap joint's picture drawn from the sample position: the views and the lap's outline by
// its kind, the reinforcement plates, the fasteners, the loads of a load case and the
// utilisation chart from the results; damaged sizes stay drawable.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "connection/drawings/anschluss_draw.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/vistrom/scene_2d.h"
#include "platform/zvdom/zvdom.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/connection/drawings/covered_edges.h"
#include "tests/connection/drawings/dimension_log.h"
#include "tests/connection/drawings/graph_calls.h"
#include "tests/connection/drawings/logged_numbers.h"
#include "tests/support/build_paths.h"

namespace lap_draw {
namespace {

class LapDrawing : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        doc = ZVDOM_OpenDoc(SourcePath("examples/lap_joint_h2.zvx"));
        input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
        result = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "result");
        ZVDOM_SetInt(result, "maxLF", 1);
        lf = ZVDOM_AddChildElement(result, "LF_1");
        erg = ZVDOM_AddChildElement(lf, "Erg_0");
    }
    void TearDown() override {
        ZVDOM_CloseDoc(doc);
        ShippedMaterials::TearDown();
    }
    void Draw(bool bResults, int nItem, bool with3D = true) {
        CAnschlussDraw drawing;
        drawing.SetViews(&g2, with3D ? &g3 : nullptr);
        drawing.Draw(input, input, result, 1, true, false, bResults, nItem, 0);
    }
    std::vector<std::string> Args(const std::string& name) const {
        std::vector<std::string> out;
        for (const GraphCall& c : g2.Log().Calls())
            if (c.name == name) out.push_back(c.args);
        return out;
    }
    using Dim = LoggedDim;
    std::vector<Dim> Dims2D(const std::string& op = "DrawDimension") const { return LoggedDims(g2, op); }
    void ExpectDims(std::initializer_list<ExpectedDim> rows) const { ExpectLoggedDims(g2, rows); }
    // The 3D calls after the pick code `code`: (name, args).
    std::vector<std::pair<std::string, std::string>> Calls3D(int code) const {
        std::vector<std::pair<std::string, std::string>> out;
        std::string pick;
        for (const GraphCall& c : g3.Log().Calls()) {
            if (c.name == "SetPickId3D")
                pick = c.args;
            else if (pick == std::to_string(code) + ", 0")
                out.emplace_back(c.name, c.args);
        }
        return out;
    }
    ZVHANDLE Child(const char* name) const { return ZVDOM_FindFirstChild(input, name); }
    int Count2D(int op) const {
        return static_cast<int>(std::count_if(g2.Objects().begin(), g2.Objects().end(),
                                              [&](const GraphObject& o) { return o.op == op; }));
    }
    ZVHANDLE doc = 0, input = 0, result = 0, lf = 0, erg = 0;
    CPlotarin2D g2;
    CPlotarin3D g3;
};

// The lying sample 12/24 with a1,t = 8.4, three bolts at 8.4: L = 2 (8.4 + 8.4) = 33.6,
// x0 = 36, XE = 36 + 33.6 + 36 = 105.6, zP = min(-60, -60) = -60, XS = XE + 50.
TEST_F(LapDrawing, LyingLapDrawsItsThreeViewsAndPlates) {
    Draw(false, 0);
    const auto polygons = Args("DrawPolygon");
    ASSERT_GE(polygons.size(), 3u);  // the three views first, then the fasteners' symbols
    EXPECT_NE(polygons[0].find("105.6"), std::string::npos) << polygons[0];  // the elevation to XE
    EXPECT_NE(polygons[2].find("155.6"), std::string::npos) << polygons[2];  // the section at XS
    // the lap's edges in the elevation: x0 = 36 up to h/2, the lap face at h/2 from x0 to xR
    const auto lines = Args("DrawLine");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "36, 0, 36, 12"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "36, 12, 69.6, 12"), lines.end());
    // the glued-on plates: both ends in the elevation and both faces in the plan view
    EXPECT_EQ(Args("DrawRectangle").size(), 6u);
    // the lap's outline in 3D and the member's box
    EXPECT_FALSE(g3.Objects().empty());
}

TEST_F(LapDrawing, KindsOfLapDrawTheirOwnOutline) {
    struct Row {
        int schnitt;
        const char* edge;  // an edge of the elevation only this kind has
    };
    for (const Row r : {Row{10, "36, 0, 36, 24"}, Row{11, "36, 0, 48, 24"}, Row{20, "36, 0, 36, 12"}}) {
        ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "anschluss"), "Schnitt", r.schnitt);
        CPlotarin2D graph;
        CAnschlussDraw drawing;
        drawing.SetViews(&graph, nullptr);
        drawing.Draw(input, input, result, 1, true, false, false, 0, 0);
        std::vector<std::string> lines;
        for (const GraphCall& c : graph.Log().Calls())
            if (c.name == "DrawLine") lines.push_back(c.args);
        EXPECT_NE(std::find(lines.begin(), lines.end(), r.edge), lines.end()) << r.schnitt;
    }
}

// The lying lap's chart: fasteners, stresses, shear, the lap under transverse tension (which the
// verdict counts whether or not it is reinforced) and the glued-on plates that reinforce it.
TEST_F(LapDrawing, ChartShowsTheLyingLapsUtilisationsWithTheLapUnderTensionBesideItsReinforcement) {
    ZVDOM_SetDouble(erg, "relF", 0.6);
    ZVDOM_SetDouble(erg, "relPressung", 0.2);
    ZVDOM_SetDouble(erg, "rel_Sigma1", 0.7);
    ZVDOM_SetDouble(erg, "relQ_A", 0.3);
    ZVDOM_SetDouble(lf, "relTd", 0.9);
    ZVDOM_SetDouble(lf, "rel_tefd", 0.1);
    ZVDOM_SetDouble(lf, "rel_st0d", 1.2);
    Draw(true, -1, false);
    const auto bars = Args("DrawRectangle");
    ASSERT_EQ(bars.size(), 5u);
    // a bar's height is its utilisation times 30, cut at 1.5
    const std::vector<double> heights = {0.6 * 30, 0.7 * 30, 0.3 * 30, 0.9 * 30, 1.2 * 30};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE(bars[i]);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_EQ(std::sscanf(bars[i].c_str(), "%lf, %lf, %lf, %lf", &x1, &y1, &x2, &y2), 4);
        EXPECT_NEAR(std::fabs(y2 - y1), heights[i], 1e-6);
    }
}

TEST_F(LapDrawing, DamagedSizesStayDrawable) {
    const ZVHANDLE beam = ZVDOM_FindFirstChild(input, "balken");
    ZVDOM_SetDouble(beam, "b", 0);
    ZVDOM_SetDouble(beam, "h", 1e300);
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(input, "Gruppe"), "aup", std::nan(""));
    ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "Gruppe"), "AnzF", 2000000000);
    ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "Verstaerkung"), "out", 0);
    Draw(false, 0);
    for (const std::string& p : Args("DrawPolygon")) {
        EXPECT_EQ(p.find("nan"), std::string::npos) << p;
        EXPECT_EQ(p.find("inf"), std::string::npos) << p;
    }
}

// The lying sample's dimension lines and labels: b 12, h 24, three by two bolts 12 mm at arp 8.4,
// aup 8.4, aus 4.8, ars 3.6; outer plates lb 20, tb 2.7. xL = 36, xR = 69.6, XE = 105.6,
// zP = −60, yM = −54, the cross-section at XE + 50. Number labels reach the 2D control empty.
TEST_F(LapDrawing, LyingLapDimensionsAndLabels) {
    Draw(false, 0);
    ExpectDims({
        {"width in the section", "2, 2", {155.6, 0, 167.6, 0, 0, -10}, "", 0, 0},
        {"width in the plan", "2, 2", {0, -60, 0, -48, -10, 0}, "", 0, 0},
        {"height in the section", "3, 2", {167.6, 0, 167.6, 24, 10, 0}, "", 0, 0},
        {"lower half, below 30 on the inner side", "4, 0", {105.6, 0, 105.6, 12, 10, 0}, "", 1, -1},
        {"upper half", "4, 0", {105.6, 12, 105.6, 24, 10, 0}, "", 1, 0},
        {"end distance", "5, 0", {36, 0, 44.4, 0, 0, -70}, "", 1, -1},
        {"edge distance", "5, 0", {105.6, -60, 105.6, -56.4, 10, 0}, "", 1, -1},
        {"spacing along", "6, 0", {44.4, 0, 52.8, 0, 0, -70}, "", 1, 0},
        {"spacing across", "15, 0", {105.6, -56.4, 105.6, -51.6, 10, 0}, "", 1, 0},
        {"lap length", "12, 0", {36, 0, 69.6, 0, 0, -15}, "", 1, 0},
        {"plate length", "16, 0", {69.6, -60, 89.6, -60, 0, -10}, "", 1, 0},
    });
    // the fasteners: 3 · 2 = 6, at the middle of the lap; the plates' thickness in mm
    const auto labels = Dims2D("DrawLeaderText");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].pick, "13, 0");
    EXPECT_EQ(labels[0].text, "6 \xC3\x98 12 mm");
    EXPECT_EQ((std::vector<double>(labels[0].v, labels[0].v + 4)),
              (std::vector<double>{52.8, -54, 42.8, -45}));
    EXPECT_EQ(labels[1].pick, "17, 0");
    EXPECT_EQ(labels[1].text, "t = 27.0 mm");
    EXPECT_NEAR(labels[1].v[1], -60 + 12 + 1.35, 1e-9);
    // 3D: the number formats reach the control; the labels at their leaders' ends
    const auto half = Calls3D(4);
    ASSERT_FALSE(half.empty());
    EXPECT_EQ(half[0].second, "[36, 0, 0], [36, 0, 12], [36, -10, 24], [0, 0, 1], \"%.1lf\"");
    const auto plate = Calls3D(16);
    ASSERT_FALSE(plate.empty());
    EXPECT_NE(plate[0].second.find("\"%.1f\""), std::string::npos) << plate[0].second;
    const auto text = Calls3D(17);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text[0].first, "DrawPolyline3D");
    EXPECT_EQ(text[1].first, "DrawText3D");
    EXPECT_NE(text[1].second.find("t = 27.0 mm"), std::string::npos);
}

// An upright lap with two groups 30 apart: L = 2 (8.4 + 8.4) + 30 = 63.6, xR = 99.6, XE = 135.6,
// the cross-section at XE + 50. The edge spacings stand 10 beside the lap end (two groups); the
// distance a between the groups' centres; the fastener label at xL + arp + a.
TEST_F(LapDrawing, UprightLapWithTwoGroups) {
    ZVDOM_SetInt(Child("anschluss"), "Schnitt", 10);
    ZVDOM_SetInt(Child("anschluss"), "Gruppen", 1);
    ZVDOM_SetDouble(Child("anschluss"), "Abstand", 30);
    Draw(false, 0);
    ExpectDims({
        {"width in the section", "2, 2", {185.6, 0, 197.6, 0, 0, -12}, "", 0, 0},
        {"width at the end", "2, 2", {135.6, -60, 135.6, -48, 10, 0}, "", 0, 0},
        {"height in the section", "3, 2", {197.6, 0, 197.6, 24, 12, 0}, "", 0, 0},
        {"height at the start", "3, 2", {0, 0, 0, 24, -10, 0}, "", 0, 0},
        {"half width", "4, 0", {36, -60, 36, -54, -30, 0}, "", 1, 0},
        {"end distance", "5, 2", {36, 0, 44.4, 0, 0, -10}, "", 1, -1},
        // across, beside the section, where the rows stand centred: (24 - 4.8) / 2 = 9.6
        {"edge distance", "1, 0", {185.6, 0, 185.6, 9.6, -10, 0}, "", 1, -1},
        {"spacing along", "6, 2", {44.4, 0, 52.8, 0, 0, -10}, "", 1, 1},
        {"spacing across", "15, 2", {185.6, 9.6, 185.6, 14.4, -10, 0}, "", 1, 1},
        {"distance of the groups", "7, 2", {52.8, 0, 82.8, 0, 0, -20}, "", 1, 0},
        {"lap length", "12, 0", {36, -60, 99.6, -60, 0, -15}, "", 1, 0},
    });
    const auto labels = Dims2D("DrawLeaderText");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text,
              "\xC3\x98"
              "12 mm");
    EXPECT_NEAR(labels[0].v[0], 74.4, 1e-9);
    // the 3D lap length reads the distance's text after its 2D line: empty
    const auto length = Calls3D(12);
    ASSERT_FALSE(length.empty());
    EXPECT_EQ(length[0].second.substr(length[0].second.size() - 2), "\"\"");
    // upright laps have no reinforcement labels
    for (const Dim& d : Dims2D("DrawLeaderText")) EXPECT_NE(d.pick, "17, 0");
}

// The heights of the fasteners (rounded to 0.01) in the part of the picture between x1 and x2:
// the centres of the circles that lay them out, or of the small boxes that draw them from the side.
std::vector<double> FastenerHeights(const CPlotarin2D& g, int op, double x1, double x2) {
    std::vector<double> heights;
    for (const GraphObject& o : g.Objects()) {
        if (o.op != op || o.shapes.empty() || o.shapes[0].points.empty()) continue;
        double lo = 1e300, hi = -1e300, left = 1e300, right = -1e300;
        for (const GraphPoint& p : o.shapes[0].points)
            lo = std::min(lo, p.y), hi = std::max(hi, p.y), left = std::min(left, p.x),
            right = std::max(right, p.x);
        if (left < x1 || right > x2 || hi - lo > 4) continue;
        heights.push_back(std::round((lo + hi) / 2 * 100) / 100);
    }
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    return heights;
}

// An upright lap whose stored edge distance across (3.6) is not the centred one (as an imported
// node stores its own): the section draws the rows where the elevation lays them out, centred
// about mid-depth, and its dimensions measure them there.
TEST_F(LapDrawing, UprightLapsSectionShowsTheRowsWhereTheElevationDoes) {
    ZVDOM_SetInt(Child("anschluss"), "Schnitt", 10);
    Draw(false, 0);
    // the lap from xL = 36 to xR = 69.6 in the elevation; the section from XS = 105.6 + 50,
    // 12 wide, its bolts drawn from the side as outlines
    const std::vector<double> elevation = FastenerHeights(g2, 24, 36, 69.6);
    const std::vector<double> section = FastenerHeights(g2, 5, 155.6 - 10, 167.6 + 10);
    ASSERT_EQ(elevation, (std::vector<double>{9.6, 14.4}));
    EXPECT_EQ(section, elevation);
    ExpectDims({
        {"edge distance", "1, 0", {155.6, 0, 155.6, 9.6, -10, 0}, "", 1, -1},
        {"spacing across", "15, 2", {155.6, 9.6, 155.6, 14.4, -10, 0}, "", 1, 1},
    });
}

// Open designs: spacing design shows "?" for every spacing; number design an undetermined field
// of 2 · aup by 2 · aus and "? * " before the fastener; diameter design the label "?".
TEST_F(LapDrawing, OpenDesignsShowWhatIsUndetermined) {
    ZVDOM_SetInt(Child("anschluss"), "Nachweis", 0);
    ZVDOM_SetInt(Child("anschluss"), "BemAuf", 0);
    Draw(false, 0);
    for (const char* pick : {"5, 0", "6, 0", "15, 0"}) {
        const auto dims = Dims2D();
        EXPECT_TRUE(std::any_of(dims.begin(), dims.end(), [&](const Dim& d) {
            return d.pick == pick && d.text == "?";
        })) << pick;
    }
    const auto spacing3D = Calls3D(5);
    ASSERT_FALSE(spacing3D.empty());
    EXPECT_NE(spacing3D[0].second.find("\"?\""), std::string::npos) << spacing3D[0].second;

    // upright number design, one group: L = 2 (8.4 + 8.4) = 33.6, xR = 69.6
    g2.Log().Reset();
    ZVDOM_SetInt(Child("anschluss"), "Schnitt", 10);
    ZVDOM_SetInt(Child("anschluss"), "BemAuf", 1);
    Draw(false, 0);
    ExpectDims({
        {"field along", "6, 2", {44.4, 0, 61.2, 0, 0, -10}, "?*8.4", 1, 1},
        {"field across", "15, 2", {69.6, 7.2, 69.6, 16.8, 10, 0}, "?*4.8", 1, 0},
    });
    auto labels = Dims2D("DrawLeaderText");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text,
              "? * \xC3\x98"
              "12 mm");
    EXPECT_NEAR(labels[0].v[0], 36 + 8.4 + 8.4, 1e-9);

    g2.Log().Reset();
    ZVDOM_SetInt(Child("anschluss"), "Schnitt", 20);
    ZVDOM_SetInt(Child("anschluss"), "BemAuf", 2);
    Draw(false, 0);
    labels = Dims2D("DrawLeaderText");
    ASSERT_GE(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "?");
    // xc = xL + arp, up to zP − b/2
    EXPECT_EQ((std::vector<double>(labels[0].v, labels[0].v + 4)),
              (std::vector<double>{44.4, -54, 79.4, -66}));
}

// A lying lap reinforced by four screws inside: one row across at each lap end, drawn in the
// elevation (side views at xL and xR) and in the plan; labelled with their count and diameter
// at xR + arp of the screws, with their distances beside the plan.
TEST_F(LapDrawing, ReinforcementScrewsInTwoD) {
    const ZVHANDLE r = Child("Verstaerkung");
    ZVDOM_SetInt(r, "out", 0);
    // the sample stores the reinforcement's group: it is replaced
    ZVDOM_DeleteAllElements(r, "Gruppe");
    const ZVHANDLE g = ZVDOM_AddChildElement(r, "Gruppe");
    ZVDOM_SetInt(g, "Version", 1);
    ZVDOM_SetInt(g, "AnzF", 4);
    ZVDOM_SetInt(g, "AnzS", 1);
    ZVDOM_SetInt(g, "Typ", 1);
    Draw(false, 0);
    // the side views: at xL turned by π/2, at xR by 3π/2 (the lap's bolts there turn by π/2)
    const auto sideView = [&](double x, double m12) {
        const auto transforms = Args("SetTransform");
        return std::any_of(transforms.begin(), transforms.end(), [&](const std::string& a) {
            double v[6] = {};
            return std::sscanf(a.c_str(), "%lf, %lf, %lf, %lf, %lf, %lf", &v[0], &v[1], &v[2], &v[3], &v[4],
                               &v[5]) == 6 &&
                   std::fabs(v[0] - x) < 1e-5 && std::fabs(v[1] - 12) < 1e-9 && std::fabs(v[3] - m12) < 1e-9;
        });
    };
    EXPECT_TRUE(sideView(36, 1));
    EXPECT_TRUE(sideView(69.6, -1));
    const auto labels = Dims2D("DrawLeaderText");
    ASSERT_EQ(labels.size(), 2u);
    const Dim& screws = labels[1];
    EXPECT_EQ(screws.pick, "13, 0");
    EXPECT_EQ(screws.text.rfind("4 ", 0), 0u) << screws.text;
    EXPECT_NEAR(screws.v[1], -54, 1e-9);
    EXPECT_NEAR(screws.v[2], screws.v[0] + 20, 1e-9);
    // the distance from the lap end to the screws, and their edge distance beside the plan
    const double xs = screws.v[0];
    EXPECT_GT(xs, 69.6);
    const auto dims = Dims2D();
    EXPECT_TRUE(std::any_of(dims.begin(), dims.end(), [&](const Dim& d) {
        return d.pick == "13, 0" && std::fabs(d.v[0] - 69.6) < 1e-6 && std::fabs(d.v[2] - xs) < 1e-6 &&
               d.v[5] == -10;
    }));
    EXPECT_TRUE(std::any_of(dims.begin(), dims.end(), [&](const Dim& d) {
        return d.pick == "13, 0" && std::fabs(d.v[0] - 105.6) < 1e-6 && d.v[4] == 25;
    }));
    // without a reinforcement no side views at the lap's ends
    g2.Log().Reset();
    ZVDOM_SetInt(r, "brac", 0);
    Draw(false, 0);
    EXPECT_FALSE(sideView(36, 1));
    EXPECT_FALSE(sideView(69.6, -1));
}

// A lap joint of the member program: the sketch placed into its model (cm to m, z down) at the
// joint, X = globalX − L/200 − 0.03 b = 5 − 0.168 − 0.36, and named in 3D.
TEST_F(LapDrawing, OtherProgramsJointIsPlacedAndNamed) {
    ZVDOM_SetString(input, "progname", "DOZO");
    ZVDOM_SetString(input, "modulename", "H2");
    ZVDOM_SetInt(input, "calc", 21);
    ZVDOM_SetDouble(input, "globalX", 5);
    ZVDOM_SetDouble(input, "hz", 6);
    ZVDOM_SetDouble(input, "TL", 100);
    Draw(false, 0);
    std::vector<std::string> axes, texts;
    for (const GraphCall& c : g3.Log().Calls()) {
        if (c.name == "SetAxes3D") axes.push_back(c.args);
        if (c.name == "DrawText3D") texts.push_back(c.args);
    }
    ASSERT_FALSE(axes.empty());
    float v[12] = {};
    ASSERT_EQ(std::sscanf(axes[0].c_str(), "[%f, %f, %f], [%f, %f, %f], [%f, %f, %f], [%f, %f, %f]", &v[0],
                          &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11]),
              12)
        << axes[0];
    const float expected[12] = {
        5 - 33.6f / 200 - 0.36f, -0.06f, 0.30f, 0.01f, 0, 0, 0, 0.01f, 0, 0, 0, -0.01f};
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(v[i], expected[i], 1e-5) << i;
    ASSERT_FALSE(texts.empty());
    // at the lap's middle (36 + 69.6)/2, below the member
    float at[3] = {};
    ASSERT_EQ(std::sscanf(texts.back().c_str(), "[%f, %f, %f]", &at[0], &at[1], &at[2]), 3);
    EXPECT_NEAR(at[0], 52.8, 1e-5);
    EXPECT_NEAR(at[2], -74, 1e-5);
    EXPECT_NE(texts.back().find("\"Gerbergelenk\""), std::string::npos) << texts.back();
}

// One call of the load arrows in 2D: its pick code, the pen's colour, the operation, its numbers
// and its text.
struct LoadCall {
    int pick;
    COLORREF colour;
    std::string op;
    std::vector<double> numbers;
    std::string text;
};

// The 2D calls under the load pick codes (9 normal force, 10 shear force, 11 moment).
std::vector<LoadCall> LoadCalls2D(const CPlotarin2D& g) {
    std::vector<LoadCall> out;
    COLORREF colour = 0;
    for (const drawing_test::Call& c : drawing_test::Calls(g.Log(), "SetPickId")) {
        if (c.name == "SetPen") colour = static_cast<COLORREF>(c.Numbers().at(0));
        const bool load = c.pick == 9 || c.pick == 10 || c.pick == 11;
        if (load && (c.name == "DrawArrow" || c.name == "DrawMoment" || c.name == "DrawLine"))
            out.push_back({c.pick, colour, c.name, c.Numbers(), c.Text()});
    }
    return out;
}

// Where the load picture's texts meet each other, another load's lines (the arrows, the
// moment's arc and the line that makes room for it) or a moment's circle: "" when nowhere.
std::string LoadPictureClashes(const CPlotarin2D& g) {
    struct Box {
        double x1, y1, x2, y2;
        std::string text;
        const GraphObject* owner;
    };
    std::vector<Box> texts;
    std::vector<std::pair<const GraphObject*, std::vector<GraphPoint>>> paths;
    std::vector<std::array<double, 3>> circles;  // centre and radius
    for (const GraphObject& o : g.Objects()) {
        if (o.pickId < 9 || o.pickId > 11) continue;
        for (const GraphShape& sh : o.shapes) {
            if (sh.kind == GraphShapeKind::Text) {
                const auto corners = TextBoxCorners(sh);
                Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y, sh.text, &o};
                for (const GraphPoint& p : corners) {
                    b.x1 = std::min(b.x1, p.x), b.y1 = std::min(b.y1, p.y);
                    b.x2 = std::max(b.x2, p.x), b.y2 = std::max(b.y2, p.y);
                }
                texts.push_back(b);
            } else if (sh.points.size() >= 2) {
                paths.emplace_back(&o, sh.points);
            }
        }
    }
    for (const GraphCall& c : g.Log().Calls())
        if (c.name == "DrawMoment") {
            const std::vector<double> n = LoggedNumbers(c.args);
            circles.push_back({n.at(0), n.at(1), std::fabs(n.at(4))});
        }
    const auto inside = [](const Box& b, double x, double y) {
        return x > b.x1 && x < b.x2 && y > b.y1 && y < b.y2;
    };
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Box& t = texts[i];
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Box& u = texts[j];
            if (t.x1 < u.x2 && u.x1 < t.x2 && t.y1 < u.y2 && u.y1 < t.y2)
                out += "\"" + t.text + "\" on \"" + u.text + "\"; ";
        }
        for (const auto& [owner, points] : paths) {
            if (owner == t.owner) continue;
            bool hit = false;
            for (std::size_t k = 0; k + 1 < points.size() && !hit; ++k)
                for (int step = 0; step <= 20 && !hit; ++step) {
                    const double f = step / 20.0;
                    hit = inside(t, points[k].x + f * (points[k + 1].x - points[k].x),
                                 points[k].y + f * (points[k + 1].y - points[k].y));
                }
            if (hit) out += "\"" + t.text + "\" on a line; ";
        }
        for (const auto& [x, y, radius] : circles) {
            const double dx = std::max({t.x1 - x, 0.0, x - t.x2}), dy = std::max({t.y1 - y, 0.0, y - t.y2});
            if (std::hypot(dx, dy) < radius) out += "\"" + t.text + "\" in a moment; ";
        }
    }
    return out;
}

// The loads of load case 1 on the sample's member (b 12, h 24, XE = 105.6) as the document
// prints them: N pulls the member apart when positive and presses it when negative, V acts
// down at the right end when positive, M turns on an upright lap only. The values are what the
// position stores ("Nb", "Qz", "My"; another program's position "N", "Q", "M"), the texts the
// values as printed; in the document a load of 0 is left out, the preview shows its symbol.
TEST_F(LapDrawing, LoadArrowsShowTheStoredLoadsOfTheLoadCase) {
    constexpr COLORREF red = kLoadRed, blue = kLoadBlue, white = kDrawingWhite;
    // XE of a straight lap; an oblique cut (h/2) and a dovetail across (b/3) lengthen it by
    // twice their projection
    const double XE = 105.6, X11 = XE + 24, X22 = XE + 8, mid = 12;
    const std::string tN = DrawingText("N"), tV = DrawingText("V"), tM = DrawingText("M");
    // Under compression the moment's symbol and the line that makes room for it stand beyond
    // the normal force's value (the distance is checked below): not compared in the table.
    const double beyond = std::nan("");
    const LoadCall widen{11, white, "DrawLine", {-50 - mid, mid, -50, mid}, ""};
    const LoadCall widenBeyond{11, white, "DrawLine", {beyond, mid, beyond, mid}, ""};
    struct Row {
        const char* name;
        int schnitt;
        double xe;
        bool native, document;
        double N, Q, M;
        std::vector<LoadCall> calls;
        int moments3D;  // labelled moment arrows in 3D
    };
    const std::vector<Row> rows = {
        {"upright, tension, sagging moment",
         10,
         XE,
         true,
         true,
         18,
         3,
         2.5,
         {{9, red, "DrawArrow", {XE + 50, mid, 5, 0, 20}, "18.00"},
          {9, red, "DrawArrow", {-50, mid, -5, 0, 20}, "18.00"},
          widen,
          {11, blue, "DrawMoment", {XE + 50, mid, -5, 0, -10}, "2.50"},
          {11, blue, "DrawMoment", {-50, mid, 5, 0, 10}, "2.50"},
          {10, blue, "DrawArrow", {XE + 15, 0, 0, -5, 20}, "3.00"},
          {10, blue, "DrawArrow", {-15, 24, 0, 5, 20}, "3.00"}},
         2},
        {"upright, compression, hogging moment, upward shear",
         11,
         X11,
         true,
         true,
         -18,
         -3,
         -2.5,
         {{9, blue, "DrawArrow", {X11 + 20, mid, -5, 0, 20}, "-18.00"},
          {9, blue, "DrawArrow", {-20, mid, 5, 0, 20}, "-18.00"},
          widenBeyond,
          {11, red, "DrawMoment", {beyond, mid, -5, 0, 10}, "-2.50"},
          {11, red, "DrawMoment", {beyond, mid, 5, 0, -10}, "-2.50"},
          {10, red, "DrawArrow", {X11 + 15, 24, 0, 5, 20}, "-3.00"},
          {10, red, "DrawArrow", {-15, 0, 0, -5, 20}, "-3.00"}},
         2},
        {"upright without moment in the document: no moment symbol",
         10,
         XE,
         true,
         true,
         -7.25,
         4,
         0,
         {{9, blue, "DrawArrow", {XE + 20, mid, -5, 0, 20}, "-7.25"},
          {9, blue, "DrawArrow", {-20, mid, 5, 0, 20}, "-7.25"},
          widenBeyond,
          {10, blue, "DrawArrow", {XE + 15, 0, 0, -5, 20}, "4.00"},
          {10, blue, "DrawArrow", {-15, 24, 0, 5, 20}, "4.00"}},
         2},
        {"upright without loads in the preview: the symbols",
         10,
         XE,
         true,
         false,
         0,
         0,
         0,
         {{9, red, "DrawArrow", {XE + 50, mid, 5, 0, 20}, tN},
          {9, red, "DrawArrow", {-50, mid, -5, 0, 20}, tN},
          widen,
          {11, blue, "DrawMoment", {XE + 50, mid, -5, 0, -10}, tM},
          {11, blue, "DrawMoment", {-50, mid, 5, 0, 10}, tM},
          {10, blue, "DrawArrow", {XE + 15, 0, 0, -5, 20}, tV},
          {10, blue, "DrawArrow", {-15, 24, 0, 5, 20}, tV}},
         2},
        {"lying, compression: a moment is not drawn",
         20,
         XE,
         true,
         true,
         -18,
         3,
         2.5,
         {{9, blue, "DrawArrow", {XE + 20, mid, -5, 0, 20}, "-18.00"},
          {9, blue, "DrawArrow", {-20, mid, 5, 0, 20}, "-18.00"},
          widenBeyond,
          {10, blue, "DrawArrow", {XE + 15, 0, 0, -5, 20}, "3.00"},
          {10, blue, "DrawArrow", {-15, 24, 0, 5, 20}, "3.00"}},
         0},
        {"lying, tension",
         22,
         X22,
         true,
         true,
         12,
         1.5,
         0,
         {{9, red, "DrawArrow", {X22 + 50, mid, 5, 0, 20}, "12.00"},
          {9, red, "DrawArrow", {-50, mid, -5, 0, 20}, "12.00"},
          widen,
          {10, blue, "DrawArrow", {X22 + 15, 0, 0, -5, 20}, "1.50"},
          {10, blue, "DrawArrow", {-15, 24, 0, 5, 20}, "1.50"}},
         0},
        {"another program's upright lap, compression",
         10,
         XE,
         false,
         true,
         -9,
         2,
         1.5,
         {{9, blue, "DrawArrow", {XE + 20, mid, -5, 0, 20}, "-9.00"},
          {9, blue, "DrawArrow", {-20, mid, 5, 0, 20}, "-9.00"},
          widenBeyond,
          {11, blue, "DrawMoment", {beyond, mid, -5, 0, -10}, "1.50"},
          {11, blue, "DrawMoment", {beyond, mid, 5, 0, 10}, "1.50"},
          {10, blue, "DrawArrow", {XE + 15, 0, 0, -5, 20}, "2.00"},
          {10, blue, "DrawArrow", {-15, 24, 0, 5, 20}, "2.00"}},
         2},
    };
    const ZVHANDLE load = Child("lasten_0");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ZVDOM_SetInt(Child("anschluss"), "Schnitt", r.schnitt);
        ZVDOM_SetString(input, "progname", r.native ? "ZARN" : "DOZO");
        ZVDOM_SetInt(input, "calc", r.native ? 0 : 21);
        // the keys of the other kind of position hold other values, which must not be shown
        const char* const nativeKeys[] = {"Nb", "Qz", "My"};
        const char* const otherKeys[] = {"N", "Q", "M"};
        const double values[] = {r.N, r.Q, r.M};
        for (int i = 0; i < 3; ++i) {
            ZVDOM_SetDouble(load, r.native ? nativeKeys[i] : otherKeys[i], values[i]);
            ZVDOM_SetDouble(load, r.native ? otherKeys[i] : nativeKeys[i], 99);
        }
        CPlotarin2D graph;
        CPlotarin3D graph3;
        CAnschlussDraw drawing;
        drawing.SetViews(&graph, &graph3);
        drawing.SetDocumentPicture(r.document);
        drawing.Draw(input, input, result, 1, false, true, false, 0, 0);

        const std::vector<LoadCall> calls = LoadCalls2D(graph);
        EXPECT_EQ(calls.size(), r.calls.size());
        if (calls.size() != r.calls.size()) continue;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            SCOPED_TRACE(i);
            const LoadCall &got = calls[i], &want = r.calls[i];
            EXPECT_EQ(got.pick, want.pick);
            EXPECT_EQ(got.colour, want.colour);
            EXPECT_EQ(got.op, want.op);
            EXPECT_EQ(got.text, want.text);
            ASSERT_EQ(got.numbers.size(), want.numbers.size());
            for (std::size_t k = 0; k < got.numbers.size(); ++k)
                if (!std::isnan(want.numbers[k])) {
                    EXPECT_NEAR(got.numbers[k], want.numbers[k], 1e-4) << k;
                }
        }
        // The moment stands as far off both ends, at least 50, where its line ends on the left.
        double line = 0;
        std::vector<double> moments;
        for (const LoadCall& c : calls) {
            if (c.op == "DrawLine") line = c.numbers[2];
            if (c.op == "DrawMoment") moments.push_back(c.numbers[0]);
        }
        EXPECT_LE(line, -50 + 1e-4);
        if (!moments.empty()) {
            ASSERT_EQ(moments.size(), 2u);
            EXPECT_NEAR(moments[0] - r.xe, -line, 1e-4);
            EXPECT_NEAR(moments[1], line, 1e-4);
        }
        // Every value and symbol is readable: off the other labels, arrows and moments.
        EXPECT_EQ(LoadPictureClashes(graph), "");

        // 3D: each force by an arrow at both ends pointing as in 2D, the moment by two pairs
        std::vector<std::vector<double>> axial, shear;
        std::vector<std::string> momentTexts;
        for (const drawing_test::Call& c : drawing_test::Calls(graph3.Log(), "SetPickId3D")) {
            if (c.name != "DrawArrow3D") continue;
            if (c.pick == 9) axial.push_back(c.Numbers());
            if (c.pick == 10) shear.push_back(c.Numbers());
            if (c.pick == 11) momentTexts.push_back(c.Text());
        }
        const double sN = r.N >= 0 ? -1 : 1, dN = r.N >= 0 ? 50 : 20, u = r.Q >= 0 ? 1 : -1;
        ASSERT_EQ(axial.size(), 2u);
        EXPECT_EQ(axial[0], (std::vector<double>{-dN, 6, mid, sN, 0, 0, 3, 30 * sN}));
        EXPECT_NEAR(axial[1][0], r.xe + dN, 1e-4);
        EXPECT_EQ((std::vector<double>(axial[1].begin() + 1, axial[1].end())),
                  (std::vector<double>{6, mid, -sN, 0, 0, 3, 30 * sN}));
        ASSERT_EQ(shear.size(), 2u);
        EXPECT_EQ(shear[0], (std::vector<double>{-15, 6, mid + 15 * u, 0, 0, u, 3, 30 * u}));
        EXPECT_EQ(momentTexts.size(), 2u * static_cast<std::size_t>(r.moments3D));
        const std::string tM3 = r.M != 0 ? DrawingNumber("%.2lf", r.M) : tM;
        EXPECT_EQ(std::count(momentTexts.begin(), momentTexts.end(), tM3), r.moments3D);
    }
}

// The glued-on plates lie over the lap's ends in the elevation: every kind of lap keeps its cut
// there visible, with the plates drawn in the default colours.
TEST_F(LapDrawing, PlatesLeaveTheLapsCutVisible) {
    for (const int schnitt : {10, 11, 12, 20, 21, 22}) {
        SCOPED_TRACE(schnitt);
        ZVDOM_SetInt(Child("anschluss"), "Schnitt", schnitt);
        g2.Log().Reset();
        Draw(false, 0, false);
        const auto calls = drawing_test::Calls(g2.Log(), "SetPickId");
        // the plates are there: four rectangles at the lap's ends and beside it in the plan
        EXPECT_EQ(drawing_test::Named(calls, "DrawRectangle").size(), 6u);
        const auto covered = drawing_test::CoveredEdges(calls);
        EXPECT_TRUE(covered.empty()) << covered.front();
    }
}

}  // namespace
}  // namespace lap_draw

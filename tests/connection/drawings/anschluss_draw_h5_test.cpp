#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/drawings/anschluss_draw.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "tests/connection/calc/fixture_h5.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/connection/drawings/dimension_log.h"
#include "tests/connection/drawings/load_symbols.h"

namespace slotted_drawing {
namespace {

class SlottedSketch : public ShippedMaterials {
protected:
    void Draw(int loadCase, bool dims, bool loads, bool results, int item) {
        CAnschlussDraw drawing;
        drawing.SetViews(&g2, &g3);
        drawing.Draw(doc.input, doc.input, doc.result, loadCase, dims, loads, results, item, 0);
    }
    std::vector<std::string> Args2D(const std::string& name) const {
        std::vector<std::string> out;
        for (const GraphCall& c : g2.Log().Calls())
            if (c.name == name) out.push_back(c.args);
        return out;
    }
    using Dim = LoggedDim;
    std::vector<Dim> Dims2D(const std::string& op = "DrawDimension") const { return LoggedDims(g2, op); }
    bool HasDim(const std::string& pick, std::array<double, 6> v, const std::string& text, int decimals,
                int side) const {
        return HasLoggedDim(Dims2D(), pick, v, text, decimals, side);
    }
    std::string DimsText() const { return LoggedDimsText(Dims2D()); }
    std::vector<std::string> Args3D(const std::string& name) const {
        std::vector<std::string> out;
        for (const GraphCall& c : g3.Log().Calls())
            if (c.name == name) out.push_back(c.args);
        return out;
    }
    bool Has2D(const std::string& name, const std::string& args) const {
        const auto all = Args2D(name);
        return std::find(all.begin(), all.end(), args) != all.end();
    }
    // A hinged splice: 3 fasteners along at 10 cm, end distance 15, plate end distance 12.
    void HingedSplice() {
        ZVDOM_SetInt(doc.anschluss, "System", 0);
        for (const auto& [key, value] : {std::pair{"AnzF", 3.0}, {"aup", 10.0}, {"arp", 15.0}, {"abr", 12.0}})
            ZVDOM_SetDouble(doc.group0, key, value);
        ZVDOM_SetInt(doc.group0, "Anz", 6);
        ZVDOM_SetString(doc.group0, "AktiveVM", "111111");
    }
    SlottedSample doc;
    CPlotarin2D g2;
    CPlotarin3D g3;
};

// Half a field 10 · (3 − 1)/2 = 10, S0 = 12 + 15 + 20 + 0 = 47, W = 96: the plate from −48 to 48, the
// right member from 1 to 48 + 1.5 · 16 = 72; member 24 high, plate 200 mm centred: 2 to 22.
TEST_F(SlottedSketch, HingedSpliceGeometry) {
    HingedSplice();
    Draw(1, false, false, false, 0);
    EXPECT_TRUE(Has2D("DrawPolygon", "4, [1, 72, 72, 1], [0, 0, 24, 24]"))
        << ::testing::PrintToString(Args2D("DrawPolygon"));
    EXPECT_TRUE(Has2D("DrawPolygon", "4, [-72, -1, -1, -72], [0, 0, 24, 24]"));
    EXPECT_TRUE(Has2D("DrawPolygon", "4, [1, 48, 48, 1], [2, 2, 22, 22]"));
    EXPECT_TRUE(Has2D("DrawPolygon", "4, [-48, -1, -1, -48], [2, 2, 22, 22]"));
}

// Rigid with "Abstand" 0: a = 50, S0 = 97, W = 196.
TEST_F(SlottedSketch, RigidSpliceTakesTheDefaultLeverArm) {
    HingedSplice();
    ZVDOM_SetString(doc.anschluss, "Art", "Biegesteifer Anschluss");
    ZVDOM_SetDouble(doc.anschluss, "Abstand", 0);
    Draw(1, false, false, false, 0);
    EXPECT_TRUE(Has2D("DrawPolygon", "4, [1, 98, 98, 1], [2, 2, 22, 22]"));
}

// End anchorage with "a" 0: protrusion 5, the plate from −4, the end plate from −5.5 to −4, no left
// member; the cross-section at −3 · 16 without dimensions.
TEST_F(SlottedSketch, EndAnchorageWithEndPlate) {
    ZVDOM_SetDouble(doc.blech, "a", 0);
    Draw(1, false, false, false, 0);
    EXPECT_TRUE(Has2D("DrawPolygon", "4, [-5.5, -4, -4, -5.5], [0, 0, 24, 24]"));
    EXPECT_TRUE(Has2D("DrawPolygon", "4, [-4, 1, 1, -4], [2, 2, 22, 22]"));
    EXPECT_TRUE(Has2D("DrawPolygon", "4, [-56, -40, -40, -56], [0, 0, 24, 24]"));
    for (const std::string& args : Args2D("DrawPolygon"))
        EXPECT_EQ(args.find("-1, -1"), std::string::npos) << args;
}

// Two plates flush with the underside: the cross-section's plates at XC ∓ 16/6 from 0 to 20.
TEST_F(SlottedSketch, TwoPlatesFlushBelow) {
    ZVDOM_SetInt(doc.anschluss, "Anz_Bleche", 1);
    ZVDOM_SetInt(doc.anschluss, "Mittig", 1);
    Draw(1, false, false, false, 0);
    // XC = −3 · 16 = −48 without dimensions; e = 16/6; half the plate 0.4
    int plates = 0;
    for (const std::string& a : Args2D("DrawPolygon"))
        plates += (a.rfind("4, [-51.066666", 0) == 0 || a.rfind("4, [-45.733333", 0) == 0) &&
                  a.find("], [0, 0, 20, 20]") != std::string::npos;
    EXPECT_EQ(plates, 2) << ::testing::PrintToString(Args2D("DrawPolygon"));
}

// The charts alone: member, plate and group at x = 0, 100, 200 from the results of the set.
TEST_F(SlottedSketch, ChartsAloneAndNothingWithoutAGraph) {
    ZVHANDLE set = ZVDOM_AddChildElement(doc.result, "LF_0");
    ZVDOM_SetDouble(ZVDOM_AddChildElement(set, "Erg_0"), "relF", 0.83);
    Draw(0, false, false, true, -1);
    EXPECT_TRUE(Args2D("DrawPolygon").size() < 40u);
    bool bar = false;
    for (const std::string& a : Args2D("DrawText"))
        if (a.find("Blech") != std::string::npos) bar = true;
    EXPECT_TRUE(bar) << ::testing::PrintToString(Args2D("DrawText"));
    CAnschlussDraw none;
    none.Draw(doc.input, doc.input, doc.result, 1, true, true, true, 0, 0);  // no graph: nothing, no crash
}

// The plate's chart is titled by the number of plates.
TEST_F(SlottedSketch, PlateChartTitledByThePlates) {
    ZVDOM_SetDouble(ZVDOM_AddChildElement(ZVDOM_AddChildElement(doc.result, "LF_0"), "Erg_0"), "relF", 0.5);
    for (const auto& [plates, title] : {std::pair{0, "\"Blech\""}, std::pair{1, "\"Bleche\""}}) {
        ZVDOM_SetInt(doc.anschluss, "Anz_Bleche", plates);
        g2.Log().Reset();
        Draw(0, false, false, true, -1);
        const auto texts = Args2D("DrawText");
        const auto titled = [&](const std::string& t) {
            return std::any_of(texts.begin(), texts.end(),
                               [&](const std::string& a) { return a.ends_with(t); });
        };
        EXPECT_TRUE(titled(title)) << plates;
        EXPECT_FALSE(titled(plates ? "\"Blech\"" : "\"Bleche\"")) << plates;
    }
}

// The loads: N = 60 as tension (red, at XR + 50 pointing outward), V = 5 downwards on the right.
TEST_F(SlottedSketch, LoadArrows) {
    Draw(1, false, true, false, 0);
    const auto arrows = Args2D("DrawArrow");
    ASSERT_GE(arrows.size(), 2u);
    bool tension = false;
    for (const std::string& a : arrows)
        if (a.find("60.0") != std::string::npos) tension = true;
    EXPECT_TRUE(tension) << ::testing::PrintToString(arrows);
}

// A load picture's moments stand clear of the axial forces, their arrows and their values, on
// both sides of a splice and at the end plate, whichever way either acts.
TEST_F(SlottedSketch, MomentsClearOfTheAxialForces) {
    struct Case {
        int system;
        double n, m;
    };
    const Case cases[] = {{0, 60, 1.5},   {0, 60, -1.5}, {0, -40, 1.5},
                          {0, -40, -1.5}, {1, 60, 1.5},  {1, -40, -1.5}};
    for (const Case c : cases) {
        ZVDOM_SetInt(doc.anschluss, "System", c.system);
        ZVDOM_SetDouble(doc.Load(0), "Nb", c.n);
        ZVDOM_SetDouble(doc.Load(0), "My", c.m);
        g2.Clear();
        Draw(1, false, true, false, 0);
        const auto axial = drawing_test::SymbolsOf(g2, drawing_test::kArrowOp, 10);
        const auto moments = drawing_test::SymbolsOf(g2, drawing_test::kMomentOp, 12);
        const std::size_t sides = c.system == 0 ? 2u : 1u;
        ASSERT_EQ(axial.size(), sides) << c.system;
        ASSERT_EQ(moments.size(), sides) << c.system;
        EXPECT_EQ(drawing_test::Meeting(axial, moments), "")
            << "system " << c.system << ", N " << c.n << ", M " << c.m;
    }
}

// A damaged number design: counts beyond any int are bounded before the sketch computes with
// them, so no row count overflows.
TEST_F(SlottedSketch, DamagedDesignedCountsStayBounded) {
    HingedSplice();
    ZVDOM_SetInt(doc.anschluss, "Nachweis", 0);
    ZVDOM_SetInt(doc.anschluss, "BemAuf", 1);
    ZVHANDLE set = doc.Set(1);
    if (set == 0) set = ZVDOM_AddChildElement(doc.result, "LF_1");
    ZVHANDLE erg = ZVDOM_FindFirstChild(set, "Erg_0");
    if (erg == 0) erg = ZVDOM_AddChildElement(set, "Erg_0");
    ZVDOM_SetString(erg, "AnzF", "-2147483649");
    ZVDOM_SetString(erg, "AnzS", "2147483648");
    Draw(1, true, false, true, 0);
    for (const std::string& args : Args2D("DrawPolygon"))
        EXPECT_EQ(args.find("nan"), std::string::npos) << args;
}

// The sample's dimension lines (end anchorage, hinged, verification): b0 16, h0 24, plate 8 × 200
// centred (zs 1.9, zp 2, zt 22), protrusion 5: xl = −4, S0 = 1.56 + 8.4 + 2 · 9 = 27.96,
// xr = −4 + 27.96 + 5 = 28.96, XR = xr + 24 = 52.96, XC = −5 − 60 − 8 = −73; the rows centred:
// ars = (24 − 4)/2 = 10. Number labels reach the 2D control empty, it prints the length.
TEST_F(SlottedSketch, DimensionLinesOfTheSample) {
    Draw(1, true, false, false, 0);
    ExpectLoggedDims(
        g2, {
                {"edge distance across", "15, 2", {52.96, 0, 52.96, 10, 10, 0}, "", 1, -1},
                {"row spacing across", "15, 2", {52.96, 10, 52.96, 14, 10, 0}, "", 1, 0},
                {"plate thickness over the section", "2, 2", {-73.4, 24, -72.6, 24, 0, 10}, "", 1, 0},
                {"plate height in the section", "3, 2", {-65, 2, -65, 22, 10, 0}, "", 0, 0},
                {"plate height at the end", "3, 2", {62.96, 2, 62.96, 22, 10, 0}, "", 0, 0},
                {"plate length", "1, 0", {-4, 0, 28.96, 0, 0, -30}, "", 1, 0},
                {"member width", "5, 2", {-81, 0, -65, 0, 0, -25}, "", 0, 0},
                {"member height", "6, 2", {62.96, 0, 62.96, 24, 20, 0}, "", 0, 0},
                {"end distance at the joint", "18, 2", {1, 0, 9.4, 0, 0, -10}, "", 1, 0},
                {"end distance at the plate's end", "20, 2", {27.4, 0, 28.96, 0, 0, -20}, "", 1, 0},
                {"first spacing", "17, 2", {9.4, 0, 15.4, 0, 0, -10}, "", 1, 1},
                {"protrusion", "16, 2", {-4, 0, 1, 0, 0, -10}, "", 1, -1},
            });
    // no lever arm of a hinged joint, no left-hand lines of an anchorage
    for (const Dim& d : Dims2D()) {
        EXPECT_NE(d.pick, "9, 2");
        EXPECT_GE(d.v[0], -81.0 - 1e-9) << d.pick;
    }
    // the fastener: x0 = 1 + 8.4, y0 = 1.9 + 10, up to h0 + 5
    const auto labels = Dims2D("DrawLeaderText");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].pick, "13, 0");
    EXPECT_EQ(labels[0].text,
              "\xC3\x98"
              "12 mm");
    EXPECT_NEAR(labels[0].v[0], 9.4, 1e-9);
    EXPECT_NEAR(labels[0].v[1], 11.9, 1e-9);
    EXPECT_NEAR(labels[0].v[3], 29, 1e-9);
    // 3D: the number formats reach the control; the label at the leader's end
    const auto dims3 = Args3D("DrawDimension3D");
    EXPECT_GE(std::count_if(dims3.begin(), dims3.end(),
                            [](const std::string& a) { return a.find("\"%.1f\"") != std::string::npos; }),
              5);
    const auto texts3 = Args3D("DrawText3D");
    ASSERT_FALSE(texts3.empty());
    EXPECT_NE(texts3.back().find("[4.4"), std::string::npos) << texts3.back();
    EXPECT_NE(texts3.back().find("12 mm"), std::string::npos) << texts3.back();
}

// Open designs (no results): spacing design shows "?" on the spacings under pick code 1; number
// design dimensions the dashed fields (2 · aup long, 2 · aus high) with "?*" and the spacing and
// names the fastener "? * Ø…"; diameter design labels the fastener "?" at height 9.
TEST_F(SlottedSketch, OpenDesignsLabelWhatIsUndetermined) {
    ZVDOM_SetInt(doc.anschluss, "Nachweis", 0);
    ZVDOM_SetInt(doc.anschluss, "BemAuf", 0);
    Draw(1, true, false, false, 0);
    EXPECT_TRUE(HasDim("15, 2", {52.96, 0, 52.96, 10, 10, 0}, "?", 1, -1)) << DimsText();
    EXPECT_TRUE(HasDim("1, 0", {9.4, 0, 15.4, 0, 0, -10}, "?", 1, 1)) << DimsText();
    EXPECT_TRUE(HasDim("1, 0", {1, 0, 9.4, 0, 0, -10}, "?", 1, 0)) << DimsText();
    for (const Dim& d : Dims2D()) EXPECT_TRUE(d.pick != "17, 2" && d.pick != "18, 2") << d.pick;

    // number design: two by two, hl = aup = 6: S0 = 1.56 + 8.4 + 12 = 21.96, xr = 22.96, XR = 46.96
    g2.Log().Reset();
    ZVDOM_SetInt(doc.anschluss, "BemAuf", 1);
    Draw(1, true, false, false, 0);
    EXPECT_TRUE(HasDim("17, 2", {9.4, 0, 21.4, 0, 0, -10}, "?*6.0", 1, 1)) << DimsText();
    EXPECT_TRUE(HasDim("15, 2", {46.96, 8, 46.96, 16, 10, 0}, "?*4.0", 1, -1)) << DimsText();
    for (const Dim& d : Dims2D()) EXPECT_FALSE(d.pick == "15, 2" && d.v[1] == 0) << "no edge distance";
    auto labels = Dims2D("DrawLeaderText");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text,
              "? * \xC3\x98"
              "12 mm");

    g2.Log().Reset();
    ZVDOM_SetInt(doc.anschluss, "BemAuf", 2);
    Draw(1, true, false, false, 0);
    labels = Dims2D("DrawLeaderText");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "?");
    EXPECT_EQ(labels[0].v[5], 9);  // the text height
}

// A rigid hinge (s = 2, Abstand 40): group 1 on the right, group 0 on the left with codes 21-24;
// xl = −1 − 18 − 8.4 − 1.56 = −28.96, XL = −52.96; the lever arm between the centres of group 1's
// two fields, x2 = 1 + 8.4 + 9 = 18.4, x1 = x2 + 40, below at −20; a label per group.
TEST_F(SlottedSketch, RigidHingeDimensionsBothSides) {
    ZVDOM_SetInt(doc.anschluss, "System", 2);
    ZVDOM_SetString(doc.anschluss, "Art", "Biegesteifer Anschluss");
    ZVDOM_SetDouble(doc.anschluss, "Abstand", 40);
    Draw(1, true, false, false, 0);
    ExpectLoggedDims(
        g2, {
                {"left edge distance", "21, 2", {-52.96, 0, -52.96, 10, -10, 0}, "", 1, 1},
                {"left end distance at the joint", "23, 2", {-1, 0, -9.4, 0, 0, -10}, "", 1, 0},
                {"left end distance at the plate's end", "24, 2", {-28.96, 0, -27.4, 0, 0, -20}, "", 1, 0},
                {"left first spacing", "22, 2", {-15.4, 0, -9.4, 0, 0, -10}, "", 1, -1},
            });
    EXPECT_TRUE(HasDim("9, 2", {58.4, 0, 18.4, 0, 0, -20}, "", 0, 0)) << DimsText();
    const auto labels = Dims2D("DrawLeaderText");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_NEAR(labels[0].v[0], 49.4, 1e-9);  // 1 + 8.4 + a
    EXPECT_NEAR(labels[1].v[0], -9.4, 1e-9);
}

// The plate length: in verification only when the label is a number (a hinged joint without
// fasteners labels it "l" and leaves it out); with results it is always drawn.
TEST_F(SlottedSketch, PlateLengthNeedsANumberOrResults) {
    ZVDOM_SetInt(doc.group0, "AnzF", 0);
    const auto lengths = [&] {
        int n = 0;
        for (const Dim& d : Dims2D()) n += d.pick == "1, 0" && d.v[5] == -30;
        return n;
    };
    Draw(1, true, false, false, 0);
    EXPECT_EQ(lengths(), 0) << DimsText();
    g2.Log().Reset();
    Draw(1, true, false, true, 0);
    EXPECT_EQ(lengths(), 1) << DimsText();
}

}  // namespace
}  // namespace slotted_drawing

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/drawings/anschluss_draw.h"
#include "framework/helpers/color_scheme.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "tests/connection/calc/fixture_h5.h"
#include "tests/connection/design/design_fixture.h"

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

}  // namespace
}  // namespace slotted_drawing

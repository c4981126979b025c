// The wall panel in the preview's 3D view: ribs and sheathing as boxes where the panel's
// dimensions put them, the dimensions with their values or symbols, the loads as symbols on and
// beside the panel; and the gate by the preview.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "tests/framework/geometry/sketch/sketch_graph_log.h"
#include "tests/modules/tramvel/wall_panel/panel_load.h"

namespace {

using sketch_test::CallsNamed;
using sketch_test::Numbers;

using wall_panel_test::PanelLoad;

class PanelIn3D : public ::testing::Test {
protected:
    void SetUp() override {
        ST1Owner owner;
        owner.moduleName = "T1";
        owner.hasPreview = owner.previewCreated = true;
        t1.SetOwner(owner);
        t1.Rand = 8.0;
        t1.Mitte = 6.0;
        t1.Raehm = 12.0;
        t1.Schwelle = 0.0;  // drawn 5
        t1.Tafel.Breite = 250.0;
        t1.Tafel.Hoehe = 260.0;
        t1.Tafel.t = 16.0;
        t1.Tafel.tBepl1 = 1.5;
        t1.Tafel.tBepl2 = 1.25;
        t1.Tafel.al = 40.0;
        t1.Tafel.am = 0.0;  // (250 - 40) / 3 = 70
        t1.Tafel.ArtBepl1 = "GK";
        t1.Tafel.ArtBepl2 = "OSB";
        t1.Rippen = 3;
        t1.Seiten = 1;
        t1.m_Verbind.m_Diameters = {"2.5 x 60"};
        t1.m_aLasten = {PanelLoad(1, 1, 5.0),  PanelLoad(1, 2, -4.0, 1.0), PanelLoad(0, 2, 3.0),
                        PanelLoad(0, 2, -2.0), PanelLoad(3, 0, 0.5),       PanelLoad(3, 0, -0.5),
                        PanelLoad(2, 2, 1.0)};
        t1.Graph2D = &g2;
        t1.Graph3D = &g3;
    }

    CT1 t1;
    CPlotarin2D g2;
    CPlotarin3D g3;
};

TEST_F(PanelIn3D, RibsAndSheathingAreBoxesWhereTheDimensionsPutThem) {
    t1.DrawSystem();
    const double bT = 250, hT = 260, hM = hT - 12, bF = 5, t = 16;
    const std::vector<std::array<double, 6>> expected = {
        {0, 0, 0, bT, t, bF},
        {0, 0, hM, bT, t, hT},
        {0, 0, bF, 8, t, hM},
        {bT - 8, 0, bF, bT, t, hM},
        {40 - 3, 0, bF, 40 + 3, t, hM},
        {110 - 3, 0, bF, 110 + 3, t, hM},
        {180 - 3, 0, bF, 180 + 3, t, hM},
        {0, 0, 0, bT, -1.5, hT},
        {0, t, 0, bT, t + 1.25, hT},
    };
    const std::vector<GraphCall> boxes = CallsNamed(g3, "DrawBox3D");
    ASSERT_EQ(boxes.size(), expected.size());
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        const std::vector<double> n = Numbers(boxes[b].args);
        ASSERT_EQ(n.size(), 6 + 2u);
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_NEAR(n[k], expected[b][k], 1e-4) << "box " << b << " " << k;
    }
    // the gypsum board white, the other board in the member colour, both marked as sheathing
    std::vector<double> styles;
    for (const GraphCall& c : CallsNamed(g3, "SetStyle3D")) styles.push_back(Numbers(c.args).at(0));
    EXPECT_EQ(styles, (std::vector<double>{0x4521B4, 0x1FFFFFF, 0x1000000 + 0x4521B4, 0x4521B4}));
    EXPECT_NE(CallsNamed(g3, "ShowMessage3D").at(0).args.find("Wandtafel"), std::string::npos);
    EXPECT_EQ(sketch_test::NamesFrom(g3).back(), "Refresh3D");
}

TEST_F(PanelIn3D, DimensionsCarryTheirValueOrTheirSymbol) {
    t1.DrawSystem();
    struct Expected {
        std::string label;
        std::array<double, 9> where;  // from, to, position
    };
    const double bT = 250, hT = 260;
    const std::vector<Expected> expected = {
        {"8.0", {0, 0, 0, 8, 0, 0, 0, 0, -20}},
        {"8.0", {bT - 8, 0, 0, bT, 0, 0, 0, 0, -20}},
        {"40.0", {0, 0, 0, 40, 0, 0, 0, 0, -40}},
        {"6.0", {37, 0, 0, 43, 0, 0, 0, 0, -20}},
        {"am", {40, 0, 0, 110, 0, 0, 0, 0, -40}},
        {"am", {110, 0, 0, 180, 0, 0, 0, 0, -40}},
        {"ar", {180, 0, 0, bT, 0, 0, 0, 0, -40}},
        {"250.0", {0, 0, 0, bT, 0, 0, 0, 0, -60}},
        {"16.0", {bT, 0, 0, bT, 16, 0, bT + 20, 0, 0}},
        {"bF", {bT, 0, 0, bT, 0, 5, bT + 20, 0, 0}},
        {"12.0", {bT, 0, hT - 12, bT, 0, hT, bT + 20, 0, 0}},
        {"260.0", {bT, 0, 0, bT, 0, hT, bT + 40, 0, 0}},
    };
    const std::vector<GraphCall> dims = CallsNamed(g3, "DrawDimension3D");
    ASSERT_EQ(dims.size(), expected.size());
    for (std::size_t d = 0; d < dims.size(); ++d) {
        EXPECT_NE(dims[d].args.find('"' + expected[d].label + '"'), std::string::npos) << dims[d].args;
        const std::vector<double> n = Numbers(dims[d].args);
        ASSERT_GE(n.size(), 9u);
        for (std::size_t k = 0; k < 9; ++k)
            EXPECT_NEAR(n[k], expected[d].where[k], 1e-4) << "dimension " << d;
    }
}

TEST_F(PanelIn3D, LoadsStandOnAndBesideThePanel) {
    t1.DrawSystem();
    const double hT = 260, t = 16;
    const std::vector<GraphCall> arrows = CallsNamed(g3, "DrawArrow3D");
    ASSERT_EQ(arrows.size(), 2u);
    // horizontal at the head rib's middle, pointing into the wall's plane
    EXPECT_EQ(Numbers(arrows[0].args), (std::vector<double>{-10, t / 2, hT - 6, 1, 0, 0, 5, 25}));
    // vertical at its place along the wall, above the panel
    EXPECT_EQ(Numbers(arrows[1].args), (std::vector<double>{100, t / 2, hT + 10, 0, 0, -1, 5, 25}));
    const std::vector<GraphCall> lines = CallsNamed(g3, "DrawLineLoad3D");
    ASSERT_EQ(lines.size(), 2u);
    // stacked upward from the panel; as in the sketch the value carries the sign and every
    // arrow points at the panel, a lifting load's too (an arrow turned away would sign it twice)
    EXPECT_EQ(Numbers(lines[0].args),
              (std::vector<double>{0, t / 2, hT + 35, 250, t / 2, hT + 35, 0, 0, -1, 5, 15, 15, 3}));
    EXPECT_NE(lines[0].args.find("\"3.00 kN/m\""), std::string::npos) << lines[0].args;
    EXPECT_EQ(Numbers(lines[1].args),
              (std::vector<double>{0, t / 2, hT + 60, 250, t / 2, hT + 60, 0, 0, -1, 5, 15, 15, 3}));
    EXPECT_NE(lines[1].args.find("\"-2.00 kN/m\""), std::string::npos) << lines[1].args;
    const std::vector<GraphCall> areas = CallsNamed(g3, "DrawAreaLoad3D");
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(Numbers(areas[0].args), (std::vector<double>{4,   0,  -10, 0, 250, -10, 0,  250, -10, hT, 0,
                                                           -10, hT, 0,   1, 0,   5,   15, 15,  15,  15}));
    EXPECT_NE(areas[0].args.find("\"0.50 kN/m²\""), std::string::npos) << areas[0].args;
    // the suction one step further out, pointing at the wall under its minus sign
    EXPECT_EQ(Numbers(areas[1].args), (std::vector<double>{4,   0,  -35, 0, 250, -35, 0,  250, -35, hT, 0,
                                                           -35, hT, 0,   1, 0,   5,   15, 15,  15,  15}));
    EXPECT_NE(areas[1].args.find("\"-0.50 kN/m²\""), std::string::npos) << areas[1].args;
}

TEST_F(PanelIn3D, ThePreviewDecidesWhereTheSketchGoes) {
    // without a preview: the document's flat sketch, the 3D graph untouched
    ST1Owner owner = t1.Owner();
    owner.hasPreview = false;
    t1.SetOwner(owner);
    t1.DrawSystem();
    EXPECT_FALSE(CallsNamed(g2, "DrawRectangle").empty());
    EXPECT_TRUE(g3.Log().Calls().empty());
    // a preview whose window is not made yet: nothing at all
    g2.Log().Reset();
    owner.hasPreview = true;
    owner.previewCreated = false;
    t1.SetOwner(owner);
    t1.DrawSystem();
    EXPECT_TRUE(g2.Log().Calls().empty());
    EXPECT_TRUE(g3.Log().Calls().empty());
}

}  // namespace

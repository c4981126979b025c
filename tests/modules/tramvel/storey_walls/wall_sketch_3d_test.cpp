// The sketch of one wall of a storey in the preview's 3D view: ribs and sheathing as boxes, the
// dimensions with their values or symbols, the wall's own loads stacked from the wall outward,
// and the title in the 2D view above them; without a preview the flat sketch alone.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/framework/geometry/sketch/sketch_graph_log.h"
#include "tests/modules/tramvel/storey_walls/storey_loads.h"

namespace {

using sketch_test::CallsNamed;
using sketch_test::Numbers;

using Box = std::array<double, 6>;

struct Dimension {
    std::string label;
    std::array<double, 9> where;  // from, to, position
};

// The boxes of a wall as the model puts them: foot, head, edge ribs, each middle rib at
// al + i·am, sheathing 1 in front, sheathing 2 behind when both sides are planked.
std::vector<Box> ExpectedBoxes(double bR, double bM, double bK, double bF, double bT, double hT, double t,
                               double t1, double t2, double al, double am, int ribs, bool bothSides) {
    const double hM = hT - bK;
    std::vector<Box> boxes = {
        {0, 0, 0, bT, t, bF}, {0, 0, hM, bT, t, hT}, {0, 0, bF, bR, t, hM}, {bT - bR, 0, bF, bT, t, hM}};
    for (int i = 0; i < ribs; ++i)
        boxes.push_back({al + i * am - bM / 2, 0, bF, al + i * am + bM / 2, t, hM});
    boxes.push_back({0, 0, 0, bT, -t1, hT});
    if (bothSides) boxes.push_back({0, t, 0, bT, t + t2, hT});
    return boxes;
}

class WallSketch3D : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        t2.m_aWaende.resize(3);
        t2.Hoehe = 260.0;
        CHOLZT2_Waende& w = t2.Wall(1);
        w.xE = 3.0;
        w.Laenge = 300;
        w.BreiteR = 8.0;
        w.BreiteM = 6.0;
        w.BreiteK = 12.0;
        w.BreiteF = 0.0;  // drawn 5
        w.t = 16.0;
        w.Dicke1 = 1.5;
        w.Dicke2 = 1.25;
        w.al = 40.0;
        w.am = 100.0;
        w.MRip = 3;  // the third at 240, the fourth would stand beyond the end
        w.zwei = 1;
        t2.Wall(2).xA = t2.Wall(2).xE = 3.0;
        t2.Wall(2).yE = 2.0;
        t2.Wall(2).Laenge = 200;
        t2.m_owner.hasPreview = t2.m_owner.previewCreated = true;
        t2.Graph2D = &g2;
        t2.Graph3D = &g3;
    }

    static void ExpectBoxes(const CPlotarin3D& g, const std::vector<Box>& expected) {
        const std::vector<GraphCall> boxes = CallsNamed(g, "DrawBox3D");
        ASSERT_EQ(boxes.size(), expected.size());
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            const std::vector<double> n = Numbers(boxes[b].args);
            ASSERT_EQ(n.size(), 6 + 2u);
            for (std::size_t k = 0; k < 6; ++k)
                EXPECT_NEAR(n[k], expected[b][k], 1e-4) << "box " << b << " " << k;
            EXPECT_EQ(n[6], 1);  // solid
            EXPECT_EQ(n[7], 1);  // with edges
        }
    }

    static void ExpectDimensions(const CPlotarin3D& g, const std::vector<Dimension>& expected) {
        const std::vector<GraphCall> dims = CallsNamed(g, "DrawDimension3D");
        ASSERT_EQ(dims.size(), expected.size());
        for (std::size_t d = 0; d < dims.size(); ++d) {
            EXPECT_NE(dims[d].args.find('"' + expected[d].label + '"'), std::string::npos)
                << "dimension " << d << ": " << dims[d].args;
            const std::vector<double> n = Numbers(dims[d].args);
            ASSERT_GE(n.size(), 9u);
            for (std::size_t k = 0; k < 9; ++k)
                EXPECT_NEAR(n[k], expected[d].where[k], 1e-4) << "dimension " << d << " " << k;
        }
    }

    // Where the 2D view put the title "Wand i": its x, y, angle and height.
    std::vector<double> Title(int wall) const {
        const std::string title = "Wand " + std::to_string(wall);
        for (const GraphCall& c : CallsNamed(g2, "DrawText"))
            if (c.args.find('"' + title + '"') != std::string::npos) return Numbers(c.args);
        return {};
    }

    BoxRecorder boxes;
    CT2 t2;
    CPlotarin2D g2;
    CPlotarin3D g3;
};

TEST_F(WallSketch3D, RibsAndSheathingAreBoxesWhereTheWallsValuesPutThem) {
    t2.Draw(1);
    ExpectBoxes(g3, ExpectedBoxes(8, 6, 12, 5, 300, 260, 16, 1.5, 1.25, 40, 100, 3, true));
    // both boards white and marked as sheathing, whatever their kind
    std::vector<double> styles;
    for (const GraphCall& c : CallsNamed(g3, "SetStyle3D")) styles.push_back(Numbers(c.args).at(0));
    EXPECT_EQ(styles, (std::vector<double>{0x4521B4, 0x1FFFFFF, 0x1FFFFFF, 0x4521B4}));
    // the scene under the storey's caption, begun afresh and ended refreshed
    const std::vector<std::string> names = sketch_test::NamesFrom(g3);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "SetBackgroundColor3D");
    EXPECT_EQ(names.at(1), "BeginScene3D");
    EXPECT_EQ(names.back(), "Refresh3D");
    EXPECT_NE(CallsNamed(g3, "ShowMessage3D").at(0).args.find("Holztafelw"), std::string::npos);
    // the 2D sketch is drawn as well
    EXPECT_FALSE(CallsNamed(g2, "DrawRectangle").empty());
}

TEST_F(WallSketch3D, DimensionsCarryTheirValues) {
    t2.Draw(1);
    const double bT = 300, hT = 260, hM = hT - 12;
    ExpectDimensions(g3, {
                             {"8.0", {0, 0, 0, 8, 0, 0, 0, 0, -20}},
                             {"8.0", {bT - 8, 0, 0, bT, 0, 0, 0, 0, -20}},
                             {"40.0", {0, 0, 0, 40, 0, 0, 0, 0, -40}},
                             {"6.0", {37, 0, 0, 43, 0, 0, 0, 0, -20}},
                             {"", {40, 0, 0, 140, 0, 0, 0, 0, -40}},
                             {"", {140, 0, 0, 240, 0, 0, 0, 0, -40}},
                             {"60.0", {240, 0, 0, bT, 0, 0, 0, 0, -40}},
                             {"300.0", {0, 0, 0, bT, 0, 0, 0, 0, -60}},
                             {"16.0", {bT, 0, 0, bT, 16, 0, bT + 20, 0, 0}},
                             {"bF", {bT, 0, 0, bT, 0, 5, bT + 20, 0, 0}},
                             {"12.0", {bT, 0, hM, bT, 0, hT, bT + 20, 0, 0}},
                             {"260.0", {bT, 0, 0, bT, 0, hT, bT + 40, 0, 0}},
                         });
}

// A wall of nothing given, with two middle ribs, in a storey of no height: drawn with the
// stand-in values, every dimension labelled with its symbol.
TEST_F(WallSketch3D, AWallOfNothingGivenIsDrawnWithTheStandInValues) {
    CHOLZT2_Waende& w = t2.Wall(1);
    for (CDouble* v :
         {&w.BreiteR, &w.BreiteM, &w.BreiteK, &w.BreiteF, &w.t, &w.Dicke1, &w.Dicke2, &w.al, &w.am})
        *v = 0.0;
    w.Laenge = 0;
    w.MRip = 2;
    w.zwei = 0;
    t2.Hoehe = 0.0;
    t2.Draw(1);
    const double bT = 187.5, hT = 250, hM = hT - 10;
    ExpectBoxes(g3, ExpectedBoxes(10, 10, 10, 5, bT, hT, 10, 1.25, 1.25, 62.5, 62.5, 2, false));
    ExpectDimensions(g3, {
                             {"bR", {0, 0, 0, 10, 0, 0, 0, 0, -20}},
                             {"bR", {bT - 10, 0, 0, bT, 0, 0, 0, 0, -20}},
                             {"al", {0, 0, 0, 62.5, 0, 0, 0, 0, -40}},
                             {"bM", {57.5, 0, 0, 67.5, 0, 0, 0, 0, -20}},
                             {"am", {62.5, 0, 0, 125, 0, 0, 0, 0, -40}},
                             {"ar", {125, 0, 0, bT, 0, 0, 0, 0, -40}},
                             {"bT", {0, 0, 0, bT, 0, 0, 0, 0, -60}},
                             {"t", {bT, 0, 0, bT, 10, 0, bT + 20, 0, 0}},
                             {"bF", {bT, 0, 0, bT, 0, 5, bT + 20, 0, 0}},
                             {"bK", {bT, 0, hM, bT, 0, hT, bT + 20, 0, 0}},
                             {"hT", {bT, 0, 0, bT, 0, hT, bT + 40, 0, 0}},
                         });
    // one board only: member colour, sheathing, member colour
    EXPECT_EQ(CallsNamed(g3, "SetStyle3D").size(), 3u);
}

// A spacing of 0 with the first rib given: the ribs stand 62.5 apart and the spacing and the
// rest are labelled by their symbols.
TEST_F(WallSketch3D, ASpacingNotGivenIsItsSymbol) {
    t2.Wall(1).am = 0.0;
    t2.Draw(1);
    const std::vector<GraphCall> dims = CallsNamed(g3, "DrawDimension3D");
    ASSERT_EQ(dims.size(), 12u);
    const double xs[] = {40, 102.5, 165};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(dims[4 + i].args.find("\"am\""), std::string::npos) << dims[4 + i].args;
        const std::vector<double> n = Numbers(dims[4 + i].args);
        EXPECT_NEAR(n.at(0), xs[i], 1e-4);
        EXPECT_NEAR(n.at(3), xs[i + 1], 1e-4);
    }
    EXPECT_NE(dims[6].args.find("\"ar\""), std::string::npos) << dims[6].args;
    EXPECT_NEAR(Numbers(dims[6].args).at(0), 165, 1e-4);
    EXPECT_NEAR(Numbers(CallsNamed(g3, "DrawBox3D").at(6).args).at(0), 165 - 3, 1e-4);
}

TEST_F(WallSketch3D, AMiddleRibBeyondTheWallsEndIsDrawnAllTheSame) {
    t2.Wall(1).am = 150.0;  // 40, 190, 340
    t2.Draw(1);
    ExpectBoxes(g3, ExpectedBoxes(8, 6, 12, 5, 300, 260, 16, 1.5, 1.25, 40, 150, 3, true));
    const std::vector<GraphCall> dims = CallsNamed(g3, "DrawDimension3D");
    ASSERT_EQ(dims.size(), 12u);
    EXPECT_EQ(Numbers(dims[6].args), (std::vector<double>{340, 0, 0, 300, 0, 0, 0, 0, -40, 1, 0, 0}));
}

TEST_F(WallSketch3D, TheWallsOwnLoadsStackFromTheWallOutward) {
    t2.m_aLasten = {
        PanelLoad(0, 1, 1, 5.0),        // horizontal point load at the head rib
        PanelLoad(0, 0, 2, 3.0),        // uniform load above the wall
        PanelLoad(1, 0, 2, 9.0),        // of wall 2: not on this sketch
        PanelLoad(0, 1, 2, -4.0, 1.0),  // vertical point load, one step higher
        PanelLoad(0, 3, 0, 0.5),        // area load in front of side 1
        PanelLoad(0, 2, 2, 1.0),        // self weight: no symbol
        PanelLoad(0, 3, 0, -0.5),       // suction, one step out, pointing at the wall under its sign
        PanelLoad(0, 1, 1, 2.0),        // the next horizontal one 35 further out
    };
    t2.Draw(1);
    const double bT = 300, hT = 260, t = 16, bK = 12;
    const std::vector<GraphCall> arrows = CallsNamed(g3, "DrawArrow3D");
    ASSERT_EQ(arrows.size(), 3u);
    EXPECT_EQ(Numbers(arrows[0].args), (std::vector<double>{-45, t / 2, hT - bK / 2, 1, 0, 0, 5, 25}));
    EXPECT_NE(arrows[0].args.find("\"5.00 kN\""), std::string::npos);
    EXPECT_EQ(Numbers(arrows[1].args), (std::vector<double>{100, t / 2, hT + 80, 0, 0, -1, 5, 25}));
    EXPECT_EQ(Numbers(arrows[2].args), (std::vector<double>{-80, t / 2, hT - bK / 2, 1, 0, 0, 5, 25}));
    const std::vector<GraphCall> lines = CallsNamed(g3, "DrawLineLoad3D");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Numbers(lines[0].args),
              (std::vector<double>{0, 0, hT + 40, bT, 0, hT + 40, 0, 0, -1, 5, 25, 25, 2}));
    EXPECT_NE(lines[0].args.find("\"3.00 kN/m\""), std::string::npos);
    const std::vector<GraphCall> areas = CallsNamed(g3, "DrawAreaLoad3D");
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(Numbers(areas[0].args), (std::vector<double>{4,   0,  -35, 0, bT, -35, 0,  bT, -35, hT, 0,
                                                           -35, hT, 0,   1, 0,  5,   15, 15, 15,  15}));
    EXPECT_EQ(Numbers(areas[1].args), (std::vector<double>{4,   0,  -60, 0, bT, -60, 0,  bT, -60, hT, 0,
                                                           -60, hT, 0,   1, 0,  5,   15, 15, 15,  15}));
    EXPECT_NE(areas[1].args.find("\"-0.50 kN/m²\""), std::string::npos) << areas[1].args;
    // the title above the two loads on the wall, centred on it
    CPlotarin2D measure;
    const double width = measure.GetTextWidth(30, "Wand 1");
    EXPECT_EQ(Title(1), (std::vector<double>{(bT - width) / 2, hT + 40 * (3 + 1), 0, 30}));
    EXPECT_EQ(sketch_test::NamesFrom(g3).back(), "Refresh3D");
}

TEST_F(WallSketch3D, TheTitleOfAWallWithoutLoadsStandsTwoStepsUp) {
    t2.m_aLasten = {PanelLoad(0, 0, 2, 3.0)};  // on wall 1, not on wall 2
    t2.Draw(2);
    CPlotarin2D measure;
    const double width = measure.GetTextWidth(30, "Wand 2");
    EXPECT_EQ(Title(2), (std::vector<double>{(200 - width) / 2, 260 + 80, 0, 30}));
    EXPECT_TRUE(CallsNamed(g3, "DrawLineLoad3D").empty());
}

TEST_F(WallSketch3D, WithoutAPreviewTheSketchIsFlatAndHasNoTitle) {
    t2.m_aLasten = {PanelLoad(0, 1, 1, 5.0), PanelLoad(0, 3, 0, 0.5)};
    t2.m_owner.hasPreview = false;
    t2.Draw(1);
    EXPECT_FALSE(CallsNamed(g2, "DrawRectangle").empty());
    EXPECT_TRUE(Title(1).empty());
    EXPECT_TRUE(g3.Log().Calls().empty());
    // a preview whose window is not made yet: nothing at all
    g2.Log().Reset();
    t2.m_owner.hasPreview = true;
    t2.m_owner.previewCreated = false;
    t2.Draw(1);
    EXPECT_TRUE(g2.Log().Calls().empty());
    EXPECT_TRUE(g3.Log().Calls().empty());
}

}  // namespace

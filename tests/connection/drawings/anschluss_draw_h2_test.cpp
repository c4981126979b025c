// The lap joint's picture drawn from the sample position: the views and the lap's outline by
// its kind, the reinforcement plates, the fasteners, and the utilisation chart from the
// results; damaged sizes stay drawable.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/drawings/anschluss_draw.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/zvdom/zvdom.h"
#include "tests/connection/design/design_fixture.h"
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

TEST_F(LapDrawing, ChartShowsTheLyingLapsFourUtilisations) {
    ZVDOM_SetDouble(erg, "relF", 0.6);
    ZVDOM_SetDouble(erg, "relPressung", 0.2);
    ZVDOM_SetDouble(erg, "rel_Sigma1", 0.7);
    ZVDOM_SetDouble(erg, "relQ_A", 0.3);
    ZVDOM_SetDouble(lf, "rel_tefd", 0.1);
    ZVDOM_SetDouble(lf, "rel_st0d", 1.2);
    Draw(true, -1, false);
    const auto bars = Args("DrawRectangle");
    ASSERT_EQ(bars.size(), 4u);  // German annex: four bars
    // a bar's height is its utilisation times 30, cut at 1.5
    const std::vector<double> heights = {0.6 * 30, 0.7 * 30, 0.3 * 30, 1.2 * 30};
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

}  // namespace
}  // namespace lap_draw

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/drawings/anschluss_draw.h"
#include "framework/materials/mate_handler.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/vistrom/text_metrics.h"
#include "platform/win/format.h"
#include "tests/connection/drawings/graph_calls.h"
#include "tests/support/build_paths.h"
#include "tests/support/zev_folders.h"

namespace glued_rods_drawing {

// The sample position with results filled for two combinations of four rods.
class GluedRodsDrawing : public ::testing::Test {
public:
    void SetUp() override {
        std::filesystem::copy_file(SourcePath("data/material.dat"), folders.install() + "/material.dat");
        theMateHandler.OpenStandardDb(FALSE);
        theMateHandler.OpenUserDb(FALSE);
        theMateHandler.OpenStandardDb(TRUE);
        theMateHandler.OpenUserDb(TRUE);
        doc = ZVDOM_OpenDoc(SourcePath("examples/glued_rods_h10.zvx"));
        ASSERT_NE(doc, 0);
        input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
        result = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "result");
        anschluss = ZVDOM_FindFirstChild(input, "anschluss");
        ZVDOM_SetInt(result, "Anzahl", 2);
        for (int i = 0; i < 2; ++i) {
            const ZVHANDLE lk = ZVDOM_AddChildElement(result, Format("LK_%d", i));
            ZVDOM_SetInt(lk, "AnzSt", 4);
            ZVDOM_SetDouble(lk, "RelR90d", -1);
            for (int k = 0; k < 4; ++k) {
                const ZVHANDLE st = ZVDOM_AddChildElement(lk, Format("St_%d", k));
                ZVDOM_SetDouble(st, "RelRax", 0.1 * (i + 1) + 0.01 * k);
                ZVDOM_SetDouble(st, "RelRla", 0.05);
                ZVDOM_SetDouble(st, "RelKomb", 0.02);
                ZVDOM_SetDouble(st, "RelSigmaZ", 0.3);
            }
        }
    }
    void TearDown() override {
        ZVDOM_CloseDoc(doc);
        theMateHandler.OpenStandardDb(FALSE);
        theMateHandler.OpenUserDb(FALSE);
    }
    void Draw(int loadCase, bool dims, bool loads, bool results) {
        CAnschlussDraw drawing;
        drawing.SetViews(&g2, &g3);
        drawing.Draw(input, input, result, loadCase, dims, loads, results, 0, 0);
    }
    // The pick codes that precede the calls of that name.
    static std::set<int> Codes(const CGraphCallLog& log, const char* pick, const char* name) {
        std::set<int> codes;
        int current = -1;
        for (const GraphCall& c : log.Calls()) {
            if (c.name == pick) current = std::stoi(c.args);
            if (c.name == name) codes.insert(current);
        }
        return codes;
    }
    static int Count(const CGraphCallLog& log, const char* name) {
        int n = 0;
        for (const GraphCall& c : log.Calls()) n += c.name == name;
        return n;
    }
    static bool AnyArgs(const CGraphCallLog& log, const char* name, const std::string& piece) {
        for (const GraphCall& c : log.Calls())
            if (c.name == name && c.args.find(piece) != std::string::npos) return true;
        return false;
    }
    ZevFolders folders;
    ZVHANDLE doc = 0, input = 0, result = 0, anschluss = 0;
    CPlotarin2D g2;
    CPlotarin3D g3;
};

// Each grain direction dimensions what the member bounds: no y edge with the grain along y, no
// z edge with the grain along z; the member views are two faces; the rods in the end grain
// sit in a box only for a native position.
TEST_F(GluedRodsDrawing, DimensionsByGrainDirection) {
    struct SRow {
        int faser;
        std::set<int> codes3, codes2;
    };
    const SRow rows[] = {{0, {2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 9}},
                         {1, {2, 3, 4, 6, 7}, {2, 3, 4, 6, 7, 9}},
                         {2, {2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 9}}};
    for (const SRow& r : rows) {
        ZVDOM_SetInt(anschluss, "Faser", r.faser);
        CPlotarin2D v2;
        CPlotarin3D v3;
        CAnschlussDraw drawing;
        drawing.SetViews(&v2, &v3);
        drawing.Draw(input, input, result, -1, true, false, false, 0, 0);
        EXPECT_EQ(Codes(v3.Log(), "SetPickId3D", "DrawDimension3D"), r.codes3) << r.faser;
        EXPECT_EQ(Codes(v2.Log(), "SetPickId", "DrawDimension"), r.codes2) << r.faser;
        EXPECT_GE(Count(v2.Log(), "DrawPolygon"), 2) << r.faser;
        EXPECT_EQ(Count(v3.Log(), "DrawBox3D"), 1) << r.faser;
        EXPECT_TRUE(AnyArgs(v2.Log(), "DrawText", "M 16")) << r.faser;
    }
}

// Designing the number of rods without results: a dashed rectangle and a plate stand for the
// rods, the spacings read "?*" and the diameter "n*".
TEST_F(GluedRodsDrawing, OpenCountShowsThePattern) {
    ZVDOM_SetInt(anschluss, "Nachweis", 0);
    ZVDOM_SetInt(anschluss, "BemAuf", 1);
    Draw(-1, true, false, false);
    EXPECT_TRUE(AnyArgs(g3.Log(), "DrawDimension3D", "?*10.0"));
    EXPECT_TRUE(AnyArgs(g2.Log(), "DrawText", "n*M 16"));
    EXPECT_EQ(Count(g3.Log(), "DrawBox3D"), 2);  // the member and the plate
}

// The chart shows the largest of each utilisation over the combinations; the loads draw one
// arrow per characteristic load, a moment twice.
TEST_F(GluedRodsDrawing, ChartAndLoads) {
    Draw(-1, false, true, true);
    EXPECT_TRUE(AnyArgs(g2.Log(), "DrawText", "Auslastungen"));
    EXPECT_TRUE(AnyArgs(g2.Log(), "DrawText", "Zug par."));
    // six loads, one a moment: seven arrows in each graph
    EXPECT_EQ(Count(g3.Log(), "DrawArrow3D"), 7);
    EXPECT_EQ(Count(g2.Log(), "DrawArrow"), 7);
    EXPECT_TRUE(AnyArgs(g2.Log(), "DrawArrow", "20.00 kN"));
    EXPECT_TRUE(AnyArgs(g2.Log(), "DrawArrow", "1.00 kNm"));
}

// A box of the 2D picture.
struct SBox {
    double x1, y1, x2, y2;
    bool Overlaps(const SBox& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

// Every load label of the 2D picture stands clear of the member's two views and of the other
// labels, and the arrows along the rods start beyond the rods' ends: the characteristic loads
// and the internal forces of a load case, for each grain direction.
TEST_F(GluedRodsDrawing, LoadLabelsStandClear) {
    struct SRow {
        int faser, design;
    };
    for (const SRow r : {SRow{0, 0}, SRow{1, 0}, SRow{2, 0}, SRow{0, 1}, SRow{1, 1}, SRow{2, 1}}) {
        SCOPED_TRACE(testing::Message() << "Faser " << r.faser << ", Design " << r.design);
        ZVDOM_SetInt(anschluss, "Faser", r.faser);
        ZVDOM_SetInt(anschluss, "Design", r.design);
        if (r.design == 1) {
            const ZVHANDLE first = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(input, "Lasten"), "last");
            for (const auto& [key, value] :
                 {std::pair{"N", 24.5}, {"Qy", -3.25}, {"Qz", 4.75}, {"Mx", 0.5}, {"My", -1.25}, {"Mz", 2.0}})
                ZVDOM_SetDouble(first, key, value);
        }
        CPlotarin2D v2;
        CAnschlussDraw drawing;
        drawing.SetViews(&v2, nullptr);
        drawing.Draw(input, input, result, 0, false, true, false, 0, 0);
        std::vector<SBox> members, labels;
        std::vector<std::string> texts;
        std::vector<double> horizontalTips;  // NaN for an arrow in z
        for (const drawing_test::Call& c : drawing_test::Calls(v2.Log(), "SetPickId")) {
            const std::vector<double> v = c.Numbers();
            if (c.name == "DrawPolygon" && v.size() == 9) {
                members.push_back({*std::min_element(v.begin() + 1, v.begin() + 5),
                                   *std::min_element(v.begin() + 5, v.end()),
                                   *std::max_element(v.begin() + 1, v.begin() + 5),
                                   *std::max_element(v.begin() + 5, v.end())});
            }
            if (c.name != "DrawArrow" || c.Text().empty()) continue;
            const double x = v.at(0), y = v.at(1), dx = v.at(2), dy = v.at(3), length = v.at(4);
            const double norm = std::hypot(dx, dy), ux = dx / norm, uy = dy / norm;
            // The control writes the label beyond the tail, a quarter of the length high.
            const double h = length / 4, w = GraphTextWidth(h, c.Text());
            const double tx = x - length * ux, ty = y - length * uy;
            const double reach = std::abs(ux) * w / 2 + std::abs(uy) * h / 2 + h / 4;
            const double cx = tx - reach * ux, cy = ty - reach * uy;
            labels.push_back({cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2});
            texts.push_back(c.Text());
            horizontalTips.push_back(uy == 0 ? x : std::nan(""));
        }
        ASSERT_GE(members.size(), 2u);
        members.resize(2);  // the face view and the view at right angles
        ASSERT_EQ(labels.size(), 6u);
        const double rodsEnd = members[1].x2 + 10;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // an arrow right of the second view's start runs along the rods
            if (horizontalTips[i] > members[1].x1) EXPECT_GE(labels[i].x1, rodsEnd) << texts[i];
            for (const SBox& m : members) EXPECT_FALSE(labels[i].Overlaps(m)) << texts[i];
            for (std::size_t k = i + 1; k < labels.size(); ++k)
                EXPECT_FALSE(labels[i].Overlaps(labels[k])) << texts[i] << " / " << texts[k];
        }
    }
}

// A native position without loads draws nothing; hostile sizes and counts draw finite pictures.
TEST_F(GluedRodsDrawing, NothingWithoutLoadsAndNoHostileSizes) {
    ZVDOM_DeleteAllElements(input, "Lasten");
    Draw(-1, true, true, true);
    EXPECT_TRUE(g2.Log().Calls().empty());
    EXPECT_TRUE(g3.Log().Calls().empty());
    const ZVHANDLE l = ZVDOM_AddChildElement(input, "Lasten");
    ZVDOM_SetDouble(ZVDOM_AddChildElement(l, "last"), "qa", 3);
    const ZVHANDLE group = ZVDOM_FindFirstChild(input, "Gruppe");
    ZVDOM_SetInt(group, "AnzF", 2000000000);
    ZVDOM_SetDouble(group, "aup", std::nan(""));
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(input, "balken"), "b", 1e300);
    Draw(-1, true, true, true);
    EXPECT_FALSE(g2.Log().Calls().empty());
}

}  // namespace glued_rods_drawing

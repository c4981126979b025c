#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/drawings/anschluss_draw.h"
#include "framework/materials/mate_handler.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/vistrom/print_layout.h"
#include "platform/vistrom/scene_renderer.h"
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

// What a design still has to find reads "?": the spacings and edge distances while they are
// designed, the diameter "Ø?" while it is; a verification labels its input whatever the task.
TEST_F(GluedRodsDrawing, OpenDesignTasksReadQuestionMarks) {
    struct SRow {
        int nachweis, bemAuf;
        bool spacingsOpen;
        const char* diameter;
    };
    const SRow rows[] = {
        {0, 0, true, "M 16"}, {0, 2, false, "Ø?"}, {1, 0, false, "M 16"}, {1, 2, false, "M 16"}};
    for (const SRow& r : rows) {
        SCOPED_TRACE(testing::Message() << "Nachweis " << r.nachweis << ", BemAuf " << r.bemAuf);
        ZVDOM_SetInt(anschluss, "Nachweis", r.nachweis);
        ZVDOM_SetInt(anschluss, "BemAuf", r.bemAuf);
        g2.Log().Reset();
        g3.Log().Reset();
        Draw(-1, true, false, false);
        int open = 0;
        for (const GraphCall& c : g3.Log().Calls())
            if (c.name == "DrawDimension3D" && c.args.ends_with("\"?\"")) ++open;
        if (r.spacingsOpen)
            EXPECT_EQ(open, 4);
        else
            EXPECT_EQ(open, 0);
        EXPECT_TRUE(AnyArgs(g2.Log(), "DrawText", std::string("\"") + r.diameter + "\""));
    }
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
            if (horizontalTips[i] > members[1].x1) {
                EXPECT_GE(labels[i].x1, rodsEnd) << texts[i];
            }
            for (const SBox& m : members) EXPECT_FALSE(labels[i].Overlaps(m)) << texts[i];
            for (std::size_t k = i + 1; k < labels.size(); ++k)
                EXPECT_FALSE(labels[i].Overlaps(labels[k])) << texts[i] << " / " << texts[k];
        }
    }
}

namespace {

// Whether the point lies inside the closed polygon (even-odd rule).
bool Inside(GraphPoint p, const std::vector<GraphPoint>& polygon) {
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const GraphPoint a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
    }
    return in;
}

// Whether the segments cross or touch.
bool Cross(GraphPoint a, GraphPoint b, GraphPoint c, GraphPoint d) {
    const auto side = [](GraphPoint p, GraphPoint q, GraphPoint r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 > 0) != (d2 > 0) || d1 == 0 || d2 == 0) && ((d3 > 0) != (d4 > 0) || d3 == 0 || d4 == 0) &&
           std::min(a.x, b.x) <= std::max(c.x, d.x) && std::min(c.x, d.x) <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= std::max(c.y, d.y) && std::min(c.y, d.y) <= std::max(a.y, b.y);
}

// Whether the text box and the filled polygon share any area or edge.
bool Meet(const std::array<GraphPoint, 4>& box, const std::vector<GraphPoint>& polygon) {
    for (const GraphPoint& p : box)
        if (Inside(p, polygon)) return true;
    const std::vector<GraphPoint> quad(box.begin(), box.end());
    for (const GraphPoint& p : polygon)
        if (Inside(p, quad)) return true;
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t k = 0; k < polygon.size(); ++k)
            if (Cross(box[i], box[(i + 1) % 4], polygon[k], polygon[(k + 1) % polygon.size()])) return true;
    return false;
}

// The box a text's glyphs take: digits stand from about a sixth of the em to near its top.
std::array<GraphPoint, 4> GlyphBox(const GraphShape& text) {
    GraphShape glyphs = text;
    const double rad = text.angle * std::numbers::pi / 180.0;
    glyphs.points[0] = {text.points[0].x - std::sin(rad) * 0.17 * text.height,
                        text.points[0].y + std::cos(rad) * 0.17 * text.height};
    glyphs.height = 0.75 * text.height;
    return TextBoxCorners(glyphs);
}

}  // namespace

// The picture of the document's geometry, printed 15 cm wide with its texts at least at the
// document's smallest size: the dimension texts stand apart, each clear of the others' boxes,
// of every filled face (the member's views, the rods) and of every line, for each grain
// direction; the diameter's label written on the face stays on it.
TEST_F(GluedRodsDrawing, PrintedDimensionTextsHaveRoom) {
    for (const int faser : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "Faser " << faser);
        ZVDOM_SetInt(anschluss, "Faser", faser);
        CPlotarin2D v2;
        CAnschlussDraw drawing;
        drawing.SetViews(&v2, nullptr);
        drawing.SetDocumentPicture(true);
        drawing.Draw(input, input, result, 1, true, false, false, 0, 0);
        const int dimensions = Count(v2.Log(), "DrawDimension");
        ASSERT_GE(dimensions, 6);
        const PrintedScene printed = PrintedSceneOf(v2, v2.GetClientWidth(), v2.GetClientHeight(),
                                                    kMinPrintedTextMm * v2.GetClientWidth() / 150.0);
        std::vector<const GraphShape*> texts;
        std::vector<std::vector<GraphPoint>> faces;
        std::vector<std::pair<GraphPoint, GraphPoint>> lines;
        const GraphShape* diameter = nullptr;
        for (const GraphObject& o : printed.objects) {
            for (const GraphShape& s : o.shapes) {
                if (s.kind == GraphShapeKind::Text) {
                    if (o.op == 11) texts.push_back(&s);
                    if (o.op == 7 && s.text == "M 16") diameter = &s;
                    continue;
                }
                if (s.filled && s.points.size() >= 3 && (o.pen.colour & 0xFFFFFF) != 0xFFFFFF)
                    faces.push_back(s.points);
                const std::size_t n = s.points.size();
                for (std::size_t i = 0; i + 1 < n + (s.closed || s.filled ? 1 : 0); ++i)
                    lines.push_back({s.points[i], s.points[(i + 1) % n]});
            }
        }
        ASSERT_EQ(static_cast<int>(texts.size()), dimensions);
        ASSERT_GE(faces.size(), 2u);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const GraphShape& t = *texts[i];
            const std::array<GraphPoint, 4> box = TextBoxCorners(t), glyphs = GlyphBox(t);
            for (std::size_t k = i + 1; k < texts.size(); ++k)
                EXPECT_FALSE(QuadsOverlap(box, TextBoxCorners(*texts[k])))
                    << t.text << " / " << texts[k]->text;
            for (const std::vector<GraphPoint>& face : faces) EXPECT_FALSE(Meet(glyphs, face)) << t.text;
            const std::vector<GraphPoint> quad(glyphs.begin(), glyphs.end());
            for (const auto& [a, b] : lines) {
                bool through = Inside(a, quad) || Inside(b, quad);
                for (std::size_t e = 0; e < 4 && !through; ++e)
                    through = Cross(a, b, glyphs[e], glyphs[(e + 1) % 4]);
                EXPECT_FALSE(through)
                    << t.text << ": (" << a.x << ", " << a.y << ")-(" << b.x << ", " << b.y << ")";
            }
        }
        ASSERT_NE(diameter, nullptr);
        const GraphPoint middle = {diameter->points[0].x + diameter->width / 2,
                                   diameter->points[0].y + diameter->height / 2};
        EXPECT_TRUE(
            std::any_of(faces.begin(), faces.end(), [&](const auto& f) { return Inside(middle, f); }));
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

// The wall panel's utilisation charts as the document prints them: no label, value or title of
// either chart runs into another once every text has at least the smallest printed height.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/print_layout.h"
#include "platform/vistrom/scene_renderer.h"
#include "tests/framework/geometry/sketch/sketch_graph_log.h"

namespace {

using sketch_test::CallsNamed;
using sketch_test::Numbers;

struct PrintedTextBox {
    double left, bottom, right, top;
    std::string text;
};

std::string LoggedText(const GraphCall& call) {
    const std::size_t end = call.args.rfind('"');
    const std::size_t begin = end == std::string::npos ? end : call.args.rfind('"', end - 1);
    return begin == std::string::npos ? std::string() : call.args.substr(begin + 1, end - begin - 1);
}

// The height (drawing units) of the smallest text of the graph printed in the document's box.
double PrintedMinimum(const CPlotarin2D& g) {
    const double printedMm = 10 * kT1PictureWidthCm;
    const int w = g.GetClientWidth(), h = g.GetClientHeight();
    const PrintedScene printed = PrintedSceneOf(g, w, h, kMinPrintedTextMm * w / printedMm);
    const double mmPerUnit = FitViewToPicture(printed.view, w, h).scale * printedMm / w;
    return kMinPrintedTextMm / mmPerUnit;
}

// Every label, value and title of the log (not the scale marks "1" and "0" beside the lines) in
// its whole box (descenders and accents included) at the height it
// prints: grown to the smallest printed text about the middle of its foot.
std::vector<PrintedTextBox> PrintedBoxes(CPlotarin2D& g) {
    const double minimum = PrintedMinimum(g);
    std::vector<PrintedTextBox> boxes;
    for (const GraphCall& call : CallsNamed(g, "DrawText")) {
        const std::vector<double> n = Numbers(call.args);
        const std::string text = LoggedText(call);
        if (text == "1" || text == "0") continue;
        const double drawn = g.GetTextWidth(n[3], text), height = std::max(n[3], minimum);
        const double width = g.GetTextWidth(height, text), middle = n[0] + drawn / 2;
        boxes.push_back({middle - width / 2, n[1], middle + width / 2, n[1] + height, text});
    }
    return boxes;
}

struct ChartCase {
    const char* name;
    int middleRibs, sides, kov;
    double rib, sheathing;  // every rib value, every sheathing value
};

TEST(WallPanelCharts, TextsStandApartAsPrinted) {
    const ChartCase cases[] = {{"the sample's kind: both sides, combined check", 1, 1, 3, 0.4, 0.6},
                               {"both sides, failing", 2, 1, 1, 1.7, 2.2},
                               {"one side, no middle rib", 0, 0, 0, 0.9, 0.5},
                               {"one side, combined check", 3, 0, 2, 0.2, 1.2}};
    for (const ChartCase& c : cases) {
        SCOPED_TRACE(c.name);
        CT1 t1;
        t1.Rippen = c.middleRibs;
        t1.Seiten = c.sides;
        t1.KoV = c.kov;
        CHOLZT12_Ergs r;
        for (int key : {38, 99, 101, 7, 9, 16}) r[key] = c.rib;
        for (int key : {56, 54, 57, 55, 67, 68, 93, 94}) r[key] = c.sheathing;
        t1.m_aErgs = {r};
        CPlotarin2D g(600, 400);
        t1.Graph2D = &g;
        t1.DrawUtilisationCharts(-1);
        const std::vector<PrintedTextBox> boxes = PrintedBoxes(g);
        ASSERT_GE(boxes.size(), 2u * 3 + 2);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const PrintedTextBox& a = boxes[i];
                const PrintedTextBox& b = boxes[j];
                const bool apart =
                    a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
                EXPECT_TRUE(apart) << '"' << a.text << "\" and \"" << b.text << "\" overlap";
            }
    }
}

}  // namespace

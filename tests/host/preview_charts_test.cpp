// The utilisation chart the preview's results view draws for a connection whose document prints
// none (dowel circle, roof, glued-in rods): each bar gives its checks' value as zevhost reports
// it, the largest over the load cases, whether the connection is verified or designed.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/drawings/anschluss_draw.h"
#include "host/module_driver.h"
#include "platform/ui/message_box.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/zvdom/zvdom.h"
#include "tests/support/build_paths.h"
#include "tests/support/temp_dir.h"
#include "tests/support/utilisation_charts.h"
#include "tests/support/zev_folders.h"

namespace {

// The texts of the drawing, in the order it wrote them.
std::vector<std::string> DrawnTexts(const CPlotarin2D& graph) {
    std::vector<std::string> texts;
    for (const GraphObject& object : graph.Objects())
        for (const GraphShape& shape : object.shapes)
            if (shape.kind == GraphShapeKind::Text) texts.push_back(shape.text);
    return texts;
}

struct SBar {
    const char* label;
    std::vector<std::string> keys;  // the host's checks the bar shows, the largest of them
    // Designed, the verdict may take a check the bar leaves out: the rafter foot's bolts in shear
    // beside a cut, which its overview does not count (the document prints the cut instead).
    bool designedBelowVerdict = false;
};

struct SPreviewCase {
    const char* sample;
    int loadCase;  // as the preview asks: the governing set, or every load case
    int item;
    const char* title;
    std::vector<SBar> bars;
};

const SPreviewCase kPreviewCases[] = {
    {"dowel_circle_h3",
     0,
     0,
     "Auslastungen",
     {{"Dübel", {"Erg_*/relF"}},
      {"Schub Stütze", {"Erg_*/rel_Schub0"}},
      {"Schub Riegel", {"Erg_*/rel_Schub1"}}}},
    {"roof_h8",
     0,
     0,
     "Max. Auslastungen aller...",
     {{"Firstp.", {"First_0"}},
      {"Kehlb.", {"Kehlb_0"}},
      {"Auskl.", {"Auskl_0"}},
      {"Fußp.", {"Fuss_0"}, true}}},
    {"glued_rods_h10",
     -1,
     0,
     "Auslastungen",
     {{"axial", {"RelRax"}}, {"Scheren", {"RelRla"}}, {"Komb.", {"RelKomb"}}, {"Zug par.", {"RelSigmaZ"}}}},
};

}  // namespace

TEST(PreviewCharts, GiveTheValuesOfTheHostVerifiedAndDesigned) {
    ZevFolders folders;
    folders.Set("ZEV_INSTALL_DIR", ImagePath(""));
    folders.Set("ZEV_EXE_DIR", ImagePath("prog"));
    MessageBoxHandler previous = SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });
    for (const SPreviewCase& c : kPreviewCases)
        for (const bool verify : {true, false}) {
            SCOPED_TRACE(std::string(c.sample) + (verify ? " (verified)" : " (designed)"));
            const ZVHANDLE doc = ZVDOM_OpenDoc(SourcePath(std::string("examples/") + c.sample + ".zvx"));
            ASSERT_NE(doc, 0);
            const ZVHANDLE root = ZVDOM_GetRootElement(doc);
            const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
            ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "anschluss"), "Nachweis", verify ? 1 : 0);
            const SCalcRun run = CalculateOpenPosition(ImagePath(""), doc);
            EXPECT_EQ(run.outcome, ECalcOutcome::Calculated) << run.reason;
            CPlotarin2D graph;
            {
                CAnschlussDraw drawing;
                drawing.SetViews(&graph, nullptr);
                drawing.Draw(input, input, ZVDOM_FindFirstChild(root, "result"), c.loadCase, false, false,
                             true, c.item, 0);
            }
            const std::vector<SChart> charts = ChartsIn(DrawnTexts(graph));
            const auto chart = std::find_if(charts.begin(), charts.end(),
                                            [&](const SChart& k) { return k.title == c.title; });
            ZVDOM_CloseDoc(doc);
            ASSERT_NE(chart, charts.end());
            for (const SBar& b : c.bars) {
                SCOPED_TRACE(b.label);
                const auto bar = std::find_if(chart->bars.begin(), chart->bars.end(),
                                              [&](const auto& v) { return v.first == b.label; });
                ASSERT_NE(bar, chart->bars.end());
                double host = -HUGE_VAL;
                for (const SUtilisation& u : run.report.utilisations)
                    if (std::find(b.keys.begin(), b.keys.end(), u.key) != b.keys.end())
                        host = std::max(host, u.value);
                ASSERT_GT(host, -HUGE_VAL) << "no such check in the host's report";
                if (b.designedBelowVerdict && !verify) {
                    EXPECT_LE(bar->second, host + 0.0005);
                } else {
                    EXPECT_NEAR(bar->second, host, 0.0005);
                }
            }
            // the governing check is a bar of the chart
            EXPECT_TRUE(std::any_of(
                chart->bars.begin(), chart->bars.end(),
                [&](const auto& v) { return std::fabs(v.second - run.report.governing) < 0.0005; }))
                << "the governing " << run.report.governing << " is no bar";
        }
    SetMessageBoxHandler(std::move(previous));
}

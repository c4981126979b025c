// The utilisation charts of a storey's wall: which values, labels, titles and origins reach
// the chart routine, by the wall's sides, the storey's combined sheathing check and the middle
// ribs, for the decisive values and for one combination; the overview's exits.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/vistrom.h"
#include "platform/win/format.h"
#include "tests/framework/geometry/sketch/sketch_graph_log.h"
#include "tests/modules/tramvel/storey_walls/storey_sample.h"

namespace {

using sketch_test::Numbers;

// The text a logged DrawText wrote.
std::string TextOf(const GraphCall& call) {
    const std::size_t end = call.args.rfind('"');
    const std::size_t begin = end == std::string::npos ? end : call.args.rfind('"', end - 1);
    return begin == std::string::npos ? std::string() : call.args.substr(begin + 1, end - begin - 1);
}

// One chart as drawn: its origin's x (its lines start there), each bar's value text and label,
// its title and each bar's colour.
struct SChart {
    double x0 = 0;
    std::vector<std::string> values, labels;
    std::string title;
    std::vector<std::string> colours;
};

// The two charts of the log: each begins with its two lines, then its bars (a pen each), then
// the scale marks "1" and "0", a value and a label per bar and the title.
std::vector<SChart> ChartsOf(const std::vector<GraphCall>& calls) {
    std::vector<SChart> charts;
    std::string pen;
    int lines = 0;
    std::vector<std::string> texts;
    const auto close = [&] {
        if (charts.empty()) return;
        SChart& c = charts.back();
        // "1", "0", value and label of each bar, the title
        for (std::size_t k = 2; k + 1 < texts.size(); k += 2) {
            c.values.push_back(texts[k]);
            c.labels.push_back(texts[k + 1]);
        }
        if (!texts.empty()) c.title = texts.back();
        texts.clear();
    };
    for (const GraphCall& call : calls) {
        if (call.name == "DrawLine" && lines++ % 2 == 0) {
            close();
            charts.push_back({});
            charts.back().x0 = Numbers(call.args).at(0);
        }
        if (call.name == "SetPen") pen = call.args.substr(0, call.args.find(','));
        if (call.name == "DrawRectangle" && !charts.empty()) charts.back().colours.push_back(pen);
        if (call.name == "DrawText") texts.push_back(TextOf(call));
    }
    close();
    return charts;
}

class StoreyCharts : public StoreySample {
protected:
    CT2& Sample() {
        Open();
        return Read();
    }
    std::vector<GraphCall> Drawn(CT2& t2, int wall, int combination) {
        Vistrom_Create2D(600, 400, 1);
        t2.Graph2D = Vistrom_GetPlotarin2DPtr();
        t2.ZeichneAuslastungen(wall, combination);
        std::vector<GraphCall> calls(t2.Graph2D->Log().Calls().begin(), t2.Graph2D->Log().Calls().end());
        t2.Graph2D = nullptr;
        Vistrom_Destroy();
        return calls;
    }
};

std::string Value(double v) {
    return Format("%.3f", v);
}

struct SChartCase {
    const char* name;
    int sides, kov, middleRibs, combination;
    std::vector<std::string> ribLabels, ribValues;
    std::string sheathingTitle;
    double sheathingX0;
    std::vector<std::string> sheathingLabels, sheathingValues;
};

// Two results of wall 1. Combination 0 holds every value; combination 1 the same, but tension
// 0.900 and combined values 0.990 and 0.980. Decisive for tension and for the combined checks
// (v83, v99, v100) is combination 1, for every other check combination 0.
//   ribs: max(v38 0.41, v99 0.52, v101 0.33) = 0.520; v07 0.21; v09 0.22; v16 1.2 (red) or 0.9
//   sheathing: v56 0.61, v54 0 (horizontal, none), v57 0.57, v55 0.55, v67 1.0 (green), v68 0.68
//   the 70 % rule (KoV 3), decisive: planking 1 has no horizontal value: 0; planking 2
//   max(0.57, 0.55) / 0.7 = 0.814; of combination 0: planking 1 max(0.61, 0) / 0.7 = 0.871
const SChartCase kCases[] = {
    {"both sides, no combined check, middle ribs",
     1,
     0,
     4,
     -1,
     {"Knicken/Biegung/Schub", "Pressung Randr.", "Pressung Mittelr.", "Zug"},
     {"0.520", "0.210", "0.220", "0.900"},
     "Ergebnisse für die Beplankungen",
     -40,
     {"1 - vert.", "1 - hor.", "2 - vert.", "2 - hor.", "1 - Verb.", "2 - Verb."},
     {"0.610", "0.000", "0.570", "0.550", "1.000", "0.680"}},
    {"both sides, the 70 % rule, decisive values",
     1,
     3,
     4,
     -1,
     {"Knicken/Biegung/Schub", "Pressung Randr.", "Pressung Mittelr.", "Zug"},
     {"0.520", "0.210", "0.220", "0.900"},
     "Ergebnisse für die Beplankungen",
     -40,
     {"1 - vert.", "1 - hor.", "2 - vert.", "2 - hor.", "1 - Komb.", "2 - Komb.", "1 - Verb.", "2 - Verb."},
     {"0.610", "0.000", "0.570", "0.550", "0.000", Value(0.57 / 0.7), "1.000", "0.680"}},
    {"both sides, the 70 % rule, one combination",
     1,
     3,
     4,
     0,
     {"Knicken/Biegung/Schub", "Pressung Randr.", "Pressung Mittelr.", "Zug"},
     {"0.520", "0.210", "0.220", "1.200"},
     "Ergebnisse für die Beplankungen",
     -40,
     {"1 - vert.", "1 - hor.", "2 - vert.", "2 - hor.", "1 - Komb.", "2 - Komb.", "1 - Verb.", "2 - Verb."},
     {"0.610", "0.000", "0.570", "0.550", Value(0.61 / 0.7), Value(0.57 / 0.7), "1.000", "0.680"}},
    {"one side, no combined check, no middle rib",
     0,
     0,
     0,
     -1,
     {"Knicken/Biegung/Schub", "Pressung Randr.", "Zug"},
     {"0.520", "0.210", "0.900"},
     "Ergebnisse für die Beplankung",
     20,
     {"vert.", "hor.", "Verb."},
     {"0.610", "0.000", "1.000"}},
    // the quadratic combined check as the calculation stored it, of its decisive combination
    {"one side, quadratic combined check",
     0,
     2,
     0,
     -1,
     {"Knicken/Biegung/Schub", "Pressung Randr.", "Zug"},
     {"0.520", "0.210", "0.900"},
     "Ergebnisse für die Beplankung",
     20,
     {"vert.", "hor.", "1 - Komb.", "Verb."},
     {"0.610", "0.000", "0.990", "1.000"}},
};

TEST_F(StoreyCharts, EachWallShowsItsChecksBySidesCombinedCheckAndRibs) {
    for (const SChartCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CT2& t2 = Sample();
        CHOLZT2_Waende& w = t2.Wall(1);
        w.zwei = c.sides;
        w.MRip = c.middleRibs;
        w.al = c.middleRibs == 0 ? 10.0 : 62.5;
        w.am = c.middleRibs == 0 ? 0.0 : 62.5;
        t2.KoV = c.kov;
        CHOLZT12_Ergs r;
        const std::pair<int, double> values[] = {{38, 0.41}, {99, 0.52}, {101, 0.33}, {7, 0.21},  {9, 0.22},
                                                 {16, 1.2},  {56, 0.61}, {54, 0.0},   {57, 0.57}, {55, 0.55},
                                                 {67, 1.0},  {68, 0.68}, {93, 0.93},  {94, 0.94}};
        for (const auto& [key, v] : values) r[key] = v;
        CHOLZT12_Ergs other = r;
        other[16] = 0.9;
        other[93] = 0.99;
        other[94] = 0.98;
        w.m_aErgs = {r, other};
        for (int key : CT2::kDecisiveKeys) t2.Decisive(1, key) = key == 83 || key == 99 || key == 100 ? 1 : 0;
        const std::vector<SChart> charts = ChartsOf(Drawn(t2, 1, c.combination));
        ASSERT_EQ(charts.size(), 2u);
        EXPECT_EQ(charts[0].x0, 0.0);
        EXPECT_EQ(charts[0].title, "Ergebnisse für die Rippen");
        EXPECT_EQ(charts[0].labels, c.ribLabels);
        EXPECT_EQ(charts[0].values, c.ribValues);
        EXPECT_EQ(charts[1].x0, c.sheathingX0);
        EXPECT_EQ(charts[1].title, c.sheathingTitle);
        EXPECT_EQ(charts[1].labels, c.sheathingLabels);
        EXPECT_EQ(charts[1].values, c.sheathingValues);
        // above 1.0 red, 1.0 itself green
        const std::string red = std::to_string(0x4040C0), green = std::to_string(0x40C040);
        ASSERT_EQ(charts[0].colours.size(), c.ribLabels.size());
        EXPECT_EQ(charts[0].colours.back(), c.combination == 0 ? red : green);
        const auto fasteners = std::find(c.sheathingLabels.begin(), c.sheathingLabels.end(),
                                         c.sides == 1 ? "1 - Verb." : "Verb.");
        ASSERT_EQ(charts[1].colours.size(), c.sheathingLabels.size());
        EXPECT_EQ(charts[1].colours[static_cast<std::size_t>(fasteners - c.sheathingLabels.begin())], green);
    }
}

// Wall 0 is no wall: the message and nothing drawn; a wall without results leaves the graph
// cleared; the overview is the plan of the storey, fitted into the view.
TEST_F(StoreyCharts, TheOverviewAndItsExits) {
    CT2& t2 = Sample();
    const std::vector<GraphCall> none = Drawn(t2, 0, -1);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Falsche Wandnummer in ZeichneAuslastungen!");
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].name, "Clear");
    ASSERT_TRUE(t2.Wall(2).m_aErgs.empty());
    const std::vector<GraphCall> cleared = Drawn(t2, 2, -1);
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0].name, "Clear");
    const std::vector<GraphCall> overview = Drawn(t2, -1, -1);
    const auto count = [&](const char* name) {
        return std::count_if(overview.begin(), overview.end(),
                             [&](const GraphCall& c) { return c.name == name; });
    };
    EXPECT_EQ(count("DrawPolygon"), 6);   // every wall of the plan
    EXPECT_EQ(count("DrawLineLoad"), 2);  // with its loads: the utilisation view is not set
    ASSERT_FALSE(overview.empty());
    EXPECT_EQ(overview.back().name, "SetExtents");
    EXPECT_EQ(boxes.texts.size(), 1u);
}

}  // namespace

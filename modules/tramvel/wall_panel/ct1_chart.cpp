// The utilisation charts of a wall panel: the ribs, and the sheathing with its fasteners,
// either the decisive value of every check or the values of one combination.
#include <algorithm>
#include <stdexcept>

#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/vistrom/plotarin_2d.h"

namespace {

constexpr double kT1ChartHeight = 20.0, kT1BarWidth = 10.0, kT1BarGap = 30.0, kT1TextHeight = 4.0;

// The bars of one chart, each value with its label.
struct T1Bars {
    std::vector<double> values;
    std::vector<std::string> labels;
};

// The ribs' checks; `value` gives a key's value as the chart shows it.
T1Bars T1RibBars(const CT1& panel, const auto& value) {
    std::vector<double> values = {std::max({value(38, 78), value(99, 110), value(101, 109)}), value(7, 85)};
    std::vector<std::string> labels = {panel.Text("Knicken/Biegung/Schub"), panel.Text("Pressung Randr.")};
    if (panel.Rippen > 0) {
        values.push_back(value(9, 84));
        labels.push_back(panel.Text("Pressung Mittelr."));
    }
    values.push_back(value(16, 83));
    labels.push_back(panel.Text("Zug"));
    return {values, labels};
}

// The sheathing's checks and its fasteners', of one side or of both.
T1Bars T1SheathingBars(const CT1& panel, bool decisive, const auto& value) {
    // combined sheathing checks
    double komb1 = 0, komb2 = 0;
    if (panel.KoV == 3) {
        const double v1 = value(56, 80), h1 = value(54, 79), v2 = value(57, 82), h2 = value(55, 81);
        komb1 = decisive && (v1 == 0 || h1 == 0) ? 0 : std::max(v1, h1) / 0.7;
        komb2 = decisive && (v2 == 0 || h2 == 0) ? 0 : std::max(v2, h2) / 0.7;
    } else if (panel.KoV != 0) {
        komb1 = value(93, 95);
        komb2 = value(94, 96);
    }
    T1Bars bars;
    const auto bar = [&](const char* label, double v) {
        bars.labels.push_back(panel.Text(label));
        bars.values.push_back(v);
    };
    if (panel.Seiten != 0) {
        bar("1 - vert.", value(56, 80));
        bar("1 - hor.", value(54, 79));
        bar("2 - vert.", value(57, 82));
        bar("2 - hor.", value(55, 81));
        if (panel.KoV != 0) {
            bar("1 - Komb.", komb1);
            bar("2 - Komb.", komb2);
        }
        bar("1 - Verb.", value(67, 88));
        bar("2 - Verb.", value(68, 89));
    } else {
        bar("vert.", value(56, 80));
        bar("hor.", value(54, 79));
        if (panel.KoV != 0) bar("1 - Komb.", komb1);
        bar("Verb.", value(67, 88));
    }
    return bars;
}

double T1ChartWidth(std::size_t bars) {
    return static_cast<double>(bars + 1) * kT1BarWidth + static_cast<double>(bars - 1) * kT1BarGap;
}

// The height a chart takes above its 0 line.
double T1ChartAbove(const std::vector<double>& v, double th) {
    const double tallest = std::clamp(v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()), 1.0, 1.5);
    return kT1ChartHeight * tallest + 1.3 * th;  // the value over the tallest bar (or the 1 line)
}

// below the 0 line: labels on two lines, then the title
double T1ChartBelow(double th) {
    return 4.4 * th;
}

// The sheathing chart's 0 line, clear of the ribs' chart above it.
double T1SheathingBase(const std::vector<double>& values, double th) {
    return std::min(-50.0, -T1ChartBelow(th) - 0.5 * th - T1ChartAbove(values, th));
}

// The texts at least as high as the smallest printed text: grown only on paper, the labels
// the chart sets on lines of their own would run into each other there. The sheathing's
// chart stands low enough that its values (of a bar cut off at 1.5) stay clear of the
// ribs' labels and title, whatever their height.
double T1ChartTextHeight(CPlotarin2D& graph, const std::vector<double>& ribValues,
                         const std::vector<double>& values, double x0) {
    double th = kT1TextHeight;
    for (int round = 0; round < 3; ++round) {
        const double right = std::max(T1ChartWidth(ribValues.size()), x0 + T1ChartWidth(values.size())) + 1 +
                             graph.GetTextWidth(th, "1");
        const GraphRect extent{x0, T1SheathingBase(values, th) - T1ChartBelow(th), right,
                               T1ChartAbove(ribValues, th)};
        th = std::max(kT1TextHeight, SmallestPrintedText(graph, extent));
    }
    return th;
}

}  // namespace

void CT1::DrawUtilisationCharts(int combination, SSheathingChartX sheathingX) {
    if (Graph2D == nullptr) return;
    Graph2D->Clear();
    if (m_aErgs.empty()) return;
    const bool decisive = combination == -1;
    if (!decisive && (combination < 0 || static_cast<std::size_t>(combination) >= m_aErgs.size()))
        throw std::invalid_argument("combination outside the results");
    // The value of a key: of the combination asked for, or of the check's decisive one.
    const auto value = [&](int key, int decisiveKey) {
        return decisive ? ErgsOf(decisiveKey)[key] : m_aErgs[static_cast<std::size_t>(combination)][key];
    };
    const T1Bars ribs = T1RibBars(*this, value);
    const T1Bars sheathing = T1SheathingBars(*this, decisive, value);
    const bool both = Seiten != 0;
    const double x0 = both ? sheathingX.bothSides : sheathingX.oneSide;
    const double th = T1ChartTextHeight(*Graph2D, ribs.values, sheathing.values, x0);
    DrawUtilisationChart(0, 0, kT1ChartHeight, kT1BarWidth, static_cast<int>(ribs.values.size()), ribs.values,
                         Text("Ergebnisse für die Rippen"), ribs.labels, kT1BarGap, th);
    DrawUtilisationChart(x0, T1SheathingBase(sheathing.values, th), kT1ChartHeight, kT1BarWidth,
                         static_cast<int>(sheathing.values.size()), sheathing.values,
                         Text(both ? "Ergebnisse für die Beplankungen" : "Ergebnisse für die Beplankung"),
                         sheathing.labels, kT1BarGap, th);
    Graph2D->Refresh();
    Graph2D->SetExtents(0, 0, 0, 0);
}

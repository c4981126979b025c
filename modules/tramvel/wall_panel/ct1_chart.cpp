// The utilisation charts of a wall panel: the ribs, and the sheathing with its fasteners,
// either the decisive value of every check or the values of one combination.
#include <algorithm>
#include <stdexcept>

#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/vistrom/plotarin_2d.h"

void CT1::DrawUtilisationCharts(int combination) {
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
    constexpr double kHeight = 20.0, kBarWidth = 10.0, kGap = 30.0, kTextHeight = 4.0;

    std::vector<double> values = {std::max({value(38, 78), value(99, 110), value(101, 109)}), value(7, 85)};
    std::vector<std::string> labels = {Text("Knicken/Biegung/Schub"), Text("Pressung Randr.")};
    if (Rippen > 0) {
        values.push_back(value(9, 84));
        labels.push_back(Text("Pressung Mittelr."));
    }
    values.push_back(value(16, 83));
    labels.push_back(Text("Zug"));
    const std::vector<double> ribValues = values;
    const std::vector<std::string> ribLabels = labels;

    // combined sheathing checks
    double komb1 = 0, komb2 = 0;
    if (KoV == 3) {
        const double v1 = value(56, 80), h1 = value(54, 79), v2 = value(57, 82), h2 = value(55, 81);
        komb1 = decisive && (v1 == 0 || h1 == 0) ? 0 : std::max(v1, h1) / 0.7;
        komb2 = decisive && (v2 == 0 || h2 == 0) ? 0 : std::max(v2, h2) / 0.7;
    } else if (KoV != 0) {
        komb1 = value(93, 95);
        komb2 = value(94, 96);
    }
    values.clear();
    labels.clear();
    const auto bar = [&](const char* label, double v) {
        labels.push_back(Text(label));
        values.push_back(v);
    };
    const bool both = Seiten != 0;
    if (both) {
        bar("1 - vert.", value(56, 80));
        bar("1 - hor.", value(54, 79));
        bar("2 - vert.", value(57, 82));
        bar("2 - hor.", value(55, 81));
        if (KoV != 0) {
            bar("1 - Komb.", komb1);
            bar("2 - Komb.", komb2);
        }
        bar("1 - Verb.", value(67, 88));
        bar("2 - Verb.", value(68, 89));
    } else {
        bar("vert.", value(56, 80));
        bar("hor.", value(54, 79));
        if (KoV != 0) bar("1 - Komb.", komb1);
        bar("Verb.", value(67, 88));
    }

    // The texts at least as high as the smallest printed text: grown only on paper, the labels
    // the chart sets on lines of their own would run into each other there. The sheathing's
    // chart stands low enough that its values (of a bar cut off at 1.5) stay clear of the
    // ribs' labels and title, whatever their height.
    const double x0 = both ? -80 : 0;
    const auto chartWidth = [&](std::size_t bars) {
        return static_cast<double>(bars + 1) * kBarWidth + static_cast<double>(bars - 1) * kGap;
    };
    const auto above = [&](const std::vector<double>& v, double th) {
        const double tallest = std::clamp(v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()), 1.0, 1.5);
        return kHeight * tallest + 1.3 * th;  // the value over the tallest bar (or the 1 line)
    };
    // below the 0 line: labels on two lines, then the title
    const auto below = [](double th) { return 4.4 * th; };
    const auto sheathingBase = [&](double th) {
        return std::min(-50.0, -below(th) - 0.5 * th - above(values, th));
    };
    double th = kTextHeight;
    for (int round = 0; round < 3; ++round) {
        const double right = std::max(chartWidth(ribValues.size()), x0 + chartWidth(values.size())) + 1 +
                             Graph2D->GetTextWidth(th, "1");
        const GraphRect extent{x0, sheathingBase(th) - below(th), right, above(ribValues, th)};
        th = std::max(kTextHeight, SmallestPrintedText(*Graph2D, extent));
    }
    DrawUtilisationChart(0, 0, kHeight, kBarWidth, static_cast<int>(ribValues.size()), ribValues,
                         Text("Ergebnisse für die Rippen"), ribLabels, kGap, th);
    DrawUtilisationChart(x0, sheathingBase(th), kHeight, kBarWidth, static_cast<int>(values.size()), values,
                         Text(both ? "Ergebnisse für die Beplankungen" : "Ergebnisse für die Beplankung"),
                         labels, kGap, th);
    Graph2D->Refresh();
    Graph2D->SetExtents(0, 0, 0, 0);
}

// A utilisation chart as its texts give it, in the order the chart writes them: "1" and "0" on
// its scale lines, then each bar's value ("%.3lf") and label, then the title. Read from a
// metafile's text records or from the texts of a drawing.
#pragma once

#include <cstddef>
#include <regex>
#include <string>
#include <utility>
#include <vector>

struct SChart {
    std::string title;
    std::vector<std::pair<std::string, double>> bars;  // label, value
};

// The charts among the texts, in drawing order.
inline std::vector<SChart> ChartsIn(const std::vector<std::string>& t) {
    std::vector<SChart> charts;
    const std::regex value("-?[0-9]+\\.[0-9]{3}");
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != "1" || t[i + 1] != "0") continue;
        SChart chart;
        std::size_t j = i + 2;
        for (; j + 1 < t.size() && std::regex_match(t[j], value); j += 2)
            chart.bars.emplace_back(t[j + 1], std::stod(t[j]));
        if (j < t.size() && !chart.bars.empty()) {
            chart.title = t[j];
            charts.push_back(chart);
        }
        i = j;
    }
    return charts;
}

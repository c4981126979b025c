// The utilisation chart beside the sketch: the governing ratios of one load entry as bars
// (normal force with bending, shear, the fasteners); six bars for the section types of Q2
// with both bending directions, three otherwise.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "modules/tramvel/composite/ch1_draw.h"

namespace h1draw {

namespace {

using Ratios = std::array<std::array<double, 3>, 3>;

// The largest signed ratio of the sections given (all three points of each).
double Largest(const Ratios& ratios, std::initializer_list<int> sections) {
    double m = ratios[static_cast<std::size_t>(*sections.begin())][0];
    for (int k : sections)
        for (double r : ratios[static_cast<std::size_t>(k)])
            if (r > m) m = r;
    return m;
}

}  // namespace

void Drawing::UtilisationChart() {
    const CH1Load* entry = LoadEntry();
    if (!entry) return;
    const double h1 = m_h.m_Teil1.h.GetValue(), h2 = m_h.m_Teil2.h.GetValue(), h3 = m_h.m_Teil3.h.GetValue();
    double height = h2;
    double left = 75;
    switch (m_type) {
        case 0:
        case 1:
            height = 2 * h1 + h2;
            break;
        case 3:
            height = h1 + h2;
            break;
        case 4:
            height = h1 + h2 + h3;
            left = (x[3] > x[5] ? x[3] : x[5]) + 50.0;
            break;
        default:
            break;
    }
    const bool twoSections = m_type == 3 || m_type == 6 || m_type == 7;
    const double yMax = twoSections ? Largest(entry->rSSy, {0, 1}) : Largest(entry->rSSy, {0, 1, 2});
    const bool sixBars =
        m_h.Owner().moduleName != "Q1" && (m_type == 0 || m_type == 1 || m_type == 2 || m_type == 5);
    // Without shear flow the fasteners are not used, whatever their resistance.
    const auto fastenerRatio = [&](double flow) { return flow == 0 ? 0.0 : flow / entry->Rdm; };
    std::vector<double> values;
    std::vector<std::string> labels;
    if (sixBars) {
        if (entry->rSz.empty()) {
            Fail(H1Text("keine Auslastung N+My+Mz"));
            return;
        }
        const double zMax = m_type == 0 ? Largest(entry->rSSz, {0, 1}) : Largest(entry->rSSz, {0, 1, 2});
        values = {yMax,
                  zMax,
                  entry->rSz.back(),
                  entry->rTauy,
                  entry->rTauz,
                  fastenerRatio(std::max(entry->ty + entry->tz, entry->ty3 + entry->tz3))};
        labels = {"N+My", "N+Mz", "N+My+Mz", "Vz", "Vy", "Verb."};
    } else {
        values = {yMax, entry->rTauy, fastenerRatio(std::max(entry->ty, entry->ty3))};
        labels = {"N+M", "Vz", m_type == 2 ? "Verb" : "Verb."};
    }
    // A ratio that is no number (a fastener resistance of 0 with a shear flow) has no bar.
    if (!std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); }) ||
        !std::isfinite(height)) {
        Fail(H1Text("Auslastungen nicht darstellbar"));
        return;
    }
    for (std::string& label : labels) label = H1Text(label);
    const std::string title = H1Text("Auslastung");
    m_h.DrawUtilisationChart(left, 0, height, 10.0, static_cast<int>(values.size()), values, title, labels,
                             10.0, 5.0);
}

}  // namespace h1draw

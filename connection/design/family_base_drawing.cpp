// The drawing primitives every design object shares: the utilisation chart that closes a
// preview, a nail as a solid and a dashed line. They draw on the object's graphs and do
// nothing while a graph is missing.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "connection/design/design_helpers.h"
#include "connection/design/family_base.h"
#include "framework/helpers/color_scheme.h"
#include "framework/materials/mate_handler.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

constexpr COLORREF kChartBlack = 0;
constexpr COLORREF kBarGreen = 4243520;  // RGB(64, 192, 64)
constexpr COLORREF kBarRed = 4210880;    // RGB(192, 64, 64)
constexpr int kNailProfilePoints = 25;

// Text heights that set the two charts apart.
struct ChartText {
    double scaleHeight;  // "1" and "0"
    double valueHeight;  // values and labels
    double valueGap;     // between the 1 line (or a longer bar) and the values
    double titleHeight;
};

// The graph's y grows upwards: the 0 line is y0, the 1 line y0 + height, the bars stand on
// the 0 line; values above the bars, labels under the 0 line and the title under the labels,
// each a line of its own so that none runs into another.
void DrawChart(CPlotarin2D& g, double x0, double y0, double height, double barWidth, int n,
               std::span<const double> values, const std::string& title, std::span<const std::string> labels,
               double gap, const ChartText& t) {
    // A chart cannot show more bars than it was given values and labels for.
    const int bars = std::min({n, static_cast<int>(values.size()), static_cast<int>(labels.size())});
    if (bars <= 0) return;
    const double width = (bars + 1) * barWidth + (bars - 1) * gap;
    g.SetPen(kChartBlack, 0, 0, FALSE);
    g.DrawLine(x0, y0 + height, x0 + width, y0 + height);
    g.DrawLine(x0, y0, x0 + width, y0);
    const auto left = [&](int i) { return x0 + barWidth / 2 + i * (barWidth + gap); };
    // Utilisations beyond 1.5 are cut off at half a chart above the 1 line; none below 0.
    const auto top = [&](double v) { return y0 + height * std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.5); };
    for (int i = 0; i < bars; ++i) {
        const double v = values[static_cast<std::size_t>(i)];
        g.SetPen(v > 1.0 ? kBarRed : kBarGreen, 0, 0, FALSE);
        g.DrawRectangle(left(i), y0, left(i) + barWidth, top(v));
    }
    g.EndGroup();
    g.SetPen(kChartBlack, 0, 0, FALSE);
    std::vector<std::string> valueTexts;
    for (int i = 0; i < bars; ++i) {
        char value[64];
        std::snprintf(value, sizeof(value), "%.3lf", values[static_cast<std::size_t>(i)]);
        valueTexts.emplace_back(value);
    }
    // The scale marks centred on their lines, right of the chart; a value or label wider than
    // its bar's room reaches under them: then they stand a blank beyond it, not on it.
    double marks = x0 + width + 1;
    const double blank = 0.5 * std::max(t.scaleHeight, t.valueHeight);
    for (int i = 0; i < bars; ++i) {
        const double centre = left(i) + barWidth / 2;
        for (const std::string& text :
             {valueTexts[static_cast<std::size_t>(i)], labels[static_cast<std::size_t>(i)]})
            marks = std::max(marks, centre + g.GetTextWidth(t.valueHeight, text) / 2 + blank);
    }
    g.DrawText(marks, y0 + height - t.scaleHeight / 3, 0.0, t.scaleHeight, "1");
    g.DrawText(marks, y0 - t.scaleHeight / 3, 0.0, t.scaleHeight, "0");
    // Texts wider than the bars' spacing would run into their neighbours': every second one
    // then takes a line of its own.
    const auto crowded = [&](std::span<const std::string> texts) {
        for (int i = 0; i + 1 < bars; ++i) {
            const double both = g.GetTextWidth(t.valueHeight, texts[static_cast<std::size_t>(i)]) +
                                g.GetTextWidth(t.valueHeight, texts[static_cast<std::size_t>(i + 1)]);
            if (both / 2 + 0.3 * t.valueHeight > barWidth + gap) return true;
        }
        return false;
    };
    const bool staggerValues = crowded(valueTexts),
               staggerLabels = crowded(labels.first(static_cast<std::size_t>(bars)));
    const double line = 1.2 * t.valueHeight;
    const double labelBase = y0 - 1.3 * t.valueHeight;
    for (int i = 0; i < bars; ++i) {
        const double centre = left(i) + barWidth / 2;
        const double v = values[static_cast<std::size_t>(i)];
        const bool odd = i % 2 == 1;
        const std::string& value = valueTexts[static_cast<std::size_t>(i)];
        g.DrawText(centre - g.GetTextWidth(t.valueHeight, value) / 2,
                   std::max(top(v), y0 + height) + t.valueGap + (staggerValues && odd ? line : 0.0), 0.0,
                   t.valueHeight, value);
        const std::string& label = labels[static_cast<std::size_t>(i)];
        g.DrawText(centre - g.GetTextWidth(t.valueHeight, label) / 2,
                   labelBase - (staggerLabels && odd ? line : 0.0), 0.0, t.valueHeight, label);
    }
    const double lowestLabel = labelBase - (staggerLabels && bars > 1 ? line : 0.0);
    g.SetPen(kChartBlack, 0, 0, FALSE);
    g.DrawText(x0 + width / 2 - g.GetTextWidth(t.titleHeight, title) / 2,
               lowestLabel - 0.4 * t.valueHeight - 1.2 * t.titleHeight, 0.0, t.titleHeight, title);
    g.Refresh();
}

// A circle of 25 points as a profile of the 3D graph.
int CircleProfile(CPlotarin3D& g, double radius) {
    std::array<float, 2 * kNailProfilePoints> xy{};
    for (int k = 0; k < kNailProfilePoints; ++k) {
        const double a = k * 2.0 * std::numbers::pi / kNailProfilePoints;
        xy[static_cast<std::size_t>(2 * k)] = static_cast<float>(radius * std::cos(a));
        xy[static_cast<std::size_t>(2 * k + 1)] = static_cast<float>(radius * std::sin(a));
    }
    return g.DefineProfile3D(kNailProfilePoints, xy.data());
}

}  // namespace

void CFamilyBase::DrawUtilisationChart(double x0, double y0, double height, double barWidth, int n,
                                       std::span<const double> values, const std::string& title,
                                       std::span<const std::string> labels, double gap,
                                       double textHeight) const {
    if (!Graph2D) return;
    const ChartText t{textHeight, textHeight, 0.3 * textHeight, 1.25 * textHeight};
    DrawChart(*Graph2D, x0, y0, height, barWidth, n, values, title, labels, gap, t);
}

void CFamilyBase::DrawUtilisationChartScaledText(double x0, double y0, double height, double barWidth, int n,
                                                 std::span<const double> values, const std::string& title,
                                                 std::span<const std::string> labels, double gap) const {
    if (!Graph2D) return;
    const ChartText t{height / 10, 2.0, 0.6, height / 6};
    DrawChart(*Graph2D, x0, y0, height, barWidth, n, values, title, labels, gap, t);
}

void CFamilyBase::DrawNail3D(const std::string& nailName, const float start[3],
                             const float direction[3]) const {
    if (!Graph3D || !start || !direction) return;
    const CMateObj nail = theMateHandler.GetMaterial(conndesign::kFasteners, "Nagel", NormVM, nailName);
    const double d = conndesign::Number(nail.GetProperty("dn")) / 100;      // tenths of a mm -> cm
    const double length = conndesign::Number(nail.GetProperty("ln")) / 10;  // mm -> cm
    // An unknown nail would give a body of no size (and profiles of radius 0).
    if (!(d > 0) || !(length > d)) return;
    const auto along = [&](double s) {
        return std::array<float, 3>{static_cast<float>(start[0] + direction[0] * s),
                                    static_cast<float>(start[1] + direction[1] * s),
                                    static_cast<float>(start[2] + direction[2] * s)};
    };
    const std::array<float, 3> headEnd = along(d / 2);
    const std::array<float, 3> tipStart = along(length - d);
    const std::array<float, 3> tip = along(length);
    CPlotarin3D& g = *Graph3D;
    g.SetStyle3D(theColorTable[1], FALSE, "Arial", 14, 5.0f);
    const int head = CircleProfile(g, d);
    g.DrawExtrusion3D(start, headEnd.data(), head, head, 0.0f);
    const int shank = CircleProfile(g, d / 2);
    g.DrawExtrusion3D(headEnd.data(), tipStart.data(), shank, shank, 0.0f);
    g.DrawExtrusion3D(tipStart.data(), tip.data(), shank, 0, 0.0f);
}

void CFamilyBase::DrawDashedLine(double x1, double y1, double x2, double y2, int n, int colour) const {
    if (!Graph2D || n <= 0) return;
    Graph2D->SetPen(static_cast<COLORREF>(colour), 0, 0, FALSE);
    for (int i = 0; i < n; i += 2) {
        const double a = double(i) / n;
        const double b = double(i + 1) / n;
        Graph2D->DrawLine(x1 + (x2 - x1) * a, y1 + (y2 - y1) * a, x1 + (x2 - x1) * b, y1 + (y2 - y1) * b);
    }
}

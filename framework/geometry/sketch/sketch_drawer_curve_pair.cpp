#include "framework/geometry/sketch/sketch_drawer.h"

#include <algorithm>
#include <cmath>

#include "framework/helpers/numeric_helpers.h"
#include "framework/helpers/point_list_ops.h"
#include "framework/helpers/text_list_helpers.h"
#include "platform/vistrom/plotarin_2d.h"

namespace {

// Values closer to 0 than this at the ends of a curve get no label.
constexpr double kCurveEndLabelLeast = 0.01;
// A label within this share of the box of the one before it is left blank.
constexpr double kCurveLabelCrowding = 0.05;

struct CurveLabel {
    XY position;
    std::string text;
};

float CurveValue(const SketchCurvePoint& p, bool first) {
    return first ? p.first : p.second;
}

// The indices of the labelled values of one curve: non-zero ends and strict extremes.
std::vector<std::size_t> CurveExtremes(const std::vector<SketchCurvePoint>& points, bool first) {
    const std::size_t n = points.size();
    auto v = [&](std::size_t i) { return CurveValue(points[i], first); };
    std::vector<std::size_t> out;
    if (std::fabs(v(0)) > kCurveEndLabelLeast) out.push_back(0);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const bool maximum = v(i - 1) < v(i) && v(i) > v(i + 1);
        const bool minimum = v(i) < v(i - 1) && v(i) < v(i + 1);
        if (maximum || minimum) out.push_back(i);
    }
    if (std::fabs(v(n - 1)) > kCurveEndLabelLeast) out.push_back(n - 1);
    return out;
}

bool CurvePointFinite(const SketchCurvePoint& p) {
    return std::isfinite(p.position) && std::isfinite(p.first) && std::isfinite(p.second);
}

// The labels of both curves' extremes, placed on the scaled curves t; the values come from
// the unscaled points, so the text shows them as given.
std::vector<CurveLabel> PlaceCurveLabels(const std::vector<SketchCurvePoint>& points,
                                         const std::vector<SketchCurvePoint>& t,
                                         const std::vector<std::size_t> (&extremes)[2], bool fromFarEnd,
                                         double L, double H) {
    const std::size_t n = points.size();
    std::vector<CurveLabel> labels;
    for (int curve = 0; curve < 2; ++curve) {
        const bool first = curve == 0;
        XY prev{0.0, 0.0};
        for (std::size_t i : extremes[curve]) {
            std::string text = FormatDouble(CurveValue(points[i], first), 2);
            const std::size_t j = fromFarEnd ? n - 1 - i : i;
            const XY position{t[j].position, CurveValue(t[j], first)};
            if (std::fabs(position.x - prev.x) < kCurveLabelCrowding * L &&
                std::fabs(position.y - prev.y) < kCurveLabelCrowding * H)
                text.clear();
            prev = position;
            labels.push_back({position, text});
        }
    }
    return labels;
}

}  // namespace

void SketchDrawer::DrawCurvePairDiagram(CPlotarin2D* graph, XY p1, XY p2, double angle,
                                        std::vector<SketchCurvePoint> points, int mode, int fillColour) {
    if (!graph || points.empty()) return;
    if (!std::all_of(points.begin(), points.end(), CurvePointFinite)) return;
    const bool fromFarEnd = mode == 2;

    std::vector<SketchCurvePoint> t = points;
    for (SketchCurvePoint& p : t) {
        p.first = -p.first;
        p.second = -p.second;
    }
    const double xA = std::min(p1.x, p2.x);
    const double yA = std::min(p1.y, p2.y);
    const double L = AbsDiff(p1.x, p2.x);
    const double H = AbsDiff(p1.y, p2.y);
    const auto [lowest, highest] = std::minmax_element(
        points.begin(), points.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
    const double xmin = lowest->position;
    const double xmax = highest->position;
    double vmax = 0.0;
    for (const SketchCurvePoint& p : points)
        vmax = std::max({vmax, std::fabs(double{p.first}), std::fabs(double{p.second})});
    // Positions that all coincide give the diagram no length to scale to.
    if (AbsDiff(xmin, xmax) == 0.0) return;
    const double sx = L / AbsDiff(xmin, xmax);
    // Curves that are 0 everywhere lie on the base line.
    const double sy = vmax > 0.0 ? H / vmax * 0.5 : 0.0;

    if (fromFarEnd) {
        std::reverse(t.begin(), t.end());
        for (SketchCurvePoint& p : t) p.position = static_cast<float>(xmax + xmin - p.position);
    }
    const std::vector<std::size_t> extremes[2] = {CurveExtremes(points, true), CurveExtremes(points, false)};
    for (SketchCurvePoint& p : t) {
        p.position = static_cast<float>((p.position - xmin) * sx);
        p.first = static_cast<float>(p.first * sy);
        p.second = static_cast<float>(p.second * sy);
    }

    const std::vector<CurveLabel> labels = PlaceCurveLabels(points, t, extremes, fromFarEnd, L, H);

    XYVector outline{{0.0, 0.0}};
    for (const SketchCurvePoint& p : t) outline.push_back({p.position, p.first});
    outline.push_back({L, 0.0});
    for (auto it = t.rbegin(); it != t.rend(); ++it) outline.push_back({it->position, it->second});
    XYVector base{{0.0, 0.0}, {L, 0.0}};
    XYVector labelPoints;
    for (const CurveLabel& label : labels) labelPoints.push_back(label.position);
    for (XYVector* list : {&outline, &base, &labelPoints}) {
        if (fromFarEnd) MovePoints(*list, -L, 0.0);
        RotateMoveXYVector(*list, angle, xA, yA + H / 2.0);
        if (fromFarEnd) MovePoints(*list, L, 0.0);
    }

    // The crosses save the style in the one save slot themselves; the caller's style is
    // kept here and restored from this copy.
    const SketchStyle before = m_current;
    m_saved = m_current;
    SetLineAndFill(graph, 0, 0, fillColour, 0);
    DrawPolygon(graph, outline);
    SetLineAndFill(graph, 0, 1, kSketchWhite, kSketchOutline);
    graph->DrawLine(base[0].x, base[0].y, base[1].x, base[1].y);
    SetLine(graph, 0, 0);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        DrawLabelAngled(graph, RadToDeg(angle), labelPoints[i], labels[i].text, 0);
        MarkPoint(graph, labelPoints[i], m_current.textHeight / 3.0, FALSE, 0, "");
    }
    RestoreTo(graph, before);
}

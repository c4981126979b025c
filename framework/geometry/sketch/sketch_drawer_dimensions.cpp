#include "framework/geometry/sketch/sketch_drawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/helpers/numeric_helpers.h"
#include "framework/helpers/text_list_helpers.h"
#include "framework/helpers/trig_rounding.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

void SketchDrawer::DrawDimensionLine(CPlotarin2D* graph, double x1, double y1, double x2, double y2,
                                     double offsetX, double offsetY, const std::string& text, int pick,
                                     double arrowSize, int mode) {
    if (!graph) return;
    if (x1 == x2 && y1 == y2) return;
    if (arrowSize <= 0.0) arrowSize = m_current.textHeight * 0.5;
    if (offsetX < 0.0) {
        const double shift = std::fabs(offsetX) + 1.0;
        x1 -= shift;
        x2 -= shift;
        offsetX = 1.0;
    }
    m_saved = m_current;
    if (pick != 0) {
        graph->SetPickId(pick, 2);
    } else {
        graph->SetPickId(0, 0);
    }
    m_current.colour = m_current.markColour;
    m_current.lineKind = 0;
    SendStyle(graph);
    graph->DrawDimension(x1, y1, x2, y2, offsetX, offsetY, m_current.textHeight, arrowSize, text, 2, FALSE,
                         static_cast<short>(mode));
    graph->SetPickId(0, 0);
    Restore(graph);
}

void SketchDrawer::DrawDimensionAuto(CPlotarin2D* graph, double x1, double y1, double x2, double y2,
                                     const std::string& text, int pick, double arrowSize, int mode) {
    const double offsetX = EqualRounded(y1, y2, 4) ? 0.0 : -0.0001;
    const double offsetY = EqualRounded(x1, x2, 4) ? 0.0 : -0.0001;
    DrawDimensionLine(graph, x1, y1, x2, y2, offsetX, offsetY, text, pick, arrowSize, mode);
}

void SketchDrawer::DrawAngleDimension(CPlotarin2D* graph, double ax, double ay, double bx, double by,
                                      double phi, const std::string& text, int pick) {
    if (!graph) return;
    const double degrees = RadToDeg(phi);
    if (degrees > -0.5 && degrees < 0.5) return;
    const std::string label = text.empty() ? FormatDouble(RadToDeg(std::fabs(phi)), 2) : text;

    const double dx = bx - ax;
    const double dr = ay - by;
    const double L = std::sqrt(dx * dx + dr * dr);
    const double E = SafeAtan(dr, dx);
    const double psi = std::numbers::pi - (E + std::fabs(phi));
    double K = L * std::cos(psi);
    double M = L * std::sin(psi);
    if (dr < 0.0) {
        K = -K;
        M = -M;
    }
    if (phi < 0.0) K = -K;
    const double N = dx < 0.0 ? -M : M;
    const double cx = ax + N;
    const double cy = ay + (dx < 0.0 ? -K : K);

    const double ty = (cy + by) / 2.0;
    double tx = 0.0;
    if (N < 0.0) {
        const double t = std::min(bx, cx);
        tx = ax - L < t ? ax - L : t;
        tx -= graph->GetTextWidth(m_current.textHeight, label);
    } else {
        tx = std::max({ax + L, bx, cx});
    }
    if (ax == bx) tx = bx;

    m_saved = m_current;
    if (pick != 0) {
        graph->SetPickId(pick, 2);
    } else {
        graph->SetPickId(0, 0);
    }
    m_current.colour = m_current.markColour;
    m_current.lineKind = 0;
    SendStyle(graph);
    m_current.fillColour = m_current.markColour;
    m_current.fillMode = kSketchOutline;
    SendStyle(graph);
    if (pick <= 0) m_current.flag = 0;
    SendStyle(graph);

    graph->DrawLine(ax, ay, bx, by);
    graph->DrawLine(ax, ay, cx, cy);
    if (phi >= 0.0) {
        graph->DrawArc(ax, ay, bx, by, cx, cy);
    } else {
        graph->DrawArc(ax, ay, cx, cy, bx, by);
    }
    graph->DrawText(tx, ty, 0.0, m_current.textHeight, label);
    graph->SetPickId(0, 0);
    Restore(graph);
}

void SketchDrawer::DrawDimension3DLine(CPlotarin3D* graph, XYZ p1, XYZ p2, const std::string& text) {
    if (!graph) return;
    m_current.colour = m_current.markColour;
    m_current.lineKind = 0;
    SendStyle3D(graph);
    const bool differX = p1.x != p2.x;
    const bool differY = p1.y != p2.y;
    const bool differZ = p1.z != p2.z;
    XYZ side = p1;
    if (differY || differZ) {
        side.x += 0.001;
    } else if (differX) {
        side.y += 0.001;
    } else {
        side.x += 0.001;
    }
    const float a[3] = {static_cast<float>(p1.x), static_cast<float>(p1.y), static_cast<float>(p1.z)};
    const float b[3] = {static_cast<float>(p2.x), static_cast<float>(p2.y), static_cast<float>(p2.z)};
    const float s[3] = {static_cast<float>(side.x), static_cast<float>(side.y), static_cast<float>(side.z)};
    const float extent[3] = {static_cast<float>(p2.x - p1.x), static_cast<float>(p2.y - p1.y),
                             static_cast<float>(p2.z - p1.z)};
    graph->DrawDimension3D(a, b, s, extent, text);
}

#include "framework/geometry/sketch/sketch_drawer.h"

#include <cmath>

#include "framework/helpers/numeric_helpers.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

void SketchDrawer::DrawArrowHead(CPlotarin2D* graph, XY tip, double angleDegrees, double length,
                                 double width) {
    if (!graph) return;
    const double a = DegToRad(angleDegrees);
    const double w = width * 0.5;
    const double c = std::cos(a);
    const double s = std::sin(a);
    DrawPolygon(graph, {
                           tip,
                           {tip.x - (length * c - w * s), tip.y - (length * s + w * c)},
                           {tip.x - (length * c + w * s), tip.y - (length * s - w * c)},
                       });
}

void SketchDrawer::DrawArrowHeadEqual(CPlotarin2D* graph, XY tip, double angleDegrees, double length) {
    DrawArrowHead(graph, tip, angleDegrees, length, length);
}

void SketchDrawer::DrawDirectionArrow(CPlotarin2D* graph, XY point, int kind, double angleDegrees,
                                      const std::string& label) {
    if (!graph || kind == 0) return;
    const double L = m_current.symbolSize > 0.0 ? m_current.symbolSize : m_current.textHeight;
    const double head = kind == 1 ? 0.0 : kind == 2 ? -1.0 : 1.0;
    const double a = DegToRad(angleDegrees);
    const double dx = -std::cos(a) * L;
    const double dy = -std::sin(a) * L;
    graph->SetPen(static_cast<COLORREF>(m_current.symbolColour), 0, 0, FALSE);
    graph->DrawDirectionArrow(point.x, point.y, dx, dy, -1.0, head, 0.0, TRUE);
    graph->SetPen(0, 0, kSketchOutline, FALSE);
    graph->DrawDirectionArrow(point.x, point.y, dx, dy, -1.0, head, 0.0, TRUE);
    if (!label.empty()) {
        const double w = graph->GetTextWidth(m_current.textHeight, label);
        DrawLabel(graph, {point.x - w * 0.5, point.y - 1.8 * dy - m_current.textHeight}, label, 0);
    }
}

void SketchDrawer::DrawAlignedLabel(CPlotarin2D* graph, XY anchor, int alignment, const std::string& text,
                                    int pick) {
    const double w = graph ? graph->GetTextWidth(m_current.textHeight, text) : 0.0;
    double x = anchor.x;
    if (alignment & 0x2) x -= w;
    if (alignment & 0x20) x -= w * 0.5;
    DrawLabel(graph, {x, anchor.y}, text, pick);
}

void SketchDrawer::DrawEmblem3D(CPlotarin3D* graph, XYZ centre, double size, BOOL prepareView, BOOL update) {
    if (!graph) return;
    if (prepareView) {
        graph->BeginScene3D(FALSE, TRUE, TRUE);
        graph->SetBackgroundColor3D(static_cast<COLORREF>(kSketchWhite));
    }
    const double f = size;
    const double back = 0.34 * f;
    const double z = centre.z;
    const struct {
        int colour;
        double dx, dy, backShift, diameter;
    } rods[] = {
        {0, -0.34, 0.34, -0.003, 0.45},
        {0, 0.34, 0.34, -0.003, 0.45},
        {3973372, 0.0, 0.0, 0.0, 1.0},
        {kSketchSymbolRed, 0.0, -0.1, 0.003, 0.6},
        {3973372, 0.0, 0.07, 0.006, 0.7},
        {kSketchMarkBlue, -0.24, 0.2, 0.009, 0.2},
        {kSketchMarkBlue, 0.24, 0.2, 0.009, 0.2},
    };
    for (const auto& rod : rods) {
        m_current.colour = rod.colour;
        SendStyle3D(graph);
        const double x = centre.x + rod.dx * f;
        const double y = centre.y + rod.dy * f;
        DrawRod3D(graph, XYZ{kXYZTolerance, x, y, back + rod.backShift * f},
                  XYZ{kXYZTolerance, x, y, z - rod.backShift * f}, static_cast<float>(rod.diameter * f), 28);
    }
    if (update) graph->Refresh3D();
}

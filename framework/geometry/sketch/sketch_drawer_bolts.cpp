#include "framework/geometry/sketch/sketch_drawer.h"

#include <optional>

#include "framework/geometry/gx_bolt_table.h"
#include "framework/geometry/sketch/sketch_body_3d.h"
#include "framework/helpers/color_scheme.h"
#include "framework/helpers/point_list_ops.h"
#include "framework/helpers/trig_rounding.h"
#include "platform/vistrom/plotarin_2d.h"

namespace {

// The bolt grey of the drawing colour table.
constexpr std::size_t kBoltGreyEntry = 5;

}  // namespace

void SketchDrawer::DrawBolt(CPlotarin2D* graph, int size, int variant, XY p1, XY p2, double diameter) {
    if (!graph) return;
    const std::optional<int> row = BoltTableRow(size);
    if (!row) return;
    const BoltSize b = BoltDimensions(*row, variant);
    const double s = diameter > 0.0 ? diameter / b.shank : 1.0;
    const double R = s * b.shank / 2.0;
    const double k = s * b.head;
    const double h = s * b.nut;
    const double S = s * b.acrossFlats / 2.0;
    const double W = s * b.washer / 2.0;
    const double t = s * b.washerThickness;
    const double e = s * b.headWasher;
    const double L = Distance(p1.x, p1.y, p2.x, p2.y);

    XY points[22] = {
        // head
        {-(e + k), -S},
        {-(e + k), S},
        {-e, S},
        {-e, -S},
        // shank with its chamfered end
        {-e, -R},
        {-e, R},
        {L + t + h + t / 2.0, R},
        {L + 2.0 * t + h, R - t / 4.0},
        {L + 2.0 * t + h, -(R - t / 4.0)},
        {L + t + h + t / 2.0, -R},
        // washer under the nut
        {L, -W},
        {L, W},
        {L + t, W},
        {L + t, -W},
        // nut
        {L + t, -S},
        {L + t, S},
        {L + t + h, S},
        {L + t + h, -S},
        // washer under the head
        {-e, -W},
        {-e, W},
        {0.0, W},
        {0.0, -W},
    };
    RotateMovePoints(points, 22, LineAngle(p1.x, p1.y, p2.x, p2.y), p1.x, p1.y);

    m_saved = m_current;
    m_current.colour = 0;
    m_current.lineKind = 0;
    m_current.fillColour = static_cast<int>(theColorTable[kBoltGreyEntry]);
    m_current.fillMode = 0;
    SendStyle(graph);
    DrawPolygon(graph, XYVector(points, points + 4));
    DrawPolygon(graph, XYVector(points + 4, points + 10));
    DrawPolygon(graph, XYVector(points + 10, points + 14));
    DrawPolygon(graph, XYVector(points + 14, points + 18));
    if (variant != 0) DrawPolygon(graph, XYVector(points + 18, points + 22));
    Restore(graph);
}

void SketchDrawer::DrawBolt3D(CPlotarin3D* graph, int size, int variant, XYZ p1, XYZ p2, double diameter) {
    // Like every other routine it needs a graph; the body would have none to draw on.
    if (!graph) return;
    SketchBody3D body(graph, m_current.colour, 1);
    body.AddBolt(size, variant, p1, p2, diameter);
    body.Draw(nullptr, FALSE);
}

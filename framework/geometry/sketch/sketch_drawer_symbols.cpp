#include "framework/geometry/sketch/sketch_drawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/helpers/numeric_helpers.h"
#include "framework/helpers/point_list_ops.h"
#include "framework/helpers/trig_rounding.h"
#include "platform/vistrom/plotarin_2d.h"

namespace {

// Teeth and division lines of a broken member beyond this many are not drawn: a sketch
// never needs more, and an unbounded count would never finish.
constexpr double kMaxMemberMarks = 1000.0;

XY Add(XY a, XY b, double f) {
    return {a.x + f * b.x, a.y + f * b.y};
}

}  // namespace

void SketchDrawer::DrawRotatedRect(CPlotarin2D* graph, double cx, double cy, double a, double w, double L,
                                   BOOL showDimensions, double e, const std::string& widthText, int widthPick,
                                   const std::string& lengthText, int lengthPick,
                                   const std::string* angleText, int anglePick) {
    if (!graph) return;
    const XY u{std::cos(a), std::sin(a)};
    const XY n{std::sin(a), -std::cos(a)};
    const XY pa = Add(Add({cx, cy}, u, w / 2.0), {-std::sin(a), std::cos(a)}, L / 2.0);
    const XY pb = Add(pa, u, -w);
    const XY pc = Add(pb, n, L);
    const XY pd = Add(pc, u, w);
    const SketchStyle before = m_current;
    m_saved = m_current;
    DrawPolygon(graph, {pa, pb, pc, pd});
    if (showDimensions) {
        m_current.colour = kSketchMarkBlue;
        m_current.fillColour = kSketchMarkBlue;
        m_current.lineKind = 0;
        m_current.fillMode = kSketchOutline;
        SendStyle(graph);
        if (widthPick > 0 && !widthText.empty()) {
            const XY s1 = Add(pc, n, e);
            const XY s2 = Add(pd, n, e);
            DrawDimensionLine(graph, s1.x, s1.y, s2.x, s2.y, 0.0, -0.001, widthText, widthPick, 0.0, 0);
        }
        if (lengthPick > 0 && !lengthText.empty()) {
            const XY s1 = Add(pd, u, e);
            const XY s2 = Add(pa, u, e);
            DrawDimensionLine(graph, s1.x, s1.y, s2.x, s2.y, -0.001, 0.0, lengthText, lengthPick, 0.0, 0);
        }
        if (angleText && anglePick > 0 && !angleText->empty()) {
            DrawAngleDimension(graph, pc.x, pc.y, pc.x + 0.75 * w, pc.y, a, *angleText, anglePick);
        }
    }
    RestoreTo(graph, before);
}

void SketchDrawer::DrawPlainRect(CPlotarin2D* graph, double cx, double cy, double a, double w, double L) {
    DrawRotatedRect(graph, cx, cy, a, w, L, FALSE, 0.0, "", 0, "", 0, nullptr, 0);
}

void SketchDrawer::DrawRodWithNut(CPlotarin2D* graph, double x1, double y1, double x2, double y2, double w,
                                  double h) {
    if (!graph || !(w > 0.0)) return;
    const double L = Distance(x1, y1, x2, y2);
    const double angle = LineAngle(x1, y1, x2, y2) + std::numbers::pi / 2.0;
    // Half widths and the bottom and top of rod, washer and nut along the rod axis (+y).
    const struct {
        double half, bottom, top;
    } blocks[] = {
        {w / 2.0, 0.0, L + h},
        {0.85 * w, L, L + 0.2 * h},
        {0.7 * w, L + 0.2 * h, L + 0.7 * h},
    };
    for (const auto& block : blocks) {
        XY corners[4] = {{-block.half, block.bottom},
                         {-block.half, block.top},
                         {block.half, block.top},
                         {block.half, block.bottom}};
        RotateMovePoints(corners, 4, angle, x2, y2);
        DrawPolygon(graph, XYVector(corners, corners + 4));
    }
}

void SketchDrawer::DrawArcArrow(CPlotarin2D* graph, double cx, double cy, double sx, double sy,
                                double sweepDegrees, double headPercent, int pick) {
    if (!graph) return;
    const double R = Distance(cx, cy, sx, sy);
    const double a0 = LineAngle(cx, cy, sx, sy);
    const double a1 = DegToRad(sweepDegrees) + a0;
    const XY end = PolarPoint(cx, cy, a1, R);
    const double m = R * (headPercent < 0.0 ? 60.0 : headPercent) / 100.0;
    const XY q = PolarPoint(cx, cy, a1 - SafeAtan(R, m), R);

    const SketchStyle before = m_current;
    m_saved = m_current;
    m_current.fillMode = kSketchOutline;
    SendStyle(graph);
    graph->DrawArc(cx, cy, sx, sy, q.x, q.y);
    if (pick != -1) {
        if (pick != 0) {
            graph->SetPickId(pick, 2);
            graph->SetPen(static_cast<COLORREF>(kSketchMarkBlue), 0, kSketchOutline, 1);
        } else {
            graph->SetPickId(0, 0);
            SendStyle(graph);
        }
    }
    m_current.fillMode = 0;
    SendStyle(graph);
    DrawArrow(graph, q.x, q.y, end.x, end.y, m, 0);
    if (pick != -1) {
        graph->SetPickId(0, 0);
        SendStyle(graph);
    }
    RestoreTo(graph, before);
}

void SketchDrawer::DrawBrokenMember(CPlotarin2D* graph, double x1, double y1, double x2, double y2, double s,
                                    double teeth, double divisions) {
    if (!graph) return;
    const double W = AbsDiff(x1, x2);
    const double H = AbsDiff(y1, y2);
    if (!(s > 0.0)) s = 0.075 * H;
    const double t = teeth > 0.0 ? H / teeth * 0.5 : 0.0;
    const double n = std::min(teeth, kMaxMemberMarks);

    XYVector outline = {{x1, y2}, {x2, y2}};
    for (int i = 1; i - 1 < n; ++i) {
        outline.push_back({x2 + s, y2 - (2 * i - 1) * t});
        outline.push_back({x2, y2 - 2 * i * t});
    }
    outline.push_back({x2, y1});
    outline.push_back({x1, y1});
    for (int i = 1; i - 1 < n; ++i) {
        outline.push_back({x1 - s, y1 + (2 * i - 1) * t});
        outline.push_back({x1, y1 + 2 * i * t});
    }

    m_saved = m_current;
    m_current.colour = 0;
    m_current.lineKind = 0;
    m_current.fillColour = kSketchLightGrey;
    m_current.fillMode = 0;
    DrawPolygon(graph, outline);

    m_current.colour = 0;
    m_current.lineKind = 1;
    SendStyle(graph);
    m_current.colour = kSketchMidGrey;
    SendStyle(graph);
    graph->DrawLine(x1, y1 + 0.15 * H, x2, y1 + 0.15 * H);
    graph->DrawLine(x1, y2 - 0.15 * H, x2, y2 - 0.15 * H);

    m_current.colour = 0;
    SendStyle(graph);
    if (divisions > 0.0) {
        const double d = std::min(divisions, kMaxMemberMarks);
        for (int i = 0; i < d; ++i) {
            const double x = x1 + (i + 0.5) * W / divisions;
            graph->DrawLine(x, y2 - 0.075 * H, x, y1 + 0.075 * H);
        }
    }
    Restore(graph);
}

void SketchDrawer::DrawHatchedBlock(CPlotarin2D* graph, double x1, double y1, double x2, double y2,
                                    int edge) {
    if (!graph) return;
    m_saved = m_current;
    m_current.colour = 0;
    m_current.lineKind = kSketchInvisibleLine;
    SendStyle(graph);
    m_current.fillColour = 0;
    m_current.fillMode = 1;
    SendStyle(graph);
    graph->SetPen(0, kSketchInvisibleLine, 1, m_current.flag);
    graph->DrawRectangle(x1, y1, x2, y2);
    graph->SetPen(0, kSketchInvisibleLine, kSketchOutline, m_current.flag);
    graph->DrawRectangle(x1, y1, x2, y2);
    SendStyle(graph);

    m_current.colour = 0;
    m_current.lineKind = 0;
    SendStyle(graph);
    switch (edge) {
        case 1:
            graph->DrawLine(x1, y1, x1, y2);
            break;
        case 2:
            graph->DrawLine(x2, y1, x2, y2);
            break;
        case 4:
            graph->DrawLine(x1, y2, x2, y2);
            break;
        case 8:
            graph->DrawLine(x1, y1, x2, y1);
            break;
        default:
            break;
    }
    Restore(graph);
}

void SketchDrawer::DrawAxisCross(CPlotarin2D* graph, int flags, BOOL flipX, const std::string& xLabel,
                                 BOOL flipY, const std::string& yLabel, int sizePercent) {
    if (!graph) return;
    graph->EndGroup();
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    graph->GetViewRect(x1, y1, x2, y2);
    const double L = sizePercent * std::min(AbsDiff(x1, x2), AbsDiff(y1, y2)) / 100.0;
    const double head = 0.25 * L;
    const double textHeight = 0.35 * L;

    // Without a placement flag the cross sits in the upper-left corner.
    double x = x1;
    if (flags & 1) {
        x = x1;
    } else if (flags & 2) {
        x = x2 - L;
    } else if (flags & 32) {
        x = MidValue(x1, x2) - L / 2.0;
    }
    double y = y2;
    if (flags & 4) {
        y = y2;
    } else if (flags & 8) {
        y = y1 + L;
    } else if (flags & 16) {
        y = MidValue(y1, y2) + L / 2.0;
    }

    const SketchStyle before = m_current;
    m_saved = m_current;
    m_current.colour = kSketchGrey;
    m_current.fillColour = kSketchGrey;
    m_current.lineKind = 0;
    m_current.fillMode = 0;
    SendStyle(graph);
    m_current.textHeight = static_cast<float>(textHeight);
    m_current.fontSize = 16;
    SendStyle(graph);

    if (flipX) {
        DrawArrow(graph, x + L, y, x, y, head, 0);
    } else {
        DrawArrow(graph, x, y, x + L, y, head, 0);
    }
    const double yTip = flipY ? y : y - L;
    if (flipY) {
        DrawArrow(graph, x, y - L, x, y, head, 0);
    } else {
        DrawArrow(graph, x, y, x, y - L, head, 0);
    }

    XY xAt{x, flipY ? y + 0.4 * head : y - 0.4 * head - textHeight};
    if (flipX) xAt.x -= GetTextWidth(graph, xLabel);
    DrawLabel(graph, xAt, xLabel, 0);
    DrawLabel(graph, {x + 0.5 * head, flipY ? yTip - textHeight : yTip}, yLabel, 0);
    RestoreTo(graph, before);
}

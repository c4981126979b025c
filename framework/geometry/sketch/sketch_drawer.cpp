#include "framework/geometry/sketch/sketch_drawer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "framework/helpers/numeric_helpers.h"
#include "framework/helpers/point_list_conversions.h"
#include "framework/helpers/trig_rounding.h"
#include "platform/vistrom/graph_error.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

// The 3D graph counts points in a short; a longer list cannot be passed whole.
constexpr std::size_t kMax3DPoints = std::numeric_limits<short>::max();
constexpr int kMaxRodSegments = 4096;

COLORREF Rgb(int colour) {
    return static_cast<COLORREF>(colour);
}

}  // namespace

void SketchDrawer::InitStyles() {
    m_current.SetDefaults();
    m_saved.SetDefaults();
}

void SketchDrawer::SendStyle(CPlotarin2D* graph) const {
    if (!graph) return;
    graph->SetPen(Rgb(m_current.colour), m_current.lineKind, m_current.fillMode, m_current.flag);
}

void SketchDrawer::SendStyle3D(CPlotarin3D* graph) const {
    if (!graph) return;
    graph->SetStyle3D(Rgb(m_current.colour), m_current.textFlag, m_current.fontName,
                      static_cast<short>(m_current.fontSize), m_current.textHeight);
}

void SketchDrawer::Restore(CPlotarin2D* graph) {
    m_current = m_saved;
    SendStyle(graph);
    SendStyle(graph);
}

void SketchDrawer::RestoreTo(CPlotarin2D* graph, const SketchStyle& before) {
    m_saved = before;
    Restore(graph);
}

int SketchDrawer::DefineProfile3D(CPlotarin3D* graph, const XYVector& points) {
    if (!graph || points.empty()) return 0;
    std::vector<float> floats;
    const int n = XYVectorToFloats(points, &floats);
    const int id = graph->DefineProfile3D(n, floats.data());
    m_profiles.push_back({id, points});
    return id;
}

void SketchDrawer::ResetView(CPlotarin2D* graph, double x1, double y1, double x2, double y2, int background) {
    if (!graph) return;
    graph->Clear();
    m_current.colour = background;
    m_current.lineKind = kSketchInvisibleLine;
    SendStyle(graph);
    if (background != kSketchWhite) {
        m_current.lineKind = 3;
        SendStyle(graph);
    }
    graph->DrawLine(x1, y1, x2, y2);
    graph->EndGroup();
}

void SketchDrawer::DrawArrow(CPlotarin2D* graph, double x1, double y1, double x2, double y2,
                             double headLength, int pick) {
    if (!graph) return;
    double dy = y2 - y1;
    if (EqualRounded(dy, 0.0, 4)) dy = 0.0001;
    double dx = x2 - x1;
    double base = 0.0;
    if (EqualRounded(dx, 0.0, 4)) {
        dx = 0.0001;
    } else if (dx < 0.0) {
        base = std::numbers::pi;
    }
    const double a = SafeAtan(dx, dy) + base;
    const double s = std::sin(a);
    const double c = std::cos(a);
    const double L = headLength;
    const XYVector head = {
        {x2, y2},
        {x2 - L * c + (L / 3.0) * s, y2 - L * s - (L / 3.0) * c},
        {x2 - L * c - (L / 3.0) * s, y2 - L * s + (L / 3.0) * c},
    };
    if (pick != 0) {
        graph->SetPickId(pick, 2);
        graph->SetPen(Rgb(kSketchMarkBlue), 0, kSketchOutline, 1);
    }
    graph->DrawLine(x1, y1, x2, y2);
    DrawPolygon(graph, head);
    if (pick != 0) {
        graph->SetPickId(0, 0);
        SendStyle(graph);
    }
}

void SketchDrawer::DrawDot(CPlotarin2D* graph, double x, double y, double diameter) {
    if (!graph) return;
    m_saved = m_current;
    const int c0 = m_current.colour;
    m_current.colour = m_current.fillColour;
    SendStyle(graph);
    const double r = diameter * 0.5;
    graph->DrawArc(x, y, x + r, y, x + r, y);
    m_current.colour = c0;
    m_current.fillMode = kSketchOutline;
    SendStyle(graph);
    graph->DrawArc(x, y, x + r, y, x + r, y);
    Restore(graph);
}

void SketchDrawer::DrawPolygon(CPlotarin2D* graph, const XYVector& points) {
    if (!graph || points.empty()) return;
    // Any number of points is drawn whole.
    std::vector<double> xs;
    std::vector<double> ys;
    xs.reserve(points.size());
    ys.reserve(points.size());
    for (const XY& p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    const int n = static_cast<int>(std::min<std::size_t>(points.size(), std::numeric_limits<int>::max()));
    const BOOL flag = m_current.flag != 0 ? TRUE : FALSE;
    if (m_current.fillMode != kSketchOutline) {
        graph->SetPen(Rgb(m_current.fillColour), m_current.lineKind, m_current.fillMode, flag);
        graph->DrawPolygon(n, xs.data(), ys.data());
    }
    graph->SetPen(Rgb(m_current.colour), m_current.lineKind, kSketchOutline, flag);
    graph->DrawPolygon(n, xs.data(), ys.data());
}

void SketchDrawer::DrawLabel(CPlotarin2D* graph, XY point, const std::string& text, int pick) {
    DrawLabelAngled(graph, 0.0, point, text, pick);
}

void SketchDrawer::DrawLabelAngled(CPlotarin2D* graph, double angleDegrees, XY point, const std::string& text,
                                   int pick) {
    if (!graph) return;
    const int remembered = m_current.flag;
    int textColour = m_current.colour;
    if (pick != 0) {
        m_current.flag = 1;
        graph->SetPickId(pick, 2);
        textColour = m_current.markColour;
    } else {
        graph->SetPickId(0, 0);
    }
    graph->SetPen(Rgb(textColour), m_current.lineKind, m_current.fillMode, m_current.flag);
    graph->DrawText(point.x, point.y, angleDegrees, m_current.textHeight, text);
    graph->SetPickId(0, 0);
    m_current.flag = remembered != 0 ? 1 : 0;
}

void SketchDrawer::FitViewToWindow(CPlotarin2D* graph, XY& lowerLeft, XY& upperRight, BOOL widen) {
    if (!graph) return;
    graph->EndGroup();
    const int clientWidth = graph->GetClientWidth();
    const int clientHeight = graph->GetClientHeight();
    graph->SetAutoFit(FALSE);
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    graph->GetViewRect(x1, y1, x2, y2);
    const double w = AbsDiff(x1, x2);
    const double h = AbsDiff(y1, y2);
    double newWidth = w;
    double newHeight = h;
    // A window without area has no aspect ratio to widen to.
    if (clientWidth > 0 && clientHeight > 0) {
        const double q = static_cast<double>(clientWidth) / clientHeight;
        if (h > 0.0 && q > w / h) {
            newWidth = h * q;
        } else {
            newHeight = w / q;
        }
    }
    x1 -= (newWidth - w) / 2.0;
    x2 += (newWidth - w) / 2.0;
    y1 -= (newHeight - h) / 2.0;
    y2 += (newHeight - h) / 2.0;
    if (widen) {
        const int colour = m_current.colour;
        const int lineKind = m_current.lineKind;
        m_current.colour = kSketchWhite;
        m_current.lineKind = kSketchInvisibleLine;
        SendStyle(graph);
        graph->DrawCircle(x1, y1, 0.0001);
        graph->DrawCircle(x2, y2, 0.0001);
        m_current.colour = colour;
        m_current.lineKind = lineKind;
        SendStyle(graph);
    }
    lowerLeft = {x1, y1};
    upperRight = {x2, y2};
}

void SketchDrawer::DrawPoints3D(CPlotarin3D* graph, const XYZVector& points, BOOL asLines) {
    if (!graph) return;
    if (asLines) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const XYZ& a = points[i];
            const XYZ& b = points[i + 1];
            const float segment[6] = {static_cast<float>(a.x), static_cast<float>(a.y),
                                      static_cast<float>(a.z), static_cast<float>(b.x),
                                      static_cast<float>(b.y), static_cast<float>(b.z)};
            graph->DrawPolyline3D(2, segment);
        }
        return;
    }
    if (points.size() > kMax3DPoints) return;
    std::vector<float> floats;
    const int n = XYZVectorToFloats(points, &floats);
    if (n <= 0) return;
    try {
        graph->DrawPolygon3D(static_cast<short>(n), floats.data(), TRUE);
    } catch (const CGraphError&) {
        // A face the graph cannot draw (a coordinate out of range) is left out.
    }
}

void SketchDrawer::DrawProfileBody(CPlotarin3D* graph, const XYVector& profile, double z1, double z2) {
    if (!graph || profile.empty()) return;
    std::size_t n = profile.size();
    if (profile.back().x == profile.front().x && profile.back().y == profile.front().y) --n;
    if (n == 0) return;
    std::vector<float> pairs;
    pairs.reserve(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        pairs.push_back(static_cast<float>(-profile[i].x));
        pairs.push_back(static_cast<float>(profile[i].y));
    }
    int id = graph->DefineProfile3D(static_cast<int>(n), pairs.data());
    if (m_current.solid == 0) id = -id;
    const float top[3] = {0.0f, 0.0f, static_cast<float>(std::max(z1, z2))};
    const float bottom[3] = {0.0f, 0.0f, static_cast<float>(std::min(z1, z2))};
    graph->DrawExtrusion3D(top, bottom, id, id, 0.0f);
}

void SketchDrawer::DrawRod3D(CPlotarin3D* graph, XYZ p1, XYZ p2, float diameter, int segments) {
    if (!graph) return;
    // A sketch rod never needs more segments than this; the profile stays bounded.
    const int n = std::min(m_current.solid == 1 ? segments : segments / 2, kMaxRodSegments);
    if (diameter == 0.0f || n < 1) return;
    const double r = std::fabs(diameter) * 0.5;
    std::vector<float> points;
    points.reserve(2 * static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const double angle = 2.0 * std::numbers::pi * k / n;
        points.push_back(static_cast<float>(r * std::cos(angle)));
        points.push_back(static_cast<float>(r * std::sin(angle)));
    }
    int id = graph->DefineProfile3D(n, points.data());
    if (m_current.solid == 0) id = -id;
    const float a[3] = {static_cast<float>(p1.x), static_cast<float>(p1.y), static_cast<float>(p1.z)};
    const float b[3] = {static_cast<float>(p2.x), static_cast<float>(p2.y), static_cast<float>(p2.z)};
    graph->DrawExtrusion3D(a, b, id, id, 0.0f);
}

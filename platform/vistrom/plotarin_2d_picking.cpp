// The scene's extent and view, picking, and the events a user's actions raise.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/vistrom/plotarin_2d.h"

namespace {

double SegmentDistance(GraphPoint p, GraphPoint a, GraphPoint b) {
    const double vx = b.x - a.x;
    const double vy = b.y - a.y;
    const double len2 = vx * vx + vy * vy;
    double t = len2 > 0.0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * vx), p.y - (a.y + t * vy));
}

template <class Points>
bool NearOutline(GraphPoint p, const Points& points, bool closed, double tolerance) {
    const size_t n = points.size();
    if (n == 1) return std::hypot(p.x - points[0].x, p.y - points[0].y) <= tolerance;
    for (size_t i = 0; i + 1 < n; ++i) {
        if (SegmentDistance(p, points[i], points[i + 1]) <= tolerance) return true;
    }
    return closed && n > 2 && SegmentDistance(p, points[n - 1], points[0]) <= tolerance;
}

bool ShapeHit(const GraphShape& shape, GraphPoint p, double tolerance) {
    if (shape.points.empty()) return false;
    if (shape.kind == GraphShapeKind::Text) {
        const auto box = TextBoxCorners(shape);
        return PolygonContains(box, p) || NearOutline(p, box, true, tolerance);
    }
    const bool area = shape.closed && shape.points.size() >= 3;
    return (area && PolygonContains(shape.points, p)) || NearOutline(p, shape.points, area, tolerance);
}

}  // namespace

GraphRect SceneExtent(const std::vector<GraphObject>& objects) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    GraphRect r{inf, inf, -inf, -inf};
    auto add = [&r](const GraphPoint& p) {
        r.x1 = std::min(r.x1, p.x);
        r.y1 = std::min(r.y1, p.y);
        r.x2 = std::max(r.x2, p.x);
        r.y2 = std::max(r.y2, p.y);
    };
    for (const GraphObject& object : objects) {
        for (const GraphShape& shape : object.shapes) {
            if (shape.kind == GraphShapeKind::Text) {
                for (const GraphPoint& p : TextBoxCorners(shape)) add(p);
            } else {
                for (const GraphPoint& p : shape.points) add(p);
            }
        }
    }
    return r.x1 <= r.x2 ? r : GraphRect{};
}

GraphRect CPlotarin2D::Extent() const {
    return SceneExtent(m_objects);
}

GraphRect CPlotarin2D::ViewRect() const {
    return m_window ? *m_window : Extent();
}

const GraphObject* CPlotarin2D::ObjectAt(double x, double y) const {
    const GraphRect view = ViewRect();
    const double side = std::max(view.Width(), view.Height());
    const double tolerance = side > 0.0 ? 0.005 * side : 1e-9;
    const GraphPoint p{x, y};
    for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it) {
        const bool pickable =
            it->pickId != 0 && (it->pickMode == 2 || it->pickMode == 3 || m_selectMode == 1);
        if (!pickable) continue;
        for (const GraphShape& shape : it->shapes) {
            if (ShapeHit(shape, p, tolerance)) return &*it;
        }
    }
    return nullptr;
}

int CPlotarin2D::PickAt(double x, double y) const {
    const GraphObject* object = ObjectAt(x, y);
    return object ? object->pickId : 0;
}

void CPlotarin2D::Emit(GraphEvent event) {
    event.controlId = m_controlId || !m_hWnd ? m_controlId : GetDlgCtrlID();
    if (m_sink) m_sink->OnGraphEvent(event);
}

void CPlotarin2D::Click(double x, double y) {
    const int code = PickAt(x, y);
    if (m_inputEnabled) Emit({0, kGraphEventClick, 0, x, y});
    Emit({0, kGraphEventPick, code, x, y, FALSE, FALSE});
}

void CPlotarin2D::MouseMove(double x, double y) {
    if (m_inputEnabled) Emit({0, kGraphEventMouseMove, 0, x, y});
}

void CPlotarin2D::Drag(double x1, double y1, double x2, double y2) {
    const GraphObject* object = ObjectAt(x1, y1);
    const int code = object ? object->pickId : 0;
    const bool handle = object && object->pickMode == 3;
    Emit({0, kGraphEventPick, code, x1, y1, FALSE, FALSE});
    if (handle) Emit({0, kGraphEventMarkerMoved, 0, x2 - x1, y2 - y1});
}

BOOL CPlotarin2D::ChooseMenu(int id) {
    if (!FindMenuCommand(m_menu, id)) return FALSE;
    Emit({0, kGraphEventCommand, id});
    return TRUE;
}

std::string CPlotarin2D::DumpScene() const {
    std::string out;
    for (const GraphObject& object : m_objects) {
        const GraphPen& pen = object.pen;
        out += "op " + LogArgs(object.op) + " pen(" +
               LogArgs(pen.colour, pen.lineKind, pen.fillMode, pen.flag) + ") pick(" +
               LogArgs(object.pickId, object.pickMode) + ") group " + LogArgs(object.group);
        for (const GraphShape& shape : object.shapes) {
            if (shape.kind == GraphShapeKind::Text) {
                out += " text(" +
                       LogArgs(shape.points[0].x, shape.points[0].y, shape.angle, shape.height, shape.text) +
                       ")";
                continue;
            }
            out += shape.filled ? " fill(" : shape.closed ? " closed(" : " open(";
            for (size_t i = 0; i < shape.points.size(); ++i) {
                out += (i ? "; " : "") + LogArgs(shape.points[i].x, shape.points[i].y);
            }
            out += ")";
        }
        out += "\n";
    }
    return out;
}

POINT CPlotarin2D::ClientPointOf(double x, double y) const {
    const ViewMapping map =
        FitViewToPicture(ViewRect(), std::max(GetClientWidth(), 1), std::max(GetClientHeight(), 1));
    const PixelPoint p = map.Map({x, y});
    const auto pixel = [](double v) { return static_cast<LONG>(std::clamp(std::floor(v), -1.0e6, 1.0e6)); };
    return {pixel(p.x), pixel(p.y)};
}

GraphPoint CPlotarin2D::DrawingPointOf(POINT client) const {
    const ViewMapping map =
        FitViewToPicture(ViewRect(), std::max(GetClientWidth(), 1), std::max(GetClientHeight(), 1));
    // the middle of the pixel
    return {(client.x + 0.5 - map.originX) / map.scale, (map.originY - client.y - 0.5) / map.scale};
}

std::optional<POINT> CPlotarin2D::ClientPointOfPick(int id) const {
    if (id == 0) return std::nullopt;
    // Points of the element that a person would aim at: its middle, its corners and the
    // middles of its sides, then a raster over its box; the first whose pixel picks it.
    const auto picks = [&](GraphPoint p) -> std::optional<POINT> {
        const POINT client = ClientPointOf(p.x, p.y);
        if (client.x < 0 || client.y < 0 || client.x >= GetClientWidth() || client.y >= GetClientHeight())
            return std::nullopt;
        const GraphPoint back = DrawingPointOf(client);
        if (PickAt(back.x, back.y) != id) return std::nullopt;
        return client;
    };
    for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it) {
        if (it->pickId != id) continue;
        for (const GraphShape& shape : it->shapes) {
            std::vector<GraphPoint> points(shape.points.begin(), shape.points.end());
            if (shape.kind == GraphShapeKind::Text) {
                const auto box = TextBoxCorners(shape);
                points.assign(box.begin(), box.end());
            }
            if (points.empty()) continue;
            std::vector<GraphPoint> candidates;
            GraphPoint mid{0.0, 0.0};
            for (const GraphPoint& p : points) {
                mid.x += p.x / static_cast<double>(points.size());
                mid.y += p.y / static_cast<double>(points.size());
            }
            candidates.push_back(mid);
            for (std::size_t i = 0; i < points.size(); ++i) {
                const GraphPoint& a = points[i];
                const GraphPoint& b = points[(i + 1) % points.size()];
                candidates.push_back({(a.x + b.x) / 2.0, (a.y + b.y) / 2.0});
                candidates.push_back(a);
            }
            GraphRect box{points[0].x, points[0].y, points[0].x, points[0].y};
            for (const GraphPoint& p : points) {
                box.x1 = std::min(box.x1, p.x);
                box.y1 = std::min(box.y1, p.y);
                box.x2 = std::max(box.x2, p.x);
                box.y2 = std::max(box.y2, p.y);
            }
            constexpr int kRaster = 8;
            for (int i = 0; i <= kRaster; ++i)
                for (int j = 0; j <= kRaster; ++j)
                    candidates.push_back(
                        {box.x1 + box.Width() * i / kRaster, box.y1 + box.Height() * j / kRaster});
            for (const GraphPoint& p : candidates) {
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
                if (const std::optional<POINT> client = picks(p)) return client;
            }
        }
    }
    return std::nullopt;
}

void CPlotarin2D::OnLButtonUp(UINT flags, POINT point) {
    CWnd::OnLButtonUp(flags, point);
    const GraphPoint p = DrawingPointOf(point);
    Click(p.x, p.y);
}

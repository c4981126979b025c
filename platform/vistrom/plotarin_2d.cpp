#include "platform/vistrom/plotarin_2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>

#include "platform/vistrom/dimension_label.h"
#include "platform/vistrom/shape_builder.h"
#include "platform/vistrom/text_metrics.h"

namespace sb = shape_builder;

CPlotarin2D::CPlotarin2D() = default;

CPlotarin2D::CPlotarin2D(int clientWidth, int clientHeight) {
    SetClientSize(clientWidth, clientHeight);
}

CPlotarin2D::~CPlotarin2D() = default;

void CPlotarin2D::SetClientSize(int width, int height) {
    m_clientWidth = std::max(width, 0);
    m_clientHeight = std::max(height, 0);
}

int CPlotarin2D::GetClientWidth() const {
    if (!m_hWnd) return m_clientWidth;
    RECT rect;
    GetClientRect(&rect);
    return rect.Width();
}

int CPlotarin2D::GetClientHeight() const {
    if (!m_hWnd) return m_clientHeight;
    RECT rect;
    GetClientRect(&rect);
    return rect.Height();
}

void CPlotarin2D::SetEventSink(IGraphEventSink* sink, int controlId) {
    m_sink = sink;
    m_controlId = controlId;
}

void CPlotarin2D::AddObject(int op, GraphShape shape) {
    // Moved in: a braced list would copy the shape and its points.
    std::vector<GraphShape> shapes;
    shapes.push_back(std::move(shape));
    AddObject(op, std::move(shapes));
}

void CPlotarin2D::AddObject(int op, std::vector<GraphShape> shapes) {
    const double* t = m_transform;
    // Written out here rather than called per point: drawings hold hundreds of thousands of
    // points (72 per fastener circle). The same expressions, so the same values.
    const double t0 = t[0], t1 = t[1], t2 = t[2], t3 = t[3], t4 = t[4], t5 = t[5];
    // The identity (bit for bit) gives each finite coordinate plus 0, which only turns -0 into 0.
    static constexpr double kIdentity[6] = {0.0, 0.0, 1.0, 0.0, 0.0, 1.0};
    const bool identity = std::memcmp(t, kIdentity, sizeof kIdentity) == 0;
    for (GraphShape& shape : shapes) {
        bool finite = true;
        if (identity) {
            for (GraphPoint& p : shape.points) {
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) finite = false;
                p = {p.x + 0.0, p.y + 0.0};
            }
        } else {
            for (GraphPoint& p : shape.points) {
                p = {t0 + t2 * p.x + t4 * p.y, t1 + t3 * p.x + t5 * p.y};
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) finite = false;
            }
        }
        if (!finite) {
            m_log.RejectLast();
            return;
        }
        if (shape.kind == GraphShapeKind::Text) {
            shape.angle += std::atan2(t[3], t[2]) * 180.0 / std::numbers::pi;
            shape.height *= std::sqrt(std::abs(t[2] * t[5] - t[3] * t[4]));
            shape.width = GraphTextWidth(shape.height, shape.text);
            if (!std::isfinite(shape.angle) || !std::isfinite(shape.height)) {
                m_log.RejectLast();
                return;
            }
        }
    }
    m_objects.push_back({op, m_pen, m_pickId, m_pickMode, m_group, std::move(shapes)});
}

namespace {

GraphShape* LabelOf(GraphObject& object) {
    if (object.op != 11 && object.op != 12) return nullptr;
    for (GraphShape& s : object.shapes)
        if (s.kind == GraphShapeKind::Text && !s.points.empty()) return &s;
    return nullptr;
}

// How far the label's foot stands from its dimension line, across the label (the line is the
// path of two points along the label nearest to it); 0 when there is none.
double LiftOverLine(const GraphObject& object, const GraphShape& label, double ux, double uy) {
    const GraphPoint foot = label.points[0];
    std::optional<double> lift;
    for (const GraphShape& s : object.shapes) {
        if (s.kind != GraphShapeKind::Path || s.points.size() != 2) continue;
        const double dx = s.points[1].x - s.points[0].x, dy = s.points[1].y - s.points[0].y;
        const double length = std::hypot(dx, dy);
        if (!(length > 0.0) || std::abs(dx * uy - dy * ux) > 1e-9 * length) continue;
        const double across = -(foot.x - s.points[0].x) * uy + (foot.y - s.points[0].y) * ux;
        if (!lift || std::abs(across) < std::abs(*lift)) lift = across;
    }
    return lift.value_or(0.0);
}

}  // namespace

void CPlotarin2D::ClearLastDimensionLabel() {
    if (m_objects.empty()) return;
    GraphObject& object = m_objects.back();
    GraphShape* label = LabelOf(object);
    if (!label || !(label->height > 0)) return;
    const double a = label->angle * std::numbers::pi / 180.0;
    const double ux = std::cos(a), uy = std::sin(a);
    const double h = label->height, step = 1.1 * h;
    // Spots across the line, nearest first: where it stands, a line further out, the other
    // side of the line, and one more line out on either side. One still not clear of the
    // labels before it stays where it was drawn: moved further it would label nothing.
    const double lift = LiftOverLine(object, *label, ux, uy);
    const double mirrored = -2.0 * lift - h;
    std::vector<double> shifts{0.0, step};
    if (std::abs(mirrored) > 1e-9 * h) shifts.push_back(mirrored);
    shifts.push_back(2.0 * step);
    if (std::abs(mirrored) > 1e-9 * h) shifts.push_back(mirrored - step);
    const GraphPoint drawn = label->points[0];
    for (const double shift : shifts) {
        label->points[0] = {drawn.x - uy * shift, drawn.y + ux * shift};
        const std::array<GraphPoint, 4> mine = TextBoxCorners(*label);
        bool clear = true;
        for (std::size_t i = 0; clear && i + 1 < m_objects.size(); ++i)
            if (const GraphShape* other = LabelOf(m_objects[i]))
                clear = !QuadsOverlap(mine, TextBoxCorners(*other));
        if (clear) return;
    }
    label->points[0] = drawn;
}

void CPlotarin2D::Clear() {
    Record(1, "Clear");
    m_objects.clear();
    m_menu.clear();
    m_highlights.clear();
    m_rubberBand.reset();
    m_messages.clear();
    if (m_autoFit) m_window.reset();
}

void CPlotarin2D::SetAutoFit(BOOL on) {
    Record(2, "SetAutoFit", on);
    m_autoFit = on ? TRUE : FALSE;
}

void CPlotarin2D::DrawLine(double x1, double y1, double x2, double y2) {
    Record(3, "DrawLine", x1, y1, x2, y2);
    AddObject(3, sb::Path({{x1, y1}, {x2, y2}}, false, false));
}

void CPlotarin2D::DrawPolygon(int n, const double* xs, const double* ys) {
    Record(5, "DrawPolygon", n, LoggedArray<double>{xs, n}, LoggedArray<double>{ys, n});
    if (n <= 0 || !xs || !ys) {
        m_log.RejectLast();
        return;
    }
    std::vector<GraphPoint> points;
    for (int i = 0; i < n; ++i) points.push_back({xs[i], ys[i]});
    AddObject(5, sb::Path(std::move(points), n >= 3, m_pen.Filled()));
}

void CPlotarin2D::DrawRectangle(double x1, double y1, double x2, double y2) {
    Record(6, "DrawRectangle", x1, y1, x2, y2);
    AddObject(6, sb::Rectangle(x1, y1, x2, y2, m_pen.Filled()));
}

void CPlotarin2D::DrawText(double x, double y, double angle, double height, const std::string& text) {
    Record(7, "DrawText", x, y, angle, height, text);
    AddObject(7, sb::Text(x, y, angle, height, text));
}

void CPlotarin2D::DrawDimension(double x1, double y1, double x2, double y2, double offX, double offY,
                                double textHeight, double arrowSize, const std::string& text, short decimals,
                                BOOL flag, short side) {
    Record(11, "DrawDimension", x1, y1, x2, y2, offX, offY, textHeight, arrowSize, text, decimals, flag,
           side);
    const std::string label = DimensionLabel(text, std::hypot(x2 - x1, y2 - y1), decimals);
    const std::size_t before = m_objects.size();
    AddObject(11, sb::Dimension({x1, y1, x2, y2, offX, offY, textHeight, arrowSize, false, label, side}));
    if (m_objects.size() > before) ClearLastDimensionLabel();
}

void CPlotarin2D::DrawDimensionS(double x1, double y1, double x2, double y2, double offX, double offY,
                                 short tickSize, double textHeight, const std::string& text, short decimals,
                                 BOOL flag, short side) {
    Record(12, "DrawDimensionS", x1, y1, x2, y2, offX, offY, tickSize, textHeight, text, decimals, flag,
           side);
    const std::string label = DimensionLabel(text, std::hypot(x2 - x1, y2 - y1), decimals);
    const std::size_t before = m_objects.size();
    AddObject(12, sb::Dimension({x1, y1, x2, y2, offX, offY, textHeight, 0.0, true, label, side}));
    if (m_objects.size() > before) ClearLastDimensionLabel();
}

void CPlotarin2D::Refresh() {
    Record(15, "Refresh");
}

void CPlotarin2D::SetWindowRect(short left, short top, short width, short height) {
    Record(16, "SetWindowRect", left, top, width, height);
    if (m_hWnd) MoveWindow(left, top, std::max<int>(width, 0), std::max<int>(height, 0));
    SetClientSize(width, height);
}

void CPlotarin2D::SetSelectMode(int mode) {
    Record(17, "SetSelectMode", mode);
    m_selectMode = mode;
}

void CPlotarin2D::SetPickId(int id, int mode) {
    Record(21, "SetPickId", id, mode);
    m_pickId = id;
    m_pickMode = mode;
}

namespace {

// An arrow's label at its tail, beyond it on the arrow's line: the shaft ends at the box's
// edge (a quarter of the text height short of it) instead of running through the text.
GraphShape LabelBeyond(GraphPoint tail, double ux, double uy, double height, const std::string& text) {
    const double width = GraphTextWidth(height, text);
    const double reach = std::abs(ux) * width / 2.0 + std::abs(uy) * height / 2.0 + height / 4.0;
    const double cx = tail.x - reach * ux, cy = tail.y - reach * uy;
    GraphShape label = sb::Text(cx - width / 2.0, cy - height / 2.0, 0.0, height, text);
    // grown for print, the label keeps the side that faces the tail
    label.growU = 0.5 + 0.5 * ux;
    label.growV = 0.5 + 0.5 * uy;
    return label;
}

}  // namespace

void CPlotarin2D::DrawArrow(float x, float y, float dx, float dy, float length, const std::string& text) {
    Record(22, "DrawArrow", x, y, dx, dy, length, text);
    const double norm = std::hypot(double(dx), double(dy));
    const double ux = norm > 0.0 ? dx / norm : 0.0;
    const double uy = norm > 0.0 ? dy / norm : -1.0;
    // A negative length turns the arrow: its tail on the other side of the point and its head
    // pointing away from it. No arrow is shorter than the head vector the caller gives, so that
    // a small force next to large ones still shows which way it acts.
    const double sign = length < 0.0f ? -1.0 : 1.0;
    const double reach = std::max(std::abs(double(length)), norm);
    const double sx = sign * ux, sy = sign * uy;  // from the tail towards the tip
    const GraphPoint tail{x - reach * sx, y - reach * sy};
    std::vector<GraphShape> shapes{sb::Path({tail, {x, y}}, false, false),
                                   sb::ArrowHead(x, y, sx, sy, 0.2 * reach)};
    if (!text.empty()) shapes.push_back(LabelBeyond(tail, sx, sy, reach / 4.0, text));
    AddObject(22, std::move(shapes));
}

void CPlotarin2D::DrawLineLoad(float x1, float y1, float x2, float y2, float vx, float vy, float q1, float q2,
                               const std::string& text1, const std::string& text2) {
    Record(23, "DrawLineLoad", x1, y1, x2, y2, vx, vy, q1, q2, text1, text2);
    const double norm = std::hypot(double(vx), double(vy));
    const double ux = norm > 0.0 ? vx / norm : 0.0;
    const double uy = norm > 0.0 ? vy / norm : -1.0;
    const double span = std::hypot(double(x2 - x1), double(y2 - y1));
    const double qmax = std::max(std::abs(double(q1)), std::abs(double(q2)));
    // About one arrow per half of the larger ordinate, at least the two ends, at most 12.
    const double wanted = qmax > 0.0 ? std::ceil(span / (qmax / 2.0)) + 1.0 : 2.0;
    const int count = std::isfinite(wanted) ? static_cast<int>(std::clamp(wanted, 2.0, 12.0)) : 2;
    std::vector<GraphShape> shapes;
    std::vector<GraphPoint> band;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / (count - 1);
        const GraphPoint tip{x1 + (x2 - x1) * t, y1 + (y2 - y1) * t};
        const double q = q1 + (q2 - q1) * t;
        const GraphPoint tail{tip.x - q * ux, tip.y - q * uy};
        band.push_back(tail);
        if (q == 0.0) continue;
        shapes.push_back(sb::Path({tail, tip}, false, false));
        shapes.push_back(sb::ArrowHead(tip.x, tip.y, ux, uy, 0.2 * std::abs(q)));
    }
    const double textHeight = qmax / 4.0;
    if (!text1.empty()) shapes.push_back(LabelBeyond(band.front(), ux, uy, textHeight, text1));
    if (!text2.empty()) shapes.push_back(LabelBeyond(band.back(), ux, uy, textHeight, text2));
    shapes.push_back(sb::Path(std::move(band), false, false));
    AddObject(23, std::move(shapes));
}

void CPlotarin2D::DrawArc(double cx, double cy, double x1, double y1, double x2, double y2) {
    Record(24, "DrawArc", cx, cy, x1, y1, x2, y2);
    AddObject(24, sb::Arc(cx, cy, x1, y1, x2, y2, m_pen.Filled()));
}

void CPlotarin2D::EnableInput(BOOL on) {
    Record(26, "EnableInput", on);
    m_inputEnabled = on ? TRUE : FALSE;
}

void CPlotarin2D::SetDrawMode(int mode) {
    Record(28, "SetDrawMode", mode);
    m_drawMode = mode;
}

void CPlotarin2D::DrawCircle(double x, double y, double r) {
    Record(29, "DrawCircle", x, y, r);
    AddObject(29, sb::Circle(x, y, r, m_pen.Filled()));
}

void CPlotarin2D::ShowMessage(const std::string& text, short placement, short size) {
    Record(30, "ShowMessage", text, placement, size);
    if (text.empty())
        m_messages.erase(placement);
    else
        m_messages[placement] = {text, size};
}

double CPlotarin2D::GetTextWidth(double height, const std::string& text) {
    Record(31, "GetTextWidth", height, text);
    return GraphTextWidth(height, text);
}

void CPlotarin2D::SetExtents(double x1, double y1, double x2, double y2) {
    Record(34, "SetExtents", x1, y1, x2, y2);
    const GraphRect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    // All zeros, a degenerate or a non-finite rectangle: show everything drawn.
    if (r.Width() > 0.0 && r.Height() > 0.0 && std::isfinite(r.Width()) && std::isfinite(r.Height()))
        m_window = r;
    else
        m_window.reset();
}

void CPlotarin2D::SetPen(COLORREF colour, int lineKind, int fillMode, BOOL flag) {
    Record(35, "SetPen", colour, lineKind, fillMode, flag);
    m_pen = {colour, lineKind, fillMode, flag};
}

void CPlotarin2D::SetRubberBand(double x1, double y1, double x2, double y2, COLORREF colour, int style) {
    Record(36, "SetRubberBand", x1, y1, x2, y2, colour, style);
    if (x1 == 0.0 && y1 == 0.0 && x2 == 0.0 && y2 == 0.0)
        m_rubberBand.reset();
    else
        m_rubberBand = GraphRubberBand{{x1, y1, x2, y2}, colour, style};
}

void CPlotarin2D::HighlightObject(int id, COLORREF colour, int on, int mode) {
    Record(37, "HighlightObject", id, colour, on, mode);
    if (on)
        m_highlights[id] = {colour, mode};
    else
        m_highlights.erase(id);
}

void CPlotarin2D::SetTransform(double dx, double dy, double m11, double m12, double m21, double m22) {
    Record(39, "SetTransform", dx, dy, m11, m12, m21, m22);
    const double t[6] = {dx, dy, m11, m12, m21, m22};
    if (!std::all_of(t, t + 6, [](double v) { return std::isfinite(v); })) {
        m_log.RejectLast();
        return;
    }
    std::copy(t, t + 6, m_transform);
}

void CPlotarin2D::DrawDirectionArrow(double x, double y, double dx, double dy, double a, double head,
                                     double c, BOOL flag) {
    Record(45, "DrawDirectionArrow", x, y, dx, dy, a, head, c, flag);
    const std::size_t before = m_objects.size();
    AddObject(45, sb::DirectionArrow({x - dx, y - dy}, {x, y}, head, 0.0));
    // A negative first head value marks a symbol (supports, direction marks) rather than an
    // arrow whose length carries a value: its length is only a size.
    if (m_objects.size() > before && a < 0.0) {
        m_objects.back().sizedSymbol = true;
        m_objects.back().symbolHead = head;
    }
}

void CPlotarin2D::GetViewRect(double& x1, double& y1, double& x2, double& y2) {
    Record(51, "GetViewRect");
    const GraphRect r = ViewRect();
    x1 = r.x1;
    y1 = r.y1;
    x2 = r.x2;
    y2 = r.y2;
}

void CPlotarin2D::AddMenuCommand(const std::string& text, int id, int checkable, int checked) {
    Record(53, "AddMenuCommand", text, id, checkable, checked);
    m_menu.push_back({text, id, checkable, checked, checkable == 0 || text == kMenuSeparatorText});
}

void CPlotarin2D::EndGroup() {
    Record(55, "EndGroup");
    m_pickId = 0;
    m_pickMode = 0;
    ++m_group;
    m_window.reset();
}

void CPlotarin2D::DrawLeaderText(double x1, double y1, double x2, double y2, double angle, double height,
                                 const std::string& text) {
    Record(101, "DrawLeaderText", x1, y1, x2, y2, angle, height, text);
    GraphShape label = sb::Text(x2, y2, angle, height, text);
    if (x2 < x1) {
        // The text ends at the leader's end.
        const double rad = angle * std::numbers::pi / 180.0;
        label.points[0] = {x2 - label.width * std::cos(rad), y2 - label.width * std::sin(rad)};
    }
    AddObject(101, {sb::Path({{x1, y1}, {x2, y2}}, false, false), std::move(label)});
}

void CPlotarin2D::DrawMoment(double x, double y, double dx, double dy, double size, const std::string& text) {
    Record(102, "DrawMoment", x, y, dx, dy, size, text);
    const double r = std::abs(size);
    const double a0 = (dx == 0.0 && dy == 0.0) ? 0.0 : std::atan2(dy, dx);
    const double sweep = (size < 0.0 ? -1.5 : 1.5) * std::numbers::pi;
    std::vector<GraphPoint> arc = sb::ArcPoints(x, y, r, a0, sweep);
    const GraphPoint end = arc.back();
    const double a1 = a0 + sweep;
    const double sense = size < 0.0 ? -1.0 : 1.0;
    std::vector<GraphShape> shapes{
        sb::Path(std::move(arc), false, false),
        sb::ArrowHead(end.x, end.y, -std::sin(a1) * sense, std::cos(a1) * sense, 0.3 * r)};
    if (!text.empty()) {
        // The value outside the circle, across from the member the arc opens towards: above
        // an arc that opens sideways, beside one that opens up or down.
        const double h = 0.3 * r;
        const double w = GraphTextWidth(h, text);
        const bool sideways = std::abs(std::cos(a0)) >= std::abs(std::sin(a0));
        const GraphPoint at =
            sideways ? GraphPoint{x - w / 2, y + 1.1 * r} : GraphPoint{x + 1.1 * r, y - h / 2};
        shapes.push_back(sb::Text(at.x, at.y, 0.0, h, text));
    }
    AddObject(102, std::move(shapes));
}

void CPlotarin2D::DrawTriangle(double x1, double y1, double x2, double y2, double x3, double y3) {
    Record(103, "DrawTriangle", x1, y1, x2, y2, x3, y3);
    AddObject(103, sb::Path({{x1, y1}, {x2, y2}, {x3, y3}}, true, m_pen.Filled()));
}

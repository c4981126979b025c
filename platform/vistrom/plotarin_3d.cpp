#include "platform/vistrom/plotarin_3d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/vistrom/dimension_label.h"
#include "platform/vistrom/triangulation.h"

namespace {

bool Finite(const GraphPoint3& p) {
    return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
}

GraphPoint3 Plus(const GraphPoint3& a, const GraphPoint3& b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

std::vector<Vec3> FramePoints(int n, const float* pts) {
    std::vector<Vec3> points;
    points.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) points.push_back(ToVec3(pts + 3 * i));
    return points;
}

}  // namespace

CPlotarin3D::CPlotarin3D() = default;

CPlotarin3D::CPlotarin3D(int clientWidth, int clientHeight) {
    SetClientSize(clientWidth, clientHeight);
}

CPlotarin3D::~CPlotarin3D() = default;

void CPlotarin3D::SetClientSize(int width, int height) {
    m_clientWidth = std::max(width, 0);
    m_clientHeight = std::max(height, 0);
}

int CPlotarin3D::GetClientWidth() const {
    if (!m_hWnd) return m_clientWidth;
    RECT rect;
    GetClientRect(&rect);
    return rect.Width();
}

int CPlotarin3D::GetClientHeight() const {
    if (!m_hWnd) return m_clientHeight;
    RECT rect;
    GetClientRect(&rect);
    return rect.Height();
}

void CPlotarin3D::SetEventSink(IGraphEventSink* sink, int controlId) {
    m_sink = sink;
    m_controlId = controlId;
}

GraphPoint3 CPlotarin3D::ToWorldVector(const float* v) const {
    const float* f = m_frame;
    GraphPoint3 out{};
    for (int k = 0; k < 3; ++k)
        out[static_cast<size_t>(k)] = v[0] * f[3 + k] + v[1] * f[6 + k] + v[2] * f[9 + k];
    return out;
}

GraphPoint3 CPlotarin3D::ToWorld(const float* p) const {
    return Plus({m_frame[0], m_frame[1], m_frame[2]}, ToWorldVector(p));
}

Frame3D CPlotarin3D::Frame() const {
    return {ToVec3(m_frame), ToVec3(m_frame + 3), ToVec3(m_frame + 6), ToVec3(m_frame + 9)};
}

void CPlotarin3D::AddLabel(GraphObject3D& object, Vec3 at, const std::string& text,
                           GraphLabelAlign align) const {
    body_builder_3d::Label(Frame(), at, text, m_style.textHeight, m_style.fontSize, align, object);
}

bool CPlotarin3D::AddObject(int op, GraphPoints3 points, std::string text) {
    if (!std::all_of(points.begin(), points.end(), Finite)) {
        m_log.RejectLast();
        return false;
    }
    m_objects.push_back(
        {op, m_style.colour, m_pickId, m_pickTag, std::move(points), std::move(text), {}, {}, {}});
    return true;
}

void CPlotarin3D::Refresh3D() {
    Record(1, "Refresh3D");
}

void CPlotarin3D::DrawPolyline3D(short n, const float* pts) {
    Record(2, "DrawPolyline3D", n, LoggedArray<float>{pts, 3 * n});
    if (n < 2 || !pts) {
        m_log.RejectLast();
        return;
    }
    GraphPoints3 points;
    points.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) points.push_back(ToWorld(pts + 3 * i));
    if (GraphObject3D* o = Added(AddObject(2, std::move(points))))
        body_builder_3d::Polyline(Frame(), FramePoints(n, pts), *o);
}

void CPlotarin3D::DrawPolygon3D(short n, const float* pts, BOOL flag) {
    Record(3, "DrawPolygon3D", n, LoggedArray<float>{pts, 3 * std::max<int>(n, 0)}, flag);
    if (m_failNextPolygon) {
        m_failNextPolygon = false;
        m_log.RejectLast();
        throw CGraphError("DrawPolygon3D: the face could not be drawn");
    }
    if (n > 0 && !pts) {
        m_log.RejectLast();
        throw CGraphError("DrawPolygon3D: no points");
    }
    if (n < 3) {
        m_log.RejectLast();
        return;  // nothing to fill; not an error
    }
    GraphPoints3 points;
    points.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) points.push_back(ToWorld(pts + 3 * i));
    if (!AddObject(3, std::move(points))) throw CGraphError("DrawPolygon3D: a coordinate is not a number");
    body_builder_3d::Polygon(Frame(), FramePoints(n, pts), m_objects.back());
}

void CPlotarin3D::DrawBox3D(const float* corners, BOOL solid, BOOL edges) {
    Record(4, "DrawBox3D", LoggedArray<float>{corners, 6}, solid, edges);
    if (!corners) {
        m_log.RejectLast();
        return;
    }
    if (GraphObject3D* o = Added(AddObject(4, {ToWorld(corners), ToWorld(corners + 3)})))
        body_builder_3d::Box(Frame(), ToVec3(corners), ToVec3(corners + 3), solid, edges, *o);
}

int CPlotarin3D::DefineProfile3D(int n, const float* xy) {
    Record(5, "DefineProfile3D", n, LoggedArray<float>{xy, 2 * std::max(n, 0)});
    if (n <= 0 || n > kMaxProfilePoints || !xy ||
        !std::all_of(xy, xy + 2 * n, [](float v) { return std::isfinite(v); })) {
        m_log.RejectLast();
        return 0;
    }
    std::vector<std::array<float, 2>> profile;
    for (int i = 0; i < n; ++i) profile.push_back({xy[2 * i], xy[2 * i + 1]});
    const int id = m_nextProfile++;
    m_profiles[id] = std::move(profile);
    return id;
}

void CPlotarin3D::DrawExtrusion3D(const float* p1, const float* p2, int idStart, int idEnd, float angle) {
    Record(6, "DrawExtrusion3D", Vec(p1), Vec(p2), idStart, idEnd, angle);
    // Profile 0 is a point; a negative id is the see-through form of the same profile.
    // The lowest int has no positive counterpart: no profile carries it.
    auto known = [this](int id) {
        return id == 0 || (id != std::numeric_limits<int>::min() && m_profiles.count(std::abs(id)) > 0);
    };
    if (!p1 || !p2 || !known(idStart) || !known(idEnd)) {
        m_log.RejectLast();
        return;
    }
    const auto profile = [this](int id) { return id == 0 ? nullptr : &m_profiles.at(std::abs(id)); };
    if (GraphObject3D* o = Added(AddObject(6, {ToWorld(p1), ToWorld(p2)}))) {
        body_builder_3d::Extrusion(Frame(), ToVec3(p1), ToVec3(p2), profile(idStart), profile(idEnd), angle,
                                   idStart < 0 || idEnd < 0, *o);
    }
}

void CPlotarin3D::SetWindowRect3D(short left, short top, short width, short height) {
    Record(7, "SetWindowRect3D", left, top, width, height);
    if (m_hWnd) MoveWindow(left, top, std::max<int>(width, 0), std::max<int>(height, 0));
    SetClientSize(width, height);
}

void CPlotarin3D::SetAxes3D(const float* origin, const float* xAxis, const float* yAxis, const float* zAxis,
                            BOOL flag) {
    Record(11, "SetAxes3D", Vec(origin), Vec(xAxis), Vec(yAxis), Vec(zAxis), flag);
    const float* parts[4] = {origin, xAxis, yAxis, zAxis};
    float frame[12];
    for (int i = 0; i < 4; ++i) {
        if (!parts[i]) {
            m_log.RejectLast();
            return;
        }
        std::copy(parts[i], parts[i] + 3, frame + 3 * i);
    }
    if (!std::all_of(frame, frame + 12, [](float v) { return std::isfinite(v); })) {
        m_log.RejectLast();
        return;
    }
    std::copy(frame, frame + 12, m_frame);
}

void CPlotarin3D::SetBackgroundColor3D(COLORREF colour) {
    Record(12, "SetBackgroundColor3D", colour);
    m_background = colour;
}

void CPlotarin3D::DrawArrow3D(const float* p, const float* dir, float headSize, float length,
                              const std::string& text) {
    Record(13, "DrawArrow3D", Vec(p), Vec(dir), headSize, length, text);
    if (!p || !dir) {
        m_log.RejectLast();
        return;
    }
    if (GraphObject3D* o = Added(AddObject(13, {ToWorld(p), ToWorldVector(dir)}, text))) {
        const Vec3 tail = body_builder_3d::Arrow(Frame(), ToVec3(p), ToVec3(dir), headSize, length, *o);
        AddLabel(*o, tail, text, GraphLabelAlign::LowerLeft);
    }
}

void CPlotarin3D::DrawLineLoad3D(const float* p1, const float* p2, const float* dir, float head, float q1,
                                 float q2, int count, const std::string& text1, const std::string& text2) {
    Record(14, "DrawLineLoad3D", Vec(p1), Vec(p2), Vec(dir), head, q1, q2, count, text1, text2);
    if (!p1 || !p2 || !dir) {
        m_log.RejectLast();
        return;
    }
    if (GraphObject3D* o = Added(AddObject(14, {ToWorld(p1), ToWorld(p2), ToWorldVector(dir)}, text1))) {
        const auto [first, last] =
            body_builder_3d::LineLoad(Frame(), ToVec3(p1), ToVec3(p2), ToVec3(dir), head, q1, q2, count, *o);
        AddLabel(*o, first, text1, GraphLabelAlign::LowerLeft);
        AddLabel(*o, last, text2, GraphLabelAlign::LowerLeft);
    }
}

void CPlotarin3D::DrawAreaLoad3D(int n, const float* pts, const float* dir, float head, const float* values,
                                 const std::string& text) {
    Record(15, "DrawAreaLoad3D", n, LoggedArray<float>{pts, 3 * std::max(n, 0)}, Vec(dir), head,
           LoggedArray<float>{values, std::max(n, 0)}, text);
    if (n <= 0 || n > kMaxAreaLoadPoints || !pts || !dir || !values) {
        m_log.RejectLast();
        return;
    }
    GraphPoints3 points;
    points.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) points.push_back(ToWorld(pts + 3 * i));
    if (GraphObject3D* o = Added(AddObject(15, std::move(points), text))) {
        const Vec3 first =
            body_builder_3d::AreaLoad(Frame(), FramePoints(n, pts), ToVec3(dir), head, values, *o);
        AddLabel(*o, first, text, GraphLabelAlign::LowerLeft);
    }
}

void CPlotarin3D::SetStyle3D(COLORREF colour, BOOL flag, const std::string& fontName, short fontSize,
                             float textHeight) {
    Record(16, "SetStyle3D", colour, flag, fontName, fontSize, textHeight);
    m_style = {colour, flag, fontName, fontSize, textHeight};
}

void CPlotarin3D::DrawText3D(const float* p, const std::string& text) {
    Record(17, "DrawText3D", Vec(p), text);
    if (!p) {
        m_log.RejectLast();
        return;
    }
    if (GraphObject3D* o = Added(AddObject(17, {ToWorld(p)}, text)))
        AddLabel(*o, ToVec3(p), text, GraphLabelAlign::LowerLeft);
}

void CPlotarin3D::DrawDimension3D(const float* p1, const float* p2, const float* linePoint, const float* dir,
                                  const std::string& text) {
    Record(18, "DrawDimension3D", Vec(p1), Vec(p2), Vec(linePoint), Vec(dir), text);
    if (!p1 || !p2 || !linePoint || !dir) {
        m_log.RejectLast();
        return;
    }
    // Measured along the unit direction, on the points as passed.
    const double d[3] = {double(p2[0]) - p1[0], double(p2[1]) - p1[1], double(p2[2]) - p1[2]};
    const double dirLength = std::hypot(double(dir[0]), double(dir[1]), double(dir[2]));
    const double measured = dirLength > 0.0
                                ? std::abs(d[0] * dir[0] + d[1] * dir[1] + d[2] * dir[2]) / dirLength
                                : std::hypot(d[0], d[1], d[2]);
    if (GraphObject3D* o = Added(AddObject(18, {ToWorld(p1), ToWorld(p2), ToWorld(linePoint)},
                                           DimensionLabel(text, measured, 0)))) {
        const Vec3 middle =
            body_builder_3d::Dimension(Frame(), ToVec3(p1), ToVec3(p2), ToVec3(linePoint), ToVec3(dir), *o);
        AddLabel(*o, middle, o->text, GraphLabelAlign::BottomCentre);
    }
}

void CPlotarin3D::ShowMessage3D(short line, const std::string& text) {
    Record(20, "ShowMessage3D", line, text);
    if (text.empty())
        m_messages.erase(line);
    else
        m_messages[line] = text;
}

void CPlotarin3D::DrawDirectionArrow3D(const float* p, const float* dir, const float* offset, float length,
                                       BOOL flag) {
    Record(22, "DrawDirectionArrow3D", Vec(p), Vec(dir), Vec(offset), length, flag);
    if (!p || !dir || !offset) {
        m_log.RejectLast();
        return;
    }
    if (GraphObject3D* o =
            Added(AddObject(22, {Plus(ToWorld(p), ToWorldVector(offset)), ToWorldVector(dir)}))) {
        body_builder_3d::DirectionArrow(Frame(), ToVec3(p) + ToVec3(offset), ToVec3(dir), length,
                                        flag != FALSE, *o);
    }
}

void CPlotarin3D::BeginScene3D(BOOL resetView, BOOL clear, BOOL third) {
    Record(23, "BeginScene3D", resetView, clear, third);
    if (clear) {
        m_objects.clear();
        m_profiles.clear();
        m_nextProfile = 1;
        m_menu.clear();
        m_messages.clear();
    }
    if (resetView) m_camera = GraphCamera3D{};
}

void CPlotarin3D::GetView3D(float* buffer) {
    Record(31, "GetView3D");
    if (!buffer) {
        m_log.RejectLast();
        return;
    }
    std::fill(buffer, buffer + kViewBufferFloats, 0.0f);
    buffer[0] = m_camera.azimuth;
    buffer[1] = m_camera.elevation;
    buffer[2] = m_camera.zoom;
    buffer[3] = m_camera.panX;
    buffer[4] = m_camera.panY;
    buffer[5] = m_camera.perspective;
}

void CPlotarin3D::SetView3D(const float* buffer) {
    Record(32, "SetView3D", LoggedArray<float>{buffer, 6});
    if (!buffer || !std::all_of(buffer, buffer + 6, [](float v) { return std::isfinite(v); }) ||
        !(buffer[2] > 0.0f) || buffer[5] < 0.0f) {
        m_log.RejectLast();
        return;
    }
    m_camera = {buffer[0], buffer[1], buffer[2], buffer[3], buffer[4], buffer[5]};
}

void CPlotarin3D::AddMenuCommand3D(const std::string& text, int id, BOOL enabled, BOOL checked) {
    Record(36, "AddMenuCommand3D", text, id, enabled, checked);
    m_menu.push_back({text, id, enabled, checked, text == kMenuSeparatorText});
}

void CPlotarin3D::DrawCylinder3D(const float* start, const float* axis, float r1, float r2) {
    Record(37, "DrawCylinder3D", Vec(start), Vec(axis), r1, r2);
    if (!start || !axis) {
        m_log.RejectLast();
        return;
    }
    const GraphPoint3 from = ToWorld(start);
    if (GraphObject3D* o = Added(AddObject(37, {from, Plus(from, ToWorldVector(axis))})))
        body_builder_3d::Cylinder(Frame(), ToVec3(start), ToVec3(axis), r1, r2, *o);
}

void CPlotarin3D::SetAxisTitles3D(BOOL show, const std::string& x, const std::string& y,
                                  const std::string& z) {
    Record(38, "SetAxisTitles3D", show, x, y, z);
}

int CPlotarin3D::TriangulatePolygon3D(int n, const float* pts) {
    Record(39, "TriangulatePolygon3D", n, LoggedArray<float>{pts, 3 * std::max(n, 0)});
    m_triangulation = TriangulatePolygon(n, pts);
    return static_cast<int>(m_triangulation.size());
}

void CPlotarin3D::GetTriangulation3D(float* out) {
    Record(40, "GetTriangulation3D");
    if (!out) {
        m_log.RejectLast();
        return;
    }
    std::copy(m_triangulation.begin(), m_triangulation.end(), out);
}

void CPlotarin3D::SetPickId3D(int id, int tag) {
    Record(42, "SetPickId3D", id, tag);
    m_pickId = id;
    m_pickTag = tag;
}

int CPlotarin3D::SetViewMode3D(int mode) {
    Record(45, "SetViewMode3D", mode);
    return std::exchange(m_viewMode, mode);
}

void CPlotarin3D::SetPen3D(COLORREF colour, BOOL flag, int width, float factor) {
    Record(101, "SetPen3D", colour, flag, width, factor);
}

void CPlotarin3D::Emit(GraphEvent event) {
    event.controlId = m_controlId || !m_hWnd ? m_controlId : GetDlgCtrlID();
    if (m_sink) m_sink->OnGraphEvent(event);
}

BOOL CPlotarin3D::ChooseMenu(int id) {
    if (!FindMenuCommand(m_menu, id)) return FALSE;
    Emit({0, kGraphEvent3DCommand, id});
    return TRUE;
}

BOOL CPlotarin3D::Pick3D(int id) {
    const bool drawn = id != 0 && std::any_of(m_objects.begin(), m_objects.end(),
                                              [id](const GraphObject3D& o) { return o.pickId == id; });
    if (!drawn) return FALSE;
    Emit({0, kGraphEvent3DPick, id});
    return TRUE;
}

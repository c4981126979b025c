#include "framework/geometry/gx_polyfield.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "framework/geometry/gx_bolt_table.h"
#include "framework/geometry/gx_gerade.h"
#include "framework/geometry/gx_matrix.h"
#include "framework/geometry/gx_point_lists.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

namespace {

CGXPunkt ToPunkt(const XYZ& p) {
    return CGXPunkt(p.x, p.y, p.z);
}

XYZ ToXYZ(const CGXPunkt& p) {
    return XYZ{kXYZTolerance, p.m_x, p.m_y, p.m_z};
}

std::vector<float> ToFloats(const XYZVector& points) {
    std::vector<float> out;
    out.reserve(3 * points.size());
    for (const XYZ& p : points)
        out.insert(out.end(), {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)});
    return out;
}

// A face worth drawing: corners the graph can take, at least three distinct ones and an area.
bool IsDrawableFace(const XYZVector& face) {
    if (face.size() < 3) return false;
    double nx = 0.0, ny = 0.0, nz = 0.0;  // Newell's normal, twice the area
    for (size_t i = 0; i < face.size(); ++i) {
        const XYZ& p = face[i];
        const XYZ& q = face[(i + 1) % face.size()];
        // The graph takes floats: a coordinate beyond them is no number there.
        const auto representable = [](double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); };
        if (!representable(p.x) || !representable(p.y) || !representable(p.z)) return false;
        nx += (p.y - q.y) * (p.z + q.z);
        ny += (p.z - q.z) * (p.x + q.x);
        nz += (p.x - q.x) * (p.y + q.y);
    }
    return std::sqrt(nx * nx + ny * ny + nz * nz) > 1e-12;
}

// atan(b / a), a right angle (just under) when a rounds to zero at ten decimals.
double SafeAtan(double a, double b) {
    if (std::floor(a * 1e10 + 0.5) / 1e10 == 0.0) return 1.5707963093416042;
    return std::atan(b / a);
}

int ClassOf(double v) {
    return v < -1e-5 ? -1 : v > 1e-5 ? 1 : 0;
}

double Degrees(double rad) {
    return rad * 180.0 / std::numbers::pi;
}

double Radians(double deg) {
    return deg * std::numbers::pi / 180.0;
}

// The rotations (degrees about x, then about y) that turn the local -z axis into the
// direction d; see the direction classes of the profile body.
void SweepAngles(double dx, double dy, double dz, double length, double& ax, double& ay) {
    const double h = std::sqrt(std::max(0.0, length * length - dy * dy));
    const double alpha = Degrees(SafeAtan(dy, h));
    const double beta = Degrees(SafeAtan(dz, dx));
    const int cx = ClassOf(dx), cy = ClassOf(dy), cz = ClassOf(dz);
    ax = ay = 0.0;
    if (cx == 0) {
        if (cy == 0) {
            ay = cz > 0 ? 180.0 : 0.0;
        } else if (cy < 0) {
            ax = cz == 0 ? -90.0 : cz < 0 ? 270.0 - alpha : alpha + 270.0;
        } else {
            ax = cz == 0 ? 90.0 : cz < 0 ? 90.0 - alpha : alpha + 90.0;
        }
        return;
    }
    if (cy == 0) {
        ay = cz == 0 ? (cx < 0 ? 90.0 : 270.0) : cz < 0 ? beta : beta + 180.0;
        return;
    }
    ax = cy < 0 ? 270.0 - alpha : 90.0 - alpha;
    ay = cz < 0 || (cz == 0 && cx < 0) ? beta : beta + 180.0;
}

// The loft layout: side faces, then both caps closed; empty unless the counts allow it.
std::vector<XYZVector> Loft(const XYZVector& a, const XYZVector& b) {
    const size_t na = a.size(), nb = b.size();
    if (na == 0 || nb == 0 || !(na == nb || na == 1 || nb == 1)) return {};
    std::vector<XYZVector> faces;
    const size_t n = std::max(na, nb);
    for (size_t i = 0; i < n; ++i) faces.push_back({a[i % na], b[i % nb], b[(i + 1) % nb], a[(i + 1) % na]});
    XYZVector capA = a, capB = b;
    capA.push_back(a[0]);
    capB.push_back(b[0]);
    faces.push_back(capA);
    faces.push_back(capB);
    return faces;
}

bool EqualAtThreeDecimals(const XYZ& p, const XYZ& q) {
    const auto r = [](double v) { return std::floor(v * 1000.0 + 0.5); };
    return r(p.x) == r(q.x) && r(p.y) == r(q.y) && r(p.z) == r(q.z);
}

}  // namespace

CPolyField::CPolyField(CPlotarin3D* graph, int rgbcolor, bool reflective)
    : m_nRgbColor(rgbcolor), m_bReflective(reflective) {
    SetGraph(graph);
}

void CPolyField::SetGraph(CPlotarin3D* graph) {
    if (!graph && !m_pOwnGraph) m_pOwnGraph = std::make_shared<CPlotarin3D>();
    m_pGraph = graph ? graph : m_pOwnGraph.get();
}

void CPolyField::Clear() {
    m_Polygons.clear();
    m_bTriangulated = false;
}

void CPolyField::AddPolygon(const XYZVector& polygon) {
    m_Polygons.push_back(polygon);
    m_bTriangulated = false;
}

void CPolyField::AddPolygons(const std::vector<XYZVector>& polygons) {
    m_Polygons.insert(m_Polygons.end(), polygons.begin(), polygons.end());
    m_bTriangulated = false;
}

void CPolyField::Append(const CPolyField& other) {
    AppendMoved(other, XYZ{kXYZTolerance, 0.0, 0.0, 0.0});
}

void CPolyField::AppendMoved(const CPolyField& other, XYZ offset) {
    const bool both = m_bTriangulated && other.m_bTriangulated;
    const std::vector<XYZVector> added = other.m_Polygons;  // other may be this field
    for (XYZVector polygon : added) {
        MoveCorners(polygon.data(), polygon.size(), offset);
        m_Polygons.push_back(std::move(polygon));
    }
    m_bTriangulated = both;
}

void CPolyField::RemovePolygon(unsigned index) {
    if (index < m_Polygons.size()) m_Polygons.erase(m_Polygons.begin() + index);
}

void CPolyField::RemovePolygons(int first, int last) {
    if (first < 0 || first > last || last >= GetPolygonCount()) return;
    m_Polygons.erase(m_Polygons.begin() + first, m_Polygons.begin() + last + 1);
}

void CPolyField::RemoveDuplicatePolygons() {
    for (size_t i = 0; i + 1 < m_Polygons.size(); ++i) {
        std::vector<XYZVector> kept(m_Polygons.begin(),
                                    m_Polygons.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        for (size_t j = i + 1; j < m_Polygons.size(); ++j)
            if (!SamePolygonCorners(m_Polygons[i], m_Polygons[j])) kept.push_back(std::move(m_Polygons[j]));
        m_Polygons = std::move(kept);
    }
}

void CPolyField::Move(XYZ offset) {
    for (XYZVector& polygon : m_Polygons) MoveCorners(polygon.data(), polygon.size(), offset);
}

void CPolyField::Scale(XYZ factors) {
    for (XYZVector& polygon : m_Polygons)
        for (XYZ& p : polygon) p.x *= factors.x, p.y *= factors.y, p.z *= factors.z;
}

void CPolyField::Rotate(double ax, double ay, double az) {
    CGXMatrix mx, my, mz;
    mx.Rotate(ax, 0.0, 0.0);
    my.Rotate(0.0, ay, 0.0);
    mz.Rotate(0.0, 0.0, az);
    for (XYZVector& polygon : m_Polygons)
        for (XYZ& p : polygon) p = ToXYZ(mz.Transform(my.Transform(mx.Transform(ToPunkt(p)))));
}

void CPolyField::MirrorX(double x0) {
    for (XYZVector& polygon : m_Polygons)
        for (XYZ& p : polygon) p.x = 2.0 * x0 - p.x;
}

void CPolyField::MirrorY(double y0) {
    for (XYZVector& polygon : m_Polygons)
        for (XYZ& p : polygon) p.y = 2.0 * y0 - p.y;
}

int CPolyField::Triangulate() {
    std::vector<XYZVector> triangles;
    for (XYZVector polygon : m_Polygons) {
        for (size_t i = 0; i < polygon.size() && polygon.size() > 1;) {
            if (WithinTolerance(polygon[i], polygon[(i + 1) % polygon.size()])) {
                polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((i + 1) % polygon.size()));
            } else {
                ++i;
            }
        }
        if (polygon.size() < 3) continue;
        const std::vector<float> floats = ToFloats(polygon);
        const int m = m_pGraph->TriangulatePolygon3D(static_cast<int>(polygon.size()), floats.data());
        if (m <= 0) continue;
        std::vector<float> out(static_cast<size_t>(m));
        m_pGraph->GetTriangulation3D(out.data());
        const auto at = [&](size_t k) {
            return XYZ{kXYZTolerance, out[3 * k], out[3 * k + 1], out[3 * k + 2]};
        };
        for (size_t k = 0; k + 2 < out.size() / 3; k += 3)
            triangles.push_back({at(k), at(k + 1), at(k + 2), at(k)});
    }
    m_Polygons = std::move(triangles);
    m_bTriangulated = true;
    return GetPolygonCount();
}

void CPolyField::Draw(CPlotarin3D* graph, bool wireframe, bool debug) const {
    if (m_Polygons.empty()) return;
    CPlotarin3D* g = graph ? graph : m_pGraph;
    if (m_nRgbColor != kNoColour) SetStyle(g, static_cast<COLORREF>(m_nRgbColor));
    for (size_t i = 0; i < m_Polygons.size(); ++i) {
        const XYZVector& face = m_Polygons[i];
        if (wireframe) {
            for (size_t k = 0; k + 1 < face.size(); ++k)
                g->DrawPolyline3D(2, ToFloats({face[k], face[k + 1]}).data());
            continue;
        }
        // Degenerate faces (a document may hold any) are left out rather than drawn.
        if (!IsDrawableFace(face) || face.size() > 32767) continue;
        try {
            g->DrawPolygon3D(static_cast<short>(face.size()), ToFloats(face).data(), TRUE);
        } catch (const std::exception&) {
            if (!debug) continue;
            AfxMessageBox(
                Format("DEBUG-MESSAGE: CPolyField::Draw(..) ==> Fehler in der Methode DrawPolygonPtr bei "
                       "Polygon Nr. %zu\nNachfolgend das Polygon!",
                       i),
                MB_ICONERROR);
            std::string points;
            for (const XYZ& p : face) points += Format("%g %g %g\n", p.x, p.y, p.z);
            AfxMessageBox(points, MB_OK);
        }
    }
}

void CPolyField::SetStyle(CPlotarin3D* graph, COLORREF colour) const {
    graph->SetStyle3D(colour, m_bReflective ? TRUE : FALSE, "", 0, 0.0f);
}

void CPolyField::DrawColored(CPlotarin3D* graph) const {
    static constexpr COLORREF kPalette[9] = {0x000080, 0x008000, 0x800000, 0x40C0C0, 0x0064B4,
                                             0xC0C0C0, 0x3CA0FC, 0xFFFF00, 0xFF3787};
    CPlotarin3D* g = graph ? graph : m_pGraph;
    for (size_t i = 0; i < m_Polygons.size(); ++i) {
        SetStyle(g, kPalette[i % 9]);
        const XYZVector& face = m_Polygons[i];
        if (!IsDrawableFace(face) || face.size() > 32767) continue;
        try {
            g->DrawPolygon3D(static_cast<short>(face.size()), ToFloats(face).data(), TRUE);
        } catch (const std::exception&) {
            // A face the graph refuses is skipped here as well.
        }
    }
}

void CPolyField::WriteToDoc(ZVHANDLE parent, const std::string& name) const {
    ZVDOM_DeleteAllElements(parent, name);
    const ZVHANDLE body = ZVDOM_AddChildElement(parent, name);
    if (!body) return;
    ZVDOM_SetInt(body, "istriangulated", m_bTriangulated ? 1 : 0);
    ZVDOM_SetInt(body, "rgbcolor", m_nRgbColor);
    ZVDOM_SetInt(body, "reflective", m_bReflective ? 1 : 0);
    for (const XYZVector& polygon : m_Polygons) {
        const ZVHANDLE pe = ZVDOM_AddChildElement(body, "polygon");
        if (!pe) continue;
        for (const XYZ& p : polygon) {
            const ZVHANDLE e = ZVDOM_AddChildElement(pe, "p");
            ZVDOM_SetDouble(e, "x", p.x);
            ZVDOM_SetDouble(e, "y", p.y);
            ZVDOM_SetDouble(e, "z", p.z);
        }
    }
}

void CPolyField::ReadFromDoc(ZVHANDLE parent, const std::string& name) {
    m_Polygons.clear();
    const ZVHANDLE body = ZVDOM_FindFirstChild(parent, name);
    if (!body) return;
    m_bTriangulated = ZVDOM_GetInt(body, "istriangulated") != 0;
    const std::int64_t colour = ZVDOM_GetInt(body, "rgbcolor");
    m_nRgbColor = colour >= INT32_MIN && colour <= INT32_MAX ? static_cast<int>(colour) : kNoColour;
    m_bReflective = ZVDOM_GetInt(body, "reflective") != 0;
    // A document is outside input: what lies beyond the bounds is not read.
    size_t points = 0;
    for (ZVHANDLE pe = ZVDOM_FindFirstChild(body, "polygon");
         pe && m_Polygons.size() < kMaxStoredPolygons && points < kMaxStoredPoints;
         pe = ZVDOM_FindNextChild(pe, "polygon")) {
        XYZVector polygon;
        bool tooLong = false;
        for (ZVHANDLE e = ZVDOM_FindFirstChild(pe, "p"); e && points < kMaxStoredPoints;
             e = ZVDOM_FindNextChild(e, "p")) {
            if (polygon.size() == kMaxStoredPolygonPoints) {
                tooLong = true;
                break;
            }
            polygon.push_back(XYZ{kXYZTolerance, ZVDOM_GetDouble(e, "x"), ZVDOM_GetDouble(e, "y"),
                                  ZVDOM_GetDouble(e, "z")});
            ++points;
        }
        if (!tooLong) m_Polygons.push_back(std::move(polygon));
    }
    // A triangulated body holds closed triangles only; a document that says otherwise is not.
    if (m_bTriangulated)
        m_bTriangulated = std::all_of(m_Polygons.begin(), m_Polygons.end(),
                                      [](const XYZVector& p) { return p.size() == 4; });
}

int CPolyField::MakeLoft(const XYZVector& a, const XYZVector& b) {
    Clear();
    m_Polygons = Loft(a, b);
    return GetPolygonCount();
}

int CPolyField::MakeProfileBody(XYZ p1, XYZ p2, const XYVector& section1, const XYVector& section2) {
    Clear();
    const double dx = p2.x - p1.x, dy = p2.y - p1.y, dz = p2.z - p1.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    double ax = 0.0, ay = 0.0;
    SweepAngles(dx, dy, dz, length, ax, ay);
    CGXMatrix rx, ry;
    rx.Rotate(Radians(ax), 0.0, 0.0);
    ry.Rotate(0.0, Radians(ay), 0.0);
    const auto place = [&](const XYVector& section, double z) {
        XYZVector outline;
        for (const XY& p : section) {
            const CGXPunkt q = ry.Transform(rx.Transform(CGXPunkt(p.x, p.y, z)));
            outline.push_back(XYZ{kXYZTolerance, q.m_x + p1.x, q.m_y + p1.y, q.m_z + p1.z});
        }
        return outline;
    };
    m_Polygons = Loft(place(section1, 0.0), place(section2, -length));
    return GetPolygonCount();
}

int CPolyField::MakePrism(XYZ p1, XYZ p2, const XYVector& section) {
    return MakeProfileBody(p1, p2, section, section);
}

int CPolyField::MakeRectBar(XYZ p1, XYZ p2, double w, double h) {
    const XYVector rect = {{-w / 2, -h / 2}, {-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}};
    return MakePrism(p1, p2, rect);
}

int CPolyField::MakeArrowHead(XYZ p, XYZ d, int mode, double s) {
    Clear();
    if (mode == 0) return 0;
    const auto along = [&](double f) {
        return XYZ{kXYZTolerance, p.x - f * d.x, p.y - f * d.y, p.z - f * d.z};
    };
    const double q = s / 2;
    const XYVector square = {{-q, -q}, {-q, q}, {q, q}, {q, -q}};
    MakeProfileBody(p, along(s), {XY{0.0, 0.0}}, square);
    if (mode == 1) {
        CPolyField slab = Part(kNoColour);
        slab.MakePrism(along(1.1 * s), along(1.2 * s), square);
        Append(slab);
    }
    m_nRgbColor = 0x4040C0;
    return GetPolygonCount();
}

namespace {

// The point at distance a from p1 towards p2 (negative: before p1).
XYZ PointAlong(XYZ p1, XYZ p2, double length, double a) {
    const double f = a / length;
    return XYZ{kXYZTolerance, p1.x + f * (p2.x - p1.x), p1.y + f * (p2.y - p1.y), p1.z + f * (p2.z - p1.z)};
}

}  // namespace

int CPolyField::Assemble(const std::vector<CPolyField>& parts) {
    Clear();
    for (const CPolyField& part : parts) Append(part);
    return GetPolygonCount();
}

int CPolyField::MakeBolt(int size, int kind, XYZ p1, XYZ p2, double diameter) {
    const std::optional<int> row = BoltTableRow(size);
    const double length = std::sqrt((p2.x - p1.x) * (p2.x - p1.x) + (p2.y - p1.y) * (p2.y - p1.y) +
                                    (p2.z - p1.z) * (p2.z - p1.z));
    // Without a length the bolt has no direction.
    if (!m_pGraph || !row || !(length > 0.0) || !std::isfinite(diameter)) return 0;
    const BoltSize b = BoltDimensions(*row, kind);
    const double f = diameter > 0 ? diameter / b.shank : 1.0;
    const double D = f * b.shank, K = f * b.head, W = f * b.washer, M = f * b.nut, S = f * b.acrossFlats,
                 T = f * b.washerThickness, E = f * b.headWasher;
    const auto at = [&](double a) { return PointAlong(p1, p2, length, a); };
    const XYZ pa = at(-(K + E)), pb = at(-E), pc = at(length + T), pd = at(length + T + M);
    const XYZ pe = at(length + T + M + T / 2), pf = at(length + T + M + T / 2 + T / 4);
    std::vector<CPolyField> parts;
    const auto prism = [&](XYZ from, XYZ to, const XYVector& section) {
        parts.push_back(Part(m_nRgbColor));
        parts.back().MakePrism(from, to, section);
    };
    prism(pa, pb, CircleCorners(S / 2, 6));
    if (E != 0.0) prism(pb, p1, CircleCorners(W / 2, 24));
    prism(p1, pe, CircleCorners(D / 2, 24));
    prism(p2, pc, CircleCorners(W / 2, 24));
    prism(pc, pd, CircleCorners(S / 2, 6));
    parts.push_back(Part(m_nRgbColor));
    parts.back().MakeProfileBody(pe, pf, CircleCorners(D / 2, 24), CircleCorners(D / 4, 24));
    return Assemble(parts);
}

int CPolyField::MakeSimpleBolt(XYZ p1, XYZ p2, double d, double k) {
    const double length = std::sqrt((p2.x - p1.x) * (p2.x - p1.x) + (p2.y - p1.y) * (p2.y - p1.y) +
                                    (p2.z - p1.z) * (p2.z - p1.z));
    if (!m_pGraph || !(d > 0.0) || !(length > 0.0)) return 0;
    const XYZ q1 = PointAlong(p1, p2, length, -0.2 * k), q2 = PointAlong(p1, p2, length, -0.7 * k);
    const XYZ q3 = PointAlong(p1, p2, length, -1.0 * k);
    std::vector<CPolyField> parts(3, Part(m_nRgbColor));
    parts[0].MakePrism(q3, p2, CircleCorners(0.5 * d, 12));
    parts[1].MakePrism(q2, q1, CircleCorners(0.7 * d, 6));
    parts[2].MakePrism(q1, p1, CircleCorners(0.85 * d, 12));
    return Assemble(parts);
}

void CPolyField::CutByPlane(const CGXEbene& plane, CutSide side, bool bCap) {
    if (!m_bTriangulated) Triangulate();
    std::vector<XYZVector> pieces;
    for (const XYZVector& t : m_Polygons) {
        if (t.size() < 3) continue;
        XYZVector piece = ClipTriangle(CGXEbene(ToPunkt(t[0]), ToPunkt(t[1]), ToPunkt(t[2])), plane, side);
        if (!piece.empty()) pieces.push_back(std::move(piece));
    }
    m_Polygons = std::move(pieces);
    if (bCap) {
        const std::vector<XYZVector> caps = GetCapPolygons(plane);
        m_Polygons.insert(m_Polygons.end(), caps.begin(), caps.end());
    }
    m_bTriangulated = false;
}

XYZVector CPolyField::ClipTriangle(const CGXEbene& triangle, const CGXEbene& plane, CutSide side) {
    const CGXPunkt ref(side.x, side.y, side.z);
    const auto kept = [&](const CGXPunkt& v) {
        return (plane.IsSegmentOnOneSide(v, ref) != FALSE) == side.keep;
    };
    CGXPunkt a = triangle.m_Origin, b = triangle.m_Origin + triangle.m_Axis1,
             d = triangle.m_Origin + triangle.m_Axis2;
    if (!kept(a)) {
        if (kept(b)) {
            std::swap(a, b);
        } else if (kept(d)) {
            std::swap(a, d);
        } else {
            return {};
        }
    }
    const bool keptB = kept(b), keptD = kept(d);
    // Where the plane crosses the edge from p to q, one kept and one not; by the signed
    // distances, so that an end lying in the plane is the crossing itself.
    const auto crossing = [&](const CGXPunkt& p, const CGXPunkt& q) {
        double dp = 0.0, dq = 0.0;
        plane.Distance(p, &dp);
        plane.Distance(q, &dq);
        const double t = dp != dq ? std::clamp(dp / (dp - dq), 0.0, 1.0) : 0.0;
        return ToXYZ(p + (q - p) * t);
    };
    XYZVector out{ToXYZ(a)};
    out.push_back(keptB ? ToXYZ(b) : crossing(a, b));
    if (keptB != keptD) out.push_back(keptB ? crossing(b, d) : crossing(d, b));
    out.push_back(keptD ? ToXYZ(d) : crossing(a, d));
    return out;
}

std::vector<XYZVector> CPolyField::GetCapPolygons(const CGXEbene& plane) const {
    struct Edge {
        XYZ from, to;
    };
    std::vector<Edge> edges;
    for (const XYZVector& polygon : m_Polygons)
        for (size_t i = 0; i < polygon.size(); ++i) {
            const XYZ& p = polygon[i];
            const XYZ& q = polygon[(i + 1) % polygon.size()];
            if (plane.GetLocalCoordinates(ToPunkt(p), nullptr, nullptr) &&
                plane.GetLocalCoordinates(ToPunkt(q), nullptr, nullptr))
                edges.push_back({p, q});
        }
    std::vector<XYZVector> outlines;
    while (edges.size() >= 2) {
        XYZVector outline{edges[0].from};
        XYZ end = edges[0].to;
        size_t current = 0;
        std::vector<size_t> used{0};
        const size_t n = edges.size();
        for (size_t step = 0; step < n; ++step) {
            for (size_t k = 1; k < n; ++k) {
                const size_t j = (current + k) % n;
                const bool fromMatches = EqualAtThreeDecimals(edges[j].from, end);
                if (!fromMatches && !EqualAtThreeDecimals(edges[j].to, end)) continue;
                outline.push_back(end);
                current = j;
                used.push_back(j);
                end = fromMatches ? edges[j].to : edges[j].from;
                break;
            }
        }
        std::sort(used.begin(), used.end());
        used.erase(std::unique(used.begin(), used.end()), used.end());
        for (auto it = used.rbegin(); it != used.rend(); ++it)
            edges.erase(edges.begin() + static_cast<std::ptrdiff_t>(*it));
        // A walk around the loop more than once leaves each corner once.
        XYZVector corners;
        for (const XYZ& p : outline)
            if (std::none_of(corners.begin(), corners.end(),
                             [&](const XYZ& c) { return WithinTolerance(p, c); }))
                corners.push_back(p);
        RemoveCollinearPoints(corners);
        outlines.push_back(std::move(corners));
    }
    return outlines;
}

void CPolyField::RemoveCollinearPoints(XYZVector& outline) {
    const size_t n = outline.size();
    if (n < 3) return;
    std::vector<size_t> removed;
    size_t previous = 0;
    for (size_t step = 1; step <= n; ++step) {
        const size_t f = step % n, next = (f + 1) % n;
        if (ToPunkt(outline[f]).IsOnSegment(ToPunkt(outline[previous]), ToPunkt(outline[next]))) {
            removed.push_back(f);
        } else {
            previous = f;
        }
    }
    std::sort(removed.begin(), removed.end());
    for (auto it = removed.rbegin(); it != removed.rend(); ++it)
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(*it));
}

void CPolyField::CutByBody(const CPolyField& cutter, CutSide side, bool bCap, bool bEach) {
    CPolyField whole = *this;
    Clear();
    CPolyField planes = cutter;
    planes.Triangulate();
    CPolyField piece = whole;
    for (const XYZVector& t : planes.m_Polygons) {
        if (t.size() < 3) continue;
        if (bEach) piece = whole;
        piece.CutByPlane(CGXEbene(ToPunkt(t[0]), ToPunkt(t[1]), ToPunkt(t[2])), side, bCap);
        if (bEach) Append(piece);
    }
    if (!bEach) Append(piece);
    if (GetPolygonCount() > 150) RemoveDuplicatePolygons();
}

void CPolyField::CutByPolygon(const XYZVector& polygon, CutSide side, bool bCap) {
    CPolyField cutter = Part(kNoColour);
    cutter.AddPolygon(polygon);
    CutByBody(cutter, side, bCap, true);
}

int CPolyField::MakeWheel(XYZ centre, const std::string& folder, const std::string& name, int segments,
                          double unit, const ProfileExtents& extents, bool bothFlanges) {
    double w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    if (extents) {
        extents(folder, name, &w1, &h1);
        extents(folder, name + " rolle", &w2, &h2);
    }
    if (unit != 0.0 && std::isfinite(unit)) w1 /= unit, h1 /= unit, w2 /= unit, h2 /= unit;
    // A wheel of a few thousand faces at most: the count comes from the caller.
    segments = std::clamp(segments, 3, 4096);
    const auto at = [&](double dx) { return XYZ{kXYZTolerance, centre.x + dx, centre.y, centre.z}; };
    std::vector<CPolyField> parts(bothFlanges ? 3 : 2, Part(m_nRgbColor));
    parts[0].MakePrism(at(-w2 / 2), at(w2 / 2), CircleCorners(h2 / 2, segments));
    parts[1].MakePrism(at(-w1 / 2), at(-w2 / 2), CircleCorners(h1 / 2, segments));
    if (bothFlanges) parts[2].MakePrism(at(w1 / 2), at(w2 / 2), CircleCorners(h1 / 2, segments));
    return Assemble(parts);
}

int CPolyField::MakeRoller(XYZ centre, const std::string& name, int segments, double unit,
                           const ProfileExtents& extents) {
    return MakeWheel(centre, "Rollen", name, segments, unit, extents, true);
}

int CPolyField::MakeFlangeRoller(XYZ centre, const std::string& name, int segments, double unit,
                                 const ProfileExtents& extents) {
    return MakeWheel(centre, "Spurkranz", name, segments, unit, extents, false);
}

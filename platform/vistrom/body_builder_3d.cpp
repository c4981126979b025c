#include "platform/vistrom/body_builder_3d.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <span>

namespace body_builder_3d {
namespace {

constexpr double kPi = std::numbers::pi;
// A section turns by more than 30° at a sharp edge; a round one by less.
const double kSharpTurnCos = std::cos(kPi / 6.0);

struct SectionAxes {
    Vec3 u;
    Vec3 v;
};

// The section plane of a body along the unit vector w.
SectionAxes AxesAcross(Vec3 w) {
    const Vec3 r = std::abs(w.z) > 0.9 ? Vec3{0.0, 1.0, 0.0} : Vec3{0.0, 0.0, 1.0};
    const Vec3 v = Unit(r - Dot(r, w) * w);
    return {Cross(v, w), v};
}

GraphPoints3 Place(const Frame3D& f, std::span<const Vec3> points) {
    GraphPoints3 out;
    out.reserve(points.size());
    for (const Vec3& p : points) out.push_back(ToFloat3(f.Point(p)));
    return out;
}

// A face given counter-clockwise from outside in the frame; a mirrored frame turns the
// winding round, so the order is mirrored too (edge k becomes edge n − 1 − k).
void AddFace(const Frame3D& f, std::span<const Vec3> points, std::uint32_t blackEdges, bool closedBody,
             GraphObject3D& out) {
    GraphFace3D face{Place(f, points), blackEdges, closedBody};
    if (closedBody && f.Mirrored()) {
        const std::size_t n = face.points.size();
        std::reverse(face.points.begin() + 1, face.points.end());
        if (blackEdges != kAllEdges) {
            std::uint32_t mirrored = 0;
            for (std::size_t k = 0; k < n && k < 32; ++k)
                if (n - 1 - k < 32 && ((blackEdges >> (n - 1 - k)) & 1u)) mirrored |= 1u << k;
            face.blackEdges = mirrored;
        }
    }
    out.faces.push_back(std::move(face));
}

// The corners of a face listed in place, without a vector of their own.
void AddFace(const Frame3D& f, std::initializer_list<Vec3> points, std::uint32_t blackEdges, bool closedBody,
             GraphObject3D& out) {
    AddFace(f, std::span<const Vec3>(points.begin(), points.size()), blackEdges, closedBody, out);
}

void AddLine(const Frame3D& f, const std::vector<Vec3>& points, bool black, GraphObject3D& out) {
    if (points.size() >= 2) out.lines.push_back({Place(f, points), black});
}

std::vector<Vec3> Closed(std::vector<Vec3> ring) {
    if (!ring.empty()) ring.push_back(ring.front());
    return ring;
}

// Whether the ring turns sharply at each of its points.
std::vector<bool> SharpCorners(const std::vector<Vec3>& ring) {
    const std::size_t n = ring.size();
    std::vector<bool> sharp(n, false);
    if (n < 3) return sharp;
    for (std::size_t k = 0; k < n; ++k) {
        const Vec3 in = Unit(ring[k] - ring[(k + n - 1) % n]);
        const Vec3 next = Unit(ring[(k + 1) % n] - ring[k]);
        sharp[k] = !IsZero(in) && !IsZero(next) && Dot(in, next) < kSharpTurnCos;
    }
    return sharp;
}

// A closed body between two rings counter-clockwise about the body's axis (from s to e);
// a ring of one point is a tip. Rings of three points and more are capped.
void Loft(const Frame3D& f, const std::vector<Vec3>& s, const std::vector<Vec3>& e, bool edges,
          GraphObject3D& out) {
    if (s.empty() || e.empty()) return;
    if (s.size() == 1 && e.size() == 1) {
        AddLine(f, {s[0], e[0]}, false, out);
        return;
    }
    const bool tipAtStart = s.size() == 1, tipAtEnd = e.size() == 1;
    const std::vector<Vec3>& ring = tipAtStart ? e : s;
    const std::size_t n = ring.size();
    const std::vector<bool> sharp = edges ? SharpCorners(ring) : std::vector<bool>(n, false);
    out.faces.reserve(out.faces.size() + n + 2);
    const auto bit = [](bool on, int k) { return on ? 1u << k : 0u; };
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t j = (k + 1) % n;
        if (tipAtStart) {
            AddFace(f, {s[0], e[j], e[k]}, bit(edges, 1) | bit(sharp[k], 2) | bit(sharp[j], 0), true, out);
        } else if (tipAtEnd) {
            AddFace(f, {s[k], s[j], e[0]}, bit(edges, 0) | bit(sharp[j], 1) | bit(sharp[k], 2), true, out);
        } else {
            AddFace(f, {s[k], s[j], e[j], e[k]},
                    bit(edges, 0) | bit(sharp[j], 1) | bit(edges, 2) | bit(sharp[k], 3), true, out);
        }
    }
    const std::uint32_t capEdges = edges ? kAllEdges : 0u;
    if (!tipAtStart && n >= 3) AddFace(f, std::vector<Vec3>(s.rbegin(), s.rend()), capEdges, true, out);
    if (!tipAtEnd && n >= 3) AddFace(f, e, capEdges, true, out);
}

// The outline of both ends and the sharp edges between them, in the colour.
void LoftOutline(const Frame3D& f, const std::vector<Vec3>& s, const std::vector<Vec3>& e,
                 GraphObject3D& out) {
    if (s.empty() || e.empty()) return;
    if (s.size() > 1) AddLine(f, Closed(s), false, out);
    if (e.size() > 1) AddLine(f, Closed(e), false, out);
    const std::vector<Vec3>& ring = s.size() > 1 ? s : e;
    const std::vector<bool> sharp = SharpCorners(ring);
    for (std::size_t k = 0; k < ring.size(); ++k) {
        if (!sharp[k] && ring.size() >= 3) continue;
        AddLine(f, {s[s.size() > 1 ? k : 0], e[e.size() > 1 ? k : 0]}, false, out);
    }
}

std::vector<Vec3> Ring(Vec3 centre, const SectionAxes& axes, double radius, int sides) {
    std::vector<Vec3> ring;
    if (radius == 0.0) return {centre};
    for (int k = 0; k < sides; ++k) {
        const double a = 2.0 * kPi * k / sides;
        ring.push_back(centre + radius * std::cos(a) * axes.u + radius * std::sin(a) * axes.v);
    }
    return ring;
}

double SignedArea(const GraphProfile& profile) {
    double area = 0.0;
    for (std::size_t k = 0; k < profile.size(); ++k) {
        const auto& a = profile[k];
        const auto& b = profile[(k + 1) % profile.size()];
        area += double(a[0]) * b[1] - double(b[0]) * a[1];
    }
    return area / 2.0;
}

// A cone of the given length with its tip at `tip`, pointing along the unit vector a.
void Head(const Frame3D& f, Vec3 tip, Vec3 a, double length, GraphObject3D& out) {
    if (!(length > 0.0)) return;
    const Vec3 base = tip - length * a;
    Loft(f, Ring(base, AxesAcross(a), length / 3.0, kHeadSides), {tip}, false, out);
}

}  // namespace

void Polyline(const Frame3D& f, const std::vector<Vec3>& points, GraphObject3D& out) {
    AddLine(f, points, false, out);
}

void Polygon(const Frame3D& f, const std::vector<Vec3>& points, GraphObject3D& out) {
    if (points.size() >= 3) AddFace(f, points, 0u, false, out);
}

void Box(const Frame3D& f, Vec3 a, Vec3 b, bool solid, bool edges, GraphObject3D& out) {
    const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    const double z0 = std::min(a.z, b.z), z1 = std::max(a.z, b.z);
    // a view may hold tens of thousands of boxes: their corners and faces are built without
    // vectors that are thrown away again
    const std::array<Vec3, 4> bottom{{{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}}};
    const std::array<Vec3, 4> top{{{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}};
    if (!solid) {
        AddLine(f, Closed(std::vector<Vec3>(bottom.begin(), bottom.end())), edges, out);
        AddLine(f, Closed(std::vector<Vec3>(top.begin(), top.end())), edges, out);
        for (int k = 0; k < 4; ++k) AddLine(f, {bottom[k], top[k]}, edges, out);
        return;
    }
    const std::uint32_t black = edges ? kAllEdges : 0u;
    out.faces.reserve(out.faces.size() + 6);
    AddFace(f, {bottom[0], bottom[3], bottom[2], bottom[1]}, black, true, out);
    AddFace(f, top, black, true, out);
    for (int k = 0; k < 4; ++k) {
        const int j = (k + 1) % 4;
        AddFace(f, {bottom[k], bottom[j], top[j], top[k]}, black, true, out);
    }
}

void Extrusion(const Frame3D& f, Vec3 p1, Vec3 p2, const GraphProfile* start, const GraphProfile* end,
               double angleDegrees, bool seeThrough, GraphObject3D& out) {
    const Vec3 w = Unit(p2 - p1);
    if (IsZero(w)) return;
    if (start && end && start->size() != end->size()) end = start;
    const SectionAxes axes = AxesAcross(w);
    const double turn = std::isfinite(angleDegrees) ? angleDegrees * kPi / 180.0 : 0.0;
    const double c = std::cos(turn), s = std::sin(turn);
    const GraphProfile* shape = start ? start : end;
    const bool reversed = shape && SignedArea(*shape) < 0.0;
    const auto section = [&](Vec3 p, const GraphProfile* profile) {
        if (!profile) return std::vector<Vec3>{p};
        std::vector<Vec3> ring;
        for (const auto& q : *profile) {
            const double a = c * q[0] - s * q[1], b = s * q[0] + c * q[1];
            ring.push_back(p + a * axes.u + b * axes.v);
        }
        if (reversed) std::reverse(ring.begin(), ring.end());
        return ring;
    };
    const std::vector<Vec3> ringStart = section(p1, start), ringEnd = section(p2, end);
    if (seeThrough)
        LoftOutline(f, ringStart, ringEnd, out);
    else
        Loft(f, ringStart, ringEnd, true, out);
}

void Cylinder(const Frame3D& f, Vec3 start, Vec3 axis, double r1, double r2, GraphObject3D& out) {
    const Vec3 w = Unit(axis);
    if (IsZero(w) || !std::isfinite(r1) || !std::isfinite(r2)) return;
    const SectionAxes axes = AxesAcross(w);
    Loft(f, Ring(start, axes, std::abs(r1), kCylinderSides),
         Ring(start + axis, axes, std::abs(r2), kCylinderSides), true, out);
}

Vec3 Arrow(const Frame3D& f, Vec3 tip, Vec3 dir, double head, double length, GraphObject3D& out) {
    const Vec3 u = Unit(dir);
    if (IsZero(u) || !std::isfinite(length) || length == 0.0) return tip;
    const Vec3 tail = tip - length * u;
    const Vec3 a = length > 0.0 ? u : -1.0 * u;  // from the tail to the tip
    const double h = std::isfinite(head) ? std::min(std::abs(head), std::abs(length)) : 0.0;
    AddLine(f, {tail, tip - h * a}, false, out);
    Head(f, tip, a, h, out);
    return tail;
}

Vec3 DirectionArrow(const Frame3D& f, Vec3 tip, Vec3 dir, double length, bool head, GraphObject3D& out) {
    if (head) return Arrow(f, tip, dir, 0.2 * length, length, out);
    const Vec3 u = Unit(dir);
    if (IsZero(u) || !std::isfinite(length) || length == 0.0) return tip;
    const Vec3 tail = tip - length * u;
    const Vec3 across = 0.2 * std::abs(length) * AxesAcross(u).v;
    AddLine(f, {tail, tip}, false, out);
    AddLine(f, {tip - across, tip + across}, false, out);
    return tail;
}

std::pair<Vec3, Vec3> LineLoad(const Frame3D& f, Vec3 p1, Vec3 p2, Vec3 dir, double head, double q1,
                               double q2, int count, GraphObject3D& out) {
    const int between = std::clamp(count, 0, kMaxLineLoadArrows);
    std::vector<Vec3> tails;
    for (int i = 0; i <= between + 1; ++i) {
        const double t = double(i) / (between + 1);
        tails.push_back(Arrow(f, p1 + t * (p2 - p1), dir, head, q1 + t * (q2 - q1), out));
    }
    AddLine(f, tails, false, out);
    return {tails.front(), tails.back()};
}

Vec3 AreaLoad(const Frame3D& f, const std::vector<Vec3>& points, Vec3 dir, double head, const float* values,
              GraphObject3D& out) {
    std::vector<Vec3> tails;
    for (std::size_t i = 0; i < points.size(); ++i)
        tails.push_back(Arrow(f, points[i], dir, head, values[i], out));
    AddLine(f, tails, false, out);
    return tails.empty() ? Vec3{} : tails.front();
}

Vec3 Dimension(const Frame3D& f, Vec3 p1, Vec3 p2, Vec3 linePoint, Vec3 dir, GraphObject3D& out) {
    Vec3 d = Unit(dir);
    if (IsZero(d)) d = Unit(p2 - p1);
    if (IsZero(d)) return linePoint;
    const Vec3 a = linePoint + Dot(p1 - linePoint, d) * d;
    const Vec3 b = linePoint + Dot(p2 - linePoint, d) * d;
    AddLine(f, {p1, a}, false, out);
    AddLine(f, {p2, b}, false, out);
    const double length = Length(b - a);
    if (length > 0.0) {
        const Vec3 along = Unit(b - a);
        const double h = length / 10.0;
        AddLine(f, {a + h * along, b - h * along}, false, out);
        Head(f, a, -1.0 * along, h, out);
        Head(f, b, along, h, out);
    }
    return 0.5 * (a + b);
}

void Label(const Frame3D& f, Vec3 at, const std::string& text, float height, short fontSize,
           GraphLabelAlign align, GraphObject3D& out) {
    if (text.empty()) return;
    GraphLabel3D label{ToFloat3(f.Point(at)), text, 0.0f, 0.0f, align};
    if (height > 0.0f)
        label.height = ToFloat(height * f.Scale());
    else
        label.pixelSize = fontSize > 0 ? fontSize : 12.0f;
    out.labels.push_back(std::move(label));
}

}  // namespace body_builder_3d

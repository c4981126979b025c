/*
 * Computes area, centroid, second moments, torsion values, shear centre and drawing points of a
 * cross-section from its wall lines. A solid section is one polygon; a thin-walled one passes
 * through strips, joints, quads extended at corners, and moments less overlaps plus fillets. Both
 * end in FillCommon, which moves the moments from the origin to the centroid. Quads exist once
 * JoinStrips has run, so moments come after it, and all geometric comparisons share an eps scaled
 * to the section's size. Strips point into the caller's lines, while the result holds copies.
 */
#include "platform/kvr/section_calculator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace kvr {
namespace {

constexpr double kPi = std::numbers::pi;

struct Pt {
    double y = 0, z = 0;
};
Pt operator+(Pt a, Pt b) {
    return {a.y + b.y, a.z + b.z};
}
Pt operator-(Pt a, Pt b) {
    return {a.y - b.y, a.z - b.z};
}
Pt operator*(double s, Pt a) {
    return {s * a.y, s * a.z};
}
double Dot(Pt a, Pt b) {
    return a.y * b.y + a.z * b.z;
}
// Positive when b lies on the side of a that a quarter turn from y towards z leads to. With a unit
// vector as one factor its size is a distance from that vector's line; clipping, orientation and
// the parallel tests build on this.
double Cross(Pt a, Pt b) {
    return a.y * b.z - a.z * b.y;
}
double Length(Pt a) {
    return std::hypot(a.y, a.z);
}

using Polygon = std::vector<Pt>;

// Area integrals of a region: A, first moments and second moments about the origin.
struct Moments {
    // Sy is the integral of y and Sz that of z, so the centroid is Sy / A and Sz / A.
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;  // Iyy = int z^2, Izz = int y^2
    Moments& operator+=(const Moments& o) {
        A += o.A, Sy += o.Sy, Sz += o.Sz, Iyy += o.Iyy, Izz += o.Izz, Iyz += o.Iyz;
        return *this;
    }
    Moments& operator-=(const Moments& o) {
        A -= o.A, Sy -= o.Sy, Sz -= o.Sz, Iyy -= o.Iyy, Izz -= o.Izz, Iyz -= o.Iyz;
        return *this;
    }
};

// Exact integrals over a simple polygon (either orientation).
Moments PolygonMoments(const Polygon& p) {
    Moments m;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const Pt a = p[i], b = p[(i + 1) % n];
        // Twice the signed area of the triangle from the origin to this edge; the triangles
        // outside the polygon cancel out in the sums. For the rectangle with corners (0,0), (4,0),
        // (4,2), (0,2) the values are 0, 8, 8, 0, which gives A = 8, Sy = 16 and Sz = 8.
        const double c = a.y * b.z - b.y * a.z;
        m.A += c / 2;
        m.Sy += (a.y + b.y) * c / 6;
        m.Sz += (a.z + b.z) * c / 6;
        m.Izz += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
        m.Iyy += (a.z * a.z + a.z * b.z + b.z * b.z) * c / 12;
        m.Iyz += (a.y * b.z + 2 * a.y * a.z + 2 * b.y * b.z + b.y * a.z) * c / 24;
    }
    // A clockwise polygon gives every integral with the wrong sign, so all six are turned round
    // together.
    if (m.A < 0) {
        Moments neg;
        neg -= m;
        return neg;
    }
    return m;
}

double SignedArea(const Polygon& p) {
    double s = 0;
    for (size_t i = 0; i < p.size(); ++i) s += Cross(p[i], p[(i + 1) % p.size()]);
    return s / 2;
}

void MakeCounterClockwise(Polygon& p) {
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
}

// Sutherland-Hodgman: the part of a convex polygon inside another convex polygon (both
// counter-clockwise).
Polygon ClipConvex(Polygon subject, const Polygon& clip) {
    for (size_t i = 0; i < clip.size() && !subject.empty(); ++i) {
        const Pt a = clip[i], b = clip[(i + 1) % clip.size()];
        // Points on the clip edge count as inside, so polygons that just touch leave a piece
        // without area, which adds nothing to the moments.
        const auto inside = [&](Pt p) { return Cross(b - a, p - a) >= 0; };
        Polygon out;
        for (size_t j = 0; j < subject.size(); ++j) {
            const Pt p = subject[j], q = subject[(j + 1) % subject.size()];
            const bool pin = inside(p), qin = inside(q);
            if (pin) out.push_back(p);
            if (pin != qin) {
                // The two distances lie on different sides of the edge, so their difference is not
                // zero. With dp = 3 and dq = -1 the crossing lies at three quarters of the way
                // from p to q.
                const double dp = Cross(b - a, p - a), dq = Cross(b - a, q - a);
                out.push_back(p + (dp / (dp - dq)) * (q - p));
            }
        }
        subject = std::move(out);
    }
    return subject;
}

// The moments of a fillet of radius r in the corner c, whose faces run along the unit
// vectors e1 and e2 (at right angles) away from the corner: the square r x r less the
// quarter disc about c + r e1 + r e2.
Moments FilletMoments(Pt c, Pt e1, Pt e2, double r) {
    // First come the integrals in the corner's own axes, each as square less quarter disc, then
    // the shift to the origin. For r = 10 the area is 100 - 78.54 = 21.46, and its centroid lies
    // 2.23 from each face.
    const double r2 = r * r, r3 = r2 * r, r4 = r2 * r2;
    const double aq = kPi * r2 / 4;
    const double A = r2 - aq;
    const double Iu = r3 / 2 - (r * aq - r3 / 3);                        // = Iv
    const double Iuu = r4 / 3 - (r2 * aq - 2 * r4 / 3 + kPi * r4 / 16);  // = Ivv
    const double Iuv = r4 / 4 - (r2 * aq - 2 * r4 / 3 + r4 / 8);
    Moments m;
    m.A = A;
    m.Sy = c.y * A + (e1.y + e2.y) * Iu;
    m.Sz = c.z * A + (e1.z + e2.z) * Iu;
    // Expands the product of two coordinates, each written as corner plus e1 and e2 parts, so one
    // formula serves Izz, Iyy and Iyz.
    const auto second = [&](double ca, double a1, double a2, double cb, double b1, double b2) {
        return ca * cb * A + ca * (b1 + b2) * Iu + cb * (a1 + a2) * Iu + (a1 * b1 + a2 * b2) * Iuu +
               (a1 * b2 + a2 * b1) * Iuv;
    };
    m.Izz = second(c.y, e1.y, e2.y, c.y, e1.y, e2.y);
    m.Iyy = second(c.z, e1.z, e2.z, c.z, e1.z, e2.z);
    m.Iyz = second(c.y, e1.y, e2.y, c.z, e1.z, e2.z);
    return m;
}

struct Strip {
    const KVRWLine* line;
    Pt p1, p2, u, left;  // u: unit direction p1 -> p2; left: u turned by +90 degrees
    double len;
    Polygon quad;  // extended at corner joints, counter-clockwise
};

// How a line end meets other strips: the strip it meets and whether at that one's end.
struct Joint {
    int other = -1;
    bool endToEnd = false;
};

// The value in along is the unclamped position, 0 at a and 1 at b, so callers can tell a point
// beyond an end; the distance uses the clamped one. A segment without length is measured from a.
double PointSegmentDistance(Pt p, Pt a, Pt b, double* along = nullptr) {
    const Pt ab = b - a;
    const double l2 = Dot(ab, ab);
    double t = l2 > 0 ? Dot(p - a, ab) / l2 : 0;
    if (along) *along = t;
    t = std::clamp(t, 0.0, 1.0);
    return Length(p - (a + t * ab));
}

// Thickness runs linearly from t1 to t2: with 4 and 8, a point a quarter along gives 5. Beyond the
// ends the end value holds.
double ThicknessAt(const Strip& s, Pt p) {
    double t = 0;
    PointSegmentDistance(p, s.p1, s.p2, &t);
    t = std::clamp(t, 0.0, 1.0);
    return s.line->t1 + t * (s.line->t2 - s.line->t1);
}

Joint FindJoint(const std::vector<Strip>& strips, size_t self, Pt p, double eps) {
    Joint joint;
    for (size_t j = 0; j < strips.size(); ++j) {
        if (j == self) continue;
        const Strip& o = strips[j];
        // A shared end ranks above a touch along the middle, so the search goes on after a T joint
        // has been noted and stops at the first shared end.
        if (Length(p - o.p1) < eps || Length(p - o.p2) < eps) return {static_cast<int>(j), true};
        if (joint.other < 0 && PointSegmentDistance(p, o.p1, o.p2) < eps) joint.other = static_cast<int>(j);
    }
    return joint;
}

Polygon Quad(Pt p1, Pt p2, Pt left, double t1, double t2) {
    // With different thicknesses at the ends this is a trapezoid. ClipConvex needs the
    // counter-clockwise order set here.
    Polygon q{p1 - (t1 / 2) * left, p2 - (t2 / 2) * left, p2 + (t2 / 2) * left, p1 + (t1 / 2) * left};
    MakeCounterClockwise(q);
    return q;
}

// Bounding values of all polygons.
struct Extent {
    // The limits start the wrong way round, so the first point sets all four. The z limits copy
    // the y limits, which are declared first and thus already set.
    double ymin = std::numeric_limits<double>::max(), ymax = -std::numeric_limits<double>::max();
    double zmin = ymin, zmax = ymax;
    void Add(Pt p) {
        ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
        zmin = std::min(zmin, p.z), zmax = std::max(zmax, p.z);
    }
};

// Kind 0 begins an outline, 1 is a straight line to the point, and 2 or -2 marks the centre of an
// arc.
void AddPoint(std::vector<KVRdefDrawPt>& pts, Pt p, int kind) {
    pts.push_back({p.y, p.z, kind, 0});
}

// The torsion term of one closed cell of centre lines; 0 without exactly one cell.
double BredtTerm(const std::vector<Strip>& strips, double eps) {
    // Line ends closer than eps become one node. A line ending in the middle of another makes no
    // node there, so a cell is found when its lines meet end to end.
    std::vector<Pt> nodes;
    const auto node = [&](Pt p) {
        for (size_t i = 0; i < nodes.size(); ++i)
            if (Length(nodes[i] - p) < eps) return static_cast<int>(i);
        nodes.push_back(p);
        return static_cast<int>(nodes.size() - 1);
    };
    struct Edge {
        int a, b;
        double len, t;
        bool alive = true;
    };
    std::vector<Edge> edges;
    for (const Strip& s : strips)
        edges.push_back({node(s.p1), node(s.p2), s.len, (s.line->t1 + s.line->t2) / 2});
    // Strip dangling edges until only cycles remain.
    for (bool changed = true; changed;) {
        changed = false;
        // The degrees are counted anew in each pass, because dropping one edge can leave its
        // neighbour dangling. A flange sticking out of a box goes this way, and the box stays.
        std::vector<int> degree(nodes.size(), 0);
        for (const Edge& e : edges)
            if (e.alive) ++degree[e.a], ++degree[e.b];
        for (Edge& e : edges)
            if (e.alive && (degree[e.a] < 2 || degree[e.b] < 2)) e.alive = false, changed = true;
    }
    std::vector<Edge> cycle;
    for (const Edge& e : edges)
        if (e.alive) cycle.push_back(e);
    if (cycle.size() < 3) return 0;
    std::vector<int> degree(nodes.size(), 0);
    for (const Edge& e : cycle) ++degree[e.a], ++degree[e.b];
    for (const Edge& e : cycle)
        if (degree[e.a] != 2 || degree[e.b] != 2) return 0;  // more than one cell
    // Walk the cycle to its polygon.
    Polygon ring;
    std::vector<bool> used(cycle.size(), false);
    // Each node now has exactly two edges, so the next unused edge at the current node is the only
    // way on. If the walk closes while edges are left, none is found and the result is 0.
    int at = cycle[0].a;
    double sumLt = 0;
    for (size_t k = 0; k < cycle.size(); ++k) {
        bool found = false;
        for (size_t i = 0; i < cycle.size(); ++i) {
            if (used[i] || (cycle[i].a != at && cycle[i].b != at)) continue;
            used[i] = found = true;
            ring.push_back(nodes[at]);
            sumLt += cycle[i].len / cycle[i].t;
            at = cycle[i].a == at ? cycle[i].b : cycle[i].a;
            break;
        }
        if (!found) return 0;  // two separate cells
    }
    // Bredt's formula with the area inside the centre lines. A box of 100 x 50 with thickness 5
    // has an area of 5000 and a sum of 300 / 5 = 60, which gives about 1.67 million.
    const double am = std::fabs(SignedArea(ring));
    return sumLt > 0 ? 4 * am * am / sumLt : 0;
}

// The I section's parts: web and the flanges at its start and end.
struct IParts {
    int web = -1, atStart = -1, atEnd = -1;  // flanges at the web's start and end
};

std::optional<IParts> DetectI(const std::vector<Strip>& strips, double eps) {
    if (strips.size() != 3) return std::nullopt;
    // Tries each of the three strips as the web, since the order of the lines is free. A channel
    // does not pass: its web meets the flanges at their ends, so there is no flange on one side.
    for (int w = 0; w < 3; ++w) {
        const int f1 = (w + 1) % 3, f2 = (w + 2) % 3;
        const Strip& web = strips[w];
        if (std::fabs(Cross(strips[f1].u, strips[f2].u)) > 1e-9) continue;  // flanges parallel
        if (std::fabs(Dot(web.u, strips[f1].u)) > 1e-9) continue;           // web at right angles
        IParts parts{w, -1, -1};
        for (int f : {f1, f2}) {
            const Strip& fl = strips[f];
            for (int end = 0; end < 2; ++end) {
                const Pt p = end == 0 ? web.p1 : web.p2;
                double along = 0;
                // The web end lies inside the flange, with flange on both sides.
                if (PointSegmentDistance(p, fl.p1, fl.p2, &along) < eps && along * fl.len > eps &&
                    (1 - along) * fl.len > eps)
                    (end == 0 ? parts.atStart : parts.atEnd) = f;
            }
        }
        // Both ends need a flange, and not the same one.
        if (parts.atStart >= 0 && parts.atEnd >= 0 && parts.atStart != parts.atEnd) return parts;
    }
    return std::nullopt;
}

double MeanThickness(const Strip& s) {
    return (s.line->t1 + s.line->t2) / 2;
}

// The outline of an I section with its fillets as arcs, walked round from the outer
// corner of the start flange. The web runs from the start flange to the end flange.
std::vector<KVRdefDrawPt> IOutlinePoints(const std::vector<Strip>& strips, const IParts& ip) {
    const Strip& web = strips[ip.web];
    const Strip& fs = strips[ip.atStart];
    const Strip& fe = strips[ip.atEnd];
    const Pt d = web.u, n = web.left;  // local axes: along the web, across it
    const double tw = MeanThickness(web);
    const double ts = MeanThickness(fs), te = MeanThickness(fe);
    // Flange extents across the web, relative to the web's end points.
    const auto span = [&](const Strip& f, Pt at) {
        // A flange may be drawn in either direction, so the two ends are sorted.
        const double a = Dot(f.p1 - at, n), b = Dot(f.p2 - at, n);
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    const auto [sLo, sHi] = span(fs, web.p1);
    const auto [eLo, eHi] = span(fe, web.p2);
    const Pt o1 = web.p1, o2 = web.p2;
    const auto P = [&](Pt origin, double along, double across) { return origin + along * d + across * n; };
    const KVRWLine& wl = *web.line;
    std::vector<KVRdefDrawPt> pts;
    // An inner corner: with a radius the arc from `from` about `centre` to `to`, else the
    // sharp corner.
    const auto corner = [&](Pt sharp, Pt from, Pt centre, Pt to, double r) {
        if (r <= 0) {
            AddPoint(pts, sharp, 1);
            return;
        }
        AddPoint(pts, from, 1);
        // The sign gives the sense of the arc. The outline runs clockwise in the local axes and
        // the inner arcs turn the other way, so all four come out as 2.
        AddPoint(pts, centre, Cross(from - centre, to - centre) > 0 ? 2 : -2);
        AddPoint(pts, to, 1);
    };
    const double hw = tw / 2;
    const double a = ts / 2, b = te / 2;
    // Without radii the walk gives 13 points, the last equal to the first; each radius turns one
    // corner point into three, up to 21.
    AddPoint(pts, P(o1, -a, sLo), 0);
    AddPoint(pts, P(o1, -a, sHi), 1);
    AddPoint(pts, P(o1, a, sHi), 1);
    double r = wl.ra1;  // start, left side
    corner(P(o1, a, hw), P(o1, a, hw + r), P(o1, a + r, hw + r), P(o1, a + r, hw), r);
    r = wl.rb1;  // end, left side
    corner(P(o2, -b, hw), P(o2, -b - r, hw), P(o2, -b - r, hw + r), P(o2, -b, hw + r), r);
    AddPoint(pts, P(o2, -b, eHi), 1);
    AddPoint(pts, P(o2, b, eHi), 1);
    AddPoint(pts, P(o2, b, eLo), 1);
    AddPoint(pts, P(o2, -b, eLo), 1);
    r = wl.rb2;  // end, right side
    corner(P(o2, -b, -hw), P(o2, -b, -hw - r), P(o2, -b - r, -hw - r), P(o2, -b - r, -hw), r);
    r = wl.ra2;  // start, right side
    corner(P(o1, a, -hw), P(o1, a + r, -hw), P(o1, a + r, -hw - r), P(o1, a, -hw - r), r);
    AddPoint(pts, P(o1, a, sLo), 1);
    AddPoint(pts, P(o1, -a, sLo), 1);
    return pts;
}

// Saint-Venant's series for a rectangle, with b as the longer side after the swap. A square of
// side 1 gives about 0.1406; for a thin plate the value nears b t^3 / 3.
double RectangleTorsion(double b, double t) {
    if (b < t) std::swap(b, t);
    if (t <= 0) return 0;
    double sum = 0;
    for (int n = 1; n < 200; n += 2) sum += std::tanh(n * kPi * b / (2 * t)) / std::pow(n, 5);
    return b * t * t * t / 3 * (1 - 192 * t / (std::pow(kPi, 5) * b) * sum);
}

// Checks the angle at each of the four corners. The dot product is an area, so the tolerance is
// eps times the side lengths. A rectangle with an extra point on one side has five corners and is
// not recognised.
bool IsRectangle(const Polygon& p, double eps) {
    if (p.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        const Pt a = p[(i + 1) % 4] - p[i], b = p[(i + 2) % 4] - p[(i + 1) % 4];
        if (std::fabs(Dot(a, b)) > eps * (Length(a) + Length(b))) return false;
    }
    return true;
}

// Tests that at least 16 corners lie on one circle about c; side lengths are not compared. Such an
// outline is then treated as a round bar.
bool IsRegularPolygon(const Polygon& p, Pt c, double eps) {
    if (p.size() < 16) return false;
    const double r = Length(p[0] - c);
    for (const Pt& q : p)
        if (std::fabs(Length(q - c) - r) > eps) return false;
    return true;
}

// Shear centre of sections whose centre lines all pass through one point.
std::optional<Pt> CommonPoint(const std::vector<Strip>& strips, double eps) {
    for (size_t i = 0; i < strips.size(); ++i)
        for (size_t j = i + 1; j < strips.size(); ++j) {
            const double den = Cross(strips[i].u, strips[j].u);
            // Parallel lines have no crossing, so the first pair that does cross supplies the
            // candidate point, and all strips are tested against it. For an angle this is its
            // corner, for a T the point where the web meets the flange.
            if (std::fabs(den) < 1e-9) continue;
            const double s = Cross(strips[j].p1 - strips[i].p1, strips[j].u) / den;
            const Pt x = strips[i].p1 + s * strips[i].u;
            for (const Strip& k : strips)
                if (std::fabs(Cross(k.u, x - k.p1)) > eps) return std::nullopt;
            return x;
        }
    return std::nullopt;
}

void FillCommon(SectionResult& r, const Moments& m, Extent ext, Pt shear, double It, double ItClosed) {
    Gqs& g = r.gqs;
    g.A = m.A;
    g.y0 = m.Sy / m.A;
    g.z0 = m.Sz / m.A;
    g.Ayy = m.Iyy - m.A * g.z0 * g.z0;
    g.Azz = m.Izz - m.A * g.y0 * g.y0;
    g.Ayz = m.Iyz - m.A * g.y0 * g.z0;
    // The angle in radians from the y axis to the principal axis with the larger second moment. It
    // is 0 for a symmetric section with Ayy greater than Azz.
    g.phi = 0.5 * std::atan2(-2 * g.Ayz, g.Ayy - g.Azz);
    g.Ito = It;
    g.Itg = ItClosed;
    g.ym = shear.y;
    g.zm = shear.z;
    Tqs& t = r.tqs;
    t.ymin = ext.ymin, t.ymax = ext.ymax, t.zmin = ext.zmin, t.zmax = ext.zmax;
    t.yRef = g.y0, t.zRef = g.z0;
    t.A = g.A, t.Iyy = g.Ayy, t.Izz = g.Azz, t.Iyz = g.Ayz;
    t.It = It, t.ItClosed = ItClosed;
    t.ym = g.ym, t.zm = g.zm, t.phi = g.phi;
    // The farther edge is taken, so Wy and Wz are the smaller of the two section moduli on each
    // axis.
    const double zfar = std::max(ext.zmax - g.z0, g.z0 - ext.zmin);
    const double yfar = std::max(ext.ymax - g.y0, g.y0 - ext.ymin);
    t.Wy = zfar > 0 ? g.Ayy / zfar : 0;
    t.Wz = yfar > 0 ? g.Azz / yfar : 0;
    r.sqs.p4y = g.y0, r.sqs.p4z = g.z0;
    r.sqs.p5y = g.ym, r.sqs.p5z = g.zm;
}

SectionResult CalculateSolid(const std::vector<KVRWLine>& lines) {
    SectionResult r;
    Polygon outline;
    Extent ext;
    for (const KVRWLine& l : lines) {
        // Just the start point of each line is used, and the outline closes from the last one back
        // to the first; the lines have to follow one another round the section.
        outline.push_back({l.y1, l.z1});
        ext.Add({l.y1, l.z1});
    }
    const Moments m = PolygonMoments(outline);
    // Too few corners or no area ends the calculation before the divisions by A. The negative Ptyp
    // makes the result queries report failure.
    if (outline.size() < 3 || m.A <= 0) {
        r.sqs.Ptyp = -1;
        return r;
    }
    const double eps = 1e-9 * std::max(ext.ymax - ext.ymin, ext.zmax - ext.zmin);
    const Pt c{m.Sy / m.A, m.Sz / m.A};
    double It;
    const bool rect = IsRectangle(outline, eps);
    if (rect) {
        It = RectangleTorsion(Length(outline[1] - outline[0]), Length(outline[2] - outline[1]));
    } else if (IsRegularPolygon(outline, c, eps)) {
        const double d = 2 * Length(outline[0] - c);
        It = kPi * std::pow(d, 4) / 32;
    } else {
        // Saint-Venant's approximation for compact shapes, with the polar moment taken about the
        // centroid. For a circle it is close to the exact value: pi^2 / 80 is 0.123 of r^4 times
        // pi * 4, or 1.55 r^4 against 1.57 r^4.
        const double ip = m.Iyy + m.Izz - m.A * (c.y * c.y + c.z * c.z);
        It = std::pow(m.A, 4) / (40 * ip);
    }
    FillCommon(r, m, ext, c, It, 0);
    r.sqs.first = 1;
    r.sqs.Ptyp = rect ? 2 : 4;
    if (rect) {
        r.sqs.hs = ext.zmax - ext.zmin;
        r.sqs.ts = ext.ymax - ext.ymin;
    }
    for (size_t i = 0; i < outline.size(); ++i) AddPoint(r.points, outline[i], i == 0 ? 0 : 1);
    AddPoint(r.points, outline[0], 1);
    return r;
}

// The lines of kind 0 as strips; the extent of their axes.
std::vector<Strip> StripsOf(const std::vector<KVRWLine>& lines, Extent& lineExt) {
    std::vector<Strip> strips;
    for (const KVRWLine& l : lines) {
        if (l.kind != 0) continue;
        Strip s;
        // Keeps a pointer into the caller's list, which must neither change nor go away while the
        // strips are in use.
        s.line = &l;
        s.p1 = {l.y1, l.z1};
        s.p2 = {l.y2, l.z2};
        s.len = Length(s.p2 - s.p1);
        // A line without length has no direction, so it is left out. Strip and plate indexes can
        // therefore differ from the wall line indexes.
        if (s.len <= 0) continue;
        s.u = (1 / s.len) * (s.p2 - s.p1);
        s.left = {-s.u.z, s.u.y};
        strips.push_back(s);
        lineExt.Add(s.p1);
        lineExt.Add(s.p2);
    }
    return strips;
}

// Strips, extended at corner joints by the half thickness of the strip they meet; the joints
// at both ends of each strip.
std::vector<Joint> JoinStrips(std::vector<Strip>& strips, double eps) {
    // Joint 2 * i belongs to the start of strip i and 2 * i + 1 to its end; AddFillets reads them
    // by the same rule.
    std::vector<Joint> joints(2 * strips.size());
    for (size_t i = 0; i < strips.size(); ++i) {
        Strip& s = strips[i];
        joints[2 * i] = FindJoint(strips, i, s.p1, eps);
        joints[2 * i + 1] = FindJoint(strips, i, s.p2, eps);
        double e1 = 0, e2 = 0;
        // Extending both strips fills the outer corner. At a T joint the line already ends on the
        // other's axis, inside its material, and needs no extension.
        if (joints[2 * i].endToEnd) e1 = ThicknessAt(strips[joints[2 * i].other], s.p1) / 2;
        if (joints[2 * i + 1].endToEnd) e2 = ThicknessAt(strips[joints[2 * i + 1].other], s.p2) / 2;
        s.quad = Quad(s.p1 - e1 * s.u, s.p2 + e2 * s.u, s.left, s.line->t1, s.line->t2);
    }
    return joints;
}

// The strips' moments, their overlaps counted once; their extent.
Moments StripMoments(const std::vector<Strip>& strips, Extent& ext) {
    Moments m;
    for (const Strip& s : strips) {
        m += PolygonMoments(s.quad);
        for (const Pt& p : s.quad) ext.Add(p);
    }
    // Takes off what two strips share. An angle with axes of 100 and 50 and thickness 10 has quads
    // of 1050 and 550; less the common 100 that makes 1500.
    for (size_t i = 0; i < strips.size(); ++i)
        for (size_t j = i + 1; j < strips.size(); ++j) {
            const Polygon overlap = ClipConvex(strips[i].quad, strips[j].quad);
            if (overlap.size() >= 3) m -= PolygonMoments(overlap);
        }
    return m;
}

void AddFillets(Moments& m, const std::vector<Strip>& strips, const std::vector<Joint>& joints, double eps) {
    // Fillets in the corners between a line's faces and the strips its ends meet.
    for (size_t i = 0; i < strips.size(); ++i) {
        const Strip& s = strips[i];
        // The first radius of each pair belongs to the left side, the second to the right, seen
        // from p1 to p2 at both ends.
        const double radii[2][2] = {{s.line->ra1, s.line->ra2}, {s.line->rb1, s.line->rb2}};
        for (int end = 0; end < 2; ++end) {
            const Joint& jt = joints[2 * i + end];
            if (jt.other < 0) continue;
            const Strip& o = strips[jt.other];
            const Pt p = end == 0 ? s.p1 : s.p2;
            // Points from the joint into the strip, whichever end is treated.
            const Pt d = end == 0 ? s.u : -1.0 * s.u;
            const double half = (end == 0 ? s.line->t1 : s.line->t2) / 2;
            const double halfOther = ThicknessAt(o, p) / 2;
            for (int side = 0; side < 2; ++side) {
                const double rad = radii[end][side];
                if (rad <= 0) continue;
                const Pt nrm = side == 0 ? s.left : -1.0 * s.left;
                // Only where the other strip goes on beyond the fillet on this side.
                const double reach = std::max(Dot(o.p1 - p, nrm), Dot(o.p2 - p, nrm));
                // On the outer side of a corner there is no face to run against, so no fillet is
                // added. With a half thickness of 3 and a radius of 12 the other strip has to
                // reach at least 15 from the joint.
                if (reach < half + rad - eps) continue;
                m += FilletMoments(p + halfOther * d + half * nrm, d, nrm, rad);
            }
        }
    }
}

Pt ShearCentre(const std::vector<Strip>& strips, const std::optional<IParts>& ip, const Moments& m,
               double eps) {
    const Pt centroid{m.Sy / m.A, m.Sz / m.A};
    Pt shear = centroid;
    if (ip) {
        const Strip& a = strips[ip->atStart];
        const Strip& b = strips[ip->atEnd];
        // Thickness times width cubed; the common factor 1/12 cancels out. Flanges of 150 x 10 and
        // 100 x 10 on a web of 200 put the centre 200 * 10 / 43.75 = 45.7 from the wider flange.
        const double ia = MeanThickness(a) * std::pow(a.len, 3), ib = MeanThickness(b) * std::pow(b.len, 3);
        // On the web between the flanges, weighted by the flanges' own moments.
        const Pt wa = strips[ip->web].p1, wb = strips[ip->web].p2;
        shear = (1 / (ia + ib)) * (ia * wa + ib * wb);
    } else if (auto common = CommonPoint(strips, eps)) {
        shear = *common;
    }
    return shear;
}

// The I-section's dimensions, or the open or closed outline of any other.
void DescribeShape(SectionResult& r, const std::vector<Strip>& strips, const std::optional<IParts>& ip,
                   double itg) {
    Sqs& q = r.sqs;
    q.first = 1;
    if (ip) {
        int topIndex = ip->atStart, bottomIndex = ip->atEnd;
        // The top flange is the one at smaller z (z runs downwards).
        const auto centreZ = [&](int f) { return (strips[f].p1.z + strips[f].p2.z) / 2; };
        if (centreZ(topIndex) > centreZ(bottomIndex)) std::swap(topIndex, bottomIndex);
        const Strip& web = strips[ip->web];
        const Strip& top = strips[topIndex];
        const Strip& bot = strips[bottomIndex];
        q.Ptyp = 0;
        const KVRWLine& wl = *web.line;
        // A single radius on the web sets first to 0; all other shapes keep 1.
        if (wl.ra1 > 0 || wl.ra2 > 0 || wl.rb1 > 0 || wl.rb2 > 0) q.first = 0;
        q.to = MeanThickness(top), q.tu = MeanThickness(bot);
        q.bo = top.len, q.bu = bot.len;
        q.ts = MeanThickness(web);
        // The web axis runs between the flange axes, so half of each flange is taken off to get
        // the clear height: 290 with two flanges of 10 gives 280.
        q.hs = web.len - q.to / 2 - q.tu / 2;
        const Pt c1 = 0.5 * (top.p1 + top.p2), c2 = 0.5 * (web.p1 + web.p2), c3 = 0.5 * (bot.p1 + bot.p2);
        q.p1y = c1.y, q.p1z = c1.z, q.p2y = c2.y, q.p2z = c2.z, q.p3y = c3.y, q.p3z = c3.z;
        const double ia = q.to * std::pow(q.bo, 3) / 12, ib = q.tu * std::pow(q.bu, 3) / 12;
        const double h = Length(c3 - c1);
        // The warping constant of two parallel flanges at distance h. Two equal flanges of 100 x
        // 10 with h = 200 give 833333 / 2 * 40000, about 1.67e10.
        r.gqs.Aww = ia * ib * h * h / (ia + ib);
        r.points = IOutlinePoints(strips, *ip);
    } else {
        // A closed cell shows by its torsion term, so BredtTerm has to run first. Each strip is
        // then drawn as its own closed quad, overlaps included.
        q.Ptyp = itg > 0 ? 3 : 1;
        for (const Strip& s : strips) {
            for (size_t k = 0; k < 4; ++k) AddPoint(r.points, s.quad[k], k == 0 ? 0 : 1);
            AddPoint(r.points, s.quad[0], 1);
        }
    }
}

SectionResult CalculateThinWalled(const std::vector<KVRWLine>& lines) {
    SectionResult r;
    Extent lineExt;
    std::vector<Strip> strips = StripsOf(lines, lineExt);
    if (strips.empty()) {
        r.sqs.Ptyp = -1;
        return r;
    }
    // A billionth of the larger extent of the axes, so a section 300 deep joins ends closer than
    // 3e-7. The tiny lower bound keeps eps from being zero.
    const double eps = 1e-9 * std::max({lineExt.ymax - lineExt.ymin, lineExt.zmax - lineExt.zmin, 1e-300});
    const std::vector<Joint> joints = JoinStrips(strips, eps);
    Extent ext;
    Moments m = StripMoments(strips, ext);
    AddFillets(m, strips, joints, eps);
    const auto ip = DetectI(strips, eps);
    double ito = 0;
    // The open part of the torsion constant, the sum of length times thickness cubed over 3. The
    // closed part is kept apart in itg, not added in.
    for (const Strip& s : strips) ito += s.len * std::pow(MeanThickness(s), 3) / 3;
    const double itg = BredtTerm(strips, eps);
    FillCommon(r, m, ext, ShearCentre(strips, ip, m, eps), ito, itg);
    // Plates and the thin-walled part set.
    r.partSets = 1;
    // One plate for each strip, on the line's own axis and without the corner extension.
    for (const Strip& s : strips) {
        Tqe t{};
        t.y1 = s.p1.y, t.z1 = s.p1.z, t.y2 = s.p2.y, t.z2 = s.p2.z, t.t1 = s.line->t1, t.t2 = s.line->t2;
        t.r0 = s.line->ra1, t.r1 = s.line->ra2, t.r2 = s.line->rb1, t.r3 = s.line->rb2;
        r.plates.push_back(t);
    }
    DescribeShape(r, strips, ip, itg);
    return r;
}

}  // namespace

// Any kind other than 1 is handled as thin-walled. The lines are read during the call and not
// kept.
SectionResult CalculateSection(int initType, const std::vector<KVRWLine>& lines) {
    return initType == 1 ? CalculateSolid(lines) : CalculateThinWalled(lines);
}

}  // namespace kvr

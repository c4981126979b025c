// Measuring and intersecting planes against points, lines and other planes.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/geometry/gx_ebene.h"

// Local z is the distance because the frame's z axis has unit length; it is positive on the side
// to which axis1 × axis2 points.
BOOL CGXEbene::Distance(const CGXPunkt& p, double* z) const {
    CGXPunkt l;
    if (!GlobalToLocal(p, l)) return FALSE;
    *z = l.m_z;
    return TRUE;
}

// The line counts as infinite, so a crossing anywhere gives 0. Without a crossing it runs
// parallel, and its base point stands for the whole line, with the sign of its side.
BOOL CGXEbene::Distance(const CGXGerade& line, double* d) const {
    if (IsDegenerate() || line.IsEmpty()) return FALSE;
    CGXPunkt x;
    if (Intersect(line, x)) {
        *d = 0.0;
        return TRUE;
    }
    return Distance(line.m_Point, d);
}

BOOL CGXEbene::Intersect(const CGXGerade& line, CGXPunkt& p) const {
    if (IsDegenerate() || line.IsEmpty()) return FALSE;
    // Cramer's rule for P + t·D = O + u·a1 + v·a2.
    const CGXVektor a1 = m_Axis1 * -1.0;
    const CGXVektor a2 = m_Axis2 * -1.0;
    const double det = CGXPunkt::Determinant(line.m_Direction, a1, a2);
    if (std::fabs(det) <= kGeoTolerance) return FALSE;
    // For the xy plane with unit axes and a line from (1,1,2) along (0,0,-1), det is -1 and the
    // numerator -2, so t = 2 and p = (1,1,0). t is not limited: the hit may lie beyond the line's
    // end or outside the parallelogram.
    const double t = CGXPunkt::Determinant(m_Origin - line.m_Point, a1, a2) / det;
    p = line.PointAt(t);
    return TRUE;
}

// Intersects the line through the origin along axis1 with the line through p along axis2. The
// results count raw axis lengths, unlike GlobalToLocal: with axes (2,0,0) and (0,1,0) at the zero
// point, p = (4,3,0) gives u = 2, v = 3. Either pointer may be null, which makes the call a plain
// test for lying in the plane.
BOOL CGXEbene::GetLocalCoordinates(const CGXPunkt& p, double* u, double* v) const {
    if (IsDegenerate()) return FALSE;
    const CGXGerade l1(m_Origin, m_Axis1);
    // Negating axis2 makes the parameter on this line v itself, since origin + u·axis1 = p -
    // v·axis2.
    const CGXGerade l2(p, m_Axis2 * -1.0);
    CGXPunkt x;
    if (!l1.Intersect(l2, x)) return FALSE;  // skew: p lies off the plane
    double pu = 0.0;
    double pv = 0.0;
    if (!l1.GetIntersectionParameter(l2, &pu) || !l2.GetIntersectionParameter(l1, &pv)) return FALSE;
    if (u) *u = pu;
    if (v) *v = pv;
    return TRUE;
}

// Gives the sides of the parallelogram spanned by the axes, replacing what edges held. They do not
// form a closed run: the first two both start at the origin and the last two both end at the
// opposite corner.
BOOL CGXEbene::GetEdges(std::vector<CGXGerade>& edges) const {
    const CGXPunkt c0 = m_Origin;
    const CGXPunkt c1 = c0 + m_Axis1;
    const CGXPunkt c2 = c0 + m_Axis2;
    const CGXPunkt c3 = PointAt(1.0, 1.0);
    edges.clear();
    edges.emplace_back(c0, c1);
    edges.emplace_back(c0, c2);
    edges.emplace_back(c1, c3);
    edges.emplace_back(c2, c3);
    return TRUE;
}

// Drops local z at both ends. A line along the normal shrinks to a point, and the result is then
// FALSE.
BOOL CGXEbene::ProjectLine(const CGXGerade& line, CGXGerade& out) const {
    if (line.IsEmpty()) return FALSE;
    CGXPunkt a;
    CGXPunkt b;
    if (!GlobalToLocal(line.PointAt(0.0), a) || !GlobalToLocal(line.PointAt(1.0), b)) return FALSE;
    a.m_z = 0.0;
    b.m_z = 0.0;
    if (!LocalToGlobal(a) || !LocalToGlobal(b)) return FALSE;
    out.SetPoints(a, b);
    return out.IsEmpty() ? FALSE : TRUE;
}

BOOL CGXEbene::ProjectLines(std::vector<CGXGerade>& lines) const {
    if (IsDegenerate()) return FALSE;
    for (CGXGerade& line : lines) {
        CGXGerade projected;
        if (ProjectLine(line, projected)) line = projected;
    }
    // Merge collinear segments that overlap or touch; a merged line is tried again.
    for (std::size_t p = 0; p + 1 < lines.size(); ++p) {
        for (std::size_t q = p + 1; q < lines.size(); ++q) {
            CGXGerade hull;
            const CGXGerade& a = lines[p];
            const CGXGerade& b = lines[q];
            // The hull is no longer than both parts together only if they leave no gap: 0..4 and
            // 3..6 give 6 against 7 and merge, 0..4 and 5..7 give 7 against 6 and stay apart.
            if (a.GetHull(b, hull) && hull.Length(1.0) - (a.Length(1.0) + b.Length(1.0)) <= kGeoTolerance) {
                lines[p] = hull;
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(q));
                // A grown line may now reach one that was passed over: with 0..1, 2..3 and 1..2,
                // the first pair has a gap, but after 0..1 and 1..2 merge, 2..3 touches the
                // result.
                q = p;  // the loop's increment starts again at p + 1
            }
        }
    }
    return TRUE;
}

// A segment parallel to the plane, even one lying in it, has no single crossing and gives TRUE.
BOOL CGXEbene::IsSegmentOnOneSide(const CGXPunkt& a, const CGXPunkt& b) const {
    CGXPunkt x;
    if (!Intersect(CGXGerade(a, b), x)) return TRUE;
    return x.IsOnSegment(a, b) ? FALSE : TRUE;
}

// For a p in the plane the foot is p itself, and out is a line of no length although the result is
// TRUE.
BOOL CGXEbene::GetPerpendicular(const CGXPunkt& p, CGXGerade& out) const {
    if (IsDegenerate()) return FALSE;
    CGXPunkt foot;
    if (!Intersect(CGXGerade(p, GetNormal()), foot)) return FALSE;
    out.SetPoints(p, foot);
    return TRUE;
}

BOOL CGXEbene::GetNormalAt(double u, double v, CGXGerade& out) const {
    if (IsDegenerate()) return FALSE;
    out.Set(PointAt(u, v), GetNormal());
    return TRUE;
}

BOOL CGXEbene::IntersectPlane(const CGXEbene& other, CGXGerade& out) const {
    if (IsDegenerate() || other.IsDegenerate()) return FALSE;
    const CGXPunkt p1 = m_Origin + other.m_Axis1;
    const CGXPunkt p2 = m_Origin + other.m_Axis2;
    // If both points lie in this plane, both axes of other run parallel to it, so the planes are
    // parallel or coincide and have no single line in common.
    if (GetLocalCoordinates(p1, nullptr, nullptr) && GetLocalCoordinates(p2, nullptr, nullptr)) return FALSE;
    const CGXGerade g(p1, p2);
    CGXPunkt x;
    if (Intersect(g, x)) {
        out.SetPoints(m_Origin, x);
        return TRUE;
    }
    return ProjectLine(g, out);
}

BOOL CGXEbene::GetSection(const CGXEbene& other, CGXGerade& out) const {
    std::vector<CGXGerade> edges;
    GetEdges(edges);
    // The edge index is kept so that a hit can later be tested against the very edge it came from.
    struct Hit {
        CGXPunkt point;
        std::size_t edge;
    };
    std::vector<Hit> hits;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        CGXPunkt x;
        if (other.Intersect(edges[i], x)) hits.push_back({x, i});
    }
    if (hits.size() < 2) return FALSE;
    // The edges were cut as infinite lines, so an oblique plane hits all four. For the unit square
    // and x + y = 1.5 the hits are (1.5,0), (0,1.5), (1,0.5) and (0.5,1); only the last two lie on
    // their edges and are kept.
    if (hits.size() > 2) {
        std::vector<Hit> within;
        for (const Hit& h : hits)
            if (h.point.IsOnSegment(edges[h.edge])) within.push_back(h);
        if (within.size() == 2) hits = within;
    }
    out.SetPoints(hits[0].point, hits[1].point);
    return TRUE;
}

BOOL CGXEbene::GetAngle(const CGXEbene& other, double* angle) const {
    if (IsDegenerate() || other.IsDegenerate()) return FALSE;
    double theta = 0.0;
    if (!GetNormal().GetAngle(other.GetNormal(), &theta)) theta = 0.0;
    constexpr double kHalfPi = std::numbers::pi / 2.0;
    if (std::fabs(theta) - kHalfPi >= kGeoTolerance) {
        *angle = theta - kHalfPi;
    } else {
        *angle = theta > 0.0 ? theta + kHalfPi : theta - kHalfPi;
    }
    return TRUE;
}

// One direction vector beyond the crossing point, the height above the plane is the sine of the
// angle times the direction's length. Direction (3,0,4) against the xy plane gives asin(4/5),
// about 0.927. The angle is in radians from 0 to π/2, whatever way the line points.
BOOL CGXEbene::GetAngle(const CGXGerade& line, double* angle) const {
    if (IsDegenerate() || line.IsEmpty()) return FALSE;
    CGXPunkt x;
    if (!Intersect(line, x)) {
        *angle = 0.0;
        return TRUE;
    }
    double z = 0.0;
    Distance(x + line.m_Direction, &z);
    // Clamped: rounding may carry |z| a hair past the direction's length.
    *angle = std::asin(std::min(1.0, std::fabs(z) / line.Length(1.0)));
    return TRUE;
}

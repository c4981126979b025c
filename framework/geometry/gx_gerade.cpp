/*
 * Measures, intersects and reshapes lines held as a point and a direction, where parameter 0 is
 * the start and 1 the end. Unless a segment test is asked for, a line counts as infinite. Contains
 * turns a point into its parameter, and GetIntersectionParameter does the same for a crossing; the
 * feet, hulls, extensions and intersections are built on these two. The methods that take a plane
 * work with angles in its local frame and turn offsets back into global space. Results go to
 * output arguments, which hold a usable result only after TRUE.
 */
#include "framework/geometry/gx_gerade.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/geometry/gx_ebene.h"
#include "framework/geometry/gx_raw_stream.h"

namespace {

constexpr double kSegmentEnd = 1.000001;  // a point this far past the end still counts

// One elimination of the other line's parameter in the coordinate pair (i, k), with i the
// coordinate in which the other direction is not zero. See GetIntersectionParameter.
bool ParameterInPair(const double a[3], const double b[3], const double pq[3], int i, int k, double* t) {
    // Zero means that the two lines look parallel in this coordinate pair, and another pair has to
    // decide.
    const double den = a[i] / b[i] * b[k] - a[k];
    if (std::fabs(den) <= kGeoTolerance) return false;
    *t = (pq[k] - pq[i] / b[i] * b[k]) / den;
    return true;
}

}  // namespace

void CGXGerade::GetReversed(CGXGerade& out) const {
    out.SetPoints(GetEndPoint(), GetPunkt());
}

void CGXGerade::Reverse() {
    CGXGerade r;
    GetReversed(r);
    Copy(r);
}

// Finds t with p - start = t · direction. On a line that is not empty, t is written before the
// tests, so a caller can read it after FALSE when p lies on the line but outside the segment;
// Extend depends on this.
BOOL CGXGerade::Contains(const CGXPunkt& p, double* t, BOOL bSegment) const {
    if (IsEmpty()) return FALSE;
    double f = 0.0;
    const BOOL onLine = m_Direction.IsParallel(CGXVektor(p - m_Point), &f);
    if (t) *t = f;
    if (!onLine) return FALSE;
    if (!bSegment) return TRUE;
    return f >= -kGeoTolerance && f <= kSegmentEnd ? TRUE : FALSE;
}

// Only seg is bounded here; this line may meet it anywhere along its infinite course.
BOOL CGXGerade::IntersectsSegment(const CGXGerade& seg) const {
    CGXPunkt x;
    return Intersect(seg, x) && x.IsOnSegment(seg) ? TRUE : FALSE;
}

// Projects p onto the direction: for a line from the zero point along (4,0,0) and p = (1,3,0), t =
// 4/16 = 0.25, the foot is (1,0,0) and out runs from p along (0,-3,0). A p on the line leaves no
// perpendicular and gives FALSE.
BOOL CGXGerade::GetPerpendicular(const CGXPunkt& p, CGXGerade& out) const {
    if (IsEmpty()) return FALSE;
    const double t = CGXVektor(p - m_Point).Dot(m_Direction) / m_Direction.Dot(m_Direction);
    const CGXPunkt foot = PointAt(t);
    out.Set(p, foot - p);
    return out.IsEmpty() ? FALSE : TRUE;
}

BOOL CGXGerade::GetFootParameter(const CGXPunkt& p, double* t, double* dist) const {
    if (IsEmpty()) return FALSE;
    CGXGerade perp;
    CGXPunkt foot = p;
    // FALSE here means that p is on the line, as empty lines were turned away above; p is then its
    // own foot at distance 0.
    if (GetPerpendicular(p, perp)) {
        if (dist) *dist = perp.Length(1.0);
        foot = perp.GetEndPoint();
    } else if (dist) {
        *dist = 0.0;
    }
    return Contains(foot, t, FALSE);
}

BOOL CGXGerade::GetFoot(const CGXPunkt& p, CGXPunkt& foot, double* dist) const {
    double t = 0.0;
    if (!GetFootParameter(p, &t, dist)) return FALSE;
    foot = PointAt(t);
    return TRUE;
}

// The foot may lie beyond the ends: a parameter of -2 gives 0, one of 3 gives 1, and the exact
// middle counts as the second half.
BOOL CGXGerade::IsInSecondHalf(const CGXPunkt& p, int* result) const {
    double t = 0.0;
    if (!GetFootParameter(p, &t, nullptr)) return FALSE;
    *result = t >= 0.5 ? 1 : 0;
    return TRUE;
}

// For lines that are not parallel the triple product over |n| is the distance with a sign, which
// flips if one direction is reversed: the x axis and a line along (0,1,0) through (0,0,5) give -5.
// Parallel lines have no usable n, so the perpendicular from the other line's base point is
// measured instead, without a sign.
BOOL CGXGerade::Distance(const CGXGerade& other, double* d) const {
    if (IsEmpty() || other.IsEmpty()) return FALSE;
    const CGXVektor n = m_Direction.Cross(other.m_Direction);
    const double ln = n.Length(1.0);
    if (ln > kGeoTolerance) {
        *d = CGXPunkt::Determinant(m_Direction, other.m_Direction, m_Point - other.m_Point) / ln;
    } else {
        CGXGerade perp;
        *d = GetPerpendicular(other.m_Point, perp) ? perp.Length(1.0) : 0.0;
    }
    return TRUE;
}

BOOL CGXGerade::Distance(const CGXPunkt& p, double* d) const {
    double t = 0.0;
    if (Contains(p, &t, FALSE)) {
        *d = 0.0;
        return TRUE;
    }
    // A line through p in the same direction is parallel by construction, so the point's distance
    // comes from the parallel branch. An empty line ends in FALSE there.
    return Distance(CGXGerade(p, m_Direction), d);
}

// Solves for t in two coordinates only, so skew lines also get a parameter; Intersect does the
// check in space. For a line from the zero point along (2,0,0) and another from (3,-1,0) along
// (0,1,0), x is unusable as i because b[0] is 0; the pair y, x gives den = -2 and t = -3 / -2 =
// 1.5, the point (3,0,0).
BOOL CGXGerade::GetIntersectionParameter(const CGXGerade& other, double* t) const {
    if (IsEmpty() || other.IsEmpty()) return FALSE;
    const double a[3] = {m_Direction.m_x, m_Direction.m_y, m_Direction.m_z};
    const double b[3] = {other.m_Direction.m_x, other.m_Direction.m_y, other.m_Direction.m_z};
    const double pq[3] = {m_Point.m_x - other.m_Point.m_x, m_Point.m_y - other.m_Point.m_y,
                          m_Point.m_z - other.m_Point.m_z};
    // Eliminate the other parameter through the first usable coordinate pair.
    static constexpr int kPairs[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}};
    for (const auto& pair : kPairs) {
        const int i = pair[0];
        if (std::fabs(b[i]) <= kGeoTolerance) continue;
        if (ParameterInPair(a, b, pq, i, pair[1], t) || ParameterInPair(a, b, pq, i, pair[2], t)) return TRUE;
    }
    return FALSE;
}

BOOL CGXGerade::Intersect(const CGXGerade& other, CGXPunkt& p) const {
    return Intersect(other, p, kGeoTolerance);
}

BOOL CGXGerade::Intersect(const CGXGerade& other, CGXPunkt& p, double tol) const {
    double t = 0.0;
    if (!GetIntersectionParameter(other, &t)) return FALSE;
    const CGXPunkt x = PointAt(t);
    double f = 0.0;
    // x lies on this line by construction; only if it also lies on the other one do the lines meet
    // rather than pass each other.
    if (!other.m_Direction.IsParallel(CGXVektor(x - other.m_Point), &f, tol)) return FALSE;
    p = x;
    return TRUE;
}

BOOL CGXGerade::GetAngle(const CGXGerade& other, double* angle) const {
    return m_Direction.GetAngle(other.m_Direction, angle);
}

// Delivers only the piece to be added to seg, not the lengthened segment. If seg runs from 0 to 2
// and this line crosses its course at 5, x has parameter 2.5: with bAtEnd the piece goes from 2 to
// 5, without it the result is FALSE, because x lies past the other end. bBounded also requires x
// to lie on this line's own segment.
BOOL CGXGerade::Extend(const CGXGerade& seg, BOOL bAtEnd, CGXGerade& out, BOOL bBounded) const {
    CGXPunkt x;
    if (!Intersect(seg, x)) return FALSE;
    if (bBounded && !Contains(x, nullptr, TRUE)) return FALSE;
    double t = 0.0;
    if (seg.Contains(x, &t, TRUE)) return FALSE;  // already reaches this line
    if (bAtEnd ? t < 0.0 : t > 1.0) return FALSE;
    out.SetPoints(seg.PointAt(bAtEnd ? 1.0 : 0.0), x);
    return TRUE;
}

// Works for collinear lines only and keeps this line's direction. With 0..4 here and 3..6 as
// other, t0 = 0.75 and t1 = 1.5, so the end moves to 6. A gap between the two is bridged, which is
// why ProjectLines compares lengths afterwards.
BOOL CGXGerade::GetHull(const CGXGerade& other, CGXGerade& out) const {
    if (IsEmpty() || other.IsEmpty()) return FALSE;
    double t0 = 0.0;
    double t1 = 0.0;
    if (!Contains(other.PointAt(0.0), &t0, FALSE) || !Contains(other.PointAt(1.0), &t1, FALSE)) return FALSE;
    const CGXPunkt start = (t0 < 0.0 || t1 < 0.0) ? PointAt(std::min(t0, t1)) : PointAt(0.0);
    const CGXPunkt end = (t0 > 1.0 || t1 > 1.0) ? PointAt(std::max(t0, t1)) : PointAt(1.0);
    out.SetPoints(start, end);
    return TRUE;
}

// The codes are the numbers 0, 1 and 2, not digit characters, and stand for the planes z = 0, y =
// 0 and x = 0. With z = 6 and a direction of -2 in z, t is 3.
BOOL CGXGerade::IntersectCoordinatePlane(CGXPunkt& p, char code) const {
    double point = 0.0;
    double dir = 0.0;
    switch (code) {
        case 0:
            point = m_Point.m_z, dir = m_Direction.m_z;
            break;
        case 1:
            point = m_Point.m_y, dir = m_Direction.m_y;
            break;
        case 2:
            point = m_Point.m_x, dir = m_Direction.m_x;
            break;
        default:
            return FALSE;
    }
    if (std::fabs(dir) <= kGeoTolerance) return FALSE;
    p = PointAt(-point / dir);
    return TRUE;
}

BOOL CGXGerade::GetAngleInPlane(double* angle, const CGXEbene& plane) const {
    return m_Direction.GetAngleInPlane(angle, plane);
}

namespace {

template <typename Trig>
BOOL MatchesInPlane(const CGXGerade& a, const CGXGerade& b, const CGXEbene& plane, Trig trig) {
    double a1 = 0.0;
    double a2 = 0.0;
    if (!a.GetAngleInPlane(&a1, plane) || !b.GetAngleInPlane(&a2, plane)) return FALSE;
    // The absolute value makes opposite directions count alike. Near its peak the function is
    // flat, so a tolerance of 1e-6 still accepts deviations of about 0.0014 radians, or 0.08
    // degrees.
    return std::fabs(std::fabs(trig(a1 - a2)) - 1.0) <= kGeoTolerance ? TRUE : FALSE;
}

}  // namespace

BOOL CGXGerade::IsParallelInPlane(const CGXGerade& other, const CGXEbene& plane) const {
    return MatchesInPlane(*this, other, plane, [](double a) { return std::cos(a); });
}

BOOL CGXGerade::IsPerpendicularInPlane(const CGXGerade& other, const CGXEbene& plane) const {
    return MatchesInPlane(*this, other, plane, [](double a) { return std::sin(a); });
}

// t chooses the pivot on the line: 0 turns it about its start, 0.5 about its middle.
void CGXGerade::Rotate(double t, double angle, const CGXEbene& plane) {
    const CGXPunkt pivot = PointAt(t);
    CGXPunkt p0 = PointAt(0.0);
    CGXPunkt p1 = PointAt(1.0);
    p0.RotateAbout(pivot, angle, plane);
    p1.RotateAbout(pivot, angle, plane);
    SetPoints(p0, p1);
}

// Shifts both ends by dist at right angles to the line's angle in the plane; a negative dist goes
// to the other side. At angle 0 and dist 2 the local offset is (0,2,0). It is converted as a
// direction, since a conversion as a point would add the plane's origin.
BOOL CGXGerade::GetParallel(CGXGerade& out, double dist, const CGXEbene& plane) const {
    double a = 0.0;
    if (!GetAngleInPlane(&a, plane)) return FALSE;
    const double phi = a + std::numbers::pi / 2.0;
    CGXVektor offset;
    plane.LocalDirectionToGlobal(CGXPunkt(dist * std::cos(phi), dist * std::sin(phi), 0.0), offset);
    out.SetPoints(GetPunkt() + offset, GetEndPoint() + offset);
    return out.IsEmpty() ? FALSE : TRUE;
}

// Starts at PointAt(t), which may lie outside the segment. A negative len points the other way,
// and a len of 0 gives an empty line and FALSE.
BOOL CGXGerade::GetPerpendicularAt(CGXGerade& out, double t, double len, const CGXEbene& plane) const {
    double a = 0.0;
    if (!GetAngleInPlane(&a, plane)) return FALSE;
    const double phi = a + std::numbers::pi / 2.0;
    const CGXPunkt x = PointAt(t);
    CGXVektor d;
    plane.LocalDirectionToGlobal(CGXPunkt(len * std::cos(phi), len * std::sin(phi), 0.0), d);
    out.SetPoints(x, x + d);
    return out.IsEmpty() ? FALSE : TRUE;
}

// The last three numbers are the direction, not the end point.
BOOL CGXGerade::Read(std::istream& in) {
    double v[6];
    if (!gx_raw::ReadDoubles(in, v, 6)) return FALSE;
    m_Point.Set(v);
    m_Direction.Set(v + 3);
    return TRUE;
}

BOOL CGXGerade::Write(std::ostream& out) const {
    const double v[6] = {m_Point.m_x,     m_Point.m_y,     m_Point.m_z,
                         m_Direction.m_x, m_Direction.m_y, m_Direction.m_z};
    return gx_raw::WriteDoubles(out, v, 6) ? TRUE : FALSE;
}

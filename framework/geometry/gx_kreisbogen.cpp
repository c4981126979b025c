/*
 * Arcs are kept as a plane frame centred on the circle plus a radius, a start angle and a sweep.
 * Queries take a point into the local frame, where the circle lies around zero, and bring results
 * back with LocalToGlobal. Angles handed out count from the start of the arc, so PointAt can turn
 * them into points again. The setters end in SetArc, which keeps the radius non-negative and the
 * angles normalised. Both IntersectCircle overloads work on the whole circle, two circles being
 * reduced to a circle and a line, and IsOnBoundary applies the sweep for callers that ask for it.
 */
#include "framework/geometry/gx_kreisbogen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/geometry/gx_globals.h"
#include "framework/geometry/gx_numeric.h"
#include "framework/geometry/gx_raw_stream.h"

namespace {
constexpr double kFullTurn = 2.0 * std::numbers::pi;
}  // namespace

// The base is default-constructed, not copied, so the type is set here and Set brings over frame
// and arc. Set is virtual, but during construction the version of this class runs, even inside a
// derived object.
CGXKreisbogen::CGXKreisbogen(const CGXKreisbogen& k) : CGXFlaeche() {
    m_nType = GX_KREISBOGEN;
    Set(k);
}

CGXKreisbogen::CGXKreisbogen(const CGXEbene& plane, const CGXPunkt& p1, const CGXPunkt& p2,
                             const CGXPunkt& p3) {
    m_nType = GX_KREISBOGEN;
    SetThroughPoints(plane, p1, p2, p3);
}

CGXKreisbogen::CGXKreisbogen(const CGXEbene& plane, double r, double start, double sweep) {
    m_nType = GX_KREISBOGEN;
    Set(plane, r, start, sweep);
}

CGXKreisbogen::CGXKreisbogen(const CGXPunkt& c, const CGXPunkt& p1, const CGXPunkt& p2, double r,
                             double start, double sweep) {
    m_nType = GX_KREISBOGEN;
    Set(c, p1, p2, r, start, sweep);
}

// Copying goes through SetArc, so a source still holding the default sweep of 0 arrives with 2π;
// IsFullCircle answers the same for both.
void CGXKreisbogen::Set(const CGXKreisbogen& k) {
    CGXEbene::Set(k.m_Origin, k.m_Axis1, k.m_Axis2);
    SetArc(k.m_dRadius, k.m_dStart, k.m_dSweep);
}

void CGXKreisbogen::Set(const CGXEbene& plane, double r, double start, double sweep) {
    CGXEbene::Set(plane);
    SetArc(r, start, sweep);
}

void CGXKreisbogen::Set(const CGXPunkt& c, const CGXPunkt& p1, const CGXPunkt& p2, double r, double start,
                        double sweep) {
    CGXEbene::SetPoints(c, p1, p2);
    SetArc(r, start, sweep);
}

// A negative sweep is folded to its counter-clockwise equivalent: -π/2 becomes 3π/2, which reaches
// the same end point the other way round.
void CGXKreisbogen::SetArc(double r, double start, double sweep) {
    m_dRadius = std::fabs(r);
    m_dStart = NormaliseAngle(start);
    m_dSweep = NormaliseAngle(sweep);
    if (std::fabs(m_dSweep) <= kGeoTolerance) m_dSweep = kFullTurn;
}

BOOL CGXKreisbogen::SetThroughPoints(const CGXEbene& plane, const CGXPunkt& p1, const CGXPunkt& p2,
                                     const CGXPunkt& p3) {
    // Everything is worked out on a separate frame; the arc changes only on success.
    CGXEbene frame;
    CGXPunkt b = p1;
    CGXPunkt e = p3;
    if (plane.IsDegenerate()) {
        // The axes run from p1 towards p2 and p3, so the three points go counter-clockwise in this
        // frame and the sweep from p1 to p3 passes over p2.
        frame.SetPoints(p1, p2, p3);
    } else {
        frame.Set(plane);
        // The points may lie off the given plane. Copies of p1 and p3 are dropped onto it by
        // clearing the local z, and radius and angles are later measured from these copies.
        for (CGXPunkt* p : {&b, &e}) {
            frame.GlobalToLocal(*p);
            p->m_z = 0.0;
            frame.LocalToGlobal(*p);
        }
    }
    if (frame.IsDegenerate()) return FALSE;  // collinear points

    // The centre is where the perpendicular bisectors of two chords meet.
    CGXGerade bisector1;
    CGXGerade bisector2;
    CGXPunkt m;
    if (!CGXGerade(p1, p2).GetPerpendicularAt(bisector1, 0.5, 1.0, frame) ||
        !CGXGerade(p1, p3).GetPerpendicularAt(bisector2, 0.5, 1.0, frame) ||
        !bisector1.Intersect(bisector2, m)) {
        return FALSE;
    }
    double a1 = 0.0;
    double a3 = 0.0;
    if (!CGXVektor(b - m).GetAngleInPlane(&a1, frame) || !CGXVektor(e - m).GetAngleInPlane(&a3, frame)) {
        return FALSE;
    }
    // The arc takes over the directions of the frame and moves just the origin to the centre, so
    // a1 and a3, measured against that frame, stay valid.
    CGXVektor axisX;
    CGXVektor axisY;
    frame.LocalDirectionToGlobal(CGXPunkt(1, 0, 0), axisX);
    frame.LocalDirectionToGlobal(CGXPunkt(0, 1, 0), axisY);
    CGXEbene::Set(m, axisX, axisY);
    // The difference may be negative when the local x axis lies between p1 and p3: 30° - 300° =
    // -270°, which SetArc folds to 90°.
    SetArc(b.Distance(m), a1, a3 - a1);
    return TRUE;
}

CGXPunkt CGXKreisbogen::PointAt(double a) const {
    CGXPunkt p(m_dRadius * std::cos(m_dStart + a), m_dRadius * std::sin(m_dStart + a), 0.0);
    LocalToGlobal(p);
    return p;
}

BOOL CGXKreisbogen::IsFullCircle() const {
    return m_dSweep <= kGeoTolerance || std::fabs(m_dSweep - kFullTurn) <= kGeoTolerance ? TRUE : FALSE;
}

BOOL CGXKreisbogen::IsEmpty() const {
    return IsDegenerate() || m_dRadius <= kGeoTolerance ? TRUE : FALSE;
}

// The angle is written as soon as the point is known to be on the circle, so with bCheckSweep a
// caller can get an angle together with FALSE.
BOOL CGXKreisbogen::IsOnBoundary(const CGXPunkt& p, double* angle, BOOL bCheckSweep) const {
    if (IsEmpty() || !GetLocalCoordinates(p, nullptr, nullptr)) return FALSE;
    CGXPunkt l;
    if (!GlobalToLocal(p, l)) return FALSE;
    if (std::fabs(l.Length() - m_dRadius) > kGeoTolerance) return FALSE;
    const CGXVektor v(l.m_x, l.m_y, 0.0);
    double a = 0.0;
    if (!v.GetAngleInPlane(&a, g_PlaneXY)) return FALSE;
    // Moves the zero of the angle from the local x axis to the start of the arc: with a start of
    // 90°, a point at 45° gives -45° and so 315°.
    a = NormaliseAngle(a - m_dStart);
    if (angle) *angle = a;
    if (!bCheckSweep) return TRUE;
    // A point a hair before the start folds to almost 2π instead of 0; the last comparison still
    // accepts it as the start point.
    return IsFullCircle() || a <= m_dSweep + kGeoTolerance || a >= kFullTurn - kGeoTolerance ? TRUE : FALSE;
}

int CGXKreisbogen::IntersectLine(const CGXGerade& line, std::vector<CGXPunkt>& pts) const {
    CGXPunkt found[2];
    const int n = IntersectCircle(line, found);
    // Replaces whatever pts held, unlike GetSegments and GetPoints, which append.
    pts.assign(found, found + n);
    return n;
}

BOOL CGXKreisbogen::Contains(const CGXPunkt& p) const {
    if (IsEmpty() || !GetLocalCoordinates(p, nullptr, nullptr)) return FALSE;
    CGXPunkt l;
    if (!GlobalToLocal(p, l)) return FALSE;
    return m_dRadius - std::sqrt(l.m_x * l.m_x + l.m_y * l.m_y) >= -kGeoTolerance ? TRUE : FALSE;
}

BOOL CGXKreisbogen::GetDistance(const CGXPunkt& p, double* d, int* side) const {
    if (IsEmpty()) return FALSE;
    const CGXVektor v = p - m_Origin;
    // Negative inside the circle: radius 5 and a point 3 from the centre give e = -2, hence d = 2
    // and side 0.
    const double e = v.IsZero() ? -m_dRadius : v.Length(1.0) - m_dRadius;
    if (side) *side = e <= 0.0 ? 0 : 2;
    *d = std::fabs(e);
    return TRUE;
}

// Inverts chord = 2·r·sin(angle/2): radius 5 and chord 5 give 2·asin(0.5) = π/3. The chord must
// not exceed the diameter, or asin leaves its domain.
BOOL CGXKreisbogen::GetChordAngle(double chord, double* angle) const {
    if (IsEmpty()) return FALSE;
    *angle = 2.0 * std::asin(chord / 2.0 / m_dRadius);
    return TRUE;
}

// Scales the ray from the centre to p so that it ends on the circle: radius 5 and p at distance 2
// give parameter 2.5 and dist 3. The centre itself has no direction and gives FALSE; so does a
// point clearly off the plane, whose scaled point fails IsOnBoundary after dist has been written.
// The sweep is not checked, so the angle may lie beyond the end of the arc.
BOOL CGXKreisbogen::Project(const CGXPunkt& p, double* angle, double* dist) const {
    const CGXGerade ray(m_Origin, p);
    if (IsEmpty() || ray.IsEmpty()) return FALSE;
    const double len = ray.Length(1.0);
    if (dist) *dist = std::fabs(len - m_dRadius);
    return IsOnBoundary(ray.PointAt(m_dRadius / len), angle, FALSE);
}

BOOL CGXKreisbogen::GetNearestPoint(const CGXPunkt& p, CGXPunkt& out, double* dist) const {
    double a = 0.0;
    if (!Project(p, &a, dist)) return FALSE;
    out = PointAt(a);
    return TRUE;
}

BOOL CGXKreisbogen::IsInSecondHalf(const CGXPunkt& p, int* result) const {
    double a = 0.0;
    if (!Project(p, &a, nullptr)) return FALSE;
    *result = a >= m_dSweep * 0.5 ? 1 : 0;
    return TRUE;
}

// The shorter way round the circle: a = 350° is 10° from the start. Expects a between 0 and 2π, as
// IsOnBoundary delivers it.
double CGXKreisbogen::FromStart(double a) const {
    return std::min(a, kFullTurn - a);
}

double CGXKreisbogen::FromEnd(double a) const {
    const double d = std::fabs(a - m_dSweep);
    return std::min(d, kFullTurn - d);
}

// A tie gives FALSE, just like a point off the circle.
BOOL CGXKreisbogen::IsNearerEnd(const CGXPunkt& p) const {
    double a = 0.0;
    if (!IsOnBoundary(p, &a, FALSE)) return FALSE;
    return FromEnd(a) < FromStart(a) ? TRUE : FALSE;
}

BOOL CGXKreisbogen::GetTangent(double a, double len, CGXGerade& out) const {
    if (IsEmpty() || len <= kGeoTolerance) return FALSE;
    const double theta = m_dStart + a;
    // First the radial direction with half the length, then turned by a quarter turn into the
    // running direction. Radius 1, theta 0 and len 2 turn (1, 0) into (0, 1), so the local segment
    // runs from (1, -1) to (1, 1).
    CGXPunkt half(len / 2.0 * std::cos(theta), len / 2.0 * std::sin(theta), 0.0);
    half.RotateInPlane(std::numbers::pi / 2.0, g_PlaneXY);
    const CGXPunkt q(m_dRadius * std::cos(theta), m_dRadius * std::sin(theta), 0.0);
    CGXPunkt from = q - half;
    CGXPunkt to = q + half;
    LocalToGlobal(from);
    LocalToGlobal(to);
    out.SetPoints(from, to);
    return TRUE;
}

int CGXKreisbogen::GetSegments(std::vector<CGXGerade>& segs, int nPerCircle) const {
    const int n = SegmentCount(m_dSweep, nPerCircle);
    if (IsEmpty() || n == 0) return 0;
    // Dividing the sweep by the rounded-up count makes all chords equal: 90° at 16 per circle
    // gives 4 chords of 22.5°.
    const double step = m_dSweep / n;
    for (int i = 0; i < n; ++i) segs.emplace_back(PointAt(i * step), PointAt((i + 1) * step));
    return n;
}

int CGXKreisbogen::GetPoints(std::vector<CGXPunkt>& pts, int nPerCircle) const {
    const int n = SegmentCount(m_dSweep, nPerCircle);
    if (IsEmpty() || n == 0) return 0;
    const double step = m_dSweep / n;
    // Both ends are included, hence one point more than there are segments; on a full circle the
    // last point repeats the first.
    for (int i = 0; i <= n; ++i) pts.push_back(PointAt(i * step));
    return n + 1;
}

int CGXKreisbogen::IntersectCircle(const CGXGerade& line, CGXPunkt pts[2]) const {
    if (IsEmpty() || line.IsEmpty()) return 0;
    CGXPunkt x;
    // A line piercing the plane can meet the circle only at the piercing point, so there is at
    // most one hit.
    if (Intersect(line, x)) {
        if (!IsOnBoundary(x, nullptr, FALSE)) return 0;
        pts[0] = x;
        return 1;
    }
    // Parallel to the plane: only a line lying in it can meet the circle.
    CGXPunkt a;
    CGXPunkt b;
    if (!GlobalToLocal(line.PointAt(0.0), a) || !GlobalToLocal(line.PointAt(1.0), b)) return 0;
    if (std::fabs(a.m_z) > kGeoTolerance || std::fabs(b.m_z) > kGeoTolerance) return 0;
    const double g = a.m_x;
    const double h = a.m_y;
    const double l = b.m_x - a.m_x;
    const double m = b.m_y - a.m_y;
    const double c2 = l * l + m * m;
    if (c2 <= kGeoTolerance) return 0;
    // Putting the line into x² + y² = r² and dividing by c2 gives t² + 2p·t + q = 0. From (-10, 3)
    // along (1, 0) with radius 5: p = -10, q = 84, disc = 16, so t = 6 and 14, the points (-4, 3)
    // and (4, 3).
    const double p = (2.0 * l * g + 2.0 * m * h) / c2 / 2.0;
    const double q = (g * g + h * h - m_dRadius * m_dRadius) / c2;
    const double disc = p * p - q;
    if (disc < 0.0) return 0;
    const int n = disc <= kGeoTolerance ? 1 : 2;
    const CGXGerade local(CGXPunkt(g, h, 0.0), CGXVektor(l, m, 0.0));
    // The smaller root comes first, so pts[0] is the crossing met first along the line's
    // direction.
    for (int k = 0; k < n; ++k) {
        pts[k] = local.PointAt(-p + (k == 0 ? -1.0 : 1.0) * std::sqrt(disc));
        LocalToGlobal(pts[k]);
    }
    return n;
}

int CGXKreisbogen::IntersectCircle(const CGXKreisbogen& other, CGXPunkt pts[2]) const {
    if (IsEmpty() || other.IsEmpty()) return 0;
    const CGXPunkt& c2 = other.m_Origin;
    // The other centre and both its axis tips must lie in this plane; that proves the planes
    // coincide, whichever way their normals point.
    for (const CGXPunkt& p : {c2, c2 + other.m_Axis1, c2 + other.m_Axis2})
        if (!GetLocalCoordinates(p, nullptr, nullptr)) return 0;  // not coplanar
    CGXPunkt l2;
    GlobalToLocal(c2, l2);
    const CGXPunkt l1(0.0, 0.0, 0.0);
    // Equal centres would make A and B both 0, leaving nothing to divide by below.
    if (l1 == l2) return 0;  // concentric
    // The radical line A·x + B·y = C through both crossings.
    const double r1 = m_dRadius;
    const double r2 = other.m_dRadius;
    const double A = 2.0 * (l2.m_x - l1.m_x);
    const double B = 2.0 * (l2.m_y - l1.m_y);
    const double C =
        r1 * r1 - l1.m_x * l1.m_x - l1.m_y * l1.m_y - (r2 * r2 - l2.m_x * l2.m_x - l2.m_y * l2.m_y);
    CGXPunkt q0;
    CGXPunkt q1;
    // Two points fix the radical line; the second form serves centres side by side along local x,
    // where B is 0. With both radii 5 and the other centre at (6, 0), A = 12, B = 0 and C = 36
    // give the line x = 3, crossing at (3, -4) and (3, 4).
    if (std::fabs(B) > kGeoTolerance) {
        q0.Set(0.0, C / B, 0.0);
        q1.Set(1.0, C / B - A / B, 0.0);
    } else {
        q0.Set(C / A, 0.0, 0.0);
        q1.Set(C / A - B / A, 1.0, 0.0);
    }
    LocalToGlobal(q0);
    LocalToGlobal(q1);
    return IntersectCircle(CGXGerade(q0, q1), pts);
}

// Expects n to be 1 or 2, which the callers ensure by testing n > 0. Points outside the sweep take
// part as well. If both points qualify the closer one wins, and pts[1] on a tie; if neither does,
// out stays untouched. A single point is copied into pts[1], so the caller's array changes.
BOOL CGXKreisbogen::ChooseNearEnd(CGXPunkt pts[2], int n, BOOL bAtStart, CGXPunkt& out) const {
    double a[2] = {0.0, 0.0};
    if (!IsOnBoundary(pts[0], &a[0], FALSE)) return FALSE;
    if (n < 2) {
        pts[1] = pts[0];
        a[1] = a[0];
    } else if (!IsOnBoundary(pts[1], &a[1], FALSE)) {
        return FALSE;
    }
    const double s[2] = {FromStart(a[0]), FromStart(a[1])};
    const double e[2] = {FromEnd(a[0]), FromEnd(a[1])};
    // near[k]: point k is nearer the wanted end than the other; d: its distance from it.
    const double* d = bAtStart ? s : e;
    const bool near0 = bAtStart ? e[0] > s[0] : s[0] > e[0];
    const bool near1 = bAtStart ? e[1] > s[1] : s[1] > e[1];
    if (!near0 && !near1) return FALSE;
    if (near0 != near1) {
        out = near0 ? pts[0] : pts[1];
    } else {
        out = d[1] <= d[0] ? pts[1] : pts[0];
    }
    return TRUE;
}

BOOL CGXKreisbogen::GetIntersectionNear(const CGXGerade& line, BOOL bAtStart, CGXPunkt& out) const {
    CGXPunkt pts[2];
    const int n = IntersectCircle(line, pts);
    return n > 0 && ChooseNearEnd(pts, n, bAtStart, out) ? TRUE : FALSE;
}

BOOL CGXKreisbogen::GetIntersectionNear(const CGXKreisbogen& other, BOOL bAtStart, CGXPunkt& out) const {
    CGXPunkt pts[2];
    const int n = IntersectCircle(other, pts);
    return n > 0 && ChooseNearEnd(pts, n, bAtStart, out) ? TRUE : FALSE;
}

// The crossing must lie within the sweep here, unlike in GetIntersectionNear. out receives just
// the added piece: for the segment (0, 3) to (1, 3) and a full circle of radius 5 around the
// origin, the crossings have t = -4 and 4, and extending at the end gives (1, 3) to (4, 3).
BOOL CGXKreisbogen::Extend(const CGXGerade& seg, BOOL bAtEnd, CGXGerade& out) const {
    CGXPunkt pts[2];
    const int n = IntersectCircle(seg, pts);
    int chosen = -1;
    double best = 0.0;
    for (int k = 0; k < n; ++k) {
        double t = 0.0;
        // Contains has to run first because it also supplies t; a crossing on the segment itself
        // is no extension.
        if (seg.Contains(pts[k], &t, TRUE) || !IsOnBoundary(pts[k], nullptr, TRUE)) continue;
        if (bAtEnd ? !(t > 1.0) : !(t < 0.0)) continue;
        // Past the end the nearest is the smallest t, before the start the largest.
        if (chosen < 0 || (bAtEnd ? t <= best : t >= best)) {
            chosen = k;
            best = t;
        }
    }
    if (chosen < 0) return FALSE;
    out.SetPoints(seg.PointAt(bAtEnd ? 1.0 : 0.0), pts[chosen]);
    return TRUE;
}

// The order is centre, two axes, radius, start, sweep. All twelve values go to v first, so a
// failed read leaves the arc as it was.
BOOL CGXKreisbogen::Read(std::istream& in) {
    double v[12];
    if (!gx_raw::ReadDoubles(in, v, 12)) return FALSE;
    CGXEbene::Set(CGXPunkt(v), CGXVektor(v[3], v[4], v[5]), CGXVektor(v[6], v[7], v[8]));
    m_dRadius = v[9];
    m_dStart = v[10];
    m_dSweep = v[11];
    return TRUE;
}

BOOL CGXKreisbogen::Write(std::ostream& out) const {
    if (!CGXEbene::Write(out)) return FALSE;
    const double v[3] = {m_dRadius, m_dStart, m_dSweep};
    return gx_raw::WriteDoubles(out, v, 3) ? TRUE : FALSE;
}

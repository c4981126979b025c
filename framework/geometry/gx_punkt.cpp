/*
 * Implements the coordinate arithmetic, tolerant comparison, sorting, rotation and raw storage of
 * points. Rotation goes through a plane's local frame and back: RotateInPlane turns about the
 * plane's own normal axis, and RotateAbout shifts the point so that any centre can use it. The
 * segment test combines tolerant equality, distances and the line's own containment test.
 */
#include "framework/geometry/gx_punkt.h"

#include <cmath>

#include "framework/geometry/gx_ebene.h"
#include "framework/geometry/gx_globals.h"
#include "framework/geometry/gx_raw_stream.h"
#include "framework/geometry/gx_vieleck.h"

void CGXPunkt::Get(double xyz[3]) const {
    xyz[0] = m_x;
    xyz[1] = m_y;
    xyz[2] = m_z;
}

// Each coordinate may differ by the tolerance on its own. Equality is therefore not transitive: a
// can equal b and b equal c while a and c differ.
bool CGXPunkt::operator==(const CGXPunkt& p) const {
    return std::fabs(m_x - p.m_x) <= kGeoTolerance && std::fabs(m_y - p.m_y) <= kGeoTolerance &&
           std::fabs(m_z - p.m_z) <= kGeoTolerance;
}

CGXPunkt& CGXPunkt::operator+=(const CGXPunkt& p) {
    Set(m_x + p.m_x, m_y + p.m_y, m_z + p.m_z);
    return *this;
}

CGXPunkt& CGXPunkt::operator-=(const CGXPunkt& p) {
    Set(m_x - p.m_x, m_y - p.m_y, m_z - p.m_z);
    return *this;
}

CGXPunkt& CGXPunkt::operator*=(double f) {
    Set(m_x * f, m_y * f, m_z * f);
    return *this;
}

double CGXPunkt::Distance(const CGXPunkt& p) const {
    return (*this - p).Length();
}

double CGXPunkt::Length() const {
    return std::sqrt(m_x * m_x + m_y * m_y + m_z * m_z);
}

double CGXPunkt::Determinant(const CGXPunkt& a, const CGXPunkt& b, const CGXPunkt& c) {
    return a.m_x * b.m_y * c.m_z - a.m_x * c.m_y * b.m_z + b.m_x * c.m_y * a.m_z - b.m_x * a.m_y * c.m_z +
           c.m_x * a.m_y * b.m_z - c.m_x * b.m_y * a.m_z;
}

void CGXPunkt::ProjectOblique() {
    constexpr double kAlpha = 0.12217304763960307;  // 7°: the picture's x axis falls this much
    constexpr double kBeta = 0.7330382858376184;    // 42°: the model's y axis rises this much
    constexpr double kDepth = 0.7;                  // the model's y axis is shortened to this
    // The model's z becomes the picture's vertical, its y (negated) the depth.
    const double x = m_x;
    const double y = m_z;
    const double z = -m_y;
    // The point (0, 1, 0) lands at about (0.52, 0.47), to the right and up. The result's z is 0,
    // so depth is lost and a second call would project the picture itself.
    const double px = std::cos(-kAlpha) * x - kDepth * z * std::cos(-kBeta);
    const double py = std::sin(-kAlpha) * x + kDepth * z * std::sin(-kBeta) + y;
    Set(px, py, 0.0);
}

// Each axis is ordered separately, so the results can be corners that were neither input: (1, 5,
// 0) and (3, 2, 0) become (1, 2, 0) and (3, 5, 0).
void CGXPunkt::SortMinMax(CGXPunkt& a, CGXPunkt& b) {
    auto order = [](double& lo, double& hi) {
        if (lo > hi) std::swap(lo, hi);
    };
    order(a.m_x, b.m_x);
    order(a.m_y, b.m_y);
    order(a.m_z, b.m_z);
}

void CGXPunkt::SortPoints(CGXPunkt* pts, int n, int axis) {
    auto key = [axis](const CGXPunkt& p) { return axis == 0 ? p.m_x : axis == 1 ? p.m_y : p.m_z; };
    // Shell sort with positions counted from 1, as the sketches have always sorted.
    for (int gap = n / 2; gap > 0; gap /= 2) {
        for (int i = gap + 1; i <= n; ++i) {
            for (int j = i - gap; j > 0; j -= gap) {
                CGXPunkt& a = pts[j - 1];
                CGXPunkt& b = pts[j + gap - 1];
                // The elements before b in this chain are already in order, so the first pair that
                // fits ends the walk.
                if (!(key(a) > key(b))) break;
                const CGXPunkt tmp = a;
                a = b;
                b = tmp;
            }
        }
    }
}

void CGXPunkt::RotateInPlane(double angle, const CGXEbene& plane) {
    CGXPunkt l;
    if (!plane.GlobalToLocal(*this, l)) return;
    // Dropping the local z makes r the distance from the axis rather than from the origin. Local
    // (3, 4, 7) turned by π/2 has r = 5 and becomes (-4, 3, 7), its height kept.
    const CGXVektor v(l.m_x, l.m_y, 0.0);
    double a0 = 0.0;
    if (!v.GetAngleInPlane(&a0, g_PlaneXY)) return;
    const double r = v.Length(1.0);
    const CGXPunkt turned(r * std::cos(a0 + angle), r * std::sin(a0 + angle), l.m_z);
    plane.LocalToGlobal(turned, *this);
}

void CGXPunkt::RotateAbout(const CGXPunkt& c, double angle, const CGXEbene& plane) {
    // Rotate the offset from c as a vector: origin + offset turned, minus origin.
    CGXPunkt q = plane.m_Origin + (*this - c);
    q.RotateInPlane(angle, plane);
    Set(c + (q - plane.m_Origin));
}

BOOL CGXPunkt::IsOnSegment(const CGXPunkt& a, const CGXPunkt& b) const {
    if (*this == a || *this == b) return TRUE;
    const double ab = a.Distance(b);
    // For a point on the line, being no farther than ab from both ends means lying between them. A
    // point off the line can pass too, such as (5, 3) against a segment from (0, 0) to (10, 0), so
    // Contains decides that.
    if (!(ab >= a.Distance(*this) && b.Distance(*this) <= ab)) return FALSE;
    double t = 0.0;
    return CGXGerade(a, b).Contains(*this, &t, FALSE);
}

BOOL CGXPunkt::IsOnSegment(const CGXGerade& seg) const {
    return IsOnSegment(seg.GetPunkt(), seg.GetEndPoint());
}

BOOL CGXPunkt::IsInside(const CGXVieleck& area) const {
    return area.Contains(*this);
}

BOOL CGXPunkt::Read(std::istream& in) {
    // Reading into a buffer first keeps the old coordinates when the stream ends early.
    double v[3];
    if (!gx_raw::ReadDoubles(in, v, 3)) return FALSE;
    Set(v);
    return TRUE;
}

BOOL CGXPunkt::Write(std::ostream& out) const {
    const double v[3] = {m_x, m_y, m_z};
    return gx_raw::WriteDoubles(out, v, 3) ? TRUE : FALSE;
}

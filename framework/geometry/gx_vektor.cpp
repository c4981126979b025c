/*
 * Implements vector products, lengths, parallel tests and angles, both in space and within a
 * plane. Plane angles are found by moving the vector to the plane's origin, converting it to local
 * coordinates and passing the two in-plane components to AngleOfComponents; the turn direction
 * compares two such angles.
 */
#include "framework/geometry/gx_vektor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/geometry/gx_ebene.h"

namespace {}

// s is the x component and r the y component. (-1, -1) gives π/4 + π = 5π/4 and (1, -1) gives 2π -
// π/4 = 7π/4. An r just below 0 with positive s gives an angle near 2π, not near 0; the zero
// vector gives 0.
double AngleOfComponents(double s, double r) {
    if (r < 0.0) {
        if (s < 0.0) return std::atan(r / s) + std::numbers::pi;
        if (s > 0.0) return 2.0 * std::numbers::pi - std::atan(std::fabs(r) / s);
        return 3.0 * std::numbers::pi / 2.0;
    }
    if (r > 0.0) {
        if (s < 0.0) return std::numbers::pi - std::atan(r / std::fabs(s));
        if (s > 0.0) return std::atan(r / s);
        return std::numbers::pi / 2.0;
    }
    return s < 0.0 ? std::numbers::pi : 0.0;
}

CGXVektor CGXVektor::Cross(const CGXVektor& b) const {
    return {m_y * b.m_z - b.m_y * m_z, m_z * b.m_x - b.m_z * m_x, m_x * b.m_y - b.m_x * m_y};
}

double CGXVektor::Length(double f) const {
    return std::fabs(f) * CGXPunkt::Length();
}

BOOL CGXVektor::IsAxisParallel() const {
    const int zeros = (std::fabs(m_x) <= kGeoTolerance) + (std::fabs(m_y) <= kGeoTolerance) +
                      (std::fabs(m_z) <= kGeoTolerance);
    return zeros >= 2 ? TRUE : FALSE;
}

BOOL CGXVektor::ComputeParallelFactor(const CGXVektor& v, double* t) const {
    if (IsZero()) return FALSE;
    // Divides by the first component that is clearly not zero. The factor rests on that one
    // component, so callers must still compare the whole vector.
    if (std::fabs(m_x) > kGeoTolerance) {
        *t = v.m_x / m_x;
    } else if (std::fabs(m_y) > kGeoTolerance) {
        *t = v.m_y / m_y;
    } else {
        *t = v.m_z / m_z;
    }
    return TRUE;
}

BOOL CGXVektor::IsParallel(const CGXVektor& v, double* t) const {
    double f = 0.0;
    if (!ComputeParallelFactor(v, &f)) return FALSE;
    if (t) *t = f;
    // (2, 0, 0) against (6, 3, 0) yields the factor 3, but (6, 0, 0) differs from v, so the result
    // is FALSE. A zero v counts as parallel with factor 0, while a zero vector on this side does
    // not.
    return (*this * f) == v ? TRUE : FALSE;
}

BOOL CGXVektor::IsParallel(const CGXVektor& v, double* t, double tol) const {
    double f = 0.0;
    if (!ComputeParallelFactor(v, &f)) return FALSE;
    if (t) *t = f;
    const CGXVektor d = *this * f - v;
    return std::fabs(d.m_x) < tol && std::fabs(d.m_y) < tol && std::fabs(d.m_z) < tol ? TRUE : FALSE;
}

BOOL CGXVektor::GetAngle(const CGXVektor& b, double* angle) const {
    const double la = Length(1.0);
    const double lb = b.Length(1.0);
    if (la <= kGeoTolerance || lb <= kGeoTolerance) return FALSE;
    // Clamped: rounding may push the cosine of (anti)parallel vectors past ±1.
    *angle = std::acos(std::clamp(Dot(b) / (la * lb), -1.0, 1.0));
    return TRUE;
}

BOOL CGXVektor::SetLength(double len) {
    // Needs a direction to scale and a positive target; on FALSE the vector is unchanged.
    if (IsZero() || len <= kGeoTolerance) return FALSE;
    *this *= len / Length(1.0);
    return TRUE;
}

BOOL CGXVektor::GetAngleInPlane(double* angle, const CGXEbene& plane) const {
    CGXPunkt q;
    if (!plane.GlobalToLocal(plane.m_Origin + *this, q)) return FALSE;
    // A vector along the plane's normal has no direction within it, so angle is left untouched.
    if (CGXVektor(q.m_x, q.m_y, 0.0).IsZero()) return FALSE;
    *angle = AngleOfComponents(q.m_x, q.m_y);
    return TRUE;
}

BOOL CGXVektor::GetTurnDirection(const CGXVektor& other, int* code, const CGXEbene& plane) const {
    double a1 = 0.0;
    double a2 = 0.0;
    if (!GetAngleInPlane(&a1, plane) || !other.GetAngleInPlane(&a2, plane)) return FALSE;
    // Wrapping handles the jump at 2π: from 350° to 10° the difference is -340°, which becomes 20°
    // and code 0; the opposite turn gives 340° and code 2.
    double d = a2 - a1;
    while (d < 0.0) d += 2.0 * std::numbers::pi;
    while (d >= 2.0 * std::numbers::pi) d -= 2.0 * std::numbers::pi;
    *code = d <= std::numbers::pi ? 0 : 2;
    return TRUE;
}

BOOL CGXVektor::GetPerpendicular(CGXVektor& out, double dist, const CGXEbene& plane) const {
    CGXPunkt tip = plane.m_Origin + *this;
    tip.RotateInPlane(dist > 0.0 ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0, plane);
    // out is written before SetLength checks dist, so a dist of about 0 returns FALSE with the
    // turned vector at its old length.
    out = tip - plane.m_Origin;
    return out.SetLength(std::fabs(dist));
}

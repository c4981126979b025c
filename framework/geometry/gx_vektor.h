// A free vector: the same three doubles as a point, read as components.
#pragma once

#include "framework/geometry/gx_punkt.h"

class CGXVektor : public CGXPunkt {
public:
    CGXVektor() { m_nType = GX_VEKTOR; }
    CGXVektor(const CGXVektor& v) : CGXPunkt(v) { m_nType = GX_VEKTOR; }
    CGXVektor(const CGXPunkt& p) : CGXPunkt(p) { m_nType = GX_VEKTOR; }  // NOLINT: takes the coordinates
    CGXVektor(double x, double y, double z) : CGXPunkt(x, y, z) { m_nType = GX_VEKTOR; }

    CGXVektor& operator=(const CGXPunkt& p) {
        Set(p);
        return *this;
    }
    CGXVektor& operator=(const CGXVektor& v) {
        Set(v);
        return *this;
    }

    CGXVektor operator+(const CGXPunkt& v) const { return CGXPunkt::operator+(v); }
    CGXVektor operator-(const CGXPunkt& v) const { return CGXPunkt::operator-(v); }
    CGXVektor operator*(double f) const { return CGXPunkt::operator*(f); }
    // The same product as a point: the offset of a line parameter.
    CGXPunkt GetScaled(double f) const { return CGXPunkt::operator*(f); }

    double Dot(const CGXVektor& b) const { return m_x * b.m_x + m_y * b.m_y + m_z * b.m_z; }
    CGXVektor Cross(const CGXVektor& b) const;

    using CGXPunkt::Length;
    // |f|·|v|: callers pass 1 for the length, 0.5 for half of it.
    double Length(double f) const;
    BOOL IsZero() const { return Length(1.0) <= kGeoTolerance ? TRUE : FALSE; }
    // At least two components are zero (so also the zero vector).
    BOOL IsAxisParallel() const;
    // t is the factor with t·this = v, written also when the result is FALSE.
    BOOL IsParallel(const CGXVektor& v, double* t) const;
    BOOL IsParallel(const CGXVektor& v, double* t, double tol) const;
    // Angle 0..π to b; FALSE with angle untouched when either vector is zero.
    BOOL GetAngle(const CGXVektor& b, double* angle) const;
    BOOL SetLength(double len);

    // Angle in the plane from its first axis towards its second, 0 to below 2π.
    BOOL GetAngleInPlane(double* angle, const CGXEbene& plane) const;
    // code 0 when other lies counter-clockwise within a half turn, else 2.
    BOOL GetTurnDirection(const CGXVektor& other, int* code, const CGXEbene& plane) const;
    // This vector turned by ±π/2 in the plane (by the sign of dist) with length |dist|.
    BOOL GetPerpendicular(CGXVektor& out, double dist, const CGXEbene& plane) const;

private:
    BOOL ComputeParallelFactor(const CGXVektor& v, double* t) const;
};

// Angle of the 2D vector (s, r) from the x axis, 0 to 2π, by the quadrant rules of the
// geometry (exact comparisons with 0). Shared by plane angles and angle normalisation.
double AngleOfComponents(double s, double r);

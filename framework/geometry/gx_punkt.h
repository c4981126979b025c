// A point in space: the value every geometry class and sketch computes with.
// Points are copied by value everywhere and never shared.
#pragma once

#include "framework/geometry/gx_geo_objekt.h"

class CGXEbene;
class CGXGerade;
class CGXVieleck;

class CGXPunkt : public CGXGeoObjekt {
public:
    CGXPunkt() { m_nType = GX_PUNKT; }
    CGXPunkt(const CGXPunkt& p) : CGXGeoObjekt(), m_x(p.m_x), m_y(p.m_y), m_z(p.m_z) { m_nType = GX_PUNKT; }
    CGXPunkt(double x, double y, double z) : m_x(x), m_y(y), m_z(z) { m_nType = GX_PUNKT; }
    explicit CGXPunkt(const double xyz[3]) : CGXPunkt(xyz[0], xyz[1], xyz[2]) {}

    // Assignment copies the coordinates only; the type code stays that of this object.
    CGXPunkt& operator=(const CGXPunkt& p) {
        Set(p);
        return *this;
    }

    void Set(double x, double y, double z) {
        m_x = x;
        m_y = y;
        m_z = z;
    }
    void Set(const double xyz[3]) { Set(xyz[0], xyz[1], xyz[2]); }
    void Set(const CGXPunkt& p) { Set(p.m_x, p.m_y, p.m_z); }
    void Copy(const CGXPunkt& p) { Set(p); }
    void Get(double xyz[3]) const;

    bool operator==(const CGXPunkt& p) const;
    bool operator!=(const CGXPunkt& p) const { return !(*this == p); }
    BOOL IsEqual(const CGXPunkt& p) const { return *this == p ? TRUE : FALSE; }

    CGXPunkt operator+(const CGXPunkt& p) const { return {m_x + p.m_x, m_y + p.m_y, m_z + p.m_z}; }
    CGXPunkt operator-(const CGXPunkt& p) const { return {m_x - p.m_x, m_y - p.m_y, m_z - p.m_z}; }
    CGXPunkt operator*(double f) const { return {m_x * f, m_y * f, m_z * f}; }
    // Component-wise product.
    CGXPunkt operator*(const CGXPunkt& p) const { return {m_x * p.m_x, m_y * p.m_y, m_z * p.m_z}; }
    CGXPunkt& operator+=(const CGXPunkt& p);
    CGXPunkt& operator-=(const CGXPunkt& p);
    CGXPunkt& operator*=(double f);

    double Distance(const CGXPunkt& p) const;
    double Length() const;
    // Triple product a · (b × c), the determinant with the points as rows.
    static double Determinant(const CGXPunkt& a, const CGXPunkt& b, const CGXPunkt& c);

    // Maps the point onto the picture plane of the fixed oblique view.
    void ProjectOblique();
    // Leaves the component-wise minimum in a and the maximum in b.
    static void SortMinMax(CGXPunkt& a, CGXPunkt& b);
    // Ascending by x (axis 0), y (axis 1) or z (any other axis); equal keys keep their order.
    static void SortPoints(CGXPunkt* pts, int n, int axis);

    // Rotation about the normal through the plane's origin; unchanged for a degenerate
    // plane or a point on that axis.
    void RotateInPlane(double angle, const CGXEbene& plane);
    void RotateAbout(const CGXPunkt& c, double angle, const CGXEbene& plane);

    BOOL IsOnSegment(const CGXPunkt& a, const CGXPunkt& b) const;
    BOOL IsOnSegment(const CGXGerade& seg) const;
    BOOL IsInside(const CGXVieleck& area) const;

    BOOL Read(std::istream& in) override;
    BOOL Write(std::ostream& out) const override;

    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
};

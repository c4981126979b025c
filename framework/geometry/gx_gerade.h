// A straight line that is also the segment between its parameters 0 and 1: edges,
// intersections and extensions of the outlines and sketches.
#pragma once

#include "framework/geometry/gx_vektor.h"

class CGXGerade : public CGXGeoObjekt {
public:
    CGXGerade() { m_nType = GX_GERADE; }
    CGXGerade(const CGXGerade& g) : CGXGeoObjekt(), m_Point(g.m_Point), m_Direction(g.m_Direction) {
        m_nType = GX_GERADE;
    }
    CGXGerade(const CGXPunkt& p1, const CGXPunkt& p2) {
        m_nType = GX_GERADE;
        SetPoints(p1, p2);
    }
    CGXGerade(const CGXPunkt& p, const CGXVektor& d) {
        m_nType = GX_GERADE;
        Set(p, d);
    }
    CGXGerade& operator=(const CGXGerade& g) {
        Copy(g);
        return *this;
    }

    void SetPoints(const CGXPunkt& p1, const CGXPunkt& p2) {
        m_Point = p1;
        m_Direction = p2 - p1;
    }
    void Set(const CGXPunkt& p, const CGXVektor& d) {
        m_Point = p;
        m_Direction = d;
    }
    void Copy(const CGXGerade& g) { Set(g.m_Point, g.m_Direction); }

    CGXPunkt GetPunkt() const { return m_Point; }
    CGXPunkt GetEndPoint() const { return m_Point + m_Direction; }
    CGXPunkt PointAt(double t) const { return m_Point + m_Direction.GetScaled(t); }
    void GetReversed(CGXGerade& out) const;
    void Reverse();

    double Length(double f) const { return m_Direction.Length(f); }
    BOOL IsEmpty() const { return m_Direction.Length(1.0) <= kGeoTolerance ? TRUE : FALSE; }

    // t is p's parameter, written whenever the line is not empty.
    BOOL Contains(const CGXPunkt& p, double* t, BOOL bSegment) const;
    BOOL IntersectsSegment(const CGXGerade& seg) const;
    // out runs from p to its foot on the line; FALSE when p lies on the line.
    BOOL GetPerpendicular(const CGXPunkt& p, CGXGerade& out) const;
    BOOL GetFootParameter(const CGXPunkt& p, double* t, double* dist) const;
    BOOL GetFoot(const CGXPunkt& p, CGXPunkt& foot, double* dist) const;
    BOOL IsInSecondHalf(const CGXPunkt& p, int* result) const;
    // Signed distance of skew lines, perpendicular distance of parallel ones.
    BOOL Distance(const CGXGerade& other, double* d) const;
    BOOL Distance(const CGXPunkt& p, double* d) const;
    BOOL GetIntersectionParameter(const CGXGerade& other, double* t) const;
    BOOL Intersect(const CGXGerade& other, CGXPunkt& p) const;
    BOOL Intersect(const CGXGerade& other, CGXPunkt& p, double tol) const;
    BOOL GetAngle(const CGXGerade& other, double* angle) const;
    // Extends the segment seg at its end or start up to this line.
    BOOL Extend(const CGXGerade& seg, BOOL bAtEnd, CGXGerade& out, BOOL bBounded) const;
    // Shortest segment along this line covering both segments, when other lies on it.
    BOOL GetHull(const CGXGerade& other, CGXGerade& out) const;
    // code 0: plane z = 0, 1: y = 0, 2: x = 0.
    BOOL IntersectCoordinatePlane(CGXPunkt& p, char code) const;

    BOOL GetAngleInPlane(double* angle, const CGXEbene& plane) const;
    BOOL IsParallelInPlane(const CGXGerade& other, const CGXEbene& plane) const;
    BOOL IsPerpendicularInPlane(const CGXGerade& other, const CGXEbene& plane) const;
    // Rotates the line in the plane about its point at parameter t.
    void Rotate(double t, double angle, const CGXEbene& plane);
    // The parallel at dist, positive to the left of the direction.
    BOOL GetParallel(CGXGerade& out, double dist, const CGXEbene& plane) const;
    BOOL GetPerpendicularAt(CGXGerade& out, double t, double len, const CGXEbene& plane) const;

    BOOL Read(std::istream& in) override;
    BOOL Write(std::ostream& out) const override;

    CGXVektor m_Point;
    CGXVektor m_Direction;
};

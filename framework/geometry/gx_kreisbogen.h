// A circular arc (or full circle) in a plane: the plane's origin is the centre, and the
// arc runs counter-clockwise in the local frame from its start angle over its sweep.
// As an area it stands for its full disc.
#pragma once

#include <vector>

#include "framework/geometry/gx_flaeche.h"

class CGXKreisbogen : public CGXFlaeche {
public:
    CGXKreisbogen() { m_nType = GX_KREISBOGEN; }
    CGXKreisbogen(const CGXKreisbogen& k);
    CGXKreisbogen(const CGXEbene& plane, const CGXPunkt& p1, const CGXPunkt& p2, const CGXPunkt& p3);
    CGXKreisbogen(const CGXEbene& plane, double r, double start, double sweep);
    CGXKreisbogen(const CGXPunkt& c, const CGXPunkt& p1, const CGXPunkt& p2, double r, double start,
                  double sweep);
    CGXKreisbogen& operator=(const CGXKreisbogen& k) {
        Set(k);
        return *this;
    }

    virtual void Set(const CGXKreisbogen& k);
    virtual void Set(const CGXEbene& plane, double r, double start, double sweep);
    // Centre c; the plane's axes run towards p1 and p2.
    virtual void Set(const CGXPunkt& c, const CGXPunkt& p1, const CGXPunkt& p2, double r, double start,
                     double sweep);
    // Radius made non-negative, angles normalised; a zero sweep means a full circle.
    virtual void SetArc(double r, double start, double sweep);
    // The arc from p1 over p2 to p3, in the given plane or, for a degenerate plane, in the
    // plane of the points. FALSE (arc unchanged) for collinear points.
    BOOL SetThroughPoints(const CGXEbene& plane, const CGXPunkt& p1, const CGXPunkt& p2, const CGXPunkt& p3);

    // The point at angle a from the start.
    CGXPunkt PointAt(double a) const;
    CGXPunkt GetStartPoint() const { return PointAt(0.0); }
    BOOL IsFullCircle() const;

    BOOL IsEmpty() const override;
    // angle: from the arc's start; with bCheckSweep the point must also lie within the sweep.
    BOOL IsOnBoundary(const CGXPunkt& p, double* angle, BOOL bCheckSweep) const override;
    // The crossings with the whole circle; the sweep plays no part.
    int IntersectLine(const CGXGerade& line, std::vector<CGXPunkt>& pts) const override;
    // Within the full disc.
    BOOL Contains(const CGXPunkt& p) const override;
    CGXPunkt GetCenter() const override { return m_Origin; }

    // side 0 inside or on the circle, 2 outside.
    BOOL GetDistance(const CGXPunkt& p, double* d, int* side) const;
    BOOL GetChordAngle(double chord, double* angle) const;
    BOOL Project(const CGXPunkt& p, double* angle, double* dist) const;
    BOOL GetNearestPoint(const CGXPunkt& p, CGXPunkt& out, double* dist) const;
    BOOL IsInSecondHalf(const CGXPunkt& p, int* result) const;
    BOOL IsNearerEnd(const CGXPunkt& p) const;
    // A segment of length len centred on the arc point, in the arc's running direction.
    BOOL GetTangent(double a, double len, CGXGerade& out) const;

    // Approximation; both append without clearing.
    int GetSegments(std::vector<CGXGerade>& segs, int nPerCircle) const;
    int GetPoints(std::vector<CGXPunkt>& pts, int nPerCircle) const;

    int IntersectCircle(const CGXGerade& line, CGXPunkt pts[2]) const;
    int IntersectCircle(const CGXKreisbogen& other, CGXPunkt pts[2]) const;
    BOOL ChooseNearEnd(CGXPunkt pts[2], int n, BOOL bAtStart, CGXPunkt& out) const;
    BOOL GetIntersectionNear(const CGXGerade& line, BOOL bAtStart, CGXPunkt& out) const;
    BOOL GetIntersectionNear(const CGXKreisbogen& other, BOOL bAtStart, CGXPunkt& out) const;
    // Extends the segment seg at its end or start up to the arc.
    BOOL Extend(const CGXGerade& seg, BOOL bAtEnd, CGXGerade& out) const;

    BOOL Read(std::istream& in) override;
    BOOL Write(std::ostream& out) const override;

    double m_dRadius = 0.0;
    double m_dStart = 0.0;
    double m_dSweep = 0.0;

private:
    // Angular distances of an angle from the start and from the end point.
    double FromStart(double a) const;
    double FromEnd(double a) const;
};

// An open polyline in a plane whose edges are straight or circular. Each vertex carries
// the bulge of the edge that starts at it (sagitta over half chord; its sign gives the
// side, |bulge| = 1 is a half circle). A closed outline repeats its first vertex.
#pragma once

#include <vector>

#include "framework/geometry/gx_dpunkt.h"
#include "framework/geometry/gx_kreisbogen.h"

class CGXPolygon : public CGXEbene {
public:
    CGXPolygon() { m_nType = GX_POLYGON; }
    CGXPolygon(const CGXPolygon& p) : CGXEbene(p), m_Points(p.m_Points) { m_nType = GX_POLYGON; }
    explicit CGXPolygon(const CGXEbene& plane) : CGXEbene(plane) { m_nType = GX_POLYGON; }
    CGXPolygon(const CGXPunkt& p0, const CGXPunkt& p1, const CGXPunkt& p2) : CGXEbene(p0, p1, p2) {
        m_nType = GX_POLYGON;
    }
    CGXPolygon(const CGXPunkt& origin, const CGXVektor& axis1, const CGXVektor& axis2)
        : CGXEbene(origin, axis1, axis2) {
        m_nType = GX_POLYGON;
    }
    CGXPolygon(int kind, const CGXPunkt& p) : CGXEbene(kind, p) { m_nType = GX_POLYGON; }
    CGXPolygon& operator=(const CGXPolygon& p) {
        CGXEbene::Set(p);
        m_Points = p.m_Points;
        return *this;
    }

    int GetUpperBound() const { return static_cast<int>(m_Points.size()) - 1; }

    // Edge i runs from vertex i to vertex i + 1; valid indices are 0 to n − 2.
    BOOL GetEdgeArc(int i, CGXKreisbogen& arc) const;
    // Bulge from a signed radius: positive puts the arc to the left.
    BOOL SetEdgeRadius(int i, double r);
    // 0: invalid or zero-length edge, GX_KREISBOGEN: bulged, GX_GERADE: straight.
    int GetEdgeKind(int i) const;
    double GetEdgeLength(int i) const;
    // The global point at the fraction f of edge i (0 at vertex i, 1 at vertex i + 1).
    BOOL GetEdgePoint(int i, double f, CGXPunkt& out) const;
    // The straight edge nearest to p whose perpendicular foot lies within it.
    BOOL GetNearestEdge(const CGXPunkt& p, CGXGerade& edge) const;
    // The shortest extension of seg at its end or start up to any edge.
    BOOL Extend(const CGXGerade& seg, BOOL bAtEnd, CGXGerade& out) const;
    // Appends the global outline with arcs approximated; returns the number appended.
    int GetPoints(std::vector<CGXPunkt>& pts, int nPerCircle) const;

    // Plane, vertex count (32-bit), then x, y, z, bulge per vertex.
    BOOL Read(std::istream& in) override;
    BOOL Write(std::ostream& out) const override;

    std::vector<CGXDPunkt> m_Points;  // in the plane's local frame; m_dValue is the bulge

private:
    bool IsEdgeIndex(int i) const { return i >= 0 && i + 1 < static_cast<int>(m_Points.size()); }
    bool IsBulged(int i) const;
    CGXPunkt GlobalVertex(int i) const;
};

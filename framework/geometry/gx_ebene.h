// A plane given by an origin and two axis vectors, with its orthonormal local frame:
// local x along the first axis, local z along the normal axis1 × axis2. Areas, polygons
// and arcs keep their coordinates in this frame.
#pragma once

#include <vector>

#include "framework/geometry/gx_gerade.h"
#include "framework/geometry/gx_matrix.h"

class CGXEbene : public CGXGeoObjekt {
public:
    // A degenerate plane with unit matrices.
    CGXEbene() { m_nType = GX_EBENE; }
    CGXEbene(const CGXEbene& e);
    CGXEbene(const CGXPunkt& p0, const CGXPunkt& p1, const CGXPunkt& p2);
    CGXEbene(const CGXPunkt& origin, const CGXVektor& axis1, const CGXVektor& axis2);
    CGXEbene(int kind, const CGXPunkt& p);
    CGXEbene& operator=(const CGXEbene& e) {
        Set(e);
        return *this;
    }

    BOOL Set(const CGXPunkt& origin, const CGXVektor& axis1, const CGXVektor& axis2);
    BOOL Set(const CGXEbene& e) { return Set(e.m_Origin, e.m_Axis1, e.m_Axis2); }
    BOOL SetPoints(const CGXPunkt& p0, const CGXPunkt& p1, const CGXPunkt& p2);
    // Coordinate planes: 0 = xy, 1 = zx, any other = yz (normals +z, +y, +x).
    BOOL SetKind(int kind, const CGXPunkt& p);
    // Rebuilds both frame matrices from origin and axes; FALSE for a degenerate plane.
    BOOL UpdateMatrices();
    BOOL IsDegenerate() const { return m_bFrame ? FALSE : TRUE; }

    BOOL GlobalToLocal(const CGXPunkt& g, CGXPunkt& l) const;
    BOOL GlobalToLocal(CGXPunkt& p) const;
    BOOL LocalToGlobal(const CGXPunkt& l, CGXPunkt& g) const;
    BOOL LocalToGlobal(CGXPunkt& p) const;
    // A direction given in the local frame turned into global space (no translation).
    BOOL LocalDirectionToGlobal(const CGXPunkt& l, CGXVektor& g) const;
    // origin + u·axis1 + v·axis2 with the raw axes.
    CGXPunkt PointAt(double u, double v) const;
    CGXVektor GetNormal() const { return m_Axis1.Cross(m_Axis2); }

    // Transformations about the global origin.
    BOOL Rotate(double ax, double ay, double az);
    BOOL Scale(double sx, double sy, double sz);
    BOOL Translate(double dx, double dy, double dz);
    BOOL Translate(const CGXPunkt& d) { return Translate(d.m_x, d.m_y, d.m_z); }
    BOOL Transform(const CGXMatrix& m);

    // Signed distance along the normal.
    BOOL Distance(const CGXPunkt& p, double* z) const;
    BOOL Distance(const CGXGerade& line, double* d) const;
    BOOL Intersect(const CGXGerade& line, CGXPunkt& p) const;
    // u, v with p = origin + u·axis1 + v·axis2; FALSE for a point off the plane.
    BOOL GetLocalCoordinates(const CGXPunkt& p, double* u, double* v) const;
    BOOL GetEdges(std::vector<CGXGerade>& edges) const;
    BOOL ProjectLine(const CGXGerade& line, CGXGerade& out) const;
    // Projects every line and merges collinear overlapping results.
    BOOL ProjectLines(std::vector<CGXGerade>& lines) const;
    BOOL IsSegmentOnOneSide(const CGXPunkt& a, const CGXPunkt& b) const;
    BOOL GetPerpendicular(const CGXPunkt& p, CGXGerade& out) const;
    BOOL GetNormalAt(double u, double v, CGXGerade& out) const;
    BOOL IntersectPlane(const CGXEbene& other, CGXGerade& out) const;
    // The segment in which other cuts this plane's parallelogram.
    BOOL GetSection(const CGXEbene& other, CGXGerade& out) const;
    BOOL GetAngle(const CGXEbene& other, double* angle) const;
    BOOL GetAngle(const CGXGerade& line, double* angle) const;

    BOOL Read(std::istream& in) override;
    BOOL Write(std::ostream& out) const override;

    CGXVektor m_Origin;
    CGXVektor m_Axis1;
    CGXVektor m_Axis2;
    CGXMatrix m_LocalToGlobal;
    CGXMatrix m_GlobalToLocal;

private:
    bool m_bFrame = false;  // the matrices describe a valid frame
};

/*
 * Builds planes and keeps their two frame matrices in step with origin and axes. Constructors,
 * assignment, transformations and Read end in Set, which stores the three vectors and calls
 * UpdateMatrices. The conversions between global and local coordinates rely on the matrices and
 * refuse to work while m_bFrame is false. Code that writes m_Origin or an axis directly must
 * therefore call UpdateMatrices before converting.
 */
#include "framework/geometry/gx_ebene.h"

#include "framework/geometry/gx_raw_stream.h"

CGXEbene::CGXEbene(const CGXEbene& e) : CGXGeoObjekt() {
    m_nType = GX_EBENE;
    Set(e);
}

CGXEbene::CGXEbene(const CGXPunkt& p0, const CGXPunkt& p1, const CGXPunkt& p2) {
    m_nType = GX_EBENE;
    SetPoints(p0, p1, p2);
}

CGXEbene::CGXEbene(const CGXPunkt& origin, const CGXVektor& axis1, const CGXVektor& axis2) {
    m_nType = GX_EBENE;
    Set(origin, axis1, axis2);
}

CGXEbene::CGXEbene(int kind, const CGXPunkt& p) {
    m_nType = GX_EBENE;
    SetKind(kind, p);
}

// The vectors are stored before they are tested: after FALSE the plane holds the new origin and
// axes but has no valid frame.
BOOL CGXEbene::Set(const CGXPunkt& origin, const CGXVektor& axis1, const CGXVektor& axis2) {
    m_Origin = origin;
    m_Axis1 = axis1;
    m_Axis2 = axis2;
    return UpdateMatrices();
}

BOOL CGXEbene::SetPoints(const CGXPunkt& p0, const CGXPunkt& p1, const CGXPunkt& p2) {
    return Set(p0, p1 - p0, p2 - p0);
}

BOOL CGXEbene::SetKind(int kind, const CGXPunkt& p) {
    switch (kind) {
        case 0:
            return Set(p, CGXVektor(1, 0, 0), CGXVektor(0, 1, 0));
        case 1:
            return Set(p, CGXVektor(0, 0, 1), CGXVektor(1, 0, 0));
        default:
            return Set(p, CGXVektor(0, 1, 0), CGXVektor(0, 0, 1));
    }
}

// The local y axis is n × axis1, which lies in the plane on the side of axis2 and makes the frame
// right-handed even for oblique axes. With axis1 = (2,0,0) and axis2 = (1,3,0), n is (0,0,6) and w
// is (0,12,0); divided by their lengths the columns become the unit x, y and z directions.
BOOL CGXEbene::UpdateMatrices() {
    // Resetting first leaves a degenerate plane with unit matrices instead of those of its former
    // position.
    m_LocalToGlobal.SetIdentity();
    m_GlobalToLocal.SetIdentity();
    double t = 0.0;
    m_bFrame = false;
    if (m_Axis1.IsZero() || m_Axis2.IsZero() || m_Axis1.IsParallel(m_Axis2, &t)) return FALSE;

    const CGXVektor n = m_Axis1.Cross(m_Axis2);
    const CGXVektor w = n.Cross(m_Axis1);
    // Columns: the direction cosines of the local axes, then the origin.
    const CGXVektor* axes[3] = {&m_Axis1, &w, &n};
    for (int j = 0; j < 3; ++j) {
        const double len = axes[j]->Length(1.0);
        m_LocalToGlobal.m_Elem[0][j] = axes[j]->m_x / len;
        m_LocalToGlobal.m_Elem[1][j] = axes[j]->m_y / len;
        m_LocalToGlobal.m_Elem[2][j] = axes[j]->m_z / len;
    }
    m_LocalToGlobal.m_Elem[0][3] = m_Origin.m_x;
    m_LocalToGlobal.m_Elem[1][3] = m_Origin.m_y;
    m_LocalToGlobal.m_Elem[2][3] = m_Origin.m_z;
    m_bFrame = m_LocalToGlobal.Invert(m_GlobalToLocal) != FALSE;
    return m_bFrame ? TRUE : FALSE;
}

BOOL CGXEbene::GlobalToLocal(const CGXPunkt& g, CGXPunkt& l) const {
    if (!m_bFrame) return FALSE;
    l = m_GlobalToLocal.Transform(g);
    return TRUE;
}

BOOL CGXEbene::GlobalToLocal(CGXPunkt& p) const {
    // Input and output may be the same point because the transformed point is computed before it
    // is assigned.
    return GlobalToLocal(p, p);
}

BOOL CGXEbene::LocalToGlobal(const CGXPunkt& l, CGXPunkt& g) const {
    if (!m_bFrame) return FALSE;
    g = m_LocalToGlobal.Transform(l);
    return TRUE;
}

BOOL CGXEbene::LocalToGlobal(CGXPunkt& p) const {
    return LocalToGlobal(p, p);
}

BOOL CGXEbene::LocalDirectionToGlobal(const CGXPunkt& l, CGXVektor& g) const {
    if (!m_bFrame) return FALSE;
    const auto& m = m_LocalToGlobal.m_Elem;
    g.Set(m[0][0] * l.m_x + m[0][1] * l.m_y + m[0][2] * l.m_z,
          m[1][0] * l.m_x + m[1][1] * l.m_y + m[1][2] * l.m_z,
          m[2][0] * l.m_x + m[2][1] * l.m_y + m[2][2] * l.m_z);
    return TRUE;
}

CGXPunkt CGXEbene::PointAt(double u, double v) const {
    return m_Origin + m_Axis1.GetScaled(u) + m_Axis2.GetScaled(v);
}

BOOL CGXEbene::Rotate(double ax, double ay, double az) {
    CGXMatrix m;
    m.Rotate(ax, ay, az);
    return Transform(m);
}

BOOL CGXEbene::Scale(double sx, double sy, double sz) {
    CGXMatrix m;
    m.Scale(sx, sy, sz);
    return Transform(m);
}

BOOL CGXEbene::Translate(double dx, double dy, double dz) {
    CGXMatrix m;
    m.Translate(dx, dy, dz);
    return Transform(m);
}

// Maps three points rather than the axis vectors, so that a translation cancels out when SetPoints
// takes the differences: a shift by (5,0,0) moves origin and both tips alike and leaves the axes
// unchanged. FALSE means that the mapped plane is degenerate, for example after a scale that
// flattens an axis; it is stored all the same.
BOOL CGXEbene::Transform(const CGXMatrix& m) {
    const CGXPunkt o = m.Transform(m_Origin);
    const CGXPunkt p1 = m.Transform(m_Origin + m_Axis1);
    const CGXPunkt p2 = m.Transform(m_Origin + m_Axis2);
    return SetPoints(o, p1, p2);
}

BOOL CGXEbene::Read(std::istream& in) {
    double v[9];
    if (!gx_raw::ReadDoubles(in, v, 9)) return FALSE;
    // The frame is rebuilt even when the data give a degenerate plane.
    Set(CGXPunkt(v), CGXVektor(v[3], v[4], v[5]), CGXVektor(v[6], v[7], v[8]));
    return TRUE;
}

// The matrices are not written, because Read derives them again from these nine numbers.
BOOL CGXEbene::Write(std::ostream& out) const {
    const double v[9] = {m_Origin.m_x, m_Origin.m_y, m_Origin.m_z, m_Axis1.m_x, m_Axis1.m_y,
                         m_Axis1.m_z,  m_Axis2.m_x,  m_Axis2.m_y,  m_Axis2.m_z};
    return gx_raw::WriteDoubles(out, v, 9) ? TRUE : FALSE;
}

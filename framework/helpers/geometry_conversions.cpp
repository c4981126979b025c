#include "framework/helpers/geometry_conversions.h"

#include <vector>

CGXPunkt MakeGXPunkt(XYZ p) {
    return CGXPunkt(p.x, p.y, p.z);
}

CGXGerade MakeGXGerade(XYZ p1, XYZ p2) {
    return CGXGerade(MakeGXPunkt(p1), MakeGXPunkt(p2));
}

CGXEbene MakeGXEbene(XYZ p1, XYZ p2, XYZ p3) {
    return CGXEbene(MakeGXPunkt(p1), MakeGXPunkt(p2), MakeGXPunkt(p3));
}

CGXVieleck MakeGXVieleck(XYZVector points) {
    if (points.size() < 3) return CGXVieleck();
    std::vector<CGXPunkt> corners;
    corners.reserve(points.size());
    for (const XYZ& p : points) corners.push_back(MakeGXPunkt(p));
    return CGXVieleck(MakeGXEbene(points[0], points[1], points[2]), corners);
}

XYZ GXPunktToXYZ(const CGXPunkt& p) {
    return XYZ{kXYZTolerance, p.m_x, p.m_y, p.m_z};
}

XYZVector PlaneToXYZVector(const CGXEbene& plane) {
    return {GXPunktToXYZ(plane.m_Origin), GXPunktToXYZ(plane.m_Origin + plane.m_Axis1),
            GXPunktToXYZ(plane.m_Origin + plane.m_Axis2)};
}

XYZVector LineToXYZVector(const CGXGerade& line) {
    return {GXPunktToXYZ(line.m_Point), GXPunktToXYZ(line.m_Point + line.m_Direction)};
}

XYZVector PolygonToXYZVector(const CGXPolygon& polygon) {
    std::vector<CGXPunkt> corners;
    polygon.GetPoints(corners, 1);
    XYZVector out;
    out.reserve(corners.size());
    for (const CGXPunkt& p : corners) out.push_back(GXPunktToXYZ(p));
    return out;
}

bool PointsInOnePlane(XYZVector a, XYZVector b) {
    const XYZVector* ref = a.size() >= 3 ? &a : b.size() >= 3 ? &b : nullptr;
    if (ref == nullptr) return false;
    const CGXEbene plane = MakeGXEbene((*ref)[0], (*ref)[1], (*ref)[2]);
    // The three points that made the plane are not tested again.
    const std::size_t startA = ref == &a ? 3 : 0;
    const std::size_t startB = ref == &b ? 3 : 0;
    for (std::size_t i = startA; i < a.size(); ++i)
        if (!plane.GetLocalCoordinates(MakeGXPunkt(a[i]), nullptr, nullptr)) return false;
    for (std::size_t i = startB; i < b.size(); ++i)
        if (!plane.GetLocalCoordinates(MakeGXPunkt(b[i]), nullptr, nullptr)) return false;
    return true;
}

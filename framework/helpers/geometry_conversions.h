// Conversions between the helper library's points and point lists and the 3D geometry
// objects, and a test whether point lists lie in one plane.
#pragma once

#include "framework/geometry/gx_polygon.h"
#include "framework/geometry/gx_vieleck.h"
#include "framework/helpers/helper_types.h"

CGXPunkt MakeGXPunkt(XYZ p);
CGXGerade MakeGXGerade(XYZ p1, XYZ p2);
// Origin p1, axes p2 − p1 and p3 − p1.
CGXEbene MakeGXEbene(XYZ p1, XYZ p2, XYZ p3);
// In the plane through the first three points; fewer than three give an empty area.
CGXVieleck MakeGXVieleck(XYZVector points);
XYZ GXPunktToXYZ(const CGXPunkt& p);
XYZVector PlaneToXYZVector(const CGXEbene& plane);
XYZVector LineToXYZVector(const CGXGerade& line);
XYZVector PolygonToXYZVector(const CGXPolygon& polygon);
// All points of both lists lie in the plane through the first three points of a (or b).
bool PointsInOnePlane(XYZVector a, XYZVector b);

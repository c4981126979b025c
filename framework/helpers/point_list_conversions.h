// Conversions between the helper point lists and the flat single-precision coordinate
// arrays of the drawing engine, mirroring of 2D points, and tests of closed 3D polygons
// for equality and flatness.
#pragma once

#include <vector>

#include "framework/helpers/helper_types.h"

XY XYFromFloats(float x, float y);
// Each returns the number of points now in the target (0 for a null argument).
int FloatsToXYVector(const std::vector<float>* source, XYVector* target);
int FloatsToXYZVector(const std::vector<float>* source, XYZVector* target);
int XYVectorToFloats(XYVector points, std::vector<float>* target);
int XYZVectorToFloats(XYZVector points, std::vector<float>* target);
int XYZToFloats(XYZ point, std::vector<float>* target);
// x becomes a − x with bMirrorX, y becomes b − y with bMirrorY.
void MirrorPoints(XYVector* points, double a, double b, BOOL bMirrorY, BOOL bMirrorX);
void MirrorPointsArray(XY* points, int count, double a, double b, BOOL bMirrorY, BOOL bMirrorX);
// b runs through the points of a, possibly from another start and backwards.
BOOL IsSamePolygon(XYZVector a, XYZVector b);
// Every point from the fourth on lies in the plane of the first three.
BOOL AreCoplanar(XYZVector points);

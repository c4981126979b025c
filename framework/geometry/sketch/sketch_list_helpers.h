// Helpers of the sketch toolbox on lists of polygons, indices and points.
#pragma once

#include "framework/geometry/gx_punkt.h"
#include "framework/helpers/helper_types.h"

// Empties target and appends a copy of every polygon of source.
void CopyPolygonList(const XYZVectorVector& source, XYZVectorVector& target);
// Keeps the first occurrence of each value, in order.
void RemoveDuplicateIndices(INTVector& list);
// Keeps the first point of each cluster: a later point goes when it lies strictly within its
// own tolerance of an earlier kept point in all three coordinates.
void RemoveClosePoints(XYZVector& points);
void SortIndices(INTVector& list, bool ascending);
// Exchanges the coordinates of the two points.
void SwapPoints(CGXPunkt& a, CGXPunkt& b);

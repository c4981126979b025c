// Point list operations of the helper library: moving, rotating and scaling 2D and 3D
// point lists in place, generated circles and parabolas, and scans of number and point
// lists (extremes, look-up and removal by four decimals, distinct values, reversal).
#pragma once

#include "framework/helpers/helper_types.h"

void MovePoints(XYVector& points, double dx, double dy);
void MovePointsArray(XY* points, int count, double dx, double dy);
// Counter-clockwise about centre; an angle of exactly 0 leaves the points untouched.
void RotatePoints(XYVector& points, XY centre, double angle);
void RotatePointsArray(XY* points, int count, XY centre, double angle);
void RotateMoveXYVector(XYVector& points, double angle, double dx, double dy);
void RotateMovePoints(XY* points, int count, double angle, double dx, double dy);
void ScalePoints(XYVector& points, XY centre, double sx, double sy);
void ScalePointsUniform(XYVector& points, XY centre, double s);
XY VectorBetween(XY p1, XY p2);

void MoveXYZVector(XYZVector& points, XYZ offset);
void MoveXYZArray(XYZ* points, int count, XYZ offset);
void ScaleXYZVector(XYZVector& points, XYZ centre, XYZ factors);
// About x by ax, then y by ay, then z by az.
void RotateXYZArray(XYZ* points, int count, double ax, double ay, double az);

XYVector CirclePoints(double r, int n);
// The point at u from (x1, y1) on the parabola through the three points.
XY ParabolaPoint(double x1, double y1, double x2, double y2, double x3, double y3, double u);
// Appends count + 1 samples from (x1, y1) towards larger x over |x3 − x1|.
void AppendParabolaPoints(double x1, double y1, double x2, double y2, double x3, double y3, int count,
                          XYVector& out);

int MaxInt(INTVector list);
int MinInt(INTVector list);
double MaxDouble(DBLVector list);
double MinDouble(DBLVector list);
double MaxX(XYVector points);
double MaxY(XYVector points);
double MinX(XYVector points);
double MinY(XYVector points);
float MaxXf(fXYVector points);
float MaxYf(fXYVector points);
float MinXf(fXYVector points);
float MinYf(fXYVector points);

int IndexOfInt(const INTVector* list, int key);
// Values count as equal when they agree to four decimals (rounded).
int IndexOfValue(DBLVector list, double x);
void RemoveValue(DBLVector& list, double x);
void DistinctX(XYVector points, DBLVector* out);
void DistinctY(XYVector points, DBLVector* out);
void ReverseFXYVector(fXYVector& list);
void CopyFXYVector(fXYVector source, fXYVector* target);

// Small numeric functions used everywhere directions, tables and rounding are needed:
// right-triangle relations, the guarded arc tangent behind every direction, the direction
// angle of a segment, table interpolation and rounding. Angles are in radians.
#pragma once

// One degree in radians.
inline constexpr double kRadPerDegree = 0.017453292519943295;

#include "framework/helpers/helper_types.h"
#include "platform/win/win_types.h"

// Slightly less than pi/2: what a direction with no horizontal extent gets.
inline constexpr double kAlmostRightAngle = 1.5707963093416042;

double LengthTimesCos(double angle, double a);
double LengthTimesSin(double angle, double a);
double LengthTimesTan(double angle, double a);
double LengthTimesCot(double angle, double a);
double Hypotenuse(double a, double b);
double OtherLeg(double a, double c);
double HypotenuseFromAdjacent(double angle, double a);
double HypotenuseFromOpposite(double angle, double a);
double AngleFromAdjacent(double a, double c);
double AngleFromOpposite(double a, double c);
double Distance(double x1, double y1, double x2, double y2);
double PointDistance(XY p1, XY p2);
XY PolarPoint(double x, double y, double angle, double r);
double DivideByComplement(double a, double b);

// atan(dy / dx) with dx rounded to ten decimals; kAlmostRightAngle when that is 0.
double SafeAtan(double dx, double dy);
// Direction of the segment, 0 up to 2 pi counter-clockwise from the x axis.
double LineAngle(double x1, double y1, double x2, double y2);
XY IntersectLines(const LineXY& line1, const LineXY& line2);

// Piecewise-linear lookup in a table with ascending xs; 0 at or below 0 and below xs[0].
double InterpolateTable(int count, const double* xs, const double* ys, double x);
double IntPower(double x, int n);
BOOL EqualRounded(double a, double b, int n);
// Half-way values go to the larger result: 2.125 -> 2.13, -2.125 -> -2.12.
double RoundTo(double x, int n);
double RoundToMultiple(double x, double step);
BOOL IsBetween(double x, double a, double b);
COLORREF GreenToRedColour(int n);

// Pure numeric helpers: ranges and tolerances, extremes, distances, angle units and number
// conversions, used by the connection checks and documents and by the sketch drawing.
#pragma once

#include <initializer_list>
#include <string>

#include "framework/helpers/helper_types.h"
#include "platform/win/win_types.h"

BOOL IsNotBetween(double x, double a, double b);
BOOL IsBetweenInt(int x, int a, int b);
BOOL IsNotBetweenInt(int x, int a, int b);
// value within tol (relative) of reference; a negative reference mirrors the bounds.
BOOL EqualsRelative(double value, double reference, double tol);
double NonNegative(double x);
BOOL IsInfinite(double x);
int Sign(int x);

// Strict comparisons: of two equal values the one compared against is the result.
double MaxValue(double a, double b);
double MinValue(double a, double b);
double Max3(double a, double b, double c);
double Min3(double a, double b, double c);
double Max4(double a, double b, double c, double d);
double Min4(double a, double b, double c, double d);
double Max5(double a, double b, double c, double d, double e);
double Min5(double a, double b, double c, double d, double e);
// The values counted by n; with n below 1 the first value unchanged.
double MaxOfN(int n, std::initializer_list<double> values);
double MinOfN(int n, std::initializer_list<double> values);
int MaxOfNInt(int n, std::initializer_list<int> values);
int MinOfNInt(int n, std::initializer_list<int> values);
double MidValue(double a, double b);
double AbsDiff(double a, double b);
XY MidPoint(double x1, double y1, double x2, double y2);
XY MaxPoint(double x1, double y1, double x2, double y2);
XY MinPoint(double x1, double y1, double x2, double y2);

double DistanceXYZ(XYZ p1, XYZ p2);
XYZ InterpolateXYZ(XYZ p1, XYZ p2, double percent);
double Atan2Int(int y, int x);
double DegToRad(double degrees);
double RadToDeg(double radians);
double Divide(double a, double b);
double PowerInt(int base, int exponent);
int ConstantFortyTwo();

double IntToDouble(int n);
int RoundToInt(double x);
// A decimal comma is accepted; 0 without a leading number.
double TextToDouble(std::string text);
int TextToInt(std::string text);
INTINT MakeINTINT(int first, int second);

// One-expression builders of the helper value records: points, short point lists and
// short text lists, as the sketch drawing code and the keyed tab control write them.
// Every XYZ built here carries the standard tolerance.
#pragma once

#include <string>
#include <vector>

#include "framework/helpers/helper_types.h"

XY MakeXY(double x, double y);
XY XYZToXY(XYZ q);
XYPair MakeXYPair(XY p1, XY p2);
XYZ MakeXYZ(double x, double y, double z);
XYZ XYToXYZ(XY p, double z);
XYZ XYZWithX(double x, XYZ q);
XYZValue MakeXYZValue(XYZ p, float value);
// The downward unit vector turned counter-clockwise by the angle: 0 gives (0, -1).
XY UnitXYFromDegrees(double angle);
XYZ UnitXYZFromDegrees(double angle);

XYVector MakeXYVector1(XY p1);
XYVector MakeXYVector2(XY p1, XY p2);
XYVector MakeXYVector3(XY p1, XY p2, XY p3);
XYVector MakeXYVector4(XY p1, XY p2, XY p3, XY p4);
XYVector MakeXYVector5(XY p1, XY p2, XY p3, XY p4, XY p5);
XYVector MakeXYVector6(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6);
XYVector MakeXYVector7(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7);
XYVector MakeXYVector8(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7, XY p8);
XYVector MakeXYVector9(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7, XY p8, XY p9);
XYVector MakeXYVector10(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7, XY p8, XY p9, XY p10);

XYZVector MakeXYZVector2(XYZ p1, XYZ p2);
XYZVector MakeXYZVector3(XYZ p1, XYZ p2, XYZ p3);
XYZVector MakeXYZVector4(XYZ p1, XYZ p2, XYZ p3, XYZ p4);
XYZVector MakeXYZVector5(XYZ p1, XYZ p2, XYZ p3, XYZ p4, XYZ p5);
XYZVector MakeXYZVector6(XYZ p1, XYZ p2, XYZ p3, XYZ p4, XYZ p5, XYZ p6);
XYZVector XYVectorToXYZVector(XYVector points, double z);

StringPair MakeStringPair(std::string first, std::string second);
StringPairFlag MakeStringPairFlag(std::string first, std::string second, bool flag);
TabItem MakeTabItem(int index, int item, std::string text, bool visible);

STRVector MakeSTRVector1(std::string s1);
STRVector MakeSTRVector2(std::string s1, std::string s2);
STRVector MakeSTRVector3(std::string s1, std::string s2, std::string s3);
STRVector MakeSTRVector4(std::string s1, std::string s2, std::string s3, std::string s4);

// Append the texts at the end of the array, in argument order.
void AddStrings1(std::vector<std::string>& array, std::string s1);
void AddStrings2(std::vector<std::string>& array, std::string s1, std::string s2);
void AddStrings3(std::vector<std::string>& array, std::string s1, std::string s2, std::string s3);
void AddStrings4(std::vector<std::string>& array, std::string s1, std::string s2, std::string s3,
                 std::string s4);

#include "framework/helpers/helper_builders.h"

#include <cmath>
#include <utility>
#include "framework/helpers/trig_rounding.h"

namespace {}

XY MakeXY(double x, double y) {
    return XY{x, y};
}
XY XYZToXY(XYZ q) {
    return XY{q.x, q.y};
}
XYPair MakeXYPair(XY p1, XY p2) {
    return XYPair{p1, p2};
}
XYZ MakeXYZ(double x, double y, double z) {
    return XYZ{kXYZTolerance, x, y, z};
}
XYZ XYToXYZ(XY p, double z) {
    return MakeXYZ(p.x, p.y, z);
}
XYZ XYZWithX(double x, XYZ q) {
    return MakeXYZ(x, q.y, q.z);
}
XYZValue MakeXYZValue(XYZ p, float value) {
    return XYZValue{p, value};
}

XY UnitXYFromDegrees(double angle) {
    const double a = angle * kRadPerDegree;
    return XY{std::sin(a), -std::cos(a)};
}

XYZ UnitXYZFromDegrees(double angle) {
    return XYToXYZ(UnitXYFromDegrees(angle), 0.0);
}

XYVector MakeXYVector1(XY p1) {
    return {p1};
}
XYVector MakeXYVector2(XY p1, XY p2) {
    return {p1, p2};
}
XYVector MakeXYVector3(XY p1, XY p2, XY p3) {
    return {p1, p2, p3};
}
XYVector MakeXYVector4(XY p1, XY p2, XY p3, XY p4) {
    return {p1, p2, p3, p4};
}
XYVector MakeXYVector5(XY p1, XY p2, XY p3, XY p4, XY p5) {
    return {p1, p2, p3, p4, p5};
}
XYVector MakeXYVector6(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6) {
    return {p1, p2, p3, p4, p5, p6};
}
XYVector MakeXYVector7(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7) {
    return {p1, p2, p3, p4, p5, p6, p7};
}
XYVector MakeXYVector8(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7, XY p8) {
    return {p1, p2, p3, p4, p5, p6, p7, p8};
}
XYVector MakeXYVector9(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7, XY p8, XY p9) {
    return {p1, p2, p3, p4, p5, p6, p7, p8, p9};
}
XYVector MakeXYVector10(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7, XY p8, XY p9, XY p10) {
    return {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10};
}

XYZVector MakeXYZVector2(XYZ p1, XYZ p2) {
    return {p1, p2};
}
XYZVector MakeXYZVector3(XYZ p1, XYZ p2, XYZ p3) {
    return {p1, p2, p3};
}
XYZVector MakeXYZVector4(XYZ p1, XYZ p2, XYZ p3, XYZ p4) {
    return {p1, p2, p3, p4};
}
XYZVector MakeXYZVector5(XYZ p1, XYZ p2, XYZ p3, XYZ p4, XYZ p5) {
    return {p1, p2, p3, p4, p5};
}
XYZVector MakeXYZVector6(XYZ p1, XYZ p2, XYZ p3, XYZ p4, XYZ p5, XYZ p6) {
    return {p1, p2, p3, p4, p5, p6};
}

XYZVector XYVectorToXYZVector(XYVector points, double z) {
    XYZVector result;
    result.reserve(points.size());
    for (const XY& p : points) result.push_back(XYToXYZ(p, z));
    return result;
}

StringPair MakeStringPair(std::string first, std::string second) {
    return StringPair{std::move(first), std::move(second)};
}

StringPairFlag MakeStringPairFlag(std::string first, std::string second, bool flag) {
    return StringPairFlag{std::move(first), std::move(second), flag};
}

TabItem MakeTabItem(int index, int item, std::string text, bool visible) {
    return TabItem{index, item, std::move(text), visible};
}

STRVector MakeSTRVector1(std::string s1) {
    return {std::move(s1)};
}
STRVector MakeSTRVector2(std::string s1, std::string s2) {
    return {std::move(s1), std::move(s2)};
}
STRVector MakeSTRVector3(std::string s1, std::string s2, std::string s3) {
    return {std::move(s1), std::move(s2), std::move(s3)};
}
STRVector MakeSTRVector4(std::string s1, std::string s2, std::string s3, std::string s4) {
    return {std::move(s1), std::move(s2), std::move(s3), std::move(s4)};
}

void AddStrings1(std::vector<std::string>& array, std::string s1) {
    array.push_back(std::move(s1));
}
void AddStrings2(std::vector<std::string>& array, std::string s1, std::string s2) {
    AddStrings1(array, std::move(s1));
    AddStrings1(array, std::move(s2));
}
void AddStrings3(std::vector<std::string>& array, std::string s1, std::string s2, std::string s3) {
    AddStrings2(array, std::move(s1), std::move(s2));
    AddStrings1(array, std::move(s3));
}
void AddStrings4(std::vector<std::string>& array, std::string s1, std::string s2, std::string s3,
                 std::string s4) {
    AddStrings3(array, std::move(s1), std::move(s2), std::move(s3));
    AddStrings1(array, std::move(s4));
}

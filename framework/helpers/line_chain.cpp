// Operations of the 2D straight line and of the 3D point chain.
#include <algorithm>
#include <cmath>

#include "framework/helpers/helper_types.h"
#include "framework/helpers/trig_rounding.h"

void LineXY::Update() {
    angle = SafeAtan(p2.x - p1.x, p2.y - p1.y);
    slope = LengthTimesTan(angle, 1);
    intercept = p1.y - slope * p1.x;
}

void LineXY::Set(double x1, double y1, double x2, double y2) {
    p1 = {x1, y1};
    p2 = {x2, y2};
    Update();
}

void LineXY::SetP1(double x, double y) {
    Set(x, y, p2.x, p2.y);
}

void LineXY::SetP2(double x, double y) {
    Set(p1.x, p1.y, x, y);
}

LineXY LineXY::Perpendicular(double x, double y) const {
    double b = std::fabs(angle) + 1.5707963267948966;
    if (angle < 0) b = -b;
    // Caps the second point of a near-vertical perpendicular.
    const double y2 = std::min(y + LengthTimesTan(b, 1), 294967296.0);
    return LineXY(x, y, x + 1, y2);
}

LineXY LineXY::Parallel(double d) const {
    const double dx = -LengthTimesSin(angle, d), dy = LengthTimesCos(angle, d);
    return Translated(dx, dy);
}

LineXY LineXY::Translated(double dx, double dy) const {
    return LineXY(p1.x + dx, p1.y + dy, p2.x + dx, p2.y + dy);
}

XY LineXY::Intersect(const LineXY& other) const {
    const double x = (other.intercept - intercept) / (slope - other.slope);
    return {x, x * slope + intercept};
}

XY LineXY::IntersectThrough(double x1, double y1, double x2, double y2) const {
    const double c = LengthTimesTan(SafeAtan(x2 - x1, y2 - y1), 1);
    const double x = (y1 - x1 * c - intercept) / (slope - c);
    return {x, x * slope + intercept};
}

XYZ XYZChain::PointAtPercent(double p) const {
    const double f = p / 100;
    return {kXYZTolerance, pkt.x + f * (post.x - pkt.x), pkt.y + f * (post.y - pkt.y),
            pkt.z + f * (post.z - pkt.z)};
}

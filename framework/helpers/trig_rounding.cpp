#include "framework/helpers/trig_rounding.h"

#include <algorithm>
#include <cmath>

double LengthTimesCos(double angle, double a) {
    return a * std::cos(angle);
}
double LengthTimesSin(double angle, double a) {
    return a * std::sin(angle);
}
double LengthTimesTan(double angle, double a) {
    return a * std::sin(angle) / std::cos(angle);
}
double LengthTimesCot(double angle, double a) {
    return a * std::cos(angle) / std::sin(angle);
}
double Hypotenuse(double a, double b) {
    return std::sqrt(a * a + b * b);
}
double OtherLeg(double a, double c) {
    return std::sqrt(c * c - a * a);
}

double HypotenuseFromAdjacent(double angle, double a) {
    const double t = LengthTimesTan(angle, a);
    return std::sqrt(a * a + t * t);
}

double HypotenuseFromOpposite(double angle, double a) {
    const double t = LengthTimesCot(angle, a);
    return std::sqrt(a * a + t * t);
}

double AngleFromAdjacent(double a, double c) {
    return a == 0 ? kAlmostRightAngle : std::atan(std::sqrt(c * c - a * a) / a);
}

double AngleFromOpposite(double a, double c) {
    const double s = std::sqrt(c * c - a * a);
    return s != 0 ? std::atan(a / s) : kAlmostRightAngle;
}

double Distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2));
}

double PointDistance(XY p1, XY p2) {
    return Distance(p1.x, p1.y, p2.x, p2.y);
}

XY PolarPoint(double x, double y, double angle, double r) {
    return {x + r * std::cos(angle), y + r * std::sin(angle)};
}

double DivideByComplement(double a, double b) {
    return a / (1 - b);
}

double SafeAtan(double dx, double dy) {
    const double rounded = std::floor(dx * 10000000000.0 + 0.5) / 10000000000.0;
    return rounded != 0 ? std::atan(dy / dx) : kAlmostRightAngle;
}

double LineAngle(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    double base = 0;
    if (dx < 0 && dy > 0) {
        base = 90;
    } else if (dx <= 0 && dy <= 0) {
        base = 180;
    } else if (dx > 0 && dy < 0) {
        base = 270;
    }
    const bool signsDiffer = (dx < 0 && dy > 0) || (dx > 0 && dy < 0);
    const double part = signsDiffer ? SafeAtan(dy, dx) : SafeAtan(dx, dy);
    return base * kRadPerDegree + std::fabs(part);
}

XY IntersectLines(const LineXY& line1, const LineXY& line2) {
    return line1.Intersect(line2);
}

double InterpolateTable(int count, const double* xs, const double* ys, double x) {
    if (count < 1 || !xs || !ys || x <= 0) return 0;
    if (x >= xs[count - 1]) return ys[count - 1];
    for (int i = 0; i + 1 < count; ++i) {
        if (xs[i] < x && x <= xs[i + 1])
            return ys[i] + (ys[i + 1] - ys[i]) / (xs[i + 1] - xs[i]) * (x - xs[i]);
    }
    return 0;
}

double IntPower(double x, int n) {
    double result = 1.0;
    for (int i = 0; i < n; ++i) result *= x;
    return result;
}

BOOL EqualRounded(double a, double b, int n) {
    const double f = IntPower(10, n);
    // Compared as whole numbers, without a cast that large values would overflow.
    return std::floor(a * f + 0.5) == std::floor(b * f + 0.5) ? TRUE : FALSE;
}

double RoundTo(double x, int n) {
    const double f = IntPower(10, n);
    return std::floor(x * f + 0.5) / f;
}

double RoundToMultiple(double x, double step) {
    const double c = std::trunc(x / step) * step;
    return x > c + step * 0.5 ? c + step : c;
}

BOOL IsBetween(double x, double a, double b) {
    return x <= std::max(a, b) && x >= std::min(a, b) ? TRUE : FALSE;
}

COLORREF GreenToRedColour(int n) {
    return RGB(static_cast<BYTE>((50 + 2 * n) & 0xFF), static_cast<BYTE>((250 - 2 * n) & 0xFF), 0);
}

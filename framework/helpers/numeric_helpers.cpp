#include "framework/helpers/numeric_helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "framework/helpers/text_list_helpers.h"
#include "framework/helpers/trig_rounding.h"

namespace {

template <typename T, typename Better>
T PickOfN(int n, std::initializer_list<T> values, Better better) {
    if (values.size() == 0) return T{};
    T best = *values.begin();
    int i = 0;
    for (T v : values) {
        if (i++ >= n) break;
        if (better(v, best)) best = v;
    }
    return best;
}

const char* SkipBlanks(const std::string& text) {
    const std::size_t i = text.find_first_not_of(" \t\n\v\f\r");
    return text.data() + (i == std::string::npos ? text.size() : i);
}

}  // namespace

BOOL IsNotBetween(double x, double a, double b) {
    return !IsBetween(x, a, b);
}
BOOL IsBetweenInt(int x, int a, int b) {
    return std::min(a, b) <= x && x <= std::max(a, b) ? TRUE : FALSE;
}
BOOL IsNotBetweenInt(int x, int a, int b) {
    return !IsBetweenInt(x, a, b);
}

BOOL EqualsRelative(double value, double reference, double tol) {
    const double lo = (1 - tol) * reference, hi = (1 + tol) * reference;
    return (value >= 0 && lo <= value && value <= hi) || (value <= 0 && hi <= value && value <= lo) ? TRUE
                                                                                                    : FALSE;
}

double NonNegative(double x) {
    return x < 0 ? 0 : x;
}
BOOL IsInfinite(double x) {
    return std::isinf(x) ? TRUE : FALSE;
}
int Sign(int x) {
    return x < 0 ? -1 : 1;
}

double MaxValue(double a, double b) {
    return b > a ? b : a;
}
double MinValue(double a, double b) {
    return b < a ? b : a;
}
double Max3(double a, double b, double c) {
    return MaxValue(MaxValue(a, b), c);
}
double Min3(double a, double b, double c) {
    return MinValue(MinValue(a, b), c);
}
double Max4(double a, double b, double c, double d) {
    return MaxValue(Max3(a, b, c), d);
}
double Min4(double a, double b, double c, double d) {
    return MinValue(Min3(a, b, c), d);
}
double Max5(double a, double b, double c, double d, double e) {
    return MaxValue(Max4(a, b, c, d), e);
}
double Min5(double a, double b, double c, double d, double e) {
    return MinValue(Min4(a, b, c, d), e);
}

double MaxOfN(int n, std::initializer_list<double> v) {
    return PickOfN(n, v, [](double a, double b) { return a > b; });
}
double MinOfN(int n, std::initializer_list<double> v) {
    return PickOfN(n, v, [](double a, double b) { return a < b; });
}
int MaxOfNInt(int n, std::initializer_list<int> v) {
    return PickOfN(n, v, [](int a, int b) { return a > b; });
}
int MinOfNInt(int n, std::initializer_list<int> v) {
    return PickOfN(n, v, [](int a, int b) { return a < b; });
}

double MidValue(double a, double b) {
    const double lo = std::min(a, b), hi = std::max(a, b);
    return lo + (hi - lo) * 0.5;
}

double AbsDiff(double a, double b) {
    const bool sameSide = (a > 0 && b > 0) || (a < 0 && b < 0);
    return sameSide ? std::fabs(std::fabs(a) - std::fabs(b)) : std::fabs(a) + std::fabs(b);
}

XY MidPoint(double x1, double y1, double x2, double y2) {
    return {MidValue(x1, x2), MidValue(y1, y2)};
}
XY MaxPoint(double x1, double y1, double x2, double y2) {
    return {std::max(x1, x2), std::max(y1, y2)};
}
XY MinPoint(double x1, double y1, double x2, double y2) {
    return {std::min(x1, x2), std::min(y1, y2)};
}

double DistanceXYZ(XYZ p1, XYZ p2) {
    return std::sqrt((p1.x - p2.x) * (p1.x - p2.x) + (p1.y - p2.y) * (p1.y - p2.y) +
                     (p1.z - p2.z) * (p1.z - p2.z));
}

XYZ InterpolateXYZ(XYZ p1, XYZ p2, double percent) {
    return XYZChain(p1, p2).PointAtPercent(percent);
}

double Atan2Int(int y, int x) {
    return std::atan2(static_cast<double>(y), static_cast<double>(x));
}
double DegToRad(double degrees) {
    return degrees * 0.017453292519943295;
}
double RadToDeg(double radians) {
    return radians * 57.29577951308232;
}
double Divide(double a, double b) {
    return a / b;
}
double PowerInt(int base, int exponent) {
    return std::pow(static_cast<double>(base), static_cast<double>(exponent));
}
int ConstantFortyTwo() {
    return 42;
}

double IntToDouble(int n) {
    return n;
}

int RoundToInt(double x) {
    return TextToInt(FormatDouble(x, 0));
}

double TextToDouble(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    const char* p = SkipBlanks(text);
    if (*p == '+') ++p;
    // Digits or a point must follow: "inf" and "nan" are no numbers here.
    const char first = *p == '-' ? p[1] : *p;
    if (!(first >= '0' && first <= '9') && first != '.') return 0.0;
    double value = 0.0;
    const auto r = std::from_chars(p, text.data() + text.size(), value);
    return r.ec == std::errc() ? value : 0.0;
}

int TextToInt(std::string text) {
    const char* p = SkipBlanks(text);
    if (*p == '+') ++p;
    long long value = 0;
    const auto r = std::from_chars(p, text.data() + text.size(), value);
    if (r.ec == std::errc::result_out_of_range)
        return *p == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    if (r.ec != std::errc()) return 0;
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

INTINT MakeINTINT(int first, int second) {
    return {first, second};
}

/*
 * Stateless helpers for ordering and sorting, real roots of polynomials up to degree three,
 * decimal rounding and angles in radians. NormaliseAngle folds an angle into one turn; GetQuadrant
 * does this before comparing and MakeReadable before returning. Arrays belong to the caller, who
 * must provide room for n elements or three roots.
 */
#include "framework/geometry/gx_numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "framework/geometry/gx_geo_objekt.h"
#include "framework/geometry/gx_vektor.h"

namespace {

template <typename T>
int ShellSortOf(T* p, int n, bool ascending) {
    // Positions counted from 1; a pair is exchanged only when strictly out of order.
    for (int gap = n / 2; gap > 0; gap /= 2) {
        // An element moves back along its gap chain until a pair is in order; the chain before it
        // is already sorted, so the break misses nothing. For n = 5 the gaps are 2 and 1; for n
        // below 2 no loop runs.
        for (int i = gap + 1; i <= n; ++i) {
            for (int j = i - gap; j > 0; j -= gap) {
                T& a = p[j - 1];
                T& b = p[j + gap - 1];
                if (!(ascending ? b < a : a < b)) break;
                std::swap(a, b);
            }
        }
    }
    return 0;
}

// std::pow gives NaN for a negative base with a fractional exponent, so the sign is split off and
// put back: -8 gives -2.
double CubeRoot(double v) {
    return (v >= 0.0 ? 1.0 : -1.0) * std::pow(std::fabs(v), 1.0 / 3.0);
}

}  // namespace

void Swap(char& a, char& b) {
    std::swap(a, b);
}
void Swap(int& a, int& b) {
    std::swap(a, b);
}
void Swap(double& a, double& b) {
    std::swap(a, b);
}

void OrderAscending(int& a, int& b) {
    if (b < a) std::swap(a, b);
}
void OrderAscending(double& a, double& b) {
    if (b < a) std::swap(a, b);
}
void OrderDescending(int& a, int& b) {
    if (a < b) std::swap(a, b);
}
void OrderDescending(double& a, double& b) {
    if (a < b) std::swap(a, b);
}

int ShellSort(int* p, int n, BOOL bAscending) {
    return ShellSortOf(p, n, bAscending != FALSE);
}
int ShellSort(double* p, int n, BOOL bAscending) {
    return ShellSortOf(p, n, bAscending != FALSE);
}
// Without a direction flag the order is descending.
int ShellSort(int* p, int n) {
    return ShellSortOf(p, n, false);
}
int ShellSort(double* p, int n) {
    return ShellSortOf(p, n, false);
}

// Returns how many roots were written. A near-zero a leads to the quadratic case, a near-zero b as
// well to the linear one, and a lone constant gives 0. Multiple roots are listed repeatedly, and
// the order is not sorted.
int SolveCubic(double a, double b, double c, double d, double roots[3]) {
    if (std::fabs(a) <= kGeoTolerance) {
        if (std::fabs(b) > kGeoTolerance) {
            const double bb = c / b;
            const double cc = d / b;
            const double disc = bb * bb / 4.0 - cc;
            if (disc < 0.0) return 0;
            roots[0] = -bb / 2.0 + std::sqrt(disc);
            roots[1] = -bb / 2.0 - std::sqrt(disc);
            return 2;
        }
        if (std::fabs(c) > kGeoTolerance) {
            roots[0] = -d / c;
            return 1;
        }
        return 0;
    }
    // Cardano on the reduced cubic y³ + p·y + q = 0 with x = y − b/(3a).
    const double b1 = b / a;
    const double p = c / a - b1 * b1 / 3.0;
    const double q = 2.0 * b1 * b1 * b1 / 27.0 - b1 * (c / a) / 3.0 + d / a;
    const double disc = q * q / 4.0 + p * p * p / 27.0;
    const double qh = -q / 2.0;
    const double s = b1 / 3.0;
    if (disc > 0.0) {
        roots[0] = CubeRoot(qh + std::sqrt(disc)) + CubeRoot(qh - std::sqrt(disc)) - s;
        return 1;
    }
    if (disc == 0.0) {
        roots[0] = 2.0 * CubeRoot(qh) - s;
        roots[1] = -CubeRoot(qh) - s;
        roots[2] = -CubeRoot(qh) - s;
        return 3;
    }
    // Clamped: rounding may carry the cosine a hair past ±1 near a double root.
    const double phi = std::acos(std::clamp(qh / std::sqrt(std::fabs(p * p * p) / 27.0), -1.0, 1.0));
    // Here disc is negative, which requires p < 0, so the division above is defined. For x³ - 6x²
    // + 11x - 6: p = -1, q = 0, phi = π/2 and s = -2, giving the roots 3, 1, 2.
    const double r = std::sqrt(std::fabs(p) / 3.0);
    roots[0] = 2.0 * r * std::cos(phi / 3.0) - s;
    roots[1] = -2.0 * r * std::cos(phi / 3.0 - std::numbers::pi / 3.0) - s;
    roots[2] = -2.0 * r * std::cos(phi / 3.0 + std::numbers::pi / 3.0) - s;
    return 3;
}

double RoundDecimals(double x, int n) {
    // Only the lower 16 bits of n count, taken without sign.
    const auto decimals = static_cast<std::uint16_t>(static_cast<std::uint32_t>(n) & 0xFFFFu);
    const double scale = std::pow(10.0, decimals);
    double whole = 0.0;
    const double frac = std::modf(x, &whole);
    // 0.51 also lifts halves stored slightly too small: 2.345 with n = 2 gives floor(34.5 + 0.51)
    // = 35, so 2.35. A negative frac is floored as well, so -1.25 with n = 1 gives -1.2.
    return whole + std::floor(scale * frac + 0.51) / scale;
}

double RoundedMod(double a, double b, int n) {
    return RoundDecimals(std::fmod(RoundDecimals(a, n), RoundDecimals(b, n)), n);
}

int RoundToFraction(int n, double* v) {
    // The tolerance stops a rounding error in log10 from adding a decimal at powers of ten; n =
    // 100 gives 2. n must be positive.
    const int decimals = static_cast<int>(std::ceil(std::log10(static_cast<double>(n)) - kGeoTolerance));
    const double step = 1.0 / n;
    // Working on the magnitude makes both signs round alike: for n = 100, 2.347 splits into 2.34
    // and 0.007, which is at least half a step, so it becomes 2.35, and -2.347 becomes -2.35.
    const double m = std::fabs(*v);
    const double e = std::trunc(m / step) * step;
    const double r = (m - e) + kGeoTolerance >= step / 2.0 ? e + step : e;
    const double rounded = RoundDecimals(r, decimals);
    *v = *v < 0.0 ? -rounded : rounded;
    return decimals;
}

double NormaliseAngle(double a) {
    // The reference plane's frame is the identity, so the unit vector's components are
    // its local coordinates; taken directly, a sine of −2e-16 at 2π keeps the angle at 2π.
    return AngleOfComponents(std::cos(a), std::sin(a));
}

// A boundary belongs to the next quadrant, so π/2 gives 1. An angle of 2π stays 2π when normalised
// and gives 3, not 0.
int GetQuadrant(double a) {
    a = NormaliseAngle(a);
    if (a < std::numbers::pi / 2.0) return 0;
    if (a < std::numbers::pi) return 1;
    if (a < 3.0 * std::numbers::pi / 2.0) return 2;
    return 3;
}

// rest is measured from the next multiple towards zero, without sign: 100° and -100° both leave
// 10°.
BOOL IsRightAngleMultiple(double x, double* rest) {
    double whole = 0.0;
    *rest = std::fabs(std::modf(x / (std::numbers::pi / 2.0), &whole) * (std::numbers::pi / 2.0));
    return *rest <= kGeoTolerance ? TRUE : FALSE;
}

// Accepts -60° to 120° and anything from 300° up, bounds included.
BOOL IsReadable(double a) {
    if (a < -std::numbers::pi / 3.0) return FALSE;
    if (a > 2.0 * std::numbers::pi / 3.0 && a < 5.0 * std::numbers::pi / 3.0) return FALSE;
    return TRUE;
}

// The half turn keeps the line's slope but flips its direction: 150° becomes 330°, 240° becomes
// 60°.
double MakeReadable(double a) {
    return NormaliseAngle(IsReadable(a) ? a : a + std::numbers::pi);
}

// A count below 1 is taken as a fixed number of segments whatever the sweep: -8 gives 8, and 0
// gives 0.
int SegmentCount(double sweep, int nPerCircle) {
    if (nPerCircle < 1) return std::abs(nPerCircle);
    const int k = static_cast<int>(sweep / (2.0 * std::numbers::pi) * nPerCircle);
    // A remaining piece needs a segment of its own: 100° at 12 per circle gives k = 3 with 10°
    // left, so 4. It also repairs a quotient truncated just below a whole number, where a full
    // segment is left over.
    return std::fabs(sweep - 2.0 * std::numbers::pi / nPerCircle * k) > kGeoTolerance ? k + 1 : k;
}

#include "connection/pemo/pemo_member_axes.h"

#include <algorithm>
#include <cmath>

namespace {

// Sines and cosines this close to zero are zero, so that a vertical member's axis is
// exactly vertical and comparisons with it are exact.
double SnappedToZero(double v) {
    return std::fabs(v) < 1e-5 ? 0.0 : v;
}

double AxisDot(const PemoAxes& a, int rowA, const PemoAxes& b, int rowB) {
    double sum = +0.0;
    for (int j = 0; j < 3; ++j) sum += a[3 * rowA + j] * b[3 * rowB + j];
    return sum;
}

}  // namespace

PemoAxes MemberAxes(double twist, double inclination, double plan) {
    const double sa = SnappedToZero(std::sin(twist)), ca = SnappedToZero(std::cos(twist));
    const double sb = SnappedToZero(std::sin(inclination)), cb = SnappedToZero(std::cos(inclination));
    const double sc = SnappedToZero(std::sin(plan)), cc = SnappedToZero(std::cos(plan));
    return {cb * cc,
            cb * sc,
            -sb,
            sa * sb * cc - ca * sc,
            sa * sb * sc + ca * cc,
            sa * cb,
            ca * sb * cc + sa * sc,
            ca * sb * sc - sa * cc,
            ca * cb};
}

int CPemoMemberAngle::Compare(int mode, int sense, double twist, double inclination, double plan,
                              double* angle) {
    const PemoAxes axes = MemberAxes(twist, inclination, plan);
    if (mode == 0) {
        m_sense = sense;
        m_axes = axes;
        if (angle) *angle = 0.0;
        return -1;
    }
    const double s = m_sense * sense;
    const double c = std::clamp(s * AxisDot(m_axes, 0, axes, 0), -1.0, 1.0);
    const double e = s * AxisDot(m_axes, 2, axes, 0);
    // a zero e (+0 or -0) counts as the reference's side
    const double a = std::acos(c);
    if (angle) *angle = e < 0.0 ? a : -a;
    const double d = AxisDot(m_axes, 1, axes, 1);
    if (std::fabs(std::fabs(d) - 1.0) < 1e-4) return d > 0.0 ? 1 : -1;
    return 0;
}

int TransformTriples(double* values, const PemoAxes& matrix, int count, int mode) {
    if (!values || count < 0 || (mode != 1 && mode != -1)) return 0;
    int done = 0;
    for (int k = 0; k + 2 < count; k += 3) {
        double r[3];
        for (int i = 0; i < 3; ++i) {
            r[i] = 0.0;
            for (int j = 0; j < 3; ++j)
                r[i] += matrix[static_cast<std::size_t>(i * (mode + 2) + j * (2 - mode))] * values[k + j];
        }
        for (int i = 0; i < 3; ++i) values[k + i] = r[i];
        done = k + 3;
    }
    return done;
}

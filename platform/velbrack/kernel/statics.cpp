#include "platform/velbrack/kernel/statics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/velbrack/kernel/unbounded.h"

namespace vlbk {

double FoldedToRightAngle(double angle) {
    const double a = std::fabs(std::fmod(angle, std::numbers::pi));
    return a > std::numbers::pi / 2 ? std::numbers::pi - a : a;
}

GrainAngles ForceGrainAngles(double n, double v, double m, double angle1, double angle2) {
    constexpr double kHalfPi = std::numbers::pi / 2;
    GrainAngles g;
    if (m != 0) {
        g.member1 = g.member2 = kHalfPi;
        return g;
    }
    const double a = std::atan2(std::fabs(v), std::fabs(n));
    g.member1 = g.member1b = g.member2 = g.member2b = a;
    const double d = std::fabs(angle1 - angle2);
    if (d == 0) return g;
    // |N| and |V| have lost the force's sign, so it may lie at a + d or a − d to the other
    // member's grain: the one nearer the right angle has the lower embedment strength
    // (EN 1995-1-1, eq. 8.31 with k_90 > 1)
    const double turned = std::max(FoldedToRightAngle(a + d), FoldedToRightAngle(a - d));
    if (angle1 == 0) {
        g.member2 = g.member2b = turned;
    } else if (angle2 == 0) {
        g.member1 = g.member1b = turned;
    }
    return g;
}

std::vector<Point> FastenerPositions(int layout, int anzF, int anzS, double aup, double aus, double radius,
                                     int maxCount) {
    std::vector<Point> pts;
    if (anzF <= 0) return pts;
    if (layout == 1) {
        const int n = std::min(anzF, maxCount);
        pts.reserve(n);
        for (int i = 0; i < n; ++i) {
            const double phi = 2 * std::numbers::pi * i / anzF;
            pts.push_back({radius * std::cos(phi), radius * std::sin(phi)});
        }
        return pts;
    }
    if (anzS <= 0) return pts;
    const long long total = static_cast<long long>(anzF) * anzS;
    pts.reserve(static_cast<std::size_t>(std::min<long long>(total, maxCount)));
    for (int s = 0; s < anzS; ++s) {
        const double shift = layout == 2 && s % 2 == 1 ? aup / 2 : 0;
        for (int f = 0; f < anzF; ++f) {
            if (static_cast<int>(pts.size()) >= maxCount) return pts;
            pts.push_back({f * aup + shift, s * aus});
        }
    }
    return pts;
}

Distribution DistributeForces(const std::vector<Point>& points, const std::vector<bool>& active, double n,
                              double v, double m, std::vector<Point>* forces) {
    Distribution r;
    if (forces) forces->assign(points.size(), Point{});
    auto on = [&active](std::size_t i) { return i >= active.size() || active[i]; };
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!on(i)) continue;
        ++r.active;
        r.centroid.x += points[i].x;
        r.centroid.y += points[i].y;
    }
    if (r.active == 0) return r;
    r.centroid.x /= r.active;
    r.centroid.y /= r.active;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!on(i)) continue;
        const double dx = points[i].x - r.centroid.x;
        const double dy = points[i].y - r.centroid.y;
        r.polarMoment += dx * dx + dy * dy;
    }
    const double mc = 100 * m;  // kNcm
    if (mc != 0 && !(r.polarMoment > 0)) {
        r.maxForce = kInf;
        return r;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!on(i)) continue;
        const double dx = points[i].x - r.centroid.x;
        const double dy = points[i].y - r.centroid.y;
        double fx = n / r.active;
        double fy = v / r.active;
        if (r.polarMoment > 0) {
            fx += -mc * dy / r.polarMoment;
            fy += mc * dx / r.polarMoment;
        }
        if (forces) (*forces)[i] = {fx, fy};
        const double f = std::hypot(fx, fy);
        if (f > r.maxForce) {
            r.maxForce = f;
            r.maxAngle = std::atan2(fy, fx);
        }
    }
    return r;
}

LeverShare LeverRule(double n, double v, double m, double a) {
    return {0.6 * n, LeverRuleShear(v, m, a)};
}

double LeverRuleShear(double v, double m, double a) {
    if (a > 0) return 0.6 * std::fabs(v) + 100 * std::fabs(m) / a;
    return m != 0 ? kInf : 0.6 * std::fabs(v);
}

BeamForces SimplySupportedPartialLoad(double q, double c, double g, double l, double overhang) {
    BeamForces b;
    if (l <= 0) return b;
    c = std::clamp(c, 0.0, l);
    const double lm = l / 100;
    const double cm = c / 100;
    const double om = std::max(overhang, 0.0) / 100;
    b.support = (q * cm + g * (lm + 2 * om)) / 2;
    // inside the span beside a support, or at the support's outer side
    b.shear = std::max((q * cm + g * lm) / 2, g * om);
    b.hogging = g * om * om / 2;
    b.span = q * cm * (2 * lm - cm) / 8 + g * lm * lm / 8 - b.hogging;
    b.moment = std::max(std::fabs(b.span), b.hogging);
    return b;
}

BeamForces SpanWithCantilevers(double q, double l, double c) {
    BeamForces b;
    if (l <= 0) return b;
    c = std::max(c, 0.0);
    const double lm = l / 100;
    const double cm = c / 100;
    b.support = q * (lm + 2 * cm) / 2;
    b.shear = std::max(q * cm, q * lm / 2);
    b.hogging = q * cm * cm / 2;
    b.span = q * lm * lm / 8 - b.hogging;
    b.moment = std::max(std::fabs(b.span), b.hogging);
    return b;
}

CompressionBlock RectangularBlock(double m, double stress, double width, double lever) {
    CompressionBlock r;
    const double mc = 100 * std::fabs(m);  // kNcm
    if (mc == 0) return r;
    const double unit = stress * width / 10;  // kN per cm of depth
    if (unit <= 0 || lever <= 0) {
        r.fits = false;
        r.depth = std::max(lever, 0.0);
        r.force = lever > 0 ? 2 * mc / lever : 0;
        return r;
    }
    const double disc = lever * lever - 2 * mc / unit;
    if (disc < 0) {
        r.fits = false;
        r.depth = lever;
        r.force = 2 * mc / lever;  // the lever arm left when the block reaches the tension row
        return r;
    }
    r.depth = lever - std::sqrt(disc);
    r.force = unit * r.depth;
    return r;
}

double SteelWeight(double volume) {
    return 78.5 * volume * 1e-6;
}

}  // namespace vlbk

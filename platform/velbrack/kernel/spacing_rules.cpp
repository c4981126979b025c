#include "platform/velbrack/kernel/spacing_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/velbrack/kernel/statics.h"

namespace vlbk {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;

// The angle the unloaded end sees: the force points away from it (90° ≤ β ≤ 270°).
double UnloadedEndAngle(double alpha) {
    return std::cos(alpha) > 0 ? kPi - alpha : alpha;
}

// a3,c rows of Tables 8.4, 8.5, 8.7, 8.8: a rule of sin β between 90°-150° and 210°-270°,
// a constant between 150° and 210°.
template <typename Rule>
double UnloadedEnd(double alpha, double middle, Rule rule) {
    double beta = std::fmod(UnloadedEndAngle(alpha), 2 * kPi);
    if (beta < 0) beta += 2 * kPi;
    if (beta >= 150 * kDeg && beta < 210 * kDeg) return middle;
    return rule(std::fabs(std::sin(beta)));
}

Spacings Nails(const SpacingInput& in, double alpha) {
    const double d = in.d;
    const double c = std::fabs(std::cos(alpha));
    const double ct = std::cos(alpha);  // a3,t uses the signed cosine
    const double s = std::fabs(std::sin(alpha));
    Spacings r;
    if (in.predrilled) {
        r.a1 = (4 + c) * d;
        r.a2 = (3 + s) * d;
        r.a3t = (7 + 5 * ct) * d;
        r.a3c = 7 * d;
        r.a4t = (d < 5 ? 3 + 2 * s : 3 + 4 * s) * d;
        r.a4c = 3 * d;
    } else if (in.rhoK <= 420) {
        r.a1 = (d < 5 ? 5 + 5 * c : 5 + 7 * c) * d;
        r.a2 = 5 * d;
        r.a3t = (10 + 5 * ct) * d;
        r.a3c = 10 * d;
        r.a4t = (d < 5 ? 5 + 2 * s : 5 + 5 * s) * d;
        r.a4c = 5 * d;
    } else {
        r.a1 = (7 + 8 * c) * d;
        r.a2 = 7 * d;
        r.a3t = (15 + 5 * ct) * d;
        r.a3c = 15 * d;
        r.a4t = (d < 5 ? 7 + 2 * s : 7 + 5 * s) * d;
        r.a4c = 7 * d;
    }
    // EN 1995-1-1, 8.3.1.3(1) panel-to-timber 0.85, 8.3.1.4(1) steel-to-timber 0.7 on the spacings
    const double f = in.steelToTimber ? 0.7 : (in.panelToTimber ? 0.85 : 1.0);
    r.a1 *= f;
    r.a2 *= f;
    return r;
}

Spacings Staples(const SpacingInput& in, double alpha) {
    const double d = in.d;
    const double c = std::fabs(std::cos(alpha));
    const double s = std::fabs(std::sin(alpha));
    return {(10 + 5 * c) * d, 15 * d, (15 + 5 * c) * d, 15 * d, (15 + 5 * s) * d, 10 * d, true};
}

Spacings Bolts(const SpacingInput& in, double alpha) {
    const double d = in.d;
    const double c = std::fabs(std::cos(alpha));
    const double s = std::fabs(std::sin(alpha));
    Spacings r;
    r.a1 = (4 + c) * d;
    r.a2 = 4 * d;
    r.a3t = std::max(7 * d, 80.0);
    r.a3c = UnloadedEnd(alpha, 4 * d, [d](double sb) { return std::max((1 + 6 * sb) * d, 4 * d); });
    r.a4t = std::max((2 + 2 * s) * d, 3 * d);
    r.a4c = 3 * d;
    return r;
}

Spacings Dowels(const SpacingInput& in, double alpha) {
    const double d = in.d;
    const double c = std::fabs(std::cos(alpha));
    const double s = std::fabs(std::sin(alpha));
    Spacings r;
    r.a1 = (3 + 2 * c) * d;
    r.a2 = 3 * d;
    r.a3t = std::max(7 * d, 80.0);
    const double a3t = r.a3t;
    r.a3c = UnloadedEnd(alpha, 3 * d, [d, a3t](double sb) { return std::max(a3t * sb, 3 * d); });
    r.a4t = std::max((2 + 2 * s) * d, 3 * d);
    r.a4c = 3 * d;
    return r;
}

Spacings Rings(const SpacingInput& in, double alpha) {
    const double dc = in.d;
    const double c = std::fabs(std::cos(alpha));
    const double s = std::fabs(std::sin(alpha));
    Spacings r;
    r.a1 = (1.2 + 0.8 * c) * dc;
    r.a2 = 1.2 * dc;
    r.a3t = 1.5 * dc;
    r.a3c = UnloadedEnd(alpha, 1.2 * dc, [dc](double sb) { return (0.4 + 1.6 * sb) * dc; });
    r.a4t = (0.6 + 0.2 * s) * dc;
    r.a4c = 0.6 * dc;
    return r;
}

Spacings Toothed(const SpacingInput& in, double alpha) {
    const double dc = in.d;
    const double c = std::fabs(std::cos(alpha));
    const double s = std::fabs(std::sin(alpha));
    Spacings r;
    r.a1 = (1.2 + 0.3 * c) * dc;
    r.a2 = 1.2 * dc;
    r.a3t = 2.0 * dc;
    r.a3c = UnloadedEnd(alpha, 1.2 * dc, [dc](double sb) { return (0.9 + 0.6 * sb) * dc; });
    r.a4t = (0.6 + 0.2 * s) * dc;
    r.a4c = 0.6 * dc;
    return r;
}

}  // namespace

Spacings MinimumSpacings(const SpacingInput& in, double alpha) {
    switch (in.kind) {
        case FastenerKind::Nail:
            return in.d <= 8 ? Nails(in, alpha) : Bolts(in, alpha);
        case FastenerKind::Screw:
            return in.d <= 6 ? Nails(in, alpha) : Bolts(in, alpha);  // EN 1995-1-1, 8.7.1(3), (4)
        case FastenerKind::Staple:
            return Staples(in, alpha);
        case FastenerKind::Bolt:
            return Bolts(in, alpha);
        case FastenerKind::Dowel:
        case FastenerKind::FittedBolt:
            return Dowels(in, alpha);
        case FastenerKind::Ring:
        case FastenerKind::ShearPlate:
            return Rings(in, alpha);
        case FastenerKind::ConnectorD: {
            Spacings r = Rings(in, alpha);
            r.covered = false;
            return r;
        }
        case FastenerKind::ToothedPlate:
        case FastenerKind::ToothedLarge:
            return Toothed(in, alpha);
        case FastenerKind::GluedRod:
            // no EN 1995-1-1 table: 5 d between rods, 2.5 d to ends and edges
            return {5 * in.d, 5 * in.d, 2.5 * in.d, 2.5 * in.d, 2.5 * in.d, 2.5 * in.d, false};
        case FastenerKind::Unknown:
            break;
    }
    Spacings none;
    none.covered = false;
    return none;
}

Spacings SpacingEnvelope(const SpacingInput& in) {
    // Every row of the tables is monotonic in |cos α| and |sin α| between 0° and 90°, except the
    // a3,c rows, which are monotonic in sin β; the ends of the range and its steps carry the maxima.
    Spacings env = MinimumSpacings(in, 0);
    for (int deg = 5; deg <= 90; deg += 5) {
        const Spacings s = MinimumSpacings(in, deg * kDeg);
        env.a1 = std::max(env.a1, s.a1);
        env.a2 = std::max(env.a2, s.a2);
        env.a3t = std::max(env.a3t, s.a3t);
        env.a3c = std::max(env.a3c, s.a3c);
        env.a4t = std::max(env.a4t, s.a4t);
        env.a4c = std::max(env.a4c, s.a4c);
    }
    return env;
}

double SteelHoleDiameter(double d) {
    if (d <= 0) return 0;
    if (d <= 14) return d + 1;
    if (d <= 24) return d + 2;
    return d + 3;
}

double SteelEdgeDistance(double d) {
    return 1.2 * SteelHoleDiameter(d);
}

AxialScrewSpacings AxialScrewMinimumSpacings(double d) {
    return {.a1 = 7 * d, .a2 = 5 * d, .a1CG = 10 * d, .a2CG = 4 * d};
}

double AxialScrewRowWidth(double d, int n) {
    if (n <= 0) return 0.0;
    const AxialScrewSpacings s = AxialScrewMinimumSpacings(d);
    return 2 * s.a2CG + (n - 1) * s.a2;
}

int AxialScrewsInOneSection(int n, double d, double width, double seat) {
    if (n <= 0) return 0;
    const AxialScrewSpacings s = AxialScrewMinimumSpacings(d);
    if (!(s.a1 > 0) || !(s.a2 > 0) || !std::isfinite(width) || !std::isfinite(seat)) return n;
    // a quotient a hair below a whole number counts as that number
    const auto fit = [](double room, double spacing) {
        const double q = room / spacing + 1;
        return q >= 1 ? std::floor(q + 1e-9) : 0.0;
    };
    const double across = fit(width - 2 * s.a2CG, s.a2);
    const double rows = fit(seat - 2 * s.a2CG, s.a1);
    if (across < 1 || rows < 1) return n;
    const int inRow = static_cast<int>(std::min(across, static_cast<double>(n)));
    if (std::ceil(static_cast<double>(n) / inRow) > rows) return n;
    return inRow;
}

double CatalogueSpacing(double at30, double at90, double alpha) {
    const double a = FoldedToRightAngle(alpha);
    if (a <= 30 * kDeg) return at30;
    return at30 + (at90 - at30) * (a - 30 * kDeg) / (60 * kDeg);
}

}  // namespace vlbk

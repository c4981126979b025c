#include "platform/velbrack/kernel/dowel_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/velbrack/kernel/statics.h"

namespace vlbk {

namespace {

constexpr double kHalfPi = std::numbers::pi / 2;

struct Candidate {
    double value;
    char mode;
    double rope = 0;  // the rope effect's part of value
};

// The rope effect adds F_ax,Rk/4, at most the given share of the Johansen part (EN 1995-1-1, 8.2.2(2)).
Candidate WithRope(double johansen, const JohansenInput& in, char mode) {
    const double rope = std::min(in.faxRk / 4.0, in.ropeShare * johansen);
    return {johansen + rope, mode, rope};
}

Johansen Smallest(std::initializer_list<Candidate> list) {
    Johansen best{0, '-'};
    bool first = true;
    for (const auto& c : list) {
        if (first || c.value < best.value) best = {c.value, c.mode, c.rope};
        first = false;
    }
    best.value = std::max(best.value, 0.0);
    if (best.value == 0) best.rope = 0;
    return best;
}

// Linear in the plate thickness between the thin (t ≤ 0.5 d) and thick (t ≥ d) values
// (EN 1995-1-1, 8.2.3(1)); the mode is the nearer one's.
Johansen BetweenThinAndThick(const Johansen& thin, const Johansen& thick, double t, double d) {
    if (t <= 0.5 * d) return thin;
    if (t >= d) return thick;
    const double w = (t - 0.5 * d) / (0.5 * d);
    return {thin.value + (thick.value - thin.value) * w, w < 0.5 ? thin.mode : thick.mode,
            thin.rope + (thick.rope - thin.rope) * w};
}

}  // namespace

Embedment EmbedmentStrength(const EmbedmentInput& in) {
    Embedment e;
    const double d = in.d;
    const double rho = in.rhoK;
    const double t = in.panelThickness;
    if (d <= 0) return e;
    const bool small = IsSmallDowelType(in.kind, d);
    const MaterialClass m = in.material;
    const bool solid = IsTimber(m) || m == MaterialClass::SolidWoodPanel;
    if (small) {
        if (solid) {
            // EN 1995-1-1, 8.3.1.1 (eq. 8.15, 8.16)
            e.fh0 = in.predrilled ? 0.082 * (1 - 0.01 * d) * rho : 0.082 * rho * std::pow(d, -0.3);
        } else if (m == MaterialClass::Plywood) {
            e.fh0 = 0.11 * rho * std::pow(d, -0.3);  // EN 1995-1-1, 8.3.1.3 (eq. 8.20)
        } else if (m == MaterialClass::Hardboard) {
            e.fh0 = 30 * std::pow(d, -0.3) * std::pow(t, 0.6);  // EN 1995-1-1, 8.3.1.3 (eq. 8.21)
        } else {
            // OSB and particleboard, EN 1995-1-1, 8.3.1.3 (eq. 8.22); other boards have no rule
            e.fh0 = 65 * std::pow(d, -0.7) * std::pow(t, 0.1);
            e.covered = m == MaterialClass::Osb || m == MaterialClass::Particleboard;
        }
        e.fh = e.fh0;
        return e;
    }
    if (solid) {
        // EN 1995-1-1, 8.5.1.1 (eq. 8.31-8.33)
        e.fh0 = 0.082 * (1 - 0.01 * d) * rho;
        if (m == MaterialClass::Lvl) {
            e.k90 = 1.30 + 0.015 * d;
        } else if (m == MaterialClass::Hardwood) {
            e.k90 = 0.90 + 0.015 * d;
        } else {
            e.k90 = 1.35 + 0.015 * d;
        }
        const double s = std::sin(in.alpha);
        const double c = std::cos(in.alpha);
        e.fh = e.fh0 / (e.k90 * s * s + c * c);
        return e;
    }
    if (m == MaterialClass::Plywood) {
        e.fh0 = 0.11 * (1 - 0.01 * d) * rho;  // EN 1995-1-1, 8.5.1.2 (eq. 8.36)
    } else {
        e.fh0 = 50 * std::pow(d, -0.6) * std::pow(t, 0.2);  // EN 1995-1-1, 8.5.1.2 (eq. 8.37)
        e.covered = m == MaterialClass::Osb || m == MaterialClass::Particleboard;
    }
    e.fh = e.fh0;
    return e;
}

double YieldMoment(FastenerKind kind, double d, double fu) {
    if (d <= 0) return 0;
    if (kind == FastenerKind::Staple) return 240 * std::pow(d, 2.6);  // EN 1995-1-1, 8.4 (eq. 8.29)
    return 0.3 * fu * std::pow(d, 2.6);  // EN 1995-1-1, eq. 8.14 (round nails), eq. 8.30
}

double ScrewEffectiveDiameter(double d) {
    return 1.1 * 0.7 * d;
}

double RopeEffectShare(FastenerKind kind) {
    switch (kind) {
        case FastenerKind::Nail:
            return 0.15;  // round nails
        case FastenerKind::Screw:
            return 1.0;
        case FastenerKind::Bolt:
        case FastenerKind::FittedBolt:
            return 0.25;
        case FastenerKind::Staple:
            return 0.5;  // "other nails"
        default:
            return 0.0;  // dowels, rods
    }
}

Johansen TimberSingleShear(const JohansenInput& in) {
    const double f1 = in.fh1, f2 = in.fh2, t1 = in.t1, t2 = in.t2, d = in.d, my = in.my;
    if (f1 <= 0 || f2 <= 0 || t1 <= 0 || t2 <= 0 || d <= 0) return {};
    const double b = f2 / f1;
    const double q = t2 / t1;
    const double c = f1 * t1 * d / (1 + b) *
                     (std::sqrt(b + 2 * b * b * (1 + q + q * q) + b * b * b * q * q) - b * (1 + q));
    const double dd = 1.05 * f1 * t1 * d / (2 + b) *
                      (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * my / (f1 * d * t1 * t1)) - b);
    const double ee = 1.05 * f1 * t2 * d / (1 + 2 * b) *
                      (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * my / (f1 * d * t2 * t2)) - b);
    const double f = 1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * my * f1 * d);
    return Smallest({{f1 * t1 * d, 'a'},
                     {f2 * t2 * d, 'b'},
                     WithRope(c, in, 'c'),
                     WithRope(dd, in, 'd'),
                     WithRope(ee, in, 'e'),
                     WithRope(f, in, 'f')});
}

Johansen TimberDoubleShear(const JohansenInput& in) {
    const double f1 = in.fh1, f2 = in.fh2, t1 = in.t1, t2 = in.t2, d = in.d, my = in.my;
    if (f1 <= 0 || f2 <= 0 || t1 <= 0 || t2 <= 0 || d <= 0) return {};
    const double b = f2 / f1;
    const double j = 1.05 * f1 * t1 * d / (2 + b) *
                     (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * my / (f1 * d * t1 * t1)) - b);
    const double k = 1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * my * f1 * d);
    return Smallest(
        {{f1 * t1 * d, 'g'}, {0.5 * f2 * t2 * d, 'h'}, WithRope(j, in, 'j'), WithRope(k, in, 'k')});
}

namespace {

// The hinge modes beside a steel plate (EN 1995-1-1, eq. 8.9-8.13) for timber f_h, t.
double OneHingeBesideSteel(double f, double t, double d, double my) {
    return f * t * d * (std::sqrt(2 + 4 * my / (f * d * t * t)) - 1);
}
double TwoHingesThinPlate(double f, double d, double my) {
    return 1.15 * std::sqrt(2 * my * f * d);
}
double TwoHingesThickPlate(double f, double d, double my) {
    return 2.3 * std::sqrt(my * f * d);
}

}  // namespace

Johansen SteelSingleShear(const JohansenInput& in) {
    const double f = in.fh1, t = in.t1, d = in.d, my = in.my;
    if (f <= 0 || t <= 0 || d <= 0) return {};
    const Johansen thin = Smallest({{0.4 * f * t * d, 'a'}, WithRope(TwoHingesThinPlate(f, d, my), in, 'b')});
    const Johansen thick = Smallest({{f * t * d, 'c'},
                                     WithRope(OneHingeBesideSteel(f, t, d, my), in, 'd'),
                                     WithRope(TwoHingesThickPlate(f, d, my), in, 'e')});
    return BetweenThinAndThick(thin, thick, in.tSteel, d);
}

Johansen SteelSlottedIn(const JohansenInput& in) {
    const double f = in.fh1, t = in.t1, d = in.d, my = in.my;
    if (f <= 0 || t <= 0 || d <= 0) return {};
    return Smallest({{f * t * d, 'f'},
                     WithRope(OneHingeBesideSteel(f, t, d, my), in, 'g'),
                     WithRope(TwoHingesThickPlate(f, d, my), in, 'h')});
}

Johansen SteelOuterPlates(const JohansenInput& in) {
    const double f = in.fh2, t = in.t2, d = in.d, my = in.my;
    if (f <= 0 || t <= 0 || d <= 0) return {};
    const Johansen thin = Smallest({{0.5 * f * t * d, 'j'}, WithRope(TwoHingesThinPlate(f, d, my), in, 'k')});
    const Johansen thick =
        Smallest({{0.5 * f * t * d, 'l'}, WithRope(TwoHingesThickPlate(f, d, my), in, 'm')});
    return BetweenThinAndThick(thin, thick, in.tSteel, d);
}

Johansen SteelTwoSlottedIn(const JohansenInput& in) {
    const Johansen outer = SteelSlottedIn(in);
    const Johansen inner = SteelOuterPlates(in);
    if (outer.value <= 0 || inner.value <= 0) return {};
    return {(outer.value + inner.value) / 2, inner.value < outer.value ? inner.mode : outer.mode,
            (outer.rope + inner.rope) / 2};
}

double EffectiveNumberInRow(FastenerKind kind, int n, double a1, double d, double alpha) {
    if (n <= 0) return 0;
    const double nn = n;
    double parallel = nn;
    if (n == 1) {
        parallel = 1;  // one fastener is fully effective whatever the spacing
    } else if (IsConnector(kind)) {
        // EN 1995-1-1, 8.9 (eq. 8.71), for 2 < n ≤ 20; more connectors in a row add nothing
        const double m = std::min(nn, 20.0);
        parallel = m > 2 ? 2 + (1 - m / 20) * (m - 2) : m;
    } else if (kind == FastenerKind::GluedRod) {
        parallel = nn;
    } else if (IsSmallDowelType(kind, d)) {
        // EN 1995-1-1, 8.3.1.1(8) Table 8.1: k_ef over a1/d, linear between the rows; below 7d
        // (without predrilling not permitted) the predrilled value of 4d is the lower bound
        const double r = d > 0 ? a1 / d : 0;
        double kef;
        if (r >= 14) {
            kef = 1.0;
        } else if (r >= 10) {
            kef = 0.85 + (r - 10) / 4 * 0.15;
        } else if (r >= 7) {
            kef = 0.7 + (r - 7) / 3 * 0.15;
        } else {
            kef = std::max(0.5, 0.5 + (r - 4) / 3 * 0.2);
        }
        parallel = std::pow(nn, kef);
    } else if (d > 0 && a1 > 0) {
        // EN 1995-1-1, 8.5.1.1(4) (eq. 8.34)
        parallel = std::min(nn, std::pow(nn, 0.9) * std::pow(a1 / (13 * d), 0.25));
    } else {
        parallel = 0.0;  // no spacing, no effective fastener
    }
    // EN 1995-1-1, 8.5.1.1(5): n_ef = n across the grain, linear in between
    const double a = FoldedToRightAngle(alpha);
    return parallel + (nn - parallel) * a / kHalfPi;
}

double MinThicknessSmallFastener(double d, double rhoK) {
    return std::max(7 * d, (13 * d - 30) * rhoK / 400);
}

double PredrillingThickness(double d, double rhoK) {
    return std::max(14 * d, (13 * d - 30) * rhoK / 200);
}

double UnpredrilledThickness(double d, double rhoK, bool softwood, double edge) {
    const bool edgesAllow = (rhoK <= 420 && edge > 10 * d) || (rhoK < 500 && edge > 14 * d);
    return softwood && edgesAllow ? MinThicknessSmallFastener(d, rhoK) : PredrillingThickness(d, rhoK);
}

namespace {

// √(M_y / (f_h d)) of the minimum thicknesses: a bearing f_h d too small to be a number (the
// product of denormal values) holds no moment, the thickness is infinite; without a moment 0.
double HingeRoot(double my, double fh, double d) {
    const double bearing = fh * d;
    if (!(bearing > 0)) return my > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return std::sqrt(my / bearing);
}

}  // namespace

double MinThicknessSideMember(double beta, double my, double fh1, double d) {
    if (beta <= 0 || fh1 <= 0 || d <= 0) return 0;
    // β/(1 + β) tends to 1: an embedment ratio beyond any number gives no NaN
    const double share = std::isinf(beta) ? 1.0 : beta / (1 + beta);
    return 1.15 * (2 * std::sqrt(share) + 2) * HingeRoot(my, fh1, d);
}

double MinThicknessMiddleMember(double beta, double my, double fh2, double d) {
    if (beta < 0 || fh2 <= 0 || d <= 0) return 0;
    const double root = HingeRoot(my, fh2, d);
    if (std::isinf(root)) return root;  // also against a ratio β beyond any number
    return 1.15 * (4 / std::sqrt(1 + beta)) * root;
}

namespace {

// Thickness where f_h t d (√(2 + 4 M/(f_h d t²)) − 1) reaches 2.3 √(M f_h d): with
// u = t √(f_h d / M), √(2u² + 4) − u = 2.3, so u = 2.3 + √(2 · 2.3² − 4).
double ThickPlateHingeFactor() {
    return 2.3 + std::sqrt(2 * 2.3 * 2.3 - 4);
}

double Interpolated(double thin, double thick, double tSteel, double d) {
    if (tSteel <= 0.5 * d) return thin;
    if (tSteel >= d) return thick;
    return thin + (thick - thin) * (tSteel - 0.5 * d) / (0.5 * d);
}

}  // namespace

double MinThicknessBesideSteel(double my, double fh, double d, double tSteel) {
    if (fh <= 0 || d <= 0) return 0;
    const double s = std::sqrt(my / (fh * d));
    // thin plate: 0.4 f_h t d = 1.15 √(2 M f_h d) (eq. 8.9); thick plate: eq. 8.10 (c) = (d)
    return Interpolated(1.15 * std::sqrt(2.0) / 0.4 * s, ThickPlateHingeFactor() * s, tSteel, d);
}

double MinThicknessSlottedIn(double my, double fh, double d) {
    if (fh <= 0 || d <= 0) return 0;
    return ThickPlateHingeFactor() * std::sqrt(my / (fh * d));  // eq. 8.11 (g) = (h)
}

double MinThicknessBetweenSteel(double my, double fh, double d, double tSteel) {
    if (fh <= 0 || d <= 0) return 0;
    const double s = std::sqrt(my / (fh * d));
    // 0.5 f_h t d = 1.15 √(2 M f_h d) (eq. 8.12) or = 2.3 √(M f_h d) (eq. 8.13)
    return Interpolated(2.3 * std::sqrt(2.0) * s, 4.6 * s, tSteel, d);
}

double MinThicknessConnector(double he, bool innerMember) {
    return (innerMember ? 3.75 : 2.25) * he;
}

}  // namespace vlbk

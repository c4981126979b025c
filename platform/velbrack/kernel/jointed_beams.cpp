#include "platform/velbrack/kernel/jointed_beams.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/velbrack/kernel/member_rules.h"

namespace vlbk {

double SlipModulus(FastenerKind kind, double d, double rhoM, bool predrilled) {
    switch (kind) {
        case FastenerKind::Nail:
            return predrilled ? std::pow(rhoM, 1.5) * d / 23 : std::pow(rhoM, 1.5) * std::pow(d, 0.8) / 30;
        case FastenerKind::Staple:
            return std::pow(rhoM, 1.5) * std::pow(d, 0.8) / 80;
        case FastenerKind::Ring:
        case FastenerKind::ShearPlate:
        case FastenerKind::ConnectorD:
        case FastenerKind::ToothedLarge:
            return rhoM * d / 2;
        case FastenerKind::ToothedPlate:
            return 1.5 * rhoM * d / 4;
        default:
            return std::pow(rhoM, 1.5) * d / 23;  // dowels, bolts, screws, predrilled nails
    }
}

double JointMeanDensity(double rho1, bool steel1, double rho2, bool steel2) {
    if (steel1 && steel2) return 0;
    if (!steel1 && !steel2) return std::sqrt(std::max(rho1, 0.0) * std::max(rho2, 0.0));  // 7.1(2)
    return steel1 ? rho2 : rho1;                                                          // 7.1(3)
}

double JointSlipModulus(FastenerKind kind, double d, double rho1, bool steel1, double rho2, bool steel2,
                        bool predrilled, bool ultimate) {
    if (d <= 0 || (steel1 && steel2)) return 0;
    double kser = SlipModulus(kind, d, JointMeanDensity(rho1, steel1, rho2, steel2), predrilled);
    if (steel1 || steel2) kser *= 2;            // 7.1(3)
    return ultimate ? 2.0 / 3.0 * kser : kser;  // 2.2.2(2)
}

double JointedGamma(double e, double area, double spacing, double k, double span) {
    if (!(k > 0) || !(span > 0)) return 0;
    return 1.0 / (1.0 + std::numbers::pi * std::numbers::pi * e * area * spacing / (k * span * span));
}

JointedBending EffectiveBending(const std::vector<JointedPart>& parts) {
    JointedBending r;
    double stiffness = 0, moment = 0;
    for (const JointedPart& p : parts) {
        stiffness += p.gamma * p.e * p.area;
        moment += p.gamma * p.e * p.area * p.position;
    }
    r.neutral = stiffness > 0 ? moment / stiffness : 0;
    for (const JointedPart& p : parts) {
        const double a = p.position - r.neutral;
        r.a.push_back(a);
        r.ei += p.e * p.inertia + p.gamma * p.e * p.area * a * a;
    }
    return r;
}

double PartNormalStress(const JointedPart& p, double a, double m, double ei) {
    return ei > 0 ? p.gamma * p.e * a * m / ei : 0;
}

double PartBendingStress(double e, double height, double m, double ei) {
    return ei > 0 ? 0.5 * e * height * m / ei : 0;
}

double JointShearFlow(const JointedPart& p, double a, double v, double ei) {
    return ei > 0 ? p.gamma * p.e * p.area * a * v / ei : 0;
}

double ShearStressAt(const std::vector<ShearStrip>& strips, double level, double neutral, double v,
                     double ei) {
    double s = 0, width = 0;
    for (const ShearStrip& st : strips) {
        const double top = st.part.position + st.height / 2;
        const double bottom = st.part.position - st.height / 2;
        if (st.joined) {
            if (bottom >= level) s += st.part.gamma * st.part.e * st.part.area * (st.part.position - neutral);
            continue;
        }
        if (bottom < level && top > level) width += st.width;
        const double p = std::clamp(top - level, 0.0, st.height);
        s += st.part.e * st.width * p * (top - p / 2 - neutral);
    }
    if (v == 0 || s == 0) return 0;
    // no web at the level or no stiffness: the shear has nothing to act on
    if (!(ei > 0) || !(width > 0)) return std::numeric_limits<double>::infinity();
    return std::fabs(v * s / (width * ei));
}

double BendingRedistributionFactor(MaterialClass c, bool rectangular) {
    const bool timber = c == MaterialClass::Softwood || c == MaterialClass::Hardwood ||
                        c == MaterialClass::Glulam || c == MaterialClass::Lvl;
    return timber && rectangular ? 0.7 : 1.0;
}

double BiaxialInteraction(double sigmaN, double smy, double smz, double ft0d, double fc0d, double fmyd,
                          double fmzd, double km) {
    const double my = Utilisation(std::fabs(smy), fmyd);
    const double mz = Utilisation(std::fabs(smz), fmzd);
    const double bending = std::max(my + km * mz, km * my + mz);  // eq. 6.11, 6.12
    if (sigmaN >= 0) return Utilisation(sigmaN, ft0d) + bending;  // eq. 6.17, 6.18
    const double c = Utilisation(-sigmaN, fc0d);
    return c * c + bending;  // eq. 6.19, 6.20
}

}  // namespace vlbk

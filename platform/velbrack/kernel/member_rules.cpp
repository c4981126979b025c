#include "platform/velbrack/kernel/member_rules.h"

#include <algorithm>
#include <cmath>

#include "platform/velbrack/kernel/unbounded.h"

namespace vlbk {

namespace {

// The stress on a section that is not there: unbounded, with the force's sign.
double NoSection(double force) {
    return force < 0 ? -kInf : kInf;
}

}  // namespace

Section RectangleWithHoles(double thickness, double height, double d0, const std::vector<double>& y) {
    Section s;
    if (thickness <= 0 || height <= 0) return s;
    s.area = thickness * height;
    s.inertia = thickness * height * height * height / 12;
    double removed = 0;
    for (double yi : y) {
        s.area -= thickness * d0;
        s.inertia -= thickness * d0 * d0 * d0 / 12 + thickness * d0 * yi * yi;
        removed += d0;
    }
    s.area = std::max(s.area, 0.0);
    s.inertia = std::max(s.inertia, 0.0);
    s.modulus = s.inertia / (height / 2);
    s.width = std::max(height - removed, 0.0);
    return s;
}

Section RectangleReducedWidth(double width, double depth, double holeWidth) {
    Section s;
    if (width <= 0 || depth <= 0) return s;
    s.width = std::max(width - holeWidth, 0.0);
    s.area = s.width * depth;
    s.inertia = s.width * depth * depth * depth / 12;
    s.modulus = s.width * depth * depth / 6;
    return s;
}

double AxialStress(double n, double area) {
    return area > 0 ? 10 * n / area : NoSection(n);
}

double BendingStress(double m, double modulus) {
    return modulus > 0 ? 1000 * m / modulus : NoSection(m);
}

double Utilisation(double stress, double strength) {
    if (strength > 0 || std::isnan(stress)) return stress / strength;
    return stress == 0 ? 0.0 : kInf;
}

double SizeFactor(MaterialClass c, double depth) {
    if (!(depth > 0)) return 1.0;
    if (c == MaterialClass::Softwood && depth < 15) return std::min(std::pow(15 / depth, 0.2), 1.3);
    if (c == MaterialClass::Glulam && depth < 60) return std::min(std::pow(60 / depth, 0.1), 1.1);
    return 1.0;
}

double BendingStrengthOver(double fmd, MaterialClass c, int norm, double h, double depth) {
    if (norm != 2) return fmd;
    return fmd * SizeFactor(c, depth) / SizeFactor(c, h);
}

double InteractionNM(double sigmaN, double sigmaM, double ft0d, double fc0d, double fmd) {
    const double bending = Utilisation(std::fabs(sigmaM), fmd);
    if (sigmaN >= 0) return Utilisation(sigmaN, ft0d) + bending;  // eq. 6.17
    const double c = Utilisation(-sigmaN, fc0d);
    // Compression holds alone (6.1.4, eq. 6.2) and with the bending (eq. 6.19): the larger
    // ratio is the utilisation; (σc/fc)² alone would give the square of the ratio compared.
    const double combined = c * c + bending;
    return std::isnan(combined) ? combined : std::max(c, combined);
}

double CrackFactor(MaterialClass c, int norm, int nad, double fvk, bool switchedOff) {
    if (switchedOff || norm == 0) return 1.0;
    const bool glulam = c == MaterialClass::Glulam;
    const bool solid = c == MaterialClass::Softwood || c == MaterialClass::Hardwood;
    if (!solid && !glulam) return 1.0;
    // DIN EN 1995-1-1/NA, NDP to 6.1.7(2); without a shear strength the EN value stands (the
    // check itself then has no resistance)
    if (norm == 2 && nad == 1 && fvk > 0) return std::min(1.0, (glulam ? 2.5 : 2.0) / fvk);
    return 0.67;
}

double ShearStress(double v, double width, double height, double kcr) {
    // The area itself decides: a product of tiny sizes that underflows has no section either.
    const double area = kcr * width * height;
    if (!(area > 0) || !(width > 0) || !(height > 0)) return kInf;
    return 1.5 * 10 * std::fabs(v) / area;
}

double OneSidedTensionFactor(int norm, int nad, bool stiffFasteners) {
    if (!(norm == 1 || (norm == 2 && nad == 1))) return 1.0;
    return stiffFasteners ? 0.4 : 2.0 / 3.0;
}

double ShearResistance(double width, double height, double kcr, double f) {
    const double area = kcr * width * height;
    if (!(area > 0) || !(width > 0) || !(height > 0)) return 0;
    return area * f / 1.5 / 10;
}

double TaperedTensionEdgeFactor(double fmd, double fvd, double ft90d, double tanAlpha) {
    if (!(fvd > 0) || !(ft90d > 0)) return 0;
    const double bend = fmd * tanAlpha / (0.75 * fvd);
    const double tension = fmd * tanAlpha * tanAlpha / ft90d;
    return 1 / std::sqrt(1 + bend * bend + tension * tension);
}

double CompressionPerpendicularFactor(MaterialClass c, SupportKind s, double l1, double h, double l) {
    if (s == SupportKind::General || l1 < 2 * h) return 1.0;
    const bool glulam = c == MaterialClass::Glulam;
    const bool softwood = c == MaterialClass::Softwood;
    if (!glulam && !softwood) return 1.0;
    if (s == SupportKind::Continuous) return glulam ? 1.5 : 1.25;
    if (l > 40.0) return 1.0;  // l ≤ 400 mm
    return glulam ? 1.75 : 1.5;
}

double EffectiveContactLength(double l, double freeLeft, double freeRight) {
    auto extension = [l](double free) {
        if (free <= 0) return 0.0;
        return std::min({3.0, l, free});
    };
    return l + extension(freeLeft) + extension(freeRight);
}

Bearing CompressionPerpendicular(double force, double area, double kc90, double fc90d) {
    Bearing b;
    b.area = area;
    b.stress = area > 0 ? 10 * std::fabs(force) / area : kInf;
    b.utilisation = Utilisation(b.stress, kc90 * fc90d);
    return b;
}

double CompressionAtAngle(double fc0d, double fc90d, double kc90, double alpha) {
    const double den90 = kc90 * fc90d;
    if (fc0d <= 0 || den90 <= 0) return 0.0;
    const double s = std::sin(alpha);
    const double c = std::cos(alpha);
    return fc0d / (fc0d / den90 * s * s + c * c);
}

double NotchFactor(MaterialClass c, double h, double alpha, double x, double i, bool notchOnSupportSide) {
    if (!notchOnSupportSide) return 1.0;
    if (h <= 0 || alpha <= 0 || alpha >= 1) return 1.0;
    const double kn = c == MaterialClass::Lvl ? 4.5 : (c == MaterialClass::Glulam ? 6.5 : 5.0);
    const double num = kn * (1 + 1.1 * std::pow(i, 1.5) / std::sqrt(h));
    const double den =
        std::sqrt(h) * (std::sqrt(alpha * (1 - alpha)) + 0.8 * x / h * std::sqrt(1 / alpha - alpha * alpha));
    return den > 0 ? std::min(1.0, num / den) : 1.0;
}

}  // namespace vlbk

#include "platform/plodwen/panel_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

namespace plodwen {

namespace {

// Values for the load-duration classes permanent, long, medium, short, instantaneous.
using DurationRow = std::array<double, 5>;

struct ModificationRows {
    std::array<std::string_view, 6> kinds;
    // Service classes 1, 2, 3; a row with has = false is missing (the material is not for
    // that class).
    std::array<DurationRow, 3> rows;
    std::array<bool, 3> has;
};

// EN 1995-1-1, Table 3.1. Gypsum boards, cement-bonded boards and fibreboards as national
// rules take them: simplification: those rows are not in EN 1995-1-1.
constexpr DurationRow kSolid1{0.60, 0.70, 0.80, 0.90, 1.10};
constexpr DurationRow kSolid3{0.50, 0.55, 0.65, 0.70, 0.90};
constexpr DurationRow kOsb2{0.30, 0.45, 0.65, 0.85, 1.10};
constexpr DurationRow kOsb3{0.40, 0.50, 0.70, 0.90, 1.10};
constexpr DurationRow kOsb3Sc2{0.30, 0.40, 0.55, 0.70, 0.90};
constexpr DurationRow kBoard2{0.20, 0.30, 0.45, 0.60, 0.80};
constexpr DurationRow kGypsum1{0.20, 0.40, 0.60, 0.80, 1.10};
constexpr DurationRow kGypsum2{0.15, 0.30, 0.45, 0.60, 0.80};
constexpr DurationRow kNone{};

constexpr ModificationRows kModification[] = {
    {{"NH", "LH", "BS", "FSH", "SH", "SH1"}, {kSolid1, kSolid1, kSolid3}, {true, true, true}},
    {{"O2"}, {kOsb2, kNone, kNone}, {true, false, false}},
    {{"O3", "O4"}, {kOsb3, kOsb3Sc2, kNone}, {true, true, false}},
    {{"SP4"}, {kOsb2, kNone, kNone}, {true, false, false}},
    {{"SP5"}, {kOsb2, kBoard2, kNone}, {true, true, false}},
    {{"SP6"}, {kOsb3, kNone, kNone}, {true, false, false}},
    {{"SP7", "SP", "ZS"}, {kOsb3, kOsb3Sc2, kNone}, {true, true, false}},
    {{"FHL", "FH1", "FH2"}, {kOsb2, kBoard2, kNone}, {true, true, false}},
    {{"GK", "XF"}, {kGypsum1, kGypsum2, kNone}, {true, true, false}},
};

const ModificationRows* RowsOf(const std::string& kind) {
    for (const auto& rows : kModification)
        for (std::string_view k : rows.kinds)
            if (!k.empty() && k == kind) return &rows;
    return nullptr;
}

}  // namespace

FastenerKind FastenerKindOfType(int type, bool* known) {
    *known = true;
    if (type == 27) return FastenerKind::Nail;
    if (type >= 29 && type <= 35) return FastenerKind::Screw;
    if (type == 36) return FastenerKind::Staple;
    *known = false;
    return FastenerKind::Nail;
}

int DurationRank(int loadClass) {
    constexpr int kRank[] = {0, 1, 2, 3, 5, 4};
    return loadClass >= 0 && loadClass <= 5 ? kRank[loadClass] : 0;
}

double ModificationFactor(const std::string& kind, int serviceClass, int loadClass, bool* noted) {
    const ModificationRows* rows = RowsOf(kind);
    if (!rows) {
        *noted = true;
        rows = &kModification[0];
    }
    int sc = std::clamp(serviceClass, 1, 3) - 1;
    // A class the material is not made for takes the nearest lower class's row.
    while (sc > 0 && !rows->has[sc]) {
        *noted = true;
        --sc;
    }
    const DurationRow& row = rows->rows[sc];
    if (loadClass == kShortInstantaneous) {
        // simplification: the wind class takes the mean of short and instantaneous.
        return 0.5 * (row[3] + row[4]);
    }
    return row[std::clamp(loadClass, kPermanent, kInstantaneous)];
}

int WindDurationClass(int norm, int nad, int loadClass) {
    if (loadClass != kShortInstantaneous) return loadClass;
    const bool ownClass = norm == 1 || (norm == 2 && nad == 1);
    return ownClass ? loadClass : 3;
}

double CrackFactor(const std::string& ribKind, int norm, int nad, double fvk) {
    const bool glulam = ribKind == "BS";
    if (!glulam && ribKind != "NH" && ribKind != "LH") return 1.0;
    if (norm == 2 && nad == 1 && fvk > 0.0) return std::min(1.0, (glulam ? 2.5 : 2.0) / fvk);
    return 0.67;
}

Buckling ColumnBuckling(double lambda, double fc0k, double e005, double betaC) {
    Buckling b;
    b.lambda = lambda;
    if (lambda <= 0.0 || fc0k <= 0.0 || e005 <= 0.0) {
        b.kc = lambda <= 0.0 ? 1.0 : 0.0;
        return b;
    }
    // (6.21) λ_rel = λ/π·√(f_c,0,k/E_0,05)
    b.lambdaRel = lambda / std::numbers::pi * std::sqrt(fc0k / e005);
    // (6.27) k = 0.5·(1 + β_c·(λ_rel − 0.3) + λ_rel²)
    b.k = 0.5 * (1.0 + betaC * (b.lambdaRel - 0.3) + b.lambdaRel * b.lambdaRel);
    // (6.25) k_c = 1/(k + √(k² − λ_rel²)); 6.3.2(2): no reduction for λ_rel ≤ 0.3
    if (b.lambdaRel <= 0.3) {
        b.kc = 1.0;
    } else {
        const double root = std::sqrt(std::max(0.0, b.k * b.k - b.lambdaRel * b.lambdaRel));
        b.kc = std::min(1.0, 1.0 / (b.k + root));
    }
    return b;
}

double RibFifthPercentileModulus(const std::string& ribKind, double e0, double e005) {
    if (e005 > 0.0) return e005;
    return e0 * (ribKind == "NH" ? 2.0 / 3.0 : 5.0 / 6.0);
}

double BearingFactor(const std::string& ribKind) {
    // 6.1.5(4): continuously supported softwood 1.25, glulam 1.5.
    if (ribKind == "NH") return 1.25;
    if (ribKind == "BS") return 1.5;
    return 1.0;
}

double RailBearingFactor(const std::string& kind, double l1, double railDepth) {
    return l1 >= 2.0 * railDepth ? BearingFactor(kind) : 1.0;
}

double EffectiveContactLength(double l, double clearLeft, double clearRight) {
    const auto extension = [l](double clear) { return std::clamp(std::min(clear / 2.0, l), 0.0, 3.0); };
    return l + extension(clearLeft) + extension(clearRight);
}

double TimberEmbedment(FastenerKind kind, double d, double rhoK) {
    if (d <= 0.0 || rhoK <= 0.0) return 0.0;
    // (8.32) screws above 6 mm as bolts, parallel to the grain
    if (kind == FastenerKind::Screw && d > 6.0) return 0.082 * (1.0 - 0.01 * d) * rhoK;
    // (8.15) without predrilling: the predrilled flag does not reach the engine
    return 0.082 * rhoK * std::pow(d, -0.3);
}

double SheathingEmbedment(const std::string& panelKind, double d, double t, double rhoK, bool* noted) {
    if (d <= 0.0 || t <= 0.0) return 0.0;
    // (8.20) plywood
    if (panelKind == "SH" || panelKind == "SH1") return 0.11 * rhoK * std::pow(d, -0.3);
    // (8.21) hardboard
    if (panelKind == "FHL" || panelKind == "FH1" || panelKind == "FH2")
        return 30.0 * std::pow(d, -0.3) * std::pow(t, 0.6);
    // simplification: gypsum boards are not covered by EN 1995-1-1; the form national rules use.
    if (panelKind == "GK" || panelKind == "XF") return 3.9 * std::pow(d, -0.6) * std::pow(t, 0.7);
    static constexpr std::string_view kParticle[] = {"O2",  "O3",  "O4",  "SP", "SP4",
                                                     "SP5", "SP6", "SP7", "ZS"};
    if (std::find(std::begin(kParticle), std::end(kParticle), panelKind) == std::end(kParticle))
        *noted = true;
    // (8.22) particleboard and OSB
    return 65.0 * std::pow(d, -0.7) * std::pow(t, 0.1);
}

double YieldMoment(FastenerKind kind, double d) {
    if (d <= 0.0) return 0.0;
    switch (kind) {
        case FastenerKind::Staple:
            return 240.0 * std::pow(d, 2.6);  // (8.29)
        case FastenerKind::Screw:
            return 0.3 * 400.0 * std::pow(d, 2.6);  // (8.14) with f_u = 400 N/mm²
        case FastenerKind::Nail:
            break;
    }
    return 0.3 * 600.0 * std::pow(d, 2.6);  // (8.14) with f_u = 600 N/mm²
}

double JohansenSingleShear(double fh1, double fh2, double t1, double t2, double d, double myRk,
                           double ropeEffect) {
    if (fh1 <= 0.0 || fh2 <= 0.0 || t1 <= 0.0 || t2 <= 0.0 || d <= 0.0 || myRk < 0.0) return 0.0;
    const double beta = fh2 / fh1;
    const double r = t2 / t1;
    const double a = fh1 * t1 * d;
    const double b = fh2 * t2 * d;
    const double c =
        a / (1.0 + beta) *
            (std::sqrt(beta + 2.0 * beta * beta * (1.0 + r + r * r) + beta * beta * beta * r * r) -
             beta * (1.0 + r)) +
        ropeEffect;
    const double dm =
        1.05 * a / (2.0 + beta) *
            (std::sqrt(2.0 * beta * (1.0 + beta) + 4.0 * beta * (2.0 + beta) * myRk / (fh1 * d * t1 * t1)) -
             beta) +
        ropeEffect;
    const double e = 1.05 * fh1 * t2 * d / (1.0 + 2.0 * beta) *
                         (std::sqrt(2.0 * beta * beta * (1.0 + beta) +
                                    4.0 * beta * (1.0 + 2.0 * beta) * myRk / (fh1 * d * t2 * t2)) -
                          beta) +
                     ropeEffect;
    const double f =
        1.15 * std::sqrt(2.0 * beta / (1.0 + beta)) * std::sqrt(2.0 * myRk * fh1 * d) + ropeEffect;
    return std::max(0.0, std::min({a, b, c, dm, e, f}));
}

double RopeEffectLimit(FastenerKind kind) {
    // 8.2.2(2): round nails 15 %, screws 100 %; staples as nails
    return kind == FastenerKind::Screw ? 1.0 : 0.15;
}

double SlipModulus(FastenerKind kind, double rhoM, double d) {
    if (rhoM <= 0.0 || d <= 0.0) return 0.0;
    const double rho15 = std::pow(rhoM, 1.5);
    if (kind == FastenerKind::Staple) return rho15 * std::pow(d, 0.8) / 80.0;
    if (kind == FastenerKind::Screw && d > 6.0) return rho15 * d / 23.0;
    // simplification: screws up to 6 mm take the row of nails without predrilling.
    return rho15 * std::pow(d, 0.8) / 30.0;
}

double ConnectionPartialFactor(int norm, int nad) {
    if (norm == 0) return 1.0;
    if (norm == 3) return 1.7;
    if (norm == 2 && nad == 5) return 1.5;
    return 1.3;
}

double StapleLateralFactor(double crownToGrainDegrees) {
    return crownToGrainDegrees > 30.0 ? 2.0 : 2.0 * 0.7;
}

double WeakerSideFactor(bool sameSheets, double kser1, double kser2) {
    if (sameSheets) return 1.0;
    const double larger = std::max(kser1, kser2), smaller = std::min(kser1, kser2);
    return larger > 0.0 && smaller >= kSimilarSlipRatio * larger ? 0.75 : 0.5;
}

double NarrowPanelFactor(double width, double height) {
    const double b0 = height / 2.0;
    if (b0 <= 0.0 || width >= b0) return 1.0;
    return std::max(0.0, width / b0);
}

double SheetStabilityKv2(bool twoSides) {
    return twoSides ? 0.5 : 0.33;
}

double RackingResistance(double ffRd, double width, double c, double spacing) {
    return spacing > 0.0 ? ffRd * width * c / spacing : 0.0;
}

EdgeSpacing WidestEdgeSpacing(double ribEdges, double head, double sill) {
    EdgeSpacing widest;
    widest.spacing = std::max({ribEdges, head, sill});
    const std::pair<double, int> edges[] = {{ribEdges, kRibEdges}, {head, kHeadEdge}, {sill, kSillEdge}};
    for (const auto& [spacing, edge] : edges)
        if (spacing == widest.spacing) widest.edges |= edge;
    return widest;
}

double BucklingUtilisation(double nc, double resistance, double sigmaM, double fmd) {
    return std::min(kNoResistance, Utilisation(nc, resistance) + Utilisation(sigmaM, fmd));
}

double CrossSectionUtilisation(double sigmaC, double fc0d, double sigmaM, double fmd) {
    const double c = Utilisation(sigmaC, fc0d);
    return std::min(kNoResistance, c * c + Utilisation(sigmaM, fmd));
}

double Utilisation(double demand, double resistance) {
    if (!(demand > 0.0)) return 0.0;
    if (!(resistance > 0.0)) return kNoResistance;
    return std::min(kNoResistance, demand / resistance);
}

}  // namespace plodwen

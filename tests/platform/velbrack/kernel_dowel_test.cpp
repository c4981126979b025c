#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/velbrack/kernel/connector_rules.h"
#include "platform/velbrack/kernel/dowel_rules.h"

namespace {

using namespace vlbk;

constexpr double kPi = std::numbers::pi;

struct EmbedmentCase {
    const char* what;
    EmbedmentInput in;
    double fh, k90;
};

// f_h by hand (N/mm²):
//  bolt d 12, ρ 350: f_h,0 = 0.082 (1 − 0.12) 350 = 25.256; k_90 = 1.35 + 0.015·12 = 1.53;
//    90°: 25.256/1.53 = 16.5072; 30°: 25.256/(1.53·0.25 + 0.75) = 22.3011
//  LVL k_90 = 1.30 + 0.18 = 1.48; hardwood k_90 = 0.90 + 0.18 = 1.08 (at 90°: 25.256/k_90)
//  nail d 4, ρ 350: 0.082·350·4^-0.3 = 18.9349; predrilled 0.082·0.96·350 = 27.552
//  plywood nail d 3, ρ 450: 0.11·450·3^-0.3 = 35.6015; OSB nail d 3, t 15: 65·3^-0.7·15^0.1 = 39.4946
//  hardboard nail d 3, t 6: 30·3^-0.3·6^0.6 = 63.2231; OSB bolt d 12, t 18: 50·12^-0.6·18^0.2 = 20.0685
const EmbedmentCase kEmbedment[] = {
    {"bolt 0°", {FastenerKind::Bolt, 12, 350, false, MaterialClass::Softwood, 0, 0}, 25.256, 1.53},
    {"bolt 90°", {FastenerKind::Bolt, 12, 350, false, MaterialClass::Softwood, kPi / 2, 0}, 16.507190, 1.53},
    {"bolt 30°", {FastenerKind::Bolt, 12, 350, false, MaterialClass::Glulam, kPi / 6, 0}, 22.301104, 1.53},
    {"LVL 90°", {FastenerKind::Dowel, 12, 350, false, MaterialClass::Lvl, kPi / 2, 0}, 25.256 / 1.48, 1.48},
    {"hardwood 90°",
     {FastenerKind::Dowel, 12, 350, false, MaterialClass::Hardwood, kPi / 2, 0},
     25.256 / 1.08,
     1.08},
    {"nail", {FastenerKind::Nail, 4, 350, false, MaterialClass::Softwood, kPi / 2, 0}, 18.934939, 1.0},
    {"nail predrilled", {FastenerKind::Nail, 4, 350, true, MaterialClass::Softwood, 0, 0}, 27.552, 1.0},
    {"plywood nail", {FastenerKind::Nail, 3, 450, false, MaterialClass::Plywood, 0, 12}, 35.601543, 1.0},
    {"OSB nail", {FastenerKind::Nail, 3, 550, false, MaterialClass::Osb, 0, 15}, 39.494590, 1.0},
    {"hardboard nail", {FastenerKind::Nail, 3, 850, false, MaterialClass::Hardboard, 0, 6}, 63.223077, 1.0},
    {"OSB bolt", {FastenerKind::Bolt, 12, 550, false, MaterialClass::Osb, kPi / 2, 18}, 20.068539, 1.0},
};

TEST(KernelDowelRules, EmbedmentStrength) {
    for (const auto& c : kEmbedment) {
        SCOPED_TRACE(c.what);
        const Embedment e = EmbedmentStrength(c.in);
        EXPECT_NEAR(e.fh, c.fh, 1e-5);
        EXPECT_NEAR(e.k90, c.k90, 1e-12);
        EXPECT_TRUE(e.covered);
    }
    // gypsum boards have no EN 1995-1-1 rule
    EXPECT_FALSE(
        EmbedmentStrength({FastenerKind::Nail, 3, 680, false, MaterialClass::Gypsum, 0, 12.5}).covered);
}

TEST(KernelDowelRules, YieldMoment) {
    // 0.3 · 400 · 12^2.6 = 76745.42 Nmm; staple 240 · 1.5^2.6 = 688.73; nail 0.3 · 600 · 8^2.6 = 40114.97
    EXPECT_NEAR(YieldMoment(FastenerKind::Bolt, 12, 400), 76745.4233, 1e-3);
    EXPECT_NEAR(YieldMoment(FastenerKind::Staple, 1.5, 0), 688.7292, 1e-3);
    EXPECT_NEAR(YieldMoment(FastenerKind::Nail, 8, 600), 40114.9700, 1e-3);
    EXPECT_DOUBLE_EQ(ScrewEffectiveDiameter(10), 7.7);  // 1.1 · 0.7 · 10
}

// Bolt d 12, f_u 400, ρ 350 parallel to the grain: f_h = 25.256, M_y = 76745.42 (above).
JohansenInput Bolt(double t1, double t2, double beta = 1.0) {
    JohansenInput in;
    in.fh1 = 25.256;
    in.fh2 = 25.256 * beta;
    in.t1 = t1;
    in.t2 = t2;
    in.d = 12;
    in.my = 76745.42328693614;
    return in;
}

struct ModeCase {
    const char* what;
    JohansenInput in;
    Johansen (*rule)(const JohansenInput&);
    char mode;
    double value;  // N per shear plane
};

// EN 1995-1-1 eq. 8.6, 8.7 by hand with f_h = 25.256, d = 12, M_y = 76745.42:
//  (a) t1 = 10: 25.256·10·12 = 3030.72;   (b) t2 = 10: the same
//  (c) t1 = t2 = 30, β = 1: 25.256·30·12/2 · (√(1 + 2·3 + 1) − 2) = 4546.08 · 0.828427 = 3766.10
//  (d) t1 = 45, t2 = 200: 1.05·25.256·45·12/3 · (√(4 + 12·76745.42/(25.256·12·2025)) − 1) = 6421.80
//  (e) t1 = 200, t2 = 45: the mirror image, 6421.80
//  (f) t1 = t2 = 120: 1.15 · √1 · √(2 · 76745.42 · 25.256 · 12) = 7843.54
//  (c) with β = 0.5, t1 = 20, t2 = 30: 2127.90
//  double shear: (g) t1 = 10: 3030.72; (h) t2 = 10: 0.5·25.256·10·12 = 1515.36;
//  (j) t1 = 40, t2 = 100: 6062.51; (k) t1 = t2 = 120: 7843.54
// Steel plates: thin (8.9) (a) t = 20: 0.4·25.256·20·12 = 2424.58; (b) t = 100: 7843.54
//  thick (8.10) (c) t = 5: 1515.36; (d) t = 40: 25.256·40·12·(√(2 + 4M/(f d 1600)) − 1) = 7548.57;
//  (e) t = 100: 2.3 √(M f d) = 11092.44
//  slotted-in (8.11) (f) t = 5: 1515.36; (g) t = 30: 6981.80; (h) t = 100: 11092.44
//  outer plates (8.12) (j) t2 = 20: 0.5·25.256·20·12 = 3030.72; (k) t2 = 100: 7843.54;
//  (8.13) (l) t2 = 20: 3030.72; (m) t2 = 100: 11092.44
JohansenInput Plate(double t, double tSteel) {
    JohansenInput in = Bolt(t, t);
    in.tSteel = tSteel;
    return in;
}

const ModeCase kModes[] = {
    {"a", Bolt(10, 100), TimberSingleShear, 'a', 3030.72},
    {"b", Bolt(100, 10), TimberSingleShear, 'b', 3030.72},
    {"c", Bolt(30, 30), TimberSingleShear, 'c', 3766.095983},
    {"c beta 0.5", Bolt(20, 30, 0.5), TimberSingleShear, 'c', 2127.904074},
    {"d", Bolt(45, 200), TimberSingleShear, 'd', 6421.797149},
    {"e", Bolt(200, 45), TimberSingleShear, 'e', 6421.797149},
    {"f", Bolt(120, 120), TimberSingleShear, 'f', 7843.537704},
    {"g", Bolt(10, 200), TimberDoubleShear, 'g', 3030.72},
    {"h", Bolt(200, 10), TimberDoubleShear, 'h', 1515.36},
    {"j", Bolt(40, 100), TimberDoubleShear, 'j', 6062.513300},
    {"k", Bolt(120, 120), TimberDoubleShear, 'k', 7843.537704},
    {"thin a", Plate(20, 5), SteelSingleShear, 'a', 2424.576},
    {"thin b", Plate(100, 5), SteelSingleShear, 'b', 7843.537704},
    {"thick c", Plate(5, 12), SteelSingleShear, 'c', 1515.36},
    {"thick d", Plate(40, 12), SteelSingleShear, 'd', 7548.571261},
    {"thick e", Plate(100, 15), SteelSingleShear, 'e', 11092.437398},
    {"slotted f", Plate(5, 8), SteelSlottedIn, 'f', 1515.36},
    {"slotted g", Plate(30, 8), SteelSlottedIn, 'g', 6981.803501},
    {"slotted h", Plate(100, 8), SteelSlottedIn, 'h', 11092.437398},
    {"outer j", Plate(20, 4), SteelOuterPlates, 'j', 3030.72},
    {"outer k", Plate(100, 4), SteelOuterPlates, 'k', 7843.537704},
    {"outer l", Plate(20, 14), SteelOuterPlates, 'l', 3030.72},
    {"outer m", Plate(100, 14), SteelOuterPlates, 'm', 11092.437398},
};

TEST(KernelDowelRules, EveryJohansenModeGoverns) {
    for (const auto& c : kModes) {
        SCOPED_TRACE(c.what);
        const Johansen j = c.rule(c.in);
        EXPECT_EQ(j.mode, c.mode);
        EXPECT_NEAR(j.value, c.value, 1e-5);
    }
}

// Published worked examples: the kernel's embedment strengths and yield moment feed its Johansen
// rule, and each printed figure must come out to the digits its source prints.
TEST(KernelDowelRules, PublishedWorkedExamples) {
    struct Case {
        const char* source;
        JohansenInput in;
        Johansen (*rule)(const JohansenInput&);
        char mode;
        double published, halfUnit;  // the printed value [N] and half a unit of its last digit
    };
    // J. Porteous, A. Kermani: Structural Timber Design to Eurocode 5, Blackwell 2007 (material values
    // of BS EN 338:2003), Example 10.13.4: truss node B, two 16 mm mild steel bolts, members 2 47 mm
    // and member 3 37 mm thick, both C18 (rho_k 320). Shear plane 2 taken as the double-shear joint
    // 3,2,3 (member 3 outside, member 2 in the middle) prints beta = 0.77, mode (g) 13.05 kN and mode
    // (h) 6.4 kN governing; (g) puts the force along member 3's grain, beta and (h) put it at 45 deg
    // to member 2's. The source leaves out (j) and (k) as incompatible with the other shear plane
    // (EN 1995-1-1, 8.1.3(2)); the kernel keeps them (f_u,k 400 N/mm², not printed in the example,
    // no rope effect) and both stay above (h), so the governing value compares like for like.
    const double d = 16;
    const Embedment member3 =
        EmbedmentStrength({FastenerKind::Bolt, d, 320, false, MaterialClass::Softwood, 0, 0});
    const Embedment member2 =
        EmbedmentStrength({FastenerKind::Bolt, d, 320, false, MaterialClass::Softwood, kPi / 4, 0});
    EXPECT_NEAR(member2.fh / member3.fh, 0.77, 0.005);  // beta_2,3, eq. 8.31-8.33
    EXPECT_NEAR(member3.fh * 37 * d, 13050, 5);         // mode (g), eq. 8.31
    JohansenInput node;
    node.fh1 = member3.fh;
    node.fh2 = member2.fh;
    node.t1 = 37;
    node.t2 = 47;
    node.d = d;
    node.my = YieldMoment(FastenerKind::Bolt, d, 400);

    const Case cases[] = {
        {"Porteous/Kermani Example 10.13.4, shear plane 2 as 3,2,3", node, TimberDoubleShear, 'h', 6400, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const Johansen j = c.rule(c.in);
        EXPECT_EQ(j.mode, c.mode);
        EXPECT_NEAR(j.value, c.published, c.halfUnit);
    }
}

TEST(KernelDowelRules, SteelPlateBetweenThinAndThickIsInterpolated) {
    // t_steel = 0.75 d = 9: halfway between thin (b) 7843.54 and thick (e) 11092.44 = 9467.99
    const Johansen j = SteelSingleShear(Plate(100, 9));
    EXPECT_NEAR(j.value, 9467.987551, 1e-5);
    EXPECT_EQ(j.mode, 'e');  // the nearer half is the thick plate's
    EXPECT_NEAR(SteelSingleShear(Plate(100, 7)).value, 7843.537704 + (11092.437398 - 7843.537704) / 6, 1e-5);
}

TEST(KernelDowelRules, RopeEffectIsLimitedToItsShare) {
    // mode (f) 7843.54: F_ax/4 = 2500 exceeds 25 % of it (1960.88) → 9804.42; F_ax = 4000 adds 1000
    JohansenInput in = Bolt(120, 120);
    in.ropeShare = RopeEffectShare(FastenerKind::Bolt);
    in.faxRk = 10000;
    EXPECT_NEAR(TimberSingleShear(in).value, 9804.422130, 1e-5);
    // the rope effect's part is reported beside the value it is inside of
    EXPECT_NEAR(TimberSingleShear(in).rope, 1960.884426, 1e-5);
    in.faxRk = 4000;
    EXPECT_NEAR(TimberSingleShear(in).value, 8843.537704, 1e-5);
    EXPECT_NEAR(TimberSingleShear(in).rope, 1000, 1e-9);
    // embedment modes take no rope effect: (a) stays 3030.72
    JohansenInput a = Bolt(10, 100);
    a.ropeShare = 1.0;
    a.faxRk = 10000;
    EXPECT_NEAR(TimberSingleShear(a).value, 3030.72, 1e-9);
    EXPECT_DOUBLE_EQ(TimberSingleShear(a).rope, 0.0);
    // between a thin and a thick plate the rope part is interpolated with the value: t_steel = 9
    // halfway, (b) 7843.54 + 1000 and (e) 11092.44 + 1000 → 1000
    JohansenInput plate = Plate(100, 9);
    plate.ropeShare = 1.0;
    plate.faxRk = 4000;
    EXPECT_NEAR(SteelSingleShear(plate).rope, 1000, 1e-9);
    EXPECT_NEAR(SteelSingleShear(plate).value, 9467.987551 + 1000, 1e-5);
    EXPECT_DOUBLE_EQ(RopeEffectShare(FastenerKind::Dowel), 0.0);
    EXPECT_DOUBLE_EQ(RopeEffectShare(FastenerKind::Screw), 1.0);
    EXPECT_DOUBLE_EQ(RopeEffectShare(FastenerKind::Nail), 0.15);
}

// A dowel between members of one timber whose grains cross at right angles (the dowel circle's
// frame corner): f_h,1 = f_h,0/(k90 sin²α + cos²α), f_h,2 = f_h,0/(k90 cos²α + sin²α) (eq. 8.31).
// The two-hinge modes take them only as 2 f_h,1 f_h,2/(f_h,1 + f_h,2) (eq. 8.6 f, 8.7 k:
// β f_h,1 · 2/(1 + β)), which is 2 f_h,0/(1 + k90) at every angle, so R_d is the same for every
// dowel; an embedment mode follows the angle. Bolt d 12, ρ 350 (f_h,0 25.256, k90 1.53),
// M_y 76745.42 Nmm: (k) = 1.15 √(2 · 76745.42 · 12 · 2 · 25.256/2.53) = 6973.76 N.
TEST(KernelDowelRules, TwoHingeModeAtRightAnglesDoesNotDependOnTheAngle) {
    const auto at = [](double degrees, double t1, double t2) {
        const double a = degrees * kPi / 180;
        JohansenInput in = Bolt(t1, t2);
        in.fh1 = EmbedmentStrength({FastenerKind::Bolt, 12, 350, false, MaterialClass::Softwood, a, 0}).fh;
        in.fh2 =
            EmbedmentStrength({FastenerKind::Bolt, 12, 350, false, MaterialClass::Softwood, kPi / 2 - a, 0})
                .fh;
        return TimberDoubleShear(in);
    };
    const double harmonic = 2 * 25.256 / (1 + 1.53);
    const double k = 1.15 * std::sqrt(2 * 76745.42328693614 * 12 * harmonic);
    EXPECT_NEAR(k, 6973.76, 0.01);
    for (const double degrees : {5.0, 26.3, 55.8, 85.0}) {
        SCOPED_TRACE(degrees);
        const Johansen thick = at(degrees, 120, 120);
        EXPECT_EQ(thick.mode, 'k');
        EXPECT_NEAR(thick.value, k, 0.01);
    }
    // thin side members: mode (g) f_h,1 t1 d follows the side member's angle
    const Johansen thin5 = at(5, 10, 200), thin85 = at(85, 10, 200);
    EXPECT_EQ(thin5.mode, 'g');
    EXPECT_EQ(thin85.mode, 'g');
    EXPECT_NEAR(thin5.value / thin85.value,
                (1.53 * 0.99619 * 0.99619 + 0.0871557 * 0.0871557) /
                    (1.53 * 0.0871557 * 0.0871557 + 0.99619 * 0.99619),
                1e-4);
}

struct NefCase {
    const char* what;
    FastenerKind kind;
    int n;
    double a1, d, alpha, expected;
};

// n_ef by hand: bolts n 4, a1 = 7d: 4^0.9 (7/13)^0.25 = 3.48220 · 0.85663 = 2.98293; at 90° n = 4,
// at 45° halfway 3.49146; a1 = 13 d · 4^0.4: n. Nails n 5: k_ef 0.85 at 10d → 5^0.85 = 3.92758;
// 12d → 0.925 → 4.43146; 8.5d → 0.775 → 3.48098; 14d → 5. Connectors: n 6 → 2 + 0.7 · 4 = 4.8;
// n 25 → the value at 20 = 2. One fastener counts 1; a row without spacing (a1 = 0) counts 0.
const NefCase kNef[] = {
    {"bolts 7d", FastenerKind::Bolt, 4, 84, 12, 0, 2.982927},
    {"bolts 7d 90°", FastenerKind::Bolt, 4, 84, 12, kPi / 2, 4.0},
    {"bolts 7d 45°", FastenerKind::Dowel, 4, 84, 12, kPi / 4, 3.491464},
    {"bolts wide", FastenerKind::Bolt, 4, 13 * 12 * 1.7411011265922482, 12, 0, 4.0},
    {"nails 10d", FastenerKind::Nail, 5, 40, 4, 0, 3.927575},
    {"nails 12d", FastenerKind::Nail, 5, 48, 4, 0, 4.431464},
    {"nails 8.5d", FastenerKind::Nail, 5, 34, 4, 0, 3.480982},
    {"nails 14d", FastenerKind::Nail, 5, 56, 4, 0, 5.0},
    {"connectors 6", FastenerKind::Ring, 6, 200, 65, 0, 4.8},
    {"connectors 25", FastenerKind::ShearPlate, 25, 200, 65, 0, 2.0},
    {"one bolt", FastenerKind::Bolt, 1, 0, 12, 0, 1.0},
    {"no spacing", FastenerKind::Bolt, 3, 0, 12, 0, 0.0},
};

TEST(KernelDowelRules, EffectiveNumberInRow) {
    for (const auto& c : kNef) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(EffectiveNumberInRow(c.kind, c.n, c.a1, c.d, c.alpha), c.expected, 1e-5);
    }
}

struct ThicknessCase {
    const char* what;
    double value, expected;
};

TEST(KernelDowelRules, MinimumThicknesses) {
    // √(M/(f_h d)) = √(76745.42/303.072) = 15.91305
    const double my = 76745.42328693614, fh = 25.256;
    const ThicknessCase cases[] = {
        // max(7·4, (13·4 − 30)·350/400 = 19.25) = 28; max(42, 48·450/400 = 54) = 54
        {"nail 4", MinThicknessSmallFastener(4, 350), 28.0},
        {"nail 6 dense", MinThicknessSmallFastener(6, 450), 54.0},
        // predrilling: max(14·4, 22·350/200 = 38.5) = 56
        {"predrill 4", PredrillingThickness(4, 350), 56.0},
        // without predrilling: softwood with edges beyond 10 d (ρ_k ≤ 420) or 14 d (ρ_k < 500)
        // takes eq. 8.18, everything else eq. 8.19
        {"unpredrilled softwood, edge 41 > 40", UnpredrilledThickness(4, 350, true, 41), 28.0},
        {"unpredrilled softwood, edge 40", UnpredrilledThickness(4, 350, true, 40), 56.0},
        {"unpredrilled dense softwood, edge 57 > 56", UnpredrilledThickness(4, 450, true, 57), 28.0},
        {"unpredrilled dense softwood, edge 50", UnpredrilledThickness(4, 450, true, 50), 56.0},
        // exactly 14 d is not beyond it
        {"unpredrilled dense softwood, edge 42 = 14·3", UnpredrilledThickness(3, 450, true, 42), 42.0},
        {"unpredrilled softwood of 500", UnpredrilledThickness(4, 500, true, 100), 56.0},
        {"unpredrilled glulam", UnpredrilledThickness(4, 350, false, 100), 56.0},
        // 1.15 (2√0.5 + 2) · 15.91305 = 62.4801; middle 1.15 · 4/√2 · 15.91305 = 51.7602
        {"side", MinThicknessSideMember(1, my, fh, 12), 62.480121},
        {"middle", MinThicknessMiddleMember(1, my, fh, 12), 51.760227},
        // thick plate: u = 2.3 + √(2·2.3² − 4) = 4.865151 → 77.4194; thin plate 1.15√2/0.4 = 4.06586
        // → 64.7003
        {"beside thick steel", MinThicknessBesideSteel(my, fh, 12, 12), 77.419376},
        {"beside thin steel", MinThicknessBesideSteel(my, fh, 12, 6), 64.700283},
        {"slotted", MinThicknessSlottedIn(my, fh, 12), 77.419376},
        // between plates: thick 4.6 · 15.91305 = 73.2000, thin 2.3√2 · 15.91305 = 51.7602
        {"between thick", MinThicknessBetweenSteel(my, fh, 12, 12), 73.200015},
        {"between thin", MinThicknessBetweenSteel(my, fh, 12, 6), 51.760227},
        // connectors h_e 15: 2.25·15 and 3.75·15
        {"connector outer", MinThicknessConnector(15, false), 33.75},
        {"connector inner", MinThicknessConnector(15, true), 56.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.value, c.expected, 1e-5);
    }
    // at the thick-plate thickness the one-hinge mode (d) and the two-hinge mode (e) meet
    const Johansen at = SteelSingleShear(Plate(77.419376, 12));
    EXPECT_NEAR(at.value, 11092.437398, 1e-3);
}

TEST(KernelDowelRules, ConnectorCapacity) {
    // ring d_c 65, h_e 15, t1 40, t2 60, ρ 350, a3,t 100: k1 = min(1, 40/45, 60/75) = 0.8,
    // k2 = min(1, 100/130) = 0.76923, k3 = 1; (a) 0.8·0.76923·35·65^1.5 = 11287.16, (b) 0.8·15·31.5·65 =
    // 24570 → F_0 = 11287.16; k_90 = 1.365; at 90° 11287.16/1.365 = 8268.98 (k2 does not apply:
    // 11287.16/0.76923/1.365)
    ConnectorInput in;
    in.kind = FastenerKind::Ring;
    in.dc = 65;
    in.he = 15;
    in.t1 = 40;
    in.t2 = 60;
    in.a3t = 100;
    in.rhoK = 350;
    const ConnectorCapacity c0 = ConnectorStrength(in);
    EXPECT_NEAR(c0.k1, 0.8, 1e-12);
    EXPECT_NEAR(c0.k2, 0.769231, 1e-6);
    EXPECT_NEAR(c0.value, 11287.160848, 1e-5);
    in.alpha = kPi / 2;
    EXPECT_NEAR(ConnectorStrength(in).value, 11287.160848 / 0.7692307692307693 / 1.365, 1e-5);
    // a shear plate on steel gets k4 = 1.1 and, alone in its plane, k_a = 1.25:
    // k2 = min(1.25, 100/130); (a) 0.8·0.76923·1·1.1·35·65^1.5 = 12415.88
    in.kind = FastenerKind::ShearPlate;
    in.alpha = 0;
    in.steelSide = true;
    in.singleInPlane = true;
    EXPECT_NEAR(ConnectorStrength(in).value, 11287.160848 * 1.1, 1e-5);
    // toothed plate C1-C9: 18 k1 k2 k3 d_c^1.5 + bolt; d_c 62, h_e 6.6, t 40/60, a3,t 100:
    // k1 = 1, k2 = min(1, 100/93) = 1, k3 = 1 → 18 · 62^1.5 = 8787.06 + 1000
    ConnectorInput tp;
    tp.kind = FastenerKind::ToothedPlate;
    tp.dc = 62;
    tp.he = 6.6;
    tp.t1 = 40;
    tp.t2 = 60;
    tp.a3t = 100;
    tp.rhoK = 350;
    tp.boltShare = 1000;
    EXPECT_NEAR(ConnectorStrength(tp).value, 18 * std::pow(62, 1.5) + 1000, 1e-6);
}

}  // namespace

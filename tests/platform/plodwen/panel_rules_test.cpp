// The engine's rules on their own, and the rule that a simplification never gives more than
// the full rule it stands for.
#include "platform/plodwen/panel_rules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/plodwen/panel_model.h"
#include "tests/platform/plodwen/plodwen_fixture.h"

using namespace plodwen;

// EN 1995-1-1, 2.4.1: a material keeps its γ_M in the fundamental combinations and takes 1.0 in
// the accidental, seismic and fire ones; the documents print γ_M by this rule.
TEST(PlodwenRules, PartialFactorOfTheCombinationsKind) {
    const std::pair<const char*, double> cases[] = {
        {"Ed", 1.3},         {"Ed,A", 1.0},    {"Ed,AE", 1.0},   {"Ed,fi,psi1", 1.0},
        {"Ed,fi,psi2", 1.0}, {"Ed,rare", 1.3}, {"Ed,perm", 1.3},
    };
    for (const auto& [kind, gammaM] : cases) EXPECT_EQ(PartialFactorOfKind(kind, 1.3), gammaM) << kind;
}

TEST(PlodwenRules, ModificationFactorTable) {
    struct Case {
        const char* kind;
        int serviceClass, loadClass;
        double kmod;
        bool noted;
    };
    const Case cases[] = {
        {"NH", 1, 0, 0.60, false}, {"BS", 3, 2, 0.65, false}, {"O3", 2, 3, 0.70, false},
        {"O2", 1, 1, 0.45, false}, {"GK", 2, 4, 0.80, false}, {"SP5", 2, 0, 0.20, false},
        {"NH", 1, 5, 1.00, false},  // wind: mean of 0.90 and 1.10
        {"O3", 3, 3, 0.70, true},   // no class-3 row: the class-2 row
        {"O2", 2, 3, 0.85, true},   // no class-2 row: the class-1 row
        {"XYZ", 1, 2, 0.80, true},  // unknown kind: solid timber
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " SC" + std::to_string(c.serviceClass));
        bool noted = false;
        EXPECT_DOUBLE_EQ(ModificationFactor(c.kind, c.serviceClass, c.loadClass, &noted), c.kmod);
        EXPECT_EQ(noted, c.noted);
    }
}

TEST(PlodwenRules, BucklingWithoutReductionBelowRelativeSlenderness03) {
    // λ = 10 with f_c,0,k 21 and E_0,05 7333: λ_rel = 0.170 ≤ 0.3.
    const Buckling stocky = ColumnBuckling(10.0, 21.0, 7333.0, 0.2);
    EXPECT_NEAR(stocky.lambdaRel, 10.0 / M_PI * std::sqrt(21.0 / 7333.0), 1e-12);
    EXPECT_EQ(stocky.kc, 1.0);
    // Slender: k_c falls with λ and stays above 0.
    double previous = 1.0;
    for (double lambda : {40.0, 80.0, 160.0, 320.0}) {
        const Buckling b = ColumnBuckling(lambda, 21.0, 7333.0, 0.2);
        EXPECT_LT(b.kc, previous);
        EXPECT_GT(b.kc, 0.0);
        previous = b.kc;
    }
}

// (6.21), (6.27), (6.25) by hand: a rib 16 cm deep over 263 cm, λ = 263/(16/√12) = 56.94, C24
// with f_c,0,k 21 and E_0,05 7400 (EN 338): λ_rel = 56.94/π·√(21/7400) = 0.9655,
// k = 0.5(1 + 0.2·0.6655 + 0.9655²) = 1.0327, k_c = 1/(1.0327 + √(1.0327² − 0.9655²)) = 0.7148.
TEST(PlodwenRules, BucklingByHandAndWithoutSlendernessOrStiffness) {
    struct Case {
        const char* what;
        double lambda, fc0k, e005;
        double lambdaRel, k, kc;
    };
    const Case cases[] = {
        {"C24 rib", 263 / (16 / std::sqrt(12.0)), 21, 7400, 0.9655, 1.0327, 0.7148},
        {"no slenderness: no reduction", 0, 21, 7400, 0, 0, 1},
        {"no stiffness: no resistance", 56.94, 21, 0, 0, 0, 0},
        {"no strength: no resistance", 56.94, 0, 7400, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Buckling b = ColumnBuckling(c.lambda, c.fc0k, c.e005, 0.2);
        EXPECT_NEAR(b.lambdaRel, c.lambdaRel, 1e-4);
        EXPECT_NEAR(b.k, c.k, 1e-4);
        EXPECT_NEAR(b.kc, c.kc, 1e-4);
    }
}

// (6.23) σ_c/(k_c f_c,0,d) + σ_m/f_m,d, as a force over the buckling resistance: 22.279 kN over
// 99.764 kN and 1000·0.2120/256 over 16.615 N/mm² give 0.2233 + 0.0498 = 0.2732. A rib without a
// resistance fails (the ceiling), never infinite.
TEST(PlodwenRules, BucklingUtilisationOfCompressionWithBending) {
    struct Case {
        double nc, resistance, sigmaM, fmd, expected;
    };
    const Case cases[] = {
        {22.279, 99.764, 1000 * 0.2120 / 256, 16.615, 22.279 / 99.764 + 1000 * 0.2120 / 256 / 16.615},
        {22.279, 0, 1000 * 0.2120 / 256, 16.615, kNoResistance},
        {22.279, 99.764, 1000 * 0.2120 / 256, 0, kNoResistance},
        {0, 0, 0, 16.615, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.nc << " / " << c.resistance << ", " << c.sigmaM << " / " << c.fmd);
        EXPECT_NEAR(BucklingUtilisation(c.nc, c.resistance, c.sigmaM, c.fmd), c.expected, 1e-12);
    }
}

TEST(PlodwenRules, RibFifthPercentileModulusTable) {
    struct Case {
        const char* kind;
        double e0, e005, expected;
    };
    const Case cases[] = {
        {"NH", 11000, 7400, 7400},              // C24, EN 338 Table 1: the material's own
        {"BS", 13600, 11300, 11300},            // GL 30 h, EN 14080 Table 4
        {"FSH", 13800, 11600, 11600},           // LVL 48 P
        {"NH", 11000, 0, 11000.0 * 2 / 3},      // none: 2/3 E_0 = 7333.3
        {"NH", 11000, -7400, 11000.0 * 2 / 3},  // a negative value is none
        {"BS", 13600, 0, 13600.0 * 5 / 6},      // 11333.3
        {"LH", 17000, 0, 17000.0 * 5 / 6},      // 14166.7
        {"FSH", 13800, 0, 11500},               // 5/6·13800
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.e005));
        EXPECT_NEAR(RibFifthPercentileModulus(c.kind, c.e0, c.e005), c.expected, 1e-9);
    }
}

TEST(PlodwenRules, NarrowPanelFactor) {
    const double cases[][3] = {
        {125, 250, 1.0}, {100, 250, 0.8}, {300, 250, 1.0}, {62.5, 250, 0.5}, {0, 250, 0.0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(NarrowPanelFactor(c[0], c[1]), c[2]) << c[0];
    EXPECT_DOUBLE_EQ(RackingResistance(0.4, 1.25, 0.8, 0.075), 0.4 * 1.25 * 0.8 / 0.075);
    EXPECT_EQ(RackingResistance(0.4, 1.25, 1.0, 0.0), 0.0);
}

TEST(PlodwenRules, UtilisationIsNeverInfinite) {
    EXPECT_EQ(Utilisation(0.0, 0.0), 0.0);
    EXPECT_EQ(Utilisation(1.0, 0.0), kNoResistance);
    EXPECT_EQ(Utilisation(1e300, 1e-300), kNoResistance);
    EXPECT_EQ(Utilisation(-2.0, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(Utilisation(1.0, 4.0), 0.25);
}

// Without the rope effect (the engine's simplification) a joint never resists more than with
// it (EN 1995-1-1 8.2.2 (8.6) with F_ax,Rk/4 limited by 8.2.2(2)).
TEST(PlodwenRules, RopeEffectLeftOutNeverGivesMore) {
    const double cases[][4] = {
        // d, t1, t2, F_ax,Rk (N)
        {2.8, 12, 48, 400}, {3.1, 15, 60, 800}, {5.0, 22, 80, 3000}, {8.0, 18, 100, 6000}, {2.0, 9, 20, 100},
    };
    for (const auto& c : cases) {
        for (FastenerKind kind : {FastenerKind::Nail, FastenerKind::Screw, FastenerKind::Staple}) {
            bool noted = false;
            const double fh1 = SheathingEmbedment("O3", c[0], c[1], 550, &noted);
            const double fh2 = TimberEmbedment(kind, c[0], 350);
            const double my = YieldMoment(kind, c[0]);
            const double plain = JohansenSingleShear(fh1, fh2, c[1], c[2], c[0], my, 0.0);
            const double rope = std::min(c[3] / 4.0, RopeEffectLimit(kind) * plain);
            const double full = JohansenSingleShear(fh1, fh2, c[1], c[2], c[0], my, rope);
            EXPECT_GT(plain, 0.0);
            EXPECT_LE(plain, full) << c[0];
        }
    }
}

TEST(PlodwenRules, WindClassByCodeAndAnnex) {
    // EN 1995-1-1 Table 2.2: wind is short-term (3); the German annex (code 2, annex 1) and
    // DIN 1052 (code 1) keep the class "kurz/sehr kurz" (5); other classes pass unchanged.
    struct Case {
        int norm, nad, loadClass, expected;
    };
    const Case cases[] = {{2, 0, 5, 3}, {2, 1, 5, 5}, {2, 2, 5, 3}, {2, 5, 5, 3}, {2, 7, 5, 3},
                          {1, 0, 5, 5}, {3, 0, 5, 3}, {0, 0, 5, 3}, {2, 0, 4, 4}, {2, 0, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.norm) + "/" + std::to_string(c.nad));
        EXPECT_EQ(WindDurationClass(c.norm, c.nad, c.loadClass), c.expected);
    }
}

TEST(PlodwenRules, CrackFactorByKindCodeAndAnnex) {
    // EN 1995-1-1, 6.1.7(2); DIN EN 1995-1-1/NA: 2.0/f_v,k solid timber, 2.5/f_v,k glulam, ≤ 1.0.
    EXPECT_DOUBLE_EQ(CrackFactor("NH", 2, 0, 4.0), 0.67);
    EXPECT_DOUBLE_EQ(CrackFactor("BS", 2, 0, 3.5), 0.67);
    EXPECT_DOUBLE_EQ(CrackFactor("LH", 2, 3, 4.0), 0.67);
    EXPECT_DOUBLE_EQ(CrackFactor("FSH", 2, 0, 4.5), 1.0);
    EXPECT_DOUBLE_EQ(CrackFactor("NH", 2, 1, 4.0), 0.5);
    EXPECT_DOUBLE_EQ(CrackFactor("BS", 2, 1, 3.5), 2.5 / 3.5);
    EXPECT_DOUBLE_EQ(CrackFactor("BS", 2, 1, 2.0), 1.0);
    EXPECT_DOUBLE_EQ(CrackFactor("FSH", 2, 1, 4.5), 1.0);
}

// The wind class takes the mean of short and instantaneous: never more than instantaneous
// (the full value where wind is taken as instantaneous), never less than short.
TEST(PlodwenRules, WindClassNeverAboveInstantaneous) {
    for (const char* kind : {"NH", "BS", "O2", "O3", "SP4", "SP5", "SP7", "FH1", "GK", "XF", "SH"}) {
        for (int sc = 1; sc <= 3; ++sc) {
            bool noted = false;
            const double wind = ModificationFactor(kind, sc, kShortInstantaneous, &noted);
            EXPECT_LE(wind, ModificationFactor(kind, sc, kInstantaneous, &noted)) << kind << sc;
            EXPECT_GE(wind, ModificationFactor(kind, sc, 3, &noted)) << kind << sc;
        }
    }
}

// The narrow-panel factor c of EN 1995-1-1 9.2.4.2(3) is applied under every code: a panel
// narrower than h/2 never gets the capacity of a wide one. The fastener takes γ_M of the
// connections of its code (2.4.1 Table 2.3: 1.3; code 0 1.0, code 3 1.7).
TEST(PlodwenRules, NarrowPanelReducedUnderEveryCode) {
    struct Code {
        int norm, nad;
        double gammaC;
    };
    const Code codes[] = {{1, 0, 1.3}, {2, 0, 1.3}, {2, 1, 1.3}, {2, 3, 1.3}, {0, 0, 1.0}, {3, 0, 1.7}};
    for (const Code& code : codes) {
        PanelSpec spec;
        spec.norm = code.norm;
        spec.nad = code.nad;
        spec.width = 100;
        spec.al = 50;
        const PDW_HANDLE h = OpenPanel(spec, kSampleLoads, {{"1.35*(1)+1.50*(2)", "Ed"}});
        double fb, fv0, fv90, sv0, sv90, u0, u90, uc;
        int status = -9;
        PDW_SINGLE_GetResultsPlanking(h, 0, 1, &fb, &fv0, &fv90, &sv0, &sv90, &u0, &u90, &uc, &status);
        // F_f,Rd·c/s = 0.4069·0.8/0.075 at γ_M 1.3 (the hand calculation's fastener).
        const double scale = 1.3 / code.gammaC;
        EXPECT_NEAR(fv0, 4.340066 * scale, 1e-5) << code.norm << "/" << code.nad;
        EXPECT_NEAR(fv90, 5.425082 * scale, 1e-5);
        PDW_CloseSession(h);
    }
}

// EN 1995-1-1 6.1.5: ribs closer than the 30 mm extensions share the sill between them, and
// k_c,90 of continuous support needs clear distances of twice the sill's depth.
TEST(PlodwenRules, CloseRibsGetNoMoreSillThanTheirClearDistance) {
    PanelSpec spec;
    spec.ribs = 2;
    spec.al = 50;
    spec.am = 7;  // clear distance 1 cm between the middle ribs
    const PDW_HANDLE h = OpenPanel(spec, kSampleLoads, {{"1.35*(1)", "Ed"}});
    double sigmaEdge, utilEdge, sigmaMiddle, utilMiddle, kc90Edge, kc90Middle, aefEdge, aefMiddle;
    int status = -9;
    PDW_SINGLE_GetResultsCillPressure(h, 0, &sigmaEdge, &utilEdge, &sigmaMiddle, &utilMiddle, &kc90Edge,
                                      &kc90Middle, &aefEdge, &aefMiddle, &status);
    EXPECT_DOUBLE_EQ(aefMiddle, 12 * (6 + 3 + 0.5));
    EXPECT_DOUBLE_EQ(kc90Middle, 1.0);
    EXPECT_DOUBLE_EQ(aefEdge, 12 * (6 + 3));
    EXPECT_DOUBLE_EQ(kc90Edge, 1.25);
    PDW_CloseSession(h);
}

// EN 1995-1-1 6.1.5(1): l_ef = l + 30 mm on each side where the rail runs on, each not more than
// l nor l1/2; 6.1.5(4): k_c,90 = 1.25 (solid softwood) or 1.5 (glulam) on continuous support
// with l1 ≥ 2 h of the rail that bears.
TEST(PlodwenRules, ContactLengthAndRailFactorTable) {
    struct Length {
        double l, left, right, lef;
    };
    const Length lengths[] = {
        {6, 56.5, 56.5, 12},  // 6 + 3 + 3
        {6, -1, 56.5, 9},     // the rail ends on the left: 6 + 0 + 3
        {6, 1, 1, 7},         // 6 + 0.5 + 0.5 (half the clear distance)
        {2, 56.5, 56.5, 6},   // 2 + 2 + 2: not more than l (3 cm would give 8)
        {2.5, -1, 50, 5},     // 2.5 + 0 + 2.5
    };
    for (const Length& c : lengths) {
        SCOPED_TRACE(testing::Message() << c.l << " " << c.left << " " << c.right);
        EXPECT_DOUBLE_EQ(EffectiveContactLength(c.l, c.left, c.right), c.lef);
    }
    struct Factor {
        const char* kind;
        double l1, depth, kc90;
    };
    const Factor factors[] = {
        {"NH", 56.5, 6, 1.25},  // 56.5 ≥ 12
        {"NH", 56.5, 30, 1.0},  // 56.5 < 60
        {"BS", 60, 30, 1.5},    // 60 ≥ 60
        {"LH", 100, 6, 1.0},    // no continuous-support value of its own
    };
    for (const Factor& c : factors) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.l1 << " " << c.depth);
        EXPECT_DOUBLE_EQ(RailBearingFactor(c.kind, c.l1, c.depth), c.kc90);
    }
}

// The head rail bears on the ribs by its own depth, the sill by its own. The sample panel's
// ribs stand 62.5 − 6 = 56.5 cm apart in the clear; a rail 30 cm deep needs 60 cm for
// k_c,90 = 1.25 (6.1.5(4)) and takes 1.0, a rail 6 cm deep 1.25. Both rails bear the same rib
// force over the same A_ef with the same f_c,90,d, so head/sill utilisation = k_c,90,sill /
// k_c,90,head: 1, 1.25/1.0 = 1.25 and 1.0/1.25 = 0.8.
TEST(PlodwenRules, EachRailBearsByItsOwnDepth) {
    struct Case {
        double head, sill, sillKc90, ratio;
    };
    const Case cases[] = {{6, 6, 1.25, 1.0}, {30, 6, 1.25, 1.25}, {6, 30, 1.0, 0.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "head " << c.head << ", sill " << c.sill);
        PanelSpec spec;
        spec.head = c.head;
        spec.sill = c.sill;
        const PDW_HANDLE h = OpenPanel(spec, kSampleLoads, {{"1.35*(1)", "Ed"}});
        int status = -9;
        double sigmaEdge, utilEdge, sigmaMiddle, utilMiddle, kc90Edge, kc90Middle, aefEdge, aefMiddle;
        PDW_SINGLE_GetResultsCillPressure(h, 0, &sigmaEdge, &utilEdge, &sigmaMiddle, &utilMiddle, &kc90Edge,
                                          &kc90Middle, &aefEdge, &aefMiddle, &status);
        EXPECT_DOUBLE_EQ(kc90Edge, c.sillKc90);
        double moment, sigma, strength, util, headUtil;
        PDW_SINGLE_GetResultsTopRibValues(h, 0, &moment, &sigma, &strength, &util, &headUtil, &status);
        const double sillUtil = std::max(utilEdge, utilMiddle);
        EXPECT_GT(sillUtil, 0.0);
        EXPECT_NEAR(headUtil, c.ratio * sillUtil, 1e-9);
        PDW_CloseSession(h);
    }
}

// A rib narrower than 3 cm adds no more than its own width on either side (6.1.5(1)): edge ribs
// 2 cm wide bear on 12·(2 + 2) = 48 cm², not 12·(2 + 3) = 60 cm².
TEST(PlodwenRules, NarrowRibsAddNoMoreThanTheirWidth) {
    PanelSpec spec;
    spec.edge = 2;
    const PDW_HANDLE h = OpenPanel(spec, kSampleLoads, {{"1.35*(1)", "Ed"}});
    int status = -9;
    double sigmaEdge, utilEdge, sigmaMiddle, utilMiddle, kc90Edge, kc90Middle, aefEdge, aefMiddle;
    PDW_SINGLE_GetResultsCillPressure(h, 0, &sigmaEdge, &utilEdge, &sigmaMiddle, &utilMiddle, &kc90Edge,
                                      &kc90Middle, &aefEdge, &aefMiddle, &status);
    EXPECT_DOUBLE_EQ(aefEdge, 48.0);
    EXPECT_DOUBLE_EQ(aefMiddle, 12 * (6 + 3 + 3));
    PDW_CloseSession(h);
}

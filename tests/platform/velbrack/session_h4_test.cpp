#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/velbrack/kernel/steel_rules.h"
#include "platform/velbrack/velbrack.h"
#include "tests/platform/velbrack/fixture_h1.h"

namespace {

using namespace vlbk;

TEST(KernelSteelRules, UltimateStrengthByGrade) {
    // EN 1993-1-1, Table 3.1 (t ≤ 40 mm)
    EXPECT_DOUBLE_EQ(SteelUltimateStrength(235), 360);
    EXPECT_DOUBLE_EQ(SteelUltimateStrength(275), 430);
    EXPECT_DOUBLE_EQ(SteelUltimateStrength(355), 490);
    EXPECT_DOUBLE_EQ(SteelUltimateStrength(300), 430);
    EXPECT_DOUBLE_EQ(SteelUltimateStrength(200), 360 * 200 / 235.0);
    EXPECT_DOUBLE_EQ(SteelUltimateStrength(0), 0);
}

// EN 1993-1-8, Table 3.4: F_b,Rd = k1 α_b f_u d t / γ_M2 for d 16, d0 18, t 8 mm, S 235.
TEST(KernelSteelRules, PlateBearingByTable34) {
    struct Case {
        const char* what;
        PlateHoleLayout at;
        double fub;
        double alphaB, k1;
    };
    const Case cases[] = {
        // end fastener governs α_d; k1 at its cap
        {"end", {30, 40, 0, 0}, 400, 30 / 54.0, 2.5},
        // inner fastener: p1/(3 d0) − 1/4 below e1/(3 d0)
        {"inner", {60, 40, 50, 0}, 400, 50 / 54.0 - 0.25, 2.5},
        // the fastener's f_ub below the plate's f_u
        {"weak fastener", {80, 40, 0, 0}, 300, 300 / 360.0, 2.5},
        // edge and inner rows across the force
        {"edge", {80, 25, 0, 0}, 400, 1.0, 2.8 * 25 / 18 - 1.7},
        {"rows", {80, 40, 0, 40}, 400, 1.0, 1.4 * 40 / 18 - 1.7},
    };
    for (const Case& c : cases) {
        const double expected = c.k1 * c.alphaB * 360 * 16 * 8 / 1.25 / 1000;
        EXPECT_NEAR(PlateBearingResistance(16, 18, 8, c.at, c.fub, 360, kGammaM2), expected, 1e-9) << c.what;
    }
    EXPECT_EQ(PlateBearingResistance(16, 18, 0, {30, 40, 0, 0}, 400, 360, kGammaM2), 0);
}

// A timber member 14/24 (C 24) between two steel plates 3 mm thick (S 235) with one fitted bolt
// of 16 mm (S 235) in each of two rows, the end distance 10 mm: the plates' bearing governs.
TEST(SessionSplicePlate, SteelPlatesBearAtTheirFasteners) {
    const VLBKHANDLE s = VLBK_StartSession(4);
    VLBK_SetCode(s, 2, 0);
    VLBK_SetDampness(s, 0);
    VLBK_DefineSystemValues(s, 20, 0, 0, 0.0);
    hanger_fixture::C24(s, 0, 14, 24);
    VLBK_SetBeam(s, 1, 0.3, 24, "Stahl", 0.0);
    VLBK_SetBeamSSD(s, 1, 9, 235);
    VLBK_SetGroupWithIndex(s, 0, 25, 16, 1, 2, 0, 6);
    VLBK_SetFastenerDistancesWithIndex(s, 0, 8, 1, 6, 4);
    VLBK_SetSpudedWithIndex(s, 0, 1);
    VLBK_BUTTSTRAP_SetType(s, 0, 1, 0, 1, 0);
    VLBK_SetLoadcase2(s, 20, 0, 0, 2);
    std::string text;
    VLBK_StartCalculation(s, &text);
    double db = 0, nefF = 0, nefS = 0, erfn = 0, relF = 0, rd = 0;
    std::string diameter;
    int anzF = 0, anzS = 0;
    ASSERT_TRUE(VLBK_GetResultsDiameterGroupWithIndex(s, 1, 0, &db, &diameter, &anzF, &anzS, &nefF, &nefS,
                                                      &erfn, &relF, &rd, &text));
    // k1 = min(2.8 e2/d0 − 1.7; 1.4 p2/d0 − 1.7; 2.5) = 2.5, α_b = e1/(3 d0) = 10/54
    const double fb = 2.5 * (10 / 54.0) * 360 * 16 * 3 / 1.25 / 1000;
    // each of the two plates bears half the force of each of the two fasteners
    EXPECT_NEAR(relF, 20.0 / 2 / 2 / fb, 1e-9);
    // the timber alone would carry more: n_ef 1 · 2 rows · R_d
    EXPECT_LT(20 / (nefF * nefS * rd), relF);
    EXPECT_NE(text.find("EN 1993-1-8 Table 3.4"), std::string::npos);
    VLBK_CloseSession(s);
}

TEST(SessionSplicePlate, UnknownKindAndTaskAreNoted) {
    const VLBKHANDLE s = VLBK_StartSession(4);
    EXPECT_TRUE(VLBK_BUTTSTRAP_SetType(s, 9, 1, -5, 1, 7));
    std::string text;
    VLBK_StartCalculation(s, &text);
    EXPECT_NE(text.find("kind 9 unknown"), std::string::npos);
    EXPECT_NE(text.find("group mode 7 unknown"), std::string::npos);
    EXPECT_NE(text.find("timber member or splice plate not defined"), std::string::npos);
    VLBK_CloseSession(s);
    EXPECT_FALSE(VLBK_BUTTSTRAP_SetType(s, 0, 1, 0, 1, 0));
}

}  // namespace

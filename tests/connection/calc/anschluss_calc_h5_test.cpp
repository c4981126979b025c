#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "connection/calc/anschluss_calc.h"
#include "platform/velbrack/velbrack.h"
#include "tests/connection/calc/fixture_h5.h"
#include "tests/connection/design/design_fixture.h"

namespace slotted_calc {
namespace {

class SlottedPlate : public ShippedMaterials {
protected:
    // The calculation object as the entries set it up for the sample.
    static void Prepare(CAnschlussCalc& calc, const SlottedSample& doc, bool native = true) {
        calc.m_hInput = doc.input;
        calc.m_hLoads = doc.input;
        calc.m_hResult = doc.result;
        calc.progname = native ? "ZARN" : "DOZO";
        calc.modulename = "H5";
        calc.SetCode(2, 0);
        calc.m_bNative = native ? 1 : 0;
        calc.SetInputFindings({calc.m_hInput, calc.m_hLoads, {}, {}});
    }
};

// The sample by hand (C 24, service class 1; load case 1 N = 60 kN, V = 5 kN medium-term, k_mod 0.8;
// dowels 12 mm S235 4 × 2 at 6/4 cm; one S235 plate 8 × 200 mm welded to an end plate, hinged).
//  EN 1995-1-1 8.2.3 eq. 8.11 with t1 = (160 − 8)/2 = 76 mm, f_h,α,k = 25.16402 (α = atan(5/60)),
//  M_y,Rk = 69070.88: modes f 22949.59, g 10766.82, h 10504.03 N → R_d = 2 · 0.8 · 10.50403/1.3 =
//  12.92804 kN per dowel (8 mm plate against d = 12: a slotted-in plate, eq. 8.11 holds for any
//  thickness); n_ef = 2.742273 + 1.257727 · 4.7636/90 = 2.808843 (8.5.1.1); relF = 60.20797/(2.808843 ·
//  2 · 12.92804) = 0.829018.
//  Timber beside the plate (6.1.2, 6.1.7): A_n = 15.2 · 24 − 2 · 15.2 · 1.2 = 328.32 cm², σ = 1.827485
//  over f_t,0,d = 0.8 · 14.5/1.3 = 8.923077: 0.204805; τ = 15 · 5/(0.67 · 15.2 · 21.6) = 0.340949 over
//  0.8 · 4/1.3 = 2.461538: 0.138510.
//  Plate (EN 1993-1-1 6.2.3): A_n = 13.92 cm², σ = 43.10345 over 235/1.25 = 188: 0.229274; τ = 5.387931
//  over 235/(1.1 √3) = 123.3425: 0.043682.
//  Welds (EN 1993-1-8 4.5.3.2): e = 5 + 8.4 + 3 · 6/2 = 22.4 cm, M = 1.12 kNm; A = 16 cm², W = 53.333 cm³;
//  σ⊥ = (3.75 + 2.1)/√2 = 4.136575 and 3.75/√2 = 2.651650, τ∥ = 0.3125 kN/cm²; σ_v,middle =
//  √(4 · 2.651650² + 3 · 0.3125²) = 5.330851, edge 8.290836, over f_u/(β_w γ_M2) = 36 kN/cm².
TEST_F(SlottedPlate, SampleMatchesHandCalculation) {
    SlottedSample doc;
    CAnschlussCalc calc;
    Prepare(calc, doc);
    ASSERT_TRUE(calc.CalculateSlottedPlate()) << calc.m_strFailure;
    EXPECT_EQ(ZVDOM_GetInt(doc.result, "maxLF"), 2);
    const ZVHANDLE g = doc.Group(1, 0);
    const ZVHANDLE set = doc.Set(1);
    struct Row {
        ZVHANDLE element;
        const char* key;
        double expected;
    } rows[] = {
        {g, "Rd", 12.92804},
        {g, "AnzEffF", 2.808843},
        {g, "AnzEffS", 2},
        {g, "vorhF", 60.20797},
        {g, "relF", 0.829018},
        {g, "effQ", 5},
        {g, "KFW2", 4.763642},
        {g, "A_Seite", 328.32},
        {g, "b", 21.6},
        {g, "Sigma0", 1.827485},
        {g, "rel_Sigma0", 0.204805},
        {g, "Schub0", 0.340949},
        {g, "rel_Schub0", 0.138510},
        {g, "A_Mitte", 13.92},
        {g, "Sigma1", 43.10345},
        {g, "rel_Sigma1", 0.229274},
        {g, "Schub1", 5.387931},
        {g, "rel_Schub1", 0.043682},
        {set, "N", 60},
        {set, "Q", 5},
        {set, "M", 1.12},
        {set, "aw", 0.4},
        {set, "al", 20},
        {set, "aA", 16},
        {set, "SR", 4.136575},
        {set, "SM", 2.651650},
        {set, "T", 0.3125},
        {set, "SVM", 5.330851},
        // the welds by both conditions of eq. 4.1 (S235: f_u 360, β_w 0.8): σ_v against
        // f_u/(β_w γ_M2) = 360/(0.8 · 1.25) = 36 kN/cm², 8.290836/36 and 5.330851/36; σ⊥ 4.136575
        // against 0.9 · 36/1.25 = 25.92 (0.159590) does not govern. The simplified method's
        // f_vw,d = 20.78461 gave 0.398893 and 0.256480, √3 times as much.
        {set, "rSR", 0.230301},
        {set, "rSM", 0.148079},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(ZVDOM_GetDouble(r.element, r.key), r.expected, 1e-5 * std::max(1.0, r.expected)) << r.key;
    EXPECT_EQ(ZVDOM_GetInt(g, "AnzF"), 4);
    EXPECT_EQ(ZVDOM_GetInt(g, "Durchm"), 2);  // "12 mm" in the dowels' list
    // the summary: the largest utilisation of set 0, the welds' included
    const ZVHANDLE summary = ZVDOM_FindFirstChild(doc.result, "result");
    ASSERT_NE(summary, 0);
    EXPECT_NEAR(ZVDOM_GetDouble(summary, "Value"), 0.829018, 1e-5);
    // group 1 is not used by an end plate: its results are there, all 0
    EXPECT_EQ(ZVDOM_GetDouble(doc.Group(1, 1), "relF"), 0);
}

// The engine hears of one plate (system 22, plate flag 0) or two (23, 1); the old code's steel
// values of the higher load class follow the plate's steel under the old code only, the plate's
// strengths for the welds under EN 1993 only.
TEST_F(SlottedPlate, PlateCountAndOldCodeSteelReachTheEngine) {
    const struct {
        int plates, norm;
        const char* system;
        const char* type;
        bool oldSteel;
    } cases[] = {
        {0, 2, "(22, ", "(0, ", false}, {1, 2, "(23, ", "(1, ", false}, {0, 0, "(22, ", "(0, ", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.plates) + " plates, code " + std::to_string(c.norm));
        SlottedSample doc;
        ZVDOM_SetInt(doc.anschluss, "Anz_Bleche", c.plates);
        CAnschlussCalc calc;
        Prepare(calc, doc);
        calc.SetCode(c.norm, 0);
        VLBK_EnableCallLog(TRUE);
        VLBK_ClearCallLog();
        calc.CalculateSlottedPlate();
        std::string log;
        VLBK_GetCallLog(0, &log);
        VLBK_EnableCallLog(FALSE);
        EXPECT_NE(log.find(std::string("VLBK_DefineSystemValues") + c.system), std::string::npos);
        EXPECT_NE(log.find(std::string("VLBK_SLOTTED_SetType") + c.type), std::string::npos);
        EXPECT_NE(log.find("VLBK_SLOTTED_SetSteel(0, "), std::string::npos);
        EXPECT_EQ(log.find("VLBK_SLOTTED_SetSteel1988(") != std::string::npos, c.oldSteel);
        // the plate's f_u and f_y for the welds' directional check, under EN 1993 only
        EXPECT_EQ(log.find("VLBK_SLOTTED_SetWeldSteel(") != std::string::npos, c.norm == 2);
    }
}

TEST_F(SlottedPlate, WeldUtilisationEntersTheSummary) {
    SlottedSample doc;
    ZVDOM_SetDouble(doc.blech, "aw", 1);  // a quarter of the throat: four times the weld stresses
    CAnschlussCalc calc;
    Prepare(calc, doc);
    ASSERT_TRUE(calc.CalculateSlottedPlate()) << calc.m_strFailure;
    EXPECT_NEAR(ZVDOM_GetDouble(doc.Set(1), "rSR"), 4 * 0.230301, 1e-5);
    // case 2 governs now: N = −40, V = 8, M = 8 · 0.224 = 1.792 kNm on A = 4 cm², W = 13.333 cm³:
    // σ⊥ = (10 + 13.44)/√2, τ∥ = 2, σ_v = √(4 σ⊥² + 3 τ∥²) = 33.32949 over 36: 0.925819 (σ⊥
    // 16.57458 over 25.92: 0.639451), above the fasteners' 0.829018
    const double rsr = ZVDOM_GetDouble(doc.Set(0), "rSR");
    EXPECT_NEAR(rsr, std::sqrt(4 * std::pow(23.44 / std::sqrt(2.0), 2) + 12) / 36, 1e-5);
    EXPECT_DOUBLE_EQ(rsr, ZVDOM_GetDouble(doc.Set(2), "rSR"));
    EXPECT_NEAR(ZVDOM_GetDouble(ZVDOM_FindFirstChild(doc.result, "result"), "Value"), rsr, 1e-12);
}

// A weld of no length or no throat at a loaded end plate cannot be verified: the calculation is
// refused and the position keeps what it had.
TEST_F(SlottedPlate, WeldOfZeroSizeRefusesAndLeavesTheFile) {
    for (const char* key : {"aw", "h"}) {
        SlottedSample doc;
        ZVDOM_SetDouble(doc.blech, key, 0);
        CAnschlussCalc calc;
        Prepare(calc, doc);
        EXPECT_FALSE(calc.CalculateSlottedPlate()) << key;
        EXPECT_NE(calc.m_strFailure.find("keine endliche Zahl"), std::string::npos) << calc.m_strFailure;
        EXPECT_EQ(doc.Set(0), 0) << key;
        EXPECT_EQ(ZVDOM_FindFirstChild(doc.result, "result"), 0);
    }
}

// Without an end plate the weld is not needed: a throat of 0 is no obstacle.
TEST_F(SlottedPlate, SpliceNeedsNoWeld) {
    SlottedSample doc;
    ZVDOM_SetInt(doc.anschluss, "System", 0);
    ZVDOM_SetDouble(doc.blech, "aw", 0);
    CAnschlussCalc calc;
    Prepare(calc, doc);
    ASSERT_TRUE(calc.CalculateSlottedPlate()) << calc.m_strFailure;
    EXPECT_EQ(ZVDOM_GetDouble(doc.Set(1), "rSM"), 0);
    // the shear passes between the fastener centres of both sides: 2 (8.4 + 9) = 34.8 cm
    EXPECT_NEAR(ZVDOM_GetDouble(doc.Group(1, 1), "exM"), 5 * 0.348, 1e-9);
}

TEST_F(SlottedPlate, RefusesIncompleteInput) {
    for (const char* missing : {"blech", "anschluss", "balken"}) {
        SlottedSample doc;
        ZVDOM_DeleteElement(ZVDOM_FindFirstChild(doc.input, missing));
        CAnschlussCalc calc;
        Prepare(calc, doc);
        EXPECT_FALSE(calc.CalculateSlottedPlate()) << missing;
        EXPECT_NE(calc.m_strFailure.find(missing), std::string::npos) << calc.m_strFailure;
        EXPECT_EQ(doc.Set(0), 0);
    }
    SlottedSample doc;
    ZVDOM_SetDouble(doc.Load(1), "Qz", std::nan(""));
    CAnschlussCalc calc;
    Prepare(calc, doc);
    EXPECT_FALSE(calc.CalculateSlottedPlate());
    EXPECT_NE(calc.m_strFailure.find("Qz"), std::string::npos);
}

// A rigid connection without a distance between its two groups takes no moment: never verified.
TEST_F(SlottedPlate, RigidWithoutDistanceRefuses) {
    SlottedSample doc;
    ZVDOM_SetString(doc.anschluss, "Art", "");
    ZVDOM_SetInt(doc.anschluss, "System", 0);
    ZVDOM_SetDouble(doc.Load(0), "My", 2);
    CAnschlussCalc calc;
    Prepare(calc, doc);
    EXPECT_FALSE(calc.CalculateSlottedPlate());
    EXPECT_NE(calc.m_strFailure.find("effQ"), std::string::npos) << calc.m_strFailure;
}

// A position of the member program: its results in a fresh "all", the summary beside it.
TEST_F(SlottedPlate, ForeignPositionWritesIntoAll) {
    SlottedSample doc;
    ZVDOM_SetInt(doc.anschluss, "Art", 0);  // hinged
    for (int i = 0; i < 2; ++i) {
        const ZVHANDLE l = doc.Load(i);
        ZVDOM_SetDouble(l, "N", ZVDOM_GetDouble(l, "Nb"));
        ZVDOM_SetDouble(l, "Q", ZVDOM_GetDouble(l, "Qz"));
        ZVDOM_SetInt(l, "kled", ZVDOM_GetInt(l, "HZ"));
    }
    ZVDOM_SetDouble(doc.input, "b", 16);
    ZVDOM_SetDouble(doc.input, "h", 24);
    CAnschlussCalc calc;
    Prepare(calc, doc, false);
    ASSERT_TRUE(calc.CalculateSlottedPlate()) << calc.m_strFailure;
    const ZVHANDLE all = ZVDOM_FindFirstChild(doc.result, "all");
    ASSERT_NE(all, 0);
    const ZVHANDLE g = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(all, "LF_1"), "Erg_0");
    EXPECT_NEAR(ZVDOM_GetDouble(g, "relF"), 0.829018, 1e-5);
    EXPECT_NEAR(ZVDOM_GetDouble(ZVDOM_FindFirstChild(doc.result, "result"), "Value"), 0.829018, 1e-5);
}

}  // namespace
}  // namespace slotted_calc

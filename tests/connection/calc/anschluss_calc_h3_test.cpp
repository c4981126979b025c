#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "connection/calc/anschluss_calc.h"
#include "tests/connection/calc/fixture_h3.h"
#include "tests/connection/design/design_fixture.h"

namespace circle_calc_test {

class DowelCircle : public ShippedMaterials {
protected:
    // The calculation object as the entries set it up for a native position.
    static void Prepare(CAnschlussCalc& calc, const CircleDocument& doc, const CircleSpec& s) {
        calc.m_hInput = doc.input;
        calc.m_hLoads = doc.input;
        calc.m_hResult = doc.result;
        calc.progname = "ZARN";
        calc.modulename = "H3";
        calc.SetCode(s.norm, s.nad);
        calc.m_bNative = 1;
        calc.SetInputFindings({calc.m_hInput, calc.m_hLoads, {}, {}});
    }
    static double Value(ZVHANDLE e, const char* key) { return ZVDOM_GetDouble(e, key); }
};

// Hand calculation of the sample: 10 dowels Ø 16 mm S235 on r = 16 cm; column 2 × 12/50 and beam
// 14/50 GL 24 h (ρ_k 385, f_v,k 3.5, γ_M 1.25 of glulam for the members); N = −10, Q = 20 kN,
// M = 15 kNm medium-term, service class 1: k_mod 0.8 (EN 1995-1-1, Table 3.1).
//  statics: H = N = −10, V = Q = 20 (horizontal beam); I_p = n r² = 10 · 16² = 2560 cm²
//   DH = H/n = −1, DV = V/n = 2, DM = 100 M/(n r) = 1500/160 = 9.375 kN
//  dowel 1 at 36°: F = (−1 − 9.375 sin 36°, 2 + 9.375 cos 36°) = (−6.5106, 9.5847), |F| = 11.5866 kN
//   at 124.19°: α_beam = 55.81°, α_column = 34.19°
//  EN 1995-1-1, 8.5.1.1: f_h,0,k = 0.082 · 0.84 · 385 = 26.5188; k_90 = 1.59 (eq. 8.33);
//   f_h,α,k = f_h,0,k/(k_90 sin²α + cos²α) (eq. 8.31): 19.8468 (beam), 23.7553 (column)
//  M_y,Rk = 0.3 · 360 · 16^2.6 = 145927 Nmm (eq. 8.30)
//  eq. 8.7, mode k: F_v,Rk = 1.15 √(2β/(1+β)) √(2 M_y f_h,1 d) = 11245.6 N per shear plane
//  R_d = k_mod · 2 · 11.2456/1.3 = 13.8407 kN (eq. 2.17, γ_M 1.3 of connections)
//  n_ef = n = 10: a ring has no row along the grain (8.5.1.1(4) does not apply)
//  utilisation F/R_d = 11.5866/13.8407 = 0.8371 (the largest of the ten)
//  erfn = max(2, ⌈(√(10² + 20²) + 1500/16)/R_d,min⌉) = ⌈116.1107/12.4910⌉ = 10
//  shear (6.1.7): V_beam = 1500/(π 16) + 20/2 = 39.8416; τ = 1.5 · 39.8416 · 10/(0.67 · 14 · 46.8)
//   = 1.3614; f_v,d = 0.8 · 3.5/1.25 = 2.24 → 0.6078; column V = 29.8416 + 10/2 = 34.8416,
//   τ = 1.5 · 17.4208 · 10/(0.67 · 12 · 46.8) = 0.6945 → 0.3100
TEST_F(DowelCircle, SampleMatchesHandCalculation) {
    const CircleSpec s;
    CircleDocument doc(s);
    CAnschlussCalc calc;
    Prepare(calc, doc, s);
    ASSERT_TRUE(calc.CalculateDowelCircle()) << calc.m_strFailure;
    EXPECT_EQ(ZVDOM_GetInt(doc.result, "maxLF"), 1);
    const ZVHANDLE lf1 = ZVDOM_FindFirstChild(doc.result, "LF_1");
    ASSERT_NE(lf1, 0);
    const ZVHANDLE dowel1 = ZVDOM_FindFirstChild(lf1, "Erg_1");
    ASSERT_NE(dowel1, 0);
    const double fvd = 0.8 * 3.5 / 1.25;
    struct Row {
        ZVHANDLE element;
        const char* key;
        double expected;
    };
    const Row rows[] = {
        {lf1, "H", -10},
        {lf1, "V", 20},
        {lf1, "DH", -1},
        {lf1, "DV", 2},
        {lf1, "DM", 9.375},
        {lf1, "Qv", 39.84155182973038},
        {lf1, "Qh", 34.84155182973038},
        {lf1, "mrF", 0.8371385759044527},
        {dowel1, "Radius", 16},
        {dowel1, "resP", 11.58661882386507},
        {dowel1, "Rd", 13.84074173304793},
        {dowel1, "relVE", 0.8371385759044527},
        {dowel1, "relF", 0.8371385759044527},
        {dowel1, "WinkelR", 55.812907996748464},
        {dowel1, "Richtung", 55.812907996748464},
        {dowel1, "erfn", 10},
        {dowel1, "Schub1", 1.3613782676497448},
        {dowel1, "rel_Schub1", 1.3613782676497448 / fvd},
        {dowel1, "Schub0", 0.6944753761188124},
        {dowel1, "rel_Schub0", 0.6944753761188124 / fvd},
    };
    for (const Row& r : rows) EXPECT_NEAR(Value(r.element, r.key), r.expected, 1e-9) << r.key;
    EXPECT_EQ(ZVDOM_GetInt(lf1, "Anzahl"), 10);
    EXPECT_EQ(ZVDOM_GetInt(dowel1, "gewn"), 10);
    EXPECT_EQ(ZVDOM_GetInt(dowel1, "Lastfall"), 10);
    EXPECT_EQ(ZVDOM_GetString(dowel1, "db"), "M 0");
    // "Durchm": the diameter's place in the group's list
    CVerbind list;
    list.SetCode(2, 0);
    list.FillKindList(30);
    list.FillTypeList(false);
    list.FillDiameterList(true, false);
    const auto at = ZVDOM_GetInt(dowel1, "Durchm");
    ASSERT_GE(at, 0);
    EXPECT_EQ(list.m_Diameters.at(static_cast<std::size_t>(at)), "16 mm");
    // one load case: the governing set is that case, with every dowel entry
    const ZVHANDLE lf0 = ZVDOM_FindFirstChild(doc.result, "LF_0");
    for (const Row& r : rows) {
        if (r.element == lf1) {
            EXPECT_DOUBLE_EQ(Value(lf0, r.key), Value(lf1, r.key)) << r.key;
        }
    }
    EXPECT_NE(ZVDOM_FindFirstChild(lf0, "Erg_9"), 0);
    EXPECT_EQ(ZVDOM_FindFirstChild(lf0, "Erg_10"), 0);
}

// "mrF" is the largest dowel utilisation of the governing set, on every set's element.
TEST_F(DowelCircle, LargestUtilisationOfTheGoverningSetOnEverySet) {
    CircleSpec s;
    s.loads = {SCircleLoad{0, 0, 5, 3}, SCircleLoad{-10, 20, 15, 2}};
    CircleDocument doc(s);
    CAnschlussCalc calc;
    Prepare(calc, doc, s);
    ASSERT_TRUE(calc.CalculateDowelCircle()) << calc.m_strFailure;
    EXPECT_EQ(ZVDOM_GetInt(doc.result, "maxLF"), 2);
    for (const char* set : {"LF_0", "LF_1", "LF_2"})
        EXPECT_NEAR(Value(ZVDOM_FindFirstChild(doc.result, set), "mrF"), 0.8371385759044527, 1e-9) << set;
    EXPECT_LT(Value(ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(doc.result, "LF_1"), "Erg_1"), "relVE"), 0.5);
}

// A position the calculation cannot make is refused before anything is written: missing
// elements, no load, a circle without radius (a moment without lever), an empty circle.
TEST_F(DowelCircle, CirclesThatCannotBeCalculatedAreRefusedAndWriteNothing) {
    struct Row {
        const char* what;
        std::function<void(CircleSpec&)> change;
    };
    const Row rows[] = {
        {"no anschluss", [](CircleSpec& s) { s.without = {"anschluss"}; }},
        {"no column", [](CircleSpec& s) { s.without = {"Stuetze"}; }},
        {"no group", [](CircleSpec& s) { s.without = {"Gruppe"}; }},
        {"no load case", [](CircleSpec& s) { s.loads.clear(); }},
        {"unloaded", [](CircleSpec& s) { s.loads = {SCircleLoad{}}; }},
        {"zero radius", [](CircleSpec& s) { s.radius = 0; }},
        {"empty circle", [](CircleSpec& s) { s.anzF = 0; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CircleSpec s;
        r.change(s);
        CircleDocument doc(s);
        CAnschlussCalc calc;
        Prepare(calc, doc, s);
        EXPECT_FALSE(calc.CalculateDowelCircle());
        EXPECT_FALSE(calc.m_strFailure.empty());
        EXPECT_EQ(ZVDOM_FindFirstChild(doc.result, "LF_0"), 0);
        EXPECT_FALSE(ZVDOM_DoesAttributeExist(doc.result, "maxLF"));
    }
}

// A damaged count stays bounded by what the group reads.
TEST_F(DowelCircle, HostileCountStaysBounded) {
    CircleSpec s;
    s.anzF = 2000000000;
    CircleDocument doc(s);
    CAnschlussCalc calc;
    Prepare(calc, doc, s);
    calc.CalculateDowelCircle();
    const ZVHANDLE lf0 = ZVDOM_FindFirstChild(doc.result, "LF_0");
    EXPECT_LE(ZVDOM_GetInt(lf0, "Anzahl"), CVerbind::kMaxPerDirection);
    EXPECT_EQ(ZVDOM_FindFirstChild(lf0, "Erg_1000"), 0);
}

// Design of the number: the engine's number is written as "gewn" and the ring has that many
// entries; a circle too small for it gives the largest number that fits, over-utilised.
TEST_F(DowelCircle, DesignOfTheNumberWritesTheDesignedRing) {
    for (const auto& [radius, expected] : {std::pair{16.0, 10}, std::pair{8.0, 6}}) {
        CircleSpec s;
        s.nachweis = 0;
        s.bemAuf = 1;
        s.radius = radius;
        CircleDocument doc(s);
        CAnschlussCalc calc;
        Prepare(calc, doc, s);
        ASSERT_TRUE(calc.CalculateDowelCircle()) << calc.m_strFailure;
        const ZVHANDLE lf0 = ZVDOM_FindFirstChild(doc.result, "LF_0");
        EXPECT_EQ(ZVDOM_GetInt(lf0, "Anzahl"), expected);
        const ZVHANDLE first = ZVDOM_FindFirstChild(lf0, "Erg_0");
        EXPECT_EQ(ZVDOM_GetInt(first, "gewn"), expected);
        EXPECT_EQ(Value(first, "relF") <= 1, expected == 10) << Value(first, "relF");
    }
}

}  // namespace circle_calc_test

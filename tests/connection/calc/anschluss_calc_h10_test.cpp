#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/calc/anschluss_calc.h"
#include "connection/calc/load_combinations.h"
#include "modules/kesbran/types/klebung_combinations.h"
#include "tests/connection/calc/fixture_h10.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/support/build_paths.h"

namespace glued_rods_calc {

constexpr double kPi = std::numbers::pi;

// The sample position, opened from its file; its results go to a fresh element.
class GluedRodsCalc : public ShippedMaterials {
public:
    void SetUp() override {
        ShippedMaterials::SetUp();
        Open();
    }
    void TearDown() override {
        Close();
        ShippedMaterials::TearDown();
    }
    void Open() {
        doc = ZVDOM_OpenDoc(SourcePath("examples/glued_rods_h10.zvx"));
        ASSERT_NE(doc, 0);
        input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
        combinations = ReadStoredCombinations(input);
        scratch = ZVDOM_CreateDoc("");
        result = ZVDOM_AddChildElement(ZVDOM_GetRootElement(scratch), "result");
    }
    void Close() {
        combinations = {};
        ZVDOM_CloseDoc(scratch);
        ZVDOM_CloseDoc(doc);
    }
    void Prepare(CAnschlussCalc& calc, bool native = true) {
        calc.m_hInput = input;
        calc.m_hLoads = input;
        calc.m_hResult = result;
        calc.progname = native ? "ZARN" : "DOZO";
        calc.modulename = "H10";
        calc.SetCode(2, 1);
        calc.m_bNative = native ? 1 : 0;
        calc.m_combinations = combinations;
        calc.SetInputFindings({input, native ? Lasten() : input, {}, {}});
    }
    // The same combination data under every standard the calculation may ask for.
    void UseCombinations(const SLoadCombinationData& data) {
        combinations = {};
        for (const int standard : {0, 2, 3, 4}) combinations.byStandard[standard] = data;
    }
    ZVHANDLE Anschluss() const { return ZVDOM_FindFirstChild(input, "anschluss"); }
    ZVHANDLE Lasten() const { return ZVDOM_FindFirstChild(input, "Lasten"); }
    ZVHANDLE Rod(int lk, int st) const {
        return ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(result, "LK_" + std::to_string(lk)),
                                    "St_" + std::to_string(st));
    }
    // The stored rule text of combination i.
    std::string Rule(int i) const {
        const ZVHANDLE results =
            ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(input, "lastUeberlagerung"), "results");
        ZVHANDLE r = ZVDOM_FindFirstChild(results, "result");
        for (int k = 0; k < i && r != 0; ++k) r = ZVDOM_FindNextChild(r, "result");
        return ZVDOM_GetString(r, "regel");
    }
    void DesignLoads(const std::vector<std::array<double, 7>>& cases) { WriteGluedDesignLoads(input, cases); }
    ZVHANDLE doc = 0, input = 0, scratch = 0, result = 0;
    SStoredCombinations combinations;
};

// Hand calculation of the sample: GL 24 h 20/24 (ρ_k 385 kg/m³, f_t,0,k with k_h of EN 1995-1-1
// 3.3 as the member record gives it, γ_M 1.3 of the German annex to Table 2.3), service class 1; 2 × 2
// threaded rods M 16 8.8 at 10 cm, glued in 300 mm along the grain. Actions G (N 20, Qz 2), Q imposed
// medium-term (N 15, My 1), S snow short-term (N 10, Qz 3). The generator forms the combinations of EN
// 1990 6.10 with γ_G 1.35, γ_Q 1.5 and ψ_0 = 0.7 (imposed) and 0.5 (snow up to 1000 m) of the German annex.
// The governing one, 1.35 G + 1.5 Q: N = 27 + 22.5 = 49.5 kN, Qz = 2.7 kN, My = 1.5 kNm, k_mod of
// its shortest action (medium-term) 0.8 (EN 1995-1-1 Table 3.1, 3.1.3(2)).
TEST_F(GluedRodsCalc, SampleMatchesTheHandCalculation) {
    CAnschlussCalc calc;
    Prepare(calc);
    ASSERT_TRUE(calc.CalculateGluedInRods()) << calc.m_strFailure;
    ASSERT_EQ(ZVDOM_GetInt(result, "Anzahl"), 10);
    EXPECT_EQ(Rule(2), "1.35*(1)+1.50*(2)");
    EXPECT_EQ(Rule(4), "1.35*(1)+1.50*(2)+0.75*(3)");
    EXPECT_EQ(Rule(8), "1.35*(1)+1.05*(2)+1.50*(3)");
    // the governing withdrawal: combination 2, the first rod of the upper row
    EXPECT_EQ(ZVDOM_GetInt(result, "maxRAXL"), 2);
    EXPECT_EQ(ZVDOM_GetInt(result, "maxRAXS"), 2);
    EXPECT_EQ(ZVDOM_GetInt(result, "maxRQZL"), -1);  // along the grain: no splitting check
    const ZVHANDLE lk2 = ZVDOM_FindFirstChild(result, "LK_2");
    EXPECT_EQ(ZVDOM_GetInt(lk2, "kled"), 2);
    EXPECT_EQ(ZVDOM_GetInt(lk2, "AnzSt"), 4);
    EXPECT_EQ(ZVDOM_GetInt(ZVDOM_FindFirstChild(result, "LK_4"), "kled"), 3);  // snow is the shortest
    const ZVHANDLE rod = Rod(2, 2);
    // R-DIST: N_k = 49.5/4 + 150 · 5/(4 · 25) = 12.375 + 7.5; V_z = 2.7/4
    const double n = 49.5 / 4 + 7.5, vz = 2.7 / 4;
    EXPECT_NEAR(ZVDOM_GetDouble(rod, "N"), n, 1e-9);
    EXPECT_NEAR(ZVDOM_GetDouble(rod, "Qz"), vz, 1e-9);
    EXPECT_NEAR(ZVDOM_GetDouble(rod, "ResQ"), vz, 1e-9);
    // withdrawal: f_k1,k = 5.25 − 0.005 · 300 = 3.75 N/mm² (250 < l_ad ≤ 500);
    // R_ax,d = 0.8 π 16 · 300 · 3.75/1.3 = 34.80 kN; the rod f_y,k A_s/γ_M0 = 640 · 157 = 100.5 kN
    const double raxd = 0.8 * kPi * 16 * 300 * 3.75 / 1.3 / 1000;
    EXPECT_NEAR(ZVDOM_GetDouble(rod, "Raxd"), raxd, 1e-9);
    EXPECT_NEAR(ZVDOM_GetDouble(rod, "RelRax"), n / raxd, 1e-9);
    // lateral as a dowel: f_h,0,k = 0.082 (1 − 0.16) 385 = 26.52, k_90 = 1.35 + 0.015 · 16 = 1.59,
    // f_h,90,k = 16.68 N/mm²; M_y,Rk = 0.3 · 800 · 16^2.6; thick steel part (eq. 8.10), t = 300 mm
    const double fh = 0.082 * 0.84 * 385 / 1.59, my = 0.3 * 800 * std::pow(16.0, 2.6);
    const double modes[] = {fh * 300 * 16,
                            fh * 300 * 16 * (std::sqrt(2 + 4 * my / (fh * 16 * 300 * 300)) - 1),
                            2.3 * std::sqrt(my * fh * 16)};
    const double rlad = 0.8 * *std::min_element(std::begin(modes), std::end(modes)) / 1.3 / 1000;
    EXPECT_NEAR(ZVDOM_GetDouble(rod, "Rlad"), rlad, 1e-9);
    EXPECT_NEAR(ZVDOM_GetDouble(rod, "RelRla"), vz / rlad, 1e-9);
    // combined, EN 1995-1-1 eq. 8.28
    EXPECT_NEAR(ZVDOM_GetDouble(rod, "RelKomb"), std::pow(n / raxd, 2) + std::pow(vz / rlad, 2), 1e-9);
    // the timber block of the rod: (5 + 5) (5 + 5) = 100 cm², σ = 10 · 19.875/100 N/mm²
    const double ft0k = ZVDOM_GetDouble(ZVDOM_FindFirstChild(input, "balken"), "ZulZugP");
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(rod, "Aeff"), 100);
    EXPECT_NEAR(ZVDOM_GetDouble(rod, "SigmaZ"), n / 10, 1e-9);
    EXPECT_NEAR(ZVDOM_GetDouble(rod, "RelSigmaZ"), n / 10 / (0.8 * ft0k / 1.3), 1e-9);
    // the largest utilisation of the position is that withdrawal
    double largest = 0;
    for (int i = 0; i < 10; ++i)
        for (int k = 0; k < 4; ++k)
            for (const char* key : {"RelRax", "RelRla", "RelKomb", "RelSigmaZ"})
                largest = std::max(largest, ZVDOM_GetDouble(Rod(i, k), key));
    EXPECT_NEAR(largest, n / raxd, 1e-12);
    // verification: no design summary on the result element
    EXPECT_FALSE(ZVDOM_DoesAttributeExist(result, "AnzY"));
    EXPECT_FALSE(ZVDOM_DoesAttributeExist(result, "ay"));
}

// A position of its own names its service class by the index in "Feuchte": class 3 ("2") takes
// k_mod 0.65 for a medium-term load where classes 1 and 2 take 0.8 (EN 1995-1-1 Table 3.1), so
// the withdrawal resistance falls by 0.65/0.8; an index outside the list is class 1.
TEST_F(GluedRodsCalc, ServiceClassByItsIndex) {
    DesignLoads({{30, 0, 2, 0, 0, 0, 2}});
    const auto raxd = [this](const char* feuchte) {
        ZVDOM_SetString(Anschluss(), "Feuchte", feuchte);
        CAnschlussCalc calc;
        Prepare(calc);
        EXPECT_TRUE(calc.CalculateGluedInRods()) << calc.m_strFailure;
        return ZVDOM_GetDouble(Rod(0, 0), "Raxd");
    };
    const double first = raxd("0");
    ASSERT_GT(first, 0);
    EXPECT_NEAR(raxd("1"), first, 1e-9);
    EXPECT_NEAR(raxd("2"), first * 0.65 / 0.8, 1e-9);
    EXPECT_NEAR(raxd("7"), first, 1e-9);
}

// Design loads: every case reaches the engine, the cases up to the last loaded one are written.
TEST_F(GluedRodsCalc, DesignLoadsUpToTheLastLoadedCase) {
    DesignLoads(
        {{30, 0, 2, 0, 0, 0, 2}, {10, 4, 0, 0, 0, 0, 3}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 1}});
    VLBK_EnableCallLog(TRUE);
    VLBK_ClearCallLog();
    CAnschlussCalc calc;
    Prepare(calc);
    ASSERT_TRUE(calc.CalculateGluedInRods()) << calc.m_strFailure;
    std::string log;
    VLBK_GetCallLog(0, &log);
    VLBK_EnableCallLog(FALSE);
    EXPECT_EQ(ZVDOM_GetInt(result, "Anzahl"), 2);
    EXPECT_NE(ZVDOM_FindFirstChild(result, "LK_1"), 0);
    EXPECT_EQ(ZVDOM_FindFirstChild(result, "LK_2"), 0);
    std::size_t calls = 0;
    for (std::size_t p = log.find("VLBK_GLUED_SetLoadcase(0,"); p != std::string::npos;
         p = log.find("VLBK_GLUED_SetLoadcase(0,", p + 1))
        ++calls;
    EXPECT_EQ(calls, 4u);
    EXPECT_NE(log.find("VLBK_GLUED_SetType(1, 1, 1, 0)"), std::string::npos);
    EXPECT_NEAR(ZVDOM_GetDouble(Rod(1, 0), "Qy"), 1, 1e-12);
}

// Without a single load case nothing is evaluated: no case is read that was never passed, and a
// position without cases is not reported as carrying them.
TEST_F(GluedRodsCalc, NoDesignLoadNoCase) {
    DesignLoads({});
    CAnschlussCalc calc;
    Prepare(calc);
    ASSERT_TRUE(calc.CalculateGluedInRods()) << calc.m_strFailure;
    EXPECT_EQ(ZVDOM_GetInt(result, "Anzahl"), 0);
    EXPECT_EQ(ZVDOM_FindFirstChild(result, "LK_0"), 0);
    EXPECT_EQ(ZVDOM_GetInt(result, "maxRAXL"), -1);
}

// Characteristic loads of one case are summed by kind and direction; a wind action passes class
// 5 under DIN EN 1995 with the German annex, class 3 otherwise.
TEST_F(GluedRodsCalc, ActionsAreSummedPerLoadCaseWithTheirClass) {
    struct Row {
        int norm, nad;
        const char* desc;
        int expected;
    };
    const Row rows[] = {{2, 1, "3: Windlasten", 5}, {1, 0, "3: Windlasten", 3}, {2, 1, "3: Schnee", 3}};
    for (const Row& row : rows) {
        SLoadCombinationData d;
        d.actions = {{1, 0, "1: ständig", "", "", ""}, {3, 3, row.desc, "", "", ""}};
        d.rules = {"1.00*(3)"};
        UseCombinations(d);
        ZVDOM_DeleteAllElements(input, "Lasten");
        const ZVHANDLE lasten = ZVDOM_AddChildElement(input, "Lasten");
        for (double v : {2.0, 1.5}) {
            const ZVHANDLE l = ZVDOM_AddChildElement(lasten, "last");
            ZVDOM_SetInt(l, "einwirkung", 3);
            ZVDOM_SetInt(l, "Lastfall", 3);
            ZVDOM_SetInt(l, "art", 0);
            ZVDOM_SetInt(l, "Richtung", 1);
            ZVDOM_SetDouble(l, "qa", v);
        }
        CAnschlussCalc calc;
        Prepare(calc);
        calc.SetCode(row.norm, row.nad);
        ASSERT_TRUE(calc.CalculateGluedInRods()) << calc.m_strFailure;
        const ZVHANDLE lk = ZVDOM_FindFirstChild(result, "LK_0");
        EXPECT_EQ(ZVDOM_GetInt(lk, "kled"), row.expected) << row.desc << " " << row.nad;
        EXPECT_NEAR(ZVDOM_GetDouble(Rod(0, 0), "Qy"), 3.5 / 4, 1e-12);
    }
}

// What cannot be calculated is refused, and the result element stays as it was.
TEST_F(GluedRodsCalc, RefusalsLeaveTheResultsUnchanged) {
    struct Row {
        const char* what;
        std::function<void(GluedRodsCalc&)> edit;
    };
    const Row rows[] = {
        {"non-finite design load",
         [](GluedRodsCalc& t) {
             t.DesignLoads({{std::nan(""), 0, 0, 0, 0, 0, 2}});
         }},
        {"My on a single row",
         [](GluedRodsCalc& t) {
             ZVDOM_SetInt(ZVDOM_FindFirstChild(t.input, "Gruppe"), "AnzS", 1);
             t.DesignLoads({{10, 0, 0, 0, 3, 0, 2}});
         }},
        {"no glued-in length under tension",
         [](GluedRodsCalc& t) {
             ZVDOM_SetDouble(ZVDOM_FindFirstChild(t.input, "Gruppe"), "lad", 0);
             t.DesignLoads({{10, 0, 0, 0, 0, 0, 2}});
         }},
        {"more combinations than the generator forms",
         [](GluedRodsCalc& t) {
             SLoadCombinationData d;
             d.rules.assign(1001, "1.00*(1)");
             t.UseCombinations(d);
         }},
        {"no load combinations to read", [](GluedRodsCalc& t) { t.combinations = {}; }},
    };
    for (const Row& row : rows) {
        Close();
        Open();
        row.edit(*this);
        ZVDOM_SetInt(result, "marker", 7);
        CAnschlussCalc calc;
        Prepare(calc);
        EXPECT_FALSE(calc.CalculateGluedInRods()) << row.what;
        EXPECT_FALSE(calc.m_strFailure.empty()) << row.what;
        EXPECT_EQ(ZVDOM_GetFirstChild(result), 0) << row.what;
        EXPECT_EQ(ZVDOM_GetInt(result, "marker"), 7) << row.what;
        EXPECT_FALSE(ZVDOM_DoesAttributeExist(result, "Anzahl")) << row.what;
    }
}

// Design of the number of rods: 1 × 1 passed to the engine, the designed counts per case and as
// the largest on the result element, with the given spacings.
TEST_F(GluedRodsCalc, DesignOfTheNumberOfRods) {
    ZVDOM_SetInt(Anschluss(), "Nachweis", 0);
    ZVDOM_SetInt(Anschluss(), "BemAuf", 1);
    ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "Gruppe"), "AnzF", 3);
    VLBK_EnableCallLog(TRUE);
    VLBK_ClearCallLog();
    CAnschlussCalc calc;
    Prepare(calc);
    ASSERT_TRUE(calc.CalculateGluedInRods()) << calc.m_strFailure;
    std::string log;
    VLBK_GetCallLog(0, &log);
    VLBK_EnableCallLog(FALSE);
    EXPECT_NE(log.find("VLBK_SetGroup(37, 16, 1, 1, 0, 5)"), std::string::npos) << log;
    const ZVHANDLE lk = ZVDOM_FindFirstChild(result, "LK_2");
    const std::int64_t rods = ZVDOM_GetInt(lk, "AnzY") * ZVDOM_GetInt(lk, "AnzZ");
    EXPECT_EQ(ZVDOM_GetInt(lk, "AnzSt"), rods);
    EXPECT_GE(ZVDOM_GetDouble(result, "AnzY"), ZVDOM_GetInt(lk, "AnzY"));
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(result, "ay"), 10);
    double largest = 0;
    for (int i = 0; i < 10; ++i) largest = std::max(largest, ZVDOM_GetDouble(Rod(i, 0), "RelRax"));
    EXPECT_LE(largest, 1.0);
}

// A position of the member program: results in "all", the summary beside it.
TEST_F(GluedRodsCalc, ForeignPositionWritesAllAndTheSummary) {
    DesignLoads({{30, 0, 2, 0, 0, 0, 2}});
    ZVDOM_SetDouble(input, "b", 20);
    ZVDOM_SetDouble(input, "h", 24);
    CAnschlussCalc calc;
    Prepare(calc, false);
    ZVDOM_SetInt(input, "nutzklasse", 0);
    ASSERT_TRUE(calc.CalculateGluedInRods()) << calc.m_strFailure;
    const ZVHANDLE all = ZVDOM_FindFirstChild(result, "all");
    ASSERT_NE(all, 0);
    const ZVHANDLE summary = ZVDOM_FindFirstChild(result, "result");
    ASSERT_NE(summary, 0);
    const ZVHANDLE rod = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(all, "LK_0"), "St_0");
    EXPECT_NEAR(ZVDOM_GetDouble(summary, "Value"), ZVDOM_GetDouble(rod, "RelRax"), 1e-12);
}

}  // namespace glued_rods_calc

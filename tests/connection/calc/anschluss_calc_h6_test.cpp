#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/calc/anschluss_calc.h"
#include "platform/velbrack/velbrack.h"
#include "tests/connection/calc/fixture_h6.h"
#include "tests/connection/design/design_fixture.h"

namespace step_joint_calc_test {

class StepJoint : public ShippedMaterials {
protected:
    // The calculation as the entries set it up for a native position.
    bool Calculate(const StepJointDocument& doc, const StepJointSpec& s, std::string* failure = nullptr) {
        CAnschlussCalc calc;
        calc.m_hInput = doc.input;
        calc.m_hLoads = doc.input;
        calc.m_hResult = doc.result;
        calc.progname = "ZARN";
        calc.modulename = "H6";
        calc.SetCode(s.norm, s.nad);
        calc.m_bNative = 1;
        const bool ok = calc.CalculateStepJoint() != FALSE;
        if (failure) *failure = calc.m_strFailure;
        return ok;
    }
    static double Value(ZVHANDLE result, const char* set, const char* key) {
        return ZVDOM_GetDouble(ZVDOM_FindFirstChild(result, set), key);
    }
};

// Hand calculation of the sample (NH C 24 from the shipped database, EN 1995-1-1, service class
// 1, medium-term: k_mod 0.8 (3.1.3, Table 3.1), γ_M 1.3 (2.4.1, Table 2.3), k_cr 0.67 (6.1.7)):
//  front notch, α 45°, t_v 4, l_v 30, N1 = −35 kN, Nb = 42 kN; b = min(16, 14) = 14 cm
//  f_c,0,d = 12.9231, f_c,90,d = 1.53846 → f_c,22.5°,d = 12.9231/(8.4 sin²22.5 + cos²22.5) = 6.2019708
//   (6.2.2, eq. 6.16, k_c,90 = 1.0)
//  σ = 10·35 cos²22.5/(14·4) = 5.334709; R_1,d = 14·4·6.2019708/(10 cos²22.5) = 40.68994
//  τ = 10·35 cos 45/(0.67·14·min(30, 8·4)) = 0.879486 against f_v,d = 2.461538
//  erf t_v = 3.440654, erf l_v = 10.718736; t_v,max = h/4 = 5.5 (α ≤ 50°)
//  member: h_n = 18, A_n = 288, W_n = 864, e = 2; M = −42·2/100; f_t,0,d = 0.8·14.5/1.3 = 8.923077,
//   f_m,d = 14.769231: 10·42/288/8.923077 + 1000·0.84/864/14.769231 = 0.229263 (6.2.3, eq. 6.17)
TEST_F(StepJoint, SampleMatchesTheHandCalculation) {
    const StepJointSpec s;
    StepJointDocument doc(s);
    std::string failure;
    ASSERT_TRUE(Calculate(doc, s, &failure)) << failure;
    struct Row {
        const char* key;
        double expected;
    };
    const Row rows[] = {
        {"zSA1", 6.2019708},
        {"Sigma1v", 5.334709},
        {"zulN1", 40.68994},
        {"zulN1v", 40.68994},
        {"relN1", 0.860163},
        {"Scher1v", 0.879486},
        {"tv1v", 3.440654},
        {"lv1v", 10.718736},
        {"h", 18},
        {"A", 288},
        {"W", 864},
        {"e", 2},
        {"FaktorHZ", 0.8 / 1.3},
        {"relSigmaNM", 0.229263},
        {"relTau", 0},
        {"zulN2", 0},
    };
    for (const char* set : {"LF_0", "LF_1"})
        for (const Row& r : rows)
            EXPECT_NEAR(Value(doc.result, set, r.key), r.expected, 1e-5) << set << " " << r.key;
    EXPECT_EQ(ZVDOM_GetInt(ZVDOM_FindFirstChild(doc.result, "LF_1"), "ok"), 1);
    EXPECT_EQ(ZVDOM_GetInt(doc.result, "maxLF"), 1);
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(doc.result, "maxtv"), 5.5);
    EXPECT_EQ(ZVDOM_GetInt(doc.result, "LFV1"), 1);
}

// Double front notch t_v 3 and 4, N1 = −60 kN: the faces 30.51746 and 40.68994 kN share the force
// 3 : 4; the rear notch's front wood begins at x_b = 30 − 3 tan 22.5 + (16/sin 45)/2 + 4 tan 22.5 =
// 41.72792 and carries all of H = 42.4264 kN over min(41.73, 32): τ = 1.413460.
TEST_F(StepJoint, DoubleNotchSharesAndReportsTheRearFrontWood) {
    StepJointSpec s;
    s.art = "Doppelter Stirnversatz";
    s.strut1.tvv = 3;
    s.strut1.tvh = 4;
    s.loads = {SStepLoad{0, 0, 0, -60, 0, 2}};
    StepJointDocument doc(s);
    ASSERT_TRUE(Calculate(doc, s));
    EXPECT_NEAR(Value(doc.result, "LF_1", "zulN1v"), 30.51746, 1e-4);
    EXPECT_NEAR(Value(doc.result, "LF_1", "zulN1h"), 40.68994, 1e-4);
    EXPECT_NEAR(Value(doc.result, "LF_1", "zulN1"), 71.20740, 1e-4);
    EXPECT_NEAR(Value(doc.result, "LF_1", "Scher1h"), 1.413460, 1e-5);
    EXPECT_NEAR(ZVDOM_GetDouble(doc.result, "exlv1h"), 41.72792, 1e-4);
}

// Every case reaches the engine, but only sets up to the last loaded one are written; a failing
// case clears "ok" of the governing set as well.
TEST_F(StepJoint, LoadCasesSetsAndOk) {
    StepJointSpec s;
    s.loads = {SStepLoad{0, 0, 0, -60, 0, 2}, SStepLoad{0, 0, 0, -10, 0, 2}, SStepLoad{}};
    StepJointDocument doc(s);
    ASSERT_TRUE(Calculate(doc, s));
    EXPECT_EQ(ZVDOM_GetInt(doc.result, "maxLF"), 2);
    EXPECT_EQ(ZVDOM_FindFirstChild(doc.result, "LF_3"), 0);
    EXPECT_EQ(ZVDOM_GetInt(ZVDOM_FindFirstChild(doc.result, "LF_1"), "ok"), 0);
    EXPECT_EQ(ZVDOM_GetInt(ZVDOM_FindFirstChild(doc.result, "LF_2"), "ok"), 1);
    EXPECT_EQ(ZVDOM_GetInt(ZVDOM_FindFirstChild(doc.result, "LF_0"), "ok"), 0);
    EXPECT_EQ(ZVDOM_GetInt(doc.result, "LFV1"), 1);
}

// Input that cannot be a step joint, or a missing part, refuses and writes nothing.
TEST_F(StepJoint, ImpossibleInputIsRefusedAndWritesNothing) {
    struct Case {
        const char* what;
        void (*change)(StepJointSpec&);
        const char* message;
    };
    const Case cases[] = {
        {"angle 0", [](StepJointSpec& s) { s.strut1.alpha = 0; }, "keine endliche Zahl"},
        {"angle 90", [](StepJointSpec& s) { s.strut1.alpha = 90; }, "keine endliche Zahl"},
        {"depth 0", [](StepJointSpec& s) { s.strut1.tvv = 0; }, "notch depth is 0"},
        {"depth through", [](StepJointSpec& s) { s.strut1.tvv = 25; }, "through"},
        {"front wood 0", [](StepJointSpec& s) { s.lv = 0; }, "length in front"},
        {"no member", [](StepJointSpec& s) { s.without = {"strebe_1"}; }, "strebe_1"},
        {"no loads", [](StepJointSpec& s) { s.loads.clear(); }, "kein Lastfall"},
        {"tension", [](StepJointSpec& s) { s.loads[0].n1 = 5; }, "tension"},
        {"NaN load", [](StepJointSpec& s) { s.loads[0].nb = std::nan(""); }, "Nb"},
    };
    for (const Case& c : cases) {
        StepJointSpec s;
        c.change(s);
        StepJointDocument doc(s);
        std::string failure;
        EXPECT_FALSE(Calculate(doc, s, &failure)) << c.what;
        EXPECT_NE(failure.find(c.message), std::string::npos) << c.what << ": " << failure;
        EXPECT_EQ(ZVDOM_GetFirstChild(doc.result), 0) << c.what;
        EXPECT_FALSE(ZVDOM_DoesAttributeExist(doc.result, "maxLF")) << c.what;
    }
}

// A load-duration class above 9 is the old code's own: passed as it stands under the old code,
// as 1 under the others; a class up to 9 passes unchanged.
TEST_F(StepJoint, OldCodeLoadClassesPassOnlyUnderTheOldCode) {
    const struct { int norm, hz, passed; } cases[] = {{0, 12, 12}, {2, 12, 1}, {1, 10, 1}, {2, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.norm) + " class " + std::to_string(c.hz));
        StepJointSpec s;
        s.norm = c.norm;
        s.loads[0].hz = c.hz;
        StepJointDocument doc(s);
        VLBK_EnableCallLog(TRUE);
        VLBK_ClearCallLog();
        Calculate(doc, s);
        std::string log;
        VLBK_GetCallLog(0, &log);
        VLBK_EnableCallLog(FALSE);
        const std::size_t at = log.find("VLBK_SetLoadcase(");
        ASSERT_NE(at, std::string::npos);
        const std::size_t close = log.find(')', at);
        const std::size_t last = log.rfind(", ", close);
        ASSERT_TRUE(close != std::string::npos && last != std::string::npos && last > at);
        EXPECT_EQ(std::stoi(log.substr(last + 2, close - last - 2)), c.passed)
            << log.substr(at, close - at + 1);
    }
}

}  // namespace step_joint_calc_test

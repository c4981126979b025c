#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/calc/anschluss_calc.h"
#include "tests/connection/calc/fixture_h4.h"

namespace {

class SplicePlate : public ShippedMaterials {
protected:
    // The calculation object as the entries set it up for the position.
    static void Prepare(CAnschlussCalc& calc, const SpliceDocument& doc, const SpliceSpec& s) {
        calc.m_hInput = doc.input;
        calc.m_hLoads = doc.input;
        calc.m_hResult = doc.result;
        calc.progname = s.progname;
        calc.modulename = s.modulename;
        calc.SetCode(s.norm, s.nad);
        calc.m_bNative = s.progname == "ZARN" ? 1 : 0;
        calc.SetInputFindings({calc.m_hInput, calc.m_hLoads, {}, {}});
    }
    static ZVHANDLE Group(ZVHANDLE result, int set, int g) {
        return ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(result, "LF_" + std::to_string(set)),
                                    "Erg_" + std::to_string(g));
    }
    // Calculates the position; the failure text when it is refused.
    static bool Run(const SpliceSpec& s, SpliceDocument& doc, std::string* failure = nullptr) {
        CAnschlussCalc calc;
        Prepare(calc, doc, s);
        const bool ok = calc.CalculateSplicePlate() != FALSE;
        if (failure) *failure = calc.m_strFailure;
        return ok;
    }
};

// EN 1995-1-1, 8.2.3 (eq. 8.7): a dowel in double shear between two timber side members
// (thickness t1, embedment f_h,1,k) and a middle member (t2, f_h,2,k), without the rope effect
// (dowels, 8.2.2(2)); N per shear plane.
double DoubleShearRk(double fh1, double fh2, double t1, double t2, double d, double my) {
    const double beta = fh2 / fh1;
    const double g = fh1 * t1 * d;
    const double h = 0.5 * fh2 * t2 * d;
    const double j =
        1.05 * fh1 * t1 * d / (2 + beta) *
        (std::sqrt(2 * beta * (1 + beta) + 4 * beta * (2 + beta) * my / (fh1 * d * t1 * t1)) - beta);
    const double k = 1.15 * std::sqrt(2 * beta / (1 + beta)) * std::sqrt(2 * my * fh1 * d);
    return std::min({g, h, j, k});
}

// The sample by hand: a GL 24 h beam 14/24 joined by two C 24 plates 8/24, each half held by
// 3 rows of 4 dowels of 16 mm (S 235), N = 100 kN, medium-term, service class 1, EN 1995-1-1
// with the recommended values.
TEST_F(SplicePlate, SampleMatchesHandCalculation) {
    const SpliceSpec s;
    SpliceDocument doc(s);
    std::string failure;
    ASSERT_TRUE(Run(s, doc, &failure)) << failure;
    const ZVHANDLE g0 = Group(doc.result, 1, 0);
    ASSERT_NE(g0, 0);

    const double n = 100, d = 16;
    const double kmod = 0.8;    // Table 3.1, solid timber and glulam, class 1, medium-term
    const double gammaC = 1.3;  // Table 2.3, connections
    // 8.5.1.1 (eq. 8.32) with 8.3.1.1 (eq. 8.30): f_h,0,k = 0.082 (1 − 0.01 d) ρ_k, M_y,Rk = 0.3 f_u d^2.6
    const double fhPlate = 0.082 * (1 - 0.01 * d) * 350;
    const double fhBeam = 0.082 * (1 - 0.01 * d) * 385;
    const double my = 0.3 * 360 * std::pow(d, 2.6);
    const double rk = DoubleShearRk(fhPlate, fhBeam, 80, 140, d, my) / 1000;
    const double rd = 2 * kmod * rk / gammaC;  // 2.4.3 (eq. 2.17), two shear planes
    // 8.5.1.1(4) (eq. 8.34): n_ef = min(n; n^0.9 (a1 / (13 d))^0.25) along the force
    const double nef = std::min(4.0, std::pow(4.0, 0.9) * std::pow(80 / (13 * d), 0.25));
    // 8.1.2(4) (eq. 8.1): F_v,ef,Rd = n_ef · rows · F_v,Rd
    const double relF = n / (nef * 3 * rd);
    // net sections (three holes of d across the height), tension 6.1.2 with k_h of 3.2/3.3;
    // each plate takes half of N
    const double aPlate = 8 * (24 - 3 * 1.6), aBeam = 14 * (24 - 3 * 1.6);
    const double iPlate = 8 * std::pow(24, 3) / 12 - 3 * 8 * std::pow(1.6, 3) / 12 - 8 * 1.6 * (36 + 36);
    const double iBeam = 14 * std::pow(24, 3) / 12 - 3 * 14 * std::pow(1.6, 3) / 12 - 14 * 1.6 * (36 + 36);
    const double ft0dPlate = kmod * 14.5 / 1.3;  // C 24, γ_M 1.3
    const double ft0dBeam =
        kmod * 19.2 * std::min(std::pow(60 / 24.0, 0.1), 1.1) / 1.25;  // GL 24 h, γ_M 1.25
    const double sigmaPlate = n / 2 / aPlate * 10, sigmaBeam = n / aBeam * 10;
    struct Row {
        const char* key;
        double expected;
        const char* rule;
    };
    const Row rows[] = {
        {"vorhF", n, "force on the group: N"},
        {"effQ", 0, "no shear force"},
        {"KFW2", 0, "force along the grain"},
        {"Rd", rd, "8.2.3 eq. 8.7 (k), two planes"},
        {"AnzEffF", nef, "8.5.1.1(4) eq. 8.34"},
        {"AnzEffS", 3, "rows across the grain"},
        {"relF", relF, "8.1.2(4) eq. 8.1"},
        {"A_Seite", aPlate, "net plate"},
        {"I_Seite", iPlate, "net plate"},
        {"W_Seite", iPlate / 12, "net plate"},
        {"A_Mitte", aBeam, "net beam"},
        {"I_Mitte", iBeam, "net beam"},
        {"W_Mitte", iBeam / 12, "net beam"},
        {"Sigma1", sigmaPlate, "N/2 over the plate"},
        {"rel_Sigma1", sigmaPlate / ft0dPlate, "6.1.2"},
        {"Sigma0", sigmaBeam, "N over the beam"},
        {"rel_Sigma0", sigmaBeam / ft0dBeam, "6.1.2"},
        {"rel_Schub0", 0, "no shear force"},
        {"aup", 8, "given"},
        {"aus", 6, "given"},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(ZVDOM_GetDouble(g0, r.key), r.expected, 1e-6 * std::max(1.0, r.expected))
            << r.key << " (" << r.rule << ")";
    EXPECT_LT(relF, 1.0);
    EXPECT_EQ(ZVDOM_GetInt(g0, "AnzF"), 4);
    EXPECT_EQ(ZVDOM_GetInt(g0, "AnzS"), 3);
    // the one load case governs: set 0 is set 1
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(Group(doc.result, 0, 0), "relF"), ZVDOM_GetDouble(g0, "relF"));
    // a native position gets the summary too, the largest utilisation of every check
    const ZVHANDLE summary = ZVDOM_FindFirstChild(doc.result, "result");
    ASSERT_NE(summary, 0);
    EXPECT_NEAR(ZVDOM_GetDouble(summary, "Value"),
                std::max({relF, sigmaPlate / ft0dPlate, sigmaBeam / ft0dBeam}), 1e-6);
    EXPECT_EQ(ZVDOM_GetInt(doc.result, "maxLF"), 1);
}

// The forces of each arrangement on its groups (N 20, Q 10, M 4; distance 40 cm).
TEST_F(SplicePlate, ArrangementsShareTheForces) {
    struct Case {
        const char* what;
        int art;
        int group;
        double effQ, vorhF, exM;
    };
    const double lever = 0.6 * 10 + 100 * 4 / 40.0;
    const Case cases[] = {
        // the lever rule: 0.6 N along, V_eff = 0.6 |Q| + 100 |M| / a across
        {"two groups", 1, 0, lever, std::hypot(0.6 * 20, lever), 0},
        {"extension with two groups", 13, 0, lever, std::hypot(0.6 * 20, lever), 0},
        // a hinge: no moment at the hinged group, the rigid group takes |Q| a / 100
        {"hinged group", 4, 0, 10, std::hypot(20, 10), 0},
        {"rigid pair of a two-group hinge", 5, 1, 0.6 * 10 + 100 * (10 * 40 / 100.0) / 40, 0,
         10 * 40 / 100.0},
    };
    for (const Case& k : cases) {
        SpliceSpec s;
        s.art = k.art;
        s.abstand = 40;
        s.loads = {SSpliceLoad{20, 10, 4}};
        SpliceDocument doc(s);
        std::string failure;
        ASSERT_TRUE(Run(s, doc, &failure)) << k.what << ": " << failure;
        const ZVHANDLE g = Group(doc.result, 1, k.group);
        EXPECT_NEAR(ZVDOM_GetDouble(g, "effQ"), k.effQ, 1e-9) << k.what;
        if (k.vorhF > 0) {
            EXPECT_NEAR(ZVDOM_GetDouble(g, "vorhF"), k.vorhF, 1e-9) << k.what;
        }
        if (k.group == 1) {
            EXPECT_NEAR(ZVDOM_GetDouble(g, "exM"), k.exM, 1e-9) << k.what;
        }
    }
}

// "Nachweis" 0 is the verification of the splice plate, 1 its design: the engine is told so.
TEST_F(SplicePlate, StoredVerificationFlagIsInverted) {
    for (const int stored : {0, 1}) {
        SpliceSpec s;
        s.nachweis = stored;
        SpliceDocument doc(s);
        EngineCalls calls;
        ASSERT_TRUE(Run(s, doc));
        const auto set = calls.Of("VLBK_BUTTSTRAP_SetType");
        ASSERT_EQ(set.size(), 1u);
        // kind, two plates, distance, verification, task
        EXPECT_EQ(set[0], stored == 0 ? "0, 1, 0, 1, 0" : "0, 1, 0, 0, 0");
    }
}

TEST_F(SplicePlate, KindsPlatesAndGroupOrder) {
    struct Case {
        int art, anzahl;
        const char* system;
        const char* typeArgs;
        std::vector<std::string> groupOrder;
    };
    const Case cases[] = {
        {12, 1, "20, 0, 0, 0", "2, 1, 0, 1, 0", {"0"}},
        // any plate count but 0 is two plates: the system agrees with the engine's plates flag
        {0, 2, "20, 0, 0, 0", "0, 1, 0, 1, 0", {"0"}},
        {0, 0, "10, 0, 0, 0", "0, 0, 0, 1, 0", {"0"}},
        {4, 1, "20, 0, 0, 0", "4, 1, 0, 1, 0", {"1", "0"}},
    };
    for (const Case& k : cases) {
        SpliceSpec s;
        s.art = k.art;
        s.anzahl = k.anzahl;
        SpliceDocument doc(s);
        EngineCalls calls;
        std::string failure;
        ASSERT_TRUE(Run(s, doc, &failure)) << failure;
        EXPECT_EQ(calls.Of("VLBK_DefineSystemValues").at(0), k.system) << k.art;
        EXPECT_EQ(calls.Of("VLBK_BUTTSTRAP_SetType").at(0), k.typeArgs) << k.art;
        std::vector<std::string> order;
        for (const std::string& a : calls.Of("VLBK_SetGroupWithIndex"))
            order.push_back(a.substr(0, a.find(',')));
        EXPECT_EQ(order, k.groupOrder) << k.art;
        EXPECT_TRUE(calls.Of("VLBK_SetGroup").empty()) << "only the indexed group calls";
        // both groups' results are written; a group the kind does not use names no diameter
        const ZVHANDLE g1 = Group(doc.result, 1, 1);
        ASSERT_NE(g1, 0);
        if (k.art % 10 <= 3) {
            EXPECT_EQ(ZVDOM_GetInt(g1, "Durchm"), -1);
            EXPECT_EQ(ZVDOM_GetDouble(g1, "relF"), 0);
        }
    }
}

// The plates' net sections of the first group count in the summary, not only the second's.
TEST_F(SplicePlate, SummaryTakesThePlatesOfEveryGroup) {
    SpliceSpec s;
    s.plate = {2, 6, "NH C 24"};  // thin, low plates: their net section governs
    s.groups[0].anzS = 1;
    s.groups[0].ars = 3;
    s.loads = {SSpliceLoad{20, 0, 0}};
    SpliceDocument doc(s);
    ASSERT_TRUE(Run(s, doc));
    const double plate = ZVDOM_GetDouble(Group(doc.result, 0, 0), "rel_Sigma1");
    EXPECT_GT(plate, ZVDOM_GetDouble(Group(doc.result, 0, 0), "relF"));
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(ZVDOM_FindFirstChild(doc.result, "result"), "Value"), plate);
}

// A position the calculation cannot take is refused, and the file stays as it was.
TEST_F(SplicePlate, RefusalsLeaveTheResultsUntouched) {
    struct Case {
        const char* what;
        std::function<void(SpliceSpec&)> change;
    };
    const Case cases[] = {
        {"no connection element", [](SpliceSpec& s) { s.without = {"anschluss"}; }},
        {"no plate", [](SpliceSpec& s) { s.without = {"lasche"}; }},
        {"no fastener group", [](SpliceSpec& s) { s.without = {"Gruppe"}; }},
        {"a hinge without its rigid group",
         [](SpliceSpec& s) {
             s.art = 4;
             s.without = {"Gruppe1"};
         }},
        {"no load", [](SpliceSpec& s) { s.loads = {SSpliceLoad{}}; }},
        {"no load case", [](SpliceSpec& s) { s.loadCount = 0; }},
        {"a load that is not a number",
         [](SpliceSpec& s) {
             s.loads = {SSpliceLoad{std::numeric_limits<double>::quiet_NaN(), 0, 0}};
         }},
        // two groups without a lever arm cannot share a moment
        {"two groups without distance under a moment",
         [](SpliceSpec& s) {
             s.art = 1;
             s.abstand = 0;
             s.loads = {SSpliceLoad{10, 5, 3}};
         }},
        {"a section without area",
         [](SpliceSpec& s) {
             s.plate.h = 4;
             s.groups[0].anzS = 3;
         }},
    };
    for (const Case& k : cases) {
        SpliceSpec s;
        k.change(s);
        SpliceDocument doc(s);
        std::string failure;
        EXPECT_FALSE(Run(s, doc, &failure)) << k.what;
        EXPECT_FALSE(failure.empty()) << k.what;
        EXPECT_EQ(ContentCount(doc.result), 0) << k.what;
    }
}

TEST_F(SplicePlate, DamagedLoadCountStaysBounded) {
    SpliceSpec s;
    s.loadCount = 2000000000;
    s.loads = {SSpliceLoad{60, 0, 0}, SSpliceLoad{100, 0, 0}};
    SpliceDocument doc(s);
    ASSERT_TRUE(Run(s, doc));
    EXPECT_EQ(ZVDOM_GetInt(doc.result, "maxLF"), 2);
    EXPECT_EQ(ZVDOM_FindFirstChild(doc.result, "LF_3"), 0);
    // the heavier second case governs
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(Group(doc.result, 0, 0), "vorhF"), 100);
}

TEST_F(SplicePlate, DesignTasksChooseTheGroup) {
    // design of the counts: the engine passes 1 × 1 in and gets the counts that carry the load
    SpliceSpec s;
    s.nachweis = 1;
    s.bemAuf = 1;
    SpliceDocument doc(s);
    std::string failure;
    ASSERT_TRUE(Run(s, doc, &failure)) << failure;
    const ZVHANDLE g = Group(doc.result, 1, 0);
    EXPECT_LE(ZVDOM_GetDouble(g, "relF"), 1.0);
    EXPECT_GE(ZVDOM_GetInt(g, "AnzF") * ZVDOM_GetInt(g, "AnzS"), 2);
}

}  // namespace

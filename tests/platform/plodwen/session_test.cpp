// The engine's sessions through its interface: handles, refusals with zeroed outputs,
// unusable input, combinations and decisive indexes, load-case results, the callers'
// invariants.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/platform/plodwen/plodwen_fixture.h"

namespace {

const std::vector<std::pair<std::string, std::string>> kOne = {{"1.35*(1)+1.50*(2)+0.90*(3)", "Ed"}};

// Every double of every result call for combination j and every load case: finite. Returns the
// number of outputs that were not.
int NonFiniteOutputs(PDW_HANDLE h, int j) {
    double v[12];
    int i1 = 0, i2 = 0, st = 0, bad = 0;
    auto check = [&](int count) {
        for (int k = 0; k < count; ++k) bad += std::isfinite(v[k]) ? 0 : 1;
    };
    PDW_SINGLE_GetResultsKmod(h, j, &v[0], &v[1], &v[2], &v[3], &st);
    check(4);
    PDW_SINGLE_GetResultsCillPressure(h, j, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &st);
    check(8);
    PDW_SINGLE_GetResultsRibTension(h, j, &v[0], &v[1], &v[2], &st);
    check(3);
    for (int sel = 1; sel <= 2; ++sel) {
        PDW_SINGLE_GetResultsRibBucklingFactors(h, j, sel, &v[0], &v[1], &v[2], &v[3], &v[4], &st);
        check(5);
        PDW_SINGLE_GetResultsRibBucklingForces(h, j, sel, &v[0], &v[1], &v[2], &v[3], &v[4], &st);
        check(5);
        PDW_SINGLE_GetResultsPlanking(h, j, sel, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &st);
        check(8);
        PDW_SINGLE_GetResultsFasteners(h, j, sel, &v[0], &v[1], &v[2], &v[3], &v[4], &st);
        check(5);
    }
    PDW_SINGLE_GetResultsRibBucklingUtilization(h, j, &v[0], &i1, &st);
    check(1);
    PDW_SINGLE_GetResultsDeformation(h, j, &v[0], &v[1], &v[2], &v[3], &v[4], &st);
    check(5);
    PDW_SINGLE_GetResultsMisc(h, j, &v[0], &v[1], &v[2], &v[3], &st);
    check(4);
    PDW_SINGLE_GetResultsIntForcesComb(h, j, &v[0], &i1, &i2, &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &st);
    check(7);
    PDW_SINGLE_GetResultsTopRibValues(h, j, &v[0], &v[1], &v[2], &v[3], &v[4], &st);
    check(5);
    PDW_SINGLE_GetResultsTopRibStress(h, j, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &st);
    check(7);
    for (int k = 0; k < 4; ++k) {
        PDW_SINGLE_GetResultsAxForcesComb(h, j, k, &v[0], &st);
        check(1);
        PDW_SINGLE_GetResultsAxForcesCases(h, j, k, &v[0], &st);
        check(1);
    }
    PDW_SINGLE_GetResultsIntForcesCases(h, j, &v[0], &i1, &i2, &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &st);
    check(7);
    return bad;
}

}  // namespace

TEST(PlodwenSession, HandlesAreCountedAndNeverReused) {
    const PDW_HANDLE a = PDW_StartSession(PDW_KIND_SINGLE);
    const PDW_HANDLE b = PDW_StartSession(PDW_KIND_FLOOR);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
    EXPECT_EQ(PDW_StartSession(121), 0);
    EXPECT_EQ(PDW_CloseSession(a), 1);
    EXPECT_EQ(PDW_CloseSession(a), 0);
    EXPECT_GT(PDW_StartSession(PDW_KIND_SINGLE), b);
    EXPECT_STREQ(PDW_GetStatusText(a), "");
    PDW_CloseSession(b);
}

TEST(PlodwenSession, RefusalsZeroEveryOutput) {
    const PDW_HANDLE h = OpenPanel(PanelSpec{}, kSampleLoads, kOne);
    const PDW_HANDLE floor = PDW_StartSession(PDW_KIND_FLOOR);
    const PDW_HANDLE uncalculated = PDW_StartSession(PDW_KIND_SINGLE);
    struct Case {
        const char* name;
        PDW_HANDLE handle;
        int comb, side;
        int status;
    };
    const Case cases[] = {
        {"unknown handle", 987654, 0, 1, PDW_STATUS_UNKNOWN_SESSION},
        {"storey session", floor, 0, 1, PDW_STATUS_WRONG_KIND},
        {"not calculated", uncalculated, 0, 1, PDW_STATUS_NOT_CALCULATED},
        {"combination beyond", h, 1, 1, PDW_STATUS_BAD_INDEX},
        {"negative combination", h, -1, 1, PDW_STATUS_BAD_INDEX},
        {"side 3", h, 0, 3, PDW_STATUS_BAD_INDEX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double v[8];
        std::fill(std::begin(v), std::end(v), 7.0);
        int status = 99;
        EXPECT_EQ(PDW_SINGLE_GetResultsPlanking(c.handle, c.comb, c.side, &v[0], &v[1], &v[2], &v[3], &v[4],
                                                &v[5], &v[6], &v[7], &status),
                  0);
        EXPECT_EQ(status, c.status);
        for (double x : v) EXPECT_EQ(x, 0.0);
        int a = 5, b = 5;
        status = 99;
        EXPECT_EQ(PDW_SINGLE_GetResultsIntForcesComb(c.handle, c.comb, &v[0], &a, &b, &v[1], &v[2], &v[3],
                                                     &v[4], &v[5], &v[6], &status),
                  c.status == PDW_STATUS_BAD_INDEX && c.side == 3 ? 1 : 0);
    }
    double n = 7.0;
    int status = 99;
    EXPECT_EQ(PDW_SINGLE_GetResultsAxForcesComb(h, 0, 3, &n, &status), 0);
    EXPECT_EQ(status, PDW_STATUS_BAD_INDEX);
    EXPECT_EQ(PDW_SINGLE_GetResultsAxForcesCases(h, 3, 0, &n, &status), 0);
    EXPECT_EQ(status, PDW_STATUS_BAD_INDEX);
    EXPECT_EQ(n, 0.0);
    // Null out-parameters are skipped.
    EXPECT_EQ(PDW_SINGLE_GetResultsKmod(h, 0, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    PDW_CloseSession(h);
    PDW_CloseSession(floor);
    PDW_CloseSession(uncalculated);
}

TEST(PlodwenSession, ChangedInputNeedsANewCalculation) {
    const PDW_HANDLE h = OpenPanel(PanelSpec{}, kSampleLoads, kOne);
    double a, b, c, d;
    int status = 99;
    EXPECT_EQ(PDW_SINGLE_GetResultsKmod(h, 0, &a, &b, &c, &d, &status), 1);
    PDW_SINGLE_SetDampness(h, 1);
    EXPECT_EQ(PDW_SINGLE_GetResultsKmod(h, 0, &a, &b, &c, &d, &status), 0);
    EXPECT_EQ(status, PDW_STATUS_NOT_CALCULATED);
    PDW_StartCalculation(h, &status);
    EXPECT_EQ(PDW_SINGLE_GetResultsKmod(h, 0, &a, &b, &c, &d, &status), 1);
    EXPECT_NEAR(b, 0.70 / 1.3, 1e-12);  // OSB/3, service class 2, short
    PDW_CloseSession(h);
}

// Input the model cannot design answers -5 and zeros; input it can design never gives a
// number that is not finite.
TEST(PlodwenSession, UnusableInputIsRefusedAndNothingIsEverNaN) {
    struct Case {
        const char* name;
        void (*change)(PanelSpec&);
        bool usable;
    };
    const double nan = std::nan("");
    static double s_nan;
    s_nan = nan;
    const Case cases[] = {
        {"zero width", [](PanelSpec& p) { p.width = 0; }, false},
        {"zero height", [](PanelSpec& p) { p.height = 0; }, false},
        {"zero fastener spacing", [](PanelSpec& p) { p.spacing = 0; }, false},
        {"zero middle rib spacing", [](PanelSpec& p) { p.ribs = 3, p.al = 30, p.am = 0; }, false},
        {"middle ribs beyond the panel", [](PanelSpec& p) { p.ribs = 3, p.al = 30, p.am = 60; }, false},
        {"width below the rib widths", [](PanelSpec& p) { p.width = 10, p.al = 5; }, false},
        {"rails taller than the panel", [](PanelSpec& p) { p.head = 130, p.sill = 130; }, false},
        {"no sheathing thickness", [](PanelSpec& p) { p.t1 = 0; }, false},
        {"second sheet without thickness", [](PanelSpec& p) { p.sides = 1, p.t2 = 0; }, false},
        {"not-a-number width", [](PanelSpec& p) { p.width = s_nan; }, false},
        {"infinite depth", [](PanelSpec& p) { p.depth = INFINITY; }, false},
        {"negative rib count", [](PanelSpec& p) { p.ribs = -1; }, false},
        {"lowest rib count", [](PanelSpec& p) { p.ribs = std::numeric_limits<int>::min(); }, false},
        {"huge rib count", [](PanelSpec& p) { p.ribs = 1000000; }, false},
        {"no middle ribs", [](PanelSpec& p) { p.ribs = 0; }, true},
        {"fastener too short", [](PanelSpec& p) { p.length = 1.0; }, true},
        {"unknown kinds", [](PanelSpec& p) { p.ribKind = "??", p.sheetKind = "??", p.fastener = 3; }, true},
        {"tiny panel", [](PanelSpec& p) { p.width = 12, p.height = 12.5, p.al = 6, p.head = p.sill = 0.1; },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSpec spec;
        c.change(spec);
        int status = 99;
        const PDW_HANDLE h = OpenPanel(spec, kSampleLoads, kOne, &status);
        if (c.usable) {
            EXPECT_GE(status, 0);
        } else {
            EXPECT_EQ(status, PDW_STATUS_UNUSABLE);
            EXPECT_NE(std::string(PDW_GetStatusText(h)).find("input unusable"), std::string::npos);
            int count = 5;
            EXPECT_EQ(PDW_SINGLE_GetNumberOfLoads(h, &count, &status), 0);
            EXPECT_EQ(count, 0);
            EXPECT_EQ(status, PDW_STATUS_UNUSABLE);
        }
        EXPECT_EQ(NonFiniteOutputs(h, 0), 0);
        PDW_CloseSession(h);
    }
}

TEST(PlodwenSession, FastenerWithoutPenetrationFailsItsCheck) {
    PanelSpec spec;
    spec.length = 1.0;  // 10 mm nail through a 12 mm sheet
    const PDW_HANDLE h = OpenPanel(spec, kSampleLoads, kOne);
    double rd, av, sd, util, kser;
    int status = 99;
    PDW_SINGLE_GetResultsFasteners(h, 0, 1, &rd, &av, &sd, &util, &kser, &status);
    EXPECT_EQ(rd, 0.0);
    EXPECT_GT(util, 1.0);  // a failed check, not a passing 0
    EXPECT_EQ(status, PDW_STATUS_NOTE);
    PDW_CloseSession(h);
}

// A screw without a length (general screws) reaches the rib by the least penetration the
// rules admit, 6 d: a resistance, never more than a screw long enough to reach farther.
TEST(PlodwenSession, AScrewWithoutALengthTakesTheLeastPenetration) {
    const auto resistance = [](double length) {
        PanelSpec spec;
        spec.fastener = 29;  // screws
        spec.d = 4.0;
        spec.length = length;
        const PDW_HANDLE h = OpenPanel(spec, kSampleLoads, kOne);
        double rd = -1, av, sd, util, kser;
        int status = 99;
        PDW_SINGLE_GetResultsFasteners(h, 0, 1, &rd, &av, &sd, &util, &kser, &status);
        PDW_CloseSession(h);
        return rd;
    };
    const double none = resistance(0.0);
    EXPECT_GT(none, 0.0);
    // 6 d = 24 mm into the rib: the same as a screw of sheet + 24 mm
    EXPECT_DOUBLE_EQ(none, resistance((12.0 + 24.0) / 10.0));
    EXPECT_LE(none, resistance(8.0));
}

TEST(PlodwenSession, PanelWithoutMiddleRibsAnswersTwoRibs) {
    PanelSpec spec;
    spec.ribs = 0;
    const PDW_HANDLE h = OpenPanel(spec, kSampleLoads, kOne);
    double n = 0;
    int status = 99;
    EXPECT_EQ(PDW_SINGLE_GetResultsAxForcesComb(h, 0, 1, &n, &status), 1);
    EXPECT_LT(n, 0.0);
    EXPECT_EQ(PDW_SINGLE_GetResultsAxForcesComb(h, 0, 2, &n, &status), 0);
    double v[5];
    PDW_SINGLE_GetResultsRibBucklingForces(h, 0, 2, &v[0], &v[1], &v[2], &v[3], &v[4], &status);
    for (double x : v) EXPECT_EQ(x, 0.0);
    double sill[8];
    PDW_SINGLE_GetResultsCillPressure(h, 0, &sill[0], &sill[1], &sill[2], &sill[3], &sill[4], &sill[5],
                                      &sill[6], &sill[7], &status);
    EXPECT_EQ(sill[3], 0.0);
    EXPECT_EQ(sill[7], 0.0);
    EXPECT_GT(sill[1], 0.0);
    PDW_CloseSession(h);
}

TEST(PlodwenSession, CallersInvariants) {
    PanelSpec spec;  // one side
    const PDW_HANDLE h = OpenPanel(spec, kSampleLoads, kOne);
    double v[8];
    int status = 99;
    PDW_SINGLE_GetResultsPlanking(h, 0, 2, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &status);
    for (double x : v) EXPECT_EQ(x, 0.0);
    PDW_SINGLE_GetResultsFasteners(h, 0, 2, &v[0], &v[1], &v[2], &v[3], &v[4], &status);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(v[k], 0.0);
    for (int sel = 1; sel <= 2; ++sel) {
        PDW_SINGLE_GetResultsRibBucklingForces(h, 0, sel, &v[0], &v[1], &v[2], &v[3], &v[4], &status);
        EXPECT_GT(v[2], 0.0);  // F_R,c,0,d
        EXPECT_LT(v[3], 0.0);  // F_R,c,90,d
    }
    double util = 0, edge1 = 0, edge2 = 0, mid[5];
    int edgeGoverns = -1;
    PDW_SINGLE_GetResultsRibBucklingUtilization(h, 0, &util, &edgeGoverns, &status);
    PDW_SINGLE_GetResultsRibBucklingForces(h, 0, 1, &v[0], &v[1], &v[2], &v[3], &edge1, &status);
    PDW_SINGLE_GetResultsRibBucklingForces(h, 0, 2, &mid[0], &mid[1], &mid[2], &mid[3], &edge2, &status);
    EXPECT_DOUBLE_EQ(util, std::max(edge1, edge2));
    EXPECT_EQ(edgeGoverns, edge1 > edge2 ? 1 : 0);
    PDW_CloseSession(h);

    // Method 3 is 0 when one of the two utilisations is 0 (no vertical load).
    const PDW_HANDLE wind = OpenPanel(spec, kSampleLoads, {{"1.50*(2)", "Ed"}});
    PDW_SINGLE_GetResultsPlanking(wind, 0, 1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                                  &status);
    EXPECT_GT(v[5], 0.0);
    EXPECT_EQ(v[6], 0.0);
    EXPECT_EQ(v[7], 0.0);
    PDW_CloseSession(wind);
}

TEST(PlodwenSession, CombinationMethods) {
    struct Case {
        int method;
        double (*expected)(double, double);
    };
    const Case cases[] = {
        {0, [](double, double) { return 0.0; }},
        {1, [](double a, double b) { return a + b; }},
        {2, [](double a, double b) { return a * a + b * b; }},
        {3, [](double a, double b) { return std::max(a, b) / 0.7; }},
        {7, [](double, double) { return 0.0; }},  // unknown: none
    };
    for (const Case& c : cases) {
        PanelSpec spec;
        spec.method = c.method;
        const PDW_HANDLE h = OpenPanel(spec, kSampleLoads, kOne);
        double v[8];
        int status = 99;
        PDW_SINGLE_GetResultsPlanking(h, 0, 1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                                      &status);
        EXPECT_NEAR(v[7], c.expected(v[5], v[6]), 1e-12) << c.method;
        PDW_CloseSession(h);
    }
}

TEST(PlodwenSession, RuleTexts) {
    struct Case {
        const char* rule;
        const char* same;  // a rule giving the same results
    };
    const Case cases[] = {
        {"1.35*(1)+1.50*(2)", " 1.35 * ( 1 ) +1.5*(2) "},
        {"1.00*(2)+0.50*(2)", "1.50*(2)"},      // a load case named twice adds up
        {"1.35*(1)+1.50*(7)", "1.35*(1)"},      // a load case without loads
        {"-1.00*(2)+1.00*(1)", "1*(1)-1*(2)"},  // signs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const PDW_HANDLE h = OpenPanel(PanelSpec{}, kSampleLoads, {{c.rule, "Ed"}, {c.same, "Ed"}});
        for (int rib = 0; rib < 3; ++rib) {
            double a = 1, b = 2;
            int status = 99;
            PDW_SINGLE_GetResultsAxForcesComb(h, 0, rib, &a, &status);
            PDW_SINGLE_GetResultsAxForcesComb(h, 1, rib, &b, &status);
            EXPECT_DOUBLE_EQ(a, b);
        }
        PDW_CloseSession(h);
    }
    // A rule that does not parse is a combination without loads, with a note.
    const PDW_HANDLE h = OpenPanel(PanelSpec{}, kSampleLoads, {{"1.35*(max 3 )", "Ed"}});
    double n = 1, v[4];
    int status = 99;
    EXPECT_EQ(PDW_SINGLE_GetResultsAxForcesComb(h, 0, 0, &n, &status), 1);
    EXPECT_EQ(n, 0.0);
    EXPECT_EQ(status, PDW_STATUS_NOTE);
    PDW_SINGLE_GetResultsKmod(h, 0, &v[0], &v[1], &v[2], &v[3], &status);
    EXPECT_NEAR(v[0], 0.60 / 1.3, 1e-12);  // no loads: permanent
    EXPECT_NE(std::string(PDW_GetStatusText(h)).find("not read"), std::string::npos);
    PDW_CloseSession(h);
}

TEST(PlodwenSession, DecisiveCombinations) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> combinations;
        int buckling, deformationUls, deformationSls;
    };
    const Case cases[] = {
        {"ties go to the lower index; serviceability kinds only for v87",
         {{"1.00*(1)+1.00*(2)", "Ed,rare"},
          {"1.35*(1)+1.50*(2)", "Ed"},
          {"1.35*(1)+1.50*(2)", "Ed"},
          {"1.00*(1)+1.50*(2)", "Ed,perm"},
          {"1.00*(1)", "Ed"}},
         1,
         1,
         3},
        {"only serviceability kinds: ultimate indexes 0",
         {{"1.00*(1)", "Ed,rare"}, {"1.00*(1)+1.00*(2)", "Ed,perm"}},
         0,
         0,
         1},
        {"a combination without loads is not decisive", {{"1.00*(9)", "Ed"}, {"1.35*(1)", "Ed"}}, 1, 0, 0},
        {"all without loads: the first", {{"1.00*(9)", "Ed"}, {"1.00*(8)", "Ed"}}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PDW_HANDLE h = OpenPanel(PanelSpec{}, kSampleLoads, c.combinations);
        int r[6], p[6], d[6], status = 99;
        EXPECT_EQ(PDW_SINGLE_GetDecisiveLCRibs(h, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &status), 1);
        EXPECT_EQ(PDW_SINGLE_GetDecisiveLCPlank(h, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &status), 1);
        EXPECT_EQ(PDW_SINGLE_GetDecisiveLCDFA(h, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &status), 1);
        EXPECT_EQ(r[0], c.buckling);
        EXPECT_EQ(d[0], c.deformationUls);
        EXPECT_EQ(d[1], c.deformationSls);
        for (int i : {r[0], r[1], r[2], r[3], r[4], r[5], p[0], p[2], p[5], d[2], d[3], d[4], d[5]}) {
            EXPECT_GE(i, 0);
            EXPECT_LT(i, static_cast<int>(c.combinations.size()));
        }
        PDW_CloseSession(h);
    }
    // Without combinations every index is 0.
    const PDW_HANDLE h = OpenPanel(PanelSpec{}, kSampleLoads, {});
    int r[6] = {5, 5, 5, 5, 5, 5}, status = 99;
    EXPECT_EQ(PDW_SINGLE_GetDecisiveLCRibs(h, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &status), 1);
    for (int i : r) EXPECT_EQ(i, 0);
    PDW_CloseSession(h);
}

TEST(PlodwenSession, LoadCasesInTheOrderOfTheirFirstLoad) {
    // Load case 2 first; a point load of 10 kN at 0.25 m between the edge rib and the middle
    // rib at 62.5 cm: 6 kN and 4 kN by the lever rule; one beside the panel to the far edge rib.
    const std::vector<SpecLoad> loads = {
        {3, 2, 1, 1, 0.0, 4.0},  {0, 1, 1, 2, 0.25, 10.0}, {3, 2, 1, 1, 0.0, 1.0},
        {0, 3, 1, 2, 2.00, 5.0}, {0, 1, 0, 2, 0.0, 2.0},
    };
    const PDW_HANDLE h = OpenPanel(PanelSpec{}, loads, kOne);
    int count = 0, status = 99;
    EXPECT_EQ(PDW_SINGLE_GetNumberOfLoads(h, &count, &status), 1);
    EXPECT_EQ(count, 3);
    double v[7];
    int compressed, tensioned;
    PDW_SINGLE_GetResultsIntForcesCases(h, 0, &v[0], &compressed, &tensioned, &v[1], &v[2], &v[3], &v[4],
                                        &v[5], &v[6], &status);
    EXPECT_DOUBLE_EQ(v[1], 5.0);  // load case 2: F = 4 + 1 kN
    EXPECT_DOUBLE_EQ(v[0], 0.0);
    EXPECT_EQ(tensioned, 0);
    EXPECT_EQ(compressed, 2);
    PDW_SINGLE_GetResultsIntForcesCases(h, 1, &v[0], &compressed, &tensioned, &v[1], &v[2], &v[3], &v[4],
                                        &v[5], &v[6], &status);
    EXPECT_DOUBLE_EQ(v[0], 12.5);  // 10 kN + 2 kN/m · 1.25 m
    EXPECT_EQ(tensioned, -1);
    double share1, share2, ar, fvd;
    PDW_SINGLE_GetResultsMisc(h, 0, &share1, &share2, &ar, &fvd, &status);
    double n0, n1, n2;
    PDW_SINGLE_GetResultsAxForcesCases(h, 1, 0, &n0, &status);
    PDW_SINGLE_GetResultsAxForcesCases(h, 1, 1, &n1, &status);
    PDW_SINGLE_GetResultsAxForcesCases(h, 1, 2, &n2, &status);
    EXPECT_NEAR(n0, -(1 - share1) * (6.0 + 2 * 0.3125), 1e-12);
    EXPECT_NEAR(n1, -(1 - share1) * (4.0 + 2 * 0.625), 1e-12);
    EXPECT_NEAR(n2, -(1 - share1) * (2 * 0.3125), 1e-12);
    PDW_SINGLE_GetResultsAxForcesCases(h, 2, 2, &n2, &status);
    EXPECT_NEAR(n2, -(1 - share1) * 5.0, 1e-12);
    PDW_CloseSession(h);
}

TEST(PlodwenSession, CallsOfTheOtherKindAreRefused) {
    const PDW_HANDLE floor = PDW_StartSession(PDW_KIND_FLOOR);
    const PDW_HANDLE single = PDW_StartSession(PDW_KIND_SINGLE);
    int status = 99;
    double kdx = 7, kdy = 7;
    EXPECT_EQ(PDW_SINGLE_SetDampness(floor, 0), 0);
    EXPECT_EQ(PDW_FLOOR_GetResultsTotalStiffness(single, &kdx, &kdy, &status), 0);
    EXPECT_EQ(status, PDW_STATUS_WRONG_KIND);
    EXPECT_EQ(kdx, 0.0);
    EXPECT_EQ(PDW_FLOOR_GetResultsTotalStiffness(floor, &kdx, &kdy, &status), 0);
    EXPECT_EQ(status, PDW_STATUS_NOT_CALCULATED);
    PDW_CloseSession(floor);
    PDW_CloseSession(single);
}

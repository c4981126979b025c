#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "tests/platform/velbrack/fixture_h1.h"

namespace {

using hanger_fixture::Open;

TEST(Protocol, HandlesArePositiveDistinctAndNeverReused) {
    const VLBKHANDLE a = VLBK_StartSession(0);
    const VLBKHANDLE b = VLBK_StartSession(1);
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    VLBK_CloseSession(a);
    const VLBKHANDLE c = VLBK_StartSession(0);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    VLBK_CloseSession(b);
    VLBK_CloseSession(c);
}

TEST(Protocol, ClosedAndUnknownHandlesAreIgnored) {
    const VLBKHANDLE s = VLBK_StartSession(1);
    VLBK_CloseSession(s);
    VLBK_CloseSession(s);  // twice: nothing happens
    VLBK_CloseSession(0);
    EXPECT_FALSE(VLBK_SetCode(s, 2, 0));
    EXPECT_FALSE(VLBK_HANG_SetLoadcase(s, 0, 0, 0, 1, 0, 0, 0, 0, 1));
    std::string text = "unchanged";
    EXPECT_FALSE(VLBK_StartCalculation(s, &text));
    EXPECT_EQ(text, "unchanged");
    double a = 7, b = 7, c = 7, d = 7;
    EXPECT_FALSE(VLBK_HANG_GetResultsHBSection(s, 0, &a, &b, &c, &d, &text));
    EXPECT_EQ(a + b + c + d, 0);  // outputs written (0) also on failure
    int err = 0;
    double aup = 5, arp = 5, aus = 5, ars = 5, abr = 5;
    EXPECT_FALSE(VLBK_FAST_MinimumDistances(-3, &aup, &arp, &aus, &ars, &abr, 8, &err));
    EXPECT_EQ(aup + arp + aus + ars + abr, 0);
    EXPECT_EQ(err, 1);
    EXPECT_FALSE(VLBK_CopySession(s, 99999));
}

TEST(Protocol, SessionsShareNothing) {
    const VLBKHANDLE a = Open();
    const VLBKHANDLE b = Open();
    VLBK_HANG_SetLoadcase(a, 0, 0, 0, 20, 0, 0, 0, 0, 2);
    VLBK_HANG_SetLoadcase(b, 0, 0, 0, 40, 0, 0, 0, 0, 2);
    VLBK_SetCode(b, 2, 5);
    std::string text;
    double na, nb, x, y;
    VLBK_HANG_GetResultsScrewBolt(a, 1, &na, &x, &y, &text);
    VLBK_HANG_GetResultsScrewBolt(b, 1, &nb, &x, &y, &text);
    // b's own load and b's own code: the Italian annex takes the steel weights (plate 12·2·26 cm³,
    // two bolts π·1²·52 cm³) with γ_G 1.3, a with 1.35
    const double weights = 78.5e-6 * (12 * 2 * 26 + 2 * std::numbers::pi * 52);
    EXPECT_NEAR(nb - na, 20 + (1.3 - 1.35) * weights, 1e-12);
    VLBK_CloseSession(a);
    VLBK_CloseSession(b);
}

TEST(Protocol, CopyGivesTheCompleteDefinitionAndLeavesTheSourceAlone) {
    const VLBKHANDLE source = Open();
    VLBK_HANG_SetLoadcase(source, 0, 0, 0, 20, 0, 0, 0, 0, 2);
    const VLBKHANDLE copy = VLBK_StartSession(1);
    ASSERT_TRUE(VLBK_CopySession(source, copy));
    std::string text;
    double s1, s2, c1, c2, x, y;
    VLBK_HANG_GetResultsScrewBolt(source, 1, &s1, &s2, &x, &text);
    VLBK_HANG_GetResultsScrewBolt(copy, 1, &c1, &c2, &y, &text);
    EXPECT_EQ(s1, c1);
    EXPECT_EQ(s2, c2);
    // the copy changes alone; the source keeps its load
    VLBK_DeleteAllLoads(copy);
    VLBK_HANG_SetLoadcase(copy, 0, 0, 0, 50, 0, 0, 0, 0, 2);
    VLBK_HANG_GetResultsScrewBolt(copy, 1, &c1, &c2, &y, &text);
    VLBK_HANG_GetResultsScrewBolt(source, 1, &s1, &s2, &x, &text);
    EXPECT_NEAR(c1 - s1, 30, 1e-12);
    // the copy keeps its own handle in its report
    EXPECT_NE(text.find("session " + std::to_string(source)), std::string::npos);
    VLBK_StartCalculation(copy, &text);
    EXPECT_NE(text.find("session " + std::to_string(copy)), std::string::npos);
    VLBK_CloseSession(source);
    VLBK_CloseSession(copy);
}

TEST(Protocol, SetZeroIsTheGoverningCaseWholeAndTiesTakeTheFirst) {
    const VLBKHANDLE s = Open();
    VLBK_HANG_SetLoadcase(s, 0, 0, 0, 10, 0, 0, 0, 0, 2);
    VLBK_HANG_SetLoadcase(s, 0, 0, 0, 30, 0, 0, 0, 0, 2);
    VLBK_HANG_SetLoadcase(s, 0, 0, 0, 30, 0, 0, 0, 0, 2);
    std::string text;
    VLBK_StartCalculation(s, &text);
    // every output of set 0 equals set 2's (not a mix of per-check maxima)
    double a0[8], a2[8];
    VLBK_HANG_GetResultsFastener(s, 0, &a0[0], &a0[1], &a0[2], &a0[3], &a0[4], &a0[5], &a0[6], &a0[7], &text);
    VLBK_HANG_GetResultsFastener(s, 2, &a2[0], &a2[1], &a2[2], &a2[3], &a2[4], &a2[5], &a2[6], &a2[7], &text);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(a0[k], a2[k]);
    int m[8];
    VLBK_HANG_GetDecisiveLC1(s, &m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &text);
    EXPECT_EQ(m[3], 2);  // bearing of the hung beam: cases 2 and 3 tie, the first counts
    VLBK_CloseSession(s);
}

TEST(Protocol, QueriesBeforeTheCalculationComputeOnDemand) {
    const VLBKHANDLE s = Open();
    VLBK_HANG_SetLoadcase(s, 0, 0, 0, 20, 0, 0, 0, 0, 2);
    std::string text;
    double n, zul, rel;
    ASSERT_TRUE(VLBK_HANG_GetResultsScrewBolt(s, 1, &n, &zul, &rel, &text));
    EXPECT_GT(n, 20);
    // a set-up call after the calculation makes the next query recalculate
    VLBK_StartCalculation(s, &text);
    VLBK_HANG_SetScrewBolt(s, 1, 0, 20, 2.45, 100);
    VLBK_HANG_GetResultsScrewBolt(s, 1, &n, &zul, &rel, &text);
    EXPECT_NEAR(zul, 2 * 2.45 * 100 / 10, 1e-12);
    VLBK_CloseSession(s);
}

TEST(Protocol, IndexesOutsideTheSetsAnswerZeroWithANote) {
    const VLBKHANDLE s = Open();
    VLBK_HANG_SetLoadcase(s, 0, 0, 0, 20, 0, 0, 0, 0, 2);
    std::string text;
    VLBK_StartCalculation(s, &text);
    double n = 1, zul = 1, rel = 1;
    EXPECT_FALSE(VLBK_HANG_GetResultsScrewBolt(s, 2, &n, &zul, &rel, &text));
    EXPECT_EQ(n + zul + rel, 0);
    EXPECT_NE(text.find("result index 2"), std::string::npos);
    EXPECT_FALSE(VLBK_HANG_GetResultsScrewBolt(s, -1, &n, &zul, &rel, &text));
    // without any load case there is only set 0, all zero, and no decisive case
    const VLBKHANDLE empty = Open();
    EXPECT_TRUE(VLBK_HANG_GetResultsScrewBolt(empty, 0, &n, &zul, &rel, &text));
    EXPECT_EQ(n, 0);
    int m[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    VLBK_HANG_GetDecisiveLC1(empty, &m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &text);
    EXPECT_EQ(m[0] + m[7], 0);
    VLBK_CloseSession(s);
    VLBK_CloseSession(empty);
}

TEST(Protocol, SessionsOfOtherTypesAcceptTheirSetUpAndAnswerZero) {
    const VLBKHANDLE s = VLBK_StartSession(83);
    VLBK_SetCode(s, 2, 0);
    VLBK_SetGroupWithIndex(s, 1, 24, 12, 2, 2, 0, 1);
    VLBK_SetLoadcase2(s, 10, 5, 1, 2);
    std::string text;
    EXPECT_TRUE(VLBK_StartCalculation(s, &text));
    EXPECT_NE(text.find("roof notched support"), std::string::npos);
    EXPECT_NE(text.find("not passed by RECESS_SetLoadcase"), std::string::npos);
    double effQ = 1, kfw = 1, vorhF = 1;
    EXPECT_TRUE(VLBK_GetResultsFastenerForcesWithIndex(s, 1, 1, &effQ, &kfw, &vorhF, &text));
    EXPECT_EQ(effQ + kfw + vorhF, 0);
    // hanger queries on another type: refused, outputs 0
    double a = 1, b = 1, c = 1;
    EXPECT_FALSE(VLBK_HANG_GetResultsScrewBolt(s, 0, &a, &b, &c, &text));
    EXPECT_EQ(a + b + c, 0);
    VLBK_CloseSession(s);
    // an unknown type opens a session that says so
    const VLBKHANDLE u = VLBK_StartSession(55);
    EXPECT_GT(u, 0);
    VLBK_StartCalculation(u, &text);
    EXPECT_NE(text.find("session type 55 unknown"), std::string::npos);
    VLBK_CloseSession(u);
}

TEST(Protocol, CallLogRecordsTheSequenceWhileSwitchedOn) {
    VLBK_ClearCallLog();
    VLBK_EnableCallLog(TRUE);
    const VLBKHANDLE s = VLBK_StartSession(1);
    VLBK_SetCode(s, 2, 1);
    VLBK_SetBeam(s, 0, 12, 24, "NH", 0.5);
    VLBK_HANG_SetLoadcase(s, 1, 2, 3, 4, 5, 6, 7, 8.5, 2);
    VLBK_CloseSession(s);
    VLBK_EnableCallLog(FALSE);
    VLBK_SetCode(s, 1, 0);  // not recorded
    std::string log;
    ASSERT_TRUE(VLBK_GetCallLog(s, &log));
    EXPECT_EQ(log,
              "VLBK_StartSession(1)\n"
              "VLBK_SetCode(2, 1)\n"
              "VLBK_SetBeam(0, 12, 24, \"NH\", 0.5)\n"
              "VLBK_HANG_SetLoadcase(1, 2, 3, 4, 5, 6, 7, 8.5, 2)\n"
              "VLBK_CloseSession()\n");
    std::string all;
    VLBK_GetCallLog(0, &all);
    EXPECT_NE(all.find("[" + std::to_string(s) + "] VLBK_SetCode(2, 1)"), std::string::npos);
    VLBK_ClearCallLog();
    VLBK_GetCallLog(s, &log);
    EXPECT_TRUE(log.empty());
}

}  // namespace

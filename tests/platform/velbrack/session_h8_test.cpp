// The roof details' sessions (types 81-84) driven call by call: birdsmouths on both sides of a
// ridge purlin, the designed depth of a notched support, bearings without a section, the rafter
// foot's cleat, and the queries that a session of another type answers with nothing.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "tests/platform/velbrack/fixture_h6.h"

namespace roof_session_test {

using notch_fixture::C24;

struct Notch {
    int designed = 0;
    double required = 0, hn = 0, seat = 0;
    double s[8] = {};
};

Notch ReadRecess(VLBKHANDLE s, int i) {
    Notch n;
    std::string text;
    VLBK_RECESS_GetResultsNotch(s, i, &n.designed, &n.required, &n.hn, &n.seat, &text);
    VLBK_RECESS_GetResultsStresses(s, i, &n.s[0], &n.s[1], &n.s[2], &n.s[3], &n.s[4], &n.s[5], &n.s[6],
                                   &n.s[7], &text);
    return n;
}

// A rafter 10/20 at 35° on a purlin 14/20, code 2, service class 1.
VLBKHANDLE OpenRecess(int verify, double depth, double rafterWidth = 10) {
    const VLBKHANDLE s = VLBK_StartSession(83);
    VLBK_SetCode(s, 2, 0);
    VLBK_SetDampness(s, 0);
    VLBK_RECESS_SetType(s, verify, depth);
    C24(s, 8, rafterWidth, 20, 35);
    C24(s, 9, 14, 20, 0);
    VLBK_DeleteAllLoads(s);
    return s;
}

// In design one depth serves every case: the largest required; the case that needs it uses the
// seat fully, the other less.
TEST(RoofSession, DesignedNotchDepthServesEveryCase) {
    const VLBKHANDLE s = OpenRecess(0, 0);
    VLBK_RECESS_SetLoadcase(s, 0, 0, 0, 10, 0, 2);
    VLBK_RECESS_SetLoadcase(s, 0, 0, 0, 6, 0, 2);
    std::string text;
    VLBK_StartCalculation(s, &text);
    const Notch a = ReadRecess(s, 1), b = ReadRecess(s, 2);
    EXPECT_EQ(a.designed, 1);
    EXPECT_NEAR(a.s[0], 1.0, 1e-9);
    EXPECT_NEAR(b.s[0], 0.6, 1e-9);  // the bearing grows with the depth
    EXPECT_NEAR(b.required, 0.6 * a.required, 1e-9);
    EXPECT_NEAR(a.hn, 20 - a.required, 1e-9);
    EXPECT_NEAR(ReadRecess(s, 0).s[0], 1.0, 1e-9);  // set 0 is the governing case
    VLBK_CloseSession(s);
}

// A rafter without width carries nothing: its bearings are exceeded without bound, never 0.
TEST(RoofSession, BearingWithoutASectionIsNeverVerified) {
    const VLBKHANDLE s = OpenRecess(1, 4, 0);
    VLBK_RECESS_SetLoadcase(s, 0, 0, 0, 10, 2, 2);
    std::string text;
    VLBK_StartCalculation(s, &text);
    const Notch n = ReadRecess(s, 1);
    EXPECT_TRUE(std::isinf(n.s[0]));
    EXPECT_TRUE(std::isinf(n.s[4]));
    VLBK_CloseSession(s);
}

// Both rafters on a ridge purlin: equal bearings twist the purlin both ways alike (no torsion);
// a load on one side alone twists it by that side's bearing.
TEST(RoofSession, RidgePurlinTorsionCancelsForEqualRafters) {
    const auto torsion = [](double avr) {
        const VLBKHANDLE s = VLBK_StartSession(81);
        VLBK_SetCode(s, 2, 0);
        VLBK_SetDampness(s, 0);
        VLBK_RIDGE_SetTypeNotch(s, 1, 4, 4);
        C24(s, 0, 10, 20, 35);
        C24(s, 1, 10, 20, 35);
        C24(s, 2, 14, 20, 0);
        VLBK_RIDGE_SetLoadcaseWithPurlin(s, -5, 1, 0, 8, -5, 1, 0, avr, 2);
        std::string text;
        VLBK_StartCalculation(s, &text);
        double largest = 0, smallest = 0;
        EXPECT_TRUE(VLBK_ROOF_GetResultsTorsion(s, 2, &largest, &smallest, &text));
        int designed = 0;
        double l[3] = {}, r[3] = {};
        VLBK_RIDGE_GetResultsNotch(s, 1, 1, &designed, &l[0], &l[1], &l[2], &text);
        VLBK_RIDGE_GetResultsNotch(s, 1, 0, &designed, &r[0], &r[1], &r[2], &text);
        VLBK_CloseSession(s);
        return std::array<double, 3>{largest, l[0], r[0]};
    };
    const auto equal = torsion(8);
    EXPECT_NEAR(equal[0], 0, 1e-12);
    EXPECT_NEAR(equal[1], equal[2], 1e-12);
    const auto one = torsion(0);
    // seat 4 / sin 35° = 6.973787 from the purlin's edge: 8 (7 − 3.486894) / 100, the left side
    const double seat = 4 / std::sin(35 * std::numbers::pi / 180);
    EXPECT_NEAR(one[0], -8 * (7 - seat / 2) / 100, 1e-9);
    EXPECT_EQ(one[2], 0);
}

// The rafter foot tips its cleat about the edge: bolts with no lever to it cannot hold it.
TEST(RoofSession, CleatWithoutLeverIsExceededWithoutBound) {
    const VLBKHANDLE s = VLBK_StartSession(84);
    VLBK_SetCode(s, 2, 0);
    VLBK_SetDampness(s, 0);
    VLBK_DefineSystemValues(s, 10, 1, 0, 0);
    VLBK_BASE_SetType(s, 1, 1);
    C24(s, 3, 10, 20, 35);
    C24(s, 4, 14, 14, 0);
    VLBK_BASE_SetGeometryCleat(s, 12, 3, 30, 0, 0);
    VLBK_SetGroup(s, 24, 16, 2, 1, 0, 1);  // bolts M 16, 4.6
    VLBK_DeleteAllLoads(s);
    VLBK_SetLoadcase2(s, -14, 6, 0, 2);
    std::string text, diameter;
    VLBK_StartCalculation(s, &text);
    int bolts = 0;
    double v[5] = {};
    VLBK_BASE_GetResultsFastener(s, 1, &diameter, &bolts, &v[0], &v[1], &v[2], &v[3], &v[4], &text);
    EXPECT_TRUE(std::isinf(v[0])) << text;
    EXPECT_EQ(bolts, 2);
    EXPECT_EQ(diameter, "M 16");
    VLBK_CloseSession(s);
}

// A roof query of a session of another type, or of a class outside 0-5, answers nothing.
TEST(RoofSession, QueriesOfAnotherTypeAnswerNothing) {
    const VLBKHANDLE s = OpenRecess(1, 4);
    VLBK_RECESS_SetLoadcase(s, 0, 0, 0, 10, 2, 2);
    std::string text;
    VLBK_StartCalculation(s, &text);
    double a = 7, b = 7, c = 7;
    EXPECT_FALSE(VLBK_RIDGE_GetResultsForces(s, 1, &a, &b, &c, &text));
    EXPECT_EQ(a + b + c, 0);
    EXPECT_NE(text.find("asked of a session of type 83"), std::string::npos);
    a = b = 7;
    EXPECT_FALSE(VLBK_ROOF_GetResultsTorsion(s, 6, &a, &b, &text));
    EXPECT_EQ(a + b, 0);
    int x = 7;
    EXPECT_FALSE(VLBK_RECESS_GetResultsNotch(s, 9, &x, &a, &b, &c, &text));
    EXPECT_EQ(x, 0);
    VLBK_CloseSession(s);
}

}  // namespace roof_session_test

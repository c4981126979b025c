// A column on a sill on the engine (session type 9, press types 0 and 3) against hand
// calculations: the sill's compression perpendicular to the grain with k_c,90 and the
// effective contact length (EN 1995-1-1, 6.1.5) at the sill's end and where it runs on, and
// the column's end in compression parallel to the grain (6.1.4).
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/velbrack/velbrack.h"
#include "tests/platform/velbrack/fixture_h1.h"

namespace column_on_sill {

using hanger_fixture::C24;

// C24 under code 2, service class 1, medium-term: k_mod 0.8, γ_M 1.3.
constexpr double kKmodOverGamma = 0.8 / 1.3;
constexpr double kFc90d = kKmodOverGamma * 2.5;
constexpr double kFc0d = kKmodOverGamma * 21;

struct Column {
    double b0, h0, b1, h1;
    int pressType, single;
    double spacing, tenon, az;
};

struct Results {
    double sigma90 = 0, rel90 = 0, kc90 = 0, aef = 0, fc90d = 0;
    double sigma0 = 0, rel0 = 0, area0 = 0, fc0d = 0;
    std::string text;
};

Results Calculate(const Column& c) {
    const VLBKHANDLE s = VLBK_StartSession(9);
    VLBK_SetCode(s, 2, 0);
    VLBK_SetKCR(s, 0);
    VLBK_SetDampness(s, 0);
    C24(s, 0, c.b0, c.h0);
    C24(s, 1, c.b1, c.h1);
    VLBK_PRESS_SetValues(s, c.pressType, c.single, c.spacing, 0, c.tenon, 0, 0);
    VLBK_DeleteAllLoads(s);
    VLBK_SetLoadcase(s, 0, 0, 0, c.az, 0, 2);
    Results r;
    VLBK_StartCalculation(s, &r.text);
    double modulus = 0, kc = 0;
    EXPECT_TRUE(VLBK_PRESS_GetResultsCrossPressure(s, 1, &r.sigma90, &r.rel90, &r.kc90, &r.text));
    EXPECT_TRUE(VLBK_PRESS_GetResultsCillSection(s, 1, &r.fc90d, &r.fc0d, &modulus, &r.aef, &r.text));
    EXPECT_TRUE(VLBK_PRESS_GetResultsBeams(s, 0, 1, &r.sigma0, &r.rel0, &r.area0, &kc, &r.text));
    VLBK_CloseSession(s);
    return r;
}

}  // namespace column_on_sill

using column_on_sill::Calculate;
using column_on_sill::Column;
using column_on_sill::Results;

// Column 12/12 on a sill 12/12 of C24, A_z = 30 kN, medium-term.
TEST(SessionColumnOnSill, SillAndColumnEndByHand) {
    struct Case {
        const char* what;
        Column column;
        double lef, width, kc90;
    };
    const Case kCases[] = {
        // An edge column at the sill's end: l_ef = 12 + 3 on the side the sill runs on.
        {"end support", {12, 12, 12, 12, 0, 1, 0, 0, 30}, 15, 12, 1.25},
        // The sill runs on past both faces: l_ef = 12 + 3 + 3.
        {"continuous", {12, 12, 12, 12, 3, 1, 0, 0, 30}, 18, 12, 1.25},
        // A neighbour 4 cm clear: 2 cm of room on that side (l1/2), and l1 = 4 < 2h: k_c,90 = 1.
        {"neighbour close", {12, 12, 12, 12, 3, 0, 4, 0, 30}, 17, 12, 1.0},
        // A tenon 4 cm wide takes its hole off the width: 12 - 4 = 8.
        {"tenon", {12, 12, 12, 12, 3, 1, 0, 4, 30}, 18, 8, 1.25},
        // A column wider than the sill bears on the sill's width only.
        {"wide column", {16, 12, 12, 12, 0, 1, 0, 0, 30}, 15, 12, 1.25},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const Results r = Calculate(c.column);
        const double aef = c.width * c.lef;
        EXPECT_DOUBLE_EQ(r.aef, aef);
        EXPECT_DOUBLE_EQ(r.kc90, c.kc90);
        EXPECT_NEAR(r.fc90d, column_on_sill::kFc90d, 1e-12);
        // eq. 6.3: σ_c,90,d = 10 · 30 kN / A_ef [N/mm²], against k_c,90 f_c,90,d
        EXPECT_NEAR(r.sigma90, 300 / aef, 1e-12);
        EXPECT_NEAR(r.rel90, 300 / aef / (c.kc90 * column_on_sill::kFc90d), 1e-12);
        // eq. 6.2: σ_c,0,d = 10 · 30 kN / (width · h0), against f_c,0,d
        const double area = c.width * c.column.h0;
        EXPECT_DOUBLE_EQ(r.area0, area);
        EXPECT_NEAR(r.fc0d, column_on_sill::kFc0d, 1e-12);
        EXPECT_NEAR(r.sigma0, 300 / area, 1e-12);
        EXPECT_NEAR(r.rel0, 300 / area / column_on_sill::kFc0d, 1e-12);
    }
    // The end support in figures: A_ef = 180 cm², σ = 1.667 N/mm², f_c,90,d = 1.538, 0.867.
    const Results end = Calculate(kCases[0].column);
    EXPECT_NEAR(end.rel90, 0.8667, 1e-4);
    EXPECT_NEAR(end.rel0, 0.1612, 1e-4);
}

// Contact carries no lifting force, and a column that has no contact left carries nothing:
// neither passes as verified.
TEST(SessionColumnOnSill, LiftingForceAndNoContactAreNeverVerified) {
    const Results lifting = Calculate({12, 12, 12, 12, 3, 1, 0, 0, -30});
    EXPECT_TRUE(std::isinf(lifting.rel90));
    EXPECT_TRUE(std::isinf(lifting.rel0));
    EXPECT_NE(lifting.text.find("lifting force"), std::string::npos) << lifting.text;
    const Results noContact = Calculate({12, 12, 12, 12, 3, 1, 0, 12, 30});
    EXPECT_TRUE(std::isinf(noContact.rel90));
    EXPECT_TRUE(std::isinf(noContact.rel0));
    const Results noDepth = Calculate({12, 0, 12, 12, 0, 1, 0, 0, 30});
    EXPECT_TRUE(std::isinf(noDepth.rel90));
}

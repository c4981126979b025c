/*
 * Exercises the life of a TARVIK session: what belongs to one handle, and which calls wipe or keep
 * it. A session takes a standard, load cases tied to actions, action definitions and switched-on
 * checks; TARVIK_Calc then forms the combinations that the tests read back. Changing the standard
 * and clearing the input both switch the checks off, so checks have to be enabled after those
 * calls and before calculating.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/tarvik/tarvik_fixture.h"

namespace {

void DefineExample(const TarvikSession& s) {
    s.Action(1, 0, 0, 1, {1});
    s.Action(2, 1, 0, 1, {2});
}

TEST(TarvikSession, HandlesAreNewEveryTimeAndClosedOnesAnswerNothing) {
    const TARVIK_HANDLE a = TARVIK_StartSession();
    const TARVIK_HANDLE b = TARVIK_StartSession();
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
    EXPECT_EQ(TARVIK_CloseSession(a), 1);
    EXPECT_EQ(TARVIK_CloseSession(a), 0);
    const TARVIK_HANDLE c = TARVIK_StartSession();
    EXPECT_NE(c, a);

    // A closed handle still gets defined answers: 0 for counts and results, an empty string rather
    // than null, and -1 for the group type, because 0 is a real type.
    EXPECT_EQ(TARVIK_SetNorm(a, "EC"), 0);
    EXPECT_EQ(TARVIK_GetNumOfLastGruppen(a), 0);
    EXPECT_STREQ(TARVIK_GetLastGruppe(a, 0), "");
    EXPECT_EQ(TARVIK_GetLastGruppeType(a, 0), -1);
    EXPECT_EQ(TARVIK_Calc(a), 0);
    EXPECT_EQ(TARVIK_GetNumOfFaktoren(a), 0);
    EXPECT_STREQ(TARVIK_GetKombiStr(a, 0), "");
    EXPECT_EQ(TARVIK_Protokoll(a, 1, 1, "x.rtf"), 0);
    EXPECT_EQ(TARVIK_GetNumOfNachweise(0), 0);
    EXPECT_EQ(TARVIK_GetNumOfNachweise(-5), 0);
    TARVIK_CloseSession(b);
    TARVIK_CloseSession(c);
}

TEST(TarvikSession, SessionsKeepTheirOwnState) {
    TarvikSession one("EC");
    TarvikSession two("DIN 18800");
    DefineExample(one);
    one.Checks({0});
    TARVIK_Calc(one.h);
    // The permanent action with either of its two factors, times the variable action absent or
    // present, makes 2 × 2 = 4 rules.
    EXPECT_EQ(TARVIK_GetNumOfKombi(one.h), 4);
    EXPECT_EQ(TARVIK_GetNumOfKombi(two.h), 0);
    EXPECT_EQ(TARVIK_GetNumOfNachweise(two.h), 6);
}

TEST(TarvikSession, ClearLFEWAndSetNormSwitchTheChecksOff) {
    TarvikSession s("EC");
    DefineExample(s);
    s.Checks({0, 2});
    TARVIK_ClearLFEW(s.h);
    // The actions are defined again so that the count of 0 comes from the checks being off and not
    // from missing input.
    DefineExample(s);
    TARVIK_Calc(s.h);
    EXPECT_EQ(TARVIK_GetNumOfKombi(s.h), 0);

    s.Checks({0});
    // Setting the standard that is already in force switches the checks off as well.
    TARVIK_SetNorm(s.h, "EC");
    TARVIK_Calc(s.h);
    EXPECT_EQ(TARVIK_GetNumOfKombi(s.h), 0);
}

TEST(TarvikSession, SetNormKeepsVariablesAndFormedCombinations) {
    TarvikSession s("EC");
    DefineExample(s);
    s.Checks({0});
    TARVIK_SetVariable(s.h, "GInfFactor", 1.111111111111111);
    TARVIK_Calc(s.h);
    const auto formed = s.Kombis();
    ASSERT_FALSE(formed.empty());
    EXPECT_EQ(formed.front().second, "1.50*(1)");  // 1.35 × 1.111… rounds to 1.50
    TARVIK_SetNorm(s.h, "DIN 1055-100");
    // The rules formed under EC stay readable under the new standard until ClearLFEW drops them.
    // The factor read next is again 1.35 × 1.111… = 1.5, which shows that the variable survived
    // too.
    EXPECT_EQ(s.Kombis(), formed);
    double gamma[2];
    TARVIK_GetGamma(s.h, 0, 0, gamma);
    EXPECT_NEAR(gamma[1], 1.5, 1e-12);
    TARVIK_ClearLFEW(s.h);
    EXPECT_EQ(TARVIK_GetNumOfKombi(s.h), 0);
}

TEST(TarvikSession, DefEinwTwiceAndTheOrderOfCallsGiveTheSameResult) {
    TarvikSession before("EC");
    TarvikSession after("EC");
    // Load cases before the actions, as the position data passes them…
    TARVIK_SetLastfall(before.h, 1, 1);
    TARVIK_SetLastfall(before.h, 2, 2);
    TARVIK_DefEinw(before.h, 1, 0, 0, 1);
    TARVIK_DefEinw(before.h, 2, 1, 11, 1);
    // …and after, once per load case, as the model database passes them.
    TARVIK_DefEinw(after.h, 1, 0, 0, 1);
    TARVIK_SetLastfall(after.h, 1, 1);
    TARVIK_DefEinw(after.h, 2, 1, 11, 1);
    TARVIK_SetLastfall(after.h, 2, 2);
    // Defining action 2 again must not count it twice: the total stays at 4 rules from check 0
    // plus 2 from check 2.
    TARVIK_DefEinw(after.h, 2, 1, 11, 1);
    before.Checks({0, 2});
    after.Checks({0, 2});
    TARVIK_Calc(before.h);
    TARVIK_Calc(after.h);
    EXPECT_EQ(before.Kombis(), after.Kombis());
    EXPECT_EQ(before.Kombis().size(), 4u + 2u);
}

TEST(TarvikSession, ASecondSetLastfallMovesTheLoadCase) {
    TarvikSession s("EC");
    s.Action(1, 0, 0, 0, {1});
    s.Action(2, 1, 0, 0, {2});
    // Action 2 is left without a load case, so no rule with a variable part can form.
    TARVIK_SetLastfall(s.h, 2, 1);  // load case 2 now belongs to the permanent action
    s.Checks({0});
    TARVIK_Calc(s.h);
    EXPECT_EQ(s.Rules(), (std::vector<std::string>{"1.35*(1)+1.35*(2)"}));
}

TEST(TarvikSession, TheModelDatabasesSingleCheckSession) {
    // One check switched on after ClearLFEW, a limit of 1001, only "Ed" formed.
    TarvikSession s("DIN 1055-100");
    TARVIK_ClearLFEW(s.h);
    // This has to come after ClearLFEW, which would switch the check off again.
    TARVIK_EnableNachweis(s.h, 0, 1);
    for (int action = 1; action <= 3; ++action) {
        TARVIK_DefEinw(s.h, action, action == 1 ? 0 : 2, 0, 1);
        TARVIK_SetLastfall(s.h, action, action);
    }
    TARVIK_SetVariable(s.h, "h", 400.0);
    TARVIK_SetMaxKombi(s.h, 1001);
    TARVIK_Calc(s.h);
    const auto kombis = s.Kombis();
    ASSERT_FALSE(kombis.empty());
    for (const auto& [kind, rule] : kombis) EXPECT_EQ(kind, "Ed");
    EXPECT_EQ(kombis.size(),
              2u + 2u * 2u * 2u);  // G alone; each of two leads with the other absent or present
    EXPECT_EQ(TARVIK_GetNumOfFaktoren(s.h), 4);
}

}  // namespace

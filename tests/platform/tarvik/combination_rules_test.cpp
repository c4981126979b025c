#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/platform/tarvik/tarvik_fixture.h"

namespace {

using Kombis = std::vector<TarvikSession::Kombi>;

struct ActionInput {
    int action, group, category, flag;
    std::vector<int> loadCases;
};

struct EnumerationCase {
    const char* name;
    const char* norm;
    std::vector<ActionInput> actions;
    std::vector<int> checks;
    Kombis expected;  // in the order formed
    int noGammaPsi = 0;
    int maxKombi = 0;
};

// Each expected rule is the hand calculation of its combination.
const EnumerationCase kEnumerations[] = {
    {"the worked example: EC, permanent, imposed A, wind; fundamental and characteristic",
     "EC",
     {{1, 0, 0, 1, {1}}, {2, 1, 0, 1, {2}}, {3, 1, 11, 1, {3}}},
     {0, 2},
     {
         {"Ed", "1.35*(1)"},                         // permanent only, γG,sup
         {"Ed", "1.00*(1)"},                         // γG,inf
         {"Ed", "1.35*(1)+1.50*(2)"},                // Q2 leading, γQ = 1.5
         {"Ed", "1.00*(1)+1.50*(2)"},                //
         {"Ed", "1.35*(1)+1.50*(2)+0.90*(3)"},       // wind accompanying 1.5 × ψ0 0.6
         {"Ed", "1.00*(1)+1.50*(2)+0.90*(3)"},       //
         {"Ed", "1.35*(1)+1.50*(3)"},                // wind leading
         {"Ed", "1.00*(1)+1.50*(3)"},                //
         {"Ed", "1.35*(1)+1.05*(2)+1.50*(3)"},       // Q2 accompanying 1.5 × ψ0 0.7
         {"Ed", "1.00*(1)+1.05*(2)+1.50*(3)"},       //
         {"Ed,rare", "1.00*(1)"},                    // characteristic: G once
         {"Ed,rare", "1.00*(1)+1.00*(2)"},           //
         {"Ed,rare", "1.00*(1)+1.00*(2)+0.60*(3)"},  // ψ0 wind 0.6
         {"Ed,rare", "1.00*(1)+1.00*(3)"},           //
         {"Ed,rare", "1.00*(1)+0.70*(2)+1.00*(3)"},  // ψ0 category A 0.7
     }},
    {"alternative load cases never act together",
     "EC",
     {{1, 0, 0, 0, {1}}, {2, 2, 0, 0, {2, 3}}},
     {0},
     {
         {"Ed", "1.35*(1)+1.50*(2)"},  // flag 0: no γG,inf variant, the action always present
         {"Ed", "1.35*(1)+1.50*(3)"},
     }},
    {"an accidental action with two load cases, one per combination",
     "EC_NAD",
     {{1, 0, 0, 1, {1}}, {2, 1, 0, 1, {2}}, {3, 3, 0, 0, {3, 4}}},
     {1},
     {
         {"Ed,A", "1.00*(1)+1.00*(3)"},           // G + Ad
         {"Ed,A", "1.00*(1)+0.50*(2)+1.00*(3)"},  // + ψ1 0.5 × Q1
         {"Ed,A", "1.00*(1)+1.00*(4)"},           // the second accidental load case
         {"Ed,A", "1.00*(1)+0.50*(2)+1.00*(4)"},
     }},
    {"no accidental action: the accidental check forms nothing",
     "EC",
     {{1, 0, 0, 1, {1}}, {2, 1, 0, 1, {2}}},
     {1},
     {}},
    {"without γ and ψ every factor is 1.0 and duplicates go",
     "EC",
     {{1, 0, 0, 1, {1}}, {2, 1, 0, 1, {2}}, {3, 1, 11, 1, {3}}},
     {0},
     {
         {"Ed", "1.00*(1)"},
         {"Ed", "1.00*(1)+1.00*(2)"},
         {"Ed", "1.00*(1)+1.00*(2)+1.00*(3)"},
         {"Ed", "1.00*(1)+1.00*(3)"},
     },
     1},
    {"the limit keeps the first combinations",
     "EC",
     {{1, 0, 0, 1, {1}}, {2, 1, 0, 1, {2}}, {3, 1, 11, 1, {3}}},
     {0},
     {{"Ed", "1.35*(1)"}, {"Ed", "1.00*(1)"}, {"Ed", "1.35*(1)+1.50*(2)"}},
     0,
     3},
    {"quasi-permanent: no leading action, wind drops out with ψ2 = 0",
     "EC",
     {{1, 0, 0, 1, {1}}, {2, 1, 0, 1, {2}}, {3, 1, 11, 1, {3}}},
     {5},
     {{"Ed,perm", "1.00*(1)"}, {"Ed,perm", "1.00*(1)+0.30*(2)"}}},
    {"prestress always with γP; seismic load cases take turns",
     "DIN 1055-100",
     {{1, 0, 0, 0, {1}}, {2, 4, 0, 0, {2}}, {3, 5, 0, 0, {3, 4}}, {5, 1, 0, 0, {5}}},
     {15},
     {{"Ed,AE", "1.00*(1)+1.00*(2)+1.00*(3)+0.30*(5)"}, {"Ed,AE", "1.00*(1)+1.00*(2)+1.00*(4)+0.30*(5)"}}},
    {"equilibrium LF2 of the Eurocode: γG,dst 1.05 / γG,stb 0.90, γQ,dst 1.25",
     "EC_NAF",
     {{1, 0, 0, 1, {1}}, {2, 1, 0, 0, {2}}},
     {7},
     {{"Ed,EQU,LF2", "1.05*(1)+1.25*(2)"}, {"Ed,EQU,LF2", "0.90*(1)+1.25*(2)"}}},
    {"DIN 18800: the leading action alone, or all with 1.35 = 1.5 × 0.9",
     "DIN 18800",
     {{1, 0, 0, 0, {1}}, {2, 1, 0, 1, {2}}, {3, 1, 0, 1, {3}}},
     {0},
     {
         {"Ed", "1.35*(1)"},
         {"Ed", "1.35*(1)+1.50*(2)"},
         {"Ed", "1.35*(1)+1.50*(3)"},
         {"Ed", "1.35*(1)+1.35*(3)"},  // form b: "absent" first, the last action fastest
         {"Ed", "1.35*(1)+1.35*(2)"},
         {"Ed", "1.35*(1)+1.35*(2)+1.35*(3)"},
     }},
    {"several load cases of one action take the action's factor together",
     "EC",
     {{1, 0, 0, 0, {3, 1}}, {2, 1, 1, 0, {4, 2}}},
     {0},
     {{"Ed", "1.35*(1)+1.50*(2)+1.35*(3)+1.50*(4)"}}},
};

TEST(TarvikCombinations, EnumerationByHand) {
    for (const EnumerationCase& c : kEnumerations) {
        SCOPED_TRACE(c.name);
        TarvikSession s(c.norm);
        for (const ActionInput& a : c.actions) s.Action(a.action, a.group, a.category, a.flag, a.loadCases);
        s.Checks(c.checks);
        TARVIK_SetNoGammaPsi(s.h, c.noGammaPsi);
        if (c.maxKombi) TARVIK_SetMaxKombi(s.h, c.maxKombi);
        EXPECT_EQ(TARVIK_Calc(s.h), 1);
        EXPECT_EQ(s.Kombis(), c.expected);
    }
}

// The engineering check: permanent G (1), imposed category A (2) and B (3), snow (4),
// wind (5), an accidental action (6); every variable action may be absent, G also with
// γG,inf. Per standard, selected combinations by hand:
//   Ed   = γG·G + γQ·Q1 + Σ γQ·ψ0,i·Qi              (EN 1990 6.4.3.2, (6.10))
//   Ed,A = G + Ad + ψ1,1·Q1 + Σ ψ2,i·Qi              (EN 1990 6.4.3.3, (6.11b))
struct HandCase {
    const char* norm;
    int catA, catB, snow, wind;
    int fundamentalCount;                  // hand count of "Ed"
    int accidentalCount;                   // hand count of "Ed,A"
    std::vector<std::string> fundamental;  // rules that must be among "Ed"
    std::vector<std::string> accidental;   // rules that must be among "Ed,A"
};
const HandCase kHand[] = {
    // EC: ψ0 A .7, B .7, S .5, W .6; ψ1 .5 .5 .2 .2; ψ2 .3 .3 0 0.
    // Ed: G alone (2 patterns) + 4 leading × 2³ accompanying × 2 patterns = 66.
    // Ed,A: G+Ad 1; A leading: B 2 (S, W vanish with ψ2 = 0); B leading 2; S leading: A, B 4;
    //       W leading 4; = 13.
    {"EC",
     0,
     1,
     8,
     11,
     66,
     13,
     {"1.35*(1)+1.50*(2)+1.05*(3)+0.75*(4)+0.90*(5)",  // A leads; 1.5·.7, 1.5·.5, 1.5·.6
      "1.00*(1)+1.05*(2)+1.05*(3)+0.75*(4)+1.50*(5)",  // W leads, γG,inf
      "1.35*(1)+1.05*(2)+1.50*(4)"},                   // S leads, only A accompanies
     {"1.00*(1)+0.30*(2)+0.30*(3)+0.20*(4)+1.00*(6)",  // S leads with ψ1 .2, A and B with ψ2 .3
      "1.00*(1)+0.50*(2)+1.00*(6)"}},                  // A leads with ψ1 .5
    // German national annex: the same values for these categories.
    {"EC_NAD",
     0,
     0,
     6,
     7,
     66,
     13,
     {"1.35*(1)+1.50*(2)+1.05*(3)+0.75*(4)+0.90*(5)", "1.00*(1)+1.05*(2)+1.05*(3)+0.75*(4)+1.50*(5)"},
     {"1.00*(1)+0.30*(2)+0.30*(3)+0.20*(5)+1.00*(6)"}},
    {"EC_NAF",
     0,
     0,
     6,
     7,
     66,
     13,
     {"1.35*(1)+1.05*(2)+1.05*(3)+1.50*(4)+0.90*(5)"},  // S leads
     {"1.00*(1)+0.30*(2)+0.30*(3)+0.20*(4)+1.00*(6)"}},
    // DIN 1055-100: wind ψ1 = 0.5.
    {"DIN 1055-100",
     0,
     0,
     6,
     7,
     66,
     13,
     {"1.35*(1)+1.50*(2)+1.05*(3)+0.75*(4)+0.90*(5)"},
     {"1.00*(1)+0.30*(2)+0.30*(3)+0.50*(5)+1.00*(6)"}},  // W leads with ψ1 0.5
    // SIA 260 (simplified set): snow ψ0 0.6, γG,inf 0.80; accidental leading with ψ2.
    // Ed,A: G+Ad; A leads (.3): B absent/present 2; B leads: 1 new; S, W lead with ψ2 = 0:
    //       nothing new; = 4.
    {"SIA 260:2003",
     0,
     0,
     6,
     7,
     66,
     4,
     {"1.35*(1)+1.50*(2)+1.05*(3)+0.90*(4)+0.90*(5)", "0.80*(1)+1.50*(2)"},
     {"1.00*(1)+0.30*(2)+0.30*(3)+1.00*(6)", "1.00*(1)+0.30*(3)+1.00*(6)"}},
    // DIN 18800: Ed form a: G alone 2 + 4 × 2 = 10; form b: 2⁴ × 2 = 32, less the 2 of G
    // alone = 30; 40 in all. Ed,A: all with 0.9, 2⁴ = 16.
    {"DIN 18800",
     0,
     0,
     0,
     0,
     40,
     16,
     {"1.35*(1)+1.50*(4)", "1.35*(1)+1.35*(2)+1.35*(3)+1.35*(4)+1.35*(5)",
      "1.00*(1)+1.35*(2)+1.35*(3)+1.35*(4)+1.35*(5)"},
     {"1.00*(1)+0.90*(2)+0.90*(3)+0.90*(4)+0.90*(5)+1.00*(6)"}},
};

TEST(TarvikCombinations, FundamentalAndAccidentalByHandForEveryStandard) {
    for (const HandCase& c : kHand) {
        SCOPED_TRACE(c.norm);
        TarvikSession s(c.norm);
        s.Action(1, 0, 0, 1, {1});
        s.Action(2, 1, c.catA, 1, {2});
        s.Action(3, 1, c.catB, 1, {3});
        s.Action(4, 1, c.snow, 1, {4});
        s.Action(5, 1, c.wind, 1, {5});
        s.Action(6, 3, 0, 0, {6});
        s.Checks({0, 1});
        TARVIK_Calc(s.h);
        std::vector<std::string> fundamental, accidental;
        for (const auto& [kind, rule] : s.Kombis()) {
            if (kind == "Ed") fundamental.push_back(rule);
            if (kind == "Ed,A") accidental.push_back(rule);
        }
        EXPECT_EQ(static_cast<int>(fundamental.size()), c.fundamentalCount);
        EXPECT_EQ(static_cast<int>(accidental.size()), c.accidentalCount);
        for (const std::string& rule : c.fundamental)
            EXPECT_NE(std::find(fundamental.begin(), fundamental.end(), rule), fundamental.end()) << rule;
        for (const std::string& rule : c.accidental)
            EXPECT_NE(std::find(accidental.begin(), accidental.end(), rule), accidental.end()) << rule;
        // The accidental load case is in every "Ed,A" and in no "Ed".
        for (const std::string& rule : accidental) EXPECT_NE(rule.find("*(6)"), std::string::npos) << rule;
        for (const std::string& rule : fundamental) EXPECT_EQ(rule.find("*(6)"), std::string::npos) << rule;
    }
}

TEST(TarvikCombinations, FactorVectorsFollowTheRules) {
    TarvikSession s("EC");
    s.Action(1, 0, 0, 0, {1});
    s.Action(2, 1, 0, 0, {4});
    s.Checks({0});
    TARVIK_Calc(s.h);
    ASSERT_EQ(s.Rules(), (std::vector<std::string>{"1.35*(1)+1.50*(4)"}));
    EXPECT_EQ(TARVIK_GetNumOfFaktoren(s.h), 5);
    EXPECT_EQ(s.Factors(0), (std::vector<double>{1.0, 1.35, 0.0, 0.0, 1.5}));
    std::vector<double> untouched(5, 7.0);
    EXPECT_EQ(TARVIK_GetKombi(s.h, 1, untouched.data()), 0);
    EXPECT_EQ(untouched, std::vector<double>(5, 7.0));
    EXPECT_STREQ(TARVIK_GetKombiStr(s.h, 1), "");
    EXPECT_STREQ(TARVIK_GetKombiTypStr(s.h, -1), "");
}

TEST(TarvikCombinations, EveryCheckOfAStandardFormsItsKind) {
    TarvikSession s("DIN 1055-100");
    s.Action(1, 0, 0, 1, {1});
    s.Action(2, 1, 0, 1, {2});
    s.Action(3, 3, 0, 0, {3});
    s.Action(4, 5, 0, 0, {4});
    for (int check = 0; check < TARVIK_GetNumOfNachweise(s.h); ++check) {
        SCOPED_TRACE(check);
        TARVIK_ClearLFEW(s.h);
        s.Action(1, 0, 0, 1, {1});
        s.Action(2, 1, 0, 1, {2});
        s.Action(3, 3, 0, 0, {3});
        s.Action(4, 5, 0, 0, {4});
        TARVIK_EnableNachweis(s.h, check, 1);
        TARVIK_Calc(s.h);
        ASSERT_GT(TARVIK_GetNumOfKombi(s.h), 0);
        for (const auto& [kind, rule] : s.Kombis()) EXPECT_EQ(kind, TARVIK_GetNachweisName(s.h, check));
    }
}

TEST(TarvikCombinations, ActionsAndLoadCasesOutsideTheTablesAreLeftOut) {
    TarvikSession s("EC");
    s.Action(1, 0, 0, 0, {1});
    s.Action(2, 9, 0, 0, {2});        // unknown group
    s.Action(3, 1, 40, 0, {3});       // unknown category: taken as category 0
    TARVIK_SetLastfall(s.h, 4, 7);    // action 7 is never defined
    TARVIK_DefEinw(s.h, 8, 1, 0, 0);  // action without load cases
    s.Checks({0});
    TARVIK_Calc(s.h);
    EXPECT_EQ(s.Rules(), (std::vector<std::string>{"1.35*(1)+1.50*(3)"}));
    EXPECT_EQ(TARVIK_SetLastfall(s.h, 0, 1), 0);
    EXPECT_EQ(TARVIK_SetLastfall(s.h, 10001, 1), 0);
    EXPECT_EQ(TARVIK_SetLastfall(s.h, 5, 0), 0);
    EXPECT_EQ(TARVIK_DefEinw(s.h, 0, 1, 0, 0), 0);
}

TEST(TarvikCombinations, EmptyInputFormsNothing) {
    TarvikSession s("EC");
    s.Checks({0, 1, 2});
    EXPECT_EQ(TARVIK_Calc(s.h), 1);
    EXPECT_EQ(TARVIK_GetNumOfKombi(s.h), 0);
    EXPECT_EQ(TARVIK_GetNumOfFaktoren(s.h), 1);
}

}  // namespace

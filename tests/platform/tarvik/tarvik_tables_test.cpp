/*
 * Pins the generator's built-in tables row by row: load groups, categories, combination factors,
 * partial factors and the numbered checks of each standard. The table tests open a fresh session
 * for each standard or row, so no current group or variable leaks from one to the next, and
 * SCOPED_TRACE names the row that failed. Category and check numbers are positions in a list that
 * depends on the standard, so a number has meaning only together with its standard. The remaining
 * tests cover variables, which feed into some factors, and requests outside the tables.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/tarvik/tarvik_fixture.h"

namespace {

// Spell these names exactly: an unknown one leaves the session at DIN 18800, and the rows would
// then be compared with the wrong tables.
const char* const kAllNorms[] = {"DIN 1055-100", "DIN 18800", "SIA 260:2003", "EC", "EC_NAD", "EC_NAF"};

// The rows with group 6 and -1 lie just outside the valid range 0 to 5 and expect the answers for
// "no such group": an empty name and type -1.
struct GroupCase {
    int group;
    const char* name;
    int type;
};
const GroupCase kGroups[] = {
    {0, "Ständige Einwirkung", 0},
    {1, "Veränderliche Einwirkung", 1},
    {2, "Veränderliche Einwirkung, alternative Lastfälle", 2},
    {3, "Außergewöhnliche Einwirkung", 3},
    {4, "Vorspannung", 4},
    {5, "Erdbeben", 5},
    {6, "", -1},
    {-1, "", -1},
};

TEST(TarvikTables, EveryStandardHasTheSixLoadGroups) {
    for (const char* norm : kAllNorms) {
        TarvikSession s(norm);
        SCOPED_TRACE(norm);
        EXPECT_EQ(TARVIK_GetNumOfLastGruppen(s.h), 6);
        for (const GroupCase& c : kGroups) {
            EXPECT_STREQ(TARVIK_GetLastGruppe(s.h, c.group), c.name);
            EXPECT_EQ(TARVIK_GetLastGruppeType(s.h, c.group), c.type);
        }
    }
}

// A wind value of -1 skips both the snow and the wind check, so the two columns are either both
// set or both -1.
struct CategoryCase {
    const char* norm;
    const char* group;
    int count;
    int snow;  // the category that is snow up to 1000 m, -1 for none
    int wind;
};
const CategoryCase kCategories[] = {
    {"DIN 1055-100", "Veränderliche Einwirkung", 12, 6, 7},
    {"SIA 260:2003", "Veränderliche Einwirkung", 12, 6, 7},
    {"EC_NAD", "Veränderliche Einwirkung, alternative Lastfälle", 12, 6, 7},
    {"EC_NAF", "Veränderliche Einwirkung", 12, 6, 7},
    {"EC", "Veränderliche Einwirkung", 17, 8, 11},
    {"EC", "Veränderliche Einwirkung, alternative Lastfälle", 17, 8, 11},
    {"DIN 18800", "Veränderliche Einwirkung", 1, -1, -1},
    {"EC", "Ständige Einwirkung", 0, -1, -1},
    {"EC", "Außergewöhnliche Einwirkung", 0, -1, -1},
    {"DIN 1055-100", "Vorspannung", 0, -1, -1},
    {"DIN 1055-100", "Erdbeben", 0, -1, -1},
    {"EC", "keine Gruppe", 0, -1, -1},
};

TEST(TarvikTables, CategoryListsByStandardAndGroup) {
    for (const CategoryCase& c : kCategories) {
        SCOPED_TRACE(std::string(c.norm) + " / " + c.group);
        TarvikSession s(c.norm);
        // Selecting a group by name makes it the current one, and the category calls below read
        // from it. The unknown name "keine Gruppe" answers 0 and leaves a fresh session with no
        // categories.
        EXPECT_EQ(TARVIK_SetLastGruppe(s.h, c.group), std::string(c.group) != "keine Gruppe" ? 1 : 0);
        ASSERT_EQ(TARVIK_GetNumOfLastKat(s.h), c.count);
        // The count is the first index past the end. Where a group has no categories this asks for
        // index 0, which must give an empty text too.
        EXPECT_STREQ(TARVIK_GetLastKat(s.h, c.count), "");
        EXPECT_STREQ(TARVIK_GetLastKat(s.h, -1), "");
        if (c.wind >= 0) {
            // The wind name may hold "Windlast" anywhere, while rfind with position 0 can match
            // only at the start, so the snow name must begin with "Schnee".
            EXPECT_NE(std::string(TARVIK_GetLastKat(s.h, c.wind)).find("Windlast"), std::string::npos);
            EXPECT_EQ(std::string(TARVIK_GetLastKat(s.h, c.snow)).rfind("Schnee", 0), 0u);
        }
    }
}

// The texts are compared byte for byte, umlauts and the ≤ sign included, so the encoding of this
// source has to match that of the generator.
TEST(TarvikTables, CategoryNamesAreTheGeneratorsOwnTexts) {
    TarvikSession s("EC");
    TARVIK_SetLastGruppe(s.h, "Veränderliche Einwirkung");
    EXPECT_STREQ(TARVIK_GetLastKat(s.h, 0), "Kategorie A: Wohn- und Aufenthaltsräume");
    EXPECT_STREQ(TARVIK_GetLastKat(s.h, 13), "Kranlasten");
    EXPECT_STREQ(TARVIK_GetLastKat(s.h, 16), "Sonstige Einwirkungen");
    TARVIK_SetNorm(s.h, "DIN 1055-100");
    EXPECT_EQ(TARVIK_GetNumOfLastKat(s.h), 0);  // SetNorm leaves no group current
    TARVIK_SetLastGruppe(s.h, "Veränderliche Einwirkung");
    EXPECT_STREQ(TARVIK_GetLastKat(s.h, 0), "Kategorie A/B: Wohn-, Aufenthalts- und Büroräume");
    EXPECT_STREQ(TARVIK_GetLastKat(s.h, 4), "Kategorie F: Verkehrsflächen, Fahrzeuglast ≤ 30 kN");
    // DIN 18800 has a single category here, which carries the name of its group.
    TARVIK_SetNorm(s.h, "DIN 18800");
    TARVIK_SetLastGruppe(s.h, "Veränderliche Einwirkung");
    EXPECT_STREQ(TARVIK_GetLastKat(s.h, 0), "Veränderliche Einwirkung");
}

// ψ0 / ψ1 / ψ2: DIN 1055-100 Table A.2, German national annex to EN 1990 Table NA.A.1.1,
// EN 1990 Table A1.1 (recommended), DIN 18800-1 (0.9), SIA 260 (simplified set).
struct PsiCase {
    const char* norm;
    int group;
    int category;
    double psi0, psi1, psi2;
};
// The category is an index into the list of the row's own standard: wind is 7 in DIN 1055-100 but
// 11 in EC. Groups 0, 3, 4 and 5 have no categories, so the index does not matter there, and
// {"EC", 3, 5} still answers 1.0 three times.
const PsiCase kPsi[] = {
    {"DIN 1055-100", 1, 0, 0.7, 0.5, 0.3},   // category A/B
    {"DIN 1055-100", 1, 2, 1.0, 0.9, 0.8},   // storage
    {"DIN 1055-100", 1, 3, 0.0, 0.0, 0.0},   // roofs
    {"DIN 1055-100", 1, 6, 0.5, 0.2, 0.0},   // snow up to 1000 m
    {"DIN 1055-100", 1, 7, 0.6, 0.5, 0.0},   // wind: ψ1 0.5 in DIN 1055-100
    {"DIN 1055-100", 2, 8, 0.7, 0.5, 0.2},   // snow above 1000 m, group 2 the same
    {"DIN 1055-100", 1, 11, 0.8, 0.7, 0.5},  // other actions
    {"EC_NAD", 1, 7, 0.6, 0.2, 0.0},         // wind: ψ1 0.2 in the national annex
    {"EC_NAD", 1, 10, 1.0, 1.0, 1.0},        // settlements
    {"EC_NAF", 1, 1, 0.7, 0.7, 0.6},
    {"EC_NAF", 1, 9, 0.6, 0.5, 0.0},  // temperature
    {"EC", 1, 0, 0.7, 0.5, 0.3},      // category A
    {"EC", 1, 1, 0.7, 0.5, 0.3},      // category B
    {"EC", 1, 4, 1.0, 0.9, 0.8},      // category E
    {"EC", 1, 5, 0.0, 0.0, 0.0},      // category H
    {"EC", 1, 8, 0.5, 0.2, 0.0},      // snow up to 1000 m
    {"EC", 1, 9, 0.7, 0.5, 0.2},      // snow, Nordic countries
    {"EC", 1, 11, 0.6, 0.2, 0.0},     // wind
    {"EC", 1, 13, 1.0, 0.9, 0.77},    // crane: ψ2 = "psi2_kran" (default 0.77)
    {"DIN 18800", 1, 0, 0.9, 0.9, 0.9},
    {"SIA 260:2003", 1, 6, 0.6, 0.2, 0.0},  // snow with h = 1 m (default)
    {"SIA 260:2003", 1, 7, 0.6, 0.5, 0.0},
    {"EC", 0, 0, 1.0, 1.0, 1.0},  // groups without categories
    {"EC", 3, 5, 1.0, 1.0, 1.0},
    {"EC", 4, 0, 1.0, 1.0, 1.0},
    {"EC", 5, 0, 1.0, 1.0, 1.0},
};

TEST(TarvikTables, CombinationFactorsPerStandard) {
    for (const PsiCase& c : kPsi) {
        SCOPED_TRACE(std::string(c.norm) + " group " + std::to_string(c.group) + " category " +
                     std::to_string(c.category));
        TarvikSession s(c.norm);
        // No factor in the table is negative, so an entry that the call fails to write shows up as
        // -1.
        double psi[3] = {-1, -1, -1};
        EXPECT_EQ(TARVIK_GetPsi(s.h, c.group, c.category, psi), 1);
        EXPECT_DOUBLE_EQ(psi[0], c.psi0);
        EXPECT_DOUBLE_EQ(psi[1], c.psi1);
        EXPECT_DOUBLE_EQ(psi[2], c.psi2);
    }
}

// Variables are read when the factors are asked for, so a new value takes effect without setting
// the standard again. For SIA snow the limit h = 1000 still counts as low ground with ψ1 = 0.2,
// while 1200 gives 0.5 and raises ψ2 from 0.0 to 0.2.
TEST(TarvikTables, VariablesChangeTheFactorsThatUseThem) {
    TarvikSession s("SIA 260:2003");
    double psi[3];
    TARVIK_SetVariable(s.h, "h", 1000.0);
    TARVIK_GetPsi(s.h, 1, 6, psi);
    EXPECT_DOUBLE_EQ(psi[1], 0.2);
    TARVIK_SetVariable(s.h, "h", 1200.0);
    TARVIK_GetPsi(s.h, 1, 6, psi);
    EXPECT_DOUBLE_EQ(psi[1], 0.5);
    EXPECT_DOUBLE_EQ(psi[2], 0.2);

    TARVIK_SetVariable(s.h, "psi2_kran", 0.5);
    TARVIK_SetNorm(s.h, "EC");  // variables survive the change of standard
    TARVIK_GetPsi(s.h, 1, 13, psi);
    EXPECT_DOUBLE_EQ(psi[2], 0.5);
    TARVIK_SetNorm(s.h, "EC_NAD");  // no crane category there: the variable has no effect
    TARVIK_GetPsi(s.h, 1, 10, psi);
    EXPECT_DOUBLE_EQ(psi[2], 1.0);
}

// A refused request answers 0 and also overwrites the output with zeros, so a caller that ignores
// the result does not go on with old factors. EC has 17 categories, 0 to 16, which makes 17 the
// first bad one.
TEST(TarvikTables, BadPsiRequestsGiveZeros) {
    TarvikSession s("EC");
    double psi[3] = {5, 5, 5};
    EXPECT_EQ(TARVIK_GetPsi(s.h, 1, 17, psi), 0);
    EXPECT_EQ(psi[0] + psi[1] + psi[2], 0.0);
    EXPECT_EQ(TARVIK_GetPsi(s.h, 6, 0, psi), 0);
    EXPECT_EQ(TARVIK_GetPsi(s.h, 1, -1, psi), 0);
    // A null output is refused even though the group and category are valid.
    EXPECT_EQ(TARVIK_GetPsi(s.h, 1, 0, nullptr), 0);
    EXPECT_EQ(TARVIK_GetPsi(0, 1, 0, psi), 0);
}

// Partial factors (favourable / unfavourable): EN 1990 Table A1.2(A) and (B), DIN 1055-100,
// the German geotechnical load cases LF1 to LF3, SIA 260 (γG,inf 0.80).
struct GammaCase {
    const char* norm;
    int group;
    int set;
    double favourable, unfavourable;
};
// The set number is not the check's index in the standard's own list. EC has 15 checks, indices 0
// to 14, yet set 15 is answered here and 16 is refused further down. The numbers follow the 16
// checks of DIN 1055-100, where 6 to 8 are the EQU cases, 9 to 11 the GEO cases and 12 is
// "Ed,GEO-3".
const GammaCase kGamma[] = {
    {"EC", 0, 0, 1.00, 1.35},
    {"EC", 1, 0, 0.0, 1.50},
    {"EC", 2, 0, 0.0, 1.50},
    {"EC", 4, 0, 1.0, 1.0},
    {"EC", 3, 1, 1.0, 1.0},
    {"EC", 1, 1, 0.0, 1.0},
    {"EC", 0, 3, 1.0, 1.0},
    {"EC", 0, 6, 0.90, 1.10},
    {"EC", 0, 7, 0.90, 1.05},
    {"EC", 0, 8, 0.95, 1.00},
    {"EC", 1, 6, 0.0, 1.50},
    {"EC", 1, 7, 0.0, 1.25},
    {"EC", 1, 8, 0.0, 1.00},
    {"EC", 0, 9, 1.0, 1.35},
    {"EC", 0, 10, 1.0, 1.20},
    {"EC", 0, 11, 1.0, 1.10},
    {"EC", 1, 9, 0.0, 1.50},
    {"EC", 1, 10, 0.0, 1.30},
    {"EC", 1, 11, 0.0, 1.10},
    {"EC", 1, 12, 0.0, 1.30},
    {"EC", 0, 15, 1.0, 1.0},
    {"EC_NAD", 0, 6, 0.90, 1.10},
    {"EC_NAF", 1, 7, 0.0, 1.25},
    {"DIN 1055-100", 0, 0, 1.00, 1.35},
    {"DIN 1055-100", 0, 6, 0.90, 1.00},
    {"DIN 1055-100", 0, 8, 0.95, 1.00},
    {"DIN 1055-100", 1, 7, 0.0, 1.30},
    {"DIN 1055-100", 0, 11, 1.0, 1.00},
    {"DIN 1055-100", 1, 11, 0.0, 1.00},
    {"DIN 18800", 0, 0, 1.00, 1.35},
    {"DIN 18800", 1, 0, 0.0, 1.50},
    {"SIA 260:2003", 0, 0, 0.80, 1.35},
    {"SIA 260:2003", 0, 6, 0.90, 1.10},
    {"SIA 260:2003", 1, 12, 0.0, 1.30},
};

TEST(TarvikTables, PartialFactorsPerStandardAndSet) {
    for (const GammaCase& c : kGamma) {
        SCOPED_TRACE(std::string(c.norm) + " (" + std::to_string(c.group) + ", " + std::to_string(c.set) +
                     ")");
        TarvikSession s(c.norm);
        double gamma[2] = {-1, -1};
        // The first value is the factor for a favourable effect, the second for an unfavourable
        // one. A variable action has 0.0 as its favourable factor, which amounts to leaving it
        // out.
        EXPECT_EQ(TARVIK_GetGamma(s.h, c.group, c.set, gamma), 1);
        EXPECT_DOUBLE_EQ(gamma[0], c.favourable);
        EXPECT_DOUBLE_EQ(gamma[1], c.unfavourable);
    }
}

TEST(TarvikTables, GInfFactorRaisesOnlyTheFundamentalGammaGSup) {
    TarvikSession s("EC");
    TARVIK_SetVariable(s.h, "GInfFactor", 1.111111111111111);
    double gamma[2];
    TARVIK_GetGamma(s.h, 0, 0, gamma);
    EXPECT_NEAR(gamma[1], 1.50, 1e-12);  // 1.35 × 1.5/1.35 (DIN EN 12811)
    EXPECT_DOUBLE_EQ(gamma[0], 1.00);
    // Set 9 also starts from 1.35 but must not pick up the variable.
    TARVIK_GetGamma(s.h, 0, 9, gamma);
    EXPECT_DOUBLE_EQ(gamma[1], 1.35);
    // A refused request fills in 1.0, the neutral factor, unlike TARVIK_GetPsi, which fills in
    // zeros.
    EXPECT_EQ(TARVIK_GetGamma(s.h, 0, 16, gamma), 0);
    EXPECT_EQ(gamma[0], 1.0);
    EXPECT_EQ(gamma[1], 1.0);
    EXPECT_EQ(TARVIK_GetGamma(s.h, 7, 0, gamma), 0);
}

struct CheckListCase {
    const char* norm;
    std::vector<std::string> kinds;
};
// The order matters, because callers enable a check by its position. Positions 0 to 2 are the same
// in these four lists, but later ones shift: "Ed,EQU,LF1" is 6 in EC and 5 in SIA 260, which has
// no "Ed,nonfrequ". EC in turn has no "Ed,GEO-3".
const CheckListCase kCheckLists[] = {
    {"DIN 18800", {"Ed", "Ed,A", "Ed,rare", "Ed,fi,psi1", "Ed,fi,psi2", "Ed,AE"}},
    {"EC",
     {"Ed", "Ed,A", "Ed,rare", "Ed,frequ", "Ed,nonfrequ", "Ed,perm", "Ed,EQU,LF1", "Ed,EQU,LF2", "Ed,EQU,LF3",
      "Ed,GEO,LF1", "Ed,GEO,LF2", "Ed,GEO,LF3", "Ed,fi,psi1", "Ed,fi,psi2", "Ed,AE"}},
    {"SIA 260:2003",
     {"Ed", "Ed,A", "Ed,rare", "Ed,frequ", "Ed,perm", "Ed,EQU,LF1", "Ed,EQU,LF2", "Ed,EQU,LF3", "Ed,GEO,LF1",
      "Ed,GEO,LF2", "Ed,GEO,LF3", "Ed,GEO-3", "Ed,fi,psi1", "Ed,fi,psi2", "Ed,AE"}},
    {"DIN 1055-100",
     {"Ed", "Ed,A", "Ed,rare", "Ed,frequ", "Ed,nonfrequ", "Ed,perm", "Ed,EQU,LF1", "Ed,EQU,LF2", "Ed,EQU,LF3",
      "Ed,GEO,LF1", "Ed,GEO,LF2", "Ed,GEO,LF3", "Ed,GEO-3", "Ed,fi,psi1", "Ed,fi,psi2", "Ed,AE"}},
};

TEST(TarvikTables, ChecksAreNumberedPerStandard) {
    for (const CheckListCase& c : kCheckLists) {
        SCOPED_TRACE(c.norm);
        TarvikSession s(c.norm);
        // Stops here on a wrong count, since the positions compared below would then be shifted
        // and report many follow-up failures.
        ASSERT_EQ(TARVIK_GetNumOfNachweise(s.h), static_cast<int>(c.kinds.size()));
        for (std::size_t i = 0; i < c.kinds.size(); ++i)
            EXPECT_EQ(TARVIK_GetNachweisName(s.h, static_cast<int>(i)), c.kinds[i]);
        // The number of checks is the first index past the end: reading its name gives an empty
        // text, and enabling it answers 0, as does -1.
        EXPECT_STREQ(TARVIK_GetNachweisName(s.h, static_cast<int>(c.kinds.size())), "");
        EXPECT_EQ(TARVIK_EnableNachweis(s.h, static_cast<int>(c.kinds.size()), 1), 0);
        EXPECT_EQ(TARVIK_EnableNachweis(s.h, -1, 1), 0);
    }
    TarvikSession s("EC_NAF");
    EXPECT_EQ(TARVIK_GetNumOfNachweise(s.h), 16);
}

TEST(TarvikTables, ANewSessionStartsWithDin18800AndUnknownNamesChangeNothing) {
    // Without a name the fixture does not call SetNorm, so this shows the generator's own default.
    // The count tells the standards apart: 6 checks for DIN 18800, 15 for EC.
    TarvikSession s;
    EXPECT_EQ(TARVIK_GetNumOfNachweise(s.h), 6);
    EXPECT_EQ(TARVIK_SetNorm(s.h, "EN 1990"), 0);
    EXPECT_EQ(TARVIK_SetNorm(s.h, nullptr), 0);
    EXPECT_EQ(TARVIK_GetNumOfNachweise(s.h), 6);
    EXPECT_EQ(TARVIK_SetNorm(s.h, "EC"), 1);
    EXPECT_EQ(TARVIK_GetNumOfNachweise(s.h), 15);
}

}  // namespace

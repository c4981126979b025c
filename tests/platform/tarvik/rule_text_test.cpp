#include <gtest/gtest.h>

#include <string>

#include "tests/platform/tarvik/tarvik_fixture.h"

namespace {

using Terms = std::vector<TarvikRuleTerm>;

struct ValidCase {
    const char* text;
    Terms terms;
};
const ValidCase kValid[] = {
    {"1.35*(1)+1.50*(2)", {{1, 1.35}, {2, 1.5}}},
    {"1.35*(1)+1.50*(2)+0.90*(3)", {{1, 1.35}, {2, 1.5}, {3, 0.9}}},
    {" 1.35 * ( 1 ) + 1.5*(2 ) ", {{1, 1.35}, {2, 1.5}}},  // blanks between all tokens
    {"\t2*(3)", {{3, 2.0}}},
    {"-0.5*(2)+1*(1)", {{1, 1.0}, {2, -0.5}}},  // sorted by load case
    {"1.*(4)", {{4, 1.0}}},
    {"15e-1*(1)-1.0E+0*(2)", {{1, 1.5}, {2, -1.0}}},
    {"1*(1)+-1*(2)", {{1, 1.0}, {2, -1.0}}},  // a term's own sign after the joining sign
    {"+1*(1)", {{1, 1.0}}},
    {"1*(5)+0.5*(5)", {{5, 1.5}}},      // a load case named twice: factors added
    {"1*(5)-1*(5)+2*(6)", {{6, 2.0}}},  // terms that add up to 0 are dropped
    {"1*(10000)", {{10000, 1.0}}},
    {"1.1111*(7)", {{7, 1.1111}}},
    {"0*(1)", {}},
};

TEST(TarvikRuleText, ValidTextsGiveTheirTerms) {
    for (const ValidCase& c : kValid) {
        SCOPED_TRACE(c.text);
        Terms terms{{99, 9.0}};
        std::string error = "alt";
        EXPECT_TRUE(TarvikParseRule(c.text, terms, &error));
        EXPECT_EQ(terms, c.terms);
        EXPECT_EQ(error, "");
    }
}

struct InvalidCase {
    const char* text;
    const char* error;
};
const InvalidCase kInvalid[] = {
    {"", "Zeichen 1: leere Bildungsvorschrift"},
    {"   ", "Zeichen 4: leere Bildungsvorschrift"},
    {"1.35*(max 3 )", "Zeichen 7: Lastfallnummer erwartet"},  // names of generated load cases
    {"1.35*(1 , 2 )", "Zeichen 9: ')' erwartet"},
    {"1,35*(1)", "Zeichen 2: '*' erwartet"},  // the decimal separator is "." only
    {".5*(1)", "Zeichen 1: Zahl erwartet"},
    {"1.35(1)", "Zeichen 5: '*' erwartet"},
    {"1.35*1", "Zeichen 6: '(' erwartet"},
    {"1.35*(1", "Zeichen 8: ')' erwartet"},
    {"1.35*(1)1.5*(2)", "Zeichen 9: '+' oder '-' erwartet"},
    {"1.35*(1)+", "Zeichen 10: Zahl erwartet"},
    {"1.35*(0)", "Zeichen 8: Lastfallnummer außerhalb 1 bis 10000"},
    {"1.35*(10001)", "Zeichen 12: Lastfallnummer außerhalb 1 bis 10000"},
    {"1*(99999999999999999999999)", "Zeichen 27: Lastfallnummer außerhalb 1 bis 10000"},
    {"1e*(1)", "Zeichen 3: Exponent erwartet"},
    {"1e999*(1)", "Zeichen 6: Zahl außerhalb des Zahlenbereichs"},
    {"1e308*(1)+1e308*(1)", "Zeichen 20: Faktor ist zu groß"},
    {"--1*(1)", "Zeichen 2: Zahl erwartet"},
    {"1*(-1)", "Zeichen 4: Lastfallnummer erwartet"},
    {"a*(1)", "Zeichen 1: Zahl erwartet"},
};

TEST(TarvikRuleText, InvalidTextsGiveNoTermsAndAPositionedMessage) {
    for (const InvalidCase& c : kInvalid) {
        SCOPED_TRACE(c.text);
        Terms terms{{1, 1.0}};
        std::string error;
        EXPECT_FALSE(TarvikParseRule(c.text, terms, &error));
        EXPECT_TRUE(terms.empty());
        EXPECT_EQ(error, c.error);
    }
}

struct FormatCase {
    double factor;
    const char* text;
};
const FormatCase kFactors[] = {
    {1.35, "1.35"},
    {1.5, "1.50"},
    {1.0, "1.00"},
    {0.775, "0.775"},
    {1.111111111111111, "1.1111"},
    {1.05, "1.05"},
    {-0.5, "-0.50"},
    {0.00004, "0.00"},
    {-0.00004, "0.00"},
    {12.34567, "12.3457"},
    {1.4999999999999998, "1.50"},
};

TEST(TarvikRuleText, FactorsWithTwoToFourDecimals) {
    for (const FormatCase& c : kFactors) {
        SCOPED_TRACE(c.factor);
        EXPECT_EQ(TarvikFormatFactor(c.factor), c.text);
    }
}

TEST(TarvikRuleText, FormattingAndReadingRoundTrip) {
    const Terms terms{{3, 0.9}, {1, 1.35}, {2, -0.775}, {12, 1.1111}, {4, 0.0}};
    const std::string text = TarvikFormatRule(terms);
    EXPECT_EQ(text, "1.35*(1)-0.775*(2)+0.90*(3)+1.1111*(12)");
    Terms back;
    ASSERT_TRUE(TarvikParseRule(text, back));
    EXPECT_EQ(back, (Terms{{1, 1.35}, {2, -0.775}, {3, 0.9}, {12, 1.1111}}));
    EXPECT_EQ(TarvikFormatRule(back), text);
    EXPECT_EQ(TarvikFormatRule({{1, -2.0}}), "-2.00*(1)");
    EXPECT_EQ(TarvikFormatRule({}), "");
}

TEST(TarvikRuleText, EditedRulesReDeriveTheFactorVector) {
    TarvikSession s("EC");
    s.Action(1, 0, 0, 0, {1});
    s.Action(2, 1, 0, 0, {2});
    s.Checks({0});
    TARVIK_Calc(s.h);
    ASSERT_EQ(TARVIK_GetNumOfKombi(s.h), 1);

    EXPECT_EQ(TARVIK_SetNumOfKombi(s.h, 3), 1);
    EXPECT_STREQ(TARVIK_GetKombiStr(s.h, 2), "");
    EXPECT_STREQ(TARVIK_GetKombiTypStr(s.h, 2), "");
    EXPECT_EQ(s.Factors(2), (std::vector<double>{1.0, 0.0, 0.0}));

    EXPECT_EQ(TARVIK_SetKombiStr(s.h, 1, "0.9*(1) + 1.5*(4)"), 1);
    EXPECT_EQ(TARVIK_SetKombiTypStr(s.h, 1, "eigene"), 1);
    EXPECT_STREQ(TARVIK_GetKombiStr(s.h, 1), "0.9*(1) + 1.5*(4)");  // kept as given
    EXPECT_STREQ(TARVIK_GetKombiTypStr(s.h, 1), "eigene");
    EXPECT_EQ(TARVIK_GetNumOfFaktoren(s.h), 5);  // load case 4 is named now
    EXPECT_EQ(s.Factors(1), (std::vector<double>{1.0, 0.9, 0.0, 0.0, 1.5}));
    EXPECT_EQ(s.Factors(0), (std::vector<double>{1.0, 1.35, 1.5, 0.0, 0.0}));

    EXPECT_EQ(TARVIK_SetKombiStr(s.h, 1, "1.35*(max 3 )"), 0);  // kept, with a zero vector
    EXPECT_STREQ(TARVIK_GetKombiStr(s.h, 1), "1.35*(max 3 )");
    EXPECT_EQ(s.Factors(1), (std::vector<double>{1.0, 0.0, 0.0, 0.0, 0.0}));

    EXPECT_EQ(TARVIK_SetKombiStr(s.h, 3, "1*(1)"), 0);
    EXPECT_EQ(TARVIK_SetKombiTypStr(s.h, 3, "x"), 0);
    EXPECT_EQ(TARVIK_SetNumOfKombi(s.h, -1), 0);
    EXPECT_EQ(TARVIK_SetNumOfKombi(s.h, 0), 1);
    EXPECT_EQ(TARVIK_GetNumOfKombi(s.h), 0);
}

}  // namespace

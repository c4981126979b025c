#include "framework/calcdoc/wevo/formula_text.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(FormulaText, SymbolLettersNameTheirGreekLetters) {
    InitSymbolTables();
    struct Case {
        unsigned char letter;
        const char* name;
    };
    const Case cases[] = {
        {'a', "alpha"}, {'A', "ALPHA"}, {'s', "sigma"}, {'S', "SIGMA"}, {'q', "theta"}, {'Q', "THETA"},
        {'J', "THETA"}, {'j', "phi"},   {'V', "sigma"}, {'v', "pi"},    {'w', "omega"}, {'Z', "ZETA"},
        {'1', ""},      {'_', ""},      {'=', ""},      {0xE4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(SymbolNameTable[c.letter], c.name);
    }
}

TEST(FormulaText, CharacterClasses) {
    InitSymbolTables();
    struct Case {
        const int* table;
        const char* members;
        const char* others;
    };
    const Case cases[] = {
        {NameCharClass, "azAZ09_", " .=[]-+"},
        {ExpressionCharClass, "aZ9_.,;+-*/^() <>!&|@", "=[]#\"\t"},
        {FormatCharClass, "09.,#-", "aE+ =[]"},
        {NumberCharClass, "09.,-", "#aE+ ="},
    };
    for (const Case& c : cases) {
        for (const char* p = c.members; *p; ++p) EXPECT_EQ(c.table[static_cast<unsigned char>(*p)], 1) << *p;
        for (const char* p = c.others; *p; ++p) EXPECT_EQ(c.table[static_cast<unsigned char>(*p)], 0) << *p;
        for (int code = 128; code < 256; ++code) EXPECT_EQ(c.table[code], 0) << code;
    }
}

TEST(FormulaText, TrimToCharClassKeepsTheRunAtOneEnd) {
    struct Case {
        const char* text;
        BOOL fromEnd;
        const char* run;
    };
    const Case cases[] = {
        {"  F_d = 3", FALSE, "F_d"}, {"a+b  ", TRUE, "b"}, {"[kN] F ", TRUE, "F"},
        {"=x", FALSE, ""},           {"", TRUE, ""},       {"abc", TRUE, "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        EXPECT_TRUE(TrimToCharClass(text, NameCharClass, c.fromEnd));
        EXPECT_EQ(text, c.run);
    }
}

TEST(FormulaText, VariableNames) {
    struct Case {
        const char* text;
        BOOL name;
        const char* after;
    };
    const Case cases[] = {
        {"F_d", TRUE, "F_d"},
        {" b ", TRUE, "b"},
        {"a+b", FALSE, "a+b"},                  // its expression run is longer than the name b
        {"Last [kN] F", FALSE, "Last [kN] F"},  // the run "Last " is longer than F
        {"[kN] F", TRUE, "F"},                  // an empty expression run
        {"2a", FALSE, "2a"},                    // a name does not start with a digit
        {"SUMME", FALSE, "SUMME"},
        {"Zwischensumme", FALSE, "Zwischensumme"},
        {"sUmMe_1", FALSE, "sUmMe_1"},
        {"", FALSE, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        EXPECT_EQ(IsVariableName(text), c.name);
        EXPECT_EQ(text, c.after);
    }
}

TEST(FormulaText, ExpressionsResultFormatsAndNumbers) {
    struct Case {
        BOOL (*classify)(std::string&);
        const char* text;
        BOOL result;
        const char* after;
    };
    const Case cases[] = {
        {IsExpressionText, " a*b + c ", TRUE, "a*b + c"},
        {IsExpressionText, "max(a;b) [kN]", TRUE, "max(a;b) "},
        {IsExpressionText, " #.## ", FALSE, "#.##"},  // trimmed whatever the result
        {IsExpressionText, "@checkmax(s/f;1)", TRUE, "@checkmax(s/f;1)"},
        {IsResultFormat, "12.50", TRUE, "12.50"},
        {IsResultFormat, " #.## ", TRUE, "#.##"},
        {IsResultFormat, "-3,5", TRUE, "-3,5"},
        {IsResultFormat, "2*a", FALSE, "2*a"},
        {IsResultFormat, "12.50 kN", FALSE, "12.50 kN"},
        {IsResultFormat, "", FALSE, ""},
        {IsNumberText, " 12,5 kN", TRUE, "12,5"},
        {IsNumberText, "-0.5", TRUE, "-0.5"},
        {IsNumberText, "a = 2", FALSE, "a = 2"},
        {IsNumberText, "Text", FALSE, "Text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        EXPECT_EQ(c.classify(text), c.result);
        EXPECT_EQ(text, c.after);
    }
}

TEST(FormulaText, ResultDecimals) {
    struct Case {
        const char* text;
        int decimals;
        const char* after;
    };
    const Case cases[] = {
        {"12.500", 3, "12.500"}, {"1,5", 1, "1.5"}, {"#.###", 3, "#.###"}, {"7", 0, "7"},
        {"Text", 2, "Text"},     {"#", 2, "#"},     {"12.", 0, "12."},     {"-0,25", 2, "-0.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        EXPECT_EQ(GetResultDecimals(text), c.decimals);
        EXPECT_EQ(text, c.after);
    }
}

TEST(FormulaText, LongTextsAreClassifiedWhole) {
    const std::string longName(600, 'x');
    std::string text = "[kN] " + longName;
    EXPECT_TRUE(IsVariableName(text));
    EXPECT_EQ(text, longName);
    std::string format = "#." + std::string(400, '#');
    EXPECT_TRUE(IsResultFormat(format));
    EXPECT_EQ(GetResultDecimals(format), 400);
    std::string expression;
    for (int i = 0; i < 200; ++i) expression += "a+";
    expression += "b";
    std::string copy = expression;
    EXPECT_TRUE(IsExpressionText(copy));
    EXPECT_EQ(copy, expression);
}

}  // namespace

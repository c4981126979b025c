#include "framework/values/formula_evaluator.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Outcome {
    double value = 0.0;
    std::string error;  // English exception text, "" when none was raised
    std::vector<std::string> messages;
    std::vector<int> codes;
};

Outcome Compute(const std::string& text, int angleUnit = 0) {
    CFormulaEvaluator evaluator(text);
    evaluator.m_nAngleUnit = angleUnit;
    Outcome out;
    try {
        out.value = evaluator.Evaluate();
    } catch (const std::runtime_error& e) {
        out.error = e.what();
    }
    out.messages = evaluator.m_messages;
    out.codes = evaluator.m_codes;
    return out;
}

TEST(FormulaEvaluator, ValuesOfWellFormedFormulas) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"2+3*4^2", 50},
        {"(2+3)*4", 20},
        {"2^3^2", 64},
        {"-2^2", 4},  // a sign before a digit belongs to the number (texts from the parser never have it)

        {"- 2^2", -4},
        {"2*-3", -6},
        {"10-4-3", 3},
        {"12/4/3", 1},
        {"3 > 2 && 0", 0},
        {"1 < 2 < 3", 1},
        {"3 > 2 > 1", 0},
        {"0 || 2", 1},
        {"2 == 2", 1},
        {"2 != 2", 0},
        {"2 <= 2", 1},
        {"!0", 1},
        {"!3", 0},
        {"max(2; 5)", 5},
        {"min(2; 5)", 2},
        {"mod(-7; 3)", -1},
        {"pow(2; 10)", 1024},
        {"if(2 > 1; 10; 20)", 10},
        {"if(0; 10; 20)", 20},
        {"1; 2; 3", 3},
        {"a=3; a*2", 6},
        {"a=2; a+=3; a*=2; a-=1; a/=3", 3},
        {"abs(-2.5)", 2.5},
        {"int(-2.7)", -2},
        {"int(1e20)", 2147483647},
        {"ceil(1.2)+floor(1.8)", 3},
        {"sqrt(16)", 4},
        {"exp(0)", 1},
        {"log(1)", 0},
        {"log10(1000)", 3},
        {"2.", 2},
        {"1.5e2", 150},
        {"\t2 +\n3", 5},
        {"pi", 3.141592653589793},
        {"e", 2.718281828459045},
        {"grad(pi)", 180},
        {"rad(180)", 3.141592653589793},
        {"ndate(1; 3; 2000) - ndate(1; 1; 2000)", 60},
        {"percent(1)", 0},
        {"percent(100)", 1},
        {"roll(0; 6)", 0},
        {"rand(0)", 0},
        {"+5", 5},  // a sign right before a digit is part of the number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Outcome out = Compute(c.text);
        EXPECT_EQ(out.error, "");
        EXPECT_NEAR(out.value, c.value, 1e-12);
    }
    const double dice = Compute("roll(2; 6)").value;
    EXPECT_GE(dice, 2);
    EXPECT_LE(dice, 12);
}

TEST(FormulaEvaluator, ErrorsAreRecordedInGermanAndRaisedInEnglish) {
    struct Case {
        const char* text;
        const char* message;  // "" when the error records nothing
        int code;
        const char* error;
    };
    const Case cases[] = {
        {"5/0", "Division durch Null.", 64, "Divide by zero"},
        {"2+", "Unerwartetes Symbol: <end of expression>", 128, "Unexpected token: <end of expression>"},
        {"(2", "')' erwartet.", 512, "')' expected."},
        {"2 3", "Unerwartete Zeichen: 3", 256, "Unexpected text at end of expression: 3"},
        {"sin(1;2)", "')' erwartet.", 512, "')' expected."},
        {"min(1)", "';' erwartet.", 512, "';' expected."},
        {"foo(1)", "'foo' nicht implementiert.", 16, "Function 'foo' not implemented."},
        {"SIN(1)", "'SIN' nicht implementiert.", 16, "Function 'SIN' not implemented."},
        {"1.2.3", "Fehlerhaftes Zahlenformat: '1.2.3'", 4, "Bad numeric literal: 1.2.3"},
        {"1e", "Fehlerhaftes Zahlenformat: '1e'", 4, "Bad numeric literal: 1e"},
        {"2 $ 3", "Unerlaubtes Zeichen ('$')", 8, "Unexpected character: $"},
        {"\x01", "Unerlaubtes Zeichen (ASCII 1)", 8, "Unexpected character (decimal 1)"},
        {"Länge", "Unerlaubtes Zeichen ('ä')", 8, "Unexpected character: ä"},
        {"2 & 3", "Unerlaubtes Zeichen ('&')", 8, "Unexpected character: &"},
        {"_x", "Unerlaubtes Zeichen ('_')", 8, "Unexpected character: _"},
        {"+ 5", "Unerwartetes Symbol: +", 128, "Unexpected token: +"},
        {"mod(7; 0)", "", 0, "Divide by zero in mod"},
        {"acos(2)", "", 0, "Fehler in acos"},
        {"asin(-1.5)", "", 0, "Fehler in asin"},
        {"sqrt(-1)", "", 0, "Fehler in sqrt"},
        {"log(-1)", "", 0, "Fehler in log"},
        {"log10(-1)", "", 0, "Fehler in log10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Outcome out = Compute(c.text);
        EXPECT_EQ(out.error, c.error);
        if (*c.message) {
            EXPECT_EQ(out.messages, std::vector<std::string>{c.message});
            EXPECT_EQ(out.codes, std::vector<int>{c.code});
        } else {
            EXPECT_TRUE(out.messages.empty());
        }
    }
}

TEST(FormulaEvaluator, UndefinedNamesCountAsZeroAndAreRecorded) {
    const Outcome divided = Compute("a/=0");  // an assignment target is recorded too
    EXPECT_EQ(divided.error, "Divide by zero");
    EXPECT_EQ(divided.messages, (std::vector<std::string>{"'a' nicht definiert", "Division durch Null."}));
    EXPECT_EQ(divided.codes, (std::vector<int>{32, 64}));
    const Outcome out = Compute("a=3; a*2+b");
    EXPECT_EQ(out.error, "");
    EXPECT_EQ(out.value, 6);
    EXPECT_EQ(out.messages, (std::vector<std::string>{"'a' nicht definiert", "'b' nicht definiert"}));
    EXPECT_EQ(out.codes, (std::vector<int>{32, 32}));
    CFormulaEvaluator evaluator("x*2");
    evaluator.m_variables["x"] = 4;
    EXPECT_EQ(evaluator.Evaluate(), 8);
    EXPECT_EQ(evaluator.Evaluate("x+1"), 5);
    EXPECT_TRUE(evaluator.m_messages.empty());
}

// Names the caller knows come before the base variables; an assignment then takes over.
TEST(FormulaEvaluator, AsksTheCallersNamesBeforeItsBase) {
    struct Names final : CFormulaNames {
        mutable std::vector<std::string> asked;
        bool Known(const std::string& name, double* value) const override {
            asked.push_back(name);
            if (name != "k") return false;
            *value = 7;
            return true;
        }
    };
    struct Case {
        const char* text;
        double value;
        std::vector<std::string> asked;
        std::vector<std::string> messages;
    };
    const std::map<std::string, double> base = {{"k", 1}, {"b", 10}};
    const Case cases[] = {
        {"k*2", 14, {"k"}, {}},
        {"k+b", 17, {"k", "b"}, {}},
        {"k=3; k+1", 4, {"k"}, {}},
        {"z+1", 1, {"z"}, {"'z' nicht definiert"}},
    };
    for (const Case& c : cases) {
        const Names names;
        CFormulaEvaluator evaluator(c.text, names);
        evaluator.m_pBase = &base;
        EXPECT_EQ(evaluator.Evaluate(), c.value) << c.text;
        EXPECT_EQ(names.asked, c.asked) << c.text;
        EXPECT_EQ(evaluator.m_messages, c.messages) << c.text;
    }
}

TEST(FormulaEvaluator, HostileNestingFailsInsteadOfOverflowingTheStack) {
    const Outcome out = Compute(std::string(100000, '(') + "1");
    EXPECT_FALSE(out.error.empty());
    EXPECT_EQ(Compute(std::string(50, '(') + "1" + std::string(50, ')')).value, 1);
    EXPECT_FALSE(Compute(std::string(100000, '-') + "1").error.empty());
}

TEST(FormulaEvaluator, TrigonometryFollowsTheCallersAngleUnit) {
    struct Case {
        int unit;
        const char* text;
        double value;
    };
    const Case cases[] = {
        {0, "sin(pi/2)", 1},
        {0, "atan(1)", 0.7853981633974483},
        {1, "sin(90)", 1},
        {1, "atan(1)", 45},
        {1, "cot(45)", 1},
        {2, "sin(100)", 1},
        {2, "atan(1)", 50},
        {2, "acot(0)", 100},
        {1, "rad(180)", 3.141592653589793},
        {2, "grad(pi)", 180},
        {7, "sin(pi/2)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + ": " + c.text);
        EXPECT_NEAR(Compute(c.text, c.unit).value, c.value, 1e-12);
    }
}

}  // namespace

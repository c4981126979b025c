#include "platform/win/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(FormatNumberTest, TheArgumentFollowsTheConversion) {
    struct Case {
        const char* format;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"%lg", 1.5, "1.5"},
        {"%.2lf", 2.5, "2.50"},
        {"%ld", 7.9, "7"},
        {"%d", -3.2, "-3"},
        {"%5.1f m", 0.25, "  0.2 m"},
        {"%%%.0lf", 12.0, "%12"},
        {"%x", 255.0, "ff"},
        {"no conversion", 3.0, "3"},
        {"%s", 4.0, "4"},
        {"%lf %lf", 5.0, "5"},
        {"%*d", 6.0, "6"},
        {"%lld", 8.0, "8"},
        {"%d", 1e300, "2147483647"},
        {"%ld", std::nan(""), "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.format, c.value), c.text) << c.format;
}

// A huge number in a fixed-point format would be hundreds of digits wide: it keeps the
// format's precision and text around it but takes an exponent.
TEST(FormatNumberTest, AHugeNumberIsWrittenWithAnExponentNotInHundredsOfDigits) {
    struct Case {
        const char* format;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"%.2lf kN", 1e300, "1.00e+300 kN"},
        {"%.1lf cm", -2.5e12, "-2.5e+12 cm"},
        {"%8.0lf", 1e300, "  1e+300"},
        {"%.2F", 1e10, "1.00E+10"},
        {"%.2lf%%", 1e9, "1.00e+09%"},
        {"%.2lf", 999999999.0, "999999999.00"},
        {"%.2lf", -999999999.0, "-999999999.00"},
        {"%.0f", 12345.0, "12345"},
        {"%.2lf", std::numeric_limits<double>::infinity(), "inf"},
        {"%lg", 1e300, "1e+300"},
    };
    for (const Case& c : cases) {
        const std::string text = FormatNumber(c.format, c.value);
        EXPECT_EQ(text, c.text) << c.format;
        EXPECT_LE(text.size(), 16u) << c.format;
    }
}

TEST(ScanNumberTest, ReadsOneNumberOfTheFormatsKind) {
    struct Case {
        const char* text;
        const char* format;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"2.5", "%lf", true, 2.5},  {"2.5", "%ld", true, 2.0},  {"12abc", "%lg", true, 12.0},
        {"abc", "%lf", false, 0.0}, {"", "%ld", false, 0.0},    {"0.5", "%f", true, 0.5},
        {"ff", "%x", true, 255.0},  {"3", "%s", false, 0.0},    {"3 4", "%lf %lf", false, 0.0},
        {"4", "plain", false, 0.0}, {"x=7", "x=%d", true, 7.0},
    };
    for (const Case& c : cases) {
        double value = -1.0;
        EXPECT_EQ(ScanNumber(c.text, c.format, &value), c.ok) << c.text << " " << c.format;
        EXPECT_EQ(value, c.ok ? c.value : -1.0) << c.text << " " << c.format;
    }
}

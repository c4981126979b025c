/*
 * Runs Trim and HexDigitValue over tables of inputs and expected results, with the edge cases
 * beside the plain ones.
 */
#include "platform/win/text_helpers.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// The blanks are a set of characters, not a string to match; an empty set cuts nothing.
struct TrimCase {
    const char* text;
    const char* blanks;
    const char* expected;
};

const TrimCase kTrims[] = {
    {"  a b  ", " ", "a b"},
    {"\t a \t", " \t", "a"},
    {"\t a \t", " ", "\t a \t"},  // only the named blanks are cut
    {" a\r\n", " \t", "a\r\n"},
    {" a\r\n", " \t\r\n", "a"},
    {"   ", " ", ""},
    {"", " ", ""},
    {"a", " ", "a"},
    {" a ", "", " a "},
};

TEST(Trim, CutsTheNamedBlanksAtBothEnds) {
    for (const TrimCase& c : kTrims) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Trim(c.text, c.blanks), c.expected);
    }
}

TEST(HexDigitValue, ReadsBothCasesAndRefusesTheRest) {
    const std::string digits = "0123456789abcdefABCDEF";
    const int values[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 10, 11, 12, 13, 14, 15};
    for (std::size_t i = 0; i < digits.size(); ++i)
        EXPECT_EQ(HexDigitValue(digits[i]), values[i]) << digits[i];
    // The characters next to the digit and letter ranges catch a bound that is off by one. The
    // explicit length of 10 keeps the zero byte and the one after it.
    for (char c : std::string("gG/:@`x \0\xC3", 10)) EXPECT_EQ(HexDigitValue(c), -1) << int(c);
}

}  // namespace

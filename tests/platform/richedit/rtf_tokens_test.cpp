/*
 * Checks the tokenizer on its own, by pulling tokens with Next until the End kind appears. One
 * test walks a string holding most token kinds and compares names, parameters and source
 * positions; the other uses truncated or oversized input to check bounds, progress and clamping.
 */
#include <gtest/gtest.h>

#include "platform/richedit/rtf_tokens.h"

namespace {

TEST(RtfTokenizer, SplitsWordsSymbolsHexAndTextWithTheirPlaces) {
    const std::string_view rtf = "{\\f2 a\\'a3\\\\\\fs-20\\u8804?}";
    RtfTokenizer tokens(rtf);
    RtfToken t = tokens.Next();
    EXPECT_EQ(t.kind, RtfTokenKind::GroupOpen);
    t = tokens.Next();
    EXPECT_EQ(t.kind, RtfTokenKind::Word);
    EXPECT_EQ(t.name, "f");
    EXPECT_EQ(t.param, 2);
    // begin and end are offsets into the source, with end one past the token, so a token can be
    // cut out exactly as written.
    EXPECT_EQ(rtf.substr(t.begin, t.end - t.begin), "\\f2 ");  // the delimiting blank belongs to the word
    EXPECT_EQ(rtf.substr(t.paramBegin, 1), "2");
    t = tokens.Next();
    EXPECT_EQ(t.kind, RtfTokenKind::Text);
    EXPECT_EQ(t.text, "a");
    t = tokens.Next();
    EXPECT_EQ(t.kind, RtfTokenKind::Hex);
    EXPECT_EQ(t.hex, 0xA3);
    t = tokens.Next();
    EXPECT_EQ(t.kind, RtfTokenKind::Symbol);
    EXPECT_EQ(t.name, "\\");
    t = tokens.Next();
    EXPECT_EQ(t.name, "fs");
    EXPECT_EQ(t.param, -20);
    t = tokens.Next();
    EXPECT_EQ(t.name, "u");
    EXPECT_EQ(t.param, 8804);
    EXPECT_EQ(tokens.Next().text, "?");
    EXPECT_EQ(tokens.Next().kind, RtfTokenKind::GroupClose);
    EXPECT_EQ(tokens.Next().kind, RtfTokenKind::End);
}

TEST(RtfTokenizer, NeverReadsPastTheEnd) {
    const std::string_view cases[] = {"\\",
                                      "\\'",
                                      "\\'a",
                                      "abc\\",
                                      "\\bin99999 xy",
                                      "\\fs99999999999999999",
                                      "\\aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"};
    for (std::string_view rtf : cases) {
        SCOPED_TRACE(rtf);
        RtfTokenizer tokens(rtf);
        size_t steps = 0;
        for (RtfToken t = tokens.Next(); t.kind != RtfTokenKind::End; t = tokens.Next()) {
            EXPECT_LE(t.end, rtf.size());
            EXPECT_LE(t.begin, t.end);
            // Each input is far shorter than 100 characters, so reaching this limit means Next no
            // longer advances.
            ASSERT_LT(++steps, 100u);
        }
    }
    RtfTokenizer clamped("\\fs99999999999999999");
    // Too large a number stops at the largest 32-bit int and does not wrap.
    EXPECT_EQ(clamped.Next().param, 2147483647);
    RtfTokenizer binary("\\bin3 {}\\x");
    EXPECT_EQ(binary.Next().name, "bin");
    const RtfToken data = binary.Next();
    EXPECT_EQ(data.kind, RtfTokenKind::Binary);
    EXPECT_EQ(data.text, "{}\\");  // braces in binary data are data
}

}  // namespace

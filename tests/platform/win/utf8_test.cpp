#include "platform/win/utf8.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
    const char* name;
    std::string_view bytes;
    std::size_t length;  // 0: not a valid sequence
    char32_t cp;
};

const DecodeCase kDecoding[] = {
    {"nul", {"\0", 1}, 1, 0x00},
    {"ascii", "A", 1, U'A'},
    {"last ascii", "\x7F", 1, 0x7F},
    {"first two-byte", "\xC2\x80", 2, 0x80},
    {"umlaut", "\xC3\xA4", 2, U'ä'},
    {"last two-byte", "\xDF\xBF", 2, 0x7FF},
    {"first three-byte", "\xE0\xA0\x80", 3, 0x800},
    {"euro sign", "\xE2\x82\xAC", 3, 0x20AC},
    {"last before surrogates", "\xED\x9F\xBF", 3, 0xD7FF},
    {"first after surrogates", "\xEE\x80\x80", 3, 0xE000},
    {"byte order mark", "\xEF\xBB\xBF", 3, 0xFEFF},
    {"last three-byte", "\xEF\xBF\xBF", 3, 0xFFFF},
    {"first four-byte", "\xF0\x90\x80\x80", 4, 0x10000},
    {"mathematical letter", "\xF0\x9D\x9B\xBC", 4, 0x1D6FC},
    {"last code point", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
    {"only the first character", "a\xC3\xA4", 1, U'a'},
    // Overlong forms of "/", U+0000, U+07FF and U+FFFF.
    {"overlong two-byte C0", "\xC0\xAF", 0, 0xFFFD},
    {"overlong two-byte C1", "\xC1\xBF", 0, 0xFFFD},
    {"overlong three-byte nul", "\xE0\x80\x80", 0, 0xFFFD},
    {"overlong three-byte", "\xE0\x9F\xBF", 0, 0xFFFD},
    {"overlong four-byte", "\xF0\x8F\xBF\xBF", 0, 0xFFFD},
    // UTF-16 surrogates are not characters.
    {"first high surrogate", "\xED\xA0\x80", 0, 0xFFFD},
    {"last low surrogate", "\xED\xBF\xBF", 0, 0xFFFD},
    // Beyond U+10FFFF.
    {"above the last code point", "\xF4\x90\x80\x80", 0, 0xFFFD},
    {"lead byte F5", "\xF5\x80\x80\x80", 0, 0xFFFD},
    {"lead byte FF", "\xFF", 0, 0xFFFD},
    // Sequences cut short, by the end of the text or by another byte.
    {"two-byte at the end", "\xC3", 0, 0xFFFD},
    {"three-byte at the end", "\xE2\x82", 0, 0xFFFD},
    {"four-byte at the end", "\xF0\x9D\x9B", 0, 0xFFFD},
    {"two-byte before ascii", "\xC3(", 0, 0xFFFD},
    {"three-byte before a lead byte", "\xE2\x82\xC3\xA4", 0, 0xFFFD},
    {"stray continuation byte", "\x80", 0, 0xFFFD},
    {"empty text", "", 0, 0xFFFD},
};

TEST(Utf8, DecodesOneCharacterStrictly) {
    for (const DecodeCase& c : kDecoding) {
        SCOPED_TRACE(c.name);
        char32_t cp = 0x41;
        EXPECT_EQ(DecodeUtf8(c.bytes, 0, cp), c.length);
        EXPECT_EQ(cp, c.cp);
    }
}

TEST(Utf8, DecodesAtAPositionAndNotPastTheEnd) {
    const std::string_view text = "x\xE2\x82\xAC";
    char32_t cp = 0;
    EXPECT_EQ(DecodeUtf8(text, 1, cp), 3u);
    EXPECT_EQ(cp, 0x20ACu);
    EXPECT_EQ(DecodeUtf8(text, 2, cp), 0u);  // inside the euro sign
    EXPECT_EQ(cp, kReplacementCharacter);
    EXPECT_EQ(DecodeUtf8(text, 4, cp), 0u);
    EXPECT_EQ(DecodeUtf8(text, 100, cp), 0u);
}

struct EncodeCase {
    char32_t cp;
    std::string_view bytes;
};

const EncodeCase kEncoding[] = {
    {0x00, {"\0", 1}},
    {U'A', "A"},
    {0x7F, "\x7F"},
    {0x80, "\xC2\x80"},
    {U'Ü', "\xC3\x9C"},
    {0x7FF, "\xDF\xBF"},
    {0x800, "\xE0\xA0\x80"},
    {0x20AC, "\xE2\x82\xAC"},
    {0xFFFD, "\xEF\xBF\xBD"},
    {0xFFFF, "\xEF\xBF\xBF"},
    {0x10000, "\xF0\x90\x80\x80"},
    {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    // What has no UTF-8 form becomes U+FFFD.
    {0xD800, "\xEF\xBF\xBD"},
    {0xDFFF, "\xEF\xBF\xBD"},
    {0x110000, "\xEF\xBF\xBD"},
    {0xFFFFFFFF, "\xEF\xBF\xBD"},
};

TEST(Utf8, EncodesEveryLengthAndReplacesWhatHasNoForm) {
    for (const EncodeCase& c : kEncoding) {
        SCOPED_TRACE(static_cast<unsigned long>(c.cp));
        std::string out = "<";
        AppendUtf8(out, c.cp);
        EXPECT_EQ(out, "<" + std::string(c.bytes));
    }
}

TEST(Utf8, EncodingReadsBackForEveryCharacter) {
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        std::string out;
        AppendUtf8(out, cp);
        char32_t back = 0;
        ASSERT_EQ(DecodeUtf8(out, 0, back), out.size()) << static_cast<unsigned long>(cp);
        ASSERT_EQ(back, cp);
    }
}

struct TextCase {
    const char* name;
    std::string_view bytes;
    std::u32string_view chars;
};

const TextCase kTexts[] = {
    {"empty", "", U""},
    {"mixed lengths", "a\xC3\xA4\xE2\x82\xAC\xF0\x9D\x9B\xBC", U"aä€\U0001D6FC"},
    {"stray byte",
     "a\xFF"
     "b",
     U"a\uFFFDb"},
    {"each byte of an overlong form", "\xC0\xAF", U"\uFFFD\uFFFD"},
    {"each byte of a surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    {"truncated before a character", "\xE2\x82\xC3\xA4", U"\uFFFD\uFFFDä"},
    {"truncated at the end", "ok\xF0\x9D", U"ok\uFFFD\uFFFD"},
};

TEST(Utf8, DecodesWholeTextsWithAReplacementPerBadByte) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToUtf32(c.bytes), c.chars);
    }
}

struct StepCase {
    const char* name;
    std::string_view text;
    std::size_t at, next, prev;
};

const StepCase kSteps[] = {
    {"ascii", "abc", 1, 2, 0},
    {"before a two-byte character",
     "a\xC3\xA4"
     "b",
     1, 3, 0},
    {"after a two-byte character",
     "a\xC3\xA4"
     "b",
     3, 4, 1},
    {"inside a three-byte character", "\xE2\x82\xAC", 1, 3, 0},
    {"inside, at its last byte", "\xE2\x82\xAC", 2, 3, 0},
    {"after a four-byte character", "\xF0\x9D\x9B\xBCz", 4, 5, 0},
    {"a stray byte stands alone",
     "a\x80\x80"
     "b",
     1, 2, 0},
    {"after a stray byte",
     "a\x80\x80"
     "b",
     3, 4, 2},
    {"a truncated sequence is bytes", "\xE2\x82x", 0, 1, 0},
    {"after a truncated sequence", "\xE2\x82x", 2, 3, 1},
    {"at the end", "a\xC3\xA4", 3, 3, 1},
    {"past the end", "a\xC3\xA4", 9, 3, 1},
    {"at the start", "\xC3\xA4", 0, 2, 0},
    {"empty text", "", 0, 0, 0},
};

TEST(Utf8, StepsOverWholeCharacters) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NextUtf8Char(c.text, c.at), c.next);
        EXPECT_EQ(PrevUtf8Char(c.text, c.at), c.prev);
    }
}

TEST(Utf8, StepsForwardAndBackThroughTheSameBoundaries) {
    const std::string_view text =
        "A\xC3\xA4\xFF\xE2\x82\xAC\x80\xF0\x9D\x9B\xBC\xE2\x82"
        "z";
    std::vector<std::size_t> forward{0};
    for (std::size_t at = 0; at < text.size();) forward.push_back(at = NextUtf8Char(text, at));
    std::vector<std::size_t> backward{text.size()};
    for (std::size_t at = text.size(); at > 0;)
        backward.insert(backward.begin(), at = PrevUtf8Char(text, at));
    EXPECT_EQ(forward, (std::vector<std::size_t>{0, 1, 3, 4, 7, 8, 12, 13, 14, 15}));
    EXPECT_EQ(backward, forward);
}

struct CutCase {
    const char* name;
    std::string_view text;
    std::size_t maxBytes;
    std::string_view cut;
};

const CutCase kCuts[] = {
    {"short enough", "Stütze", 10, "Stütze"},
    {"exactly long enough", "Stütze", 7, "Stütze"},
    {"on a boundary", "Stütze", 4, "Stü"},
    {"inside a two-byte character", "Stütze", 3, "St"},
    {"inside a three-byte character", "1\xE2\x82\xAC", 3, "1"},
    {"inside a four-byte character", "\xF0\x9D\x9B\xBC", 3, ""},
    {"after a stray byte", "a\xFF\xC3\xA4", 2, "a\xFF"},
    {"nothing", "abc", 0, ""},
    {"empty text", "", 5, ""},
};

TEST(Utf8, CutsOnlyBetweenCharacters) {
    for (const CutCase& c : kCuts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CutUtf8(c.text, c.maxBytes), c.cut);
    }
}

}  // namespace

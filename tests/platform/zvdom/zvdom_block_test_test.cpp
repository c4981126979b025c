#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/zvdom/names.h"

namespace {

using zvdom::BlockTest;

// Every block test this processor has: the fastest is what files are read with, the others
// what other machines read them with, so each is held to the same plain reference.
std::vector<BlockTest> Available() {
    std::vector<BlockTest> tests;
    for (BlockTest test : {BlockTest::kPortable, BlockTest::kSse2, BlockTest::kAvx2}) {
        if (zvdom::HasBlockTest(test)) tests.push_back(test);
    }
    return tests;
}

// The plain prefix byte by byte: printable ASCII, tabs and line ends, no "&#", no "&" last.
std::size_t ReferencePrefix(const std::string& raw) {
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const auto c = static_cast<unsigned char>(raw[i]);
        if (c == '&' && (i + 1 == raw.size() || raw[i + 1] == '#')) return i;
        if (c >= 0x80 || (c < 0x20 && c != '\t' && c != '\n' && c != '\r')) return i;
    }
    return raw.size();
}

TEST(ZvdomBlockTests, EveryTestFindsTheFirstMarkedByteAtEveryPlaceOfABlock) {
    // marks and look-alikes: what a block test must stop at or pass over
    const std::vector<std::string> inserts = {"\x01",  "\x1F", "\x7F", "\x80", "\xC3\xA9", "\xFF", "&#",
                                              "&amp;", "\t",   "\n",   "\r",   " ",        "~"};
    for (BlockTest test : Available()) {
        for (const std::string& insert : inserts) {
            // two whole blocks and a tail, the insert at each place, across block edges too
            for (std::size_t at = 0; at < 150; ++at) {
                std::string raw(150, 'a');
                raw.replace(at, insert.size(), insert);
                raw.resize(150);
                EXPECT_EQ(zvdom::PlainXmlPrefix(raw, test), ReferencePrefix(raw))
                    << "test " << static_cast<int>(test) << ", byte " << static_cast<int>(insert[0] & 0xFF)
                    << " at " << at;
            }
        }
        // an indented file: blocks marked only by line ends and tabs pass whole
        std::string lines;
        while (lines.size() < 1000) lines += "\t\t<a b=\"1\"/>\r\n";
        EXPECT_EQ(zvdom::PlainXmlPrefix(lines, test), lines.size());
        EXPECT_EQ(zvdom::PlainXmlPrefix(lines + "&", test), lines.size());
    }
}

// The colons of the plain prefix, byte by byte.
std::vector<std::size_t> ReferenceColons(const std::string& raw) {
    std::vector<std::size_t> colons;
    const std::size_t prefix = ReferencePrefix(raw);
    for (std::size_t i = 0; i < prefix; ++i) {
        if (raw[i] == ':') colons.push_back(i);
    }
    return colons;
}

TEST(ZvdomBlockTests, EveryTestNotesTheColonsOfThePlainPrefixAtEveryPlace) {
    for (BlockTest test : Available()) {
        // a colon at each place of two blocks and a tail, alone, beside another, before a mark
        for (const std::string insert : {":", "::", ":\x01:", "\n:\t"}) {
            for (std::size_t at = 0; at < 150; ++at) {
                std::string raw(150, 'a');
                raw.replace(at, insert.size(), insert);
                raw.resize(150);
                raw[149] = ':';
                std::vector<std::size_t> colons{7};  // noted before: kept
                EXPECT_EQ(zvdom::PlainXmlPrefix(raw, test, colons), ReferencePrefix(raw));
                std::vector<std::size_t> expected = ReferenceColons(raw);
                expected.insert(expected.begin(), 7);
                EXPECT_EQ(colons, expected)
                    << "test " << static_cast<int>(test) << ", \"" << insert << "\" at " << at;
            }
        }
    }
}

TEST(ZvdomBlockTests, EveryTestTellsXmlSafeTextAlike) {
    struct SCase {
        std::string insert;
        bool safe;
    };
    const std::vector<SCase> cases = {{"\xC3\xA9", true}, {"\xE2\x82\xAC", true}, {"\t\r\n", true},
                                      {"&", true},        {"\x01", false},        {"\xFF", false},
                                      {"\xC3", false},    {"\xEF\xBF\xBE", false}};
    for (BlockTest test : Available()) {
        for (const SCase& c : cases) {
            for (std::size_t at = 0; at + c.insert.size() <= 140; at += 7) {
                std::string text(140, 'x');
                text.replace(at, c.insert.size(), c.insert);
                EXPECT_EQ(zvdom::IsXmlSafeText(text, test), c.safe)
                    << "test " << static_cast<int>(test) << ", \"" << c.insert << "\" at " << at;
            }
        }
    }
}

}  // namespace

#include "connection/pemo/pemo_bytes.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PemoBytes, FieldsAreLittleEndianAndStayInTheRecord) {
    std::vector<unsigned char> r(12, 0);
    pemo::SetI32(r, 0, 0x01020304);
    EXPECT_EQ(r[0], 0x04);
    EXPECT_EQ(r[3], 0x01);
    pemo::SetF64(r, 4, 1.0);
    EXPECT_EQ(r[11], 0x3F);
    EXPECT_EQ(r[10], 0xF0);
    // beyond the end: nothing written, 0 read
    pemo::SetI32(r, 10, -1);
    EXPECT_EQ(r[10], 0xF0);
    EXPECT_EQ(pemo::I32(r, 9), 0);
    EXPECT_EQ(pemo::F64(r, 5), 0.0);
    EXPECT_EQ(pemo::I32(r, static_cast<std::size_t>(-2)), 0);
}

TEST(PemoBytes, TextsEndAtTheirFieldOrTheirNul) {
    std::vector<unsigned char> r(20, 'x');
    EXPECT_EQ(pemo::RawText(r, 4, 8), "xxxxxxxx");  // no NUL: the field's size
    EXPECT_EQ(pemo::RawText(r, 16, 8), "xxxx");     // the record's end
    pemo::SetRawText(r, 0, 6, "abcdefgh");
    EXPECT_EQ(pemo::RawText(r, 0, 6), "abcde");
    EXPECT_EQ(r[5], 0);
    EXPECT_EQ(r[6], 'x');
}

TEST(PemoBytes, Windows1252AndUtf8) {
    struct Case {
        const char* cp1252;
        const char* utf8;
    };
    const Case cases[] = {
        {"St\xFC"
         "tze",
         "Stütze"},
        {"\x80 100", "€ 100"},
        {"\x9C\x8A", "œŠ"},
        {"a\xDF", "aß"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(pemo::Cp1252ToUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(pemo::Utf8ToCp1252(c.utf8), c.cp1252);
    }
    EXPECT_EQ(pemo::Cp1252ToUtf8("\x81"), "\xEF\xBF\xBD");  // no character in Windows-1252
    EXPECT_EQ(pemo::Utf8ToCp1252("π≠"), "??");
    EXPECT_EQ(pemo::Utf8ToCp1252("\xFF"
                                 "a"),
              "?a");  // not UTF-8
}

/*
 * Checks how the tables in an RTF header are split into entries and how those entries are named,
 * numbered, added and written back. ParseTable builds one kind of table and keeps it together with
 * the bounds that Parse reports, so a test can look at the entries and at their place in the text.
 * The naming and numbering rules are also tried on single entries without a parse, and
 * FindEntryEnd is walked by hand. Positions are offsets into the whole text. Entries are addressed
 * by index, which differs from their number once the numbering has gaps.
 */
#include "framework/calcdoc/wevo/rtf_table_map.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/ui/exceptions.h"
#include "tests/framework/calcdoc/wevo/wevo_rtf_fixtures.h"

namespace {

using CRtfTableMap = CWevoRichEditCtrl::CRtfTableMap;

struct ParsedTable {
    std::unique_ptr<CRtfTableMap> table;
    // Preset to -2 because Parse reports a missing table as -1, so a bound that was never written
    // stands out from both a miss and a real offset.
    int start = -2, end = -2;
};

template <class Kind>
ParsedTable ParseTable(std::string_view rtf, const char* keyword) {
    ParsedTable parsed{std::make_unique<Kind>()};
    parsed.table->Parse(RtfBuffer(rtf), keyword, &parsed.start, &parsed.end);
    return parsed;
}

TEST(RtfTableMap, EditorColourTableParsesIntoItsEntries) {
    const std::string rtf =
        "{\\rtf1{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\pard x\\par}";
    const ParsedTable p = ParseTable<CWevoRichEditCtrl::CRtfColorTable>(rtf, "\\colortbl");
    ASSERT_EQ(p.table->GetCount(), 3);
    const char* keys[] = {"default", "\\red0\\green0\\blue0", "\\red7\\green13\\blue255"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.table->GetKey(i), keys[i]);
        EXPECT_EQ(p.table->GetNumber(i), i);
        EXPECT_EQ(p.table->FindKey(keys[i]), i);
    }
    EXPECT_EQ(p.table->GetText(0), " ;");
    EXPECT_EQ(p.start, static_cast<int>(rtf.find("\\colortbl")));
    EXPECT_EQ(p.end, static_cast<int>(rtf.find('}', p.start)) + 1);  // colours: behind the closing brace
    EXPECT_EQ(p.table->GetNextFreeNumber(), 3);
    std::string out;
    // The stored text of entry 0 is " ;" with its own blank, and writing puts one more blank
    // behind the keyword, hence the two blanks. The closing brace is written but the opening one
    // is not, which matches the parsed range: it starts on the backslash of the keyword.
    p.table->ToRtf(out);
    EXPECT_EQ(out, "\\colortbl  ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}");
}

TEST(RtfTableMap, FontEntriesAreNamedAndNumberedByTheirControlWords) {
    struct Case {
        const char* entry;
        const char* key;
        int number;
    };
    const Case cases[] = {
        {"{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}", "Arial", 0},
        {"{\\f12\\froman\\fcharset0 Times New Roman;}", "Times New Roman", 12},
        {"{\\f3\\fswiss\\fcharset0{\\*\\panose 020b0604020202020204}Gill Sans MT;}", "Gill Sans MT", 3},
        {"{\\f4\\fnil\\fcharset2 Symbol{\\*\\falt Sym};}", "Symbol", 4},
        {"{\\fswiss\\f7 Caf\\'e9;}", "Caf\xC3\xA9", 7},  // the number of the first \f with digits
        {"{\\f8 Arial [alt];}", "Arial ", 8},            // bracketed parts go, blanks stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        CWevoRichEditCtrl::CRtfFontTable fonts;
        // The name is what remains once control words, nested groups and the final semicolon are
        // gone, so neither the panose digits nor the alternative name "Sym" gets into it. The
        // escaped byte e9 comes out as the two UTF-8 bytes C3 A9.
        EXPECT_EQ(fonts.GetEntryKey(c.entry), c.key);
        // No case has the number 5, so a result can only come from the entry's own text and not
        // from the first argument.
        EXPECT_EQ(fonts.GetEntryNumber(5, c.entry), c.number);
    }
}

TEST(RtfTableMap, StyleEntriesAreNamedAndNumberedBySlashS) {
    struct Case {
        const char* entry;
        const char* key;
        int number;
    };
    const Case cases[] = {
        {"{ Normal;}", "Normal", 0},  // without \s: number 0
        {"{\\ql\\f0\\fs20 Normal;}", "Normal", 0},
        {"{\\s1\\ql\\sb240\\sa120\\keepn\\b\\f0\\fs32\\sbasedon0\\snext0 heading 1;}", "heading 1", 1},
        {"\n{\\s4\\b\\i heading 4;}", "heading 4", 4},
        {"{\\sa200\\s3 Mine;}", "Mine", 3},  // \sa200 is not \s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        CWevoRichEditCtrl::CRtfStyleTable styles;
        EXPECT_EQ(styles.GetEntryKey(c.entry), c.key);
        EXPECT_EQ(styles.GetEntryNumber(0, c.entry), c.number);
    }
}

TEST(RtfTableMap, DuplicateKeysAreMadeUniqueWithUnderscores) {
    const std::string rtf = EditorRtf(
        "\\pard x\\par\r\n", "{\\f0\\fswiss Arial;}{\\f1\\fswiss Arial;}{\\f2\\fnil Arial_;}{\\f3 Arial;}");
    const ParsedTable p = ParseTable<CWevoRichEditCtrl::CRtfFontTable>(rtf, "\\fonttbl");
    // Entries are named in table order and a key gets underscores until no earlier entry has it.
    // Entry 3 is "Arial" again and finds "Arial", "Arial_" and "Arial__" taken, so it ends up with
    // three underscores.
    ASSERT_EQ(p.table->GetCount(), 4);
    EXPECT_EQ(p.table->GetKey(0), "Arial");
    EXPECT_EQ(p.table->GetKey(1), "Arial_");
    EXPECT_EQ(p.table->GetKey(2), "Arial__");  // its own name is taken by entry 1
    EXPECT_EQ(p.table->GetKey(3), "Arial___");
    EXPECT_EQ(p.table->FindKey("Arial__"), 2);
    EXPECT_EQ(p.table->FindKey("Times"), -1);
}

TEST(RtfTableMap, TableEndsAndEmptyTables) {
    struct Case {
        const char* rtf;
        const char* keyword;
        int count, start, end;
    };
    // Offsets count from the first brace: "{\rtf1{" takes 0 to 6, so a table starts at 7. With one
    // font the keyword fills 7 to 14 and the entry 15 to 26, which puts the closing brace at 27. A
    // colour table ends one further, behind its brace. In unterminated text the kinds differ: a
    // font that was begun counts as an entry, while a colour without its semicolon does not, so
    // "\red2" is left out.
    const Case cases[] = {
        // fonts and styles end on the closing brace
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}x}", "\\fonttbl", 2, 7, 40},
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}}x}", "\\fonttbl", 1, 7, 27},
        {"{\\rtf1{\\stylesheet{ Normal;}{\\s1 h;}}x}", "\\stylesheet", 2, 7, 36},
        // an empty table has no entries
        {"{\\rtf1{\\fonttbl}x}", "\\fonttbl", 0, 7, 15},
        {"{\\rtf1{\\colortbl}x;}", "\\colortbl", 0, 7, 17},
        {"{\\rtf1{\\colortbl;}x}", "\\colortbl", 1, 7, 18},
        // no table
        {"{\\rtf1 x}", "\\fonttbl", 0, -1, -1},
        // unterminated: the text's end
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Sym", "\\fonttbl", 2, 7, 35},
        {"{\\rtf1{\\colortbl ;\\red1;\\red2", "\\colortbl", 2, 7, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        std::unique_ptr<CRtfTableMap> table;
        if (std::string_view(c.keyword) == "\\colortbl")
            table = std::make_unique<CWevoRichEditCtrl::CRtfColorTable>();
        if (std::string_view(c.keyword) == "\\fonttbl")
            table = std::make_unique<CWevoRichEditCtrl::CRtfFontTable>();
        if (std::string_view(c.keyword) == "\\stylesheet")
            table = std::make_unique<CWevoRichEditCtrl::CRtfStyleTable>();
        // The case without a table has to overwrite both values with -1.
        int start = -2, end = -2;
        table->Parse(RtfBuffer(c.rtf), c.keyword, &start, &end);
        EXPECT_EQ(table->GetCount(), c.count);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
    }
}

TEST(RtfTableMap, FindEntryEndStepsFromEntryToEntry) {
    const std::string fonts = "\\fonttbl{\\f0 A;}{\\f1{\\*\\falt B}C;}}rest";
    CWevoRichEditCtrl::CRtfFontTable table;
    int pos = 8;
    EXPECT_TRUE(table.FindEntryEnd(fonts, pos));
    EXPECT_EQ(pos, 16);
    // The result says whether another entry follows, not whether one was found. This call still
    // steps over the second entry, from 16 to 34, and returns false because the table closes
    // there. Braces are counted in pairs, so the end of the inner group does not end the entry.
    EXPECT_FALSE(table.FindEntryEnd(fonts, pos));
    EXPECT_EQ(pos, 34);  // on the table's closing brace
    EXPECT_EQ(fonts[static_cast<std::size_t>(pos)], '}');

    const std::string colors = "\\colortbl ;\\red1;}x;";
    CWevoRichEditCtrl::CRtfColorTable colorTable;
    pos = 9;
    EXPECT_TRUE(colorTable.FindEntryEnd(colors, pos));
    EXPECT_EQ(pos, 11);
    EXPECT_FALSE(colorTable.FindEntryEnd(colors, pos));  // the next ';' lies behind the table
    EXPECT_EQ(pos, 17);
    // Called on the closing brace itself, the colour table steps over it, which gives the end
    // position that Parse reports for colours.
    EXPECT_FALSE(colorTable.FindEntryEnd(colors, pos));
    EXPECT_EQ(pos, 18);  // behind the closing brace
}

TEST(RtfTableMap, NextFreeNumbers) {
    const std::string rtf =
        "{\\rtf1{\\fonttbl{\\f0 A;}{\\f1 B;}{\\f3 C;}}{\\stylesheet{ Normal;}{\\s1 h1;}{\\s2 h2;}{\\s5 "
        "x;}}x}";
    const ParsedTable fonts = ParseTable<CWevoRichEditCtrl::CRtfFontTable>(rtf, "\\fonttbl");
    EXPECT_EQ(fonts.table->GetNextFreeNumber(), 2);
    // AddEntry returns the index of the new entry, here 3, and not its number 2. The number fills
    // the gap between 1 and 3, so the next free one is 4 afterwards.
    EXPECT_EQ(fonts.table->AddEntry(2, "{\\f9 D;}", "D"), 3);
    EXPECT_EQ(fonts.table->GetText(3), "{\\f2 D;}");  // renumbered to its number
    EXPECT_EQ(fonts.table->GetNextFreeNumber(), 4);
    const ParsedTable styles = ParseTable<CWevoRichEditCtrl::CRtfStyleTable>(rtf, "\\stylesheet");
    EXPECT_EQ(styles.table->GetNextFreeNumber(), 3);  // from 1: style 0 does not count as free
    const ParsedTable emptyStyles =
        ParseTable<CWevoRichEditCtrl::CRtfStyleTable>("{\\rtf1 x}", "\\stylesheet");
    EXPECT_EQ(emptyStyles.table->GetNextFreeNumber(), 1);
    const ParsedTable emptyFonts = ParseTable<CWevoRichEditCtrl::CRtfFontTable>("{\\rtf1 x}", "\\fonttbl");
    EXPECT_EQ(emptyFonts.table->GetNextFreeNumber(), 0);
}

TEST(RtfTableMap, RenumberingTouchesOnlyTheEntrysOwnNumber) {
    CWevoRichEditCtrl::CRtfFontTable fonts;
    // Only the first \f directly followed by digits is replaced. \fs20 and \fi-360 merely begin
    // with the same letter, and the later \f10 is not the number of the entry.
    const int font = fonts.AddEntry(4, "{\\f1\\fs20\\fi-360 Symbol\\f10;}", "Symbol");
    EXPECT_EQ(fonts.GetText(font), "{\\f4\\fs20\\fi-360 Symbol\\f10;}");
    EXPECT_EQ(fonts.FindKey("Symbol"), font);

    CWevoRichEditCtrl::CRtfStyleTable styles;
    EXPECT_EQ(styles.GetText(styles.AddEntry(6, "{\\s2\\sa200\\sb100 Mine;}", "Mine")),
              "{\\s6\\sa200\\sb100 Mine;}");
    // A style 0 without \s added under another number says its number.
    const int normal = styles.AddEntry(7, "{\\ql Normal;}", "Normal");
    EXPECT_EQ(styles.GetText(normal), "{\\s7\\ql Normal;}");
    // A blank has to end the inserted control word when plain text follows. Before \ql none is
    // needed, as the next backslash already ends it.
    EXPECT_EQ(styles.GetText(styles.AddEntry(8, "{Plain;}", "Plain")), "{\\s8 Plain;}");
    EXPECT_EQ(styles.GetEntryNumber(normal, styles.GetText(normal)), 7);
    EXPECT_EQ(styles.GetEntryKey(styles.GetText(normal)), "Normal");
}

TEST(RtfTableMap, AccessorsRaiseOutsideTheTable) {
    CWevoRichEditCtrl::CRtfColorTable colors;
    EXPECT_THROW(colors.GetText(0), CInvalidArgException);
    EXPECT_THROW(colors.GetKey(-1), CInvalidArgException);
    EXPECT_THROW(colors.GetNumber(1), CInvalidArgException);
    int start = 0, end = 0;
    // Both pointers are valid here, so it is the default-constructed buffer that raises. A text
    // that merely lacks the keyword gives -1 for both bounds instead.
    EXPECT_THROW(colors.Parse(CRtfChunkBuffer(), "\\colortbl", &start, &end), CInvalidArgException);
}

}  // namespace

/*
 * Checks the RTF that WriteRichRtf and WriteRichRtfRange produce from stories read out of short
 * sources. The usual path is that ReadRtf parses the source, NormalizeStory completes the story,
 * the writer turns it back into RTF, and that text is searched for exact pieces or taken apart by
 * the suite_rtf helpers. WriteBody puts a body behind a shared header, so font and colour numbers
 * in such a body refer to that header's tables. Later tests check that output survives another
 * reading and writing unchanged, and that a range is cut by story positions.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/richedit/rich_rtf_writer.h"
#include "platform/richedit/rich_story.h"
#include "platform/richedit/rtf_reader.h"
#include "tests/platform/richedit/suite_rtf_readers.h"

namespace {

// The calculation document's tables: Arial, Times and Symbol; black, the formula colour.
const std::string kWriterHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\ftech\\fcharset2 Symbol;}}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}"
    "{\\*\\generator Msftedit 5.41.15.1503;}\\viewkind4\\uc1\\pard\\f0\\fs20 ";

RichDocument WrittenStory(const std::string& rtf) {
    RichDocument doc = ReadRtf(rtf);
    NormalizeStory(doc);
    return doc;
}

// The header leaves its outer group open and the closing brace is added here, so a complete body
// has to balance its own braces. Text starts in font 0 at \fs20, which is why those words turn up
// in expected output.
std::string WriteBody(const std::string& body) {
    return WriteRichRtf(WrittenStory(kWriterHeader + body + "}"));
}

// The search knows nothing of word ends, so "\par" is also counted inside "\pard"; callers have to
// subtract those.
std::size_t CountOf(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (auto p = text.find(piece); p != std::string::npos; p = text.find(piece, p + 1)) ++n;
    return n;
}

TEST(RichRtfWriter, HeaderHoldsTheTablesInOrderThenTheGeneratorGroup) {
    const std::string rtf = WriteBody("\\pard\\s1 Kopf\\par\\pard Text\\par");
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0", 0), 0u);
    const auto fonts = rtf.find("{\\fonttbl"), colors = rtf.find("{\\colortbl ;"),
               styles = rtf.find("{\\stylesheet"),
               generator = rtf.find("{\\*\\generator Msftedit 5.41.15.1503;}");
    ASSERT_NE(fonts, std::string::npos);
    ASSERT_NE(colors, std::string::npos);
    ASSERT_NE(generator, std::string::npos);
    EXPECT_LT(fonts, colors);
    EXPECT_EQ(styles, std::string::npos);  // style 1 is in no style sheet: no styles used
    // The generator group is 37 characters long, so the 14 characters of the view words have to
    // follow it without a gap.
    EXPECT_EQ(rtf.compare(generator + 37, 14, "\\viewkind4\\uc1"), 0);
    // The first colour entry is empty, so that positions are the body's colour numbers.
    const std::vector<unsigned> table = suite_rtf::ColorTable(rtf);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0], 0u);
    // Colours are held as 0x00BBGGRR: red 7, green 13 and blue 255 give 07, 0D and FF.
    EXPECT_EQ(table[2], 0x00FF0D07u);

    // Here the source defines its styles. Style 3 is defined but no paragraph uses it, so the
    // written sheet holds only Normal and heading 1.
    const std::string styled =
        WriteRichRtf(WrittenStory("{\\rtf1{\\stylesheet{ Normal;}{\\s1 heading 1;}{\\s3 heading "
                                  "3;}}\\pard\\s1 Kopf\\par\\pard Text\\par}"));
    const auto stylesheet = styled.find("{\\stylesheet{ Normal;}{\\s1 heading 1;}}");
    ASSERT_NE(stylesheet, std::string::npos);  // only the style in use
    EXPECT_LT(styled.find("{\\colortbl"), stylesheet);
    EXPECT_LT(stylesheet, styled.find("{\\*\\generator Msftedit"));
    EXPECT_NE(styled.find("\\pard\\s1\\f0"), std::string::npos);
}

TEST(RichRtfWriter, EveryParagraphEndsWithParAndALineEnd) {
    struct Case {
        const char* name;
        std::string body;
        std::size_t marks;
    };
    // The paragraph that closes a cell ends with \cell and is not counted: in the table case the
    // three marks are those of "vor", "A" and "nach". The last paragraph gets its mark even if the
    // source has none, so an empty document still gives one.
    const Case cases[] = {
        {"paragraphs", "eins\\par zwei\\par\\par drei\\par", 4},
        {"a last paragraph without \\par", "eins\\par zwei", 2},
        {"a table between",
         "vor\\par\\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\par A2\\cell B\\cell\\row\\pard nach\\par",
         3},
        {"an empty document", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string rtf = WriteBody(c.body);
        EXPECT_EQ(CountOf(rtf, "\\par\r\n"), c.marks);
        EXPECT_EQ(CountOf(rtf, "\\par"), c.marks + CountOf(rtf, "\\pard"));  // no \par without its line end
    }
}

TEST(RichRtfWriter, FormulaColourRunsStartAtTheirCfAndEndAtTheNextCf) {
    // The first of the two blanks behind \cf0 ends the control word and the second is text. In the
    // row the colour runs on from "d" over \cell to "= 5", so both cells make up one formula line.
    const std::string rtf = WriteBody(
        "Text \\cf2 a = 2 [m]\\cf0  weiter\\par\\cf2 b = 3\\par c = 4\\par\\cf0 Ende\\par"
        "\\trowd\\cellx1000\\cellx2000\\pard\\intbl\\cf2 d\\cell = 5\\cell\\row\\pard\\cf0 nach\\par");
    const std::vector<unsigned> colors = suite_rtf::ColorTable(rtf);
    ASSERT_EQ(colors.size(), 3u);
    ASSERT_EQ(colors[2], 0x00FF0D07u);  // the formula colour keeps its place
    const auto lines = suite_rtf::FormulaLines(rtf, 2);
    ASSERT_EQ(lines.size(), 4u);
    const char* kTexts[] = {"a = 2 [m]", "b = 3", "c = 4", "d\\cell = 5\\cell"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].rtf.rfind("\\cf2", 0) == 0, i != 2);  // the third continues the second's run
        EXPECT_NE(lines[i].rtf.find(kTexts[i]), std::string::npos);
    }
    // Two lines of one run: the second starts behind the first one's "\par\r\n".
    EXPECT_EQ(lines[2].start, lines[1].end + 6);
    EXPECT_EQ(rtf.compare(lines[1].end, 6, "\\par\r\n"), 0);
    // Leaving the formula colour is written as \cf0.
    EXPECT_NE(rtf.find("\\cf0  weiter"), std::string::npos);
    EXPECT_NE(rtf.find("\\cf0 Ende"), std::string::npos);
}

TEST(RichRtfWriter, FontSwitchesNameTheirFontByNumber) {
    // The source sets no size, so the expected \fs24 is RTF's default of 24 half-points. Fonts 0
    // and 5 are both Arial and merge, so no font word stands before "und".
    const std::string rtf = WriteRichRtf(WrittenStory(
        "{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fcharset2 Symbol;}{\\f5\\fswiss Arial;}}"
        "\\f1 s\\f0  = F / A\\f5  und\\f1\\'c6\\par}"));
    EXPECT_EQ(suite_rtf::FontNames(rtf),
              (std::vector<std::string>{"Arial", "Symbol"}));  // one entry per face
    // The source gives Symbol no family, which is written as \fnil.
    EXPECT_NE(rtf.find("{\\f1\\fnil\\fcharset2 Symbol;}"), std::string::npos);
    // Each switch is \f with its digits; the second Arial is the first one.
    EXPECT_NE(rtf.find("\\f1\\fs24 s\\f0  = F / A und\\f1\\'c6\\par"), std::string::npos);
}

TEST(RichRtfWriter, CharacterFormatsAndTheirOffForms) {
    struct Case {
        std::string body;
        std::vector<std::string> words;
    };
    // Formats are written flat, without groups, so leaving one needs its own off word, such as \b0
    // or \nosupersub. Size has no off form, so the old \fs20 is stated again. Going straight from
    // \sub to \super needs no word in between.
    const Case cases[] = {
        {"a{\\b b}c", {"a\\b b\\b0 c"}},
        {"a{\\i b}c", {"a\\i b\\i0 c"}},
        {"a{\\ul b}c", {"a\\ul b\\ulnone c"}},
        {"a\\ulwave b\\ulnone c", {"a\\ulwave b\\ulnone c"}},
        {"a{\\sub b}{\\super c}d", {"a\\sub b\\super c\\nosupersub d"}},
        {"a{\\v $C_LT}b", {"a\\v $C_LT\\v0 b"}},
        {"a{\\fs32 b}c", {"\\fs20 a\\fs32 b\\fs20 c"}},
        {"a\\cb1 b\\cb0 c", {"a\\cb1 b\\cb0 c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const std::string rtf = WriteBody(c.body + "\\par");
        for (const std::string& word : c.words) EXPECT_NE(rtf.find(word), std::string::npos) << rtf;
    }
}

TEST(RichRtfWriter, TableRowsKeepTheirDefinitionBoundariesAndCells) {
    // As a new table arrives: row words, boundaries, then "\pard\intbl" and the cells.
    const std::string row =
        "\\trowd\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3\\cellx1000\\cellx3000";
    // The first two rows share one definition. The \clbrdrt in front of "D" comes after that
    // definition is complete, so it must not show up in the second row's format.
    const std::string rtf = WriteBody(row + "\\pard\\intbl A\\cell B\\cell\\row" + row +
                                      "\\pard\\intbl C\\cell\\clbrdrt D\\cell\\row\\par"
                                      "\\trowd\\trkeep\\clbrdrt\\brdrs\\brdrw10\\cellx500\\clcbpat2\\cellx900"
                                      "\\pard\\intbl E\\cell F\\cell\\row\\par");
    const auto rows = suite_rtf::TableRows(rtf);
    ASSERT_EQ(rows.size(), 3u);
    const char* kCells[][2] = {{"A", "B"}, {"C", "D"}, {"E", "F"}};
    for (std::size_t r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rows[r].format, "\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3");
        EXPECT_EQ(rows[r].boundaries, (std::vector<int>{1000, 3000}));
    }
    // Cell words stay with their cell, the row's own words before them.
    EXPECT_EQ(rows[2].format, "\\trkeep\\clbrdrt\\brdrs\\brdrw10");
    EXPECT_EQ(rows[2].boundaries, (std::vector<int>{500, 900}));
    // \clcbpat2 stands between the two boundaries and so belongs to the second cell; in front of
    // \cellx500 it would apply to the first.
    EXPECT_NE(rtf.find("\\cellx500\\clcbpat2\\cellx900\\pard\\intbl"), std::string::npos);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].cells.size(), 2u);
        for (int c = 0; c < 2; ++c) {
            SCOPED_TRACE(kCells[r][c]);
            EXPECT_NE(rows[r].cells[static_cast<std::size_t>(c)].find(kCells[r][c]), std::string::npos);
            // The only paragraph of a cell ends with \cell alone. This search would also find
            // \pard, so that may not appear in the cell either.
            EXPECT_EQ(rows[r].cells[static_cast<std::size_t>(c)].find("\\par"), std::string::npos);
        }
    }
}

TEST(RichRtfWriter, TextIsAsciiEscapesOrUnicode) {
    struct Case {
        const char* name;
        std::string body;
        std::string written;
    };
    const Case cases[] = {
        {"ASCII with braces and backslash", "a\\{b\\}c\\\\d", "a\\{b\\}c\\\\d"},
        {"Windows-1252 letters", "\\'e4\\'df", "\\'e4\\'df"},
        {"Windows-1252 euro from UTF-8", "\xE2\x82\xAC", "\\'80"},
        {"Symbol bytes", "\\f2 \\'c6\\'b3", "\\f2\\fs20\\'c6\\'b3"},
        {"Symbol letters stay letters", "\\f2 s", "\\f2\\fs20 s"},
        {"other characters", "\\u8804?\\u945?", "\\u8804?\\u945?"},
        {"beyond the first plane", "\\u-10187?\\u-8452?", "\\u-10187?\\u-8452?"},
        {"tab and line break", "a\\tab b\\line c", "a\\tab b\\line c"},
        {"control characters", "a\\'01b", "a\\'01b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string rtf = WriteBody(c.body + "\\par");
        EXPECT_NE(rtf.find(c.written), std::string::npos) << rtf;
    }
}

TEST(RichRtfWriter, PicturesAndObjectsAreWrittenAsTheyWereRead) {
    const std::string picture = "{\\pict\\pngblip\\picw1\\pich1\\picwgoal20\\pichgoal20\r\n89504e47}";
    const std::string object =
        "{\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0102}{\\result{\\pict 0a}}}";
    const std::string rtf = WriteBody("a" + picture + "b" + object + "c\\par");
    EXPECT_NE(rtf.find("a" + picture + "b" + object + "c\\par"), std::string::npos);
    // A picture cut off by the end of the text is written anew, whole.
    const std::string cut = WriteRichRtf(WrittenStory("{\\rtf1 x{\\pict\\emfblip\\picw2\\pich3 0102ff"));
    // The source names no goal sizes, so the new header states them as 0, and the unclosed data
    // gets its brace.
    EXPECT_NE(cut.find("x{\\pict\\emfblip\\picw2\\pich3\\picwgoal0\\pichgoal0\r\n0102ff}"),
              std::string::npos);
    // An object cut off so cannot be written back and is left out.
    EXPECT_EQ(WriteRichRtf(WrittenStory("{\\rtf1 x{\\object\\objemb 01")).find("\\object"),
              std::string::npos);
}

TEST(RichRtfWriter, ParagraphFormatsAreWrittenWhenTheyChange) {
    // The blank in front of "c" and "d" follows a closing brace, not a control word, so it is text
    // and has to be kept. "b" has no \pard of its own and inherits a's paragraph words.
    const std::string rtf = WriteBody(
        "\\pard\\qc\\li720\\fi-360\\ri100\\sb120\\sa60\\sl360\\slmult1\\tx500\\tx1000 a\\par b\\par"
        "\\pard{\\*\\pn\\pnlvlbody\\pnlcltr\\pnstart3\\pnindent200{\\pntxta )}} c\\par"
        "\\pard{\\*\\pn\\pnlvlblt\\pnindent100{\\pntxtb\\'b7}} d\\par");
    EXPECT_NE(rtf.find("\\pard\\qc\\li720\\fi-"
                       "360\\ri100\\sb120\\sa60\\sl360\\slmult1\\tx500\\tx1000\\f0\\fs20 a\\par\r\nb"),
              std::string::npos);
    EXPECT_NE(rtf.find("\\pard{\\*\\pn\\pnlvlbody\\pnlcltr\\pnstart3\\pnindent200{\\pntxta )}} c"),
              std::string::npos);
    EXPECT_NE(rtf.find("\\pard{\\*\\pn\\pnlvlblt\\pnindent100{\\pntxtb\\'b7}} d"), std::string::npos);
    EXPECT_EQ(CountOf(rtf, "\\pard"), 3u);  // b keeps a's format
}

// Documents of every kind: the suite's own, the rich cell's, hostile ones.
const std::string kWriterDocuments[] = {
    kWriterHeader +
        "\\cf2 a = 2 [m]\\cf0\\par\\trowd\\trgaph28\\cellx1000\\pard\\intbl\\qr x\\cell\\row\\pard\\par}",
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2{\\*\\panose 02020603050405020304}Tahoma;}}"
    "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;}"
    "\\pard\\tx360\\plain\\f0\\fs16\\cf1\\cb2\\ql "
    "x\\super \\fs20 2\\nosupersub\\fs0 \\par }",
    "{\\rtf1 \\'81\\'9d\xFF\xC3\x28 {\\fonttbl{\\f0 a\\'3bb;}{\\f1 a;b;}}\\f0 x\\f1 y\\par}",
    "{\\rtf1{\\stylesheet{\\s2 heading 2;}{\\s2 other;}}\\s2 a\\par\\s9 b\\par}",
    "{\\rtf1\\trowd\\cellx100\\row\\trowd\\cellx100\\intbl a\\cell\\row}",
    "{\\rtf1\\trowd\\cellx100\\intbl a\\par b\\par}",
    "{\\rtf1\\sl250\\slmult1 a\\par\\sl-0\\slmult0 b\\par\\sl240\\slmult1 c\\par}",
    "{\\rtf1\\page a\\par\\page\\par b}",
    "{\\rtf1 a" + std::string(300, '{') + "b",
    // Font names with a Unicode fallback, and the same dash once escaped and once raw.
    "{\\rtf1{\\fonttbl{\\f0 x\\u8804?? y;}{\\f1 \\'97;}{\\f2 \x97;}}\\f0 a\\f1 b\\f2 c\\par}",
    // Plain text bytes that Windows-1252 leaves out.
    "{\\rtf1 \x81\x8d\x8f\x90\x9d\\par}",
};

// Written text need not equal its source, since the writer puts tables and formats in its own
// form. What has to hold is that reading the output and writing it again gives the same bytes, so
// repeated saving does not alter a document.
TEST(RichRtfWriter, WritingIsDeterministicAndStableThroughReadingBack) {
    for (const std::string& source : kWriterDocuments) {
        SCOPED_TRACE(source.substr(0, 60));
        const RichDocument doc = WrittenStory(source);
        const std::string first = WriteRichRtf(doc);
        EXPECT_EQ(WriteRichRtf(doc), first);
        EXPECT_EQ(WriteRichRtf(WrittenStory(first)), first);
        // Stable output could still have lost text in the first writing, so the text is compared
        // with the source story's.
        EXPECT_EQ(StoryText(WrittenStory(first)), StoryText(doc));
    }
    // Plain text may hold bytes that are no UTF-8: written as the characters they read back as.
    RichDocument plain = PlainTextStory("\x81\x9d\xe4\x97 \xC6");
    NormalizeStory(plain);
    const std::string first = WriteRichRtf(plain);
    // 0x81 and 0x9D have no Windows-1252 character and become U+FFFD; 65533 as a signed 16-bit
    // number is -3. The other high bytes do have one and return as \'xx.
    EXPECT_NE(first.find("\\u-3?\\u-3?\\'e4\\'97 \\'c6"), std::string::npos) << first;
    EXPECT_EQ(WriteRichRtf(WrittenStory(first)), first);
}

TEST(RichRtfWriter, ARangeWritesTheMarksInsideIt) {
    // "eins", "zwei", a row of two cells, "drei".
    const RichDocument doc =
        WrittenStory(kWriterHeader +
                     "eins\\par zwei\\par\\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\cell B\\cell\\row"
                     "\\pard drei\\par}");
    // A paragraph end counts as one position although it shows as "\r\n": "eins" is 0 to 3 with
    // its mark at 4, "zwei" starts at 5, the cells at 10 and 12, "drei" at 14, and the final mark
    // is 18.
    ASSERT_EQ(StoryText(doc), "eins\r\nzwei\r\nA\r\nB\r\ndrei");
    struct Case {
        const char* name;
        LONG from, to;
        std::size_t marks, rows;
        const char* text;
    };
    const Case cases[] = {
        {"within a paragraph", 1, 3, 0, 0, "in"},
        {"over one mark", 2, 7, 1, 0, "zw"},
        {"a paragraph with its mark", 5, 10, 1, 0, "zwei"},
        {"within one cell", 10, 11, 0, 0, "A"},
        {"from text into a cell: whole rows", 6, 11, 1, 1, "wei"},
        {"to the end: the final mark too", 14, 19, 1, 0, "drei"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The end is exclusive. From 6 to 11 covers only "wei", its mark and "A", yet the row
        // comes out whole; its cells end with \cell, so just one \par is counted.
        const std::string rtf = WriteRichRtfRange(doc, c.from, c.to);
        EXPECT_EQ(CountOf(rtf, "\\par\r\n"), c.marks);
        EXPECT_EQ(suite_rtf::TableRows(rtf).size(), c.rows);
        EXPECT_NE(rtf.find(c.text), std::string::npos);
    }
}

}  // namespace

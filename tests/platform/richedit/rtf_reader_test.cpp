/*
 * Feeds small RTF strings to ReadRtf and checks the document model it returns: header tables,
 * decoded text, formats, tables, pictures, objects and numbering. Many tests go through Read,
 * which wraps a body in a common header; those that depend on how the document starts or ends call
 * ReadRtf directly. Tables of cases run in loops with SCOPED_TRACE, so a failure names its input.
 * Damaged input is expected to yield a partial document, not an error.
 */
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "platform/richedit/rtf_reader.h"

namespace {

const char* kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f2\\ftech\\fcharset2{\\*\\panose 05050102010706020507} Symbol;}}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}"
    "{\\stylesheet{\\f0\\fs20 Normal;}{\\s1\\b\\fs32 heading 1;}{\\*\\cs10 Default Paragraph Font;}}"
    "{\\*\\generator Msftedit 5.41.15.1503;}\\viewkind4\\uc1\n";

// The added brace closes the group opened in kHeader, so a body must balance its own braces.
RichDocument Read(const std::string& body) {
    return ReadRtf(std::string(kHeader) + body + "}");
}

TEST(ReadRtf, HeaderTables) {
    const RichDocument doc = Read("\\pard\\par");
    ASSERT_EQ(doc.fonts.size(), 2u);
    EXPECT_EQ(doc.Font(2)->name, "Symbol");  // the panose group is not part of the name
    EXPECT_EQ(doc.Font(2)->charset, 2);
    ASSERT_EQ(doc.colors.size(), 3u);
    // The lone semicolon at the start of the table is entry 0, the automatic colour, so \cf2 means
    // the third entry, with blue 255.
    EXPECT_TRUE(doc.colors[0].automatic);
    EXPECT_EQ(doc.colors[2].blue, 255);
    ASSERT_EQ(doc.styles.size(), 2u);  // the character style is not a paragraph style
    EXPECT_EQ(doc.Style(1)->name, "heading 1");
    EXPECT_EQ(doc.Style(0)->name, "Normal");
}

struct DecodeCase {
    const char* name;
    std::string body;
    std::string text;
};
const DecodeCase kDecoding[] = {
    {"windows-1252", "\\'e4\\'80\\'96", "ä€–"},
    {"symbol bytes stay codes", "{\\f2 \\'a3\\'c6}", "\xC2\xA3\xC3\x86"},
    {"unicode with fallback", "\\u8804?x", "≤x"},
    {"unicode with longer fallback", "\\uc2\\u8804\\'3f\\'3fx", "≤x"},
    {"negative unicode", "\\u-3913?", "\xEF\x82\xB7"},
    {"surrogate pair", "\\u-10187?\\u-8452?", "\xF0\x9D\x9B\xBC"},
    {"raw utf-8", "Dübel", "Dübel"},
    {"lone raw byte", "\xE4x", "äx"},
    {"escapes", "\\{\\}\\\\", "{}\\"},
    {"tab and line", "a\\tab b\\line c", "a\tb\nc"},
    {"cr lf are no text", "a\r\nb", "ab"},
    {"unknown destination skipped", "a{\\*\\unknown zzz}b", "ab"},
    {"field result kept", "S. {\\field{\\*\\fldinst PAGE }{\\fldrslt 3}}", "S. 3"},
    {"hidden text is text", "{\\v $C_LT}", "$C_LT"},
};

TEST(ReadRtf, TextDecoding) {
    for (const DecodeCase& c : kDecoding) {
        SCOPED_TRACE(c.name);
        const RichDocument doc = Read("\\pard " + c.body + "\\par");
        ASSERT_EQ(doc.Paragraphs().size(), 1u);
        EXPECT_EQ(doc.Paragraphs()[0]->Text(), c.text);
    }
}

TEST(ReadRtf, CharacterAndParagraphFormats) {
    const RichDocument doc = Read(
        "\\pard\\s1\\qc\\b Kopf\\par\\pard\\plain\\f2\\fs16\\cf2 a{\\i\\sub b}\\ulwave c\\ulnone\\super "
        "d\\par");
    const auto paragraphs = doc.Paragraphs();
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0]->style, 1);
    EXPECT_EQ(paragraphs[0]->align, 'c');
    EXPECT_TRUE(paragraphs[0]->IsBold());
    const RichParagraph& p = *paragraphs[1];
    // \pard resets the alignment and \plain the bold of the heading before it; without both, this
    // paragraph would inherit them.
    EXPECT_EQ(p.align, 'l');
    EXPECT_FALSE(p.IsBold());
    EXPECT_EQ(p.FormatOf("a")->font, 2);
    // Sizes stay in the half points of \fs, so 16 means eight points.
    EXPECT_EQ(p.FormatOf("a")->size, 16);
    EXPECT_EQ(p.FormatOf("a")->color, 2);
    EXPECT_TRUE(p.FormatOf("b")->italic);
    EXPECT_EQ(p.FormatOf("b")->script, -1);
    EXPECT_FALSE(p.FormatOf("c")->italic);  // the group ended
    EXPECT_TRUE(p.FormatOf("c")->underline);
    EXPECT_FALSE(p.FormatOf("d")->underline);
    EXPECT_EQ(p.FormatOf("d")->script, 1);
}

TEST(ReadRtf, TablesWithRowDefinitions) {
    const RichDocument doc = Read(
        "\\trowd\\trgaph28\\trhdr\\clcbpat2\\cellx1000\\clbrdrt\\brdrs\\brdrw30\\cellx2500 "
        "\\pard\\intbl A\\cell B1\\par B2\\cell\\row"
        "\\trowd\\cellx2500 {\\pard\\intbl C\\cell}\\row"
        "\\pard danach\\par");
    // Two rows in direct succession form one table, so the body holds that table and the paragraph
    // after it.
    ASSERT_EQ(doc.body.size(), 2u);
    const auto& rows = doc.Tables().at(0)->rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].boundaries, (std::vector<int>{1000, 2500}));
    EXPECT_TRUE(rows[0].header);
    // Cell words apply to the \cellx that follows them. \clcbpat2 stands before \cellx1000 and the
    // border before \cellx2500, and a cell without the property gets 0, so these lists stay in
    // step with the boundaries.
    EXPECT_EQ(rows[0].shading, (std::vector<int>{2, 0}));
    EXPECT_EQ(rows[0].topBorder, (std::vector<int>{0, 30}));
    EXPECT_NE(rows[0].definition.find("\\trgaph28"), std::string::npos);
    ASSERT_EQ(rows[0].cells.size(), 2u);
    // A \par inside a cell starts another paragraph of the same cell, and Text joins them with a
    // line feed.
    EXPECT_EQ(rows[0].cells[1].Text(), "B1\nB2");
    // \trowd begins a fresh definition, so \trhdr of the first row does not carry over.
    EXPECT_FALSE(rows[1].header);
    EXPECT_EQ(rows[1].cells.at(0).Text(), "C");
    // Paragraphs lists those of the body and not those inside cells, hence index 0 here.
    EXPECT_EQ(doc.Paragraphs().at(0)->Text(), "danach");
}

TEST(ReadRtf, PicturesPageHeaderInfoAndPageBreaks) {
    const RichDocument doc = Read(
        "{\\info{\\title Titel \\u8804?}{\\author x}}\\pgnstarts3\\pgnrestart"
        "{\\header\\pard Kopf\\tab 1\\par}"
        "\\pard {\\pict\\emfblip\\picw100\\pich50\\picwgoal567\\pichgoal283\n0102\nff}\\par"
        "\\page\\pard neu\\par");
    EXPECT_EQ(doc.title, "Titel ≤");
    EXPECT_EQ(doc.pageNumberStart, 3);
    EXPECT_TRUE(doc.pageNumberRestart);
    ASSERT_EQ(doc.pageHeader.size(), 1u);
    EXPECT_EQ(doc.pageHeader[0].Text(), "Kopf\t1");
    ASSERT_EQ(doc.pictures.size(), 1u);
    EXPECT_EQ(doc.pictures[0].kind, "emfblip");
    // Line breaks between the hex digits are skipped, leaving three bytes. The explicit length
    // makes the comparison cover exactly those.
    EXPECT_EQ(doc.pictures[0].data, std::string("\x01\x02\xff", 3));
    EXPECT_EQ(doc.pictures[0].goalWidth, 567);
    const auto paragraphs = doc.Paragraphs();
    // The page header's paragraph is kept apart from the body, and \page makes no paragraph of its
    // own but marks the next one.
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0]->PictureCount(), 1);
    EXPECT_TRUE(paragraphs[1]->pageBreakBefore);
}

TEST(ReadRtf, LastParagraphWithoutParKeepsItsFormat) {
    struct Case {
        std::string rtf;
        std::string texts;
        std::string aligns;
        int lastStyle;
    };
    // In the second case the group that sets \qr and \s2 closes before the document ends, yet the
    // pending paragraph must keep them. In the last case the final \par ends "a" without adding an
    // empty paragraph.
    const Case cases[] = {
        {"{\\rtf1\\qc mitte}", "mitte", "c", 0},
        {"{\\rtf1{\\pard\\qr\\s2 x}}", "x", "r", 2},
        {"{\\rtf1\\qj a\\par\\pard\\qc\\s3 b}", "a|b", "jc", 3},
        {"{\\rtf1\\qr a\\par}", "a", "r", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        const RichDocument doc = ReadRtf(c.rtf);
        std::string texts, aligns;
        for (const RichParagraph* p : doc.Paragraphs()) {
            texts += (texts.empty() ? "" : "|") + p->Text();
            aligns += p->align;
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(aligns, c.aligns);
        // Stops this test before back() is called on an empty list, which would be undefined.
        ASSERT_FALSE(doc.Paragraphs().empty());
        EXPECT_EQ(doc.Paragraphs().back()->style, c.lastStyle);
    }
}

TEST(ReadRtf, BadInputGivesAPartialDocument) {
    // A reader that recursed once per brace could run out of stack on this depth.
    const std::string deep(100000, '{');
    const std::string cases[] = {"",
                                 "kein rtf",
                                 "{\\rtf1 offen",
                                 "{\\rtf1 a}}}",
                                 deep + "x",
                                 "{\\rtf1\\bin999999",
                                 "{\\rtf1 \\'",
                                 "{\\rtf1 \\u99999999999?}",
                                 "{\\rtf1 \\cell\\row\\cell}"};
    // For these inputs it is enough that reading and PlainText return; the results are checked for
    // a few of them below.
    for (const std::string& rtf : cases) {
        SCOPED_TRACE(rtf.substr(0, 30));
        const RichDocument doc = ReadRtf(rtf);
        (void)doc.PlainText();
    }
    EXPECT_FALSE(ReadRtf("{\\rtf1 offen").balanced);
    // PlainText ends the paragraph with a line feed although no \par was read.
    EXPECT_EQ(ReadRtf("{\\rtf1 offen").PlainText(), "offen\n");
    EXPECT_FALSE(ReadRtf("{\\rtf1 a}}}").balanced);
    // Line breaks after the closing brace do not count against the balance, unlike a surplus or
    // missing brace.
    EXPECT_TRUE(ReadRtf("{\\rtf1 a\\par}\r\n").balanced);
}

TEST(ReadRtf, ParagraphFormats) {
    const RichDocument doc = Read(
        "\\pard\\li720\\fi-360\\ri100\\sb120\\sa60\\tx500\\tx1000 a\\par"
        "\\pard\\qj b\\par");
    const auto paragraphs = doc.Paragraphs();
    ASSERT_EQ(paragraphs.size(), 2u);
    const RichParagraph& a = *paragraphs[0];
    EXPECT_EQ(a.leftIndent, 720);
    EXPECT_EQ(a.firstIndent, -360);
    EXPECT_EQ(a.rightIndent, 100);
    EXPECT_EQ(a.spaceBefore, 120);
    EXPECT_EQ(a.spaceAfter, 60);
    EXPECT_EQ(a.tabs, (std::vector<int>{500, 1000}));
    const RichParagraph& b = *paragraphs[1];  // \pard starts afresh
    EXPECT_EQ(b.align, 'j');
    EXPECT_EQ(b.leftIndent, 0);
    EXPECT_TRUE(b.tabs.empty());
    // At most 32 tab stops, and measures far beyond a page are cut.
    std::string many;
    for (int i = 1; i <= 40; ++i) many += "\\tx" + std::to_string(i * 100);
    const RichDocument capped = Read("\\pard" + many + "\\li99999999999 x\\par");
    EXPECT_EQ(capped.Paragraphs()[0]->tabs.size(), 32u);
    EXPECT_EQ(capped.Paragraphs()[0]->leftIndent, 1 << 24);
}

TEST(ReadRtf, LineSpacingAsTheControlKeepsIt) {
    struct Case {
        const char* words;
        int rule, value;
    };
    // With \slmult1 the value counts in 240ths of a line: 240, 360 and 480 become rules 0, 1 and 2
    // with no value, and others rule 5, where 600 / 240 * 20 gives 50. Without it the value is a
    // measure: positive means at least (rule 3), negative means exactly (rule 4), stored without
    // its sign.
    const Case cases[] = {
        {"", 0, 0},
        {"\\sl240\\slmult1", 0, 0},
        {"\\sl360\\slmult1", 1, 0},
        {"\\sl480\\slmult1", 2, 0},
        {"\\sl300\\slmult0", 3, 300},
        {"\\sl300", 3, 300},  // without \slmult: at least
        {"\\sl-300\\slmult0", 4, 300},
        {"\\sl600\\slmult1", 5, 50},  // two and a half lines, in twentieths
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        const RichDocument doc = Read(std::string("\\pard") + c.words + " x\\par");
        EXPECT_EQ(doc.Paragraphs()[0]->lineRule, c.rule);
        EXPECT_EQ(doc.Paragraphs()[0]->lineValue, c.value);
    }
}

TEST(ReadRtf, NumberingGroups) {
    struct Case {
        const char* group;
        RichNumbering numbering;
    };
    // The four numbers are the kind of number, the style of the text around it, the indent and the
    // start. A period after the number gives 0x200, a closing parenthesis 0, parentheses on both
    // sides 0x100, and neither gives 0x300. The start is 1 unless \pnstart says otherwise.
    const Case cases[] = {
        {"{\\*\\pn\\pnlvlblt\\pnf2\\pnindent360{\\pntxtb\\'b7}}", {1, 0x300, 360, 1}},
        {"{\\*\\pn\\pnlvlbody\\pndec\\pnstart3{\\pntxta .}}", {2, 0x200, 0, 3}},
        {"{\\*\\pn\\pnlvlbody\\pnlcltr{\\pntxta )}}", {3, 0, 0, 1}},
        {"{\\*\\pn\\pnlvlbody\\pnucrm{\\pntxtb (}{\\pntxta )}}", {6, 0x100, 0, 1}},
        {"{\\pntext\\f2\\'b7\\tab}{\\*\\pn\\pnlvlbody\\pnucltr}", {4, 0x300, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        const RichDocument doc = Read(std::string("\\pard") + c.group + "Punkt\\par\\pard danach\\par");
        const auto paragraphs = doc.Paragraphs();
        ASSERT_EQ(paragraphs.size(), 2u);
        EXPECT_EQ(paragraphs[0]->Text(), "Punkt");  // the number's own text is no text
        EXPECT_EQ(paragraphs[0]->numbering, c.numbering);
        // The \pard before the second paragraph ends the numbering.
        EXPECT_EQ(paragraphs[1]->numbering, RichNumbering{});
    }
}

TEST(ReadRtf, UnderlineKindsAndBackColours) {
    const RichDocument doc = Read(
        "\\pard{\\ul a}{\\uldb b}{\\ulwave c}{\\ul\\ul0 d}{\\ulwave\\ulnone e}{\\cb2 f}{\\highlight1 "
        "g}h\\par");
    const RichParagraph& p = *doc.Paragraphs()[0];
    struct Case {
        const char* piece;
        RichUnderline underline;
        int back;
    };
    const Case cases[] = {
        {"a", RichUnderlineSingle, 0}, {"b", RichUnderlineSingle, 0}, {"c", RichUnderlineWave, 0},
        {"d", RichUnderlineNone, 0},   {"e", RichUnderlineNone, 0},   {"f", RichUnderlineNone, 2},
        {"g", RichUnderlineNone, 1},   {"h", RichUnderlineNone, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        ASSERT_TRUE(p.FormatOf(c.piece));
        EXPECT_EQ(p.FormatOf(c.piece)->underline, c.underline);
        EXPECT_EQ(p.FormatOf(c.piece)->backColor, c.back);
    }
}

TEST(ReadRtf, RowWordsAreKeptAsWritten) {
    const RichDocument doc = Read(
        "\\trowd \\trgaph28\\trpaddl28\\trleft-5\\clvertalc\\clbrdrt\\brdrs\\brdrw10\\cellx1000"
        "\\clcbpat2\\cellx2000\\pard\\intbl A\\cell B\\cell\\row\\pard\\par");
    const auto& row = doc.Tables().at(0)->rows.at(0);
    // The row's words end where the first cell word begins. Each cell's words are kept without
    // their \cellx, whose number goes to the boundaries instead.
    EXPECT_EQ(row.rowFormat, "\\trgaph28\\trpaddl28\\trleft-5");
    EXPECT_EQ(row.cellFormats,
              (std::vector<std::string>{"\\clvertalc\\clbrdrt\\brdrs\\brdrw10", "\\clcbpat2"}));
    EXPECT_EQ(row.boundaries, (std::vector<int>{1000, 2000}));
    EXPECT_EQ(row.definition.rfind("\\trowd ", 0), 0u);
}

TEST(ReadRtf, TableParagraphsBehindARowAreBodyParagraphs) {
    // A new table as it is inserted: the rows, then "\par" for the paragraph behind it.
    const RichDocument doc = ReadRtf(
        "{\\rtf1\\trowd\\cellx1000\\pard\\intbl A\\cell\\row\\par\\trowd\\cellx1000\\pard\\intbl "
        "B\\cell\\row\\par}");
    // The \par between the rows becomes an empty body paragraph that keeps the two tables apart;
    // without it they would follow each other directly and join.
    ASSERT_EQ(doc.body.size(), 4u);
    EXPECT_TRUE(std::holds_alternative<RichTable>(doc.body[0]));
    EXPECT_TRUE(std::holds_alternative<RichParagraph>(doc.body[1]));
    EXPECT_TRUE(std::holds_alternative<RichTable>(doc.body[2]));
    EXPECT_TRUE(std::holds_alternative<RichParagraph>(doc.body[3]));
    EXPECT_TRUE(doc.endsWithParagraphMark);
    // The paragraphs of an unfinished row still form its cells.
    const RichDocument open = ReadRtf("{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\cell B}");
    ASSERT_EQ(open.Tables().size(), 1u);
    // "B" has no \cell after it, but still becomes the second cell.
    ASSERT_EQ(open.Tables()[0]->rows.at(0).cells.size(), 2u);
    EXPECT_EQ(open.Tables()[0]->rows[0].cells[1].Text(), "B");
}

TEST(ReadRtf, WhetherTheLastParagraphHasItsMark) {
    struct Case {
        const char* rtf;
        bool marked;
    };
    // What counts is how the document ends, not whether a \par occurs: in the last case "a" has
    // its mark, but a table row follows it.
    const Case cases[] = {
        {"{\\rtf1 a\\par}", true},
        {"{\\rtf1 a\\par b}", false},
        {"{\\rtf1 a\\par\\par}", true},
        {"{\\rtf1 }", false},
        {"{\\rtf1 a\\par\\trowd\\cellx100\\intbl x\\cell\\row}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(ReadRtf(c.rtf).endsWithParagraphMark, c.marked);
    }
}

TEST(ReadRtf, PicturesAndObjectsKeepTheirText) {
    const std::string picture = "{\\pict\\pngblip\\picw1\\pich1 89504e47}";
    const std::string object = "{\\object\\objemb{\\*\\objdata 0102}{\\result{\\pict 0a}}}";
    const RichDocument doc = Read("\\pard a" + picture + "b" + object + "c\\par");
    ASSERT_EQ(doc.pictures.size(), 1u);  // the object's own picture is part of the object
    EXPECT_EQ(doc.pictures[0].rtf, picture);
    ASSERT_EQ(doc.objects.size(), 1u);
    EXPECT_EQ(doc.objects[0], object);
    const RichParagraph& p = *doc.Paragraphs()[0];
    // The runs are "a", the picture, "b", the object and "c". The numbers checked on runs 1 and 3
    // are indexes into the document's pictures and objects.
    ASSERT_EQ(p.runs.size(), 5u);
    EXPECT_EQ(p.runs[1].picture, 0);
    EXPECT_EQ(p.runs[3].object, 0);
}

TEST(ReadRtf, FontNamesWithEscapes) {
    const RichDocument doc = ReadRtf(
        "{\\rtf1{\\fonttbl{\\f0 Sch\\'f6n\\'3b Sans;}{\\f1 B\\u252?ro;}{\\f2 ohne Semikolon}}\\f0 x\\par}");
    ASSERT_EQ(doc.fonts.size(), 3u);
    // The escaped \'3b is a semicolon within the name; a plain semicolon or the end of the group
    // ends it.
    EXPECT_EQ(doc.fonts[0].name, "Schön; Sans");
    EXPECT_EQ(doc.fonts[1].name, "Büro");
    EXPECT_EQ(doc.fonts[2].name, "ohne Semikolon");
}

}  // namespace

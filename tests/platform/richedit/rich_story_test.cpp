/*
 * Checks how a story is edited, copied and walked by positions. A position counts characters, with
 * one for a paragraph or cell end and one for a picture, while StoryText shows the ends between
 * paragraphs as "\r\n". PlainStory and RtfStory build normalised stories; the editing tests change
 * them with ReplaceStoryRange or ReplaceStoryRangeByText and compare text, tables, formats or the
 * returned caret. Content parsed from RTF is inserted just as ReadRtf delivers it. The case tables
 * pin the rules for ranges that touch a table, for the final mark and for merged paragraphs.
 */
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "platform/richedit/rich_story.h"
#include "platform/richedit/rtf_reader.h"

namespace {

RichDocument PlainStory(const std::string& text) {
    RichDocument doc = PlainTextStory(text);
    NormalizeStory(doc);
    return doc;
}

RichDocument RtfStory(const std::string& rtf) {
    RichDocument doc = ReadRtf(rtf);
    NormalizeStory(doc);
    return doc;
}

std::vector<std::string> ParagraphTexts(const RichDocument& doc) {
    std::vector<std::string> texts;
    for (const RichParagraph* p : doc.Paragraphs()) texts.push_back(p->Text());
    return texts;
}

TEST(RichStory, ReplacingTextJoinsAndSplitsParagraphs) {
    struct Case {
        const char* before;
        LONG from, to;
        const char* text;
        const char* after;
        LONG caret;
    };
    // Ranges are half open and the result is the position behind the new text: "X\r\nY" put in at
    // 1 takes three positions and gives 4. A reversed range is put in order, and one reaching
    // outside is cut to the story, so -5 to 99 replaces all of "abc".
    const Case cases[] = {
        {"", 0, 0, "abc", "abc", 3},
        {"abc", 1, 2, "X", "aXc", 2},
        {"ab\r\ncd", 1, 4, "", "ad", 1},              // across a paragraph end
        {"ab\r\ncd", 1, 4, "X\r\nY", "aX\r\nYd", 4},  // two paragraphs in, two out
        {"ab", 0, 3, "", "", 0},                      // the final mark stays
        {"ab", 2, 2, "\r\n", "ab\r\n", 3},
        {"ä€x", 1, 2, "", "äx", 1},  // positions count characters, not bytes
        {"abc", 2, 1, "-", "a-c", 2},
        {"abc", -5, 99, "z", "z", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " / " + c.text);
        RichDocument doc = PlainStory(c.before);
        EXPECT_EQ(ReplaceStoryRangeByText(doc, c.from, c.to, c.text), c.caret);
        EXPECT_EQ(StoryText(doc), c.after);
        // The text alone would not show a wrongly counted mark, so the length is compared with
        // that of a story built afresh.
        EXPECT_EQ(StoryLength(doc), StoryLength(PlainStory(c.after)));
    }
}

TEST(RichStory, TypedTextTakesTheFormatBeforeIt) {
    const RichDocument doc = RtfStory("{\\rtf1 {\\b fett} normal\\par {\\i kursiv}}");
    struct Case {
        LONG position;
        bool bold, italic;
    };
    // "fett normal" is 0 to 10 with its mark at 11, and "kursiv" starts at 12. Inside a paragraph
    // the character in front decides: 4 is behind the last bold letter, 5 behind the plain blank.
    // A paragraph start does not look back over the mark.
    const Case cases[] = {
        {0, true, false},    // the start of a paragraph: its first run
        {4, true, false},    // behind "fett"
        {5, false, false},   // behind the blank
        {11, false, false},  // the paragraph end
        {12, false, true},   // the next paragraph's start
        {13, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(FormatAt(doc, c.position).bold, c.bold);
        EXPECT_EQ(FormatAt(doc, c.position).italic, c.italic);
        RichDocument typed = doc;
        ReplaceStoryRangeByText(typed, c.position, c.position, "Q");
        const RichParagraph* p = typed.Paragraphs()[c.position > 11 ? 1 : 0];
        ASSERT_TRUE(p->FormatOf("Q"));
        EXPECT_EQ(p->FormatOf("Q")->bold, c.bold);
        EXPECT_EQ(p->FormatOf("Q")->italic, c.italic);
    }
}

TEST(RichStory, MergedParagraphKeepsItsAlignmentOnlyWhereExistingTextStays) {
    // "rechts" aligned right, then an empty left-aligned paragraph.
    const std::string before = "{\\rtf1\\pard\\qr rechts\\par\\pard\\ql\\par}";
    struct Case {
        const char* name;
        LONG at;
        std::string rtf;
        std::vector<std::string> texts;
        std::string aligns;
    };
    // When new paragraphs split an old one, the tail with the old mark keeps the old alignment and
    // the front takes that of the first inserted paragraph: "reca" is c, "bhts" stays r, and the j
    // of the inserted "b" is lost. An empty paragraph has no text to protect and takes the new
    // alignment.
    const Case cases[] = {
        {"into the empty paragraph", 7, "{\\rtf1\\qc mitte}", {"rechts", "mitte"}, "rc"},
        {"into text", 3, "{\\rtf1\\qc mitte}", {"recmittehts", ""}, "rl"},
        {"two paragraphs into text", 3, "{\\rtf1\\qc a\\par\\qj b}", {"reca", "bhts", ""}, "crl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichDocument doc = RtfStory(before);
        ASSERT_EQ(ParagraphTexts(doc), (std::vector<std::string>{"rechts", ""}));
        ReplaceStoryRange(doc, c.at, c.at, ReadRtf(c.rtf));
        EXPECT_EQ(ParagraphTexts(doc), c.texts);
        std::string aligns;
        for (const RichParagraph* p : doc.Paragraphs()) aligns += p->align;
        EXPECT_EQ(aligns, c.aligns);
    }
}

TEST(RichStory, TablesAreReplacedWholeOrNotAtAll) {
    const std::string before =
        "{\\rtf1 vor\\par\\trowd\\cellx1000\\cellx2000\\intbl A\\cell B\\cell\\row\\pard nach\\par}";
    struct Case {
        const char* name;
        LONG from, to;
        const char* after;
        std::size_t tables;
    };
    // The table spans 4 to 8. The range 5 to 6 is just the end of "A", which already leaves the
    // cell, so the whole row goes, and the table with it. The new text then joins the paragraph
    // behind.
    const Case cases[] = {
        {"inside the table", 5, 6, "vor\r\nXnach", 0},
        {"from text into the table", 1, 5, "vXnach", 0},
        {"behind the table", 9, 10, "vor\r\nA\r\nB\r\nnXch", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichDocument doc = RtfStory(before);
        ASSERT_EQ(StoryText(doc), "vor\r\nA\r\nB\r\nnach");
        ASSERT_EQ(StoryLength(doc), 13);
        ReplaceStoryRangeByText(doc, c.from, c.to, "X");
        EXPECT_EQ(StoryText(doc), c.after);
        EXPECT_EQ(doc.Tables().size(), c.tables);
    }
    // A story never ends with a table.
    RichDocument table = ReadRtf("{\\rtf1\\trowd\\cellx1000\\intbl A\\cell\\row}");
    ASSERT_EQ(table.body.size(), 1u);
    // The 3 counts "A", its cell end and a closing paragraph that the body does not hold yet.
    // Normalising adds that paragraph, so the length stays the same.
    EXPECT_EQ(StoryLength(table), 3);
    NormalizeStory(table);
    EXPECT_EQ(table.body.size(), 2u);
    EXPECT_EQ(StoryLength(table), 3);
}

TEST(RichStory, InsertedFontsColoursAndPicturesJoinTheDocument) {
    RichDocument doc = RtfStory(
        "{\\rtf1\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}{\\colortbl;\\red255\\green0\\blue0;}"
        "\\f1\\cf1 s\\par}");
    const RichDocument content = ReadRtf(
        "{\\rtf1\\deff1{\\fonttbl{\\f0 Tahoma;}{\\f1 Arial;}}"
        "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
        "{\\f0\\cf2 t}{\\f1\\cf1 a}d{\\pict\\pngblip\\picw1\\pich1 89504e47}}");
    // Numbers in the content point into its own tables and have to be translated: its font 1,
    // Arial, becomes the document's 0, while Tahoma is added. Red is likewise shared and blue
    // added.
    const LONG caret = ReplaceStoryRange(doc, 1, 1, content);
    EXPECT_EQ(caret, 5);  // "t", "a", "d" and the picture
    EXPECT_EQ(StoryText(doc), "stad\xEF\xBF\xBC");
    const RichParagraph& p = *doc.Paragraphs()[0];
    const auto face = [&](const char* text) {
        const RichFontEntry* f = doc.Font(p.FormatOf(text)->font);
        return f ? f->name : std::string("?");
    };
    EXPECT_EQ(face("s"), "Symbol");
    EXPECT_EQ(face("t"), "Tahoma");
    EXPECT_EQ(face("a"), "Arial");
    EXPECT_EQ(face("d"), "Arial");        // the content's default font
    EXPECT_EQ(p.FormatOf("a")->font, 0);  // the document's own Arial, shared
    EXPECT_EQ(doc.fonts.size(), 3u);
    EXPECT_EQ(p.FormatOf("a")->color, p.FormatOf("s")->color);  // red, shared
    const auto blue = doc.Color(p.FormatOf("t")->color);
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->blue, 255);
    EXPECT_EQ(blue->red, 0);
    EXPECT_EQ(doc.colors.size(), 3u);
    ASSERT_EQ(doc.pictures.size(), 1u);
    ASSERT_EQ(p.PictureCount(), 1);
    // The run holds the picture's index in doc.pictures, not the picture itself.
    EXPECT_EQ(p.runs.back().picture, 0);
    EXPECT_EQ(doc.pictures[0].kind, "pngblip");
}

// "vor", a row of the cells "A" and "B1"/"B2", a second row "C" | "D", "nach".
const std::string kTwoRows =
    "{\\rtf1 vor\\par\\trowd\\trgaph28\\cellx1000\\cellx2000\\pard\\intbl A\\cell B1\\par B2\\cell\\row"
    "\\trowd\\trgaph28\\cellx1000\\cellx2000\\pard\\intbl C\\cell D\\cell\\row\\pard nach\\par}";

// Lists the cells row by row, over all tables. The paragraphs of a cell are joined by "\n", not by
// the "\r\n" of StoryText.
std::vector<std::string> CellTexts(const RichDocument& doc) {
    std::vector<std::string> texts;
    for (const RichTable* table : doc.Tables())
        for (const RichRow& row : table->rows)
            for (const RichCell& cell : row.cells) texts.push_back(cell.Text());
    return texts;
}

TEST(RichStory, EditingInsideACellKeepsTheTable) {
    struct Case {
        const char* name;
        LONG from, to;
        std::string rtf;  // plain text when it does not start with "{\rtf"
        std::vector<std::string> cells;
    };
    // Positions in kTwoRows: "A" 4, "B1" 6, "B2" 9, "C" 12, "D" 14, "nach" 16. From 6 to 10
    // removes "B1", its mark and the "B" of "B2", leaving "2". An inserted table becomes one
    // paragraph per cell in front of the old text, so the document keeps a single table.
    const Case cases[] = {
        {"typing into a cell", 5, 5, "x", {"Ax", "B1\nB2", "C", "D"}},
        {"replacing in a cell", 6, 7, "Q", {"A", "Q1\nB2", "C", "D"}},
        {"joining the paragraphs of a cell", 6, 10, "", {"A", "2", "C", "D"}},
        {"a new paragraph in a cell", 11, 11, "\r\n", {"A", "B1\nB2\n", "C", "D"}},
        {"a table put into a cell gives its text",
         12,
         12,
         "{\\rtf1\\trowd\\cellx500\\pard\\intbl p\\cell q\\cell\\row}",
         {"A", "B1\nB2", "p\nq\nC", "D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichDocument doc = RtfStory(kTwoRows);
        ASSERT_EQ(StoryText(doc), "vor\r\nA\r\nB1\r\nB2\r\nC\r\nD\r\nnach");
        if (c.rtf.starts_with("{\\rtf"))
            ReplaceStoryRange(doc, c.from, c.to, ReadRtf(c.rtf));
        else
            ReplaceStoryRangeByText(doc, c.from, c.to, c.rtf);
        EXPECT_EQ(CellTexts(doc), c.cells);
        ASSERT_EQ(doc.Tables().size(), 1u);
        EXPECT_EQ(doc.Tables()[0]->rows.size(), 2u);
        EXPECT_EQ(doc.Tables()[0]->rows[0].rowFormat, "\\trgaph28");
    }
}

TEST(RichStory, RangesLeavingTheirCellTakeWholeRows) {
    const RichDocument doc = RtfStory(kTwoRows);
    struct Case {
        const char* name;
        LONG from, to;
        LONG snappedFrom, snappedTo;
    };
    // The first row spans 4 to 12 and the second 12 to 16. A range leaving its cell grows to the
    // edges of the rows it enters: 5 to 7 runs from A's end into "B1" and becomes 4 to 12. As the
    // end is exclusive, 1 to 4 only touches the table and stays as it is.
    const Case cases[] = {
        {"within one cell", 6, 8, 6, 8},           {"text before the table", 0, 3, 0, 3},
        {"over two cells of a row", 5, 7, 4, 12},  {"from text into the second row", 1, 14, 1, 16},
        {"from a cell into text", 15, 19, 12, 19}, {"up to the start of the table", 1, 4, 1, 4},
        {"exactly the first row", 4, 12, 4, 12},   {"everything", 0, 21, 0, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [from, to] = SnapStoryRange(doc, c.from, c.to);
        EXPECT_EQ(from, c.snappedFrom);
        EXPECT_EQ(to, c.snappedTo);
    }
    // Replacing rows keeps the others.
    RichDocument replaced = RtfStory(kTwoRows);
    // The range grows to 4 to 12 first, so the caret is the start of the removed row and not the 5
    // passed in.
    EXPECT_EQ(ReplaceStoryRangeByText(replaced, 5, 7, ""), 4);
    EXPECT_EQ(CellTexts(replaced), (std::vector<std::string>{"C", "D"}));
    EXPECT_EQ(StoryText(replaced), "vor\r\nC\r\nD\r\nnach");
}

TEST(RichStory, CopyingARange) {
    const RichDocument doc = RtfStory(kTwoRows);
    struct Case {
        const char* name;
        LONG from, to;
        std::string text;
        std::size_t rows;
        bool lastMark;
    };
    // lastMark is set where the range takes in the story's final mark. The mark of "vor" is an
    // ordinary one and shows as the trailing "\r\n" instead.
    const Case cases[] = {
        {"inside a paragraph", 1, 3, "or", 0, false},
        {"a paragraph with its mark", 0, 4, "vor\r\n", 0, false},
        {"one cell's text", 7, 10, "1\r\nB", 0, false},
        {"into the table: whole rows", 2, 6, "r\r\nA\r\nB1\r\nB2\r\n", 1, false},
        {"to the end: the final mark", 16, 21, "nach", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RichDocument part = CopyStoryRange(doc, c.from, c.to);
        EXPECT_EQ(StoryText(part), c.text);
        std::size_t rows = 0;
        for (const RichTable* t : part.Tables()) rows += t->rows.size();
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(part.endsWithParagraphMark, c.lastMark);
        EXPECT_EQ(part.fonts.size(), doc.fonts.size());
    }
}

TEST(RichStory, AnInsertedParagraphMarkStaysUnlessOnlyTheFinalMarkFollows) {
    struct Case {
        const char* name;
        const char* before;
        LONG at;
        const char* after;
        LONG caret;
    };
    // The inserted content is "a" and a mark, two positions. At the end of the story its mark
    // becomes one with the final mark, so the caret moves by one only. Behind "x", which is not
    // the last paragraph, both marks stay and leave an empty paragraph between them.
    const Case cases[] = {
        {"in front of text", "xyz", 0, "a\r\nxyz", 2},
        {"inside text", "xyz", 1, "xa\r\nyz", 3},
        {"at the end of the story", "xyz", 3, "xyza", 4},
        {"into an empty story", "", 0, "a", 1},
        {"at the end of a paragraph that is not the last", "x\r\ny", 1, "xa\r\n\r\ny", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichDocument doc = PlainStory(c.before);
        EXPECT_EQ(ReplaceStoryRange(doc, c.at, c.at, ReadRtf("{\\rtf1 a\\par}")), c.caret);
        EXPECT_EQ(StoryText(doc), c.after);
    }
    // Replacing everything, the final mark included, by a document ending with a mark adds
    // no paragraph: select all, copy and paste leaves the text as it was.
    RichDocument doc = PlainStory("eins\r\nzwei");
    const RichDocument copy = CopyStoryRange(doc, 0, StoryLength(doc));
    // The range of the copy took in the final mark, so the copy ends with a mark itself, which
    // must merge with the final mark that stays here.
    ReplaceStoryRange(doc, 0, StoryLength(doc), copy);
    EXPECT_EQ(StoryText(doc), "eins\r\nzwei");
}

TEST(RichStory, ATableInsertedIntoTextSplitsTheParagraph) {
    const std::string table = "{\\rtf1\\trowd\\cellx1000\\pard\\intbl T\\cell\\row\\par}";
    struct Case {
        LONG at;
        std::vector<std::string> paragraphs;  // outside the table
        std::size_t tableAt;                  // its place in the body
    };
    // The content is a table and the empty paragraph of its \par. At 2 the text splits around
    // both, at 0 no empty paragraph appears in front of the table, and at 4 only one paragraph
    // follows it, as the \par and the final mark become one.
    const Case cases[] = {
        {0, {"", "abcd"}, 0},
        {2, {"ab", "", "cd"}, 1},
        {4, {"abcd", ""}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        RichDocument doc = PlainStory("abcd");
        ReplaceStoryRange(doc, c.at, c.at, ReadRtf(table));
        ASSERT_EQ(doc.Tables().size(), 1u);
        EXPECT_EQ(CellTexts(doc), std::vector<std::string>{"T"});
        EXPECT_TRUE(std::holds_alternative<RichTable>(doc.body.at(c.tableAt)));
        std::vector<std::string> texts;
        for (const RichParagraph* p : doc.Paragraphs()) texts.push_back(p->Text());
        EXPECT_EQ(texts, c.paragraphs);
    }
}

TEST(RichStory, FormatsOverARange) {
    RichDocument doc = RtfStory("{\\rtf1 ab{\\b cd}ef\\par gh\\par}");
    ChangeCharFormats(doc, 1, 8, [](RichCharFormat& f) { f.italic = true; });
    std::string marks;
    // One letter per visit: i for italic, B for italic and bold, a dash for what is not italic.
    // The visits are a, b, cd, ef, g and h, so the change from 1 to 8 reached "g" at 7 but not "h"
    // at 8.
    ForEachCharFormatIn(doc, 0, 10,
                        [&](const RichCharFormat& f) { marks += f.italic ? (f.bold ? 'B' : 'i') : '-'; });
    EXPECT_EQ(marks, "-iBii-");  // one visit per run piece; the mark is no character
    const RichParagraph& first = *doc.Paragraphs()[0];
    EXPECT_EQ(first.runs.size(), 4u);  // a, b, cd, ef
    std::vector<std::string> touched;
    // An empty range still visits the paragraph it stands in.
    ForEachParagraphIn(doc, 2, 2, [&](RichParagraph& p) { touched.push_back(p.Text()); });
    EXPECT_EQ(touched, std::vector<std::string>{"abcdef"});
    touched.clear();
    ForEachParagraphIn(doc, 3, 7, [&](RichParagraph& p) { touched.push_back(p.Text()); });
    EXPECT_EQ(touched, std::vector<std::string>{"abcdef"});  // ends at the next paragraph's start
    touched.clear();
    // 6 is the mark of the first paragraph, so that paragraph still belongs to the range.
    ForEachParagraphIn(doc, 6, 8, [&](RichParagraph& p) { touched.push_back(p.Text()); });
    EXPECT_EQ(touched, (std::vector<std::string>{"abcdef", "gh"}));
}

TEST(RichStory, CharactersAndParagraphStarts) {
    const RichDocument doc = RtfStory(
        "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}\\f0 a{\\f1 s}\\par\\trowd\\cellx100\\intbl "
        "x{\\pict 00}\\cell\\row}");
    std::vector<bool> symbol;
    // Here a mark is a single "\r" and a picture U+FFFC, one element per position, so the symbol
    // flags have seven entries too.
    EXPECT_EQ(StoryCharacters(doc, &symbol), U"as\rx\uFFFC\r\r");
    EXPECT_EQ(symbol, (std::vector<bool>{false, true, false, false, false, false, false}));
    // The starts are "a" at 0, "x" at 3 and the closing paragraph behind the table at 6; the last
    // entry, 7, is the story's length.
    EXPECT_EQ(ParagraphStarts(doc), (std::vector<LONG>{0, 3, 6, 7}));
    EXPECT_EQ(StoryRangeText(doc, 1, 5), "s\r\nx\xEF\xBF\xBC");
}

}  // namespace

#include <string>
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
        EXPECT_EQ(StoryLength(doc), StoryLength(PlainStory(c.after)));
    }
}

TEST(RichStory, TypedTextTakesTheFormatBeforeIt) {
    const RichDocument doc = RtfStory("{\\rtf1 {\\b fett} normal\\par {\\i kursiv}}");
    struct Case {
        LONG position;
        bool bold, italic;
    };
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
    EXPECT_EQ(p.runs.back().picture, 0);
    EXPECT_EQ(doc.pictures[0].kind, "pngblip");
}

}  // namespace

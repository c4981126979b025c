#include "tests/platform/rtfx/rtfx_fixture.h"

namespace {

using InsertFile = RtfxTest;

// A variable sheet from another writer: its colour 1 is red and 2 the formula blue (the
// output has them as 6 and 2), its font 0 is Symbol (the output's 2), its style 1 is
// named "heading 2" (the output's 2), and it brings a colour, a font and a style that the
// output lacks.
const char* kInserted =
    "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\ftech\\fcharset2 Symbol;}{\\f1\\fswiss Arial;}"
    "{\\f5\\fmodern\\fcharset0 Courier New{\\*\\falt Courier};}}\n"
    "{\\colortbl;\\red255\\green0\\blue0;\\red7\\green13\\blue255;\\red12\\green34\\blue56;}\n"
    "{\\stylesheet{\\f1\\fs20 Normal;}{\\s1\\b\\f1\\fs28 heading 2;}{\\s7\\i\\f5\\cf3 Eigener Stil;}}\n"
    "{\\*\\generator Msftedit 5.41.15.1503;}\\viewkind4\\uc1\n"
    "\\pard\\s1\\b\\f1\\fs28 Variablen\\par\n"
    "\\pard\\plain\\f0 a\\f1\\cf1  rot \\cf2 blau \\f5\\cf3 neu\\par\n"
    "\\pard\\s7\\i\\f5\\cf3 Stil\\par\n"
    "{\\pard\\highlight1 markiert\\par}\n}\n";

TEST_F(InsertFile, ReferencesAreRenumberedAgainstTheDocumentsTables) {
    const std::string file = Path("vardef.tmp.rtf");
    std::ofstream(file, std::ios::binary) << kInserted;
    const RichDocument doc = Write([&] {
        RtfParagraph(0, "vorher");
        EXPECT_EQ(RtfInsertFile(file.c_str(), "", 10, 0), 1);
        RtfParagraph(0, "\\cf6 nachher");
    });
    EXPECT_TRUE(doc.balanced);
    const auto paragraphs = doc.Paragraphs();
    ASSERT_EQ(paragraphs.size(), 6u);
    EXPECT_EQ(paragraphs[0]->Text(), "vorher");
    EXPECT_EQ(paragraphs[1]->Text(), "Variablen");
    EXPECT_EQ(paragraphs[1]->style, 2);
    EXPECT_EQ(doc.Style(2)->name, "heading 2");

    const RichParagraph& line = *paragraphs[2];
    const auto rgb = [&](const char* piece) {
        const auto color = doc.Color(line.FormatOf(piece)->color);
        return color ? std::make_tuple(color->red, color->green, color->blue) : std::make_tuple(-1, -1, -1);
    };
    const auto font = [&](const RichParagraph& p, const char* piece) {
        const RichFontEntry* entry = doc.Font(p.FormatOf(piece)->font);
        return entry ? entry->name : std::string("?");
    };
    EXPECT_EQ(font(line, "a"), "Symbol");
    EXPECT_EQ(line.FormatOf("a")->font, 2);  // the documents' fragments rely on \f2 being Symbol
    EXPECT_EQ(rgb("rot"), std::make_tuple(255, 0, 0));
    EXPECT_EQ(line.FormatOf("rot")->color, 6);
    EXPECT_EQ(rgb("blau"), std::make_tuple(7, 13, 255));
    EXPECT_EQ(rgb("neu"), std::make_tuple(12, 34, 56));
    EXPECT_EQ(font(line, "neu"), "Courier New");
    EXPECT_GT(line.FormatOf("neu")->font, 2);

    const RichStyleEntry* own = doc.Style(paragraphs[3]->style);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->name, "Eigener Stil");
    EXPECT_GT(paragraphs[3]->style, 4);  // added behind the template's styles
    EXPECT_EQ(paragraphs[5]->Text(), "nachher");
    EXPECT_EQ(paragraphs[5]->FormatOf("nachher")->color, 6);         // the output's own numbers are unchanged
    EXPECT_EQ(text.find("\\rtf1\\ansi\\deff1"), std::string::npos);  // the inserted header is dropped
}

TEST_F(InsertFile, MissingBrokenOrTruncatedFiles) {
    const std::string truncated = Path("abgeschnitten.rtf");
    std::ofstream(truncated, std::ios::binary) << "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard{\\b halb";
    const std::string notRtf = Path("text.rtf");
    std::ofstream(notRtf, std::ios::binary) << "nur Text";
    const RichDocument doc = Write([&] {
        EXPECT_EQ(RtfInsertFile(Path("fehlt.rtf").c_str()), 0);
        EXPECT_EQ(RtfInsertFile(notRtf.c_str()), 0);
        EXPECT_EQ(RtfInsertFile(nullptr), 0);
        EXPECT_EQ(RtfInsertFile(truncated.c_str()), 1);
        RtfParagraph(0, "weiter");
    });
    EXPECT_EQ(messages.size(), 3u);
    EXPECT_NE(messages[0].find("fehlt.rtf"), std::string::npos);
    EXPECT_TRUE(doc.balanced);
    const auto paragraphs = doc.Paragraphs();
    ASSERT_FALSE(paragraphs.empty());
    EXPECT_EQ(paragraphs.back()->Text(), "weiter");
    EXPECT_FALSE(paragraphs.back()->IsBold());
    EXPECT_NE(doc.PlainText().find("halb"), std::string::npos);
}

}  // namespace

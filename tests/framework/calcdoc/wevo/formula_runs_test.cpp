/*
 * Checks how formulas are taken out of an RTF text, reduced to plain text and written back.
 * ExtractFormulas picks the runs in the formula colour, splits them into lines and records for
 * each line its position, raw display, plain text, unit and font switches. RtfToFormulaText uses
 * such switches to turn letters in the Symbol font into Greek names. ApplyFormulaTexts relies on
 * the recorded positions to put changed displays back, so extraction has to come first and on the
 * same buffer.
 */
#include "framework/calcdoc/wevo/formula_runs.h"

#include <gtest/gtest.h>

#include "framework/calcdoc/wevo/rtf_text_scan.h"
#include "tests/framework/calcdoc/wevo/wevo_rtf_fixtures.h"

namespace {

using CFormula = CWevoRichEditCtrl::CFormula;

// Runs a fresh extraction on a whole document, so positions in the result are offsets into the rtf
// passed in.
std::vector<CFormula> Extract(const std::string& rtf, COLORREF color = kWevoFormulaColor) {
    std::vector<CFormula> formulas;
    ExtractFormulas(RtfBuffer(rtf), formulas, color);
    return formulas;
}

std::vector<std::string> Texts(const std::vector<CFormula>& formulas) {
    std::vector<std::string> texts;
    for (const CFormula& f : formulas) texts.push_back(f.text);
    return texts;
}

TEST(ExtractFormulas, SymbolLettersReadAsGreekNames) {
    const std::string rtf =
        EditorRtf("\\pard\\f0\\fs20 Nachweis\\par\r\n\\cf2\\f1 s\\f0  = F / A\\par\r\n\\cf0 Ende\\par\r\n");
    const std::vector<CFormula> formulas = Extract(rtf);
    ASSERT_EQ(formulas.size(), 1u);
    const CFormula& f = formulas[0];
    EXPECT_EQ(f.text, "sigma = F / A");
    // The range begins at the colour switch itself and stops before \par. Display is exactly this
    // piece of the document, control words included.
    EXPECT_EQ(f.start, static_cast<int>(rtf.find("\\cf2")));
    EXPECT_EQ(f.end, static_cast<int>(rtf.find("\\par\r\n", rtf.find("\\cf2"))));
    EXPECT_EQ(f.display, "\\cf2\\f1 s\\f0  = F / A");
    EXPECT_EQ(f.symbolFont, 1);
    EXPECT_EQ(f.arialFont, 0);
    EXPECT_EQ(f.kind, 0);
    EXPECT_EQ(f.digits, 2);
    EXPECT_EQ(f.inSumBlock, 0);
    // The switches covering the line: its start in Arial, Symbol from behind \f1, Arial again.
    const int symbolFrom = static_cast<int>(rtf.find("\\f1 s")) + 3;
    const int symbolTo = static_cast<int>(rtf.find("\\f0  = F")) + 3;
    // The sign carries the font: a negative position starts Symbol, a positive one ends it. Each
    // position is the character right behind the three characters of \f1 or \f0, and the last
    // entry closes the list at the end of the document.
    EXPECT_EQ(f.fontSwitches, (std::vector<int>{0, -symbolFrom, symbolTo, static_cast<int>(rtf.size()) - 1}));
}

TEST(ExtractFormulas, LinesOfOneRunAndTheirEnds) {
    struct Case {
        const char* body;
        std::vector<std::string> texts;
    };
    // Blanks matter in the expected texts: the one before a bracket remark stays, as in "Q = 12 ",
    // while the one made from the last \cell of a row is dropped. Escapes such as \'e4 come out as
    // UTF-8.
    const Case cases[] = {
        // two lines of one coloured run
        {"\\cf2 a = 2\\par\r\nb = a*3 = #.##\\par\r\n\\cf0 x\\par\r\n", {"a = 2", "b = a*3 = #.##"}},
        // the run ends at the next colour switch
        {"\\pard\\cf2 a = 2\\cf1  Text\\par\r\n", {"a = 2"}},
        // colours 12 and 20 are not colour 2
        {"\\cf12 x = 1\\par\r\n\\cf20 y = 2\\par\r\n\\cf2 z = 3\\par\r\n\\cf0\\par\r\n", {"z = 3"}},
        // an escaped backslash is text
        {"\\pard \\\\cf2 a = 1\\par\r\n", {}},
        // a line of control words only gives no record
        {"\\cf2\\b\\i\\par\r\nd = 1\\par\r\n\\cf0\\par\r\n", {"d = 1"}},
        // a formula table cell ends at "\row"; cell ends become blanks
        {"\\trowd\\cellx1000\\cellx2000\\pard\\intbl\\cf2 a\\cell = 5\\cell\\row\r\n\\pard\\cf0\\par\r\n",
         {"a = 5"}},
        // a bracket remark stays out of the text
        {"\\cf2 Q = 12 [kN]\\par\r\n\\cf0\\par\r\n", {"Q = 12 "}},
        // escapes are text
        {"\\cf2 q = 5 [kN/m\\'b2]\\par\r\nL\\'e4nge = 2\\par\r\n\\cf0\\par\r\n",
         {"q = 5 ", "L\xC3\xA4nge = 2"}},
        // hidden-text markers go
        {"\\cf2 /*b = 2*/\\par\r\n\\cf0\\par\r\n", {"b = 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(Texts(Extract(EditorRtf(c.body))), c.texts);
    }
}

TEST(ExtractFormulas, SecondLineStartsBehindTheParagraphEnd) {
    const std::vector<CFormula> formulas =
        Extract(EditorRtf("\\cf2 a = 2\\par\r\nb = 3\\par\r\n\\cf0\\par\r\n"));
    ASSERT_EQ(formulas.size(), 2u);
    // The paragraph end "\par\r\n" is six characters long, and the next line begins right behind
    // it.
    EXPECT_EQ(formulas[1].start, formulas[0].end + 6);
    EXPECT_EQ(formulas[1].display, "b = 3");
}

TEST(ExtractFormulas, TableRunEndsAtRow) {
    const std::string rtf = EditorRtf(
        "\\trowd\\cellx1000\\pard\\intbl\\cf2 a = 1\\cell\\row\r\n\\pard\\intbl c = "
        "2\\cell\\row\r\n\\pard\\cf0 x\\par\r\n");
    const std::vector<CFormula> formulas = Extract(rtf);
    ASSERT_EQ(formulas.size(), 2u);  // the rest of the run, "\r\n\pard", has no text
    EXPECT_EQ(formulas[0].end, static_cast<int>(rtf.find("\\row")));
    EXPECT_EQ(formulas[0].text, "a = 1");
    // Only the four characters of \row are skipped, so the second range still begins with the line
    // break, \pard and \intbl. None of these reaches the text "c = 2".
    EXPECT_EQ(formulas[1].start, formulas[0].end + 4);
    // The search starts one past the first \row, as it would otherwise find that one again.
    EXPECT_EQ(formulas[1].end, static_cast<int>(rtf.find("\\row", formulas[0].end + 1)));
    EXPECT_EQ(formulas[1].text, "c = 2");
}

TEST(ExtractFormulas, RunUpToTheTextsEndKeepsItsSwitches) {
    // A truncated document: the run reaches the end of the text.
    const std::vector<CFormula> formulas = Extract(EditorHeader() + "\\pard\\cf2\\f1 s\\f0  = 1");
    ASSERT_EQ(formulas.size(), 1u);
    EXPECT_EQ(formulas[0].text, "sigma = 1");
}

TEST(ExtractFormulas, UnitIsTheLastBracketText) {
    struct Case {
        const char* line;
        const char* unit;
    };
    // Control words inside the brackets are dropped along with the blank that ends them, so "\b
    // kN\b0 m" reads kNm. A bracket that never closes, or a pair in the wrong order, leaves the
    // unit empty.
    const Case cases[] = {
        {"Q = 12 [kN]", "kN"}, {"M = 3 [kNm] [\\b kN\\b0 m]", "kNm"}, {"x = 1 [a", ""},
        {"x = 1 ]a[", ""},     {"q = 2 [kN/m\\'b2]", "kN/m\xC2\xB2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::vector<CFormula> formulas =
            Extract(EditorRtf("\\cf2 " + std::string(c.line) + "\\par\r\n\\cf0\\par\r\n"));
        ASSERT_EQ(formulas.size(), 1u);
        EXPECT_EQ(formulas[0].unit, c.unit);
    }
}

TEST(ExtractFormulas, SumBlocks) {
    struct Case {
        const char* body;
        std::vector<int> inSumBlock;
    };
    const Case cases[] = {
        {"\\cf0 /*S+*/\\par\r\n\\cf2 a = 1\\par\r\nb = 2\\par\r\n\\cf0 /*S-*/\\par\r\n\\cf2 SUMME = "
         "#.##\\par\r\n\\cf0\\par\r\n",
         {1, 1, 0}},
        // unbalanced markers: no sum blocks at all
        {"\\cf0 /*S+*/\\par\r\n\\cf2 a = 1\\par\r\nb = 2\\par\r\n\\cf0\\par\r\n", {0, 0}},
        {"\\cf2 a = 1\\par\r\n\\cf0 /*S-*/\\par\r\n", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::vector<int> flags;
        for (const CFormula& f : Extract(EditorRtf(c.body))) flags.push_back(f.inSumBlock);
        EXPECT_EQ(flags, c.inSumBlock);
    }
}

TEST(ExtractFormulas, FormulaColourFromTheTableOrColourOne) {
    // Formula colour missing from the table: the runs of colour 1 are formulas.
    const std::string noBlue = EditorRtf("\\cf1 a = 1\\par\r\n\\cf12 b = 2\\par\r\n\\cf2 c = 3\\par\r\n",
                                         kArialSymbolFonts, "\\red0\\green0\\blue0;\\red1\\green1\\blue1;");
    EXPECT_EQ(Texts(Extract(noBlue)), (std::vector<std::string>{"a = 1"}));
    // The last entry of the colour wins.
    const std::string twice = EditorRtf(
        "\\cf1 a = 1\\par\r\n\\cf3 b = 2\\par\r\n\\cf2 x = 9\\par\r\n\\cf0\\par\r\n", kArialSymbolFonts,
        "\\red7\\green13\\blue255;\\red0\\green0\\blue0;\\red7\\green13\\blue255;");
    EXPECT_EQ(Texts(Extract(twice)), (std::vector<std::string>{"b = 2"}));
    // The colour asked for decides which run counts: for black it is entry 2, so the lines in
    // colours 1 and 3 are passed over.
    EXPECT_EQ(Texts(Extract(twice, RGB(0, 0, 0))), (std::vector<std::string>{"x = 9"}));  // black: colour 2
}

TEST(ExtractFormulas, WithoutFontTableNoLetterBecomesAName) {
    const std::string rtf =
        "{\\rtf1\\ansi{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\viewkind4\\cf2\\f1 s = "
        "1\\par\r\n\\cf0}";
    const std::vector<CFormula> formulas = Extract(rtf);
    ASSERT_EQ(formulas.size(), 1u);
    EXPECT_EQ(formulas[0].text, "s = 1");
    // -1 stands for a font that was not found. With no Symbol number to compare with, \f1 is no
    // switch, and the list keeps only its start and end.
    EXPECT_EQ(formulas[0].symbolFont, -1);
    EXPECT_EQ(formulas[0].arialFont, -1);
    EXPECT_EQ(formulas[0].fontSwitches, (std::vector<int>{0, static_cast<int>(rtf.size()) - 1}));
}

TEST(ExtractFormulas, FontsAreFoundByNumberAndName) {
    // Font numbers that are not positions; the second Symbol entry does not count.
    const std::string rtf = EditorRtf("\\cf2\\f7 b\\f3  = 2\\par\r\n\\cf0\\par\r\n",
                                      "{\\f3\\fswiss ARIAL;}{\\f7\\fnil Sym_bol;}{\\f9 Symbol;}");
    const std::vector<CFormula> formulas = Extract(rtf);
    ASSERT_EQ(formulas.size(), 1u);
    EXPECT_EQ(formulas[0].text, "beta = 2");
    EXPECT_EQ(formulas[0].symbolFont, 7);
    EXPECT_EQ(formulas[0].arialFont, 3);
}

TEST(ExtractFormulas, OverlongLinesAreHandledWhole) {
    std::string line = "\\f1 s\\f0  = ";
    // 6000 times "a+" makes 12000 characters. They follow \f0, so each a stays a letter and only
    // the leading s grows into sigma: 8 + 12000 + 8 characters of text in all.
    for (int i = 0; i < 6000; ++i) line += "a+";
    line += "b = #.##";
    const std::vector<CFormula> formulas = Extract(EditorRtf("\\cf2 " + line + "\\par\r\n\\cf0\\par\r\n"));
    ASSERT_EQ(formulas.size(), 1u);
    ASSERT_GT(formulas[0].display.size(), 10000u);
    EXPECT_EQ(formulas[0].text.substr(0, 10), "sigma = a+");
    EXPECT_EQ(formulas[0].text.size(),
              std::string("sigma = ").size() + 12000 + std::string("b = #.##").size());
}

TEST(RtfToFormulaText, ReducesRtfToPlainText) {
    struct Case {
        const char* rtf;
        const char* text;
    };
    const Case cases[] = {
        {"\\cf2\\b a\\b0  = 2", "a = 2"},
        {"x\\cell y\\cell", "x y"},
        {"a [Bemerkung] = 1", "a  = 1"},
        {"/*a = 1*/", "a = 1"},
        {"Pos\\\\b = 2", "Pos\\b = 2"},  // an escaped backslash and the text behind it
        {"\\{x\\} = 1", "{x} = 1"},
        {"\\u963? = 1", "\xCF\x83 = 1"},
        {"a\\~b", "a b"},
        {"\\par\r\nb", "b"},
        {"\\trailing\\", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        // Old content must be replaced, not added to; the last case would otherwise leave "alt"
        // behind.
        std::string out = "alt";
        RtfToFormulaText(out, c.rtf, 0, nullptr);
        EXPECT_EQ(out, c.text);
    }
}

TEST(RtfToFormulaText, SwitchesMarkTheSymbolFont) {
    // Positions are those of the document: the piece starts at 100.
    const std::string rtf = "\\f1 a\\f0 a\\f1 Dp\\f0 ";
    // The first \f1 fills offsets 0 to 2, so Symbol starts at 100 + 3 = 103; \f0 ends it at 108.
    // The first a therefore becomes alpha and the second stays a. From 113 to 119 D and p turn
    // into DELTA and pi.
    const std::vector<int> switches{0, -103, 108, -113, 119, 500};
    std::string out;
    RtfToFormulaText(out, rtf, 100, &switches);
    EXPECT_EQ(out, "alphaaDELTApi");
    // With an empty list no letter counts as Symbol, although the \f1 words are still in the
    // piece.
    const std::vector<int> none;
    RtfToFormulaText(out, rtf, 100, &none);
    EXPECT_EQ(out, "aaDp");
}

TEST(ApplyFormulaTexts, PutsEachDisplayInPlace) {
    const std::string rtf = EditorRtf("\\cf2 a = 2\\par\r\nb = #.##\\par\r\n\\cf0\\par\r\n");
    CRtfChunkBuffer buffer = RtfBuffer(rtf);
    std::vector<CFormula> formulas;
    ExtractFormulas(buffer, formulas, kWevoFormulaColor);
    ASSERT_EQ(formulas.size(), 2u);
    // The new displays are longer than the old ones, yet start and end still refer to the text as
    // extracted. The second line must land correctly although the first has grown by three
    // characters.
    formulas[0].display = "\\cf2 a = 2.00";
    formulas[1].display = "b = 12.345 [(Warnung)]";
    CFormula outside;
    outside.start = 5;
    outside.end = 100000;  // not within the text: left out
    formulas.push_back(outside);
    ApplyFormulaTexts(buffer, formulas);
    ASSERT_EQ(buffer.GetSize(), 1);
    EXPECT_EQ(buffer.GetText(),
              EditorRtf("\\cf2 a = 2.00\\par\r\nb = 12.345 [(Warnung)]\\par\r\n\\cf0\\par\r\n"));
    // The chunk's size counts one character more than the text holds.
    EXPECT_EQ(buffer.GetChunkSize(0), static_cast<int>(buffer.GetText().size()) + 1);
}

TEST(GetFormulaBracketText, SetsTheUnitFromTheDisplay) {
    CFormula f;
    f.display = "\\cf2 F = 3 [\\f1 m\\f0 N]";
    GetFormulaBracketText(f);
    // The m behind \f1 stays a plain m, as no font switches are applied to a unit.
    EXPECT_EQ(f.unit, "mN");
    f.display = "ohne";
    GetFormulaBracketText(f);
    EXPECT_EQ(f.unit, "mN");  // no brackets: unchanged
}

TEST(BlankRtfControls, KeepsTheLengthAndTheText) {
    std::string out;
    // Blanks replace control words, the bracket remark and the \'b2 escape one for one, so an
    // offset in the result is also valid in the source. The escaped backslash keeps both its
    // characters.
    BlankRtfControls(out, "\\f1 s\\f0  = [kN] \\\\x\\'b2");
    EXPECT_EQ(out, "    s     =      \\\\x    ");
}

}  // namespace

/*
 * Loads RTF into the editor control, works on it through selections, and compares the resulting
 * text, character formats and selection bounds. Placeholders and commands are handled while the
 * RTF streams in, so those tests need no call after Load. Formulas and table rows take the way
 * back: the editor streams its content into a chunk buffer, which free functions then parse.
 * Positions count characters in the control, so text inserted by one step shifts what the next
 * must select. Command scanning works on plain strings and needs no window.
 */
#include "framework/calcdoc/wevo/wevo_rich_edit_ctrl.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/calcdoc/wevo/btn_insert_symbol.h"
#include "framework/calcdoc/wevo/formula_runs.h"
#include "framework/calcdoc/wevo/rtf_table_row.h"
#include "framework/calcdoc/wevo/wevo_formula.h"
#include "tests/framework/calcdoc/wevo/wevo_editor_fixture.h"

namespace {

using WevoEditor = WevoEditorTest;

struct MarkCase {
    bool sum;
    const char* text;
    long end;
};

TEST_F(WevoEditor, MarkingEnclosesTheSelectionAndSelectsAll) {
    // The new selection includes both markers and still starts at 2: 2 + 3 + 2 * 2 = 9 for the
    // short pair, 2 + 3 + 2 * 6 = 17 for the sum pair.
    const MarkCase cases[] = {{false, "x /*abc*/ y", 9}, {true, "x /*S+*/abc/*S-*/ y", 17}};
    for (const MarkCase& c : cases) {
        Load("{\\rtf1 x abc y\\par}");
        driver.Select(h(), 2, 5);
        c.sum ? editor.MarkSelectionSum() : editor.MarkSelectionHidden();
        EXPECT_EQ(Text(), c.text);
        long start = 0, end = 0;
        editor.GetSelection(start, end);
        EXPECT_EQ(start, 2);
        EXPECT_EQ(end, c.end);
        // Two undo steps are enough to bring back the unmarked text.
        editor.SendMessage(EM_UNDO);
        editor.SendMessage(EM_UNDO);
        EXPECT_EQ(Text(), "x abc y");
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WevoEditor, MarkingWithoutSelectionOnlyTells) {
    Load("{\\rtf1 abc\\par}");
    editor.SetSelection(1, 1);
    editor.MarkSelectionHidden();
    editor.MarkSelectionSum();
    EXPECT_EQ(Text(), "abc");
    // One message for each call; the count is asserted first because the entries are indexed next.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Bitte markieren Sie zunächst den zu verbergenden Text");
    EXPECT_EQ(boxes[1].text, "Bitte markieren Sie zunächst den Bereich, der aufsummiert werden soll");
}

TEST_F(WevoEditor, FormulaColourPlaceholdersColourTheirText) {
    Load("{\\rtf1 Text $FC2$a = 2 [m]$FC0$ end\\par}");
    EXPECT_EQ(Text(), "Text a = 2 [m] end");
    // With the placeholders gone, the coloured part covers positions 5 to 13; 2 lies in "Text" and
    // 16 in "end".
    for (LONG i = 5; i < 14; ++i)
        EXPECT_EQ(CRichEditDriver::CharFormatAt(h(), i).crTextColor, kWevoFormulaColor) << i;
    EXPECT_NE(CRichEditDriver::CharFormatAt(h(), 2).crTextColor, kWevoFormulaColor);
    EXPECT_NE(CRichEditDriver::CharFormatAt(h(), 16).crTextColor, kWevoFormulaColor);
}

TEST_F(WevoEditor, UnclosedFormulaColourIsDeletedWithoutColouring) {
    Load("{\\rtf1 a $FC2$b c\\par}");
    EXPECT_EQ(Text(), "a b c");
    for (LONG i = 0; i < 5; ++i)
        EXPECT_NE(CRichEditDriver::CharFormatAt(h(), i).crTextColor, kWevoFormulaColor);
}

TEST_F(WevoEditor, DiameterPlaceholdersBecomeSymbolCharacters) {
    Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 $SYMBOL_D$ 12 and $SYMBOL_D$ 16\\par}");
    // The character is 0xC6 in the Symbol font. Text() returns it as two UTF-8 bytes, yet it takes
    // one position in the control, which puts the second one at 9.
    EXPECT_EQ(Text(), "\xC3\x86 12 and \xC3\x86 16");
    for (LONG i : {0, 9}) EXPECT_STREQ(CRichEditDriver::CharFormatAt(h(), i).szFaceName, "Symbol") << i;
    EXPECT_STRNE(CRichEditDriver::CharFormatAt(h(), 3).szFaceName, "Symbol");
}

TEST_F(WevoEditor, RightPlaceholderRightAlignsItsParagraph) {
    Load("{\\rtf1 left\\par $R$right\\par}");
    EXPECT_EQ(Text(), "left\r\nright");
    // Alignment 2 is PFA_RIGHT. Position 6 falls in the second paragraph, position 1 in the first.
    EXPECT_EQ(CRichEditDriver::ParaFormatAt(h(), 6).wAlignment, 2);
    EXPECT_NE(CRichEditDriver::ParaFormatAt(h(), 1).wAlignment, 2);
}

struct CommandCase {
    const char* text;
    std::vector<std::string> commands;
};

TEST(WevoCommands, CollectCommandsReadsNamesAndQuotedArguments) {
    const std::string far = "$C_" + std::string(40, 'N') + "(\"a\")";
    // An entry is the name and its arguments joined with '|'; both ';' and ',' separate arguments,
    // and blanks around the quotes are dropped. A missing quote or bracket yields no entry, nor
    // does the 40-character name. A bare $C_ at the end does not cost the command before it.
    const CommandCase cases[] = {
        {"x $C_LT(\"Pos 1\";\"A\") y", {"LT|Pos 1|A"}},
        {"$C_LT()", {"LT"}},
        {far.c_str(), {}},
        {"$C_A(\"1\") $C_B( \"2\" , \"3\" )", {"A|1", "B|2|3"}},
        {"$C_A(\"open", {}},
        {"$C_A(\"x\"", {}},
        {"$C_A(\"x\")$C_", {"A|x"}},
        {"no commands", {}},
    };
    CWevoRichEditCtrl editor;
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The old entry has to vanish even where the text holds no command.
        editor.m_aCommands = {"stale"};
        editor.CollectCommands(c.text);
        EXPECT_EQ(editor.m_aCommands, c.commands);
    }
}

TEST(WevoCommands, HostileTextsAreScannedWhole) {
    std::string many;
    // 200000 characters with no closing bracket; adding a single one completes exactly one
    // command.
    for (int i = 0; i < 50000; ++i) many += "$C_(";
    std::string longArgument = "$C_X(\"" + std::string(1 << 20, 'a') + "\")";
    CWevoRichEditCtrl editor;
    editor.CollectCommands(many);
    EXPECT_TRUE(editor.m_aCommands.empty());
    editor.CollectCommands(many + ")");
    EXPECT_EQ(editor.m_aCommands.size(), 1u);
    editor.CollectCommands(longArgument);
    ASSERT_EQ(editor.m_aCommands.size(), 1u);
    // The entry is "X|" plus the whole argument, hence the 2.
    EXPECT_EQ(editor.m_aCommands[0].size(), (1u << 20) + 2);
}

TEST_F(WevoEditor, StreamInCollectsCommandsOfTheText) {
    Load("{\\rtf1 $C_LT(\"Pos 1\";\"A\")\\par}");
    EXPECT_EQ(editor.m_aCommands, std::vector<std::string>{"LT|Pos 1|A"});
    Load("{\\rtf1 none\\par}");
    EXPECT_TRUE(editor.m_aCommands.empty());
}

TEST_F(WevoEditor, FormulaColourOfTheSelection) {
    driver.Type(h(), "b = 3");
    driver.Select(h(), 0, 5);
    editor.SetFormulaColor(TRUE);
    EXPECT_EQ(CRichEditDriver::CharFormatAt(h(), 2).crTextColor, kWevoFormulaColor);
    editor.SetFormulaColor(FALSE);
    // Switching off sets an explicit black. The colour value has no effect while CFE_AUTOCOLOR is
    // set, so both are checked.
    const CHARFORMAT2 plain = CRichEditDriver::CharFormatAt(h(), 2);
    EXPECT_EQ(plain.crTextColor, 0u);
    EXPECT_EQ(plain.dwEffects & CFE_AUTOCOLOR, 0u);
}

TEST_F(WevoEditor, SelectAfterEqualsTakesTheRestOfTheLine) {
    Load("{\\rtf1 a = 1\\par b = 22\\par}");
    // The first line takes positions 0 to 5 with its paragraph end. The caret is therefore in the
    // second line, whose '=' is at 8 and whose end is at 12.
    editor.SetSelection(7, 7);
    editor.SelectAfterEquals();
    long start = 0, end = 0;
    editor.GetSelection(start, end);
    EXPECT_EQ(start, 8);
    EXPECT_EQ(end, 12);
}

TEST_F(WevoEditor, FormulasAreExtractedFromTheStreamedText) {
    driver.Type(h(), "Text\ra = 2 [m]\rb = a*3\r");
    driver.Select(h(), 5, 14);
    editor.SetFormulaColor(TRUE);
    driver.Select(h(), 15, 22);
    editor.MarkSelectionSum();
    // The opening sum marker has six characters and moves the formula from 15..22 to 21..28.
    driver.Select(h(), 21, 28);
    editor.SetFormulaColor(TRUE);
    CRtfChunkBuffer rtf;
    editor.StreamOutRtf(rtf, FALSE);
    std::vector<CWevoRichEditCtrl::CFormula> formulas;
    ExtractFormulas(rtf, formulas, kWevoFormulaColor);
    ASSERT_EQ(formulas.size(), 2u);
    // The bracketed unit is split off, while the blank before it stays in the text.
    EXPECT_EQ(formulas[0].text, "a = 2 ");
    EXPECT_EQ(formulas[0].unit, "m");
    EXPECT_EQ(formulas[0].inSumBlock, 0);
    EXPECT_EQ(formulas[1].text, "b = a*3");
    EXPECT_EQ(formulas[1].inSumBlock, 1);
}

TEST_F(WevoEditor, TableRowsAreParsedFromTheStreamedText) {
    Load("{\\rtf1 before\\par\\trowd\\cellx1000\\cellx3000 one\\cell two\\cell\\row after\\par}");
    CRtfChunkBuffer rtf;
    editor.StreamOutRtf(rtf, FALSE);
    std::vector<COleRichEditCtrl::CRtfTableRow> rows;
    EXPECT_EQ(ParseTableRows(rtf.GetChunk(0), rows), 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].m_aCellX, (std::vector<int>{1000, 3000}));
    ASSERT_EQ(rows[0].m_aCellText.size(), 2u);
    EXPECT_NE(rows[0].m_aCellText[0].find("one"), std::string::npos);
    EXPECT_NE(rows[0].m_aCellText[1].find("two"), std::string::npos);
}

}  // namespace

namespace {

using WevoTables = WevoEditorTest;

TEST_F(WevoTables, InsertedTableStreamsOutAsRows) {
    Load("{\\rtf1 before\\par}");
    editor.SetSelection(6, 6);
    // Widths go in per column and come out as right edges: 1000 and 1000 + 2000 = 3000. Cells are
    // filled row by row.
    editor.InsertTableRtf(2, 2, {1000, 2000}, {"a", "b", "c", "d"});
    CRtfChunkBuffer rtf;
    editor.StreamOutRtf(rtf, FALSE);
    std::vector<COleRichEditCtrl::CRtfTableRow> rows;
    ASSERT_EQ(ParseTableRows(rtf.GetChunk(0), rows), 2);
    EXPECT_EQ(rows[0].m_aCellX, (std::vector<int>{1000, 3000}));
    EXPECT_NE(rows[1].m_aCellText[1].find('d'), std::string::npos);
    EXPECT_NE(Text().find("before"), std::string::npos);
}

TEST_F(WevoTables, ColumnWidthsOfTheSelectedTableMoveAndRebuildIsStable) {
    Load("{\\rtf1 x\\par\\trowd\\cellx1000\\cellx3000 one\\cell two\\cell\\row y\\par}");
    editor.SetSelection(0, -1);
    // The first rebuild may change the RTF; repeating it must not.
    editor.RebuildSelectedTables();
    const std::string rebuilt = Out();
    editor.SetSelection(0, -1);
    editor.RebuildSelectedTables();
    EXPECT_EQ(Out(), rebuilt);

    editor.SetSelection(0, -1);
    long start = 0, end = 0;
    editor.GetSelection(start, end);
    // Both lists hold right edges, old and new, and the selection must survive the change.
    editor.SetSelectedColumnWidths({1000, 3000}, {1500, 4000});
    long afterStart = 0, afterEnd = 0;
    editor.GetSelection(afterStart, afterEnd);
    EXPECT_EQ(afterStart, start);
    EXPECT_EQ(afterEnd, end);
    CRtfChunkBuffer rtf;
    editor.StreamOutRtf(rtf, FALSE);
    std::vector<COleRichEditCtrl::CRtfTableRow> rows;
    ASSERT_EQ(ParseTableRows(rtf.GetChunk(0), rows), 1);
    EXPECT_EQ(rows[0].m_aCellX, (std::vector<int>{1500, 4000}));
    EXPECT_NE(Text().find("one"), std::string::npos);
}

}  // namespace

namespace {

using SymbolButton = WevoEditorTest;

TEST_F(SymbolButton, InsertsLargerInSymbolAndLeavesTheCaretInArial) {
    Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ab\\par}");
    CBtnInsertSymbol button;
    ASSERT_TRUE(
        button.Create("\xC3\x86", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, RECT{0, 250, 30, 280}, &parent, 77));
    // In points: \fs20 is 10 points or 200 twips, so the symbol gets 12 points, 240 twips.
    const int increase = 2;
    button.m_pEditor = &editor;
    button.m_pDialog = &parent;
    button.m_pSizeIncrease = &increase;
    editor.SetSelection(1, 1);
    button.OnClicked();
    // The literal is split because 'b' would otherwise be read as another hex digit of the escape.
    EXPECT_EQ(Text(),
              "a\xC3\x86"
              "b");
    const CHARFORMAT2 symbol = CRichEditDriver::CharFormatAt(h(), 1);
    EXPECT_STREQ(symbol.szFaceName, "Symbol");
    EXPECT_EQ(symbol.yHeight, 240);
    EXPECT_EQ(CRichEditDriver::CharFormatAt(h(), 2).yHeight, 200);
    long start = 0, end = 0;
    editor.GetSelection(start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 2);
    driver.Type(h(), "x");
    const CHARFORMAT2 typed = CRichEditDriver::CharFormatAt(h(), 2);
    EXPECT_STREQ(typed.szFaceName, "Arial");
    EXPECT_EQ(typed.yHeight, 200);
    button.DestroyWindow();
}

TEST_F(SymbolButton, WithoutEditorNothingHappens) {
    Load("{\\rtf1 ab\\par}");
    CBtnInsertSymbol button;
    button.OnClicked();
    EXPECT_EQ(Text(), "ab");
}

}  // namespace

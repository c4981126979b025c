// The calculation document's editor driven as a user would: typing, the tool bars and
// their tips, accelerators, formulas and the calculation, tables, symbols, search and
// replace, the context menu.
#include <gtest/gtest.h>

#include "framework/calcdoc/wevo/rtf_table_row.h"
#include "platform/richedit/rich_edit_types.h"
#include "tests/framework/calcdoc/editor/editor_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using EditorBasics = EditorTest;

TEST_F(EditorBasics, TypedTextReachesTheDocumentAndItsEmptyFlag) {
    // The argument 1 takes the editor's content over into data; without this call data still holds
    // the earlier state.
    editor.UpdateDialogData(1);
    EXPECT_EQ(data.isEmpty, 1);
    TypeAtEnd(" ");
    editor.UpdateDialogData(1);
    // A single blank already counts as content.
    EXPECT_EQ(data.isEmpty, 0);
    TypeAtEnd("Holzbalken");
    editor.UpdateDialogData(1);
    EXPECT_NE(std::string(data.rtf.GetText()).find("Holzbalken"), std::string::npos);
    // The text has been taken over three times by now, yet the count is still 1, so each transfer
    // replaces the one before.
    EXPECT_EQ(data.rtf.GetSize(), 1);
}

TEST_F(EditorBasics, BoldButtonFormatsTheSelectionAndFollowsTheCaret) {
    TypeAtEnd("abc def");
    SelectText("abc");
    ASSERT_TRUE(Click(wevo_cmd::kBold));
    // In "abc def" position 0 lies in the selected word and position 5 in the unselected one, so
    // the format must stop at the selection.
    EXPECT_TRUE(CRichEditDriver::CharFormatAt(Rich(), 0).dwEffects & CFE_BOLD);
    EXPECT_FALSE(CRichEditDriver::CharFormatAt(Rich(), 5).dwEffects & CFE_BOLD);
    // Moving the caret into plain text releases the button, back into bold text presses it.
    rich.Select(Rich(), 5, 5);
    EXPECT_FALSE(editor.m_toolBar1.GetToolBarCtrl().IsButtonChecked(wevo_cmd::kBold));
    rich.Select(Rich(), 0, 2);
    EXPECT_TRUE(editor.m_toolBar1.GetToolBarCtrl().IsButtonChecked(wevo_cmd::kBold));
}

TEST_F(EditorBasics, ToolTipsComeFromTheStringTable) {
    struct Case {
        HWND bar;
        UINT id;
        const char* tip;
    };
    const Case cases[] = {
        {editor.m_toolBar1.m_hWnd, wevo_cmd::kCut, "[Strg-X] Ausschneiden"},
        {editor.m_toolBar1.m_hWnd, wevo_cmd::kCalculate, "[F5] Dokument berechnen"},
        {editor.m_toolBar2.m_hWnd, wevo_cmd::kLoadTransfer, "Lastübernahme"},
        {editor.m_toolBar2.m_hWnd, wevo_cmd::kScript, "Öffnet den Dialog 'Visual Basic Scripting'"},
    };
    // Each tip is asked for in both forms the driver knows, and both have to give the same text.
    // The id 0 below belongs to no command and gives an empty tip.
    for (const Case& c : cases) {
        EXPECT_EQ(CUiDriver::ToolbarTip(c.bar, c.id), c.tip);
        EXPECT_EQ(CUiDriver::ToolbarTip(c.bar, c.id, true), c.tip);
    }
    EXPECT_EQ(CUiDriver::ToolbarTip(editor.m_toolBar1.m_hWnd, 0), "");
}

TEST_F(EditorBasics, BarsHoldTheirCheckButtonsCombosAndTheDisabledOutputButton) {
    // GetButtonStyle takes a position, not a command id, so a button added further left would move
    // this range. The style may hold other bits as well, hence the mask.
    for (int i = 18; i <= 24; ++i)
        EXPECT_EQ(editor.m_toolBar1.GetButtonStyle(i) & TBBS_CHECKBOX, TBBS_CHECKBOX) << i;
    EXPECT_FALSE(editor.m_toolBar2.GetToolBarCtrl().IsButtonEnabled(wevo_cmd::kCalcAndOpen));
    // Click reports false for a disabled button, and the owner's output counter shows that no
    // command got through.
    EXPECT_FALSE(Click(wevo_cmd::kCalcAndOpen));
    EXPECT_EQ(owner.outputs, 0);
    EXPECT_EQ(editor.m_comboStyle.GetCount(), 10);
    EXPECT_EQ(editor.m_comboSize.GetCount(), 13);
    EXPECT_EQ(editor.m_comboZoom.GetCount(), 19);
    EXPECT_EQ(editor.m_comboZoom.GetCurSel(), 9);
    EXPECT_FALSE(IsWindowVisible(editor.m_btnMain.m_hWnd));
}

TEST_F(EditorBasics, EnterAndEscapeNeverCloseTheEditor) {
    // With the focus on a tool bar the keys are not typed into the text. A dialog would by default
    // take Enter as OK and Escape as Cancel and close.
    ui.Focus(editor.m_toolBar1.m_hWnd);
    ui.Key(VK_RETURN);
    ui.Key(VK_ESCAPE);
    EXPECT_TRUE(IsWindowVisible(editor.m_hWnd));
}

TEST_F(EditorBasics, FontSizeTakesEffectOnlyWhenChosenFromTheList) {
    TypeAtEnd("Text");
    SelectText("Text");
    // Writing into the box's edit field alone must not format anything; only the choice from the
    // list does.
    ui.SetText(editor.m_comboSize.m_hWnd, "14");
    EXPECT_NE(CRichEditDriver::CharFormatAt(Rich(), 1).yHeight, 280);
    SelectText("Text");
    ASSERT_TRUE(ui.Choose(editor.m_comboSize.m_hWnd, "14"));
    // yHeight is in twips, twenty to the point, so 14 points are 280.
    EXPECT_EQ(CRichEditDriver::CharFormatAt(Rich(), 1).yHeight, 280);
}

TEST_F(EditorBasics, ZoomByPercentStaysOnResizeWhilePageWidthFollows) {
    ASSERT_TRUE(ui.Choose(editor.m_comboZoom.m_hWnd, "150 %"));
    EXPECT_EQ(editor.m_editor.GetZoomPercent(), 150);
    editor.MoveWindow(0, 0, 900, 500);
    EXPECT_EQ(editor.m_editor.GetZoomPercent(), 150);
    // The first entry is the page width. Its percentage is worked out from the window, so it has
    // to fall when the width shrinks from 900 to 500, while the chosen 150 % stayed fixed above.
    ASSERT_TRUE(ui.Choose(editor.m_comboZoom.m_hWnd, 0));
    const int before = editor.m_editor.GetZoomPercent();
    editor.MoveWindow(0, 0, 500, 500);
    EXPECT_LT(editor.m_editor.GetZoomPercent(), before);
}

TEST_F(EditorBasics, F9MarksAFormulaAndF5CalculatesIt) {
    TypeAtEnd("a = 4");
    rich.Key(Rich(), VK_RETURN);
    // The input uses a decimal comma and the placeholder #.## sets two decimals after a point: 4 *
    // 2,5 is written as 10.00 in place of the placeholder.
    rich.Type(Rich(), "b = a*2,5 = #.##");
    rich.Select(Rich(), 0, static_cast<LONG>(Text().size()));
    // F9 works on the selection, so everything typed is selected first. A formula is marked by its
    // text colour, which is what the next check reads.
    Press(VK_F9);
    EXPECT_EQ(CRichEditDriver::CharFormatAt(Rich(), 1).crTextColor, editor.m_editor.FormulaColor);
    EXPECT_TRUE(editor.m_toolBar1.GetToolBarCtrl().IsButtonChecked(wevo_cmd::kFormula));
    Press(VK_F5);
    EXPECT_NE(Text().find("b = a*2,5 = 10.00"), std::string::npos) << Text() << "\n" << Rtf();
    double b = 0.0;
    // The result also has to be known to the owner's parser as the variable b, not just to appear
    // in the text.
    ASSERT_TRUE(owner.parser.Evaluate("b", &b));
    EXPECT_DOUBLE_EQ(b, 10.0);
    // The calculated text is stored with the document.
    EXPECT_NE(std::string(data.rtf.GetText()).find("10.00"), std::string::npos);
}

TEST_F(EditorBasics, CalculatingRestoresTheSelection) {
    TypeAtEnd("Text");
    rich.Select(Rich(), 1, 3);
    // F5 runs over the whole document, but the user's selection from 1 to 3 must be the same
    // afterwards.
    Press(VK_F5);
    long start = 0, end = 0;
    editor.m_editor.GetSelection(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
}

TEST_F(EditorBasics, NewTableThroughTheTableDialog) {
    // The answer to the dialog is set up before the click, because the click itself runs the modal
    // dialog to its end.
    ui.OnModal(11503, [&](CDialog& d) {
        ui.SetText(CUiDriver::Item(d.m_hWnd, 11550), "3");
        ui.SetText(CUiDriver::Item(d.m_hWnd, 11549), "2");
        // The counts are applied with 1021 before OK is pressed.
        ui.Click(CUiDriver::Item(d.m_hWnd, 1021));
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    ASSERT_TRUE(Click(wevo_cmd::kNewTable));
    std::vector<COleRichEditCtrl::CRtfTableRow> rows;
    const std::string rtf = Rtf();
    ASSERT_EQ(ParseTableRows(rtf.c_str(), rows), 3);
    EXPECT_EQ(rows[0].m_nCells, 2);
    EXPECT_EQ(data.tableProp.nCol, 2);
    EXPECT_EQ(data.tableProp.nRow, 3);
    // Cutting down to two columns keeps the leftmost widths, 2835 and 850, which are the first two
    // of the seven-column default table. The document stores the properties as confirmed.
    EXPECT_EQ(data.tableProp.colWidths, (std::vector<int>{2835, 850}));
}

TEST_F(EditorBasics, ChangingATableNeedsASelectedTable) {
    TypeAtEnd("kein Tabellentext");
    SelectText("kein");
    // Click is true since the button is enabled; the command then ends with a message, and no
    // answer for the table dialog is set up here.
    ASSERT_TRUE(Click(wevo_cmd::kChangeTable));
    ASSERT_FALSE(ui.Boxes().empty());
    EXPECT_EQ(ui.Boxes().back().text, "Bitte zunächst die zu ändernde Tabelle markieren.");
}

TEST_F(EditorBasics, ChangingASelectedTableRewritesItsRows) {
    // The first run only confirms the dialog, so the document gets the table the dialog proposes.
    ui.OnModal(11503, [&](CDialog& d) { ui.Click(CUiDriver::Item(d.m_hWnd, IDOK)); });
    ASSERT_TRUE(Click(wevo_cmd::kNewTable));
    // From 0 to -1 selects the whole text and with it the table, which the change command needs.
    editor.m_editor.SetSelection(0, -1);
    ui.OnModal(11503, [&](CDialog& d) {
        ui.SetText(CUiDriver::Item(d.m_hWnd, 11550), "4");
        ui.Click(CUiDriver::Item(d.m_hWnd, 1021));
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    ASSERT_TRUE(Click(wevo_cmd::kChangeTable));
    std::vector<COleRichEditCtrl::CRtfTableRow> rows;
    const std::string rtf = Rtf();
    // Four rows in the whole document mean that the old table was rewritten and no second one was
    // added beside it.
    EXPECT_EQ(ParseTableRows(rtf.c_str(), rows), 4);
}

TEST_F(EditorBasics, SymbolWindowInsertsAndFollowsTheEditor) {
    TypeAtEnd("x");
    Press('S', false, false, true);  // Alt+S
    // The symbol window is created on request, and this flag tells that it exists.
    ASSERT_TRUE(editor.m_bSymbolCreated);
    CWevoDlgSymbol& symbols = editor.m_symbolDlg;
    EXPECT_TRUE(IsWindowVisible(symbols.m_hWnd));
    RECT at;
    symbols.GetWindowRect(&at);
    EXPECT_EQ(at.left, 300);
    EXPECT_EQ(at.top, 200);
    EXPECT_EQ(GetWindowText(CUiDriver::Item(symbols.m_hWnd, 11714)), "^");
    EXPECT_EQ(GetWindowText(CUiDriver::Item(symbols.m_hWnd, 11570)), "a");
    editor.m_editor.SetSelection(-1, -1);
    ui.Click(CUiDriver::Item(symbols.m_hWnd, 11570));
    const std::string text = Text();
    // The button inserts the plain letter a in the font Symbol, where it shows as alpha. The text
    // is therefore searched for "xa", and alpha + 1 steps over the x to the inserted character.
    const std::size_t alpha = text.find("xa");
    ASSERT_NE(alpha, std::string::npos);
    EXPECT_STREQ(CRichEditDriver::CharFormatAt(Rich(), static_cast<LONG>(alpha + 1)).szFaceName, "Symbol");

    // Hidden with the editor and back with it; closed by the user it stays away.
    editor.ShowWindow(SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(symbols.m_hWnd));
    editor.ShowWindow(SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(symbols.m_hWnd));
    // The focus goes into the symbol window first, so that Escape is meant for it and not for the
    // editor.
    ui.Focus(CUiDriver::Item(symbols.m_hWnd, 11570));
    ui.Key(VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(symbols.m_hWnd));
    // Hiding and showing the editor brought the window back before; after the user has closed it,
    // the same steps must not.
    editor.ShowWindow(SW_HIDE);
    editor.ShowWindow(SW_SHOW);
    EXPECT_FALSE(IsWindowVisible(symbols.m_hWnd));
}

// A size increase that does not read is named when a symbol is to be inserted, and nothing is
// inserted until it is mended.
TEST_F(EditorBasics, SymbolWindowNamesASizeThatDoesNotRead) {
    TypeAtEnd("x");
    editor.ShowSymbolDialog();
    CWevoDlgSymbol& symbols = editor.m_symbolDlg;
    const HWND size = CUiDriver::Item(symbols.m_hWnd, 1001);
    const std::string message =
        "Texthöhe der Sonderzeichen vergrößern um: Die Eingabe „groß“ ist keine ganze Zahl.";
    const std::size_t boxes = ui.Boxes().size();
    // The answer is set up before the click, which brings up the message box and waits for it.
    ui.OnMessageBox(message, IDOK);
    ui.SetText(size, "groß");
    editor.m_editor.SetSelection(-1, -1);
    ui.Click(CUiDriver::Item(symbols.m_hWnd, 11570));
    ASSERT_EQ(ui.Boxes().size(), boxes + 1);
    EXPECT_EQ(ui.Boxes().back().text, message);
    EXPECT_EQ(Text().find("xa"), std::string::npos);
    // The focus moves to the field in question and its text stays as typed, so the user can
    // correct it.
    EXPECT_EQ(GetFocus(), size);
    EXPECT_EQ(GetWindowText(size), "groß");
    ui.SetText(size, "4");
    editor.m_editor.SetSelection(-1, -1);
    ui.Click(CUiDriver::Item(symbols.m_hWnd, 11570));
    // The count is still one above the start, so the valid size caused no further message.
    EXPECT_EQ(ui.Boxes().size(), boxes + 1);
    EXPECT_NE(Text().find("xa"), std::string::npos);
    EXPECT_EQ(symbols.m_nSizeIncrease, 4);
}

TEST_F(EditorBasics, SymbolWindowSpinStaysWithinItsRange) {
    editor.ShowSymbolDialog();
    CWevoDlgSymbol& symbols = editor.m_symbolDlg;
    HWND spin = CUiDriver::Item(symbols.m_hWnd, 1003);
    // Forty steps up would pass the upper end, so the value stops at 32; forty steps down from
    // there stop at 0 and not at -8.
    ui.Spin(spin, 40);
    EXPECT_EQ(GetWindowText(CUiDriver::Item(symbols.m_hWnd, 1001)), "32");
    ui.Spin(spin, -40);
    EXPECT_EQ(GetWindowText(CUiDriver::Item(symbols.m_hWnd, 1001)), "0");
}

TEST_F(EditorBasics, SearchAndReplaceKeepTheirSettingsInTheDocument) {
    TypeAtEnd("alt und alt");
    ui.OnModal(11511, [&](CDialog& d) {
        ui.SetText(CUiDriver::Item(d.m_hWnd, 11557), "alt");
        ui.SetText(CUiDriver::Item(d.m_hWnd, 11563), "neu");
        ui.Click(CUiDriver::Item(d.m_hWnd, 11565));  // all
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    // The click runs the dialog, in which "alt und alt" becomes "neu und neu" in one go; the terms
    // then have to be found in data.
    ASSERT_TRUE(Click(wevo_cmd::kReplace));
    EXPECT_NE(Text().find("neu und neu"), std::string::npos) << Text();
    EXPECT_EQ(data.searchStr, "alt");
    EXPECT_EQ(data.replaceStr, "neu");
    EXPECT_EQ(data.bDirection, 1);

    // Find with the whole text starts at the top, downwards, whatever was chosen.
    ui.OnModal(11510, [&](CDialog& d) {
        ui.SetText(CUiDriver::Item(d.m_hWnd, 11557), "neu");
        ui.Click(CUiDriver::Item(d.m_hWnd, 11560));
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    ASSERT_TRUE(Click(wevo_cmd::kFind));
    long start = 0, end = 0;
    editor.m_editor.GetSelection(start, end);
    // Three characters is the length of "neu", so the hit itself is selected, and it is the first
    // one in the text.
    EXPECT_EQ(end - start, 3);
    EXPECT_EQ(static_cast<std::size_t>(start), Text().find("neu"));
    // The direction clicked in this search is not stored; the document keeps the 1 from before.
    EXPECT_EQ(data.bDirection, 1);
    // F3 finds the next one with the stored settings.
    Press(VK_F3);
    editor.m_editor.GetSelection(start, end);
    // The search goes on behind the first hit, and in "neu und neu" the second one starts 8
    // characters later.
    EXPECT_EQ(static_cast<std::size_t>(start), Text().rfind("neu"));
}

TEST_F(EditorBasics, DeleteAllAsksFirst) {
    TypeAtEnd("bleibt");
    // Message answer and menu choice are set up first, because the right click runs through menu
    // and question in one call. A part of the message text is enough to match.
    ui.OnMessageBox("gesamte Text", IDNO);
    ui.OnMenu("Alles Löschen");
    ui.RightClick(Rich());
    EXPECT_NE(Text().find("bleibt"), std::string::npos);
    ui.OnMessageBox("gesamte Text", IDYES);
    ui.OnMenu("Alles Löschen");
    ui.RightClick(Rich());
    EXPECT_EQ(Text().find("bleibt"), std::string::npos);
}

TEST_F(EditorBasics, ContextMenuOffersThePositionVariables) {
    owner.parser.SetVariable("Lasten\\q", "Streckenlast", "kN/m", 3.0);
    // The menu is closed without a choice; the driver still keeps its entries for the check below.
    ui.OnMenuDismiss();
    ui.RightClick(Rich());
    ASSERT_FALSE(ui.Menus().empty());
    bool found = false;
    // An entry counts when its path starts with the submenu for taking over values and its id is
    // 410 or higher.
    for (const MenuItemView& item : ui.Menus().back().items)
        if (item.path.rfind("Wertübernahme\\", 0) == 0 && item.id >= 410) found = true;
    EXPECT_TRUE(found);
}

TEST_F(EditorBasics, PageBreakAndIndents) {
    TypeAtEnd("x");
    Press(VK_RETURN, false, true);
    EXPECT_NE(Text().find("[Seitenumbruch]"), std::string::npos);
    // The caret goes to the start, so the indent acts on the first paragraph, the one checked at
    // position 0.
    rich.Select(Rich(), 0, 0);
    ASSERT_TRUE(Click(wevo_cmd::kIndent));
    ASSERT_TRUE(Click(wevo_cmd::kIndent));
    // Two steps of 567 twips, about 1 cm each.
    EXPECT_EQ(CRichEditDriver::ParaFormatAt(Rich(), 0).dxStartIndent, 1134);
    rich.Select(Rich(), 0, 0);
    // One step more than was indented: the third must leave the indent at 0 instead of making it
    // negative.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Click(wevo_cmd::kOutdent));
    EXPECT_EQ(CRichEditDriver::ParaFormatAt(Rich(), 0).dxStartIndent, 0);
}

TEST_F(EditorBasics, SettingsDialogEditsTheFirstPage) {
    // The page number is set straight in data; the dialog has to show it and to write the new one
    // back on OK.
    data.iPage = 3;
    ui.OnModal(103, [&](CDialog& d) {
        EXPECT_EQ(GetWindowText(CUiDriver::Item(d.m_hWnd, 1025)), "3");
        ui.SetText(CUiDriver::Item(d.m_hWnd, 1025), "5");
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    ASSERT_TRUE(Click(wevo_cmd::kSettings));
    EXPECT_EQ(data.iPage, 5);
}

}  // namespace

namespace {

TEST_F(EditorBasics, AMissingFreeTextTemplateIsReportedNotThrown) {
    TypeAtEnd("bleibt");
    // Deleting everything needs this template, so with the file gone the confirmed command runs
    // into the error.
    std::filesystem::remove(folders.install() + "/Vorlagen/Freie Textvorlage.rtf");
    ui.OnMessageBox("gesamte Text", IDYES);
    ui.OnMenu("Alles Löschen");
    ui.RightClick(Rich());
    ASSERT_FALSE(ui.Boxes().empty());
    // The question came first, so the last box is the report, and it has to name the file.
    EXPECT_NE(ui.Boxes().back().text.find("Freie Textvorlage.rtf"), std::string::npos);
    EXPECT_TRUE(IsWindow(editor.m_hWnd));
}

TEST_F(EditorBasics, ControlWheelShowsTheEditorsZoomInTheZoomBox) {
    ASSERT_TRUE(ui.Choose(editor.m_comboZoom.m_hWnd, "100 %"));
    // The zoom is set directly and the wheel message sent afterwards, so the box has to take the
    // value the editor reports. The high word 120 is one notch of the wheel.
    editor.m_editor.SetZoomPercent(120);
    editor.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, 120), 0);
    EXPECT_EQ(editor.m_comboZoom.GetCurSel(), editor.m_comboZoom.FindStringExact(-1, "120 %"));
}

TEST(EditorTextFile, WritesTheTextWholeOrLeavesTheFileAsItWas) {
    TempDir dir;
    const std::string file = dir / "notiz.txt";
    // Both kinds of line end and an umlaut are in the text, so any conversion on writing would
    // show in the comparison.
    const std::string text = "Zeile ä\r\nzweite\n";
    EXPECT_TRUE(WriteTextFile(file, text));
    EXPECT_EQ(TempDir::Read(file), text);
    EXPECT_TRUE(WriteTextFile(file, "kurz"));  // replaced whole, no rest of the longer text
    EXPECT_EQ(TempDir::Read(file), "kurz");

    std::filesystem::create_directory(dir / "ordner");
    // One path lies in a folder that does not exist, the other is itself a folder; neither can be
    // written as a file.
    const std::string refused[] = {dir / "fehlt/notiz.txt", dir / "ordner"};
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(WriteTextFile(path, text));
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "ordner"));
    EXPECT_FALSE(std::filesystem::exists(dir / "fehlt"));
    // The listing is compared as a whole, so a helper file left behind by a write would be noticed
    // too.
    EXPECT_EQ(TempDir::Names(dir.path()), (std::vector<std::string>{"notiz.txt", "ordner"}));
}

}  // namespace

// The connection library's main input dialog and preview as the host drives them: through
// the interface call, with positions of the examples.
#include "modules/kesbran/shell/zarn_dlg.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/calcdoc/sheet/var_def.h"
#include "framework/helpers/tree_paths.h"
#include "framework/loads/combinations/lk_dlg.h"
#include "framework/loads/combinations/lk_resources.h"
#include "framework/loads/import_dialogs/dlg_import_val.h"
#include "framework/loads/import_dialogs/import_dialog_resources.h"
#include "framework/position/call_interface.h"
#include "framework/ui/dlg_allg.h"
#include "framework/ui/resize_ctrl.h"
#include "modules/kesbran/dialogs/aus_steu.h"
#include "modules/kesbran/dialogs/zarn_norm_steu.h"
#include "modules/kesbran/pages/a_einstg_h1.h"
#include "modules/kesbran/pages/a_ergs_h1.h"
#include "modules/kesbran/pages/a_geom1_h1.h"
#include "modules/kesbran/pages/a_last_h1.h"
#include "modules/kesbran/pages/d_einstg_h3.h"
#include "modules/kesbran/pages/d_ergs_h3.h"
#include "modules/kesbran/pages/da_auskl_h8.h"
#include "modules/kesbran/pages/k_last_h10.h"
#include "modules/kesbran/shell/kesbran_entries.h"
#include "modules/kesbran/shell/kesbran_preview.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/button.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/win/format.h"
#include "platform/win/shell.h"
#include "tests/modules/host_dialog_fixture.h"
#include "tests/modules/kesbran/shell/shell_fixture.h"
#include "tests/support/build_paths.h"

namespace {

// The fixture is set up with the concrete dialog and preview classes and with the interface
// routine linked into the test. That is why these tests can look into m_data, the tabs and the
// graphs directly, while their calls still take the host's way.
class ZarnDlgHost : public HostDialogFixture<CZarnDlg, CKesbranPreview, KesbranInterface> {};

// A hanger has five tabs, 0 to 4, and starts on 2, its geometry. The first title is asked from the
// dialog's data instead of being written out, so the test holds whatever text that function
// returns.
TEST_F(ZarnDlgHost, OpensAHangerOnItsGeometryTab) {
    SetData(Open("hanger_h1.zvx"));
    EXPECT_EQ(TabTitles(), (std::vector<std::string>{m_dialog->m_data.GetVortextTabTitle(), "Steuerwerte",
                                                     "Geometrie", "Lasten", "Ergebnisse"}));
    EXPECT_EQ(m_dialog->Tabs().GetCurSel(), 2);
    EXPECT_TRUE(m_dialog->IsWindowVisible());
    EXPECT_EQ(m_dialog->GetParent(), &m_host);
    EXPECT_EQ(m_preview->GetParent(), &m_host);
}

// The start tab depends on the type: a roof opens on tab 1, a hanger on 2. Going from seven tabs
// back to five shows that the row is rebuilt for the new type and that no roof tab is left behind
// the hanger's results.
TEST_F(ZarnDlgHost, RoofPositionsHaveSevenTabsAndOpenOnTheSettings) {
    SetData(Open("roof_h8.zvx"));
    EXPECT_EQ(TabTitles(),
              (std::vector<std::string>{m_dialog->m_data.GetVortextTabTitle(), "Steuerwerte", "Firstpunkt",
                                        "Kehlbalkenanschluss", "Ausklinkung", "Fußpunkt", "Ergebnisse"}));
    EXPECT_EQ(m_dialog->Tabs().GetCurSel(), 1);
    // and back to a hanger: the same five tabs as before
    SetData(Open("hanger_h1.zvx"));
    EXPECT_EQ(m_dialog->Tabs().GetItemCount(), 5);
    EXPECT_EQ(m_dialog->Tabs().GetItemText(4), "Ergebnisse");
}

TEST_F(ZarnDlgHost, SettingTheSameDocumentAgainKeepsTheTabs) {
    const ZVHANDLE document = Open("hanger_h1.zvx");
    SetData(document);
    CUiDriver driver;
    // Tab 3 is chosen because it is not the hanger's start tab; a rebuilt row would fall back to 2
    // and give itself away.
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 3));
    SetData(document);
    // not rebuilt, not reselected: the user's tab stays
    EXPECT_EQ(m_dialog->Tabs().GetCurSel(), 3);
    EXPECT_EQ(m_dialog->Tabs().GetItemCount(), 5);
}

// No position has been set here, so this is the state right after creation. Of the three views
// only the one of tab 1 may be visible, and the print button stays hidden because it belongs to
// the document view.
TEST_F(ZarnDlgHost, PreviewOpensOnTheTwoDimensionalView) {
    EXPECT_EQ(m_preview->m_tab.GetItemCount(), 3);
    EXPECT_EQ(m_preview->m_tab.GetCurSel(), 1);
    EXPECT_TRUE(m_preview->m_graph2D.IsWindowVisible());
    EXPECT_FALSE(m_preview->m_graph3D.IsWindowVisible());
    EXPECT_FALSE(m_preview->m_document.IsWindowVisible());
    EXPECT_FALSE(m_preview->GetDlgItem(CModulePreview::kPrintButton)->IsWindowVisible());
    // the graphs are the preview's child controls, where a user's click lands
    EXPECT_EQ(CUiDriver::Item(*m_preview, CModulePreview::kGraph2D), m_preview->m_graph2D.GetSafeHwnd());
    EXPECT_EQ(CUiDriver::Item(*m_preview, CModulePreview::kGraph3D), m_preview->m_graph3D.GetSafeHwnd());
}

TEST_F(ZarnDlgHost, ActionsRefuseAWindowThatIsNoConnectionDialog) {
    const ZVHANDLE document = Open("hanger_h1.zvx");
    // SetData answers 1 even for a window of the wrong kind, so its return value does not show the
    // refusal. The last check does: the real dialog is still bound to no document.
    EXPECT_EQ(Call("SetData", {{"CWnd*", Pointer(&m_host)}, {"int", document}}), 1);
    EXPECT_EQ(Call("CreateEmptyDoc", {{"CWnd*", Pointer(&m_host)}}), 0);
    // a preview needs the library's input dialog
    EXPECT_EQ(
        Call("CreatePreviewDlg", {{"CWnd*", Pointer(&m_host)}, {"CWnd*", Pointer(&m_host)}, {"BOOL", 1}}), 0);
    EXPECT_EQ(Call("CreatePreviewDlg", {{"CWnd*", Pointer(&m_host)}, {"CWnd*", 0}, {"BOOL", 1}}), 0);
    EXPECT_EQ(m_dialog->m_data.BoundDocument(), 0);
}

TEST_F(ZarnDlgHost, AnnotationsFollowTheTabUpToTheRoofsLastTab) {
    const ZVHANDLE roof = Open("roof_h8.zvx");
    SetData(roof);
    CUiDriver driver;
    // Each tab gets a text with its own number, so a text stored under the wrong index would show
    // up on reading. The flag 1 stores the text for the selected tab, while 0 fetches it.
    for (int tab = 0; tab < m_dialog->Tabs().GetItemCount(); ++tab) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), tab));
        std::string text = "Notiz " + std::to_string(tab);
        EXPECT_EQ(
            Call("Annotation", {{"CWnd*", Pointer(m_dialog)}, {"CString*", Pointer(&text)}, {"BOOL", 1}}), 1);
    }
    // Until this call the texts are held by the dialog; GetData writes them into the document,
    // which the fresh CZarnData then reads without any help from the dialog.
    GetData(roof);
    // read back into a fresh position: every tab's text is kept, the roof's last ones too
    CZarnData reread;
    reread.ReadData(roof);
    // At least seven, not exactly seven: a roof keeps eight texts although it shows only tabs 0 to
    // 6.
    ASSERT_GE(reread.m_annotations.size(), 7u);
    for (std::size_t tab = 0; tab < 7; ++tab)
        EXPECT_EQ(reread.m_annotations[tab], "Notiz " + std::to_string(tab));
}

TEST_F(ZarnDlgHost, AnnotationWithoutASelectedTabLeavesTheText) {
    // With the selection at -1 there is no index to fetch a text by. The call still answers 1, and
    // the caller's string must come back as it was, not emptied.
    m_dialog->Tabs().SetCurSel(-1);
    std::string text = "unverändert";
    EXPECT_EQ(Call("Annotation", {{"CWnd*", Pointer(m_dialog)}, {"CString*", Pointer(&text)}, {"BOOL", 0}}),
              1);
    EXPECT_EQ(text, "unverändert");
}

TEST_F(ZarnDlgHost, GetDataOfAnotherDocumentWritesNothing) {
    const ZVHANDLE shown = Open("hanger_h1.zvx");
    SetData(shown);
    const ZVHANDLE other = Open("dowel_circle_h3.zvx");
    // The whole root is printed, not just the input, so a change to the program name, version or
    // results would be noticed too.
    const std::string before = DocumentPrint(ZVDOM_GetRootElement(other));
    GetData(other);
    EXPECT_EQ(DocumentPrint(ZVDOM_GetRootElement(other)), before);
}

TEST_F(ZarnDlgHost, HelpKeyOpensTheHelpDocumentOnce) {
    SetData(Open("hanger_h1.zvx"));
    std::vector<ShellRequest> requests;
    const ShellHandler previous = SetShellHandler([&](const ShellRequest& r) { requests.push_back(r); });
    CUiDriver driver;
    // The key goes to the control that has the focus, so the focus is put on a control inside the
    // dialog first. Exactly one request may follow, even if the key passes through several windows
    // on its way.
    driver.Focus(m_dialog->Tabs());
    driver.Key(VK_F1);
    SetShellHandler(previous);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].verb, "open");
    EXPECT_NE(requests[0].file.find("Hilfe ZV-ZARN und ZV-ZIDO.pdf"), std::string::npos);
}

// The constant tables: every page named by a tab row exists in the slot table and is of the
// row's type, and every type has exactly one page per tab and variant.
TEST(ZarnDlgTables, TabRowsNameSlotsOfTheirOwnType) {
    // The tables are static, so this test needs neither fixture nor window. The number of slots is
    // fixed at 46 and must be changed here when a page is added or removed.
    const auto slots = CZarnDlg::Slots();
    EXPECT_EQ(slots.size(), 46u);
    for (const STabPage& row : CZarnDlg::TabPageTable()) {
        SCOPED_TRACE(std::string(row.type) + " tab " + std::to_string(row.tab));
        // The range is asserted, not just expected, because the slot is used as an index right
        // afterwards.
        ASSERT_GE(row.slot, 0);
        ASSERT_LT(row.slot, static_cast<int>(slots.size()));
        // the H7 variant "über Querpressung" borrows the compression page
        const std::string owner = slots[static_cast<std::size_t>(row.slot)].type;
        EXPECT_TRUE(owner == row.type || (std::string(row.type) == "H7" && owner == "H9"));
        // Compares each row with all the others. Two rows may share type and tab only if their
        // variant differs; otherwise the choice of the page would be ambiguous. Comparing
        // addresses keeps a row from being matched with itself.
        for (const STabPage& other : CZarnDlg::TabPageTable()) {
            if (&other != &row && std::string(other.type) == row.type && other.tab == row.tab) {
                EXPECT_NE(other.variant, row.variant);
            }
        }
    }
    for (const STabRow& row : CZarnDlg::TabRowTable()) {
        // Counting starts at 2 for the two leading tabs, the position's and the control values,
        // which the titles do not contain. A hanger has three titles, which gives 5 tabs and
        // results on tab 4; a roof has five, which gives 7 and 6. The limit is tested before the
        // title is read, so a completely filled row without a closing null is not overrun.
        int count = 2;
        while (count - 2 < kMaxModuleTabs && row.titles[count - 2]) ++count;
        EXPECT_EQ(row.resultsTab, count - 1);
        // The fallback tab is shown when the results cannot be, so it has to lie before the
        // results tab; for a hanger that is 2 against 4.
        EXPECT_LT(row.fallbackTab, row.resultsTab);
    }
}

TEST_F(ZarnDlgHost, HangerDrawsIntoTheShownPreviewOnly) {
    SetData(Open("hanger_h1.zvx"));
    EXPECT_FALSE(m_preview->m_graph2D.Objects().empty());
    // hidden by the host: a tab change draws nothing
    m_preview->ShowWindow(SW_HIDE);
    // Emptied by hand, because the objects of the earlier drawing would otherwise hide whether the
    // tab change drew anything.
    m_preview->m_graph2D.Clear();
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 3));
    EXPECT_TRUE(m_preview->m_graph2D.Objects().empty());
    m_preview->ShowWindow(SW_SHOW);
    // Another tab change is made after showing the preview, as the test expects the new drawing
    // from that change and does not rely on ShowWindow for it.
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 2));
    EXPECT_FALSE(m_preview->m_graph2D.Objects().empty());
}

TEST_F(ZarnDlgHost, PreviewOfTheCurrentTypeWritesThePagesInputFirst) {
    const ZVHANDLE document = Open("hanger_h1.zvx");
    SetData(document);
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    // The click changes only the page's control; no SetData, GetData or tab change follows. The
    // code 3 found in the document below must therefore have been written by RedrawCurrent.
    driver.Click(CUiDriver::Item(*m_dialog->Page(0), CAEinstg::kCode3));
    // the drawing reads the document: the code the user chose is in it already
    m_dialog->m_data.RedrawCurrent(0);
    EXPECT_EQ(ZVDOM_GetInt(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input"), "Norm"), 3);
}

// No document has been set, so no position has supplied any annotation texts. Storing under index
// 4 must still work, and the text is fetched into a second string so that the first cannot stand
// in for the answer.
TEST_F(ZarnDlgHost, AnnotationOfAHighTabBeforeAnyPositionIsKept) {
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 4));
    std::string text = "Ergebnisnotiz";
    Call("Annotation", {{"CWnd*", Pointer(m_dialog)}, {"CString*", Pointer(&text)}, {"BOOL", 1}});
    std::string back;
    Call("Annotation", {{"CWnd*", Pointer(m_dialog)}, {"CString*", Pointer(&back)}, {"BOOL", 0}});
    EXPECT_EQ(back, "Ergebnisnotiz");
}

TEST_F(ZarnDlgHost, RoofAnnotationsSurviveAHangerReadBefore) {
    SetData(Open("hanger_h1.zvx"));
    const ZVHANDLE roof = Open("roof_h8.zvx");
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(roof), "input");
    // A hanger keeps five texts, indices 0 to 4, so 6 and 7 are exactly the ones lost if the roof
    // were read into a list still sized for the hanger. They are put into the document before
    // SetData, as the dialog has to read them.
    ZVDOM_SetString(input, "annotation_6", "Ergebnisse des Dachs");
    ZVDOM_SetString(input, "annotation_7", "achte");
    SetData(roof);
    ASSERT_GE(m_dialog->m_data.m_annotations.size(), 8u);
    EXPECT_EQ(m_dialog->m_data.m_annotations[6], "Ergebnisse des Dachs");
    GetData(roof);
    // The input element is looked up again after writing, so the check does not depend on whether
    // GetData keeps or replaces the element.
    const ZVHANDLE written = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(roof), "input");
    EXPECT_EQ(ZVDOM_GetString(written, "annotation_6"), "Ergebnisse des Dachs");
    EXPECT_EQ(ZVDOM_GetString(written, "annotation_7"), "achte");
}

TEST_F(ZarnDlgHost, ARememberedTabBeyondTheRowOpensTheStartTab) {
    const ZVHANDLE hanger = Open("hanger_h1.zvx");
    SetData(hanger);
    // as left on the roof's last tab under the same handle
    m_dialog->m_data.RememberTab(6);
    // Another document has to come in between: setting the same one twice in a row leaves the tabs
    // alone and would not consult the remembered tab.
    SetData(Open("dowel_circle_h3.zvx"));
    SetData(hanger);
    EXPECT_EQ(m_dialog->Tabs().GetCurSel(), 2);
}

TEST_F(ZarnDlgHost, EmptyDocumentAndPositionDescription) {
    const std::int64_t document = Call("CreateEmptyDoc", {{"CWnd*", Pointer(m_dialog)}});
    ASSERT_NE(document, 0);
    m_documents.push_back(document);
    // The new document is bound to the dialog by the call itself, without a SetData.
    EXPECT_EQ(m_dialog->m_data.BoundDocument(), document);
    EXPECT_NE(ZVDOM_GetRootElement(document), 0);
    std::string text = "Pfette Achse 3";
    Call("PosAnnotation", {{"CWnd*", Pointer(m_dialog)}, {"CString*", Pointer(&text)}, {"BOOL", 1}});
    std::string back;
    Call("PosAnnotation", {{"CWnd*", Pointer(m_dialog)}, {"CString*", Pointer(&back)}, {"BOOL", 0}});
    EXPECT_EQ(back, "Pfette Achse 3");
    EXPECT_EQ(m_dialog->m_data.m_strPosDesc, "Pfette Achse 3");
}

TEST_F(ZarnDlgHost, ThreeDimensionalViewIsKeptAndRestoredByItsCommands) {
    SetData(Open("hanger_h1.zvx"));
    // Only the leading values are given; the language fills the rest of the sixteen with zeros.
    const float turned[16] = {30.0f, 20.0f, 500.0f, 0.0f, 0.0f, 1.0f};
    m_preview->m_graph3D.SetView3D(turned);
    // Command 1 keeps the current view and command 2 brings it back. The view is changed to 90,
    // 45, 800 in between, so reading 30, 20, 500 afterwards proves the restore and not merely an
    // unchanged view.
    m_preview->OnGraphEvent(GraphEvent{CModulePreview::kGraph3D, kGraphEvent3DCommand, 1});
    const float other[16] = {90.0f, 45.0f, 800.0f, 0.0f, 0.0f, 1.0f};
    m_preview->m_graph3D.SetView3D(other);
    m_preview->OnGraphEvent(GraphEvent{CModulePreview::kGraph3D, kGraphEvent3DCommand, 2});
    float now[16] = {};
    m_preview->m_graph3D.GetView3D(now);
    EXPECT_FLOAT_EQ(now[0], 30.0f);
    EXPECT_FLOAT_EQ(now[1], 20.0f);
    EXPECT_FLOAT_EQ(now[2], 500.0f);
    // another command changes nothing
    m_preview->OnGraphEvent(GraphEvent{CModulePreview::kGraph3D, kGraphEvent3DCommand, 3});
    m_preview->m_graph3D.GetView3D(now);
    EXPECT_FLOAT_EQ(now[0], 30.0f);
}

TEST_F(ZarnDlgHost, RoofPreviewOfAPageWithoutItsDetailIsEmptyAndAStaleIndexGoesBack) {
    SetData(Open("roof_h8.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 4));  // notched supports
    CDach& roof = m_dialog->m_data.m_Roof;
    EXPECT_FALSE(m_preview->m_graph2D.Objects().empty());
    // an index beyond the list (the kind shrank meanwhile) draws the first detail
    roof.SetDetailCount(ERoofKind::Notch, 2);
    roof.IAk = 7;
    m_preview->m_graph2D.Clear();
    roof.UpdatePreview(-1, -1);
    EXPECT_EQ(roof.IAk, 0);
    EXPECT_FALSE(m_preview->m_graph2D.Objects().empty());
    // no detail of the page's kind: both views emptied, nothing drawn
    roof.SetDetailCount(ERoofKind::Notch, 0);
    // The graph is deliberately not cleared by the test this time: it still holds the detail drawn
    // above, so it can be empty only if UpdatePreview removes the old drawing before it finds
    // nothing to draw.
    roof.UpdatePreview(-1, -1);
    EXPECT_TRUE(m_preview->m_graph2D.Objects().empty());
}

}  // namespace

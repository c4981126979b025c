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
#include "modules/kesbran/pages/ae_einstg_h1.h"
#include "modules/kesbran/pages/k_last_h10.h"
#include "modules/kesbran/pages/pages_h1.h"
#include "modules/kesbran/pages/pages_h3.h"
#include "modules/kesbran/pages/roof_pages.h"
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

class ZarnDlgHost : public HostDialogFixture<CZarnDlg, CKesbranPreview, KesbranInterface> {};

TEST_F(ZarnDlgHost, OpensAHangerOnItsGeometryTab) {
    SetData(Open("hanger_h1.zvx"));
    EXPECT_EQ(TabTitles(), (std::vector<std::string>{m_dialog->m_data.GetVortextTabTitle(), "Steuerwerte",
                                                     "Geometrie", "Lasten", "Ergebnisse"}));
    EXPECT_EQ(m_dialog->Tabs().GetCurSel(), 2);
    EXPECT_TRUE(m_dialog->IsWindowVisible());
    EXPECT_EQ(m_dialog->GetParent(), &m_host);
    EXPECT_EQ(m_preview->GetParent(), &m_host);
}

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
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 3));
    SetData(document);
    // not rebuilt, not reselected: the user's tab stays
    EXPECT_EQ(m_dialog->Tabs().GetCurSel(), 3);
    EXPECT_EQ(m_dialog->Tabs().GetItemCount(), 5);
}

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
    for (int tab = 0; tab < m_dialog->Tabs().GetItemCount(); ++tab) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), tab));
        std::string text = "Notiz " + std::to_string(tab);
        EXPECT_EQ(
            Call("Annotation", {{"CWnd*", Pointer(m_dialog)}, {"CString*", Pointer(&text)}, {"BOOL", 1}}), 1);
    }
    GetData(roof);
    // read back into a fresh position: every tab's text is kept, the roof's last ones too
    CZarnData reread;
    reread.ReadData(roof);
    ASSERT_GE(reread.m_annotations.size(), 7u);
    for (std::size_t tab = 0; tab < 7; ++tab)
        EXPECT_EQ(reread.m_annotations[tab], "Notiz " + std::to_string(tab));
}

TEST_F(ZarnDlgHost, AnnotationWithoutASelectedTabLeavesTheText) {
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
    const std::string before = DocumentPrint(ZVDOM_GetRootElement(other));
    GetData(other);
    EXPECT_EQ(DocumentPrint(ZVDOM_GetRootElement(other)), before);
}

TEST_F(ZarnDlgHost, HelpKeyOpensTheHelpDocumentOnce) {
    SetData(Open("hanger_h1.zvx"));
    std::vector<ShellRequest> requests;
    const ShellHandler previous = SetShellHandler([&](const ShellRequest& r) { requests.push_back(r); });
    CUiDriver driver;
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
    const auto slots = CZarnDlg::Slots();
    EXPECT_EQ(slots.size(), 46u);
    for (const STabPage& row : CZarnDlg::TabPageTable()) {
        SCOPED_TRACE(std::string(row.type) + " tab " + std::to_string(row.tab));
        ASSERT_GE(row.slot, 0);
        ASSERT_LT(row.slot, static_cast<int>(slots.size()));
        // the H7 variant "über Querpressung" borrows the compression page
        const std::string owner = slots[static_cast<std::size_t>(row.slot)].type;
        EXPECT_TRUE(owner == row.type || (std::string(row.type) == "H7" && owner == "H9"));
        for (const STabPage& other : CZarnDlg::TabPageTable()) {
            if (&other != &row && std::string(other.type) == row.type && other.tab == row.tab) {
                EXPECT_NE(other.variant, row.variant);
            }
        }
    }
    for (const STabRow& row : CZarnDlg::TabRowTable()) {
        int count = 2;
        while (count - 2 < kMaxModuleTabs && row.titles[count - 2]) ++count;
        EXPECT_EQ(row.resultsTab, count - 1);
        EXPECT_LT(row.fallbackTab, row.resultsTab);
    }
}

class ZarnSettingsPage : public ZarnDlgHost {
protected:
    CAEinstg& Page() { return *static_cast<CAEinstg*>(m_dialog->Page(0)); }
    HWND Control(int id) { return CUiDriver::Item(Page(), id); }
};

TEST_F(ZarnSettingsPage, CodeAnnexAndCrossTimberReachTheDocument) {
    const ZVHANDLE document = Open("hanger_h1.zvx");
    SetData(document);
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    ASSERT_TRUE(Page().IsWindowVisible());
    driver.Click(Control(CAEinstg::kCodeNad));
    ASSERT_TRUE(driver.Choose(Control(CAEinstg::kAnnex), "Deutschland"));
    driver.Click(Control(CAEinstg::kCrossTimber));
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 2));
    GetData(document);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
    EXPECT_EQ(ZVDOM_GetInt(input, "Norm"), 2);
    EXPECT_EQ(ZVDOM_GetInt(input, "NAD"), 1);
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    EXPECT_EQ(ZVDOM_GetInt(anschluss, "Querholz"), 1);
    // a cross timber with no bore in the beam axis hangs from the cross timber
    EXPECT_EQ(ZVDOM_GetInt(anschluss, "Bohrung"), 2);
}

struct SCodeCase {
    int radio;
    int norm;
    int nad;
    int picture;
    bool annexEnabled;
};
const SCodeCase kCodes[] = {
    {CAEinstg::kCode0, 0, 0, 26054, false},  {CAEinstg::kCode1, 1, 0, 26054, false},
    {CAEinstg::kCode2, 2, 0, 26055, false},  {CAEinstg::kCode3, 3, 0, 26056, false},
    {CAEinstg::kCodeNad, 2, 1, 26058, true},
};

TEST_F(ZarnSettingsPage, EachCodeShowsItsPictureAlone) {
    SetData(Open("hanger_h1.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    for (const SCodeCase& c : kCodes) {
        SCOPED_TRACE(c.radio);
        driver.Click(Control(c.radio));
        EXPECT_EQ(m_dialog->m_data.m_aufh.Norm, c.norm);
        EXPECT_EQ(m_dialog->m_data.m_aufh.NAD, c.nad);
        for (const int picture : {26054, 26055, 26056, 26058, 26059})
            EXPECT_EQ(::IsWindowVisible(Control(picture)) != FALSE, picture == c.picture) << picture;
        EXPECT_EQ(::IsWindowEnabled(Control(CAEinstg::kAnnex)) != FALSE, c.annexEnabled);
    }
}

TEST_F(ZarnSettingsPage, LeavingTheOldCodeResetsLoadDurationsAndSaysSo) {
    SetData(Open("hanger_h1.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    driver.Click(Control(CAEinstg::kCode0));
    bool loaded = false;
    for (CALoad& load : m_dialog->m_data.m_aufh.m_loads) {
        load.HZ = 3;
        for (const CDouble* v :
             {&load.Nb, &load.Qz, &load.My, &load.Nq, &load.Qq, &load.Mq, &load.Ab, &load.Aq})
            loaded = loaded || v->GetValue() != 0.0;
    }
    const std::size_t before = driver.Boxes().size();
    driver.Click(Control(CAEinstg::kCode3));
    for (const CALoad& load : m_dialog->m_data.m_aufh.m_loads) EXPECT_EQ(load.HZ, 0);
    // one message exactly when a load was entered
    ASSERT_EQ(driver.Boxes().size(), before + (loaded ? 1u : 0u));
    if (loaded) {
        EXPECT_EQ(driver.Boxes().back().text,
                  "Bitte prüfen Sie die Eingabewerte der Lastdauer der einzelnen Lasten.");
    }
}

TEST_F(ZarnSettingsPage, BoreAndCrossTimberSwitchesFollowEachOther) {
    SetData(Open("hanger_h1.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    CAufh& hanger = m_dialog->m_data.m_aufh;
    ASSERT_EQ(hanger.Bohrung, 0);
    driver.Click(Control(CAEinstg::kBore));
    EXPECT_EQ(hanger.Bohrung, 1);
    driver.Click(Control(CAEinstg::kCrossTimber));
    EXPECT_EQ(hanger.Bohrung, 1);
    driver.Click(Control(CAEinstg::kBore));
    EXPECT_EQ(hanger.Bohrung, 2);
    driver.Click(Control(CAEinstg::kCrossTimber));
    EXPECT_EQ(hanger.Bohrung, 0);
}

TEST_F(ZarnSettingsPage, OtherTypesPagesNeitherLoadNorSave) {
    SetData(Open("dowel_circle_h3.zvx"));
    Page().m_nCode = 3;
    EXPECT_TRUE(Page().UpdateData(TRUE));
    EXPECT_NE(m_dialog->m_data.m_dkreis.Norm, 3);
    EXPECT_FALSE(Page().IsWindowVisible());
}

TEST_F(ZarnDlgHost, HangerDrawsIntoTheShownPreviewOnly) {
    SetData(Open("hanger_h1.zvx"));
    EXPECT_FALSE(m_preview->m_graph2D.Objects().empty());
    // hidden by the host: a tab change draws nothing
    m_preview->ShowWindow(SW_HIDE);
    m_preview->m_graph2D.Clear();
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 3));
    EXPECT_TRUE(m_preview->m_graph2D.Objects().empty());
    m_preview->ShowWindow(SW_SHOW);
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 2));
    EXPECT_FALSE(m_preview->m_graph2D.Objects().empty());
}

TEST_F(ZarnDlgHost, PreviewOfTheCurrentTypeWritesThePagesInputFirst) {
    const ZVHANDLE document = Open("hanger_h1.zvx");
    SetData(document);
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    driver.Click(CUiDriver::Item(*m_dialog->Page(0), CAEinstg::kCode3));
    // the drawing reads the document: the code the user chose is in it already
    m_dialog->m_data.RedrawCurrent(0);
    EXPECT_EQ(ZVDOM_GetInt(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input"), "Norm"), 3);
}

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
    ZVDOM_SetString(input, "annotation_6", "Ergebnisse des Dachs");
    ZVDOM_SetString(input, "annotation_7", "achte");
    SetData(roof);
    ASSERT_GE(m_dialog->m_data.m_annotations.size(), 8u);
    EXPECT_EQ(m_dialog->m_data.m_annotations[6], "Ergebnisse des Dachs");
    GetData(roof);
    const ZVHANDLE written = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(roof), "input");
    EXPECT_EQ(ZVDOM_GetString(written, "annotation_6"), "Ergebnisse des Dachs");
    EXPECT_EQ(ZVDOM_GetString(written, "annotation_7"), "achte");
}

TEST_F(ZarnSettingsPage, HelpKeyOnAPageOpensTheHelpDocumentOnce) {
    SetData(Open("hanger_h1.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    std::vector<ShellRequest> requests;
    const ShellHandler previous = SetShellHandler([&](const ShellRequest& r) { requests.push_back(r); });
    driver.Focus(Control(CAEinstg::kCrossTimber));
    driver.Key(VK_F1);
    SetShellHandler(previous);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].verb, "open");
    EXPECT_NE(requests[0].file.find("Hilfe ZV-ZARN und ZV-ZIDO.pdf"), std::string::npos);
}

TEST_F(ZarnDlgHost, ARememberedTabBeyondTheRowOpensTheStartTab) {
    const ZVHANDLE hanger = Open("hanger_h1.zvx");
    SetData(hanger);
    // as left on the roof's last tab under the same handle
    m_dialog->m_data.RememberTab(6);
    SetData(Open("dowel_circle_h3.zvx"));
    SetData(hanger);
    EXPECT_EQ(m_dialog->Tabs().GetCurSel(), 2);
}

TEST_F(ZarnDlgHost, EmptyDocumentAndPositionDescription) {
    const std::int64_t document = Call("CreateEmptyDoc", {{"CWnd*", Pointer(m_dialog)}});
    ASSERT_NE(document, 0);
    m_documents.push_back(document);
    EXPECT_EQ(m_dialog->m_data.BoundDocument(), document);
    EXPECT_NE(ZVDOM_GetRootElement(document), 0);
    std::string text = "Pfette Achse 3";
    Call("PosAnnotation", {{"CWnd*", Pointer(m_dialog)}, {"CString*", Pointer(&text)}, {"BOOL", 1}});
    std::string back;
    Call("PosAnnotation", {{"CWnd*", Pointer(m_dialog)}, {"CString*", Pointer(&back)}, {"BOOL", 0}});
    EXPECT_EQ(back, "Pfette Achse 3");
    EXPECT_EQ(m_dialog->m_data.m_strPosDesc, "Pfette Achse 3");
}

// Which output switches the dialog offers follows the hanger's bore and cross timber.
struct SOutputCase {
    int button;
    int bohrung;
    int crossTimber;
    unsigned char graphic;
    int subKind;
};
const SOutputCase kOutputCases[] = {
    {CAEinstg::kNumeric, 0, 0, 0, 3},
    {CAEinstg::kGraphic, 1, 0, 1, 1},
    {CAEinstg::kGraphic, 2, 1, 1, 2},
    {CAEinstg::kGraphic, 2, 0, 1, 3},
};

TEST_F(ZarnSettingsPage, OutputButtonsOpenTheSwitchesOfTheHanger) {
    SetData(Open("hanger_h1.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    for (const SOutputCase& c : kOutputCases) {
        SCOPED_TRACE(std::to_string(c.button) + " Bohrung " + std::to_string(c.bohrung));
        m_dialog->m_data.m_aufh.Bohrung = c.bohrung;
        m_dialog->m_data.m_aufh.m_members[1].Exist = c.crossTimber;
        bool opened = false;
        driver.OnModal("CAusSteu", [&](CDialog& dialog) {
            opened = true;
            const auto& switches = static_cast<CAusSteu&>(dialog);
            EXPECT_EQ(switches.m_bGrafik, c.graphic);
            EXPECT_EQ(switches.m_nSubKind, c.subKind);
            EXPECT_EQ(switches.m_pBasis, &m_dialog->m_data.m_aufh);
            dialog.EndDialog(IDCANCEL);
        });
        driver.Click(Control(c.button));
        EXPECT_TRUE(opened);
    }
}

TEST_F(ZarnSettingsPage, CodeControlValuesEditTheHanger) {
    SetData(Open("hanger_h1.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    bool opened = false;
    driver.OnModal("CZarnNormSteu", [&](CDialog& dialog) {
        opened = true;
        EXPECT_EQ(static_cast<CZarnNormSteu&>(dialog).m_pBasis, &m_dialog->m_data.m_aufh);
        dialog.EndDialog(IDOK);
    });
    driver.Click(Control(CAEinstg::kNormSteu));
    EXPECT_TRUE(opened);
}

TEST_F(ZarnSettingsPage, GeneralSettingsCancelledStillTakeThePositionsFirstPage) {
    SetData(Open("hanger_h1.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    m_dialog->m_data.SetFirstPage(7);
    m_dialog->m_data.m_aufh.pageNr = 1;
    bool opened = false;
    driver.OnModal("CDlgAllg", [&](CDialog& dialog) {
        opened = true;
        dialog.EndDialog(IDCANCEL);
    });
    driver.Click(Control(CAEinstg::kGeneral));
    EXPECT_TRUE(opened);
    EXPECT_EQ(m_dialog->m_data.m_aufh.pageNr, 7);
}

TEST_F(ZarnSettingsPage, PagesFollowThePageAreaWhenTheDialogIsResized) {
    SetData(Open("hanger_h1.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    for (const SIZE size : {SIZE{900, 500}, SIZE{1100, 700}}) {
        SCOPED_TRACE(size.cx);
        m_dialog->MoveWindow(0, 0, size.cx, size.cy);
        RECT area{};
        RECT page{};
        GetRectInParent(*m_dialog, CUiDriver::Item(*m_dialog, CModuleMainDlg::kPageFrame), &area);
        GetRectInParent(*m_dialog, Page().GetSafeHwnd(), &page);
        EXPECT_EQ(page.left, area.left);
        EXPECT_EQ(page.top, area.top);
        EXPECT_EQ(page.right, area.right);
        EXPECT_EQ(page.bottom, area.bottom);
        RECT client{};
        m_dialog->GetClientRect(&client);
        // the page area keeps its margins to the dialog's edges
        EXPECT_LT(area.right, client.right);
        EXPECT_LT(area.bottom, client.bottom);
        EXPECT_GT(area.right - area.left, client.right / 2);
    }
}

TEST_F(ZarnDlgHost, ThreeDimensionalViewIsKeptAndRestoredByItsCommands) {
    SetData(Open("hanger_h1.zvx"));
    const float turned[16] = {30.0f, 20.0f, 500.0f, 0.0f, 0.0f, 1.0f};
    m_preview->m_graph3D.SetView3D(turned);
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
    CDach& roof = m_dialog->m_data.m_dach;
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
    roof.UpdatePreview(-1, -1);
    EXPECT_TRUE(m_preview->m_graph2D.Objects().empty());
}

TEST_F(ZarnDlgHost, RoofPicksBringTheirInputIntoFocus) {
    SetData(Open("roof_h8.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 4));
    auto* page = dynamic_cast<CDaAuskl*>(m_dialog->Page(m_dialog->SlotOnTab(4)));
    ASSERT_NE(page, nullptr);
    struct Case {
        int id;
        CZEVGridCtrl* grid;
        int row;
    };
    const Case cases[] = {
        {75, &page->m_purlin, page->m_purlin.RowOfItem(CGeomBasisGrid::kItemWidth)},
        {71, &page->m_rafter, page->m_rafter.RowOfItem(CGeomBasisGrid::kItemHeight)},
        {73, &page->m_rafter, page->m_rafter.RowOfItem(CGeomBasisGrid::kItemAngle)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        m_dialog->m_data.OnViewPick(c.id);
        int row = -1, col = -1;
        ASSERT_TRUE(c.grid->GetFocusCell(row, col));
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(col, 1);
    }
    // a load value: its column in the focused load row
    page->m_loads.GotoCell(2, 1);
    m_dialog->m_data.OnViewPick(79);
    int row = -1, col = -1;
    ASSERT_TRUE(page->m_loads.GetFocusCell(row, col));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 3);
    // the focused load row is the preview's load case
    EXPECT_EQ(m_dialog->FocusedLoadRow("H8"), 2);
}

// The hanger's pages after the settings: geometry (slot 1), loads (slot 2), results (slot 3).
class ZarnHangerPages : public ZarnDlgHost {
protected:
    template <class Page>
    Page& At(int slot) {
        return *static_cast<Page*>(m_dialog->Page(slot));
    }
    CAGeom1& Geometry() { return At<CAGeom1>(1); }
    CALast& Loads() { return At<CALast>(2); }
    CAErgs& Results() { return At<CAErgs>(3); }
    CAufh& Hanger() { return m_dialog->m_data.m_aufh; }
    // The hanger hung in the beam axis (every beam load column open) with `n` load cases,
    // typed into the load grid as a user does; the loads tab stays shown.
    void OpenWithCases(int n) {
        SetData(Open("hanger_h1.zvx"));
        ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
        driver.Click(CUiDriver::Item(At<CAEinstg>(0), CAEinstg::kBore));
        ASSERT_EQ(Hanger().Bohrung, 1);
        ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 3));
        for (int row = 1; row <= n; ++row)
            ASSERT_TRUE(cells.TypeIntoCell(Loads().m_grid, row, 1, std::to_string(10 * row)));
    }
    // The results page shown on the results the position holds (as the results tab shows it
    // after its calculation).
    void ShowResults() {
        m_dialog->m_data.ReadViewResults();
        Results().ShowWindow(SW_SHOW);
    }
    CUiDriver driver;
    CGridDriver cells{driver};
    BoxRecorder boxes;  // after the driver: the boxes come here
};

TEST_F(ZarnHangerPages, GeometryGridsShowTheSampleAndTakeATypedHeight) {
    const ZVHANDLE document = Open("hanger_h1.zvx");
    SetData(document);
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 2));
    ASSERT_TRUE(Geometry().IsWindowVisible());
    CGeomBasisGrid& beam = Geometry().m_geometry[0];
    const int height = beam.RowOfItem(CGeomBasisGrid::kItemHeight);
    EXPECT_DOUBLE_EQ(beam.GetCDouble(height, 1).GetValue(), Hanger().m_members[0].h.GetValue());
    for (CGeomBasisGrid& grid : Geometry().m_geometry)
        EXPECT_GT(grid.GetRowCount(), 0) << grid.GetMemberCode();
    EXPECT_EQ(Geometry().m_fasteners.GetInt(Geometry().m_fasteners.RowOf(CVerbBasisGrid::kRowAlong), 1),
              Hanger().m_group.AnzF);
    ASSERT_TRUE(cells.TypeIntoCell(beam, height, 1, "24", CellEditEnd::Tab));
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 3));
    GetData(document);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(ZVDOM_FindFirstChild(input, "balken_0"), "h"), 24.0);
}

TEST_F(ZarnHangerPages, APickOfABeamLoadFocusesItsColumnInTheFocusedCase) {
    OpenWithCases(3);
    CLastBasisGrid& grid = Loads().m_grid;
    grid.GotoCell(3, 1);
    m_dialog->m_data.OnViewPick(19);
    EXPECT_EQ(grid.GetFocusRow(), 3);
    EXPECT_EQ(grid.GetFocusColumn(), 3);
    // a geometry element while the loads are shown: its page is hidden, nothing moves
    m_dialog->m_data.OnViewPick(2);
    EXPECT_EQ(grid.GetFocusRow(), 3);
    EXPECT_EQ(grid.GetFocusColumn(), 3);
}

TEST_F(ZarnHangerPages, APickOnTheGeometryPageFocusesTheGridRow) {
    SetData(Open("hanger_h1.zvx"));
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 2));
    m_dialog->m_data.OnViewPick(9);  // the strap's length
    CGeomBasisGrid& strap = Geometry().m_geometry[3];
    EXPECT_EQ(strap.GetFocusRow(), strap.RowOfItem(CGeomBasisGrid::kItemLength));
    EXPECT_EQ(strap.GetFocusColumn(), 1);
}

TEST_F(ZarnHangerPages, ResultsTreeDrawsTheChosenCaseAndFormatsThePartsValues) {
    OpenWithCases(3);
    ShowResults();
    ASSERT_TRUE(Results().IsWindowVisible());
    CTreeCtrl& tree = Results().m_tree;
    ASSERT_TRUE(driver.SelectPath(tree, "Ergebnisse\\Lastfall 3"));
    EXPECT_EQ(Results().m_nPicture, 12);
    EXPECT_EQ(Results().m_nPictureCase, 3);
    // every entry hidden for a case item
    for (int row = 0; row < Results().m_grid.GetRowCount(); ++row)
        EXPECT_FALSE(Results().m_grid.IsRowShown(row));
    ASSERT_TRUE(driver.SelectPath(tree, "Ergebnisse\\Extremale Ergebnisse\\Schraubenbolzen"));
    CSimpleGrid& grid = Results().m_grid;
    std::size_t bolt = 0;
    for (std::size_t i = 0; i < Hanger().m_boltNames.size(); ++i)
        if (Hanger().m_boltNames[i] == Hanger().m_strBolt) bolt = i;
    EXPECT_EQ(grid.GetItemText(8, 1), Format("%.2lf cm²", Hanger().m_boltAreas[bolt]));
    const int decisive = Hanger().m_mass[10];
    ASSERT_GE(decisive, 0);
    ASSERT_LT(decisive, static_cast<int>(Hanger().m_results.size()));
    EXPECT_EQ(grid.GetItemText(29, 1),
              Format("%.2lf%%", 100 * Hanger().m_results[static_cast<std::size_t>(decisive)].rel_N_Blz));
    // picks while the results are shown change nothing
    ASSERT_TRUE(driver.SelectPath(tree, "Ergebnisse\\Lastfall 3"));
    m_dialog->m_data.OnViewPick(19);
    m_dialog->m_data.OnViewPick(2);
    EXPECT_TRUE(Results().IsWindowVisible());
    EXPECT_TRUE(Hanger().ResultsShown);
}

TEST_F(ZarnHangerPages, DecisiveCasesBeyondTheListsShowNothingAndDrawNothing) {
    OpenWithCases(1);
    ShowResults();
    ASSERT_TRUE(Results().IsWindowVisible());
    for (int& k : Hanger().m_mass) k = 1000;
    for (int part = CAErgs::kBeamPart; part <= CAErgs::kFastenerPart; ++part) {
        SCOPED_TRACE(part);
        for (int row = 0; row < Results().m_grid.GetRowCount(); ++row) Results().m_grid.ShowRow(row, FALSE);
        Results().ShowPart(part, 0, true);
        EXPECT_EQ(Results().m_nPicture, -1);
        // the bolts' stress area is no case's; every other value stays hidden
        for (int row = 8; row < Results().m_grid.GetRowCount(); ++row) {
            if (part != CAErgs::kBoltPart) {
                EXPECT_FALSE(Results().m_grid.IsRowShown(row)) << row;
            }
        }
    }
    Results().ShowPart(CAErgs::kBeamPart, 7, false);
    EXPECT_EQ(Results().m_nPicture, -1);
}

TEST_F(ZarnHangerPages, LoadGridAppendsRefusesAndDeletes) {
    OpenWithCases(2);
    ASSERT_EQ(Hanger().m_loads.size(), 4u);  // two typed, the empty one after them, element 0
    EXPECT_EQ(Hanger().m_results.size(), Hanger().m_loads.size());
    CLastBasisGrid& grid = Loads().m_grid;
    boxes.texts.clear();
    ASSERT_TRUE(cells.TypeIntoCell(grid, 1, 1, "-5"));
    EXPECT_DOUBLE_EQ(Hanger().m_loads[1].Nb.GetValue(), -5.0);  // a normal force keeps its sign
    EXPECT_TRUE(boxes.texts.empty());
    grid.OnRowMenuCommand(2, 1, 1);
    EXPECT_EQ(Hanger().m_loads.size(), 3u);
    EXPECT_EQ(Hanger().m_results.size(), 3u);
    grid.OnRowMenuCommand(2, 1, 1);
    grid.OnRowMenuCommand(1, 1, 1);
    EXPECT_EQ(Hanger().m_loads.size(), 2u);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Dieser Lastfall kann nicht gelöscht werden.");
}

// The index of the tab with this title; -1 for none.
int TabIndex(const std::vector<std::string>& titles, const char* title) {
    const auto it = std::find(titles.begin(), titles.end(), title);
    return it == titles.end() ? -1 : static_cast<int>(it - titles.begin());
}

// A position of the project beside the hanger that exports the value "A".
void WriteExportingPosition(const std::string& file, double value) {
    const ZVHANDLE doc = ZVDOM_CreateDoc("root");
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVDOM_SetString(root, "progname", "ZARN");
    ZVDOM_SetString(root, "modulename", "H1");
    const ZVHANDLE v = ZVDOM_AddChildElement(ZVDOM_AddChildElement(root, "exports"), "value");
    ZVDOM_SetString(v, "desc", "A");
    ZVDOM_SetString(v, "varName", "A");
    ZVDOM_SetString(v, "unit", "kN");
    ZVDOM_SetDouble(v, "val", value);
    ASSERT_TRUE(ZVDOM_SaveDocAs(doc, file));
    ZVDOM_CloseDoc(doc);
}

// The project folder (the current one) holds the open position and P1 while the test runs.
class ProjectFolder {
public:
    explicit ProjectFolder(const std::string& folder) : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~ProjectFolder() { std::filesystem::current_path(m_previous); }

private:
    std::filesystem::path m_previous;
};

// P1's "A" chosen in the value-transfer dialog, which is then ended with `answer`.
void ChooseP1AndEnd(CUiDriver& driver, CDialog& d, int answer) {
    auto& dialog = static_cast<CDlgImportVal&>(d);
    // as a selection of P1 in the list, which offers only the programs that the process's
    // registry knows
    dialog.ShowExports("P1.zvx");
    ASSERT_TRUE(driver.DoubleClickPath(dialog.tree, "A [kN] =  12.50"));
    driver.Click(CUiDriver::Item(dialog.m_hWnd, answer));
}

// The names of the imported values of the position's variable sheet.
std::vector<std::string> SheetImports(CZarnData& data) {
    std::vector<std::string> names;
    for (const auto& e : data.m_varDef.entries)
        if (e && e->type == CVarDef::kImpVal)
            names.push_back(CVarDef::GetImpValName(static_cast<const CVarDef::CVarDefImpVal&>(*e).impVal));
    return names;
}

TEST_F(ZarnHangerPages, ValueTransferTakesTheChosenValueOverOnlyOnOk) {
    const ProjectFolder project(folders.user());
    WriteExportingPosition("P1.zvx", 12.5);
    const ZVHANDLE document = Open("hanger_h1.zvx");
    // the support force of the load case was entered as a formula over P1's value
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
    const ZVHANDLE loadCase = ZVDOM_FindFirstChild(input, "lasten_0");
    ZVDOM_SetString(ZVDOM_AddChildElement(loadCase, "Ab"), "exp", "P1_A");
    SetData(document);
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 3));
    CLastBasisGrid& grid = Loads().m_grid;
    constexpr int kSupportForce = 4;
    const std::string before = grid.GetItemText(1, kSupportForce);  // P1_A is not known yet
    ASSERT_NE(before, "12.50 kN");
    for (const int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        int opened = 0;
        driver.OnModal(kImportValTemplate, [&](CDialog& d) {
            ++opened;
            ChooseP1AndEnd(driver, d, answer);
        });
        driver.Click(CUiDriver::Item(Loads(), CALast::kTransfer));
        EXPECT_EQ(opened, 1);
        const bool taken = answer == IDOK;
        EXPECT_EQ(SheetImports(m_dialog->m_data),
                  taken ? std::vector<std::string>{"P1\\P1_A"} : std::vector<std::string>{});
        EXPECT_EQ(grid.GetItemText(1, kSupportForce), taken ? "12.50 kN" : before);
    }
    GetData(document);
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(ZVDOM_FindFirstChild(input, "lasten_0"), "Ab"), 12.5);
}

// Every loads page with the button: the value-transfer dialog opens on the position's sheet,
// Cancel leaves the sheet alone, OK takes the chosen value into it.
TEST_F(ZarnDlgHost, EveryLoadsPageWithTheButtonTakesValuesOver) {
    struct Case {
        const char* sample;
        const char* design;  // the glued-in rods' loads page follows "Design"
        int button;
    };
    const Case cases[] = {
        {"hanger_h1.zvx", nullptr, CALast::kTransfer},  {"step_joint_h6.zvx", nullptr, 26050},
        {"beam_support_h7.zvx", nullptr, 26049},        {"compression_h9.zvx", nullptr, 26100},
        {"glued_rods_h10.zvx", "0", CKLast::kTransfer}, {"glued_rods_h10.zvx", "1", 26313},
    };
    const ProjectFolder project(folders.user());
    WriteExportingPosition("P1.zvx", 12.5);
    CUiDriver driver;
    BoxRecorder boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + (c.design ? c.design : ""));
        const ZVHANDLE document = Open(c.sample);
        if (c.design) {
            const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
            ZVDOM_SetString(ZVDOM_FindFirstChild(input, "anschluss"), "Design", c.design);
        }
        SetData(document);
        const int tab = TabIndex(TabTitles(), "Lasten");
        ASSERT_GE(tab, 0);
        ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), tab));
        CModulePage* page = m_dialog->Page(m_dialog->SlotOnTab(tab));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->IsWindowVisible());
        for (const int answer : {IDCANCEL, IDOK}) {
            SCOPED_TRACE(answer);
            int opened = 0;
            driver.OnModal(kImportValTemplate, [&](CDialog& d) {
                ++opened;
                ChooseP1AndEnd(driver, d, answer);
            });
            driver.Click(CUiDriver::Item(*page, c.button));
            EXPECT_EQ(opened, 1);
            EXPECT_EQ(SheetImports(m_dialog->m_data),
                      answer == IDOK ? std::vector<std::string>{"P1\\P1_A"} : std::vector<std::string>{});
            EXPECT_TRUE(page->IsWindowVisible());
        }
    }
}

// The glued-in rods' actions dialog: the last action deleted, then Cancel or OK pressed.
TEST_F(ZarnDlgHost, GluedRodsActionsDialogKeepsTheActionsOnCancelAndTakesTheEditOnOk) {
    SetData(Open("glued_rods_h10.zvx"));
    const int tab = TabIndex(TabTitles(), "Lasten");
    ASSERT_GE(tab, 0);
    CUiDriver driver;
    CGridDriver cells{driver};
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), tab));
    CModulePage* page = m_dialog->Page(m_dialog->SlotOnTab(tab));
    ASSERT_NE(dynamic_cast<CKLast*>(page), nullptr);
    ExpectActionsDialogCancelKeepsAndOkTakes(driver, cells, m_dialog->m_data.m_lkData,
                                             [&] { driver.Click(CUiDriver::Item(*page, CKLast::kActions)); });
}

class ZarnCirclePages : public ZarnDlgHost {
protected:
    CDEinstg& Settings() { return *static_cast<CDEinstg*>(m_dialog->Page(8)); }
    CDErgs& Results() { return *static_cast<CDErgs*>(m_dialog->Page(11)); }
    CDKreis& Circle() { return m_dialog->m_data.m_dkreis; }
    CUiDriver driver;
    BoxRecorder boxes;
};

TEST_F(ZarnCirclePages, VerificationHidesTheDesignTarget) {
    SetData(Open("dowel_circle_h3.zvx"));
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    const HWND target = CUiDriver::Item(Settings(), CDEinstg::kTarget);
    driver.Click(CUiDriver::Item(Settings(), CDEinstg::kVerification));
    EXPECT_TRUE(Circle().Nachweis);
    EXPECT_FALSE(::IsWindowVisible(target));
    driver.Click(CUiDriver::Item(Settings(), CDEinstg::kDesign));
    EXPECT_FALSE(Circle().Nachweis);
    EXPECT_TRUE(::IsWindowVisible(target));
    ASSERT_TRUE(driver.Choose(target, "Durchmesser"));
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 2));
    EXPECT_EQ(Circle().BemAuf, 2);
}

TEST_F(ZarnCirclePages, DesignedNumberIsTakenOverWholeAndClearedOnLeaving) {
    SetData(Open("dowel_circle_h3.zvx"));
    m_dialog->m_data.ReadViewResults();
    Results().ShowWindow(SW_SHOW);
    ASSERT_TRUE(Results().IsWindowVisible());
    // a design of the number whose governing result asks for 7.6 fasteners
    Circle().Nachweis = false;
    Circle().BemAuf = 1;
    ASSERT_FALSE(Circle().m_results.empty());
    ASSERT_FALSE(Circle().m_results[0].dowels.empty());
    Circle().m_results[0].dowels[0].verb.erfn = 7.6;
    Results().ShowWindow(SW_HIDE);
    EXPECT_EQ(Circle().m_group.Anz, 0);
    Results().ShowWindow(SW_SHOW);
    EXPECT_EQ(Circle().m_group.AnzF, 7);
    EXPECT_EQ(Circle().m_group.Anz, 7);
    Results().ShowWindow(SW_HIDE);
    EXPECT_EQ(Circle().m_group.Anz, 0);
    EXPECT_EQ(Circle().m_group.AnzF, 7);
}

}  // namespace

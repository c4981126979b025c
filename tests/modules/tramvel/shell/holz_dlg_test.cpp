// The member library's main input dialog and preview as the host drives them: through the
// interface call, with copies of the example positions; the preview's wall tools on the storey's
// plan. Each page's own behaviour is tested in tests/modules/tramvel/pages.
#include "modules/tramvel/shell/holz_dlg.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/loads/combinations/lk_data.h"
#include "framework/loads/combinations/lk_dlg.h"
#include "framework/loads/combinations/lk_resources.h"
#include "framework/loads/import_dialogs/import_dialog_resources.h"
#include "framework/position/call_interface.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/tramvel/dialogs/massiv_dlg_t2.h"
#include "modules/tramvel/dialogs/norm_steu_t1.h"
#include "modules/tramvel/dialogs/steu_t2.h"
#include "modules/tramvel/pages/einst_q1.h"
#include "modules/tramvel/pages/gesch_t2.h"
#include "modules/tramvel/shell/tramvel_entries.h"
#include "modules/tramvel/shell/tramvel_preview.h"
#include "platform/gridctrl/grid_cell.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/vistrom/testing/graph_driver.h"
#include "platform/win/format.h"
#include "platform/win/shell.h"
#include "tests/modules/host_dialog_fixture.h"
#include "tests/modules/tramvel/holz_dlg_host.h"
#include "tests/support/build_paths.h"

namespace {

struct OpenCase {
    const char* example;
    Texts tabs;
    int startTab;
};

const OpenCase kOpenCases[] = {
    {"composite_q1.zvx", {"Steuerwerte", "Geometrie", "Lasten", "Ergebnisse"}, 1},
    {"composite_q2.zvx", {"Steuerwerte", "Geometrie", "Lasten", "Ergebnisse"}, 1},
    {"wall_panel.zvx", {"Steuerwerte", "Geometrie", "Lasten", "Ergebnisse"}, 2},
    {"storey_t2.zvx",
     {"Steuerwerte", "Geschoss", "Materialien", "Rippen", "Verbindungsmittel", "Tafelbezogene Lasten",
      "Globale Lasten", "Ergebnisse"},
     1},
};

TEST_F(HolzDlgHost, OpensEachModuleWithItsTabsOnItsStartTab) {
    for (const OpenCase& c : kOpenCases) {
        SCOPED_TRACE(c.example);
        SetData(Open(c.example));
        Texts expected{m_dialog->m_data.GetVortextTabTitle()};
        expected.insert(expected.end(), c.tabs.begin(), c.tabs.end());
        EXPECT_EQ(TabTitles(), expected);
        EXPECT_EQ(m_dialog->Tabs().GetCurSel(), c.startTab);
        EXPECT_TRUE(m_dialog->IsWindowVisible());
        EXPECT_EQ(m_dialog->GetParent(), &m_host);
    }
}

TEST_F(HolzDlgHost, SettingTheSameDocumentAgainKeepsTheTabs) {
    const ZVHANDLE document = Open("composite_q1.zvx");
    SetData(document);
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
    SetData(document);
    EXPECT_EQ(m_dialog->Tabs().GetCurSel(), 3);
    EXPECT_EQ(m_dialog->Tabs().GetItemCount(), 5);
}

TEST_F(HolzDlgHost, EveryTabOfTheStoreyKeepsItsAnnotationAfterASection) {
    // the dialog read a section first: its reset sized the list for five tabs
    SetData(Open("composite_q1.zvx"));
    const ZVHANDLE storey = Open("storey_t2.zvx");
    SetData(storey);
    ASSERT_EQ(m_dialog->Tabs().GetItemCount(), 9);
    for (int tab = 0; tab < 9; ++tab) {
        SCOPED_TRACE(tab);
        // the host asks for the selected tab's text; no page needs to show for it
        m_dialog->Tabs().SetCurSel(tab);
        Annotate("Notiz " + std::to_string(tab));
    }
    GetData(storey);
    // a data object that read a section before reads all nine back
    CHolzData reread;
    reread.ReadData(Open("composite_q1.zvx"));
    reread.ReadData(storey);
    ASSERT_EQ(reread.m_annotations.size(), 9u);
    for (std::size_t tab = 0; tab < 9; ++tab)
        EXPECT_EQ(reread.m_annotations[tab], "Notiz " + std::to_string(tab));
}

TEST_F(HolzDlgHost, ActionsRefuseAWindowThatIsNoMemberDialog) {
    const ZVHANDLE document = Open("composite_q1.zvx");
    EXPECT_EQ(Call("SetData", {{"CWnd*", Pointer(&m_host)}, {"int", document}}), 1);
    EXPECT_EQ(Call("CreateEmptyDoc", {{"CWnd*", Pointer(m_preview)}}), 0);
    EXPECT_EQ(
        Call("CreatePreviewDlg", {{"CWnd*", Pointer(&m_host)}, {"CWnd*", Pointer(&m_host)}, {"BOOL", 1}}), 0);
    EXPECT_EQ(m_dialog->m_data.BoundDocument(), 0);
}

TEST_F(HolzDlgHost, ThePreviewPrintsTheDocumentUnderItsOwnName) {
    // a position whose name has capitals: the document beside it keeps them
    const std::string path = folders.user() + "/Decke OG.zvx";
    std::filesystem::copy_file(SourcePath("examples/composite_q1.zvx"), path);
    const ZVHANDLE document = ZVDOM_OpenDoc(path);
    m_documents.push_back(document);
    SetData(document);
    EXPECT_EQ(m_dialog->m_data.ViewOutputFile(), folders.user() + "/Decke OG.rtf");
    EXPECT_EQ(m_preview->m_tab.GetItemCount(), 3);
    EXPECT_EQ(m_preview->m_tab.GetCurSel(), 1);
}

TEST_F(HolzDlgHost, HelpKeyOnTheSettingsPageOpensTheHelpDocument) {
    SetData(Open("composite_q1.zvx"));
    std::vector<ShellRequest> requests;
    const ShellHandler previous = SetShellHandler([&](const ShellRequest& r) { requests.push_back(r); });
    ui.Focus(SettingsItem(CH1Einst::kSectionCombo));
    ui.Key(VK_F1);
    SetShellHandler(previous);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].file.find("Hilfe ZV-ZARN und ZV-ZIDO.pdf"), std::string::npos);
}

TEST(SnapToRaster, TheNearestMultipleOnEitherSideOfZero) {
    struct Case {
        double v, raster, snapped;
    };
    const Case cases[] = {
        {12.4, 5, 10},
        {17.5, 5, 20},
        {7.5, 5, 10},
        {7.4, 5, 5},
        {0, 5, 0},
        {-8, 5, -10},
        {-7.4, 5, -5},
        {-2.4, 5, 0},
        {-12.6, 5, -15},
        {101, 25, 100},
        {3.3, 0, 3.3},
        {3.3, -5, 3.3},
        {3.3, std::nan(""), 3.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("%g with %g", c.v, c.raster));
        EXPECT_DOUBLE_EQ(SnapToRaster(c.v, c.raster), c.snapped);
    }
}

TEST_F(StoreyTools, TheWallButtonsShowOnTheStoreysPlanOnly) {
    for (const int id :
         {CTramvelPreview::kWallInput, CTramvelPreview::kWallNumber, CTramvelPreview::kRasterEdit})
        EXPECT_TRUE(IsWindowVisible(PreviewItem(*m_preview, id))) << id;
    Press(CTramvelPreview::kWallInput);
    EXPECT_TRUE(m_preview->m_bInput);
    // the 3D view ends the input, delete and thickness modes, not the change mode
    ASSERT_TRUE(ui.SelectTab(m_preview->m_tab.GetSafeHwnd(), 0));
    EXPECT_FALSE(m_preview->m_bInput);
    EXPECT_FALSE(IsWindowVisible(PreviewItem(*m_preview, CTramvelPreview::kWallInput)));
    ASSERT_TRUE(ui.SelectTab(m_preview->m_tab.GetSafeHwnd(), 1));
    Press(CTramvelPreview::kWallChange);
    ASSERT_TRUE(ui.SelectTab(m_preview->m_tab.GetSafeHwnd(), 0));
    EXPECT_TRUE(m_preview->m_bChange);
    // another page hides them
    ASSERT_TRUE(ui.SelectTab(m_preview->m_tab.GetSafeHwnd(), 1));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 0));
    EXPECT_FALSE(IsWindowVisible(PreviewItem(*m_preview, CTramvelPreview::kWallInput)));
}

TEST_F(StoreyTools, TwoClicksDrawAWallOnTheRaster) {
    const int walls = Storey().WallCount();
    Press(CTramvelPreview::kWallInput);
    // a click near (10 cm, 20 cm), as near as the pixels of this plan allow (the exact case
    // is SnapToRaster's and the edit script's)
    ASSERT_TRUE(graph.ClickAt(m_preview->m_graph2D, 11, 19));
    ASSERT_EQ(Storey().WallCount(), walls + 1);
    const CHOLZT2_Waende& w = Storey().Wall(walls + 1);
    EXPECT_DOUBLE_EQ(w.xA.GetValue(), 0.10);
    EXPECT_DOUBLE_EQ(w.yA.GetValue(), 0.20);
    EXPECT_EQ(Walls().GetRowCount(), walls + 2);
    ASSERT_TRUE(graph.ClickAt(m_preview->m_graph2D, 300, 20));
    // the end lies on the raster too, and the length follows from the stored ends
    const double xE = w.xE.GetValue() * 100, yE = w.yE.GetValue() * 100;
    EXPECT_DOUBLE_EQ(xE, SnapToRaster(xE, 5.0));
    EXPECT_DOUBLE_EQ(yE, 20.0);
    EXPECT_NEAR(w.Laenge, std::hypot(xE - 10, yE - 20), 1e-9);
    EXPECT_TRUE(m_preview->m_bFirstPending);
    EXPECT_EQ(Walls().GetItemText(walls + 1, CT2GeschGrid::kXA), "0.10 m");
}

TEST_F(StoreyTools, SwitchingTheInputOffAfterOneClickRemovesTheHalfDrawnWall) {
    const int walls = Storey().WallCount();
    Press(CTramvelPreview::kWallInput);
    ASSERT_TRUE(graph.ClickAt(m_preview->m_graph2D, 100, 100));
    ASSERT_EQ(Storey().WallCount(), walls + 1);
    Press(CTramvelPreview::kWallInput);
    EXPECT_EQ(Storey().WallCount(), walls);
    EXPECT_EQ(Walls().GetRowCount(), walls + 1);
}

TEST_F(StoreyTools, DeletingAPickedWallAsksFirst) {
    const int walls = Storey().WallCount();
    const double secondX = Storey().Wall(3).xA.GetValue();
    Press(CTramvelPreview::kWallDelete);
    ui.OnMessageBox("Sind sie sicher", IDNO);
    ASSERT_TRUE(graph.ClickPick(m_preview->m_graph2D, 102));
    EXPECT_EQ(Storey().WallCount(), walls);
    ui.OnMessageBox("Sind sie sicher", IDYES);
    ASSERT_TRUE(graph.ClickPick(m_preview->m_graph2D, 102));
    ASSERT_EQ(Storey().WallCount(), walls - 1);
    EXPECT_DOUBLE_EQ(Storey().Wall(2).xA.GetValue(), secondX);
    EXPECT_EQ(Walls().GetRowCount(), walls);
}

TEST_F(StoreyTools, AMovedWallEndTakesTheMovedWallsLabelBackNotAnotherOne) {
    CT2& st = Storey();
    st.Wall(0).mx = 7;  // the placeholder record, which no click may touch
    st.Wall(3).mx = 123;
    st.Wall(3).my = 456;
    Press(CTramvelPreview::kWallChange);
    m_dialog->m_data.OnViewPick(103);
    EXPECT_EQ(m_preview->m_nChangeState, 1);
    EXPECT_EQ(m_preview->m_nSelectedWall, 3);
    m_dialog->m_data.OnViewPick(1031);  // the start point's grip
    EXPECT_EQ(m_preview->m_nChangeState, 2);
    // a free spot of the plan: a click on a wall would pick that wall next
    ASSERT_TRUE(graph.ClickAt(m_preview->m_graph2D, 150, 300));
    EXPECT_DOUBLE_EQ(st.Wall(3).xA.GetValue(), 1.50);
    EXPECT_DOUBLE_EQ(st.Wall(3).yA.GetValue(), 3.00);
    EXPECT_EQ(m_preview->m_nChangeState, 0);
    EXPECT_EQ(st.Wall(0).mx, 7);
    // the plan put the label beside the wall again
    EXPECT_NE(st.Wall(3).mx, 123);
    EXPECT_NE(st.Wall(3).my, 456);
}

}  // namespace

// The storey's settings, panel-load and results pages and the grips of its plan, used as a
// person uses them in the input dialog and the preview the host makes.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/loads/combinations/lk_data.h"
#include "framework/loads/combinations/lk_resources.h"
#include "framework/position/call_interface.h"
#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "modules/tramvel/pages/t2_einst.h"
#include "modules/tramvel/pages/t2_ergs.h"
#include "modules/tramvel/pages/t2_gesch.h"
#include "modules/tramvel/pages/t2_last.h"
#include "modules/tramvel/pages/t2_last_h.h"
#include "modules/tramvel/shell/holz_dlg.h"
#include "modules/tramvel/shell/tramvel_entries.h"
#include "modules/tramvel/shell/tramvel_preview.h"
#include "platform/gridctrl/grid_cell.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/message_box.h"
#include "platform/ui/styles.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/vistrom/testing/graph_driver.h"
#include "platform/win/format.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/support/build_paths.h"

namespace {

std::int64_t StoreyCall(const char* action, const std::vector<std::pair<const char*, std::int64_t>>& params) {
    const ZVHANDLE call = CreateInterfaceCall(action, FALSE);
    for (const auto& [type, value] : params) AddInterfaceParam(call, type, value);
    const std::int64_t result = TramvelInterface(call);
    ZVDOM_CloseDoc(call);
    return result;
}

std::int64_t Address(const void* p) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
}

// The storey sample in the dialog and preview the host makes, on its start tab.
class StoreyPages : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, "Static", "Host", WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 1200, 800},
                                    nullptr, 0));
        m_dialog = reinterpret_cast<CHolzDlg*>(
            static_cast<std::intptr_t>(StoreyCall("CreateInputDlg", {{"CWnd*", Address(&m_host)}})));
        ASSERT_NE(m_dialog, nullptr);
        m_preview = reinterpret_cast<CTramvelPreview*>(static_cast<std::intptr_t>(StoreyCall(
            "CreatePreviewDlg", {{"CWnd*", Address(&m_host)}, {"CWnd*", Address(m_dialog)}, {"BOOL", 1}})));
        ASSERT_NE(m_preview, nullptr);
        const std::string path = folders.user() + "/storey_t2.zvx";
        std::filesystem::copy_file(SourcePath("examples/storey_t2.zvx"), path,
                                   std::filesystem::copy_options::overwrite_existing);
        m_document = ZVDOM_OpenDoc(path);
        ASSERT_NE(m_document, 0u);
        ASSERT_EQ(StoreyCall("SetData", {{"CWnd*", Address(m_dialog)}, {"int", m_document}}), 1);
    }
    void TearDown() override {
        if (m_document) ZVDOM_CloseDoc(m_document);
        for (CWnd* window : {static_cast<CWnd*>(m_preview), static_cast<CWnd*>(m_dialog)}) {
            if (!window) continue;
            window->DestroyWindow();
            delete window;
        }
        m_host.DestroyWindow();
        ShippedMaterials::TearDown();
    }
    CT2& Storey() { return m_dialog->m_data.m_T2; }
    template <class Page>
    Page& PageOf() {
        for (int slot = 0; slot < m_dialog->PageCount(); ++slot)
            if (auto* page = dynamic_cast<Page*>(m_dialog->Page(slot))) return *page;
        throw std::logic_error("no such page");
    }
    void Tab(int tab) { ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), tab)); }
    // The results page over the storey's own calculation (the results tab's run through the
    // host is the edit tests').
    CT2Ergs& CalculatedResults() {
        Storey().Calculate(m_document, false);
        m_dialog->m_data.ReadResults(m_document);
        for (int slot = 0; slot < m_dialog->PageCount(); ++slot)
            if (CModulePage* page = m_dialog->Page(slot); page && page->IsWindowVisible())
                page->ShowWindow(SW_HIDE);
        CT2Ergs& page = PageOf<CT2Ergs>();
        page.ShowWindow(SW_SHOW);
        return page;
    }

    // The shares of wall i in the horizontal loads, summed up.
    double Shares(std::size_t wall) {
        double sum = 0;
        for (const CHOLZT2_Last2Type& l : Storey().m_aLastenH)
            if (wall < l.m_aAnteile.size()) sum += std::abs(l.m_aAnteile[wall]);
        return sum;
    }

    CWnd m_host;
    CHolzDlg* m_dialog = nullptr;
    CTramvelPreview* m_preview = nullptr;
    ZVHANDLE m_document = 0;
    BoxRecorder m_boxes;
    CUiDriver ui;
    CGridDriver cells{ui};
    CGraphDriver graph{ui};
};

// ---- settings ---------------------------------------------------------------------------------

TEST_F(StoreyPages, TheSettingsPageTakesTheCodeTheAnnexAndTheWallFiles) {
    Tab(1);
    CT2Einst& page = PageOf<CT2Einst>();
    ASSERT_TRUE(page.IsWindowVisible());
    const HWND annex = CUiDriver::Item(page, CT2Einst::kAnnexCombo);
    EXPECT_FALSE(IsWindowEnabled(annex));
    EXPECT_FALSE(IsWindowEnabled(CUiDriver::Item(page, CT2Einst::kRadioSia)));
    // material indexes beyond the lists of the new code, the placeholder record's too
    Storey().Wall(1).ArtB1 = 9999;
    Storey().Wall(1).D2 = 9999;
    Storey().Wall(2).ArtR = 9999;
    Storey().Wall(0).ArtR = -3;
    ui.Click(CUiDriver::Item(page, CT2Einst::kRadioEcNad));
    EXPECT_TRUE(IsWindowEnabled(annex));
    EXPECT_EQ(Storey().Norm, 2);
    EXPECT_EQ(Storey().NAD, 1);
    EXPECT_EQ(Storey().Wall(1).ArtB1, 0);
    EXPECT_EQ(Storey().Wall(1).D2, 0);
    EXPECT_EQ(Storey().Wall(2).ArtR, 0);
    EXPECT_EQ(Storey().Wall(0).ArtR, 0);
    // DIN 1052 leaves the annex list enabled until the page is shown again
    ui.Click(CUiDriver::Item(page, CT2Einst::kRadioDin));
    EXPECT_EQ(Storey().Norm, 1);
    EXPECT_TRUE(IsWindowEnabled(annex));
    EXPECT_TRUE(IsWindowVisible(CUiDriver::Item(page, CT2Einst::kPictureDin)));
    EXPECT_FALSE(IsWindowVisible(CUiDriver::Item(page, CT2Einst::kPictureEc)));
    ui.Click(CUiDriver::Item(page, CT2Einst::kWallFilesCheck));
    EXPECT_TRUE(Storey().SaveAs);
    Tab(2);
    Tab(1);
    EXPECT_FALSE(IsWindowEnabled(annex));
    EXPECT_EQ(SendMessage(CUiDriver::Item(page, CT2Einst::kRadioDin), BM_GETCHECK), BST_CHECKED);
    EXPECT_EQ(SendMessage(CUiDriver::Item(page, CT2Einst::kWallFilesCheck), BM_GETCHECK), BST_CHECKED);
}

TEST_F(StoreyPages, ShowingTheSettingsKeepsAnAnnexTheListDoesNotOffer) {
    Tab(2);
    Storey().SetCode(2, 3);
    Tab(1);
    Tab(2);
    EXPECT_EQ(Storey().Norm, 2);
    EXPECT_EQ(Storey().NAD, 3);
    // choosing the annex of the list takes it
    Tab(1);
    ui.Click(CUiDriver::Item(PageOf<CT2Einst>(), CT2Einst::kRadioEcNad));
    EXPECT_EQ(Storey().NAD, 1);
}

TEST_F(StoreyPages, TheSettingsButtonsOpenTheStoreysDialogs) {
    Tab(1);
    CT2Einst& page = PageOf<CT2Einst>();
    struct Case {
        int button;
        int templateId;
        const char* firstRow;
    };
    const Case cases[] = {{CT2Einst::kNumericButton, kT1AusSteuTemplate, "System"},
                          {CT2Einst::kGraphicButton, kT1AusSteuTemplate, "System gesamt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstRow);
        std::string first;
        ui.OnModal(c.templateId, [&](CDialog& d) {
            auto& grid = static_cast<CGridValuesDlg&>(d).m_grid;
            for (int row = 0; row < grid.GetRowCount() && first.empty(); ++row)
                if (grid.GetRowHeight(row) > 0) first = grid.GetItemText(row, 0);
            ui.Key(VK_ESCAPE);
        });
        ui.Click(CUiDriver::Item(page, c.button));
        EXPECT_EQ(first, c.firstRow);
    }
}

// ---- panel loads ------------------------------------------------------------------------------

bool ReadOnly(CGridCtrl& grid, int row, int col) {
    return (grid.GetItemState(row, col) & GVIS_READONLY) != 0;
}

TEST_F(StoreyPages, APanelLoadTypedInGoesOnTheFirstTimberWallAndItsLoadCaseIsListedOnce) {
    CT2& st = Storey();
    st.Wall(1).Massiv = 1;  // a solid wall is not in the list
    const std::size_t before = st.m_aLasten.size();
    Tab(6);
    CT2LastGrid& grid = PageOf<CT2Last>().m_grid;
    const int last = static_cast<int>(before) + 1;
    EXPECT_EQ(grid.GetItemText(0, CT2LastGrid::kWallColumn), "Tafel");
    ASSERT_TRUE(cells.TypeIntoCell(grid, last, 11, "7,5"));
    ASSERT_EQ(st.m_aLasten.size(), before + 1);
    const CHOLZT2_Last1Type& added = st.m_aLasten.back();
    EXPECT_EQ(added.Tafel, 1);  // wall 2, the first timber wall
    EXPECT_EQ(added.art, 0);
    EXPECT_EQ(added.Richtung, 2);
    EXPECT_EQ(added.Lastfall, 1);
    EXPECT_DOUBLE_EQ(added.qa.GetValue(), 7.5);
    EXPECT_EQ(grid.GetWallOfRow(last), 2);
    EXPECT_EQ(grid.GetWallOfRow(last + 1), -1);
    EXPECT_EQ(grid.GetItemText(last, CT2LastGrid::kWallColumn).rfind("2 (l=", 0), 0u);
    // each load case once, in the order of first use
    const std::vector<CLKData::LK_LastfallType>& cases = m_dialog->m_data.m_lkData.m_aLastfaelle;
    for (std::size_t i = 0; i < cases.size(); ++i)
        for (std::size_t j = i + 1; j < cases.size(); ++j) EXPECT_NE(cases[i].lf, cases[j].lf);
    ASSERT_FALSE(cases.empty());
    EXPECT_EQ(cases.front().lf, st.m_aLasten.front().Lastfall);
    // a point load offers X and Z; along X its position is not asked
    ASSERT_TRUE(cells.ChooseCellOption(grid, last, 4, "Einzellast"));
    EXPECT_EQ(st.m_aLasten.back().art, 1);
    EXPECT_FALSE(ReadOnly(grid, last, CT2LastGrid::kDirectionColumn));
    ASSERT_TRUE(cells.ChooseCellOption(grid, last, CT2LastGrid::kDirectionColumn, "X-Richtung"));
    EXPECT_EQ(st.m_aLasten.back().Richtung, 1);
    EXPECT_TRUE(ReadOnly(grid, last, CT2LastGrid::kPositionColumn));
    ASSERT_TRUE(cells.ChooseCellOption(grid, last, CT2LastGrid::kDirectionColumn, "Z-Richtung"));
    EXPECT_EQ(st.m_aLasten.back().Richtung, 2);
    EXPECT_FALSE(ReadOnly(grid, last, CT2LastGrid::kPositionColumn));
    // leaving and coming back shows the same
    Tab(2);
    Tab(6);
    EXPECT_EQ(st.m_aLasten.size(), before + 1);
    EXPECT_EQ(grid.GetItemText(last, CT2LastGrid::kDirectionColumn), "Z-Richtung");
}

TEST_F(StoreyPages, ALoadDeletedOrCopiedFromItsMenuStaysSo) {
    CT2& st = Storey();
    struct Case {
        const char* name;
        int tab;
        int command;  // 1 delete, 2 copy
        std::function<std::vector<std::string>()> texts;
        std::function<CLoadGrid&()> grid;
    };
    const auto panel = [&st] {
        std::vector<std::string> texts;
        for (const CHOLZT2_Last1Type& l : st.m_aLasten) texts.push_back(l.Text);
        return texts;
    };
    const auto global = [&st] {
        std::vector<std::string> texts;
        for (const CHOLZT2_Last2Type& l : st.m_aLastenH) texts.push_back(l.Text);
        return texts;
    };
    const Case cases[] = {
        {"panel load deleted", 6, 1, panel, [this]() -> CLoadGrid& { return PageOf<CT2Last>().m_grid; }},
        {"panel load copied", 6, 2, panel, [this]() -> CLoadGrid& { return PageOf<CT2Last>().m_grid; }},
        {"global load copied", 7, 2, global, [this]() -> CLoadGrid& { return PageOf<CT2LastH>().m_grid; }},
        {"global load deleted", 7, 1, global, [this]() -> CLoadGrid& { return PageOf<CT2LastH>().m_grid; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> expected = c.texts();
        ASSERT_GE(expected.size(), 2u);
        if (c.command == 1)
            expected.erase(expected.begin());
        else
            expected.insert(expected.begin() + 1, expected.front());
        Tab(c.tab);
        c.grid().OnRowMenuCommand(1, 3, c.command);
        EXPECT_EQ(c.texts(), expected);
        EXPECT_EQ(c.grid().m_loads.size(), expected.size());
        // leaving the page keeps it so
        Tab(2);
        EXPECT_EQ(c.texts(), expected);
    }
}

TEST_F(StoreyPages, TheActionsOfEitherLoadPageListEachLoadCaseOnceWithItsFirstLoadsAction) {
    for (const int tab : {6, 7}) {
        SCOPED_TRACE(tab);
        CT2& st = Storey();
        Tab(2);
        // a panel load and a global load share load case 3, the panel load's action first
        for (CHOLZT2_Last1Type& l : st.m_aLasten) l.Lastfall = 1;
        for (CHOLZT2_Last2Type& l : st.m_aLastenH) l.Lastfall = 1;
        st.m_aLasten[1].Lastfall = 3;
        st.m_aLasten[1].einwirkung = 2;
        st.m_aLastenH[0].Lastfall = 3;
        st.m_aLastenH[0].einwirkung = 1;
        Tab(tab);
        CWnd& page = *m_dialog->Page(tab == 6 ? 13 : 14);
        ASSERT_TRUE(page.IsWindowVisible());
        bool opened = false;
        ui.OnModal(kLKDlgTemplate, [&](CDialog&) {
            opened = true;
            ui.Key(VK_ESCAPE);
        });
        ui.Click(CUiDriver::FindByText(page.GetSafeHwnd(), "Einwirkungen definieren"));
        EXPECT_TRUE(opened);
        const std::vector<CLKData::LK_LastfallType>& cases = m_dialog->m_data.m_lkData.m_aLastfaelle;
        ASSERT_EQ(cases.size(), 2u);
        EXPECT_EQ(cases[0].lf, 1);
        EXPECT_EQ(cases[1].lf, 3);
        EXPECT_EQ(cases[1].einw, 2);
    }
}

// ---- results ----------------------------------------------------------------------------------

TEST_F(StoreyPages, TheResultsTreePicksWallAndCombinationByItemData) {
    CT2Ergs& page = CalculatedResults();
    ASSERT_TRUE(page.IsWindowVisible());
    const CT2& st = Storey();
    const CHOLZT2_Waende& wall = st.Wall(1);
    ASSERT_FALSE(wall.m_aErgs.empty());
    const HWND tree = page.m_tree.GetSafeHwnd();
    ASSERT_TRUE(ui.SelectPath(tree, "Ergebnisse\\Wand 1\\Extremale Ergebnisse\\Knicken der Rippen"));
    const CT2Ergs::SItem item = CT2Ergs::ItemOf(page.m_tree.GetItemData(page.m_tree.GetSelectedItem()));
    EXPECT_EQ(item.node, CT2Ergs::kCheck);
    EXPECT_EQ(item.wall, 1);
    EXPECT_EQ(item.combination, -1);
    EXPECT_EQ(item.check, CT2Ergs::kBuckling);
    // the values of the decisive combination of the check, as the calculation stored them
    const CHOLZT12_Ergs& decisive = wall.m_aErgs.at(static_cast<std::size_t>(st.Decisive(1, 78)));
    EXPECT_DOUBLE_EQ(page.m_values[6], decisive[23]);
    EXPECT_DOUBLE_EQ(page.m_values[9], decisive[30]);
    for (int row = 0; row < CT2Ergs::kRows; ++row)
        EXPECT_EQ(page.m_shownRows[static_cast<std::size_t>(row)], row >= 5 && row <= 9) << row;
    EXPECT_EQ(page.m_chart, (std::pair<int, int>{1, -1}));
    // a combination: the shares of the vertical load, shown in per cent
    ASSERT_TRUE(ui.SelectPath(tree, "Ergebnisse\\Wand 1\\Kollektiv 1"));
    const CHOLZT12_Ergs& first = wall.m_aErgs.front();
    const double planking = wall.zwei != 0 ? first[58] + first[59] : first[58];
    EXPECT_DOUBLE_EQ(page.m_values[1], 100 * (1 - planking));
    EXPECT_EQ(page.m_chart, (std::pair<int, int>{1, 0}));
    // a planking check of a combination, its values shown in N/m
    ASSERT_TRUE(ui.SelectPath(tree, "Ergebnisse\\Wand 1\\Kollektiv 1\\Beplankung vertikal"));
    EXPECT_DOUBLE_EQ(page.m_values[20], first[52]);
    EXPECT_EQ(page.m_grid.GetItemText(20, 1), Format("%.2lf N/m", first[52] * 1000));
    // a renamed item shows the same; one whose wall the storey no longer holds shows nothing
    page.m_tree.SetItemText(page.m_tree.GetSelectedItem(), "Sheathing");
    ASSERT_TRUE(ui.SelectPath(tree, "Ergebnisse\\Wand 1\\Kollektiv 1"));
    ASSERT_TRUE(ui.SelectPath(tree, "Ergebnisse\\Wand 1\\Kollektiv 1\\Sheathing"));
    EXPECT_DOUBLE_EQ(page.m_values[20], first[52]);
    const int walls = st.WallCount();
    const HTREEITEM stale = page.m_tree.InsertItem("Wand 99", page.m_tree.GetRootItem(), TVI_LAST);
    page.m_tree.SetItemData(stale, CT2Ergs::ItemData({CT2Ergs::kCheck, walls + 5, 3, CT2Ergs::kTension}));
    ASSERT_TRUE(ui.SelectPath(tree, "Ergebnisse\\Wand 99"));
    EXPECT_TRUE(std::none_of(page.m_shownRows.begin(), page.m_shownRows.end(), [](bool b) { return b; }));
    EXPECT_EQ(page.m_chart, (std::pair<int, int>{-1, -1}));
}

TEST_F(StoreyPages, AWallSwitchedOffLeavesTheTreeAndTheCalculation) {
    CT2Ergs& page = CalculatedResults();
    ASSERT_FALSE(Storey().Wall(2).m_aErgs.empty());
    ASSERT_GT(Shares(2), 0.0);
    ui.OnModal(kT1AusSteuTemplate, [&](CDialog& d) {
        cells.ToggleCheckCell(static_cast<CGridValuesDlg&>(d).m_grid, 1, 1);  // "Wand 2"
        ui.Key(VK_ESCAPE);
    });
    ui.Click(CUiDriver::Item(page, CT2Ergs::kActiveButton));
    EXPECT_EQ(Storey().Wall(2).aktiv, 0);
    // the page went for the dialog's own tab to come again (here the start tab, the results
    // tab's run through the host being the edit tests')
    EXPECT_FALSE(page.IsWindowVisible());
    CalculatedResults();
    // a wall switched off takes no share of the storey's horizontal loads
    EXPECT_EQ(Shares(2), 0.0);
    EXPECT_GT(Shares(1) + Shares(3), 0.0);
    const std::vector<std::string> paths = CUiDriver::TreePaths(page.m_tree.GetSafeHwnd());
    EXPECT_NE(std::find(paths.begin(), paths.end(), "Ergebnisse\\Wand 1"), paths.end());
    EXPECT_EQ(std::find(paths.begin(), paths.end(), "Ergebnisse\\Wand 2"), paths.end());
    StoreyCall("GetData", {{"CWnd*", Address(m_dialog)}, {"int", m_document}});
    const ZVHANDLE walls =
        ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(ZVDOM_GetRootElement(m_document), "input"), "Waende");
    ASSERT_NE(walls, 0u);
    std::vector<std::int64_t> active;
    for (ZVHANDLE w = ZVDOM_FindFirstChild(walls, "Wand"); w != 0; w = ZVDOM_FindNextChild(w, "Wand"))
        active.push_back(ZVDOM_GetInt(w, "aktiv"));
    ASSERT_GE(active.size(), 3u);
    EXPECT_EQ(active[1], 0);
    EXPECT_EQ(active[0], 1);
}

// ---- grips ------------------------------------------------------------------------------------

// The drawn objects of the plan that carry the pick id.
std::vector<GraphObject> Carrying(const CPlotarin2D& graph, int id) {
    std::vector<GraphObject> found;
    for (const GraphObject& o : graph.Objects())
        if (o.pickId == id) found.push_back(o);
    return found;
}

TEST_F(StoreyPages, APickedWallShowsItsGripsAndAMovingEndTheRubberBand) {
    Tab(2);
    ASSERT_TRUE(ui.SelectTab(m_preview->m_tab.GetSafeHwnd(), 1));
    CPlotarin2D& plan = m_preview->m_graph2D;
    // beside the storey page the walls are pickable
    ASSERT_FALSE(Carrying(plan, 103).empty());
    EXPECT_EQ(Carrying(plan, 103).front().pickMode, 2);
    EXPECT_TRUE(plan.InputEnabled());
    ui.Click(CUiDriver::Item(*m_preview, CTramvelPreview::kWallChange));
    ASSERT_TRUE(graph.ClickPick(plan, 103));
    ASSERT_EQ(m_preview->m_nChangeState, 1);
    for (const int grip : {1031, 1032}) {
        const std::vector<GraphObject> grips = Carrying(plan, grip);
        ASSERT_EQ(grips.size(), 1u) << grip;
        EXPECT_EQ(grips.front().pickMode, 2);
        EXPECT_EQ(grips.front().pen.colour, 0x4040C0u);
    }
    EXPECT_TRUE(Carrying(plan, 1021).empty());
    // moving ends hides the labels
    const auto labels = std::count_if(plan.Objects().begin(), plan.Objects().end(), [](const GraphObject& o) {
        return std::any_of(o.shapes.begin(), o.shapes.end(),
                           [](const GraphShape& s) { return s.text.find("l=") != std::string::npos; });
    });
    EXPECT_EQ(labels, 0);
    ASSERT_TRUE(graph.ClickPick(plan, 1032));
    EXPECT_EQ(m_preview->m_nChangeState, 3);
    const CHOLZT2_Waende& w = Storey().Wall(3);
    ASSERT_TRUE(plan.RubberBand().has_value());
    EXPECT_DOUBLE_EQ(plan.RubberBand()->line.x1, w.xA.GetValue() * 100);
    EXPECT_DOUBLE_EQ(plan.RubberBand()->line.y2, w.yE.GetValue() * 100);
    // the moving wall is the band, not an outline
    EXPECT_TRUE(Carrying(plan, 103).empty() ||
                std::none_of(Carrying(plan, 103).begin(), Carrying(plan, 103).end(),
                             [](const GraphObject& o) { return o.op == 5; }));
    // away from the storey page the plan takes no picks
    ui.Click(CUiDriver::Item(*m_preview, CTramvelPreview::kWallChange));
    Tab(1);
    m_dialog->m_data.Redraw2D(0);
    ASSERT_FALSE(Carrying(plan, 103).empty());
    EXPECT_EQ(Carrying(plan, 103).front().pickMode, 0);
    EXPECT_FALSE(plan.InputEnabled());
}

}  // namespace

// The storey's results page: the tree of walls, combinations and checks, used as a person uses it
// in the input dialog and preview the host makes.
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
#include "framework/ui/grid_values_dlg.h"
#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "modules/tramvel/pages/ergs_t2.h"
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
#include "tests/modules/tramvel/pages/member_pages_fixture.h"
#include "tests/modules/tramvel/storey_pages_fixture.h"
#include "tests/support/build_paths.h"

namespace {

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

}  // namespace

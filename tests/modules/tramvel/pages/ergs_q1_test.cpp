// The composite section's results page: the tree of its load entries and pictures, used as a person
// uses it in the input dialog and preview the host makes.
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
#include "modules/tramvel/pages/ergs_q1.h"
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
#include "tests/modules/tramvel/pages/member_pages_fixture.h"
#include "tests/support/build_paths.h"

namespace {

TEST_F(HolzDlgHost, TheResultsTreeKeepsItsLoadEntriesInItsItemsNotInTheirTexts) {
    SetData(Open("composite_q2.zvx"));
    // the results of the sample as stored (the results tab's calculation is the edit tests')
    m_dialog->m_data.ReadResults(m_documents.back());
    CH1Ergs& page = ResultsPage(*m_dialog);
    m_dialog->Page(1)->ShowWindow(SW_HIDE);
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(page.IsWindowVisible());
    EXPECT_NE(page.m_strValues.find("ef. Iz = "), std::string::npos) << page.m_strValues;
    const HWND tree = page.m_tree.GetSafeHwnd();
    struct Case {
        const char* path;
        LPARAM data;
    };
    const Case cases[] = {
        {"Ergebnisse\\Querschnittswerte", CH1Ergs::ItemData(0, CH1Ergs::kSketch)},
        {"Ergebnisse\\Einheitsspannungen", CH1Ergs::ItemData(0, CH1Ergs::kUnitStresses)},
        {"Ergebnisse\\Extremale Ergebnisse\\Auslastungen", CH1Ergs::ItemData(0, CH1Ergs::kUtilisation)},
        {"Ergebnisse\\Lastfall 1\\Spannungen überlagert", CH1Ergs::ItemData(1, CH1Ergs::kStresses3D)},
        {"Ergebnisse\\Lastfall 1\\Spannungen richtungsweise", CH1Ergs::ItemData(1, CH1Ergs::kStresses)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(ui.SelectPath(tree, c.path));
        EXPECT_EQ(page.m_tree.GetItemData(page.m_tree.GetSelectedItem()), c.data);
        EXPECT_EQ(m_preview->m_tab.GetCurSel(), c.data % 256 == CH1Ergs::kStresses3D ? 0 : 1);
    }
    // a renamed item (another language) shows the same; an entry the list lost since the tree
    // was built shows the extreme results instead of reading past the list
    HTREEITEM item = page.m_tree.GetSelectedItem();
    page.m_tree.SetItemText(item, "Stresses");
    ASSERT_TRUE(ui.SelectPath(tree, "Ergebnisse\\Querschnittswerte"));
    ASSERT_TRUE(ui.SelectPath(tree, "Ergebnisse\\Lastfall 1\\Stresses"));
    EXPECT_EQ(page.ShownResult(), (std::pair<int, int>{1, CH1Ergs::kStresses}));
    ASSERT_TRUE(ui.SelectPath(tree, "Ergebnisse\\Querschnittswerte"));
    m_dialog->m_data.m_H1.m_Lasten.resize(1);
    ASSERT_TRUE(ui.SelectPath(tree, "Ergebnisse\\Lastfall 1\\Stresses"));
    EXPECT_EQ(page.ShownResult(), (std::pair<int, int>{0, CH1Ergs::kStresses}));
}

}  // namespace

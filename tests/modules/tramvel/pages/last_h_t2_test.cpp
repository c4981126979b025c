// The storey's global horizontal loads page, used as a person uses it in the input dialog and
// preview the host makes.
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
#include "modules/tramvel/pages/last_h_t2.h"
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

TEST_F(HolzDlgHost, TheGlobalLoadPageKeepsTheStoreysAreaLoads) {
    SetData(Open("storey_t2.zvx"));
    CT2& st = m_dialog->m_data.m_T2;
    ASSERT_GE(st.m_aLastenH.size(), 2u);
    // three horizontal loads of which the second is an area load
    CHOLZT2_Last2Type area = st.m_aLastenH[0];
    area.Flaeche = true;
    area.qa = 0.75;
    area.Text = "Flächenlast";
    st.m_aLastenH.insert(st.m_aLastenH.begin() + 1, area);
    const std::vector<std::string> texts{st.m_aLastenH[0].Text, st.m_aLastenH[2].Text};
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 7));
    CT2LastHGrid& grid = static_cast<CT2LastH*>(m_dialog->Page(14))->m_grid;
    ASSERT_EQ(grid.m_loads.size(), 2u);
    EXPECT_EQ(grid.m_loads[0].desc, texts[0]);
    EXPECT_EQ(grid.m_loads[1].desc, texts[1]);
    // a value typed into the first load goes to its record; leaving the page loses nothing
    ASSERT_TRUE(cells.TypeIntoCell(grid, 1, 11, "4,5"));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    ASSERT_EQ(st.m_aLastenH.size(), 3u);
    EXPECT_DOUBLE_EQ(st.m_aLastenH[0].qa.GetValue(), 4.5);
    const auto kept = std::find_if(st.m_aLastenH.begin(), st.m_aLastenH.end(),
                                   [](const CHOLZT2_Last2Type& l) { return l.Flaeche; });
    ASSERT_NE(kept, st.m_aLastenH.end());
    EXPECT_DOUBLE_EQ(kept->qa.GetValue(), 0.75);
    EXPECT_EQ(kept->Text, "Flächenlast");
}

// The page titles its columns with the words the input check names a horizontal load's values
// by ("Globale Last 2, P"), as soon as it is shown and before any row is selected: a value
// column titled for a grid without loads ("Px") would stand over loads along y too.
TEST_F(HolzDlgHost, TheGlobalLoadColumnsAreTitledAsTheInputCheckNamesThem) {
    SetData(Open("storey_t2.zvx"));
    CT2& st = m_dialog->m_data.m_T2;
    ASSERT_GE(st.m_aLastenH.size(), 2u);
    ASSERT_NE(st.m_aLastenH[0].Richtung, st.m_aLastenH[1].Richtung);
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 7));
    CT2LastHGrid& grid = static_cast<CT2LastH*>(m_dialog->Page(14))->m_grid;
    ASSERT_EQ(grid.m_loads.size(), 2u);
    const std::pair<int, const char*> columns[] = {{6, "dx"}, {7, "Länge"}, {11, "P"}};
    for (const auto& [column, words] : columns) EXPECT_EQ(grid.GetItemText(0, column), words) << column;
    // a row of either direction selected keeps them
    for (const int row : {2, 1}) {
        cells.ClickCell(grid, row, 3);
        ASSERT_EQ(grid.GetFocusCell().row, row);
        for (const auto& [column, words] : columns)
            EXPECT_EQ(grid.GetItemText(0, column), words) << row << " " << column;
    }
}

}  // namespace

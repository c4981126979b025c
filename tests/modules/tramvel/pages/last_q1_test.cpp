// The composite section's load page: its load entries in the load grid, used as a person uses it in
// the input dialog and preview the host makes.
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
#include "modules/tramvel/dialogs/norm_steu_t1.h"
#include "modules/tramvel/pages/einst_q1.h"
#include "modules/tramvel/pages/last_q1.h"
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

CH1LastGrid& LoadGrid(CHolzDlg& dialog) {
    return static_cast<CH1Last*>(dialog.Page(2))->m_grid;
}

TEST_F(HolzDlgHost, AValueInTheOnlyLoadRowAddsARowWithQ1sCellsDisabled) {
    SetData(Open("composite_q1.zvx"));
    CH1& h = m_dialog->m_data.m_H1;
    h.m_Lasten.resize(2);  // one load entry
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
    CH1LastGrid& grid = LoadGrid(*m_dialog);
    ASSERT_EQ(grid.GetRowCount(), 2);
    // a zero in the last row adds nothing
    ASSERT_TRUE(cells.TypeIntoCell(grid, 1, 1, "0"));
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(h.m_Lasten.size(), 2u);
    ASSERT_TRUE(cells.TypeIntoCell(grid, 1, 1, "10"));
    ASSERT_EQ(grid.GetRowCount(), 3);
    ASSERT_EQ(h.m_Lasten.size(), 3u);
    EXPECT_DOUBLE_EQ(h.m_Lasten[1].N.GetValue(), 10.0);
    for (int row = 1; row <= 2; ++row) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(grid.IsCellEnabled(row, 2));  // Vy
        EXPECT_FALSE(grid.IsCellEnabled(row, 5));  // Mz
        EXPECT_TRUE(grid.IsCellEnabled(row, 4));   // My
    }
    // the new entry's formula sees the position's variables like the others
    EXPECT_EQ(h.m_Lasten[2].N.m_pParser, h.m_Lasten[1].N.m_pParser);
}

TEST_F(HolzDlgHost, TheOnlyLoadRowCannotBeDeletedAndAnotherMovesTheLaterUp) {
    SetData(Open("composite_q1.zvx"));
    CH1& h = m_dialog->m_data.m_H1;
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
    CH1LastGrid& grid = LoadGrid(*m_dialog);
    ASSERT_TRUE(cells.TypeIntoCell(grid, 2, 4, "7"));  // a third entry after the two of the sample
    ASSERT_EQ(h.m_Lasten.size(), 4u);
    h.m_Lasten[3].My = 9.0;
    ui.OnMenu("Lastfall löschen");
    cells.RightClickCell(grid, 2, 1);
    ASSERT_EQ(h.m_Lasten.size(), 3u);
    EXPECT_DOUBLE_EQ(h.m_Lasten[2].My.GetValue(), 9.0);
    EXPECT_EQ(grid.GetRowCount(), 3);
    ui.OnMenu("Lastfall löschen");
    cells.RightClickCell(grid, 2, 1);
    ASSERT_EQ(h.m_Lasten.size(), 2u);
    // the only one left stays, and the user is told
    ui.OnMessageBox("Dieser Lastfall", IDOK);
    ui.OnMenu("Lastfall löschen");
    cells.RightClickCell(grid, 1, 1);
    EXPECT_EQ(h.m_Lasten.size(), 2u);
    EXPECT_EQ(grid.GetRowCount(), 2);
    ASSERT_FALSE(ui.Boxes().empty());
    EXPECT_EQ(ui.Boxes().back().text, "Dieser Lastfall kann nicht gelöscht werden.");
}

TEST_F(HolzDlgHost, ALoadClassStaysInsideTheListOfANewCode) {
    SetData(Open("composite_q1.zvx"));
    CH1& h = m_dialog->m_data.m_H1;
    struct Case {
        int radio;
        int kled;      // stored before
        int expected;  // after the code was chosen
        int classes;   // the grid's list
    };
    const Case cases[] = {
        {CH1Einst::kRadioEcNad, 5, 5, 6},  // the wind class of the German annex
        {CH1Einst::kRadioSia, 5, 1, 2},
        {CH1Einst::kRadioDin, 4, 4, 5},
        {CH1Einst::kRadioSia, 4, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 1));
        ui.Click(SettingsItem(CH1Einst::kRadioEc));
        ui.Click(SettingsItem(CH1Einst::kRadioEcNad));  // annex: six classes while kled is set
        h.m_Lasten[1].kled = c.kled;
        ui.Click(SettingsItem(c.radio));
        EXPECT_EQ(h.m_Lasten[1].kled, c.expected);
        ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 3));
        std::vector<std::string> options;
        LoadGrid(*m_dialog).GetComboOptions(1, CH1LastGrid::kClassColumn, options);
        EXPECT_EQ(static_cast<int>(options.size()), c.classes);
        EXPECT_EQ(LoadGrid(*m_dialog).GetChoiceIndex(1, CH1LastGrid::kClassColumn), c.expected);
    }
}

}  // namespace

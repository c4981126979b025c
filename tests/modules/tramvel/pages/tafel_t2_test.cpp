// The storey's ribs page: the rib layout and widths of its walls, used as a person uses it in the
// input dialog and preview the host makes.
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
#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "modules/tramvel/pages/gesch_t2.h"
#include "modules/tramvel/pages/tafel_t2.h"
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

// A dimension picked in a wall's sketch puts the focus on the cell that holds it: the rib
// grid's cell in its focus row, the storey page's after that page is shown, the material grid's
// thickness; beside the fastener page nothing moves.
TEST_F(StoreyConstruction, ADimensionPickedInTheWallSketchFocusesItsCell) {
    OpenStorey();
    ShowTab(kMaterialTab);
    MaterialPage().m_grid.GotoCell(3, CT2MateGrid::kRib);
    ShowTab(kRibTab);
    CT2TafelGrid& ribs = RibPage().m_grid;
    ribs.GotoCell(2, CT2TafelGrid::kMiddleRibs);
    struct Case {
        int code, col;
    };
    for (const Case c : {Case{11, CT2TafelGrid::kEdge}, Case{12, CT2TafelGrid::kMiddle},
                         Case{13, CT2TafelGrid::kHead}, Case{14, CT2TafelGrid::kFoot},
                         Case{23, CT2TafelGrid::kFirstField}, Case{24, CT2TafelGrid::kMiddleField}}) {
        m_dialog->m_data.OnViewPick(c.code);
        EXPECT_EQ(ribs.GetFocusRow(), 2) << c.code;
        EXPECT_EQ(ribs.GetFocusColumn(), c.col) << c.code;
    }
    m_dialog->m_data.OnViewPick(31);
    EXPECT_EQ(MaterialPage().m_grid.GetFocusRow(), 3);
    EXPECT_EQ(MaterialPage().m_grid.GetFocusColumn(), CT2MateGrid::kThickness1);
    // the rib depth lives on the storey page, which is shown first
    m_dialog->m_data.OnViewPick(15);
    CT2Gesch* storey = m_dialog->StoreyPage();
    ASSERT_NE(storey, nullptr);
    EXPECT_TRUE(storey->IsShown());
    EXPECT_EQ(m_dialog->Tabs().GetCurSel(), 2);
    EXPECT_EQ(storey->m_walls.GetFocusRow(), 2);
    EXPECT_EQ(storey->m_walls.GetFocusColumn(), CT2GeschGrid::kTiefe);
    // beside the fastener page a pick changes nothing
    ShowTab(kFastenerTab);
    ribs.GotoCell(2, CT2TafelGrid::kLength);
    m_dialog->m_data.OnViewPick(11);
    EXPECT_TRUE(FastenerPage().IsShown());
    EXPECT_EQ(ribs.GetFocusColumn(), CT2TafelGrid::kLength);
}

TEST_F(StoreyConstruction, RibsThatDoNotFitTheWallAreRefused) {
    OpenStorey();
    CT2& st = Storey();
    // a wall of 125 cm: the rib page gives it one middle rib 62.5 cm in
    st.Wall(1).xE = 1.25;
    st.UpdateWallLengths();
    ShowTab(kRibTab);
    CT2TafelGrid& grid = RibPage().m_grid;
    const CHOLZT2_Waende& w = st.Wall(1);
    ASSERT_DOUBLE_EQ(w.Laenge, 125.0);
    ASSERT_EQ(w.MRip, 1);
    ASSERT_DOUBLE_EQ(w.al.GetValue(), 62.5);
    ASSERT_DOUBLE_EQ(w.BreiteR.GetValue(), 6.0);
    ASSERT_DOUBLE_EQ(w.BreiteM.GetValue(), 6.0);
    EXPECT_EQ(grid.GetItemText(1, CT2TafelGrid::kLength), "125.0 cm");
    EXPECT_FALSE(grid.IsCellEnabled(1, CT2TafelGrid::kLength));
    struct Case {
        const char* name;
        int col;
        const char* typed;
        bool refused;
        int ribs;
        double first, edge;
    };
    const Case cases[] = {
        // 62.5 + 62.5 + 3 + 6 = 134 > 125
        {"two middle ribs", CT2TafelGrid::kMiddleRibs, "2", true, 1, 62.5, 6.0},
        // 80 + 3 + 6 = 89
        {"a longer first field", CT2TafelGrid::kFirstField, "80", false, 1, 80.0, 6.0},
        // 120 + 3 + 6 = 129
        {"a first field too long", CT2TafelGrid::kFirstField, "120", true, 1, 80.0, 6.0},
        // 80 + 3 + 45 = 128: the width stays, the message says it does not fit
        {"a wide edge rib", CT2TafelGrid::kEdge, "45", true, 1, 80.0, 45.0},
        {"a narrower one", CT2TafelGrid::kEdge, "6", false, 1, 80.0, 6.0},
        // no middle rib: the first field is no longer checked against it
        {"no middle rib", CT2TafelGrid::kMiddleRibs, "0", false, 0, 80.0, 6.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t boxes = ui.Boxes().size();
        ui.OnMessageBox("Die Tafelbreite ist zu klein", IDOK);
        // Enter would open the next cell, whose leaving checks again
        ASSERT_TRUE(cells.TypeIntoCell(grid, 1, c.col, c.typed, CellEditEnd::ClickElsewhere));
        EXPECT_EQ(ui.Boxes().size() > boxes, c.refused);
        EXPECT_EQ(w.MRip, c.ribs);
        EXPECT_DOUBLE_EQ(w.al.GetValue(), c.first);
        EXPECT_DOUBLE_EQ(w.BreiteR.GetValue(), c.edge);
        EXPECT_EQ(grid.GetItemText(1, CT2TafelGrid::kMiddleRibs), std::to_string(c.ribs));
    }
}

TEST_F(StoreyConstruction, TheMiddleRibCountOpensTheFieldLengths) {
    OpenStorey();
    ShowTab(kRibTab);
    CT2TafelGrid& grid = RibPage().m_grid;
    struct Case {
        const char* ribs;
        bool first, middle;
    };
    const Case cases[] = {{"0", false, false}, {"1", true, false}, {"2", true, true}, {"4", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ribs);
        ASSERT_TRUE(cells.TypeIntoCell(grid, 2, CT2TafelGrid::kMiddleRibs, c.ribs));
        EXPECT_EQ(grid.IsCellEnabled(2, CT2TafelGrid::kFirstField) != FALSE, c.first);
        EXPECT_EQ(grid.IsCellEnabled(2, CT2TafelGrid::kMiddleField) != FALSE, c.middle);
    }
}

TEST_F(StoreyConstruction, AValueForAllWallsReachesEveryWallOnlyWhenGiven) {
    OpenStorey();
    CT2& st = Storey();
    ShowTab(kRibTab);
    // the width dialog asks for the rib width: cancelled first, then 8 given
    const auto answer = [&](bool ok) {
        ui.OnModal(kT2BreitenTemplate, [&, ok](CDialog& d) {
            auto& dlg = static_cast<CT2BreitenDlg&>(d);
            EXPECT_EQ(dlg.Mode(), CT2BreitenDlg::kRibWidth);
            ASSERT_TRUE(cells.TypeIntoCell(dlg.m_grid, 0, 1, "8"));
            ui.Click(CUiDriver::Item(d.m_hWnd, ok ? IDOK : IDCANCEL));
        });
    };
    answer(false);
    ui.Click(CUiDriver::Item(RibPage(), CT2Tafel::kAllRibWidths));
    EXPECT_DOUBLE_EQ(st.Wall(2).BreiteK.GetValue(), 6.0);
    answer(true);
    ui.Click(CUiDriver::Item(RibPage(), CT2Tafel::kAllRibWidths));
    for (int i = 1; i <= st.WallCount(); ++i)
        for (const CDouble* v :
             {&st.Wall(i).BreiteF, &st.Wall(i).BreiteK, &st.Wall(i).BreiteR, &st.Wall(i).BreiteM})
            EXPECT_DOUBLE_EQ(v->GetValue(), 8.0) << i;
    EXPECT_EQ(RibPage().m_grid.GetItemText(3, CT2TafelGrid::kHead), "8.0 cm");
}

}  // namespace

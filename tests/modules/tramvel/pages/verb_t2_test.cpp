// The storey's fasteners page: the fasteners and spacings of its walls, used as a person uses it in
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
#include "modules/tramvel/dialogs/massiv_dlg_t2.h"
#include "modules/tramvel/dialogs/norm_steu_t1.h"
#include "modules/tramvel/dialogs/steu_t2.h"
#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "modules/tramvel/pages/verb_t2.h"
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

// A wall whose first field reaches its end leaves no room for middle fields, so its middle spacing
// has nothing to act on. The lock belongs to the single cell, not the column: wall 2 still has
// middle fields and keeps its cell open.
TEST_F(StoreyConstruction, TheMiddleRibSpacingIsReadOnlyWithoutMiddleFields) {
    OpenStorey();
    CT2& st = Storey();
    // wall 1 ends where its first field does
    st.Wall(1).xE = 0.625;
    // Needed after writing xE, because the field count works from the stored length, which follows
    // from the end points. Ends are in metres and spacings in centimetres, so 0.625 and 62.5 are
    // the same distance.
    st.UpdateWallLengths();
    st.Wall(1).al = 62.5;
    ShowTab(kFastenerTab);
    CT2VerbGrid& grid = FastenerPage().m_grid;
    EXPECT_EQ(grid.CountMiddleFields(1), 0);
    EXPECT_FALSE(grid.IsCellEnabled(1, CT2VerbGrid::kMiddle));
    EXPECT_TRUE(grid.IsCellEnabled(1, CT2VerbGrid::kEdge));
    EXPECT_NE(grid.CountMiddleFields(2), 0);
    EXPECT_TRUE(grid.IsCellEnabled(2, CT2VerbGrid::kMiddle));
    // the predrilled column is not shown
    EXPECT_FALSE(grid.IsColumnShown(CT2VerbGrid::kPredrilled));
}

TEST_F(StoreyConstruction, AFastenerCopiedToListedWallsWithItsSpacings) {
    OpenStorey();
    CT2& st = Storey();
    ShowTab(kFastenerTab);
    CT2VerbGrid& grid = FastenerPage().m_grid;
    ASSERT_TRUE(IsWindowEnabled(grid.GetSafeHwnd()));
    // The list must stand before the edits below: from then on wall 3 takes what is entered in row
    // 1. Wall 2 is not listed and serves as the control.
    ASSERT_TRUE(cells.TypeIntoCell(grid, 1, CT2VerbGrid::kAlso, "3"));
    // Typed with a decimal comma, stored as 12.5 and shown with a point and the unit.
    ASSERT_TRUE(cells.TypeIntoCell(grid, 1, CT2VerbGrid::kEdge, "12,5"));
    EXPECT_DOUBLE_EQ(st.Wall(1).eR.GetValue(), 12.5);
    EXPECT_DOUBLE_EQ(st.Wall(3).eR.GetValue(), 12.5);
    EXPECT_DOUBLE_EQ(st.Wall(2).eR.GetValue(), 7.5);
    EXPECT_EQ(grid.GetItemText(3, CT2VerbGrid::kEdge), "12.5 cm");
    // another diameter goes the same way
    std::vector<std::string> diameters;
    grid.GetComboOptions(1, CT2VerbGrid::kDiameter, diameters);
    // Index 1 must exist, since it is the one chosen below when wall 1 stands on 0.
    ASSERT_GE(diameters.size(), 2u);
    const int other = st.Wall(1).Durchm == 0 ? 1 : 0;
    ASSERT_TRUE(cells.ChooseCellOption(grid, 1, CT2VerbGrid::kDiameter, other));
    EXPECT_EQ(st.Wall(1).Durchm, other);
    EXPECT_EQ(st.Wall(3).Durchm, other);
    EXPECT_EQ(st.Wall(2).Durchm, 1);
}

// Showing the page with every rib depth at zero raises one message and locks the grid and both
// buttons. They open again once the page is shown with depths present.
TEST_F(StoreyConstruction, WithoutRibDepthsNoDiameterIsOfferedAndTheGridIsDisabledUntilThereAre) {
    OpenStorey();
    CT2& st = Storey();
    for (int i = 1; i <= st.WallCount(); ++i) st.Wall(i).t = 0.0;
    // Cleared first, so that finding it true afterwards proves that showing the page set it.
    st.bVMDAkt = false;
    // The answer has to be registered before the tab is shown, because the box comes up during the
    // switch.
    ui.OnMessageBox("Es wurden im Kapitel Geschoss keine", IDOK);
    const std::size_t boxes = ui.Boxes().size();
    ShowTab(kFastenerTab);
    EXPECT_EQ(ui.Boxes().size(), boxes + 1);
    CT2Verb& page = FastenerPage();
    EXPECT_FALSE(IsWindowEnabled(page.m_grid.GetSafeHwnd()));
    for (const int id : {CT2Verb::kAllSpacings, CT2Verb::kAllLikeWall1})
        EXPECT_FALSE(IsWindowEnabled(CUiDriver::Item(page, id))) << id;
    EXPECT_TRUE(st.bVMDAkt);
    // Depths written straight into the storey do not reach the controls by themselves; leaving the
    // page and returning makes it look at them again.
    ShowTab(1);
    for (int i = 1; i <= st.WallCount(); ++i) st.Wall(i).t = 16.0;
    ShowTab(kFastenerTab);
    EXPECT_EQ(ui.Boxes().size(), boxes + 1);
    EXPECT_TRUE(IsWindowEnabled(page.m_grid.GetSafeHwnd()));
    for (const int id : {CT2Verb::kAllSpacings, CT2Verb::kAllLikeWall1})
        EXPECT_TRUE(IsWindowEnabled(CUiDriver::Item(page, id))) << id;
}

// The buttons ask through the storey's width dialog: OK gives every wall the typed value,
// Abbrechen changes nothing.
TEST_F(StoreyConstruction, TheWidthDialogGivesEveryWallTheTypedSpacing) {
    OpenStorey();
    CT2& st = Storey();
    ShowTab(kFastenerTab);
    std::vector<double> before;
    for (int i = 1; i <= st.WallCount(); ++i) before.push_back(st.Wall(i).eK.GetValue());
    // If wall 1 already had 9.5, cancelling and confirming would give the same result for it.
    ASSERT_NE(before.at(0), 9.5);
    // Cancelling comes first because OK overwrites the spacings, after which the values in before
    // would no longer be the ones to expect.
    for (const bool ok : {false, true}) {
        // Registered ahead of the click, since the modal dialog opens and closes inside it.
        ui.OnModal(kT2BreitenTemplate, [&](CDialog& d) {
            auto& grid = static_cast<CT2BreitenDlg&>(d).m_grid;
            // The cell takes a sum and evaluates it: 5 + 4.5 gives the 9.5 expected of every wall
            // after OK.
            ASSERT_TRUE(cells.TypeIntoCell(grid, 0, 1, "5+4.5"));
            ui.Click(CUiDriver::Item(d.m_hWnd, ok ? IDOK : IDCANCEL));
        });
        ui.Click(CUiDriver::Item(FastenerPage(), CT2Verb::kAllSpacings));
        // Walls count from 1 and the saved values from 0, hence the i - 1 in the comparison.
        for (int i = 1; i <= st.WallCount(); ++i)
            EXPECT_DOUBLE_EQ(st.Wall(i).eK.GetValue(), ok ? 9.5 : before[static_cast<std::size_t>(i - 1)])
                << ok << " wall " << i;
    }
}

// Type and diameter are stored as indexes into lists that depend on the kind, so an index kept
// from the old kind could mean another entry or none. Both therefore go back to 0.
TEST_F(StoreyConstruction, AnotherFastenerKindStartsOnItsFirstTypeAndDiameter) {
    OpenStorey();
    CT2& st = Storey();
    ShowTab(kFastenerTab);
    CT2VerbGrid& grid = FastenerPage().m_grid;
    std::vector<std::string> kinds;
    grid.GetComboOptions(2, CT2VerbGrid::kKind, kinds);
    // The position in the offered list is also the value stored in VMTyp, so it is looked up by
    // its text instead of being fixed here.
    const auto screws = std::find(kinds.begin(), kinds.end(), "Schrauben");
    ASSERT_NE(screws, kinds.end());
    const int kind = static_cast<int>(screws - kinds.begin());
    ASSERT_NE(st.Wall(2).VMTyp, kind);
    ASSERT_TRUE(cells.ChooseCellOption(grid, 2, CT2VerbGrid::kKind, kind));
    const CHOLZT2_Waende& w = st.Wall(2);
    EXPECT_EQ(w.VMTyp, kind);
    EXPECT_EQ(w.VMArt, 0);
    EXPECT_EQ(w.Durchm, 0);
    // the lists are the ones the wall's panel reads for the new kind
    const CT2VerbGrid::SLists lists = grid.ListsOf(2);
    std::vector<std::string> types, diameters;
    grid.GetComboOptions(2, CT2VerbGrid::kType, types);
    grid.GetComboOptions(2, CT2VerbGrid::kDiameter, diameters);
    // Only the number of types is compared, while the diameters must match entry by entry.
    EXPECT_EQ(types.size(), lists.types.size());
    EXPECT_EQ(diameters, lists.diameters);
    ASSERT_FALSE(lists.types.empty());
    EXPECT_EQ(grid.GetItemText(2, CT2VerbGrid::kType), types.front());
    // With a single type there is nothing to choose, so the cell is enabled only from two types
    // on.
    EXPECT_EQ(grid.IsCellEnabled(2, CT2VerbGrid::kType) != FALSE, lists.types.size() > 1);
    // the other walls keep theirs
    EXPECT_NE(st.Wall(3).VMTyp, kind);
    EXPECT_EQ(st.Wall(3).Durchm, 1);
    // "Alle wie Wand 1" gives it wall 1's fastener again
    ui.Click(CUiDriver::Item(FastenerPage(), CT2Verb::kAllLikeWall1));
    // Wall 1 was never edited here, so it still holds the kind and diameter that wall 2 has to
    // take back.
    EXPECT_EQ(st.Wall(2).VMTyp, st.Wall(1).VMTyp);
    EXPECT_EQ(st.Wall(2).Durchm, st.Wall(1).Durchm);
    EXPECT_EQ(grid.GetItemText(2, CT2VerbGrid::kKind), grid.GetItemText(1, CT2VerbGrid::kKind));
}

}  // namespace

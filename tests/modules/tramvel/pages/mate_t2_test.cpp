// The storey's materials page: the ribs' and plankings' materials of its walls, used as a person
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
#include "modules/tramvel/dialogs/massiv_dlg_t2.h"
#include "modules/tramvel/dialogs/norm_steu_t1.h"
#include "modules/tramvel/dialogs/steu_t2.h"
#include "modules/tramvel/pages/mate_t2.h"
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

TEST_F(StoreyConstruction, AnAlsoForListCopiesTheRowsMaterialsOnlyWhenEveryNumberNamesAWall) {
    struct Case {
        const char* name;
        int walls;  // 0: the sample's six
        const char* list;
        std::vector<int> copied, kept;
        bool focusLeft;        // the focus went to the row's planking-2 thickness
        bool refused = false;  // a number names no wall: the row keeps the list it held
    };
    const Case cases[] = {
        {"two walls", 0, "2, 3", {2, 3}, {4}, false},
        {"a wall beyond the storey", 3, "9", {}, {2, 3}, false, true},
        {"a number below the first wall", 0, "0, 2", {}, {2}, false, true},
        {"the row's own wall among them", 0, "1, 2", {2}, {3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenStorey(c.walls);
        CT2& st = Storey();
        // a list of a copy target is emptied by the copy
        for (int i = 2; i <= st.WallCount(); ++i) st.Wall(i).AuchAuf = "1";
        ShowTab(kMaterialTab);
        CT2MateGrid& grid = MaterialPage().m_grid;
        const int before = st.Wall(2).ArtR;
        ASSERT_TRUE(
            cells.ChooseCellOption(grid, 1, CT2MateGrid::kRib, OtherEntry(grid, 1, CT2MateGrid::kRib)));
        const int chosen = st.Wall(1).ArtR;
        ASSERT_NE(chosen, before);
        // the focus leaves the cell as a click elsewhere takes it, not by a key that moves it on
        ASSERT_TRUE(cells.TypeIntoCell(grid, 1, CT2MateGrid::kAlso, c.list, CellEditEnd::ClickElsewhere));
        EXPECT_EQ(st.Wall(1).AuchAuf, c.refused ? "" : c.list);
        EXPECT_EQ(grid.GetItemText(1, CT2MateGrid::kAlso), c.refused ? "" : c.list);
        for (const int n : c.copied) {
            EXPECT_EQ(st.Wall(n).ArtR, chosen) << n;
            EXPECT_EQ(st.Wall(n).AuchAuf, "") << n;
            EXPECT_EQ(grid.GetItemText(n, CT2MateGrid::kAlso), "") << n;
        }
        for (const int n : c.kept) {
            EXPECT_EQ(st.Wall(n).ArtR, before) << n;
            EXPECT_EQ(st.Wall(n).AuchAuf, "1") << n;
        }
        const CCellID focus = grid.GetFocusCell();
        EXPECT_EQ(focus.row == 1 && focus.col == CT2MateGrid::kThickness2, c.focusLeft);
        ShowTab(1);
    }
}

TEST_F(StoreyConstruction, OneSidedPlankingMakesTheSecondPlankingReadOnly) {
    OpenStorey();
    ShowTab(kMaterialTab);
    CT2MateGrid& grid = MaterialPage().m_grid;
    for (const int col : {CT2MateGrid::kMaterial2, CT2MateGrid::kThickness2})
        EXPECT_TRUE(grid.IsCellEnabled(1, col)) << col;
    ASSERT_TRUE(cells.ChooseCellOption(grid, 1, CT2MateGrid::kSides, "einseitig"));
    EXPECT_EQ(Storey().Wall(1).zwei, 0);
    for (const int col : {CT2MateGrid::kMaterial2, CT2MateGrid::kThickness2})
        EXPECT_FALSE(grid.IsCellEnabled(1, col)) << col;
    // the other walls keep theirs
    EXPECT_TRUE(grid.IsCellEnabled(2, CT2MateGrid::kMaterial2));
    ASSERT_TRUE(cells.ChooseCellOption(grid, 1, CT2MateGrid::kSides, "zweiseitig"));
    for (const int col : {CT2MateGrid::kMaterial2, CT2MateGrid::kThickness2})
        EXPECT_TRUE(grid.IsCellEnabled(1, col)) << col;
}

// A new planking material keeps the thickness its list offers by name (the storey's edit
// tests show that); one it does not offer gives way to its first.
TEST_F(StoreyConstruction, ANewPlankingMaterialStartsOnItsFirstThicknessWhereItLacksTheOld) {
    OpenStorey();
    CT2& st = Storey();
    ShowTab(kMaterialTab);
    CT2MateGrid& grid = MaterialPage().m_grid;
    std::vector<std::string> boards;
    grid.GetComboOptions(1, CT2MateGrid::kMaterial1, boards);
    // a board whose first thickness is 12.5 mm, another after it
    int gypsum = -1;
    for (std::size_t i = 0; i < st.m_aBeplMat.size() && gypsum < 0; ++i) {
        std::vector<std::string> thicknesses;
        st.FillSheathingThicknessList(st.m_aBeplMat[i], thicknesses, true);
        if (!thicknesses.empty() && thicknesses.front() == "12.5 mm" &&
            static_cast<int>(i) != st.Wall(1).ArtB1)
            gypsum = static_cast<int>(i);
    }
    ASSERT_GE(gypsum, 0);
    // a thickness of the wall's board that the gypsum board does not offer
    std::vector<std::string> own, offered;
    st.FillSheathingThicknessList(st.m_aBeplMat[static_cast<std::size_t>(st.Wall(1).ArtB1)], own, true);
    st.FillSheathingThicknessList(st.m_aBeplMat[static_cast<std::size_t>(gypsum)], offered, true);
    const auto lacking = std::find_if(own.begin(), own.end(), [&](const std::string& t) {
        return std::find(offered.begin(), offered.end(), t) == offered.end();
    });
    ASSERT_NE(lacking, own.end());
    st.Wall(1).D1 = static_cast<int>(lacking - own.begin());
    grid.UpdateGridData(FALSE);
    st.bVMDAkt = true;
    ASSERT_TRUE(cells.ChooseCellOption(grid, 1, CT2MateGrid::kMaterial1, gypsum));
    EXPECT_EQ(st.Wall(1).ArtB1, gypsum);
    EXPECT_EQ(st.Wall(1).D1, 0);
    EXPECT_DOUBLE_EQ(st.Wall(1).Dicke1.GetValue(), 1.25);
    EXPECT_EQ(grid.GetItemText(1, CT2MateGrid::kThickness1), "12.5 mm");
    // the fasteners are to be offered again for the new planking
    EXPECT_FALSE(st.bVMDAkt);
    // a thickness chosen afterwards is read in cm
    std::vector<std::string> thicknesses;
    grid.GetComboOptions(1, CT2MateGrid::kThickness1, thicknesses);
    ASSERT_GE(thicknesses.size(), 2u);
    ASSERT_TRUE(cells.ChooseCellOption(grid, 1, CT2MateGrid::kThickness1, 1));
    EXPECT_EQ(st.Wall(1).D1, 1);
    EXPECT_DOUBLE_EQ(st.Wall(1).Dicke1.GetValue(), LeadingNumber(thicknesses[1]) / 10);
}

TEST_F(StoreyConstruction, ChoicesBeyondTheirListsShowNoEntryAndStayAsStored) {
    OpenStorey();
    CT2& st = Storey();
    CHOLZT2_Waende& w = st.Wall(2);
    w.ArtR = 9999;
    w.D1 = 999;
    w.VMTyp = 77;
    w.Durchm = 555;
    ShowTab(kMaterialTab);
    EXPECT_EQ(MaterialPage().m_grid.GetItemText(2, CT2MateGrid::kRib), "");
    EXPECT_EQ(MaterialPage().m_grid.GetItemText(2, CT2MateGrid::kThickness1), "");
    ShowTab(kFastenerTab);
    CT2VerbGrid& fasteners = FastenerPage().m_grid;
    EXPECT_EQ(fasteners.GetItemText(2, CT2VerbGrid::kKind), "");
    std::vector<std::string> types;
    fasteners.GetComboOptions(2, CT2VerbGrid::kType, types);
    EXPECT_TRUE(types.empty());
    ShowTab(1);
    EXPECT_EQ(w.ArtR, 9999);
    EXPECT_EQ(w.D1, 999);
    EXPECT_EQ(w.VMTyp, 77);
    EXPECT_EQ(w.Durchm, 555);
    // the next wall is untouched by them
    EXPECT_EQ(st.Wall(3).ArtR, 5);
}

TEST_F(StoreyConstruction, AllLikeWall1GivesEveryWallTheFirstWallsMaterials) {
    OpenStorey();
    CT2& st = Storey();
    ShowTab(kMaterialTab);
    CT2MateGrid& grid = MaterialPage().m_grid;
    ASSERT_TRUE(cells.ChooseCellOption(grid, 1, CT2MateGrid::kRib, OtherEntry(grid, 1, CT2MateGrid::kRib)));
    ASSERT_TRUE(cells.ChooseCellOption(grid, 1, CT2MateGrid::kSides, "einseitig"));
    ui.Click(CUiDriver::Item(MaterialPage(), CT2Mate::kAllLikeWall1));
    for (int i = 2; i <= st.WallCount(); ++i) {
        EXPECT_EQ(st.Wall(i).ArtR, st.Wall(1).ArtR) << i;
        EXPECT_EQ(st.Wall(i).zwei, 0) << i;
        EXPECT_EQ(grid.GetItemText(i, CT2MateGrid::kRib), grid.GetItemText(1, CT2MateGrid::kRib)) << i;
        EXPECT_FALSE(grid.IsCellEnabled(i, CT2MateGrid::kMaterial2)) << i;
    }
}

}  // namespace

/*
 * Works the load grid through its cells and row menu and compares the outcome with m_loads. The
 * grid subclass offers four load types, fills in new loads and counts change notifications. The
 * fixture starts without loads, so the grid has a title row and one empty row for a new load; row
 * n stands for m_loads[n - 1]. A test that alters m_loads directly has to call
 * UpdateGridData(FALSE) before it relies on the cells.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/loads/transfer/load_grid.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

constexpr int kLoadPage = 9201;
constexpr int kLoadGridId = 301;

// A wall panel's load grid: point loads, self weight and area loads besides line loads.
class CPanelLoadGrid : public CLoadGrid {
public:
    CPanelLoadGrid() {
        // The choice list of a type cell counts the offered types in ascending order: 0, 8, 11 and
        // 12 become options 0 to 3.
        for (int t : {0, 8, 11, 12}) m_typeOffered[static_cast<std::size_t>(t)] = 1;
        m_bActionAsNumber = 1;
    }
    // The load must already be in m_loads at nLoad. The offset is left alone, so a value typed
    // into the empty row is not overwritten here.
    void InitNewLoad(int nLoad) override {
        CLoad& load = m_loads[static_cast<std::size_t>(nLoad)];
        load.lc = 1;
        load.ltype = 8;
        load.direction = 2;
        load.bHasDirection = 1;
        load.desc = "neu";
    }
    void OnLoadsChanged() override { ++changes; }
    int changes = 0;
};

class LoadGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        DialogTemplate t;
        t.id = kLoadPage;
        t.style = WS_POPUP | WS_VISIBLE;
        t.cx = 600;
        t.cy = 200;
        t.items = {{kLoadGridId, "MFCGridCtrl", "Lasten", WS_VISIBLE | WS_TABSTOP, 5, 5, 590, 190}};
        AfxGetResourceTable("loads_transfer_test").AddDialog(t);
        ASSERT_TRUE(page.Create(kLoadPage));
        ASSERT_TRUE(grid.SubclassDlgItem(kLoadGridId, &page));
        grid.FillGrid();
        grid.UpdateGridData(FALSE);
    }
    void TearDown() override { page.DestroyWindow(); }

    CUiDriver ui;
    CGridDriver cells{ui};
    CDialog page;
    CPanelLoadGrid grid;
};

TEST_F(LoadGridTest, TypingAValueIntoTheEmptyRowCreatesALoad) {
    ASSERT_EQ(grid.GetRowCount(), 2);
    // A zero does not turn the empty row into a load; 2,5 with a decimal comma does and is stored
    // as 2.5.
    ASSERT_TRUE(cells.TypeIntoCell(grid, 1, 6, "0"));
    EXPECT_TRUE(grid.m_loads.empty());
    ASSERT_TRUE(cells.TypeIntoCell(grid, 1, 6, "2,5"));
    ASSERT_EQ(grid.m_loads.size(), 1u);
    EXPECT_DOUBLE_EQ(grid.m_loads[0].offset.GetValue(), 2.5);
    EXPECT_EQ(grid.m_loads[0].ltype, 8);
    EXPECT_EQ(grid.m_loads[0].desc, "neu");
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_GE(grid.changes, 1);
}

TEST_F(LoadGridTest, ChoosingSelfWeightSetsItsDefaultValue) {
    grid.SetNumLoads(2);
    grid.m_loads[1].ltype = 12;
    grid.UpdateGridData(FALSE);
    EXPECT_EQ(grid.GetChoiceIndex(2, 4), 3);  // types 0, 8, 11, 12 offered
    ASSERT_TRUE(cells.ChooseCellOption(grid, 1, 4, 2));
    cells.ClickCell(grid, 1, 3);
    EXPECT_EQ(grid.m_loads[0].ltype, 11);
    // Neither this test nor InitNewLoad sets a value, so 12.34 has to come from the grid's
    // reaction to the new type.
    EXPECT_DOUBLE_EQ(grid.m_loads[0].val[0].GetValue(), 12.34);
}

TEST_F(LoadGridTest, DeletingTheOnlyLoadLeavesTitleAndEmptyRow) {
    grid.SetNumLoads(1);
    grid.UpdateGridData(FALSE);
    ASSERT_EQ(grid.GetRowCount(), 3);
    // Command 2 adds a load and command 1 removes one, so the number of loads goes 1, 2, 1, 0.
    grid.OnRowMenuCommand(1, 3, 2);
    EXPECT_EQ(grid.m_loads.size(), 2u);
    grid.OnRowMenuCommand(1, 3, 1);
    grid.OnRowMenuCommand(1, 3, 1);
    EXPECT_TRUE(grid.m_loads.empty());
    EXPECT_EQ(grid.GetRowCount(), 2);
    // Matches one notification for each of the three menu commands; SetNumLoads and UpdateGridData
    // above add none.
    EXPECT_EQ(grid.changes, 3);
}

TEST_F(LoadGridTest, ColumnsFollowTheTypeOfTheLoad) {
    grid.m_typeOffered[0] = 1;
    grid.SetNumLoads(1);
    CLoad& load = grid.m_loads[0];
    load.ltype = 0;
    load.bHasDirection = 1;
    load.val[0] = 4.0;
    load.val[1] = 9.0;
    grid.UpdateGridData(FALSE);
    cells.ClickCell(grid, 1, 3);
    EXPECT_NE(grid.GetItemText(1, 11).find("4.00 kN/m"), std::string::npos);
    // A type 0 load with a direction uses a single value, in column 11. val[1] holds 9.0, yet
    // columns 12 to 16 stay blank and locked.
    for (int c = 12; c <= 16; ++c) {
        SCOPED_TRACE(c);
        EXPECT_FALSE(cells.TypeIntoCell(grid, 1, c, "1"));  // read-only: no editor opens
        EXPECT_EQ(grid.GetItemText(1, c), "");
        EXPECT_EQ(grid.GetItemText(0, c), "---");
    }
    EXPECT_EQ(grid.GetItemText(0, 11), "P");
    EXPECT_EQ(grid.GetItemText(0, 7), "Länge");
    EXPECT_FALSE(cells.TypeIntoCell(grid, 1, 2, "3"));  // load cases not editable
    ASSERT_TRUE(cells.TypeIntoCell(grid, 1, 11, "5"));
    EXPECT_DOUBLE_EQ(grid.m_loads[0].val[0].GetValue(), 5.0);
    EXPECT_DOUBLE_EQ(grid.m_loads[0].val[1].GetValue(), 9.0);  // unused values are kept
}

TEST_F(LoadGridTest, TitlesWithoutLoadsAreThoseOfALineLoad) {
    // Three component columns are expected here, whereas a type 0 load with bHasDirection set
    // shows the single title P.
    const std::vector<std::string> expected = {"Länge", "Px", "Py", "Pz", "---", "---", "---"};
    std::vector<std::string> titles = {grid.GetItemText(0, 7)};
    for (int c = 11; c <= 16; ++c) titles.push_back(grid.GetItemText(0, c));
    EXPECT_EQ(titles, expected);
}

}  // namespace

/*
 * Drives the load case grid as a user does and then checks both the cells and the records of the
 * bound type object. Most tests share a hanger read from a sample, while the step joint and the
 * glued rods are bound in tests of their own and one test needs no window. Records are changed
 * directly and UpdateGridData(FALSE) then brings them into the cells, so that call has to come
 * before the typing or choosing that relies on them. In the hanger and step joint lists record 0
 * has no row of its own and row n edits record n; the glued rods start at record 0, so their row n
 * edits record n - 1.
 */
#include "modules/kesbran/grids/last_basis_grid.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/kesbran/pages/a_grid_rows_h1.h"
#include "modules/kesbran/pages/b_grid_rows_h2.h"
#include "modules/kesbran/pages/d_grid_rows_h3.h"
#include "modules/kesbran/pages/k_grid_rows_h10.h"
#include "modules/kesbran/pages/l_grid_rows_h4.h"
#include "modules/kesbran/pages/p_grid_rows_h9.h"
#include "modules/kesbran/pages/s_grid_rows_h5.h"
#include "modules/kesbran/pages/v_grid_rows_h6.h"
#include "modules/kesbran/pages/z_grid_rows_h7.h"
#include "modules/kesbran/types/aufh.h"
#include "modules/kesbran/types/dkreis.h"
#include "modules/kesbran/types/klebung.h"
#include "modules/kesbran/types/versatz.h"
#include "tests/modules/kesbran/grids/grid_fixture.h"

namespace {

// The rows keep working on `hanger` through a pointer, so it is declared before `grid` and
// outlives it when the fixture is destroyed.
class LoadGridTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        Read(hanger, "hanger_h1.zvx");
        Place(grid, 700);
        // The rows and the code are set before FillGrid builds the cells, and
        // UpdateGridData(FALSE) comes last to put the stored values into them.
        grid.SetRows(HangerLoadRows(&hanger));
        grid.SetNorm(hanger.Norm, hanger.NAD);
        grid.FillGrid();
        grid.UpdateGridData(FALSE);
    }
    // A hanger with `n` load cases, the grid refilled.
    void Cases(int n) {
        // One record more than cases, because record 0 has no row: Cases(1) leaves two records and
        // the grid rows 0 (labels) and 1. The results are resized alongside to stay parallel to
        // the loads.
        hanger.m_loads.resize(static_cast<std::size_t>(n) + 1);
        hanger.m_results.resize(static_cast<std::size_t>(n) + 1);
        grid.UpdateGridData(FALSE);
    }
    CAufh hanger;
    CLastBasisGrid grid{owner};
};

TEST_F(LoadGridTest, ColumnsOfTheHanger) {
    ASSERT_EQ(grid.GetColumnCount(), 10);
    std::vector<std::string> labels;
    for (int col = 0; col < 10; ++col) labels.push_back(grid.GetItemText(0, col));
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Lastfall", "N", "V", "M", "A", "N", "V", "M", "A", "Klasse"}));
    // The label row stands where record 0 would be, so the counts agree without adding one.
    EXPECT_EQ(grid.GetRowCount(), static_cast<int>(hanger.m_loads.size()));
}

TEST_F(LoadGridTest, ValueInTheLastRowAppendsALoadCaseAndItsResult) {
    hanger.Bohrung = 0;  // only the support force column is open
    Cases(1);
    const std::size_t results = hanger.m_results.size();
    // Row 1 is the last row here, so a value other than 0 makes records 0 and 1 into 0 to 2. The
    // comma is taken as the decimal sign.
    ASSERT_TRUE(cells.TypeIntoCell(grid, 1, 4, "12,5", CellEditEnd::ClickElsewhere));
    EXPECT_DOUBLE_EQ(hanger.m_loads[1].Ab.GetValue(), 12.5);
    EXPECT_EQ(hanger.m_loads.size(), 3u);
    EXPECT_EQ(hanger.m_results.size(), results + 1);
    EXPECT_EQ(grid.GetRowCount(), 3);
    // The focus is expected to stay on the cell typed into, although a new row has appeared below
    // it.
    EXPECT_EQ(grid.GetFocusRow(), 1);
    EXPECT_EQ(grid.GetFocusColumn(), 4);
    // 0 appends nothing
    ASSERT_TRUE(cells.TypeIntoCell(grid, 2, 4, "0"));
    EXPECT_EQ(hanger.m_loads.size(), 3u);
}

TEST_F(LoadGridTest, NegativeSupportForceIsTurnedWithItsMessage) {
    hanger.Bohrung = 0;
    // Two cases keep row 1 from being the last row, so the typed value does not append a case as
    // well.
    Cases(2);
    ASSERT_TRUE(cells.TypeIntoCell(grid, 1, 4, "-8"));
    EXPECT_DOUBLE_EQ(hanger.m_loads[1].Ab.GetValue(), 8.0);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Die Auflagerkraft muss größer Null sein!");
}

TEST_F(LoadGridTest, TheOnlyLoadCaseIsNotDeleted) {
    Cases(1);
    grid.OnRowMenuCommand(1, 1, 1);
    // Two records are record 0 and the one case, so nothing was removed.
    EXPECT_EQ(hanger.m_loads.size(), 2u);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Dieser Lastfall kann nicht gelöscht werden.");
}

TEST_F(LoadGridTest, DeletingACaseTakesItsResultWithIt) {
    Cases(3);
    // Each case gets values that tell it apart: 10, 20, 30 as force and 1, 2, 3 as moment. Once
    // row 2 is deleted, index 2 has to hold 30 and 3, which shows that loads and results moved up
    // together.
    for (int i = 1; i <= 3; ++i) {
        hanger.m_loads[static_cast<std::size_t>(i)].Nb = 10.0 * i;
        hanger.m_results[static_cast<std::size_t>(i)].Moment = i;
    }
    grid.OnRowMenuCommand(2, 1, 1);
    ASSERT_EQ(hanger.m_loads.size(), 3u);
    ASSERT_EQ(hanger.m_results.size(), 3u);
    EXPECT_DOUBLE_EQ(hanger.m_loads[2].Nb.GetValue(), 30.0);
    EXPECT_DOUBLE_EQ(hanger.m_results[2].Moment, 3.0);
    EXPECT_EQ(grid.GetRowCount(), 3);
}

// The class column: what is shown for a stored class, and what a choice stores.
TEST_F(LoadGridTest, LoadDurationClassShownAndStored) {
    // `shown` and `chosen` are positions in the option list, `stored` and `storedAfter` are values
    // of HZ. Under norm 0 the two differ: 12 is shown at position 3, and choosing position 2
    // stores 11. Under norm 1 a stored 12 is also shown at position 3, but choosing that position
    // stores 3.
    struct Case {
        int norm;
        int stored;
        int shown;
        int chosen;
        int storedAfter;
    };
    const Case cases[] = {
        {0, 12, 3, 2, 11}, {0, 1, 0, 0, 1}, {1, 12, 3, 3, 3},
        {1, 1, 1, 4, 4},   {2, 2, 2, 0, 0}, {3, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // The trace number joins both inputs, so 112 means norm 1 with class 12 stored.
        SCOPED_TRACE(c.norm * 100 + c.stored);
        hanger.Norm = c.norm;
        Cases(1);
        hanger.m_loads[1].HZ = c.stored;
        grid.SetNorm(c.norm, 0);
        grid.UpdateGridData(FALSE);
        EXPECT_EQ(grid.GetChoiceIndex(1, 9), c.shown);
        ASSERT_TRUE(cells.ChooseCellOption(grid, 1, 9, c.chosen));
        ui.Key(VK_RETURN);
        EXPECT_EQ(hanger.m_loads[1].HZ, c.storedAfter);
    }
}

TEST_F(LoadGridTest, WindEntryOnlyWithTheGermanAnnex) {
    hanger.Norm = 2;
    for (int annex : {0, 1}) {
        hanger.NAD = annex;
        // SetNorm is not called again, so the refill has to take the annex from the hanger itself.
        // The annex adds one option to the five.
        grid.UpdateGridData(FALSE);
        ASSERT_GE(grid.GetRowCount(), 2);
        EXPECT_EQ(CellOptions(grid, 1, 9).size(), annex == 1 ? 6u : 5u);
    }
}

// Each type's rows bring their columns, also before a type object is bound; no rows, none.
TEST(LoadGridColumns, EveryTypesRowsHaveTheirColumns) {
    TestGridOwner owner;
    struct Case {
        const char* type;
        std::unique_ptr<ILoadRows> rows;
        int columns;
    };
    Case cases[] = {{"H1", HangerLoadRows(nullptr), 10},      {"H2", LapJointLoadRows(nullptr), 5},
                    {"H3", DowelCircleLoadRows(nullptr), 5},  {"H4", SplicePlateLoadRows(nullptr), 5},
                    {"H5", SlottedPlateLoadRows(nullptr), 5}, {"H6", StepJointLoadRows(nullptr), 7},
                    {"H7", BeamSupportLoadRows(nullptr), 8},  {"H9", CompressionLoadRows(nullptr), 7},
                    {"H10", GluedInRodsLoadRows(nullptr), 8}, {"none", nullptr, 0}};
    for (Case& c : cases) {
        // The grid gets no window and no FillGrid call, so the column count has to come from the
        // rows alone.
        CLastBasisGrid grid{owner};
        grid.SetRows(std::move(c.rows));
        EXPECT_EQ(grid.ColumnCount(), c.columns) << c.type;
        // without a type object the rows edit no record
        EXPECT_EQ(grid.Loads()->Size(), 0) << c.type;
    }
}

TEST_F(GridTest, StepJointStrutTwoColumnFollowsTheRowAbove) {
    CVersatz joint;
    joint.Einseitig = true;
    // Two records mean a single case, so the value typed into row 1 below also appends row 2,
    // whose column 5 has to be closed like the one above it.
    joint.m_loads.resize(2);
    joint.m_results.resize(2);
    CLastBasisGrid grid{owner};
    Place(grid, 710);
    grid.SetRows(StepJointLoadRows(&joint));
    grid.SetNorm(1, 0);
    grid.FillGrid();
    grid.UpdateGridData(FALSE);
    EXPECT_FALSE(grid.IsCellEnabled(1, 5));
    ASSERT_TRUE(cells.TypeIntoCell(grid, 1, 4, "12.5"));
    EXPECT_DOUBLE_EQ(joint.m_loads[1].N1.GetValue(), 12.5);
    EXPECT_EQ(joint.m_loads.size(), 3u);
    EXPECT_EQ(joint.m_results.size(), 3u);
    EXPECT_FALSE(grid.IsCellEnabled(2, 5));
}

TEST_F(GridTest, GluedRodsDeleteTheSecondOfThree) {
    CKlebung rods;
    rods.Design = 1;
    rods.m_loads.resize(3);
    rods.LoadResults.resize(3);
    // The forces are 1, 2 and 3. Row 2 is record 1, so deleting it leaves 1 and 3, and the 3 moves
    // to index 1.
    for (int i = 0; i < 3; ++i) rods.m_loads[static_cast<std::size_t>(i)].N = 1.0 + i;
    CLastBasisGrid grid{owner};
    Place(grid, 720);
    grid.SetRows(GluedInRodsLoadRows(&rods));
    grid.SetNorm(2, 0);
    grid.FillGrid();
    grid.UpdateGridData(FALSE);
    // Three records and the label row make four, as record 0 has a row here.
    ASSERT_EQ(grid.GetRowCount(), 4);
    grid.OnRowMenuCommand(2, 1, 1);
    ASSERT_EQ(rods.m_loads.size(), 2u);
    EXPECT_DOUBLE_EQ(rods.m_loads[1].N.GetValue(), 3.0);
    EXPECT_EQ(rods.LoadResults.size(), 2u);
}

}  // namespace

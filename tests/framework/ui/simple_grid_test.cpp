/*
 * Checks how a grid of titled entries moves values between bound variables and cells. Entries are
 * added with a pointer to the caller's variable, FillGrid lays out the rows, UpdateGridData(FALSE)
 * writes the variables into the cells and UpdateGridData(TRUE) reads the cells back. Tests change
 * a variable or a cell between these calls to see which side wins. The variables must outlive the
 * updates, as the grid works on them directly.
 */
#include "framework/ui/simple_grid.h"

#include <gtest/gtest.h>

#include "platform/ui/exceptions.h"
#include "tests/framework/ui/grid_fixture.h"

class SimpleGridTest : public GridPageTest {
protected:
    void SetUp() override {
        GridPageTest::SetUp();
        // The base set-up runs first because the grid is created as a child of page, which belongs
        // to the base fixture.
        ASSERT_TRUE(simple.Create(RECT{10, 40, 310, 240}, &page, 300));
    }
    CSimpleGrid simple;
};

TEST_F(SimpleGridTest, EntriesBecomeTitleAndValueRows) {
    // The last argument of AddDouble is a display factor: 0.25 * 100 is shown as 25.0, and the
    // typed 30 is stored as 30 / 100 = 0.3.
    double width = 0.25;
    simple.AddDouble("Breite", &width, "%.1lf", 100.0);
    // A header takes a row of its own and so shifts the index of every later entry; its value cell
    // stays empty.
    simple.AddHeader("Material");
    simple.FillGrid();
    EXPECT_EQ(simple.GetRowCount(), 2);
    EXPECT_EQ(simple.GetColumnCount(), 2);
    EXPECT_EQ(simple.GetItemText(0, 0), "Breite");
    EXPECT_FALSE(simple.IsCellEnabled(0, 0));
    const LOGFONT* title = simple.GetItemFont(1, 0);
    EXPECT_EQ(std::string(title->lfFaceName), "Arial");
    EXPECT_EQ(title->lfWeight, 700);
    EXPECT_EQ(simple.GetItemText(1, 1), "");
    EXPECT_EQ(simple.GetItemBkColour(1, 1), kGridLightGrey);
    EXPECT_EQ(simple.GetItemText(0, 1), "");  // values come with UpdateGridData
    EXPECT_TRUE(simple.UpdateGridData(FALSE));
    EXPECT_EQ(simple.GetItemText(0, 1), "25.0");
    simple.SetText(0, 1, "30");
    simple.UpdateGridData(TRUE);
    EXPECT_DOUBLE_EQ(width, 0.3);
}

TEST_F(SimpleGridTest, ATransposedGridHasTwoRowsOfEqualColumns) {
    int a = 1, b = 2, c = 3;
    simple.AddInt("a", &a);
    simple.AddInt("b", &b);
    simple.AddInt("c", &c);
    simple.SetTransposed(TRUE);
    simple.FillGrid();
    simple.UpdateGridData(FALSE);
    EXPECT_EQ(simple.GetRowCount(), 2);
    EXPECT_EQ(simple.GetColumnCount(), 3);
    EXPECT_EQ(simple.GetColumnWidth(0), simple.GetColumnWidth(1));
    EXPECT_EQ(simple.GetItemText(0, 2), "c");
    EXPECT_EQ(simple.GetItemText(1, 2), "3");
    int titleRow, titleCol, valueRow, valueCol;
    // Transposing swaps the roles of row and column: entry 1 has its title at row 0, column 1 and
    // its value at row 1, column 1.
    simple.GetEntryCells(1, &titleRow, &titleCol, &valueRow, &valueCol);
    EXPECT_EQ((std::vector<int>{titleRow, titleCol, valueRow, valueCol}), (std::vector<int>{0, 1, 1, 1}));
}

TEST_F(SimpleGridTest, FormulaEntriesKeepTheFormulaAndOtherEntriesTheirOwnSettings) {
    // The cell shows the result of the formula, 6.00, and its underlined font marks that a formula
    // lies behind it.
    CDouble load("2*3");
    double depth = 0.5;
    int choice = 0, other = 1;
    std::string label = "Knopf";
    simple.AddCDouble("Last", &load, "%.2lf");
    simple.AddDouble("Tiefe", &depth, "%.0lf", 1000.0);
    simple.AddChoice("Art", &choice, {"a", "b"});
    simple.AddChoice("Form", &other, {"x", "y"});
    simple.AddButton("Aktion", &label);
    simple.FillGrid();
    simple.UpdateGridData(FALSE);
    EXPECT_EQ(simple.GetItemText(0, 1), "6.00");
    EXPECT_EQ(simple.GetItemFont(0, 1)->lfUnderline, 1);
    EXPECT_EQ(simple.GetItemText(1, 1), "500");
    EXPECT_EQ(simple.GetItemText(4, 1), "Knopf");

    // The new list belongs to entry 2 alone. Entry 3 still resolves its index 1 against its own
    // list and shows "y".
    simple.ChangeChoiceEntry(2, "Art", &choice, {"p", "q", "r"});
    simple.FillGrid();
    choice = 2;
    simple.UpdateGridData(FALSE);
    EXPECT_EQ(simple.GetItemText(2, 1), "r");
    EXPECT_EQ(simple.GetItemText(3, 1), "y");

    // The variables are changed behind the grid's back so that the read-back becomes visible: the
    // untouched formula cell puts "2*3" back, not the displayed 6.00.
    load = CDouble(1.0);
    label = "changed";
    simple.SetText(4, 1, "typed");
    simple.UpdateGridData(TRUE);
    EXPECT_EQ(load.GetText(), "2*3");
    EXPECT_EQ(label, "changed");  // captions are never read back
}

TEST_F(SimpleGridTest, ChangingEntriesChecksTheIndex) {
    std::string a, b;
    simple.AddText("A", &a);
    // ChangeEntry ignores an index past the end and adds nothing, but throws on a negative one.
    // ChangeChoiceEntry is stricter and also throws past the end, as index 3 with one entry shows.
    simple.ChangeEntry(5, "ignored", &b);
    EXPECT_EQ(simple.GetEntryCount(), 1);
    EXPECT_THROW(simple.ChangeEntry(-1, "x", &b), CInvalidArgException);
    int n = 0;
    EXPECT_THROW(simple.ChangeChoiceEntry(3, "x", &n, {"a"}), CInvalidArgException);
    simple.ChangeEntry(0, "B", &b);
    simple.FillGrid();
    b = "bee";
    simple.UpdateGridData(FALSE);
    EXPECT_EQ(simple.GetItemText(0, 0), "B");
    EXPECT_EQ(simple.GetItemText(0, 1), "bee");
    simple.RemoveAllEntries();
    // With no entries left there is nothing to read, and the update still reports success.
    EXPECT_TRUE(simple.UpdateGridData(TRUE));
}

TEST_F(SimpleGridTest, TheTitleStandsAboveTheWholeGrid) {
    int n = 0;
    simple.AddInt("n", &n);
    simple.AddInt("m", &n);
    simple.SetTitle("Geometrie");
    simple.FillGrid();
    CGridCtrl& header = simple.GetHeaderGrid();
    ASSERT_TRUE(header.GetSafeHwnd());
    EXPECT_EQ(header.GetColumnCount(), 1);
    EXPECT_EQ(header.GetItemText(0, 0), "Geometrie");
    RECT headerRect, gridRect;
    header.GetWindowRect(&headerRect);
    simple.GetWindowRect(&gridRect);
    EXPECT_EQ(headerRect.Width(), gridRect.Width());
    EXPECT_EQ(headerRect.bottom, gridRect.top);
}

// Every kind of entry filled, edited through the drivers as a user would, and read back.
TEST_F(SimpleGridTest, AUserEditsEveryKindOfEntry) {
    std::string name = "alt";
    int count = 1, flag = 0, choice = 0;
    double length = 1.0;
    std::string combo = "rot";
    std::string caption = "Wählen";
    CDouble load(2.0);
    simple.AddHeader("Allgemein");
    simple.AddText("Name", &name);
    simple.AddInt("Anzahl", &count);
    simple.AddDouble("Länge", &length, "%.2lf", 100.0);
    simple.AddCheck("Aktiv", &flag);
    simple.AddCombo("Farbe", &combo, {"rot", "grün"});
    simple.AddChoice("Klasse", &choice, {"C24", "GL24h", "GL28h"});
    simple.AddButton("Aktion", &caption);
    simple.AddCDouble("Last", &load, "%.1lf");
    simple.FillGrid();
    simple.UpdateGridData(FALSE);
    EXPECT_EQ(simple.GetItemText(3, 1), "100.00");

    ASSERT_TRUE(cells.TypeIntoCell(simple, 1, 1, "neu"));
    ASSERT_TRUE(cells.TypeIntoCell(simple, 2, 1, "7"));
    // A decimal comma is accepted on input: "250,5" is read as 250.5 and divided by the factor
    // 100, giving 2.505.
    ASSERT_TRUE(cells.TypeIntoCell(simple, 3, 1, "250,5"));
    cells.ToggleCheckCell(simple, 4, 1);
    // "blau" is not among the offered colours; a combo entry stores typed text as it is, whereas a
    // choice entry stores the index of the option.
    ASSERT_TRUE(cells.TypeIntoCell(simple, 5, 1, "blau"));
    ASSERT_TRUE(cells.ChooseCellOption(simple, 6, 1, 2));
    ASSERT_TRUE(cells.TypeIntoCell(simple, 8, 1, "3*4"));
    simple.UpdateGridData(TRUE);

    EXPECT_EQ(name, "neu");
    EXPECT_EQ(count, 7);
    EXPECT_DOUBLE_EQ(length, 2.505);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(combo, "blau");
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(caption, "Wählen");
    EXPECT_EQ(load.GetText(), "3*4");
    EXPECT_DOUBLE_EQ(load.GetValue(), 12.0);
    // Reading back also refreshes the formula cell, so the typed "3*4" gives way to its formatted
    // result.
    EXPECT_EQ(simple.GetItemText(8, 1), "12.0");
}

// A stored index the list lacks (a file of another version, a list that shrank) shows no entry
// and stays stored through a look and a save; an entry the user chooses is stored, the first
// as any other.
class SimpleGridStoredIndexTest : public SimpleGridTest, public ::testing::WithParamInterface<int> {};

TEST_P(SimpleGridStoredIndexTest, ALookAndASaveKeepItAnEntryChosenIsStored) {
    for (int entry : {0, 2}) {
        int choice = GetParam();
        CSimpleGrid grid;
        // The ids 301 and 303 keep these grids apart from the fixture's own grid, which has id 300
        // on the same page.
        ASSERT_TRUE(grid.Create(RECT{10, 40, 310, 240}, &page, 301 + entry));
        grid.AddChoice("Klasse", &choice, {"C24", "GL24h", "GL28h"});
        grid.FillGrid();
        grid.UpdateGridData(FALSE);
        EXPECT_EQ(grid.GetItemText(0, 1), "");
        // Nothing was chosen yet, so this save must not turn the empty cell into an index such as
        // 0.
        grid.UpdateGridData(TRUE);
        EXPECT_EQ(choice, GetParam());
        ASSERT_TRUE(cells.ChooseCellOption(grid, 0, 1, entry));
        grid.UpdateGridData(TRUE);
        EXPECT_EQ(choice, entry);
    }
}

// A grid showing one stored index, then bound to another the list lacks, shows no entry and
// keeps that index rather than storing the entry shown before.
TEST_P(SimpleGridStoredIndexTest, ABindingToItShowsNoEntryOfTheOneBefore) {
    int first = 1, choice = GetParam();
    simple.AddChoice("Klasse", &first, {"C24", "GL24h", "GL28h"});
    simple.FillGrid();
    simple.UpdateGridData(FALSE);
    // The cell still shows "GL24h" from index 1 when the binding changes. If that selection
    // survived, the save below would write 1 into choice.
    simple.ChangeChoiceEntry(0, "Klasse", &choice, {});
    simple.UpdateGridData(FALSE);
    EXPECT_EQ(simple.GetItemText(0, 1), "");
    simple.UpdateGridData(TRUE);
    EXPECT_EQ(choice, GetParam());
    // The variable bound before is no longer written to.
    EXPECT_EQ(first, 1);
}

// The list has three options with indices 0 to 2, so the values cover the first index past the
// end, one far beyond it and a negative one.
INSTANTIATE_TEST_SUITE_P(OutsideTheList, SimpleGridStoredIndexTest, ::testing::Values(3, 9, -2));

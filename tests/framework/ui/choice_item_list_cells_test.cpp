#include "framework/ui/choice_item_list.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/zev_grid_ctrl.h"
#include "framework/values/cdouble.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"

namespace {

using CellTexts = std::vector<std::string>;

// A grid of choice cells on a parent window, and a list of steel grades whose ids and
// numbers differ from their positions.
class ChoiceItemListCells : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, "#32770", "Raster", WS_POPUP, RECT{0, 0, 400, 300}, nullptr, 0));
        ASSERT_TRUE(grid.Create(RECT{0, 0, 380, 200}, &parent, 300));
        grid.InitGrid(4, 2, 0, 0);
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 2; ++col) grid.SetCellType(row, col, CZEVGridCtrl::typeChoice);
        grades.Add(235, 23.5, "S235");
        grades.Add(275, 27.5, "S275");
        grades.Add(355, 35.5, "S355");
    }

    CUiDriver driver;
    CWnd parent;
    CZEVGridCtrl grid;
    CChoiceItemList grades;
};

TEST_F(ChoiceItemListCells, FillCellGivesTheOptionsAndSelects) {
    struct Case {
        const char* name;
        std::function<void(const CChoiceItemList&, CZEVGridCtrl&)> fill;
        int expectedIndex;
        const char* expectedText;
    };
    // The cell shows "S235" before each fill.
    const Case cases[] = {
        {"by option", [](const CChoiceItemList& l, CZEVGridCtrl& g) { l.FillCell(g, 1, 1, 2); }, 2, "S355"},
        {"no option", [](const CChoiceItemList& l, CZEVGridCtrl& g) { l.FillCell(g, 1, 1, -1); }, 0, "S235"},
        {"by text", [](const CChoiceItemList& l, CZEVGridCtrl& g) { l.FillCell(g, 1, 1, "S275"); }, 1,
         "S275"},
        {"no text", [](const CChoiceItemList& l, CZEVGridCtrl& g) { l.FillCell(g, 1, 1, ""); }, 0, "S235"},
        {"unknown text", [](const CChoiceItemList& l, CZEVGridCtrl& g) { l.FillCell(g, 1, 1, "S460"); }, -1,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.SetComboOptions(1, 1, {"S235"});
        grid.SetChoiceIndex(1, 1, 0);
        c.fill(grades, grid);
        CellTexts options;
        grid.GetComboOptions(1, 1, options);
        EXPECT_EQ(options, grades.GetTexts());
        EXPECT_EQ(grid.GetChoiceIndex(1, 1), c.expectedIndex);
        EXPECT_EQ(grid.GetItemText(1, 1), c.expectedText);
    }
}

TEST_F(ChoiceItemListCells, ReadCellIdKeepsTheIdOfACellWithoutOption) {
    struct Case {
        const char* name;
        int shownOption;  // -1: the cell shows no option
        int oldId;
        BOOL changed;
        int newId;
    };
    const Case cases[] = {
        {"other option", 2, 235, TRUE, 355},
        {"same option", 1, 275, FALSE, 275},
        {"no option", -1, 235, FALSE, 235},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grades.FillCell(grid, 0, 0, -1);
        grid.SetChoiceIndex(0, 0, c.shownOption);
        int id = c.oldId;
        EXPECT_EQ(grades.ReadCellId(grid, 0, 0, id), c.changed);
        EXPECT_EQ(id, c.newId);
    }
}

TEST_F(ChoiceItemListCells, ReadCellValueAndTextTakeTheShownOption) {
    struct Case {
        const char* name;
        int shownOption;
        double oldValue;
        BOOL valueChanged;
        double newValue;
        const char* oldText;
        BOOL textChanged;
        const char* newText;
    };
    const Case cases[] = {
        {"other option", 0, 35.5, TRUE, 23.5, "S355", TRUE, "S235"},
        {"same option", 2, 35.5, FALSE, 35.5, "S355", FALSE, "S355"},
        {"no option", -1, 27.5, TRUE, -1.0, "S275", TRUE, ""},
        {"text of other case", 2, 35.5, FALSE, 35.5, "s355", TRUE, "S355"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grades.FillCell(grid, 2, 1, -1);
        grid.SetChoiceIndex(2, 1, c.shownOption);
        double value = c.oldValue;
        EXPECT_EQ(grades.ReadCellValue(grid, 2, 1, value), c.valueChanged);
        EXPECT_EQ(value, c.newValue);
        std::string text = c.oldText;
        EXPECT_EQ(grades.ReadCellText(grid, 2, 1, text), c.textChanged);
        EXPECT_EQ(text, c.newText);
    }
}

TEST_F(ChoiceItemListCells, ReadCellDoubleDropsAFormula) {
    grades.FillCell(grid, 1, 0, 1);
    CDouble value("2*3");
    EXPECT_EQ(value.m_bNumber, FALSE);
    EXPECT_EQ(grades.ReadCellDouble(grid, 1, 0, value), TRUE);
    EXPECT_EQ(value.m_bNumber, TRUE);
    EXPECT_EQ(value.GetValue(), 27.5);
    EXPECT_EQ(grades.ReadCellDouble(grid, 1, 0, value), FALSE);
    EXPECT_EQ(value.GetValue(), 27.5);
}

TEST_F(ChoiceItemListCells, ReadingSkipsDisabledCellsAndNegativeRows) {
    struct Case {
        const char* name;
        int row;
    };
    grades.FillCell(grid, 3, 0, 2);
    grid.EnableCell(3, 0, FALSE);
    for (const Case& c : {Case{"disabled", 3}, Case{"negative row", -1}}) {
        SCOPED_TRACE(c.name);
        int id = 235;
        double value = 23.5;
        CDouble number(23.5);
        std::string text = "S235";
        EXPECT_EQ(grades.ReadCellId(grid, c.row, 0, id), FALSE);
        EXPECT_EQ(grades.ReadCellValue(grid, c.row, 0, value), FALSE);
        EXPECT_EQ(grades.ReadCellDouble(grid, c.row, 0, number), FALSE);
        EXPECT_EQ(grades.ReadCellText(grid, c.row, 0, text), FALSE);
        EXPECT_EQ(id, 235);
        EXPECT_EQ(value, 23.5);
        EXPECT_EQ(number.GetValue(), 23.5);
        EXPECT_EQ(text, "S235");
    }
}

TEST_F(ChoiceItemListCells, ReadCellOptionStoresTheChoiceIndex) {
    struct Case {
        int shownOption;
        int oldOption;
        BOOL changed;
    };
    for (const Case& c : {Case{1, 1, FALSE}, Case{1, -1, TRUE}, Case{-1, 2, TRUE}, Case{-1, -1, FALSE}}) {
        SCOPED_TRACE(testing::Message() << c.shownOption << " after " << c.oldOption);
        grades.FillCell(grid, 0, 1, -1);
        grid.SetChoiceIndex(0, 1, c.shownOption);
        int option = c.oldOption;
        EXPECT_EQ(CChoiceItemList::ReadCellOption(grid, 0, 1, option), c.changed);
        EXPECT_EQ(option, c.shownOption);
    }
}

TEST_F(ChoiceItemListCells, WritingSelectsInEnabledCellsAndShowsTheTextInDisabledOnes) {
    struct Case {
        const char* name;
        std::function<void(const CChoiceItemList&, CZEVGridCtrl&)> write;
        BOOL enabled;
        const char* expectedText;
    };
    const Case cases[] = {
        {"by id", [](const CChoiceItemList& l, CZEVGridCtrl& g) { l.WriteCellById(g, 2, 0, 355, "-"); }, TRUE,
         "S355"},
        {"by unknown id", [](const CChoiceItemList& l, CZEVGridCtrl& g) { l.WriteCellById(g, 2, 0, 1, "-"); },
         TRUE, "S235"},
        {"by value",
         [](const CChoiceItemList& l, CZEVGridCtrl& g) { l.WriteCellByValue(g, 2, 0, 27.5, "-"); }, TRUE,
         "S275"},
        {"by unknown value",
         [](const CChoiceItemList& l, CZEVGridCtrl& g) { l.WriteCellByValue(g, 2, 0, 27.4, "-"); }, TRUE,
         "S235"},
        {"by text",
         [](const CChoiceItemList& l, CZEVGridCtrl& g) { l.WriteCellByText(g, 2, 0, "S355", "-"); }, TRUE,
         "S355"},
        {"by unknown text",
         [](const CChoiceItemList& l, CZEVGridCtrl& g) { l.WriteCellByText(g, 2, 0, "S460", "-"); }, TRUE,
         "S235"},
        {"by id, disabled",
         [](const CChoiceItemList& l, CZEVGridCtrl& g) { l.WriteCellById(g, 2, 0, 355, "gesperrt"); }, FALSE,
         "gesperrt"},
        {"by value, disabled",
         [](const CChoiceItemList& l, CZEVGridCtrl& g) { l.WriteCellByValue(g, 2, 0, 27.5, "gesperrt"); },
         FALSE, "gesperrt"},
        {"by text, disabled",
         [](const CChoiceItemList& l, CZEVGridCtrl& g) { l.WriteCellByText(g, 2, 0, "S355", "gesperrt"); },
         FALSE, "gesperrt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.EnableCell(2, 0, TRUE);
        grades.FillCell(grid, 2, 0, 1);
        grid.EnableCell(2, 0, c.enabled);
        c.write(grades, grid);
        EXPECT_EQ(grid.GetItemText(2, 0), c.expectedText);
    }
}

TEST_F(ChoiceItemListCells, WriteCellOptionFallsBackToTheFirstOptionOnlyWhenNoneIsShown) {
    struct Case {
        const char* name;
        int shownBefore;  // -1: the cell shows no option
        int option;
        int expectedIndex;
    };
    const Case cases[] = {
        {"empty cell, option in the list", -1, 2, 2},
        {"shown option, option in the list", 0, 1, 1},
        {"empty cell, option beyond the list", -1, 7, 0},
        {"shown option, option beyond the list", 2, 7, 2},
        {"no option asked for", 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grades.FillCell(grid, 3, 1, -1);
        grid.SetChoiceIndex(3, 1, c.shownBefore);
        CChoiceItemList::WriteCellOption(grid, 3, 1, c.option, "-");
        EXPECT_EQ(grid.GetChoiceIndex(3, 1), c.expectedIndex);
    }
}

TEST_F(ChoiceItemListCells, WriteCellOptionShowsTheTextInADisabledCell) {
    grades.FillCell(grid, 3, 1, 2);
    grid.EnableCell(3, 1, FALSE);
    CChoiceItemList::WriteCellOption(grid, 3, 1, 0, "gesperrt");
    EXPECT_EQ(grid.GetItemText(3, 1), "gesperrt");
    EXPECT_EQ(grid.GetChoiceIndex(3, 1), -1);
}

}  // namespace

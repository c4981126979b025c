#include <gtest/gtest.h>

#include "framework/ui/zev_grid_cells.h"
#include "tests/framework/ui/grid_fixture.h"

using TypedCellsTest = GridPageTest;

TEST_F(TypedCellsTest, AFreshGridHoldsPlainTextAndEveryTypedGetterIsNeutral) {
    Init(grid, 3, 3);
    grid.SetText(1, 1, "2,5");
    EXPECT_EQ(grid.GetCellData(1, 1), 0);
    EXPECT_EQ(grid.GetText(1, 1), "2,5");
    EXPECT_EQ(grid.GetInt(1, 1), 0);
    EXPECT_EQ(grid.GetDouble(1, 1), 0.0);
    EXPECT_TRUE(grid.GetCDouble(1, 1) == CDouble());
    EXPECT_EQ(grid.GetCheck(1, 1), 0);
    EXPECT_EQ(grid.GetChoiceIndex(1, 1), -1);
    EXPECT_EQ(grid.GetChoiceText(1, 1), "");
    EXPECT_EQ(grid.GetButtonText(1, 1), "");
    EXPECT_EQ(grid.GetRichText(1, 1), "");
    // Setters of other types change nothing and answer neutrally.
    EXPECT_EQ(grid.SetDouble(1, 1, 4.0), 0.0);
    EXPECT_EQ(grid.SetChoiceIndex(1, 1, 0), -1);
    EXPECT_EQ(grid.GetItemText(1, 1), "2,5");
}

TEST_F(TypedCellsTest, NumbersAreWrittenWithFormatAndFactorAndReadBack) {
    Init(grid, 2, 2);
    EXPECT_EQ(grid.SetCellType(0, 0, CZEVGridCtrl::typeDouble), CZEVGridCtrl::typeDouble);
    grid.SetDouble(0, 0, 1.5);
    EXPECT_EQ(grid.GetItemText(0, 0), "1.5");
    grid.SetCellFormat(0, 0, "%lf", "%.2lf", 100.0);
    EXPECT_EQ(grid.SetDouble(0, 0, 1.5), 0.015);
    EXPECT_EQ(grid.GetItemText(0, 0), "150.00");
    EXPECT_DOUBLE_EQ(grid.GetDouble(0, 0), 1.5);

    grid.SetCellType(0, 1, CZEVGridCtrl::typeDouble);
    grid.SetText(0, 1, "2,5");
    EXPECT_DOUBLE_EQ(grid.GetDouble(0, 1), 2.5);
    grid.SetText(0, 1, "abc");
    EXPECT_EQ(grid.GetDouble(0, 1), 0.0);

    grid.SetCellType(1, 0, CZEVGridCtrl::typeInt);
    grid.SetText(1, 0, "2,5");
    EXPECT_EQ(grid.GetInt(1, 0), 2);
    grid.SetInt(1, 0, 42);
    EXPECT_EQ(grid.GetItemText(1, 0), "42");
}

TEST_F(TypedCellsTest, ChangingTheTypeKeepsOrResetsFormatsAndRecords) {
    Init(grid, 2, 2);
    grid.SetCellType(0, 0, CZEVGridCtrl::typeDouble);
    grid.SetCellFormat(0, 0, "%lf", "%.3lf", 1.0);
    grid.SetCellType(0, 0, CZEVGridCtrl::typeDouble);
    grid.SetDouble(0, 0, 2.0);
    EXPECT_EQ(grid.GetItemText(0, 0), "2.000");  // number formats already set are kept
    grid.SetCellType(0, 0, CZEVGridCtrl::typeInt);
    grid.SetInt(0, 0, 7);
    EXPECT_EQ(grid.GetItemText(0, 0), "7");  // integer cells always use %ld
    EXPECT_EQ(grid.SetCellType(0, 0, CZEVGridCtrl::typeHeader), CZEVGridCtrl::typeInt);
    EXPECT_EQ(grid.SetCellType(0, 0, 99), CZEVGridCtrl::typeInt);

    grid.SetCellType(1, 1, CZEVGridCtrl::typeCDouble);
    grid.SetCDouble(1, 1, CDouble(3.0));
    EXPECT_EQ(grid.SetCellType(1, 1, CZEVGridCtrl::typeText), 0);
    EXPECT_TRUE(grid.GetCDouble(1, 1) == CDouble());
    EXPECT_EQ(grid.GetText(1, 1), "3");
}

TEST_F(TypedCellsTest, FormulaCellsAreUnderlinedExactlyWhileTheyHoldAFormula) {
    Init(grid, 1, 1);
    grid.SetCellType(0, 0, CZEVGridCtrl::typeCDouble);
    grid.SetCDouble(0, 0, CDouble("2*3"));
    EXPECT_EQ(grid.GetItemText(0, 0), "6");
    ASSERT_NE(grid.GetItemFont(0, 0), nullptr);
    EXPECT_EQ(grid.GetItemFont(0, 0)->lfUnderline, 1);
    EXPECT_EQ(grid.GetCDouble(0, 0).GetText(), "2*3");
    grid.SetCDouble(0, 0, CDouble(4.0));
    EXPECT_EQ(grid.GetItemFont(0, 0)->lfUnderline, 0);
    EXPECT_EQ(grid.GetItemText(0, 0), "4");
}

TEST_F(TypedCellsTest, ChoiceCellsSelectByIndexAndReadTheLastEqualOption) {
    Init(grid, 1, 2);
    grid.SetCellType(0, 0, CZEVGridCtrl::typeChoice);
    grid.SetComboOptions(0, 0, {"a", "b", "a"});
    EXPECT_EQ(grid.SetChoiceIndex(0, 0, 1), -1);
    EXPECT_EQ(grid.GetChoiceText(0, 0), "b");
    EXPECT_EQ(grid.SetChoiceIndex(0, 0, 5), 1);
    EXPECT_EQ(grid.GetChoiceText(0, 0), "b");
    grid.SetChoiceIndex(0, 0, 0);
    EXPECT_EQ(grid.GetChoiceIndex(0, 0), 2);  // of equal options, the last
    grid.SetChoiceIndex(0, 0, -1);
    EXPECT_EQ(grid.GetChoiceText(0, 0), "");
    grid.SetChoiceText(0, 0, "z");
    EXPECT_EQ(grid.GetChoiceIndex(0, 0), -1);
    std::vector<std::string> options{"keep"};
    grid.GetComboOptions(0, 1, options);
    EXPECT_EQ(options, std::vector<std::string>{"keep"});
    grid.GetComboOptions(0, 0, options);
    EXPECT_EQ(options, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(TypedCellsTest, CheckRadioAndButtonCellsFollowTheirOwnEnableRules) {
    Init(grid, 1, 4);
    grid.SetText(0, 0, "keep");
    grid.SetCellType(0, 0, CZEVGridCtrl::typeCheck);
    grid.SetCellType(0, 1, CZEVGridCtrl::typeRadio);
    grid.SetCellType(0, 2, CZEVGridCtrl::typeButton);
    grid.SetCellType(0, 3, CZEVGridCtrl::typeDouble);
    EXPECT_EQ(grid.GetItemText(0, 0), "keep");
    EXPECT_TRUE(grid.GetItemState(0, 0) & GVIS_READONLY);
    EXPECT_EQ(grid.GetItemBkColour(0, 0), kGridLightGrey);
    EXPECT_EQ(grid.GetItemFormat(0, 2), kGridCentredFormat);

    EXPECT_TRUE(grid.IsCellEnabled(0, 0));
    grid.EnableCell(0, 0, FALSE);
    EXPECT_FALSE(grid.IsCellEnabled(0, 0));
    EXPECT_EQ(grid.GetItemBkColour(0, 0), kGridLightGrey);
    grid.EnableCell(0, 1, FALSE);
    EXPECT_FALSE(grid.IsCellEnabled(0, 1));
    grid.EnableCell(0, 2, TRUE);
    EXPECT_FALSE(grid.IsCellEnabled(0, 2));  // buttons are never input
    EXPECT_EQ(grid.GetItemFgColour(0, 2), 0u);
    grid.EnableCell(0, 2, FALSE);
    EXPECT_EQ(grid.GetItemFgColour(0, 2), kGridGreyText);

    grid.EnableCell(0, 3, FALSE);
    EXPECT_EQ(grid.GetItemBkColour(0, 3), kGridLightGrey);
    EXPECT_EQ(grid.GetItemFgColour(0, 3), kGridGreyText);
    EXPECT_FALSE(grid.IsCellEnabled(0, 3));

    // A check cell turned back into text stays read-only and grey.
    grid.SetCellType(0, 0, CZEVGridCtrl::typeText);
    EXPECT_FALSE(grid.IsCellEnabled(0, 0));
    EXPECT_EQ(grid.GetItemBkColour(0, 0), kGridLightGrey);
}

TEST_F(TypedCellsTest, ExchangeVariantsLeaveDisabledCellsAlone) {
    Init(grid, 1, 3);
    grid.SetCellType(0, 0, CZEVGridCtrl::typeDouble);
    grid.SetDouble(0, 0, 2.0);
    grid.EnableCell(0, 0, FALSE);
    double x = 9.0;
    EXPECT_EQ(grid.GetDoubleIfEnabled(0, 0, x, TRUE), 9.0);
    EXPECT_EQ(grid.GetDoubleIfEnabled(0, 0, x, FALSE), 2.0);
    const double y = 5.0;
    grid.SetDoubleOrBlank(0, 0, &y, TRUE);
    EXPECT_EQ(grid.GetItemText(0, 0), "");
    grid.SetDoubleOrBlank(0, 0, &y, FALSE);
    EXPECT_EQ(grid.GetItemText(0, 0), "5");
    EXPECT_FALSE(grid.HasValueChanged(0, 0, 1, TRUE));

    grid.SetCellType(0, 1, CZEVGridCtrl::typeCheck);
    EXPECT_TRUE(grid.HasValueChanged(0, 1, 1, TRUE));
    const bool on = true;
    EXPECT_EQ(grid.SetCheckIfEnabled(0, 1, &on, TRUE), 0);
    EXPECT_EQ(grid.GetCheck(0, 1), 1);
    grid.EnableCell(0, 1, FALSE);
    const int off = 0;
    EXPECT_EQ(grid.SetCheckIfEnabled(0, 1, &off, TRUE), 0);
    EXPECT_EQ(grid.GetCheck(0, 1), 1);

    grid.SetCellType(0, 2, CZEVGridCtrl::typeCDouble);
    const CDouble formula("1+1");
    formula.GetValue();  // equality compares with the other side's last value
    EXPECT_TRUE(grid.HasCDoubleChanged(0, 2, formula, TRUE));
    grid.SetCDoubleIfEnabled(0, 2, &formula, TRUE);
    EXPECT_FALSE(grid.HasCDoubleChanged(0, 2, formula, TRUE));
    EXPECT_TRUE(grid.HasCDoubleChanged(0, 2, 2.0, TRUE));  // same value, other kind
    grid.EnableCell(0, 2, FALSE);
    EXPECT_TRUE(grid.GetCDoubleOrDefault(0, 2, CDouble(7.0)) == CDouble(7.0));
    EXPECT_TRUE(grid.SetCDoubleIfEnabled(0, 2, &formula, TRUE) == CDouble());
    EXPECT_EQ(grid.GetItemText(0, 2), "");
}

TEST_F(TypedCellsTest, FontsAlignmentAndTitleCells) {
    Init(grid, 2, 2, 1, 0);
    grid.SetCellFont(1, 0, std::string(40, 'F'), TRUE, FALSE, -1, 700);
    const LOGFONT* font = grid.GetItemFont(1, 0);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(std::string(font->lfFaceName), std::string(31, 'F'));
    EXPECT_EQ(font->lfItalic, 1);
    EXPECT_EQ(font->lfWeight, 700);
    grid.SetCellFontStyle(1, 0, TRUE, FALSE, FALSE);
    EXPECT_EQ(grid.GetItemFont(1, 0)->lfUnderline, 1);
    EXPECT_EQ(grid.GetItemFont(1, 0)->lfWeight, 400);
    EXPECT_EQ(std::string(grid.GetItemFont(1, 0)->lfFaceName), std::string(31, 'F'));
    EXPECT_EQ(grid.SetSymbolText(1, 1, "a", TRUE), "");
    EXPECT_EQ(std::string(grid.GetItemFont(1, 1)->lfFaceName), "Symbol");

    for (int align : {0, 1, 2}) {
        grid.SetCellAlignment(1, 1, align);
        EXPECT_EQ(grid.GetItemFormat(1, 1), kGridAlignedFormat | static_cast<UINT>(align));
    }
    grid.SetCellAlignment(1, 1, 3);
    EXPECT_EQ(grid.GetItemFormat(1, 1), kGridAlignedFormat | 2u);

    grid.SetRichTitleCell(1, 0, "x\\super 2");
    EXPECT_EQ(grid.GetCellData(1, 0), CZEVGridCtrl::typeRich);
    EXPECT_EQ(grid.GetItemState(1, 0) & GVIS_FIXED, GVIS_FIXED);
    EXPECT_EQ(grid.GetItemFormat(1, 0), kGridCentredFormat);
    EXPECT_EQ(grid.GetRichText(1, 0), "x\\super 2");
}

TEST_F(TypedCellsTest, EnablingTheWholeGridSparesTypedCellsAndGreysTitles) {
    Init(grid, 3, 3, 1, 1);
    grid.SetCellType(1, 1, CZEVGridCtrl::typeDouble);
    grid.EnableGrid(FALSE);
    EXPECT_FALSE(grid.IsWindowEnabled());
    EXPECT_EQ(grid.GetDefaultCell(TRUE, FALSE)->GetTextClr(), kGridGreyText);
    EXPECT_FALSE(grid.IsCellEnabled(2, 2));
    EXPECT_TRUE(grid.IsCellEnabled(1, 1));
    grid.EnableGrid(TRUE);
    EXPECT_TRUE(grid.IsCellEnabled(2, 2));

    grid.EnableGridKeepTitleColumns(2, TRUE);
    EXPECT_FALSE(grid.IsCellEnabled(2, 1));  // title column stays read-only
    EXPECT_TRUE(grid.IsCellEnabled(2, 2));
}

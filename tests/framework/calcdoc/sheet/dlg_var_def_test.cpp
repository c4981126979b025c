/*
 * Drives the sheet page with its grid and checks which way data flows between grid and sheet.
 * UpdateDialogData(FALSE) fills the grid from position.sheet and TRUE writes it back, unless the
 * setting bWevo is on: then the grid is hidden and the sheet stays as it is. Layout and keys are
 * checked as well.
 */
#include "tests/framework/calcdoc/sheet/sheet_page_fixture.h"

using namespace sheet_rows;

namespace {

using SheetPage = SheetPageTest;

// GetWindowRect gives screen coordinates; they are converted to the parent's client area so that
// margins can be compared directly.
RECT RectInParent(CWnd& window) {
    RECT rect;
    window.GetWindowRect(&rect);
    window.GetParent()->ScreenToClient(&rect);
    return rect;
}

}  // namespace

TEST_F(SheetPage, WithoutTheDocumentModeTheGridShowsAndSavesTheSheet) {
    AddVariable(position.sheet, "Länge", "l", "2", "m");
    page.UpdateDialogData(FALSE);
    EXPECT_TRUE(grid().IsWindowVisible());
    EXPECT_EQ(grid().GetRowCount(), 3);
    EXPECT_EQ(grid().GetItemText(1, 1), "Länge");

    // Saving has to pick up this text from the grid by itself.
    grid().SetText(1, 1, "Spannweite");  // an edit not yet taken over
    page.UpdateDialogData(TRUE);
    EXPECT_EQ(dynamic_cast<CVarDef::CVarDefVariable&>(*position.sheet.GetEntry(0)).desc, "Spannweite");
}

TEST_F(SheetPage, InTheDocumentModeTheGridIsHiddenAndTheSheetLeftAlone) {
    AddVariable(position.sheet, "Länge", "l", "2", "m");
    page.UpdateDialogData(FALSE);
    SetSetting("bWevo", 1);
    // The edit reaches the grid, but with the mode on it must not reach the sheet.
    grid().SetText(1, 1, "geändert");
    page.UpdateDialogData(TRUE);
    EXPECT_EQ(dynamic_cast<CVarDef::CVarDefVariable&>(*position.sheet.GetEntry(0)).desc, "Länge");
    page.UpdateDialogData(FALSE);
    EXPECT_FALSE(grid().IsWindowVisible());
    SetSetting("bWevo", 0);
    page.UpdateDialogData(FALSE);
    EXPECT_TRUE(grid().IsWindowVisible());
}

TEST_F(SheetPage, ResizingKeepsTheGridFivePixelsInsideAndSpreadsItsColumns) {
    for (const SIZE size : {SIZE{600, 300}, SIZE{420, 180}}) {
        page.MoveWindow(0, 0, size.cx, size.cy);
        const RECT rect = RectInParent(grid());
        EXPECT_EQ(rect.left, 5);
        EXPECT_EQ(rect.top, 5);
        EXPECT_EQ(rect.right, size.cx - 5);
        EXPECT_EQ(rect.bottom, size.cy - 5);
        RECT client;
        grid().GetClientRect(&client);
        int total = 0;
        for (int col = 0; col < 6; ++col) total += grid().GetColumnWidth(col);
        // Whole-pixel widths may lose up to a pixel per column, hence 6 for six columns.
        EXPECT_NEAR(total, client.right, 6);
        // Columns follow their weights 14, 37, 10, 10, 6, 8.
        EXPECT_GT(grid().GetColumnWidth(1), 2 * grid().GetColumnWidth(0));
    }
}

TEST_F(SheetPage, EnterAndEscapeDoNotCloseThePage) {
    // The keys are sent with a cell clicked, as during editing.
    cells.ClickCell(grid(), 1, 1);
    ui.Key(VK_ESCAPE);
    ui.Key(VK_RETURN);
    EXPECT_TRUE(::IsWindow(page.m_hWnd));
    EXPECT_TRUE(page.IsWindowVisible());
}

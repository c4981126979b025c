#include "tests/platform/gridctrl/grid_fixture.h"

namespace {

// A text cell that logs its mouse handlers with the point it gets.
class CMouseLogCell : public CGridCell {
public:
    ZEV_DECLARE_CELL_CLASS()
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    static std::string Entry(const char* name, POINT p) {
        return std::string(name) + " " + std::to_string(p.x) + " " + std::to_string(p.y);
    }
    void OnClickDown(POINT p) override { Log().push_back(Entry("down", p)); }
    void OnClick(POINT p) override { Log().push_back(Entry("click", p)); }
    void OnDblClick(POINT p) override { Log().push_back(Entry("dblclick", p)); }
    void OnRClick(POINT p) override { Log().push_back(Entry("rclick", p)); }
};
ZEV_IMPLEMENT_CELL_CLASS(CMouseLogCell, CGridCell)

// Counts the left-button releases that reach a derived grid's handler.
class CClickCountingGrid : public CRecordingGrid {
public:
    using CRecordingGrid::CRecordingGrid;
    int releases = 0;

protected:
    void OnLButtonUp(UINT flags, POINT point) override {
        ++releases;
        CRecordingGrid::OnLButtonUp(flags, point);
    }
};

class MouseTest : public GridTest {
protected:
    void SetUp() override {
        grid.SetDefaultCellType(CMouseLogCell::GetThisClass());
        Make(3, 3, 1, 1);
        CMouseLogCell::Log().clear();
    }
    // A point of a cell at an offset from its top-left corner.
    POINT At(int row, int col, int dx, int dy) const {
        RECT r;
        grid.GetCellRect(row, col, &r);
        return POINT{r.left + dx, r.top + dy};
    }
    void Send(UINT message, POINT p) {
        CUiDriver::Deliver(MSG{grid.GetSafeHwnd(),
                               message,
                               0,
                               MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)),
                               0,
                               {}});
    }
};

TEST_F(MouseTest, CellsGetTheirClicksWithPointsRelativeToThemselves) {
    ui.Click(grid.GetSafeHwnd(), At(2, 1, 5, 7));
    ui.RightClick(grid.GetSafeHwnd(), At(1, 2, 3, 4));
    const std::vector<std::string> expected{"down 5 7", "click 5 7", "rclick 3 4"};
    EXPECT_EQ(CMouseLogCell::Log(), expected);
}

TEST_F(MouseTest, ReleaseOverAnotherCellIsNoClick) {
    FocusCell(2, 2);
    Send(WM_LBUTTONDOWN, At(2, 2, 4, 4));
    Send(WM_LBUTTONUP, At(2, 1, 4, 4));
    EXPECT_EQ(CMouseLogCell::Log(), std::vector<std::string>{"down 4 4"});
    // Pressed on the focus cell, released elsewhere: no editor either.
    EXPECT_EQ(Editor(), nullptr);
    // A release without a press is no click.
    Send(WM_LBUTTONUP, At(2, 1, 4, 4));
    EXPECT_EQ(CMouseLogCell::Log().size(), 1u);
}

TEST_F(MouseTest, DoubleClickOpensTheEditorAndTellsTheCell) {
    ui.DoubleClick(grid.GetSafeHwnd(), At(2, 2, 6, 6));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(grid.GetEditCell(), CCellID(2, 2));
    const std::vector<std::string> expected{"down 6 6", "click 6 6", "dblclick 6 6"};
    EXPECT_EQ(CMouseLogCell::Log(), expected);
    // On a read-only cell only the cell hears of it.
    grid.SetItemState(1, 1, GVIS_READONLY);
    CMouseLogCell::Log().clear();
    ui.DoubleClick(grid.GetSafeHwnd(), At(1, 1, 2, 2));
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(CMouseLogCell::Log().back(), "dblclick 2 2");
}

TEST_F(MouseTest, ClickTakesTheKeyboardFocusForTheGrid) {
    ui.Focus(parent.GetSafeHwnd());
    ui.Click(grid.GetSafeHwnd(), At(0, 0, 2, 2));
    EXPECT_EQ(GetFocus(), grid.GetSafeHwnd());
    EXPECT_FALSE(grid.GetFocusCell().IsValid());
}

TEST_F(MouseTest, EditOnFirstClickReplaysOnTheKitOnlySoADerivedGridSeesOneRelease) {
    CClickCountingGrid counting(3, 3, 1, 1);
    ASSERT_TRUE(counting.Create(RECT{0, 300, 300, 400}, &parent, kGridId + 1));
    counting.SetEditOnFirstClick(TRUE);
    CMouseLogCell::Log().clear();
    driver.ClickCell(counting, 1, 2);
    EXPECT_EQ(counting.releases, 1);
    ASSERT_NE(CGridDriver::Editor(counting), nullptr);
    EXPECT_EQ(counting.GetEditCell(), CCellID(1, 2));
    EXPECT_EQ(counting.GetFocusCell(), CCellID(1, 2));
    EXPECT_TRUE(counting.GetEditOnFirstClick());
}

}  // namespace

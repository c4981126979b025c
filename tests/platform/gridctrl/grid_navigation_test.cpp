#include <functional>

#include "tests/platform/gridctrl/grid_fixture.h"

namespace {

using NavigationTest = GridTest;

// The 4 x 4 grid of these tests: row 0 and column 0 fixed, cells 1..3 x 1..3 to move in.
struct SearchCase {
    const char* name;
    std::function<void(CGridCtrl&)> setup;
    CCellID from;
    UINT key;
    bool shift;
    CCellID expected;
};

void ReadOnly(CGridCtrl& g, int r, int c) {
    g.SetItemState(r, c, g.GetItemState(r, c) | GVIS_READONLY);
}
void AllReadOnly(CGridCtrl& g) {
    for (int r = 1; r < 4; ++r)
        for (int c = 1; c < 4; ++c) ReadOnly(g, r, c);
}

TEST_F(NavigationTest, NextCellSearchWrapsAndSkipsHiddenAndReadOnlyCells) {
    const auto none = [](CGridCtrl&) {};
    const SearchCase cases[] = {
        {"tab steps right", none, {1, 1}, VK_TAB, false, {1, 2}},
        {"tab on the last column goes to the next row", none, {1, 3}, VK_TAB, false, {2, 1}},
        {"tab on the last cell wraps to the first", none, {3, 3}, VK_TAB, false, {1, 1}},
        {"shift tab on the first column goes to the previous row's end", none, {2, 1}, VK_TAB, true, {1, 3}},
        {"shift tab on the first cell wraps to the last", none, {1, 1}, VK_TAB, true, {3, 3}},
        {"a hidden column is skipped",
         [](CGridCtrl& g) { g.SetColumnWidth(2, 0); },
         {1, 1},
         VK_TAB,
         false,
         {1, 3}},
        {"a hidden row is skipped",
         [](CGridCtrl& g) { g.SetRowHeight(2, 0); },
         {1, 3},
         VK_TAB,
         false,
         {3, 1}},
        {"a read-only cell is skipped",
         [](CGridCtrl& g) { ReadOnly(g, 1, 2); },
         {1, 1},
         VK_TAB,
         false,
         {1, 3}},
        {"read-only cells to the row's end: the next row",
         [](CGridCtrl& g) { ReadOnly(g, 1, 2), ReadOnly(g, 1, 3); },
         {1, 1},
         VK_TAB,
         false,
         {2, 1}},
        {"down skips a read-only cell",
         [](CGridCtrl& g) { ReadOnly(g, 2, 1); },
         {1, 1},
         VK_DOWN,
         false,
         {3, 1}},
        {"down on the last row wraps to the first non-fixed row", none, {3, 2}, VK_DOWN, false, {1, 2}},
        {"up on the first non-fixed row wraps to the last", none, {1, 2}, VK_UP, false, {3, 2}},
        {"up skips a hidden row", [](CGridCtrl& g) { g.SetRowHeight(2, 0); }, {3, 2}, VK_UP, false, {1, 2}},
        {"right on the last column keeps the row", none, {2, 3}, VK_RIGHT, false, {2, 1}},
        {"left on the first column keeps the row", none, {2, 1}, VK_LEFT, false, {2, 3}},
        {"right skips a read-only cell",
         [](CGridCtrl& g) { ReadOnly(g, 2, 2); },
         {2, 1},
         VK_RIGHT,
         false,
         {2, 3}},
        {"right skips a hidden column",
         [](CGridCtrl& g) { g.SetColumnWidth(3, 0); },
         {2, 2},
         VK_RIGHT,
         false,
         {2, 1}},
        {"all read-only: tab moves to the next shown cell", AllReadOnly, {1, 1}, VK_TAB, false, {1, 2}},
        {"all read-only: down moves to the next shown cell", AllReadOnly, {1, 1}, VK_DOWN, false, {2, 1}},
        {"all read-only and a hidden column",
         [](CGridCtrl& g) { AllReadOnly(g), g.SetColumnWidth(2, 0); },
         {1, 1},
         VK_TAB,
         false,
         {1, 3}},
        {"only the start can take the focus: any shown cell",
         [](CGridCtrl& g) {
             AllReadOnly(g);
             g.SetItemState(2, 2, 0);
         },
         {2, 2},
         VK_TAB,
         false,
         {2, 3}},
        {"nothing else shown: the focus stays",
         [](CGridCtrl& g) {
             for (int i : {2, 3}) g.SetRowHeight(i, 0), g.SetColumnWidth(i, 0);
         },
         {1, 1},
         VK_TAB,
         false,
         {1, 1}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        CUiDriver u;
        CNotifyParent p;
        p.CreateEx(0, "ZGridTestParent", "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0);
        CRecordingGrid g;
        g.SetRowCount(4);
        g.SetColumnCount(4);
        g.SetFixedRowCount(1);
        g.SetFixedColumnCount(1);
        ASSERT_TRUE(g.Create(RECT{0, 0, 400, 300}, &p, kGridId));
        g.SetTabNavigation(FALSE);
        c.setup(g);
        u.Focus(g.GetSafeHwnd());
        g.SetFocusCell(c.from);
        g.calls.clear();
        u.Key(c.key, c.shift);
        EXPECT_EQ(g.GetFocusCell(), c.expected);
        // Navigation always ends with the hook, also when the focus stayed.
        ASSERT_FALSE(g.calls.empty());
        EXPECT_EQ(g.calls.back(),
                  HookCall("navigated", c.expected.row, c.expected.col, std::to_string(c.key)));
    }
}

TEST_F(NavigationTest, PlainGridConsumesTabAndKeepsItsFocus) {
    Make(1, 1);
    CGridCtrl plain(3, 3);
    ASSERT_TRUE(plain.Create(RECT{0, 300, 300, 400}, &parent, kGridId + 1));
    ui.Focus(plain.GetSafeHwnd());
    plain.SetFocusCell(1, 1);
    ui.Key(VK_TAB);
    EXPECT_EQ(plain.GetFocusCell(), CCellID(1, 1));
    EXPECT_EQ(GetFocus(), plain.GetSafeHwnd());
    EXPECT_EQ(CGridDriver::Editor(plain), nullptr);
}

struct KeyCase {
    const char* name;
    std::function<void(CRecordingGrid&)> setup;
    UINT key;
    bool shift;
    bool ctrl;
    CCellID expectedFocus;
    std::vector<std::string> expectedCalls;
};

TEST_F(NavigationTest, KeysCallTheirHooksAndOnlyTheNavigationKeysEndWithOnKeyNavigated) {
    using V = std::vector<std::string>;
    const auto none = [](CRecordingGrid&) {};
    const auto tabFalse = [](CRecordingGrid& g) { g.tabResult = FALSE; };
    const auto tabOff = [](CRecordingGrid& g) { g.SetTabNavigation(FALSE); };
    // Focus at (2, 2) of a 5 x 5 grid with one fixed row and column.
    const KeyCase cases[] = {
        {"Tab taken by OnTabKey", none, VK_TAB, false, false, {2, 2}, V{"tab 2 2 plain"}},
        {"Shift+Tab taken by OnTabKey", none, VK_TAB, true, false, {2, 2}, V{"tab 2 2 shift"}},
        {"Tab left to the kit",
         tabFalse,
         VK_TAB,
         false,
         false,
         {2, 3},
         V{"tab 2 2 plain", "selecting 2 3", "navigated 2 3 9"}},
        {"Shift+Tab left to the kit",
         tabFalse,
         VK_TAB,
         true,
         false,
         {2, 1},
         V{"tab 2 2 shift", "selecting 2 1", "navigated 2 1 9"}},
        {"Tab option off: OnTabKey is not asked",
         tabOff,
         VK_TAB,
         false,
         false,
         {2, 3},
         V{"selecting 2 3", "navigated 2 3 9"}},
        {"Down", none, VK_DOWN, false, false, {3, 2}, V{"selecting 3 2", "navigated 3 2 40"}},
        {"Home: first non-fixed column",
         none,
         VK_HOME,
         false,
         false,
         {2, 1},
         V{"selecting 2 1", "navigated 2 1 36"}},
        {"End: last column", none, VK_END, false, false, {2, 4}, V{"selecting 2 4", "navigated 2 4 35"}},
        {"Ctrl+Home: first cell", none, VK_HOME, false, true, {1, 1}, V{"selecting 1 1", "navigated 1 1 36"}},
        {"Ctrl+End: last cell", none, VK_END, false, true, {4, 4}, V{"selecting 4 4", "navigated 4 4 35"}},
        {"Home with the first column hidden",
         [](CRecordingGrid& g) { g.SetColumnWidth(1, 0); },
         VK_HOME,
         false,
         false,
         {2, 2},
         V{"navigated 2 2 36"}},
        {"Delete", none, VK_DELETE, false, false, {2, 2}, V{"navigated 2 2 46"}},
        {"F2", none, VK_F2, false, false, {2, 2}, V{"navigated 2 2 113"}},
        {"Escape is no navigation", none, VK_ESCAPE, false, false, {2, 2}, V{}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        CUiDriver u;
        CNotifyParent p;
        p.CreateEx(0, "ZGridTestParent", "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0);
        CRecordingGrid g;
        g.SetRowCount(5);
        g.SetColumnCount(5);
        g.SetFixedRowCount(1);
        g.SetFixedColumnCount(1);
        ASSERT_TRUE(g.Create(RECT{0, 0, 400, 300}, &p, kGridId));
        c.setup(g);
        u.Focus(g.GetSafeHwnd());
        g.SetFocusCell(2, 2);
        g.calls.clear();
        u.Key(c.key, c.shift, c.ctrl);
        EXPECT_EQ(g.GetFocusCell(), c.expectedFocus);
        EXPECT_EQ(g.calls, c.expectedCalls);
    }
}

TEST_F(NavigationTest, DeleteClearsAnEditableCellOnly) {
    Make(3, 3, 1, 1);
    ReadOnly(grid, 2, 2);
    FocusCell(1, 1);
    ui.Key(VK_DELETE);
    EXPECT_EQ(grid.GetItemText(1, 1), "");
    FocusCell(2, 2);
    ui.Key(VK_DELETE);
    EXPECT_EQ(grid.GetItemText(2, 2), "r2c2");
    grid.SetEditable(FALSE);
    FocusCell(2, 1);
    ui.Key(VK_DELETE);
    EXPECT_EQ(grid.GetItemText(2, 1), "r2c1");
}

TEST_F(NavigationTest, PageKeysMoveByTheRowsThatFitAndScroll) {
    // One fixed row and room for three more.
    Make(12, 3, 1, 1, 3 * kWidth + 5, 4 * kHeight + 5);
    FocusCell(1, 1);
    ui.Key(VK_NEXT);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(4, 1));
    ui.Key(VK_NEXT);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(7, 1));
    EXPECT_TRUE(grid.IsCellVisible(7, 1));
    EXPECT_FALSE(grid.IsCellVisible(1, 1));
    ui.Key(VK_PRIOR);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(4, 1));
    // Near the ends the page stops at the last and first non-fixed rows.
    grid.SetFocusCell(10, 1);
    ui.Key(VK_NEXT);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(11, 1));
    grid.SetFocusCell(2, 1);
    ui.Key(VK_PRIOR);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));
    EXPECT_EQ(grid.Calls("navigated").back(), HookCall("navigated", 1, 1, std::to_string(VK_PRIOR)));
}

TEST_F(NavigationTest, KeysWithoutAFocusCellMoveNothing) {
    Make(3, 3);
    ui.Focus(grid.GetSafeHwnd());
    grid.calls.clear();
    for (UINT key : {VK_TAB, VK_DOWN, VK_RIGHT, VK_F2, VK_HOME}) ui.Key(key);
    EXPECT_FALSE(grid.GetFocusCell().IsValid());
    EXPECT_TRUE(grid.calls.empty());
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(NavigationTest, ArrowsScrollTheReachedCellIntoView) {
    Make(10, 3, 1, 0, 3 * kWidth + 5, 3 * kHeight + 5);
    FocusCell(1, 0);
    for (int i = 0; i < 5; ++i) ui.Key(VK_DOWN);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(6, 0));
    EXPECT_TRUE(grid.IsCellVisible(6, 0));
    EXPECT_EQ(grid.GetTopleftNonFixedCell().row, 5);
}

}  // namespace

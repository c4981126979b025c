/*
 * Opens in-place cell editors with simulated keys, clicks and typed text, ends them in different
 * ways, and checks what the user and the program would notice: cell text, focus cell, window focus
 * and the hooks or notifications sent. Short tests use the fixture's shared grid, where Make
 * creates the windows and FocusCell sets the focus and then clears the recorded hook calls.
 * Table-driven tests build their own parent and grid inside the loop, so a case can't inherit an
 * open editor, a focus cell or a log from the one before. In both, the grid window has to exist
 * and a cell has to be current before a key can open an editor. The last part repeats the key
 * handling inside a dialog, where Tab, Enter and Escape would otherwise have a meaning of their
 * own.
 */
#include <functional>

#include "platform/gridctrl/in_place_editors.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "platform/ui/resources.h"
#include "tests/platform/gridctrl/grid_fixture.h"

namespace {

using EditTest = GridTest;

struct Selection {
    // The value -1 marks "no edit control": SelectionOf returns it for a null pointer or a window
    // that is not a CEdit. The expected positions in the tests start at 0, so a missing editor
    // can't pass as a caret at the start.
    int start = -1, end = -1;
};
Selection SelectionOf(CWnd* editor) {
    Selection s;
    auto* edit = dynamic_cast<CEdit*>(editor);
    if (edit) edit->GetSel(s.start, s.end);
    return s;
}

TEST_F(EditTest, EditorIsAChildOfTheGridThatAsksForAllKeys) {
    Make(3, 3, 1, 1);
    FocusCell(1, 1);
    ui.Key(VK_F2);
    CWnd* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsKindOf(CInPlaceEdit::GetThisClass()));
    EXPECT_EQ(GetClassName(editor->GetSafeHwnd()), "Edit");
    EXPECT_EQ(editor->GetParent(), &grid);
    EXPECT_EQ(editor->GetDlgCtrlID(), static_cast<int>(IDC_INPLACE_CONTROL));
    EXPECT_EQ(GetFocus(), editor->GetSafeHwnd());
    // Compared for equality rather than by mask, so an extra or a lost flag fails too.
    // DLGC_WANTALLKEYS is what makes a dialog manager pass Tab, Enter and Escape on to the
    // control; the dialog test at the end relies on it for both the grid and its editor.
    EXPECT_EQ(editor->SendMessage(WM_GETDLGCODE), DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS);
    EXPECT_EQ(grid.SendMessage(WM_GETDLGCODE), DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS);
    EXPECT_TRUE(grid.IsEditingCell());
    EXPECT_TRUE(grid.GetCell(1, 1)->IsEditing());
    EXPECT_EQ(grid.GetEditCell(), CCellID(1, 1));
    RECT cell, placed;
    grid.GetCellRect(1, 1, &cell);
    editor->GetWindowRect(&placed);
    // GetWindowRect gives screen coordinates and GetCellRect the grid's own, so the editor's
    // rectangle is converted before the two are compared. They must match exactly: the editor
    // covers the cell with no margin.
    grid.ScreenToClient(&placed);
    EXPECT_EQ(placed, cell);
}

TEST_F(EditTest, OpeningKeyDecidesWhatTheEditorSelects) {
    // An equal start and end means a caret without a selection. For "r1c1" n is 4, so {4, 4} is
    // the caret behind the text and {0, 4} the whole text selected.
    struct Case {
        const char* name;
        std::function<void(CUiDriver&)> open;
        std::string text;
        Selection selection;
    };
    const std::string t = "r1c1";
    const int n = static_cast<int>(t.size());
    // The character "(" has code 40, which is also VK_DOWN. Were characters and key codes mixed
    // up, it would move the focus cell down instead of opening an editor. In "b*3" the first
    // character opens the editor and the other two have to reach it through the focus, leaving the
    // caret at 3.
    const Case cases[] = {
        {"F2 keeps the text, caret at the end", [](CUiDriver& u) { u.Key(VK_F2); }, t, {n, n}},
        {"Enter keeps the text, caret at the end", [](CUiDriver& u) { u.Key(VK_RETURN); }, t, {n, n}},
        {"Space selects all", [](CUiDriver& u) { u.Key(VK_SPACE); }, t, {0, n}},
        {"a typed character replaces the text", [](CUiDriver& u) { u.Type("x"); }, "x", {1, 1}},
        {"a character sharing a key's code is typed too", [](CUiDriver& u) { u.Type("("); }, "(", {1, 1}},
        {"typed text goes on in the editor", [](CUiDriver& u) { u.Type("b*3"); }, "b*3", {3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUiDriver u;
        CNotifyParent p;
        p.CreateEx(0, "ZGridTestParent", "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0);
        // Declared after its parent, so it is destroyed before it when the loop body ends.
        CRecordingGrid g(3, 3, 1, 1);
        ASSERT_TRUE(g.Create(RECT{0, 0, 400, 300}, &p, kGridId));
        g.SetItemText(1, 1, t);
        u.Focus(g.GetSafeHwnd());
        g.SetFocusCell(1, 1);
        c.open(u);
        CWnd* editor = CGridDriver::Editor(g);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetWindowText(), c.text);
        const Selection s = SelectionOf(editor);
        EXPECT_EQ(s.start, c.selection.start);
        EXPECT_EQ(s.end, c.selection.end);
    }
}

TEST_F(EditTest, ASecondClickOnTheFocusCellOpensTheEditor) {
    Make(3, 3, 1, 1);
    // This click only makes (2, 2) the focus cell. The editor needs a click on a cell that already
    // has the focus, which the next click supplies.
    ui.Click(grid.GetSafeHwnd(), CellCentre(2, 2));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));
    EXPECT_EQ(GetFocus(), grid.GetSafeHwnd());
    EXPECT_EQ(Editor(), nullptr);
    ui.Click(grid.GetSafeHwnd(), CellCentre(2, 2));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(grid.GetEditCell(), CCellID(2, 2));
    // Read-only, fixed and non-editable grids open none.
    grid.SetItemState(1, 1, GVIS_READONLY);
    // Two clicks are needed for a meaningful refusal: the first would open nothing on an ordinary
    // cell either. The first also takes the focus away from the editor still open on (2, 2), so
    // the null check below covers that editor as well.
    for (int i = 0; i < 2; ++i) ui.Click(grid.GetSafeHwnd(), CellCentre(1, 1));
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid.GetItemText(2, 2), "r2c2");
    // Clicks on the fixed row must not move the focus cell, which therefore stays at (1, 1) from
    // the clicks before.
    for (int i = 0; i < 2; ++i) ui.Click(grid.GetSafeHwnd(), CellCentre(0, 2));
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));
    // Cell (2, 1) has no read-only state, so a refusal here comes from the grid-wide setting
    // alone.
    grid.SetEditable(FALSE);
    for (int i = 0; i < 2; ++i) ui.Click(grid.GetSafeHwnd(), CellCentre(2, 1));
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(EditTest, EditOnFirstClickOpensTheEditorAtOnceAndSwitchesItselfBackOn) {
    struct Case {
        const char* name;
        CCellID cell;
        std::function<void(CGridCtrl&)> setup;
        bool opens;
    };
    const Case cases[] = {
        {"an editable cell", {2, 2}, [](CGridCtrl&) {}, true},
        {"a read-only cell", {2, 2}, [](CGridCtrl& g) { g.SetItemState(2, 2, GVIS_READONLY); }, false},
        {"a fixed cell", {0, 2}, [](CGridCtrl&) {}, false},
        {"a grid that is not editable", {2, 2}, [](CGridCtrl& g) { g.SetEditable(FALSE); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUiDriver u;
        CNotifyParent p;
        p.CreateEx(0, "ZGridTestParent", "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0);
        CRecordingGrid g(3, 3, 1, 1);
        ASSERT_TRUE(g.Create(RECT{0, 0, 400, 300}, &p, kGridId));
        // Set before the case's own setup, so the read-only, fixed and non-editable cases show
        // that this option doesn't override those limits.
        g.SetEditOnFirstClick(TRUE);
        c.setup(g);
        CGridDriver d(u);
        d.ClickCell(g, c.cell.row, c.cell.col);
        EXPECT_EQ(CGridDriver::Editor(g) != nullptr, c.opens);
        // The option has to read TRUE again after the click, whether or not an editor was opened.
        EXPECT_TRUE(g.GetEditOnFirstClick());
        // A default CCellID stands for "no cell is being edited".
        EXPECT_EQ(g.GetEditCell(), c.opens ? c.cell : CCellID());
    }
}

TEST_F(EditTest, EnterWithTheDefaultActionMovesLikeTabAndOpensTheNextEditor) {
    Make(3, 3, 1, 1);
    // FALSE from OnTabKey leaves the move to the grid. The recording grid returns TRUE by default,
    // which would keep the focus on (1, 1).
    grid.tabResult = FALSE;
    FocusCell(1, 1);
    ui.Type("abc");
    ui.Key(VK_RETURN);
    EXPECT_EQ(grid.GetItemText(1, 1), "abc");
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 2));
    CWnd* next = Editor();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(grid.GetEditCell(), CCellID(1, 2));
    EXPECT_EQ(GetFocus(), next->GetSafeHwnd());
    // Opened by Tab: the whole text is selected.
    const Selection s = SelectionOf(next);
    EXPECT_EQ(s.start, 0);
    EXPECT_EQ(s.end, static_cast<int>(grid.GetItemText(1, 2).size()));
    // The order matters: the text is handed over for the old cell before the Tab hook runs, and
    // the new cell is announced before the navigation is reported. The 9 is VK_TAB although Enter
    // was pressed, because the default Enter action is turned into Tab. FocusCell emptied the log,
    // so it starts with this edit.
    const std::vector<std::string> expected{"end 1 1 'abc'", "tab 1 1 plain", "selecting 1 2",
                                            "navigated 1 2 9"};
    EXPECT_EQ(grid.calls, expected);
    EXPECT_FALSE(grid.GetCell(1, 1)->IsEditing());
}

TEST_F(EditTest, EndOfEditNavigatesByTheKeyThatEndedIt) {
    struct Case {
        const char* name;
        std::function<void(CRecordingGrid&)> setup;
        std::function<void(CUiDriver&)> open;  // on the focus cell (2, 2)
        std::function<void(CUiDriver&)> end;
        CCellID focus;
        // True if an editor is open afterwards, be it a new one or the first one still in use.
        bool nextEditor;
    };
    const auto none = [](CRecordingGrid&) {};
    const auto f2 = [](CUiDriver& u) { u.Key(VK_F2); };
    // How the editor was opened matters for Left and Right: after F2 they move the caret, after
    // typing they end the edit and move to the neighbouring cell.
    const auto typed = [](CUiDriver& u) { u.Type("7"); };
    // Builds the key press for a table row. The returned lambda copies vk and shift, since it runs
    // long after this call has returned.
    const auto key = [](UINT vk, bool shift = false) { return [=](CUiDriver& u) { u.Key(vk, shift); }; };
    // The grid is 4 x 4 with one fixed row and column, so (2, 2) is the middle of the non-fixed
    // cells 1 to 3 and has a neighbour on all sides. Page Down from there ends on the last row, 3.
    const Case cases[] = {
        {"Enter acts as Down when that is the Enter action",
         [](CRecordingGrid& g) { g.SetEnterKeyAction(VK_DOWN); },
         f2,
         key(VK_RETURN),
         {3, 2},
         true},
        {"Enter as Enter action: no navigation",
         [](CRecordingGrid& g) { g.SetEnterKeyAction(VK_RETURN); },
         f2,
         key(VK_RETURN),
         {2, 2},
         false},
        {"Shift+Tab moves back",
         [](CRecordingGrid& g) { g.tabResult = FALSE; },
         f2,
         key(VK_TAB, true),
         {2, 1},
         true},
        {"Tab taken by OnTabKey keeps the cell", none, f2, key(VK_TAB), {2, 2}, true},
        {"Down", none, f2, key(VK_DOWN), {3, 2}, true},
        {"Up", none, f2, key(VK_UP), {1, 2}, true},
        {"Page Down", none, f2, key(VK_NEXT), {3, 2}, true},
        {"Left moves the caret of an editor opened by F2", none, f2, key(VK_LEFT), {2, 2}, true},
        {"Left ends an editor opened by typing", none, typed, key(VK_LEFT), {2, 1}, true},
        {"Right ends an editor opened by typing", none, typed, key(VK_RIGHT), {2, 3}, true},
        {"Escape ends without navigation", none, f2, key(VK_ESCAPE), {2, 2}, false},
        {"focus loss ends without navigation",
         none,
         f2,
         [](CUiDriver& u) { u.Focus(nullptr); },
         {2, 2},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUiDriver u;
        CNotifyParent p;
        p.CreateEx(0, "ZGridTestParent", "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0);
        CRecordingGrid g(4, 4, 1, 1);
        ASSERT_TRUE(g.Create(RECT{0, 0, 400, 300}, &p, kGridId));
        c.setup(g);
        u.Focus(g.GetSafeHwnd());
        g.SetFocusCell(2, 2);
        c.open(u);
        CWnd* first = CGridDriver::Editor(g);
        ASSERT_NE(first, nullptr);
        // The handle is kept because ending the edit may destroy the editor; IsWindow can then be
        // asked about the handle without touching the old object.
        const HWND firstHandle = first->GetSafeHwnd();
        // Drops the calls made while focusing and opening, so an "end" found below belongs to the
        // action under test.
        g.calls.clear();
        c.end(u);
        EXPECT_EQ(g.GetFocusCell(), c.focus);
        const bool stillFirst = IsWindow(firstHandle);
        const bool ended = !g.Calls("end").empty();
        if (c.nextEditor) {
            // Either a new editor on the reached cell, or (Left/Right moving the caret) the same one.
            ASSERT_NE(CGridDriver::Editor(g), nullptr);
            EXPECT_EQ(g.GetEditCell(), c.focus);
            // Exactly one may hold: either the first window lives on and no end was reported, or
            // it is gone and its end was reported. A window that vanished silently, or one that
            // reported its end and stayed, fails.
            EXPECT_NE(stillFirst, ended);
        } else {
            EXPECT_EQ(CGridDriver::Editor(g), nullptr);
            EXPECT_TRUE(ended);
            EXPECT_TRUE(g.Calls("navigated").empty());
        }
    }
}

TEST_F(EditTest, EscapeRestoresTheTextTheEditorBeganWith) {
    Make(3, 3, 1, 1);
    grid.SetEnterKeyAction(VK_RETURN);
    EXPECT_TRUE(driver.TypeIntoCell(grid, 1, 1, "zzz", CellEditEnd::Escape));
    EXPECT_EQ(grid.GetItemText(1, 1), "r1c1");
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));
    EXPECT_EQ(Editor(), nullptr);
    // Escape still calls the end hook, but with the starting text instead of "zzz". Code
    // overriding the hook therefore can't take a call as proof of a change.
    EXPECT_EQ(grid.Calls("end"), std::vector<std::string>{"end 1 1 'r1c1'"});
    EXPECT_EQ(GetFocus(), grid.GetSafeHwnd());
    // Escape after typing on the cell: the text before the typing comes back.
    ui.Type("q");
    ASSERT_NE(Editor(), nullptr);
    ui.Key(VK_ESCAPE);
    EXPECT_EQ(grid.GetItemText(1, 1), "r1c1");
}

TEST_F(EditTest, DriverEndsTheEditAsAsked) {
    struct Case {
        CellEditEnd end;
        CCellID focus;
        std::string text;
    };
    // Editing cell (1, 2) of a grid with non-fixed columns 1 to 3.
    const Case cases[] = {
        {CellEditEnd::Enter, {1, 3}, "neu"},          {CellEditEnd::Tab, {1, 3}, "neu"},
        {CellEditEnd::ShiftTab, {1, 1}, "neu"},       {CellEditEnd::Escape, {1, 2}, "alt"},
        {CellEditEnd::ClickElsewhere, {1, 2}, "neu"},
    };
    for (const Case& c : cases) {
        // The enum has no printable name here, so a failure shows its number.
        SCOPED_TRACE(static_cast<int>(c.end));
        CUiDriver u;
        CNotifyParent p;
        p.CreateEx(0, "ZGridTestParent", "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0);
        CRecordingGrid g(3, 4, 1, 1);
        ASSERT_TRUE(g.Create(RECT{0, 0, 400, 300}, &p, kGridId));
        // Lets Enter, Tab and Shift+Tab really move: from (1, 2) to (1, 3), or back to (1, 1).
        g.tabResult = FALSE;
        g.SetItemText(1, 2, "alt");
        CGridDriver d(u);
        ASSERT_TRUE(d.TypeIntoCell(g, 1, 2, "neu", c.end));
        EXPECT_EQ(g.GetItemText(1, 2), c.text);
        EXPECT_EQ(g.GetFocusCell(), c.focus);
        // Exactly one end per edit. Moving the focus away from an editor is also a way to end it,
        // so an edit ended by a key must not be reported again when the focus leaves.
        EXPECT_EQ(g.Calls("end").size(), 1u);
    }
    // Typing nothing empties the cell; a read-only cell opens no editor.
    Make(3, 3, 1, 1);
    // An empty string is a real entry here: it replaces the "r2c2" that Make put there, rather
    // than leaving the cell alone.
    EXPECT_TRUE(driver.TypeIntoCell(grid, 2, 2, "", CellEditEnd::ClickElsewhere));
    EXPECT_EQ(grid.GetItemText(2, 2), "");
    grid.SetItemState(2, 1, GVIS_READONLY);
    // The result tells the caller that no editor opened, and nothing was typed into the cell.
    EXPECT_FALSE(driver.TypeIntoCell(grid, 2, 1, "x"));
    EXPECT_EQ(grid.GetItemText(2, 1), "r2c1");
}

TEST_F(EditTest, ClickOnAnotherCellEndsTheEditWithoutNavigation) {
    Make(3, 3, 1, 1);
    FocusCell(1, 1);
    ui.Type("5");
    // One click does two jobs: it ends the edit on (1, 1), storing "5", and makes (2, 2) the focus
    // cell. It opens no editor there, being the first click on that cell.
    ui.Click(grid.GetSafeHwnd(), CellCentre(2, 2));
    EXPECT_EQ(grid.GetItemText(1, 1), "5");
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(GetFocus(), grid.GetSafeHwnd());
    EXPECT_TRUE(grid.Calls("navigated").empty());
}

TEST_F(EditTest, RightButtonInAnEditorReachesTheGridInItsCoordinates) {
    Make(3, 3, 1, 1);
    FocusCell(2, 1);
    ui.Key(VK_F2);
    CWnd* editor = Editor();
    ASSERT_NE(editor, nullptr);
    // The point is relative to the editor. Taken unconverted as a grid position, (3, 3) would lie
    // near the grid's top left corner and not in cell (2, 1), so the parent's record of "2 1"
    // proves the conversion.
    ui.RightClick(editor->GetSafeHwnd(), POINT{3, 3});
    EXPECT_EQ(parent.rightClicks, std::vector<std::string>{"2 1"});
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));
    EXPECT_EQ(grid.Calls("end").size(), 1u);
}

TEST_F(EditTest, ChangesToTheEditedCellEndTheEditFirst) {
    struct Case {
        const char* name;
        std::function<void(CGridCtrl&)> change;
        // Whether the end hook gets the typed text. It does for changes made while the window
        // lives, and does not when the window itself is destroyed.
        bool reported;
    };
    // The edited cell is (2, 1). SetRowCount(2) leaves rows 0 and 1, and SetColumnCount(1) leaves
    // column 0, so both remove the cell under the open editor.
    const Case cases[] = {
        {"its row is removed", [](CGridCtrl& g) { g.SetRowCount(2); }, true},
        {"its column is removed", [](CGridCtrl& g) { g.SetColumnCount(1); }, true},
        {"its class changes", [](CGridCtrl& g) { g.SetCellType(2, 1, CGridCellCheck::GetThisClass()); },
         true},
        {"the grid scrolls it away", [](CGridCtrl& g) { g.EnsureVisible(9, 1); }, true},
        {"EndEditing", [](CGridCtrl& g) { g.EndEditing(); }, true},
        {"the grid window goes", [](CGridCtrl& g) { g.DestroyWindow(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUiDriver u;
        CNotifyParent p;
        p.CreateEx(0, "ZGridTestParent", "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0);
        CRecordingGrid g(10, 3, 1, 0);
        // Kept small on purpose for the scrolling case: bringing row 9 into view has to push row 2
        // out.
        ASSERT_TRUE(g.Create(RECT{0, 0, 200, 100}, &p, kGridId));
        u.Focus(g.GetSafeHwnd());
        g.SetFocusCell(2, 1);
        u.Type("x");
        ASSERT_TRUE(g.IsEditingCell());
        // Taken before the change, which is expected to destroy the editor window.
        const HWND editor = CGridDriver::Editor(g)->GetSafeHwnd();
        c.change(g);
        EXPECT_FALSE(IsWindow(editor));
        EXPECT_FALSE(g.IsEditingCell());
        // The hook must still name row 2 and column 1 even when that row or column is being
        // removed, so the edit has to end before the cell goes.
        EXPECT_EQ(g.Calls("end"),
                  c.reported ? std::vector<std::string>{"end 2 1 'x'"} : std::vector<std::string>{});
        // The focus comes back to the grid, or is nowhere when the grid went.
        EXPECT_EQ(GetFocus(), g.GetSafeHwnd());
    }
}

// Logs the end-of-edit records the editors send as "row col 'text' key".
class CEndRecordGrid : public CRecordingGrid {
public:
    using CRecordingGrid::CRecordingGrid;
    std::vector<std::string> records;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        // Notifications begin with the common header, so code and idFrom can be read before the
        // kind is known. The fields behind it are read only once both show an end-of-edit record
        // from an in-place editor.
        const auto* info = reinterpret_cast<const GV_DISPINFO*>(lParam);
        if (info->hdr.code == GVN_ENDLABELEDIT && info->hdr.idFrom == IDC_INPLACE_CONTROL)
            records.push_back(std::to_string(info->row) + " " + std::to_string(info->col) + " '" +
                              info->text + "' " + std::to_string(info->lastKey));
        // Passed on after logging, so the grid still ends the edit as usual.
        return CRecordingGrid::OnNotify(wParam, lParam, result);
    }
};

TEST_F(EditTest, EditorsReportRowColumnTextAndTheKeyThatEndedThem) {
    struct Case {
        const char* name;
        bool list;
        std::function<void(CUiDriver&)> end;
        // The key expected in the record, with 0 for an edit that ended through loss of focus. The
        // list reports Tab as VK_RETURN, so a receiver can't tell those two apart.
        UINT lastKey;
    };
    const Case cases[] = {
        {"edit, Tab", false, [](CUiDriver& u) { u.Key(VK_TAB); }, VK_TAB},
        {"edit, Enter", false, [](CUiDriver& u) { u.Key(VK_RETURN); }, VK_RETURN},
        {"edit, Escape", false, [](CUiDriver& u) { u.Key(VK_ESCAPE); }, VK_ESCAPE},
        {"edit, Down", false, [](CUiDriver& u) { u.Key(VK_DOWN); }, VK_DOWN},
        {"edit, focus lost", false, [](CUiDriver& u) { u.Focus(nullptr); }, 0},
        {"list, Tab counts as Enter", true, [](CUiDriver& u) { u.Key(VK_TAB); }, VK_RETURN},
        {"list, Escape", true, [](CUiDriver& u) { u.Key(VK_ESCAPE); }, VK_ESCAPE},
        {"list, focus lost", true, [](CUiDriver& u) { u.Focus(nullptr); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUiDriver u;
        CNotifyParent p;
        p.CreateEx(0, "ZGridTestParent", "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0);
        CEndRecordGrid g(3, 3, 1, 1);
        ASSERT_TRUE(g.Create(RECT{0, 0, 400, 300}, &p, kGridId));
        // With this action Enter stays Enter. The default would treat it like Tab, and the Enter
        // case expects VK_RETURN in the record.
        g.SetEnterKeyAction(VK_RETURN);
        if (c.list) {
            g.SetCellType(2, 1, CGridCellCombo::GetThisClass());
            // The cast relies on the SetCellType call just before, which made this cell a
            // CGridCellCombo. Its one option equals the text set below, so edit and list cases
            // expect the same "C24".
            static_cast<CGridCellCombo*>(g.GetCell(2, 1))->SetOptions({"C24"});
        }
        g.SetItemText(2, 1, "C24");
        u.Focus(g.GetSafeHwnd());
        g.SetFocusCell(2, 1);
        u.Key(VK_F2);
        ASSERT_NE(CGridDriver::Editor(g), nullptr);
        c.end(u);
        ASSERT_FALSE(g.records.empty());
        // Just the first record counts, since an editor opened afterwards may add its own. For Tab
        // in the edit it reads "2 1 'C24' 9".
        EXPECT_EQ(g.records.front(), "2 1 'C24' " + std::to_string(c.lastKey));
    }
}

// The dialog manager leaves Tab, Enter and Escape to the grid and its editors.
constexpr int kGridDialog = 9301;

// A dialog manager that handles Enter or Escape itself sends the dialog an IDOK or IDCANCEL
// command in the form of a button click. Logging these shows whether a key slipped past the grid;
// an empty list means none did.
class CGridDialog : public CDialog {
public:
    std::vector<int> commands;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
            commands.push_back(LOWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
};

TEST_F(EditTest, DialogKeysGoToTheGridAndItsEditors) {
    DialogTemplate t;
    t.id = kGridDialog;
    t.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    t.cx = 300;
    t.cy = 200;
    // The buttons are there to catch misdirected keys: OK is the default button and would take
    // Enter, Cancel would answer Escape, and both are tab stops that could receive the focus on
    // Tab.
    t.items = {
        {static_cast<int>(kGridId), GRIDCTRL_CLASSNAME, "Tabelle", WS_VISIBLE | WS_TABSTOP, 5, 5, 250, 120},
        {IDOK, "Button", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 100, 170, 40, 14},
        {IDCANCEL, "Button", "Abbrechen", WS_VISIBLE | WS_TABSTOP, 150, 170, 40, 14},
    };
    // The template has to be registered first, because Create finds it by its id.
    AfxGetResourceTable("gridctrl_test").AddDialog(t);
    CGridDialog dlg;
    ASSERT_TRUE(dlg.Create(kGridDialog));
    CRecordingGrid g(3, 3, 1, 1);
    // The dialog has already created the grid window from the template's class name; this attaches
    // g to it instead of creating a second one. The caption "Tabelle" read back below confirms
    // that it is the same window.
    ASSERT_TRUE(g.SubclassDlgItem(kGridId, &dlg));
    EXPECT_EQ(g.GetWindowText(), "Tabelle");
    g.tabResult = FALSE;
    ui.Focus(g.GetSafeHwnd());
    g.SetFocusCell(1, 1);
    // Tab must move the focus cell from (1, 1) to (1, 2) while the window focus stays on the grid
    // instead of going to the OK button.
    ui.Key(VK_TAB);
    EXPECT_EQ(GetFocus(), g.GetSafeHwnd());
    EXPECT_EQ(g.GetFocusCell(), CCellID(1, 2));
    ui.Type("x");
    ui.Key(VK_RETURN);
    EXPECT_EQ(g.GetItemText(1, 2), "x");
    // Enter stored "x" and went on to another cell, whose editor is now open. The Escape that
    // follows must close that editor and leave the dialog open, which the empty command list and
    // the visible window confirm.
    ASSERT_NE(CGridDriver::Editor(g), nullptr);
    ui.Key(VK_ESCAPE);
    EXPECT_EQ(CGridDriver::Editor(g), nullptr);
    EXPECT_TRUE(dlg.commands.empty());
    EXPECT_TRUE(dlg.IsWindowVisible());
    dlg.DestroyWindow();
}

}  // namespace

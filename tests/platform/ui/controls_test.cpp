/*
 * Drives the UI controls as a user would, through CUiDriver, and as a program would, through
 * messages and wrapper methods, and compares what each path leaves behind. Tests that need a
 * dialog hand OnModal a callback first and then call DoModal; the callback works on the live
 * dialog and has to end it, or DoModal would not return. The other tests create a single control
 * in a bare popup parent and read its state directly.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/ddx.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "platform/ui/progress_ctrl.h"
#include "platform/ui/tree_ctrl.h"
#include "tests/platform/ui/ui_fixture.h"

namespace {

// Runs `act` inside a modal run of the test dialog and returns the notifications the
// dialog received (focus notifications of the edit left out).
std::vector<std::string> Notifications(const std::function<void(CUiDriver&, HWND)>& act) {
    CUiDriver driver;
    CRecordingDlg dlg;
    std::vector<std::string> seen;
    // This only registers the callback; it runs during DoModal below. The captured locals must
    // therefore stay alive until DoModal has returned.
    driver.OnModal(kTestDialog, [&](CDialog& d) {
        CComboBox combo;
        combo.SubclassWindow(CUiDriver::Item(d.m_hWnd, kCombo));
        for (const char* s : {"C24", "C30", "GL24h"}) combo.AddString(s);
        for (const char* s : {"Knoten 1", "Knoten 2"})
            SendMessage(CUiDriver::Item(d.m_hWnd, kList), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        CTreeCtrl tree;
        tree.SubclassWindow(CUiDriver::Item(d.m_hWnd, kTree));
        HTREEITEM a = tree.InsertItem("Ergebnisse");
        tree.InsertItem("Wand 1", a);
        // Drops whatever filling the controls has caused, so that the result holds the effects of
        // `act` alone.
        dlg.events.clear();
        act(driver, d.m_hWnd);
        // The events are copied before EndDialog, so nothing sent while closing gets in. The blank
        // after 100 in the filter keeps longer ids such as 1001 from being dropped along with the
        // edit's.
        for (const std::string& e : dlg.events)
            if (!e.starts_with("cmd 100 ")) seen.push_back(e);
        d.EndDialog(IDOK);
    });
    dlg.DoModal();
    return seen;
}

// For the check box, combo and list, a program call must stay silent, or a handler that sets a
// control would trigger itself. The tree is the exception: selecting an item notifies the dialog
// whether the user or the program does it.
TEST(Controls, UserActionsNotifyAndProgramCallsDoNot) {
    using V = std::vector<std::string>;
    // The cast gives the signed number used in the recorded text, like the -3 expected after the
    // double click.
    const std::string selChanged = std::to_string(static_cast<int>(TVN_SELCHANGED));
    struct Case {
        const char* name;
        std::function<void(CUiDriver&, HWND)> act;
        V expected;
    };
    const Case cases[] = {
        {"click on a check box", [](CUiDriver& u, HWND d) { u.Click(GetDlgItem(d, kCheck)); },
         V{"cmd 101 0"}},
        {"program SetCheck", [](CUiDriver&, HWND d) { SendMessage(GetDlgItem(d, kCheck), BM_SETCHECK, 1); },
         V{}},
        {"user picks a combo entry", [](CUiDriver& u, HWND d) { u.Choose(GetDlgItem(d, kCombo), "C30"); },
         V{"cmd 105 1"}},
        {"program SetCurSel on a combo",
         [](CUiDriver&, HWND d) { SendMessage(GetDlgItem(d, kCombo), CB_SETCURSEL, 1); }, V{}},
        {"user selects a list entry", [](CUiDriver& u, HWND d) { u.Choose(GetDlgItem(d, kList), 1); },
         V{"cmd 106 1"}},
        {"program LB_SETCURSEL",
         [](CUiDriver&, HWND d) { SendMessage(GetDlgItem(d, kList), LB_SETCURSEL, 1); }, V{}},
        {"user selects a tree item",
         [](CUiDriver& u, HWND d) { u.SelectPath(GetDlgItem(d, kTree), "Ergebnisse\\Wand 1"); },
         V{"notify 107 " + selChanged}},
        {"program SelectItem",
         [](CUiDriver&, HWND d) {
             HWND t = GetDlgItem(d, kTree);
             SendMessage(t, TVM_SELECTITEM, TVGN_CARET,
                         reinterpret_cast<LPARAM>(CUiDriver::FindPath(t, "Ergebnisse")));
         },
         V{"notify 107 " + selChanged}},
        {"deleting all tree items",
         [](CUiDriver& u, HWND d) {
             // Selecting the item already accounts for the one expected notification, as in the
             // cases above, so deleting the selected item must not add a second.
             HWND t = GetDlgItem(d, kTree);
             u.SelectPath(t, "Ergebnisse");
             SendMessage(t, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
         },
         V{"notify 107 " + selChanged}},
        {"double click on a tree item",
         [](CUiDriver& u, HWND d) { u.DoubleClickPath(GetDlgItem(d, kTree), "Ergebnisse"); },
         V{"notify 107 " + selChanged, "notify 107 -3"}},
        {"disabled button ignores a click",
         [](CUiDriver& u, HWND d) {
             // The click goes to a disabled window and must have no effect, so not even the usual
             // "cmd 101 0" arrives.
             EnableWindow(GetDlgItem(d, kCheck), FALSE);
             u.Click(GetDlgItem(d, kCheck));
         },
         V{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a dialog of its own, so a selection or a disabled button does not carry
        // over to the next.
        EXPECT_EQ(Notifications(c.act), c.expected);
    }
}

TEST(Controls, AutoRadiosClearTheirGroupOnlyAndDdxRadioCountsInTemplateOrder) {
    CUiDriver driver;
    CRecordingDlg dlg;
    driver.OnModal(kTestDialog, [&](CDialog& d) {
        // Checked first, so that the two clicks inside the group have a chance to clear it
        // wrongly.
        driver.Click(CUiDriver::Item(d.m_hWnd, kAfterGroup));
        driver.Click(CUiDriver::Item(d.m_hWnd, kRadio1));
        driver.Click(CUiDriver::Item(d.m_hWnd, kRadio2));
        EXPECT_EQ(SendMessage(CUiDriver::Item(d.m_hWnd, kRadio1), BM_GETCHECK), BST_UNCHECKED);
        EXPECT_EQ(SendMessage(CUiDriver::Item(d.m_hWnd, kAfterGroup), BM_GETCHECK), BST_CHECKED);
        CDataExchange save(&d, TRUE);
        // Neither a valid position nor the -1 for "none", so an index that was not written is
        // noticed.
        int index = -5;
        DDX_Radio(&save, kRadio1, index);
        EXPECT_EQ(index, 2);  // A, C, B: B is third although its id is not
        CDataExchange load(&d, FALSE);
        // Loading -1 clears the whole group, and saving afterwards reads -1 back.
        int none = -1;
        DDX_Radio(&load, kRadio1, none);
        DDX_Radio(&save, kRadio1, index);
        EXPECT_EQ(index, -1);
        d.EndDialog(IDOK);
    });
    dlg.DoModal();
}

// Blanks around a number and exponents are accepted; a decimal comma and an empty field are not. A
// failed save leaves the variable at its old 7, marks the exchange as failed and puts the focus
// back into the edit.
TEST(Controls, DdxTextNumbersLoadAndSaveStrictly) {
    struct Case {
        const char* typed;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"2.5", true, 2.5}, {" 16960 ", true, 16960}, {"2,5", false, 7}, {"", false, 7}, {"1e3", true, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CUiDriver driver;
        CRecordingDlg dlg;
        driver.OnModal(kTestDialog, [&](CDialog& d) {
            HWND edit = CUiDriver::Item(d.m_hWnd, kEdit);
            double value = 7;
            CDataExchange load(&d, FALSE);
            DDX_Text(&load, kEdit, value);
            EXPECT_EQ(GetWindowText(edit), "7");
            driver.SetText(edit, c.typed);
            // Moves the focus away first, so that finding it in the edit after a failure proves
            // that DDX_Text put it there.
            driver.Focus(CUiDriver::Item(d.m_hWnd, IDOK));
            CDataExchange save(&d, TRUE);
            DDX_Text(&save, kEdit, value);
            EXPECT_EQ(!save.m_bFailed, c.ok);
            EXPECT_DOUBLE_EQ(value, c.value);
            if (!c.ok) {
                EXPECT_EQ(GetFocus(), edit);
            }
            d.EndDialog(IDOK);
        });
        dlg.DoModal();
    }
}

// An edit control with the focus, in a parent of its own.
class EditControl : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0));
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 50, 10}, &parent, 1));
        // Type and Key name no window; they act on the one with the focus, so each test relies on
        // this step.
        driver.Focus(edit.m_hWnd);
    }

    // Members are destroyed in reverse order: the edit goes before its parent, and the driver
    // outlives both.
    CUiDriver driver;
    CWnd parent;
    CEdit edit;
};

// The caret is at the end after typing. Backspace leaves "Wänd", the left key steps before the d,
// and the next backspace takes the n, giving "Wäd".
TEST_F(EditControl, TypingWorksOnWholeCharacters) {
    driver.Type("Wände");
    driver.Key(VK_BACK);
    driver.Key(VK_LEFT);
    driver.Key(VK_BACK);
    EXPECT_EQ(edit.GetWindowText(), "Wäd");
    driver.Key(VK_BACK);  // the two bytes of ä go together
    EXPECT_EQ(edit.GetWindowText(), "Wd");
    edit.SetReadOnly(TRUE);
    driver.Type("x");
    EXPECT_EQ(edit.GetWindowText(), "Wd");
}

TEST_F(EditControl, StepsOverFourByteCharactersWholeAndStrayBytesAlone) {
    driver.Type("x\xF0\x9D\x9B\xBCy");
    EXPECT_EQ(edit.GetWindowText(), "x\xF0\x9D\x9B\xBCy");
    // Left steps over the y, and one backspace then removes all four bytes of the character before
    // it.
    driver.Key(VK_LEFT);
    driver.Key(VK_BACK);
    EXPECT_EQ(edit.GetWindowText(), "xy");
    // Bytes that are not UTF-8 are one character each.
    edit.SetWindowText(
        "a\x80\x80"
        "b");
    // From the start of the text, two steps right pass the a and the first stray byte, and
    // backspace removes just that byte. The literal is split because b is a hex digit and would
    // otherwise become part of the \x80 escape.
    driver.Key(VK_RIGHT);
    driver.Key(VK_RIGHT);
    driver.Key(VK_BACK);
    EXPECT_EQ(edit.GetWindowText(),
              "a\x80"
              "b");
}

TEST(Controls, ProgressBarAnswersPreviousPositionsAndWrapsOnStep) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0));
    CProgressCtrl bar;
    ASSERT_TRUE(bar.Create(WS_CHILD, RECT{0, 0, 50, 10}, &parent, 11000));
    bar.SetRange(0, 4);
    bar.SetStep(3);
    struct Step {
        int previous, now;
    };
    // Stepping past the upper end carries the excess on from the lower end: 3 + 3 = 6 is 2 beyond
    // 4, so the bar stands at 2. SetPos does not wrap but stops at the limit.
    const Step steps[] = {{0, 3}, {3, 2}, {2, 1}};  // 3, 6 wraps to 2, 5 wraps to 1
    for (const Step& s : steps) {
        EXPECT_EQ(bar.StepIt(), s.previous);
        EXPECT_EQ(bar.GetPos(), s.now);
    }
    EXPECT_EQ(bar.SetPos(9), 1);
    EXPECT_EQ(bar.GetPos(), 4);  // clamped to the range
    EXPECT_EQ(bar.OffsetPos(-2), 4);
    EXPECT_EQ(bar.GetPos(), 2);
}

TEST(Controls, ComboDropDownListTakesOnlyEntryTexts) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0));
    CComboBox zoom;
    ASSERT_TRUE(zoom.Create(WS_CHILD | CBS_DROPDOWNLIST, RECT{0, 0, 50, 10}, &parent, 5));
    for (const char* s : {"75 %", "100 %"}) zoom.AddString(s);
    zoom.SetWindowText("100 %");
    EXPECT_EQ(zoom.GetCurSel(), 1);
    // A text that is not among the entries changes neither the selection nor the shown text.
    zoom.SetWindowText("130 %");
    EXPECT_EQ(zoom.GetCurSel(), 1);
    EXPECT_EQ(zoom.GetWindowText(), "100 %");
    EXPECT_EQ(zoom.FindStringExact(-1, "75 %"), 0);
    zoom.ResetContent();
    EXPECT_EQ(zoom.GetCurSel(), -1);
    EXPECT_EQ(zoom.GetCount(), 0);
}

TEST(Controls, ListRoomMadeBeforeFillingKeepsItsEntriesAndSelection) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0));
    CListBox nodes;
    ASSERT_TRUE(nodes.Create(WS_CHILD, RECT{0, 0, 50, 40}, &parent, 6));
    nodes.AddString("Knoten 1");
    nodes.SetCurSel(0);
    // The answer is the total room, not the room added: 1 entry present plus 1000 more.
    EXPECT_GE(nodes.InitStorage(1000, 24000), 1001);
    EXPECT_EQ(nodes.GetCount(), 1);
    EXPECT_EQ(nodes.GetCurSel(), 0);
    // AddString returns the new entry's index, which SetItemData uses at once. The list is not
    // sorted, so "Knoten 1000" ends up at index 999 with data 1000.
    for (int i = 2; i <= 1000; ++i) nodes.SetItemData(nodes.AddString("Knoten " + std::to_string(i)), i);
    EXPECT_EQ(nodes.GetCount(), 1000);
    std::string text;
    nodes.GetText(999, text);
    EXPECT_EQ(text, "Knoten 1000");
    EXPECT_EQ(nodes.GetItemData(999), 1000);
    EXPECT_GE(nodes.InitStorage(-5, 0), 1000) << "no room taken back";
    // The largest possible count cannot be provided; the list reports that and keeps its entries.
    EXPECT_EQ(::SendMessage(nodes.m_hWnd, LB_INITSTORAGE, ~WPARAM{0}, 0), LB_ERRSPACE);
    EXPECT_EQ(nodes.GetCount(), 1000);
}

TEST(Controls, TreeSortsCaseInsensitivelyAndWalksInOrder) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0));
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD, RECT{0, 0, 50, 50}, &parent, 7));
    // Sorting ignores case but compares character by character, so "lastfall 10" comes before
    // "Lastfall 2" because 1 is less than 2.
    for (const char* s : {"Lastfall 2", "lastfall 10", "Kollektiv"}) tree.InsertItem(s, TVI_ROOT, TVI_SORT);
    HTREEITEM first = tree.GetRootItem();
    tree.InsertItem("x", first);
    tree.SetItemState(first, TVIS_BOLD, TVIS_BOLD);
    tree.SetItemData(first, 42);
    EXPECT_EQ(CUiDriver::TreePaths(tree.m_hWnd),
              (std::vector<std::string>{"Kollektiv", "Kollektiv\\x", "lastfall 10", "Lastfall 2"}));
    EXPECT_EQ(tree.GetItemState(first, TVIS_BOLD), TVIS_BOLD);
    EXPECT_EQ(tree.GetItemData(first), 42);
    // Deleting an item takes its children along: of the four items, "Kollektiv" and its "x" go and
    // two remain.
    tree.DeleteItem(first);
    EXPECT_EQ(tree.GetCount(), 2u);
}

}  // namespace

/*
 * Checks tab controls as the user, the program and the parent dialog see them. A selection through
 * CUiDriver::SelectTab sends TCN_SELCHANGING first and TCN_SELCHANGE after the change, unless the
 * parent refuses; messages and member calls from the program change the selection without either.
 * The dialog tests read the recorded lines, while the tests on a control made in code follow tab
 * order, current index, item data and tab rectangles. An index of -1 stands for no current tab.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/tab_ctrl.h"
#include "tests/platform/ui/ui_fixture.h"

namespace {

// PageNotifications opens a new dialog per case, so the cases start with three tabs and tab 0
// current, whatever an earlier case deleted or selected.
TEST(TabControl, UserSelectionNotifiesAndProgramCallsDoNot) {
    using V = std::vector<std::string>;
    // The question comes before the report; both lines are expected, in this order, for one
    // accepted change.
    const V userChange{NotifyLine(kTabs, TCN_SELCHANGING), NotifyLine(kTabs, TCN_SELCHANGE)};
    struct Case {
        const char* name;
        std::function<void(CUiDriver&, HWND)> act;
        V expected;
    };
    // The valid indices are 0 to 2, so 3 is the first that is not there. Selecting 0 gives nothing
    // because that tab is already current.
    const Case cases[] = {
        {"user selects another tab", [](CUiDriver& u, HWND d) { u.SelectTab(GetDlgItem(d, kTabs), 2); },
         userChange},
        {"user clicks the current tab", [](CUiDriver& u, HWND d) { u.SelectTab(GetDlgItem(d, kTabs), 0); },
         V{}},
        {"user selects a tab that is not there",
         [](CUiDriver& u, HWND d) { u.SelectTab(GetDlgItem(d, kTabs), 3); }, V{}},
        {"program TCM_SETCURSEL",
         [](CUiDriver&, HWND d) { SendMessage(GetDlgItem(d, kTabs), TCM_SETCURSEL, 1); }, V{}},
        {"program SetCurSel beyond the tabs",
         [](CUiDriver&, HWND d) { SendMessage(GetDlgItem(d, kTabs), TCM_SETCURSEL, 9); }, V{}},
        {"program deletes the current tab",
         [](CUiDriver&, HWND d) { SendMessage(GetDlgItem(d, kTabs), TCM_DELETEITEM, 0); }, V{}},
        {"program deletes all tabs",
         [](CUiDriver&, HWND d) { SendMessage(GetDlgItem(d, kTabs), TCM_DELETEALLITEMS); }, V{}},
        {"user selects after the program did",
         [](CUiDriver& u, HWND d) {
             // The program moves the selection from 0 to 1 without a notification, which turns the
             // user's click on 0 into a real change. Without this line the click would hit the
             // current tab and record nothing.
             SendMessage(GetDlgItem(d, kTabs), TCM_SETCURSEL, 1);
             u.SelectTab(GetDlgItem(d, kTabs), 0);
         },
         userChange},
        {"disabled tab control takes no selection",
         [](CUiDriver& u, HWND d) {
             // Tab 1 exists and is not current, so the empty list can come just from the disabled
             // state.
             EnableWindow(GetDlgItem(d, kTabs), FALSE);
             u.SelectTab(GetDlgItem(d, kTabs), 1);
         },
         V{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PageNotifications(c.act), c.expected);
    }
}

// SelectTab answers whether the tab exists.
TEST(TabControl, DriverSelectsOnlyExistingTabs) {
    struct Case {
        int index;
        bool found;
        int selectedAfter;
    };
    // The indices 3 and -1 lie directly outside 0..2 on either side; after both, the selection is
    // still at the starting tab 0.
    const Case cases[] = {{1, true, 1}, {2, true, 2}, {3, false, 0}, {-1, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The lambda may capture the case by reference, since it runs before PageNotifications
        // returns.
        PageNotifications([&](CUiDriver& u, HWND d) {
            const HWND tabs = GetDlgItem(d, kTabs);
            EXPECT_EQ(u.SelectTab(tabs, c.index), c.found);
            EXPECT_EQ(SendMessage(tabs, TCM_GETCURSEL), c.selectedAfter);
        });
    }
}

// A page that refuses to be left: TCN_SELCHANGING answered with TRUE.
class CStickyPagesDlg : public CRecordingDlg {
public:
    // The constructor with two arguments also registers the pages template, which must be in the
    // table before DoModal.
    CStickyPagesDlg() : CRecordingDlg(kPagesDialog, nullptr) {}
    // Returning TRUE marks the notification as handled, so the control gets *result as its answer:
    // TRUE refuses the change, FALSE lets other notifications pass.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        // Called for the line it records. *result is written afterwards, so the base class cannot
        // replace the refusal.
        CRecordingDlg::OnNotify(wParam, lParam, result);
        *result = reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGING ? TRUE : FALSE;
        return TRUE;
    }
};

TEST(TabControl, ParentCanKeepTheCurrentTab) {
    CUiDriver driver;
    CStickyPagesDlg dlg;
    // The handler has to be set before DoModal, which runs it while the dialog is open.
    driver.OnModal(kPagesDialog, [&](CDialog& d) {
        CTabCtrl tabs;
        // Attaches the object to the control the template created, so the member calls below act
        // on that window.
        ASSERT_TRUE(tabs.SubclassDlgItem(kTabs, &d));
        tabs.InsertItem(0, "Lasten");
        tabs.InsertItem(1, "Nachweise");
        // Drops the lines from opening the dialog, so that the comparison below sees the selection
        // alone.
        dlg.events.clear();
        // The answer is true although the change is refused, because the tab exists; the refusal
        // shows in GetCurSel staying at 0.
        EXPECT_TRUE(driver.SelectTab(tabs.m_hWnd, 1));
        EXPECT_EQ(tabs.GetCurSel(), 0);
        // A refused change stops after the question: no TCN_SELCHANGE line may follow.
        EXPECT_EQ(dlg.events, std::vector<std::string>{NotifyLine(kTabs, TCN_SELCHANGING)});
        // Ends the modal loop; DoModal below returns after this.
        d.EndDialog(IDOK);
    });
    dlg.DoModal();
}

// A tab control in a parent of its own, made in code.
class TabControlInCode : public ::testing::Test {
protected:
    // The parent window must exist first, because the tab control is created as its child.
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, RECT{0, 0, 300, 200}, nullptr, 0));
        ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 300, 150}, &parent, 30));
    }

    // Reads the tabs through the count and the text calls, so a comparison covers number, order
    // and text at once.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (int i = 0; i < tabs.GetItemCount(); ++i) texts.push_back(tabs.GetItemText(i));
        return texts;
    }

    CWnd parent;
    CTabCtrl tabs;
};

// The steps share one control and build on each other: a step's expected texts and current index
// follow from the step before it. Adding or moving a step changes what the later ones must expect.
TEST_F(TabControlInCode, InsertDeleteAndSelectKeepTheCurrentTabInStep) {
    using V = std::vector<std::string>;
    // "result" is what the call itself answers: the index of the new tab, the previously current
    // tab, or TRUE or FALSE for a deletion.
    struct Step {
        const char* name;
        std::function<LRESULT(CTabCtrl&)> act;
        LRESULT result;
        V texts;
        int current;
    };
    // With "C" current at 2, inserting "Z" at 0 makes it 3, and deleting "A" at 1 makes it 2
    // again. Deleting 2 itself leaves -1, and no neighbour takes over. An insertion selects the
    // new tab just when the control was empty: "Q" becomes current, "Y" does not. The index
    // answered is the real place, so 99 with one tab gives 1 and 3 with none gives 0.
    const Step steps[] = {
        {"the first tab becomes the current one", [](CTabCtrl& t) { return t.InsertItem(0, "A"); }, 0, V{"A"},
         0},
        {"an index beyond the last appends", [](CTabCtrl& t) { return t.InsertItem(99, "C"); }, 1,
         V{"A", "C"}, 0},
        {"inserting between", [](CTabCtrl& t) { return t.InsertItem(1, "B"); }, 1, V{"A", "B", "C"}, 0},
        {"SetCurSel answers the previous tab", [](CTabCtrl& t) { return t.SetCurSel(2); }, 0,
         V{"A", "B", "C"}, 2},
        {"inserting before the current tab moves it on", [](CTabCtrl& t) { return t.InsertItem(0, "Z"); }, 0,
         V{"Z", "A", "B", "C"}, 3},
        {"deleting before the current tab moves it back",
         [](CTabCtrl& t) { return LRESULT{t.DeleteItem(1)}; }, TRUE, V{"Z", "B", "C"}, 2},
        {"deleting the current tab leaves none", [](CTabCtrl& t) { return LRESULT{t.DeleteItem(2)}; }, TRUE,
         V{"Z", "B"}, -1},
        {"a tab beyond the last selects none", [](CTabCtrl& t) { return t.SetCurSel(5); }, -1, V{"Z", "B"},
         -1},
        {"the message selects as the member does",
         [](CTabCtrl& t) { return t.SendMessage(TCM_SETCURSEL, 1); }, -1, V{"Z", "B"}, 1},
        {"-1 selects none", [](CTabCtrl& t) { return t.SetCurSel(-1); }, 1, V{"Z", "B"}, -1},
        {"a negative index inserts nothing", [](CTabCtrl& t) { return t.InsertItem(-1, "X"); }, -1,
         V{"Z", "B"}, -1},
        {"deleting a tab that is not there fails", [](CTabCtrl& t) { return LRESULT{t.DeleteItem(7)}; },
         FALSE, V{"Z", "B"}, -1},
        {"inserting into a control with tabs selects nothing",
         [](CTabCtrl& t) { return t.InsertItem(2, "Y"); }, 2, V{"Z", "B", "Y"}, -1},
        {"deleting all", [](CTabCtrl& t) { return LRESULT{t.DeleteAllItems()}; }, TRUE, V{}, -1},
        {"after deleting all the first tab is current again",
         [](CTabCtrl& t) { return t.InsertItem(3, "Q"); }, 0, V{"Q"}, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.act(tabs), s.result);
        EXPECT_EQ(Texts(), s.texts);
        EXPECT_EQ(tabs.GetCurSel(), s.current);
        // The count is asked by message here and by member in Texts, so both ways must agree.
        EXPECT_EQ(tabs.SendMessage(TCM_GETITEMCOUNT), static_cast<LRESULT>(s.texts.size()));
    }
}

TEST_F(TabControlInCode, ItemsKeepTextAndDataThroughTheMessages) {
    TCITEM in;
    // The mask names the fields that count; lParam would be ignored without TCIF_PARAM.
    in.mask = TCIF_TEXT | TCIF_PARAM;
    // pszText is not const because the same structure also receives text; for an insertion the
    // text is just read.
    in.pszText = const_cast<char*>("Wände");
    in.lParam = 4711;
    ASSERT_EQ(tabs.InsertItem(0, &in), 0);
    // Room for two bytes and the terminator. "W" takes one byte and "ä" two, so with the
    // terminator four would be needed and the copy ends after "W".
    char small[3] = {};
    TCITEM out;
    out.mask = TCIF_TEXT | TCIF_PARAM;
    out.pszText = small;
    // The size includes the terminator.
    out.cchTextMax = sizeof small;
    ASSERT_TRUE(tabs.GetItem(0, &out));
    EXPECT_STREQ(small, "W");  // cut between characters: "ä" does not fit
    EXPECT_EQ(out.lParam, 4711);
    TCITEM rename;
    rename.mask = TCIF_TEXT;
    rename.pszText = const_cast<char*>("Decken");
    EXPECT_TRUE(tabs.SetItem(0, &rename));
    EXPECT_EQ(tabs.GetItemText(0), "Decken");
    // There is one tab, so index 1 is the first missing one: writing and reading it fail, and its
    // text is empty.
    EXPECT_FALSE(tabs.SetItem(1, &rename));
    EXPECT_FALSE(tabs.GetItem(1, &out));
    EXPECT_EQ(tabs.GetItemText(1), "");
}

TEST_F(TabControlInCode, TabsLieSideBySideAlongTheTop) {
    const std::vector<std::string> texts{"Lasten", "Nachweise", "Ergebnisse", "A"};
    // Inserting at the current count appends, so the tab order matches the order of the texts.
    for (const std::string& t : texts) tabs.InsertItem(tabs.GetItemCount(), t);
    // Has no value in the first pass; the checks on i keep it from being read before it is set at
    // the end of the loop body.
    RECT previous;
    for (int i = 0; i < tabs.GetItemCount(); ++i) {
        SCOPED_TRACE(i);
        RECT r;
        ASSERT_TRUE(tabs.GetItemRect(i, &r));
        EXPECT_EQ(r.top, 0);
        EXPECT_EQ(r.Height(), CTabCtrl::kTabHeight);
        // Neighbours share an edge, with neither gap nor overlap.
        EXPECT_EQ(r.left, i == 0 ? 0 : previous.right);
        // The lengths are 6, 9, 10 and 1, so the second and third tab must be wider than the one
        // before and the fourth must not.
        if (i > 0) {
            // A longer text gives a wider tab.
            EXPECT_EQ(r.Width() > previous.Width(), texts[i].size() > texts[i - 1].size());
        }
        previous = r;
    }
    RECT none;
    // The index equal to the count, 4, is the first beyond the tabs.
    EXPECT_FALSE(tabs.GetItemRect(static_cast<int>(texts.size()), &none));
    EXPECT_FALSE(tabs.GetItemRect(-1, &none));
}

TEST(TabControl, TemplateControlAndObjectShareOneState) {
    CUiDriver driver;
    CRecordingDlg dlg(kPagesDialog, nullptr);
    driver.OnModal(kPagesDialog, [&](CDialog& d) {
        const HWND h = CUiDriver::Item(d.m_hWnd, kTabs);
        EXPECT_EQ(GetClassName(h), "SysTabControl32");
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>("Lasten");
        // The tab is inserted by message before a CTabCtrl exists, so the state must belong to the
        // window and not to the wrapper object.
        SendMessage(h, TCM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
        CTabCtrl wrapper;
        // From here the object and the raw handle address the same control: the wrapper sees the
        // earlier tab, and the message below counts the tab the wrapper adds.
        ASSERT_TRUE(wrapper.SubclassWindow(h));
        EXPECT_EQ(wrapper.GetItemCount(), 1);
        EXPECT_EQ(wrapper.GetItemText(0), "Lasten");
        wrapper.InsertItem(1, "Nachweise");
        EXPECT_EQ(SendMessage(h, TCM_GETITEMCOUNT), 2);
        EXPECT_TRUE(IsClassName(&wrapper, "CTabCtrl"));
        d.EndDialog(IDOK);
    });
    dlg.DoModal();
}

}  // namespace

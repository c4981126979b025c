/*
 * Runs dialogs under a scripted driver and checks message order, results, keys, timers and
 * nesting; two more tests cover resource tables and image handles. A test registers a script for a
 * template id and then calls DoModal, which runs the script while the dialog is up. The script
 * plays the user, and the checks after DoModal read the recorded events and the driver's log.
 * Registration has to come before the run, since a run without a script is ended by Escape. Timers
 * follow a virtual clock that moves without real waiting.
 */
#include <gtest/gtest.h>

#include "platform/ui/app.h"
#include "platform/ui/button.h"
#include "platform/ui/message_loop.h"
#include "tests/platform/ui/ui_fixture.h"

namespace {

// Works on its own copy, so the recorded list stays whole. Dropping the "cmd" entries leaves just
// the life cycle, which can then be compared as an exact list.
std::vector<std::string> Without(std::vector<std::string> events, const std::string& prefix) {
    std::erase_if(events, [&](const std::string& e) { return e.starts_with(prefix); });
    return events;
}

TEST(Dialog, ModalRunSizesBeforeControlsThenInitShowsAndEndsHiddenBeforeDestroy) {
    CUiDriver driver;
    CRecordingDlg dlg;
    // Keeps the handle beyond the run, because the dialog object has given up its own by then.
    HWND during = nullptr;
    driver.OnModal(kTestDialog, [&](CDialog& d) {
        during = d.m_hWnd;
        EXPECT_TRUE(IsWindowVisible(d.m_hWnd));
        driver.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The size message comes while the dialog has no controls yet, so a size handler cannot count
    // on finding any; by the time of init all 15 exist.
    EXPECT_EQ(dlg.childrenAtSize, 0);
    EXPECT_EQ(dlg.childrenAtInit, 15);
    const std::vector<std::string> expected{"size", "init", "show", "hide", "destroy"};
    EXPECT_EQ(Without(dlg.events, "cmd"), expected);
    EXPECT_FALSE(IsWindow(during));
    EXPECT_EQ(dlg.m_hWnd, nullptr);  // the object lives on without a window
    // Calling back() on an empty log would be undefined, so the test stops here in that case.
    ASSERT_FALSE(driver.Log().empty());
    EXPECT_EQ(driver.Log().back().kind, UiEventKind::Modal);
    EXPECT_TRUE(driver.Log().back().scripted);
}

TEST(Dialog, UnscriptedModalPressesEscapeAndStrictModeReportsIt) {
    CUiDriver driver;
    std::vector<std::string> failures;
    // Strict mode hands the description of an unscripted run to this callback. The run itself goes
    // on and returns IDCANCEL, so both effects can be checked side by side.
    driver.Strict([&](const std::string& what) { failures.push_back(what); });
    CRecordingDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("9001"), std::string::npos);
    EXPECT_FALSE(driver.Log().back().scripted);
}

TEST(Dialog, OwnerIsDisabledDuringTheRunAndEnabledAfter) {
    CUiDriver driver;
    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, "Static", "owner", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100}, nullptr, 0));
    CRecordingDlg dlg(&owner);
    // Starts as TRUE, so the test also fails if the script never runs.
    BOOL enabledDuring = TRUE;
    // The script returns without closing the dialog, and DoModal still comes back.
    driver.OnModal(kTestDialog, [&](CDialog&) { enabledDuring = owner.IsWindowEnabled(); });
    dlg.DoModal();
    EXPECT_FALSE(enabledDuring);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST(Dialog, DialogManagerKeys) {
    struct Case {
        const char* name;
        UINT key;
        bool shift;
        int focusFrom;        // control with the focus before the key
        int focusAfter;       // 0: not checked
        const char* command;  // expected command line, or "" for none
    };
    // A command line reads "cmd", control id, notification code. Escape therefore gives "cmd 2 0",
    // where 2 is IDCANCEL and 0 the code of a click. Tab only moves the focus and expects no
    // click, while the arrow key moves it within the group and also clicks the button it reaches.
    const Case cases[] = {
        {"enter presses the default button", VK_RETURN, false, kEdit, 0, "cmd 109 0"},
        {"escape cancels", VK_ESCAPE, false, kEdit, 0, "cmd 2 0"},
        {"tab skips hidden and non-tab-stop controls", VK_TAB, false, kCheck, kRadio1, ""},
        {"shift tab goes back", VK_TAB, true, kCheck, kEdit, ""},
        {"tab wraps around", VK_TAB, false, IDCANCEL, kEdit, ""},
        {"arrow moves within the radio group", VK_DOWN, false, kRadio1, kRadio3, "cmd 104 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUiDriver driver;
        CRecordingDlg dlg;
        driver.OnModal(kTestDialog, [&](CDialog& d) {
            // Moving the focus sends notifications of its own, so the list is cleared after this
            // step and before the key.
            driver.Focus(CUiDriver::Item(d.m_hWnd, c.focusFrom));
            dlg.events.clear();
            driver.Key(c.key, c.shift);
            if (c.focusAfter) {
                EXPECT_EQ(GetDlgCtrlID(GetFocus()), c.focusAfter);
            }
            // Clicks only: focus changes of the edit notify with their own codes.
            std::vector<std::string> clicks;
            for (const std::string& e : dlg.events)
                if (e.starts_with("cmd ") && e.ends_with(" 0")) clicks.push_back(e);
            // An empty command string stands for an empty list: no click at all may have been
            // recorded.
            EXPECT_EQ(clicks, *c.command ? std::vector<std::string>{c.command} : std::vector<std::string>{});
            // Enter or Escape may already have ended the dialog, so it is closed here only if its
            // window still exists.
            if (IsWindow(d.m_hWnd)) d.EndDialog(7);
        });
        dlg.DoModal();
    }
}

// A dialog that closes itself from a timer, as an information window does.
class CTimerDlg : public CRecordingDlg {
public:
    // The base runs first and does its own recording. FALSE is the MFC answer that keeps the
    // framework from setting the default focus.
    BOOL OnInitDialog() override {
        CRecordingDlg::OnInitDialog();
        SetTimer(0x1234, 1000);
        return FALSE;
    }

protected:
    void OnTimer(UINT_PTR id) override {
        if (id == 0x1234) EndDialog(IDOK);
    }
};

TEST(Dialog, UnscriptedRunFiresTheDialogsTimersBeforeEscape) {
    CUiDriver driver;
    // The clock need not stand at 0 when the test begins, so the time is measured from here.
    const ULONGLONG start = GetVirtualTime();
    CTimerDlg dlg;
    // IDOK can only come from OnTimer; had Escape come first, the result would be IDCANCEL.
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(GetVirtualTime(), start + 1000);
    bool timerLogged = false;
    // For a timer event the answer field carries the timer's id.
    for (const UiEvent& e : driver.Log()) timerLogged |= e.kind == UiEventKind::Timer && e.answer == 0x1234;
    EXPECT_TRUE(timerLogged);
}

TEST(Dialog, ScriptedTimerFiresOnlyWhenTheClockPassesIt) {
    CUiDriver driver;
    CTimerDlg dlg;
    driver.OnModal(kTestDialog, [&](CDialog& d) {
        // 999 is one short of the 1000 set in OnInitDialog, and the single step after it reaches
        // 1000 exactly. The dialog is hidden at once, while the script is still running.
        driver.AdvanceTime(999);
        EXPECT_TRUE(IsWindowVisible(d.m_hWnd));
        driver.AdvanceTime(1);
        EXPECT_FALSE(IsWindowVisible(d.m_hWnd));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST(Dialog, NestedModalRunsEachFindTheirOwnScript) {
    CUiDriver driver;
    CRecordingDlg outer;
    INT_PTR innerResult = 0;
    driver.OnModal(kTestDialog, [&](CDialog&) {
        CRecordingDlg inner;
        // Both dialogs use the same template id. The inner script is registered while the outer
        // one is already running, so it is left for the inner run to pick up.
        driver.OnModal(kTestDialog, [](CDialog& d) { d.EndDialog(5); });
        innerResult = inner.DoModal();
        // Once the inner run is over, the outer dialog is the current one again, and its result 6
        // does not mix with the inner 5.
        EXPECT_EQ(CUiDriver::CurrentModal(), &outer);
        outer.EndDialog(6);
    });
    EXPECT_EQ(outer.DoModal(), 6);
    EXPECT_EQ(innerResult, 5);
}

// Without a modal run EndDialog leaves the window alive, so whoever created it still has a window
// to destroy.
TEST(Dialog, ModelessEndDialogOnlyHides) {
    CUiDriver driver;
    CRecordingDlg dlg;
    ASSERT_TRUE(dlg.Create(kTestDialog));
    dlg.ShowWindow(SW_SHOW);
    dlg.EndDialog(IDOK);
    EXPECT_TRUE(IsWindow(dlg.m_hWnd));
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST(Resources, SecondDifferentTemplateUnderOneIdIsRefusedAndModuleStateChoosesTheTable) {
    DialogTemplate a;
    a.id = 26000;
    a.caption = "Kesbran";
    // The same id with another caption makes a different template. The refusal holds per table:
    // "K" keeps the first one, while "T" takes b under the same number.
    DialogTemplate b = a;
    b.caption = "Tramvel";
    EXPECT_TRUE(AfxGetResourceTable("K").AddDialog(a));
    EXPECT_TRUE(AfxGetResourceTable("K").AddDialog(a));  // the same again is fine
    EXPECT_FALSE(AfxGetResourceTable("K").AddDialog(b));
    EXPECT_TRUE(AfxGetResourceTable("T").AddDialog(b));
    {
        CModuleStateGuard guard("T");
        EXPECT_EQ(AfxFindDialogTemplate(26000)->caption, "Tramvel");
        // Guards nest: the inner one decides while it lives, so the same number now finds the
        // other caption.
        CModuleStateGuard inner("K");
        EXPECT_EQ(AfxFindDialogTemplate(26000)->caption, "Kesbran");
    }
    std::string s;
    EXPECT_FALSE(AfxLoadString(505, s));
    AfxGetResourceTable("K").AddString(40051, "Berechne aktuelles Dokument");
    EXPECT_TRUE(AfxLoadString(40051, s));
    EXPECT_EQ(s, "Berechne aktuelles Dokument");
}

TEST(Resources, ImagesArePlaceholdersAndSmallNumbersAreNoImages) {
    AfxGetResourceTable("K").AddBitmap(26005, SIZE{16, 16});
    // The handle carries the resource number and the size given at registration, not pixels.
    HBITMAP bitmap = AfxLoadBitmap(26005);
    int id = 0;
    SIZE size;
    ASSERT_TRUE(GetImageInfo(bitmap, &id, &size));
    EXPECT_EQ(id, 26005);
    EXPECT_EQ(size, (SIZE{16, 16}));
    // A bare number cast to a handle has to be turned down, not followed as a pointer.
    EXPECT_FALSE(GetImageInfo(reinterpret_cast<HBITMAP>(26005), nullptr, nullptr));
    EXPECT_EQ(AfxLoadBitmap(4711), nullptr);
    EXPECT_NE(LoadIcon(nullptr, IDI_HAND), nullptr);
}

}  // namespace

/*
 * Drives up-down controls with simulated clicks and with program calls, and compares what the
 * parent hears, what the buddy edit shows and what position is answered. The template controls are
 * tested through PageNotifications, which opens a fresh pages dialog per call and returns the
 * lines it recorded. The controls made in code sit in a plain parent, and their state is read back
 * from the edit text and GetPos. CUiDriver::Spin takes a signed click count, positive for the up
 * or right arrow.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/edit.h"
#include "platform/ui/spin_ctrl.h"
#include "tests/platform/ui/ui_fixture.h"

namespace {

// A user step is expected as two lines in order: the UDN_DELTAPOS question, then the scroll report
// with the new position. Program calls must leave the list empty.
TEST(SpinControl, UserClicksNotifyAndProgramCallsDoNot) {
    using V = std::vector<std::string>;
    // The line holds just id and code, so it is the same for both arrows; the direction shows in
    // the scroll line that follows.
    const std::string delta = NotifyLine(kCountSpin, UDN_DELTAPOS);
    struct Case {
        const char* name;
        std::function<void(CUiDriver&, HWND)> act;
        V expected;
    };
    // PageNotifications starts the counter at 5, so one click up reports 6 and two clicks down
    // report 4 and then 3. The lone spin starts at 0 in a range of 100..0, where the down arrow
    // counts up, hence "hscroll 1".
    const Case cases[] = {
        {"user clicks the up arrow", [](CUiDriver& u, HWND d) { u.Spin(GetDlgItem(d, kCountSpin), 1); },
         V{delta, "vscroll 6"}},
        {"user clicks the down arrow twice",
         [](CUiDriver& u, HWND d) { u.Spin(GetDlgItem(d, kCountSpin), -2); },
         V{delta, "vscroll 4", delta, "vscroll 3"}},
        {"a horizontal spin reports sideways",
         [](CUiDriver& u, HWND d) { u.Spin(GetDlgItem(d, kLoneSpin), -1); },
         V{NotifyLine(kLoneSpin, UDN_DELTAPOS), "hscroll 1"}},
        {"no clicks", [](CUiDriver& u, HWND d) { u.Spin(GetDlgItem(d, kCountSpin), 0); }, V{}},
        {"program UDM_SETPOS",
         [](CUiDriver&, HWND d) { SendMessage(GetDlgItem(d, kCountSpin), UDM_SETPOS, 0, MAKELPARAM(9, 0)); },
         V{}},
        {"program UDM_SETRANGE",
         [](CUiDriver&, HWND d) {
             // The low word is the upper bound and the high word the lower one, so this sets
             // 0..32.
             SendMessage(GetDlgItem(d, kCountSpin), UDM_SETRANGE, 0, MAKELPARAM(32, 0));
         },
         V{}},
        {"disabled spin takes no clicks",
         [](CUiDriver& u, HWND d) {
             // Disabling comes first in the same act, so the click that follows meets a disabled
             // window.
             EnableWindow(GetDlgItem(d, kCountSpin), FALSE);
             u.Spin(GetDlgItem(d, kCountSpin), 1);
         },
         V{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole list is compared, so a wrong order or an extra line fails as well.
        EXPECT_EQ(PageNotifications(c.act), c.expected);
    }
}

// The checks sit inside the act because the window handles are valid just while the dialog runs;
// the returned list is not needed.
TEST(SpinControl, TemplateSpinFindsTheEditBeforeIt) {
    PageNotifications([](CUiDriver& u, HWND d) {
        const HWND count = GetDlgItem(d, kCount);
        const HWND spin = GetDlgItem(d, kCountSpin);
        const HWND lone = GetDlgItem(d, kLoneSpin);
        EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(spin, UDM_GETBUDDY)), count);
        EXPECT_EQ(GetWindowText(count), "5");  // SetPos wrote it
        // After a label there is no buddy: the clicks move the spin's own position.
        EXPECT_EQ(SendMessage(lone, UDM_GETBUDDY), 0);
        // Its range is still the platform's 100..0: the down arrow counts up.
        u.Spin(lone, -3);
        // UDM_GETPOS answers the position in the low word and an error flag in the high word, so
        // the low word is taken alone. Three down clicks lead from 0 to 3.
        EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(SendMessage(lone, UDM_GETPOS))), 3);
        u.Spin(lone, 1);
        // The up arrow counts down in the reversed range: 3 becomes 2.
        EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(SendMessage(lone, UDM_GETPOS))), 2);
        EXPECT_EQ(GetWindowText(count), "5");
    });
}

// A counter field with its spin, made in code in that order.
class SpinControlInCode : public ::testing::Test {
protected:
    // No SetBuddy call is made here, yet the tests expect the edit as the buddy, so it has to be
    // created before the spin.
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, RECT{0, 0, 200, 100}, nullptr, 0));
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 40, 12}, &parent, 1));
        ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE, RECT{40, 0, 50, 12}, &parent, 2));
    }

    // Members are destroyed in reverse order: the controls go before their parent, and the driver
    // goes last.
    CUiDriver driver;
    CWnd parent;
    CEdit edit;
    CSpinButtonCtrl spin;
};

// One control serves the whole table, so a case has to set its range and text again before it
// clicks.
TEST_F(SpinControlInCode, ArrowsStepTheBuddysNumberWithinTheRange) {
    // "shown" is the edit text and "pos" the answer of GetPos. They differ when a number outside
    // the range is typed and no click follows: 20000 stays visible while the position is 16960.
    struct Case {
        const char* name;
        short lower, upper;
        const char* typed;
        int clicks;
        const char* shown;
        int pos;
    };
    // The step is taken from the typed number and the result is then clamped: 20000 one down is
    // 19999 and ends at 16960, where clamping first would give 16959. Text without a number starts
    // at the lower bound, so "abc" one up in 0..32 gives 1. With 100..0 the up arrow subtracts, so
    // 50 and two clicks give 48.
    const Case cases[] = {
        {"steps up", 0, 16960, "5", 3, "8", 8},
        {"stops at the upper bound", 0, 16960, "16959", 3, "16960", 16960},
        {"a number beyond the range stays as typed", 0, 16960, "20000", 0, "20000", 16960},
        {"a click brings it back into the range", 0, 16960, "20000", 1, "16960", 16960},
        {"a click down from beyond the range stops at the bound", 0, 16960, "20000", -1, "16960", 16960},
        {"stops at the lower bound", 0, 32, "1", -3, "0", 0},
        {"text that is no number counts as the lower bound", 0, 32, "abc", 1, "1", 1},
        {"and stays there going down", 0, 32, "abc", -1, "0", 0},
        {"blanks and a sign", -10, 10, " -3 ", 2, "-1", -1},
        {"a long row of digits is a large number", 0, 32, "99999999999999999999", -1, "32", 32},
        {"a reversed range counts down with the up arrow", 100, 0, "50", 2, "48", 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spin.SetRange(c.lower, c.upper);
        driver.SetText(edit.m_hWnd, c.typed);
        driver.Spin(spin.m_hWnd, c.clicks);
        EXPECT_EQ(edit.GetWindowText(), c.shown);
        EXPECT_EQ(spin.GetPos(), c.pos);
    }
}

TEST_F(SpinControlInCode, ProgramCallsReachTheSameState) {
    EXPECT_EQ(spin.GetBuddy(), &edit);
    int lower = 0, upper = 0;
    spin.GetRange(lower, upper);
    EXPECT_EQ(lower, 100);  // the platform's range of a new control
    EXPECT_EQ(upper, 0);
    spin.SetRange(-5, 32);
    // The upper bound comes in the low word and the lower one in the high word. The casts to short
    // restore the sign: -5 travels as 65531.
    const auto packed = static_cast<std::uintptr_t>(spin.SendMessage(UDM_GETRANGE));
    EXPECT_EQ(static_cast<short>(LOWORD(packed)), 32);
    EXPECT_EQ(static_cast<short>(HIWORD(packed)), -5);
    spin.SetPos(7);
    EXPECT_EQ(edit.GetWindowText(), "7");
    EXPECT_EQ(spin.SetPos(40), 7);  // clamped, the previous position answered
    EXPECT_EQ(edit.GetWindowText(), "32");
    // A buddy text that is no number: the last position, with the error word set.
    edit.SetWindowText("x");
    // The edit showed 32 before "x" was set, so 32 is the position that must survive.
    const auto pos = static_cast<std::uintptr_t>(spin.SendMessage(UDM_GETPOS));
    EXPECT_EQ(LOWORD(pos), 32);
    EXPECT_NE(HIWORD(pos), 0);
    edit.SetWindowText("-2");
    // No click or SetPos lies between, so GetPos must read the buddy's text, sign included.
    EXPECT_EQ(spin.GetPos(), -2);
}

TEST_F(SpinControlInCode, AnotherBuddyTakesTheClicks) {
    CEdit other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, RECT{60, 0, 100, 12}, &parent, 3));
    spin.SetRange(0, 10);
    edit.SetWindowText("4");
    other.SetWindowText("8");
    // SetBuddy answers the buddy it replaces.
    EXPECT_EQ(spin.SetBuddy(&other), &edit);
    EXPECT_EQ(spin.GetBuddy(), &other);
    driver.Spin(spin.m_hWnd, 1);
    EXPECT_EQ(other.GetWindowText(), "9");
    EXPECT_EQ(edit.GetWindowText(), "4");
    // Without a buddy the spin counts for itself.
    spin.SetBuddy(nullptr);
    // The last click left the position at 9. Two steps down within 0..10 give 7, and the former
    // buddy keeps its "9".
    EXPECT_EQ(spin.GetBuddy(), nullptr);
    driver.Spin(spin.m_hWnd, -2);
    EXPECT_EQ(spin.GetPos(), 7);
    EXPECT_EQ(other.GetWindowText(), "9");
}

// A parent that refuses every step: UDN_DELTAPOS answered with TRUE.
class CRefusingParent : public CWnd {
public:
    // Counts UDN_DELTAPOS alone; other notifications return before it is raised.
    int asked = 0;
    // The return value says whether the notification was handled, while *result is the answer
    // handed back to the control. Both must be TRUE for the refusal to arrive.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        // NMUPDOWN begins with an NMHDR, so the code can be read through this pointer for other
        // notifications too. iPos and iDelta may be read only after the code has been checked.
        const auto* nm = reinterpret_cast<const NMUPDOWN*>(lParam);
        if (nm->hdr.code != UDN_DELTAPOS) return FALSE;
        ++asked;
        // The position before the step; iDelta is the signed step that was asked for.
        lastPos = nm->iPos;
        lastDelta = nm->iDelta;
        *result = TRUE;
        return TRUE;
    }
    int lastPos = 0, lastDelta = 0;
};

TEST(SpinControl, ParentCanRefuseAStep) {
    CUiDriver driver;
    CRefusingParent parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, RECT{0, 0, 200, 100}, nullptr, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD, RECT{0, 0, 40, 12}, &parent, 1));
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_CHILD, RECT{40, 0, 50, 12}, &parent, 2));
    spin.SetRange(0, 32);
    spin.SetPos(3);
    struct Case {
        int clicks;
        int delta;
    };
    // Both cases expect position 3. Had the first step gone through, the second would report 4.
    for (const Case c : {Case{1, 1}, Case{-1, -1}}) {
        SCOPED_TRACE(c.clicks);
        driver.Spin(spin.m_hWnd, c.clicks);
        EXPECT_EQ(parent.lastPos, 3);
        EXPECT_EQ(parent.lastDelta, c.delta);
        EXPECT_EQ(edit.GetWindowText(), "3");
    }
    // One question per click; SetRange and SetPos asked none.
    EXPECT_EQ(parent.asked, 2);
}

}  // namespace

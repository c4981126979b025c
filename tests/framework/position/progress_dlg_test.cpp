#include <gtest/gtest.h>

#include "framework/position/progress_dlg.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

std::string Percent(const CProgressDlg& dlg) {
    return GetWindowText(GetDlgItem(dlg.m_hWnd, 11001));
}

class ProgressDlg : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            owner.CreateEx(0, "#32770", "Owner", WS_POPUP | WS_VISIBLE, RECT{0, 0, 300, 200}, nullptr, 0));
    }
    CUiDriver driver;
    CWnd owner;
};

TEST_F(ProgressDlg, ShowsPercentForEachStepAndCaptionFromStrings) {
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(&owner));
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetWindowText(), "");  // string 505 is not in the resources
    EXPECT_EQ(Percent(dlg), " 0 %");
    dlg.SetRange(0, 4);
    dlg.SetStep(1);
    for (const char* expected : {"25%", "50%", "75%", "100%"}) {
        dlg.StepIt();
        EXPECT_EQ(Percent(dlg), expected);
    }
    EXPECT_EQ(dlg.m_Progress.GetPos(), 4);
    EXPECT_EQ(dlg.SetPos(1), 4);
    EXPECT_EQ(Percent(dlg), "25%");
    EXPECT_EQ(dlg.DeltaPos(2), 1);
    EXPECT_EQ(Percent(dlg), "75%");
    dlg.SetStatusText("Position 3");
    EXPECT_EQ(GetWindowText(GetDlgItem(dlg.m_hWnd, 11002)), "Position 3");
}

TEST_F(ProgressDlg, CancelButtonSetsTheFlagOnceAndKeepsTheWindow) {
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(&owner));
    dlg.SetRange(0, 4);
    dlg.SetStep(1);
    int round = 0;
    driver.OnPump([&] {
        if (++round == 2) driver.Click(driver.FindByText(dlg.m_hWnd, "Abbrechen"));
    });
    std::vector<BOOL> cancelled;
    for (int i = 0; i < 4; ++i) {
        dlg.StepIt();
        cancelled.push_back(dlg.IsCancelled());
    }
    // Rounds: StepIt 1, IsCancelled 2 (click), then nothing more.
    EXPECT_EQ(cancelled, (std::vector<BOOL>{TRUE, FALSE, FALSE, FALSE}));
    EXPECT_TRUE(IsWindow(dlg.m_hWnd));
    EXPECT_FALSE(owner.IsWindowEnabled());
    dlg.DestroyWindow();
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST_F(ProgressDlg, EnterDoesNothingAndEscapeOnlyCancels) {
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(&owner));
    driver.Focus(GetDlgItem(dlg.m_hWnd, 2));
    for (UINT key : {VK_RETURN, VK_ESCAPE}) {
        PostMessage(GetFocus(), WM_KEYDOWN, key, 0);
        dlg.PumpMessages();
        EXPECT_TRUE(dlg.IsWindowVisible());
    }
    EXPECT_TRUE(dlg.IsCancelled());
    EXPECT_FALSE(dlg.IsCancelled());
}

TEST_F(ProgressDlg, OwnerAlreadyDisabledStaysDisabledAndDestructionEnablesOnce) {
    {
        owner.EnableWindow(FALSE);
        CProgressDlg dlg;
        ASSERT_TRUE(dlg.Create(&owner));
    }
    EXPECT_FALSE(owner.IsWindowEnabled());
    owner.EnableWindow(TRUE);
    {
        CProgressDlg dlg;
        ASSERT_TRUE(dlg.Create(&owner));
        EXPECT_FALSE(owner.IsWindowEnabled());
        dlg.EnableOwner();
        owner.EnableWindow(FALSE);  // someone else disables it again: not ours to undo
    }
    EXPECT_FALSE(owner.IsWindowEnabled());
}

TEST_F(ProgressDlg, EqualBoundsShowNothingOrAllInsteadOfDividingByZero) {
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(&owner));
    dlg.SetRange(5, 5);
    dlg.SetPos(4);
    EXPECT_EQ(Percent(dlg), "0%");
    dlg.SetPos(5);
    EXPECT_EQ(Percent(dlg), "100%");
}

}  // namespace

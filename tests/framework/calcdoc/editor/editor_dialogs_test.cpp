// The editor's small dialogs driven as a user would: search and replace, settings.
#include <gtest/gtest.h>

#include "framework/calcdoc/editor/wevo_dlg_search.h"
#include "framework/calcdoc/editor/wevo_dlg_settings.h"
#include "framework/position/reg_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/testing/ui_driver.h"
#include "tests/support/zev_folders.h"

namespace {

bool Enabled(CDialog& d, int id) {
    return IsWindowEnabled(CUiDriver::Item(d.m_hWnd, id)) != FALSE;
}
int Checked(CDialog& d, int id) {
    return static_cast<int>(SendMessage(CUiDriver::Item(d.m_hWnd, id), BM_GETCHECK));
}

TEST(WevoDlgSearch, DirectionIsGreyedWhileTheWholeTextIsSearched) {
    CUiDriver ui;
    CWevoDlgSearch dialog;
    dialog.m_strSearch = "alt";
    std::vector<bool> states;
    ui.OnModal(11510, [&](CDialog& d) {
        states.push_back(Enabled(d, kSearchUpRadio));
        ui.Click(CUiDriver::Item(d.m_hWnd, kSearchWholeTextCheck));
        states.push_back(Enabled(d, kSearchUpRadio) && Enabled(d, kSearchDownRadio));
        ui.Click(CUiDriver::Item(d.m_hWnd, kSearchDownRadio));
        ui.SetText(CUiDriver::Item(d.m_hWnd, kSearchTextEdit), "neu");
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
    EXPECT_EQ(dialog.m_bWholeText, 0);
    EXPECT_EQ(dialog.m_nDirection, 1);
    EXPECT_EQ(dialog.m_strSearch, "neu");
}

TEST(WevoDlgReplace, StartsWithWholeTextOnAndCollectsEveryOption) {
    CUiDriver ui;
    CWevoDlgReplace dialog;
    EXPECT_EQ(dialog.m_nDirection, 1);
    ui.OnModal(11511, [&](CDialog& d) {
        EXPECT_EQ(Checked(d, kSearchWholeTextCheck), 1);
        EXPECT_FALSE(Enabled(d, kSearchDownRadio));
        ui.SetText(CUiDriver::Item(d.m_hWnd, kSearchTextEdit), "a");
        ui.SetText(CUiDriver::Item(d.m_hWnd, kReplaceTextEdit), "b");
        for (int id : {kSearchCaseCheck, kSearchWordCheck, kReplaceAskCheck, kReplaceAllCheck})
            ui.Click(CUiDriver::Item(d.m_hWnd, id));
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strSearch, "a");
    EXPECT_EQ(dialog.m_strReplace, "b");
    EXPECT_EQ(dialog.m_bCase + dialog.m_bWord + dialog.m_bAsk + dialog.m_bAll, 4);
    EXPECT_EQ(dialog.m_bWholeText, 1);
}

class SettingsDialogTest : public ::testing::Test {
protected:
    ZevFolders folders;
    CUiDriver ui;
};

TEST_F(SettingsDialogTest, ReadsDefaultsAndGreysTheErrorDetailsWithoutErrorMarks) {
    CWevoDlgSettings dialog;
    dialog.firstPage = 7;
    ui.OnModal(103, [&](CDialog& d) {
        EXPECT_EQ(Checked(d, 1007), 1);
        EXPECT_EQ(Checked(d, 1023), 0);
        EXPECT_EQ(GetWindowText(CUiDriver::Item(d.m_hWnd, 1025)), "7");
        EXPECT_TRUE(Enabled(d, 1008));
        ui.Click(CUiDriver::Item(d.m_hWnd, 1009));  // off
        ui.Click(CUiDriver::Item(d.m_hWnd, 1007));  // error marks off: details greyed
        EXPECT_FALSE(Enabled(d, 1008));
        EXPECT_FALSE(Enabled(d, 1009));
        ui.Click(CUiDriver::Item(d.m_hWnd, 1024));
        ui.SetText(CUiDriver::Item(d.m_hWnd, 1025), "12");
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.firstPage, 12);
    CRegSettings settings;
    struct Case {
        const char* key;
        int expected;
    };
    // The greyed checks keep and store their values.
    const Case cases[] = {
        {"bGenErrors", 0}, {"bVariableOverwritten", 1}, {"bUnknownVar", 0}, {"ltCmd", 0}, {"ltHide", 1}};
    for (const Case& c : cases) {
        int value = -1;
        settings.GetInt("Wevo", c.key, &value, -1);
        EXPECT_EQ(value, c.expected) << c.key;
    }
}

TEST_F(SettingsDialogTest, CancelWritesNothing) {
    CWevoDlgSettings dialog;
    ui.OnModal(103, [&](CDialog& d) {
        ui.Click(CUiDriver::Item(d.m_hWnd, 1024));
        ui.Click(CUiDriver::Item(d.m_hWnd, IDCANCEL));
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    int value = -1;
    CRegSettings().GetInt("Wevo", "ltHide", &value, -1);
    EXPECT_EQ(value, -1);
}

}  // namespace

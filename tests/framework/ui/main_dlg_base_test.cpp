/*
 * Checks three things: a tab control whose pages can be hidden, a main dialog that shows one page
 * per tab, and the path and copying of default templates. The tab tests drive a bare control in a
 * plain parent window, while the dialog tests build a whole dialog with Make and compare the
 * selected tab, the visible pages and the number of ShowTabPage calls. Page id and tab position
 * differ as soon as an earlier page is hidden, so both are compared. The template tests use real
 * files and a registry value of the current user.
 */
#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "framework/system/registry.h"
#include "framework/ui/main_dlg_base.h"
#include "framework/ui/zev_tab_ctrl.h"
#include "platform/ui/app.h"
#include "platform/zvdom/zvdom.h"
#include "tests/framework/ui/main_dialog_fixture.h"
#include "tests/support/zev_folders.h"

namespace {

// The visible tabs as "id:text" pairs in tab order, read from the control itself.
std::vector<std::string> TabTexts(CZEVTabCtrl& tab) {
    std::vector<std::string> texts;
    for (int i = 0; i < tab.GetItemCount(); ++i) {
        // A tab that no page record claims is printed with id -1, so a mismatch between the
        // records and the control shows up in the compared text instead of leading to a bad index.
        const int record = tab.FindByTabIndex(i);
        texts.push_back(
            std::to_string(record < 0 ? -1 : tab.GetPages()[static_cast<std::size_t>(record)].nId) + ":" +
            tab.GetItemText(i));
    }
    return texts;
}

using Tabs = std::vector<std::string>;

class ZevTabCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            parent.CreateEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 400, 300}, nullptr, 0));
        // The parent window has to exist before this call, because the tab is made as its child.
        ASSERT_TRUE(tab.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 400, 20}, &parent, 26000));
        // The pages are added in id order, so in this fixture a page's id, its record index and,
        // while nothing is hidden, its tab position are the same number.
        for (auto [id, text] : {std::pair{0, "Geometrie"}, {1, "Lasten"}, {2, "Ergebnisse"}})
            EXPECT_EQ(tab.AddPage(id, text), id);
    }
    // Destroying the parent also destroys its child windows, so the tab needs no call of its own.
    void TearDown() override { parent.DestroyWindow(); }

    CUiDriver ui;
    CWnd parent;
    CZEVTabCtrl tab;
};

TEST_F(ZevTabCtrlTest, HiddenPagesLeaveTheirTabAndComeBackInIdOrder) {
    EXPECT_EQ(TabTexts(tab), (Tabs{"0:Geometrie", "1:Lasten", "2:Ergebnisse"}));
    tab.HidePage(1);
    EXPECT_EQ(TabTexts(tab), (Tabs{"0:Geometrie", "2:Ergebnisse"}));
    EXPECT_FALSE(tab.IsPageVisible(1));
    // Hiding a page removes its tab but not its record: index 1 still finds page 1, marked by tab
    // index -1.
    EXPECT_EQ(tab.GetPages()[1].nTabIndex, -1);
    // Position 1 now belongs to page 2, since page 1 has given up its tab.
    ASSERT_TRUE(ui.SelectTab(tab.m_hWnd, 1));
    EXPECT_EQ(tab.GetCurSelId(), 2);
    tab.HidePage(0);
    EXPECT_EQ(TabTexts(tab), (Tabs{"2:Ergebnisse"}));
    // Page 1 comes back before page 0, so tabs that were simply appended would read 2, 1, 0. The
    // expected order needs an insertion by id.
    tab.ShowPage(1);
    tab.ShowPage(0);
    EXPECT_EQ(TabTexts(tab), (Tabs{"0:Geometrie", "1:Lasten", "2:Ergebnisse"}));
    // The records keep the order in which the pages were added.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tab.FindById(i), i);
        EXPECT_EQ(tab.FindByTabIndex(i), i);
        EXPECT_TRUE(tab.IsPageVisible(i));
    }
    // Ids that no page has change nothing.
    tab.HidePage(7);
    tab.ShowPage(-1);
    EXPECT_EQ(TabTexts(tab), (Tabs{"0:Geometrie", "1:Lasten", "2:Ergebnisse"}));
    EXPECT_FALSE(tab.IsPageVisible(7));
    EXPECT_EQ(tab.FindById(7), -1);
    // With three tabs the positions run from 0 to 2, so 3 is the first one that belongs to no
    // page.
    EXPECT_EQ(tab.FindByTabIndex(3), -1);
}

TEST_F(ZevTabCtrlTest, SelectsByPageIdAndReportsThePreviousPage) {
    tab.HidePage(1);
    struct Step {
        int select;
        int returned;
        int curSel;    // tab position after the call
        int curSelId;  // page id after the call
    };
    // The steps build on each other, so their order matters. The first returns 0 because page 0 is
    // already the selected one when the test begins.
    const Step steps[] = {
        {2, 0, 1, 2},    // page 2 sits at position 1 while page 1 is hidden
        {0, 2, 0, 0},    //
        {5, -1, 0, 0},   // no such page: nothing changes
        {1, 0, -1, -1},  // a hidden page: no tab is selected
        {2, -1, 1, 2},   // nothing was selected before
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.select);
        // The result is the id of the page selected before the call, or -1. An unknown id also
        // gives -1, so step 5 returns -1 although page 0 was selected and stays so.
        EXPECT_EQ(tab.SelectPageById(s.select), s.returned);
        EXPECT_EQ(tab.GetCurSel(), s.curSel);
        EXPECT_EQ(tab.GetCurSelId(), s.curSelId);
    }
}

TEST_F(ZevTabCtrlTest, IsMadeByNameAsTheClassLibraryDoes) {
    const CRuntimeClass* cls = CZEVTabCtrl::GetThisClass();
    EXPECT_STREQ(cls->m_lpszClassName, "CZEVTabCtrl");
    EXPECT_TRUE(cls->IsDerivedFrom(CTabCtrl::GetThisClass()));
    // The cast relies on the class checks above. The new object belongs to the caller, here the
    // unique_ptr.
    std::unique_ptr<CZEVTabCtrl> made(static_cast<CZEVTabCtrl*>(cls->CreateObject()));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(IsClassName(made.get(), "CZEVTabCtrl"));
    EXPECT_TRUE(IsClassName(&tab, "CZEVTabCtrl"));
}

// SelectTab on both kinds of tab control: the current tab is left alone, except tab 0.
TEST_F(MainDialogTest, SelectTabSkipsTheCurrentTabButAlwaysShowsTabZero) {
    struct Case {
        bool zevTabs;
        int current;
        int select;
        int showCalls;
        int selectedAfter;
    };
    // On both kinds of control, 2 to 2 makes no call, 0 to 0 makes one although the tab stays the
    // same, and a real change such as 0 to 2 makes exactly one.
    const Case cases[] = {
        {true, 2, 2, 0, 2},  {true, 0, 0, 1, 0},  {true, 0, 2, 1, 2},  {true, 2, 1, 1, 1},
        {false, 2, 2, 0, 2}, {false, 0, 0, 1, 0}, {false, 0, 2, 1, 2}, {false, 1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.zevTabs ? "zev " : "plain ") << c.current << "->" << c.select);
        Make(c.zevTabs);
        ASSERT_TRUE(ui.SelectTab(dlg->Tab().m_hWnd, c.current));  // as the user would
        // The user's selection may already have run ShowTabPage through OnNotify. Setting the
        // counter back leaves just the calls that SelectTab makes.
        dlg->showTabPageCalls = 0;
        dlg->SelectTab(c.select, &dlg->Tab());
        EXPECT_EQ(dlg->showTabPageCalls, c.showCalls);
        EXPECT_EQ(dlg->SelectedPage(), c.selectedAfter);
        EXPECT_EQ(dlg->ShownPages(), std::vector<int>{c.selectedAfter});
        // The next Make replaces dlg, and TearDown reaches just the last dialog, so each round
        // destroys its own window.
        dlg->DestroyWindow();
    }
    Make(true);
    dlg->SelectTab(1, nullptr);  // no tab control: nothing to select
    EXPECT_EQ(dlg->showTabPageCalls, 0);
}

TEST_F(MainDialogTest, PagesOfHiddenAndReshownTabsAreReachedById) {
    Make(true);
    // The cast down holds because Make(true) lets Tab() return the CZEVTabCtrl member. After
    // Make(false) it would not.
    auto& tab = static_cast<CZEVTabCtrl&>(dlg->Tab());
    tab.HidePage(1);
    // The user clicks the second tab, which now belongs to page 2.
    ASSERT_TRUE(ui.SelectTab(tab.m_hWnd, 1));
    EXPECT_EQ(dlg->ShownPages(), std::vector<int>{2});
    // The selection becomes -1, which equals none of the ids 0 to 2, so ShowTabPage hides all
    // three pages.
    dlg->SelectTab(1, &tab);  // a hidden page: no tab, no page
    EXPECT_EQ(tab.GetCurSel(), -1);
    EXPECT_EQ(dlg->ShownPages(), std::vector<int>{});
    tab.ShowPage(1);
    dlg->SelectTab(1, &tab);
    EXPECT_EQ(tab.GetCurSel(), 1);
    EXPECT_EQ(dlg->ShownPages(), std::vector<int>{1});
    ASSERT_TRUE(ui.SelectTab(tab.m_hWnd, 2));
    EXPECT_EQ(dlg->ShownPages(), std::vector<int>{2});
}

TEST_F(MainDialogTest, NeverClosesItselfAndRemembersItsFirstSize) {
    Make(true);
    int width = -1, height = -1;
    dlg->GetInitialSize(width, height);
    // The template gives 400 by 260 in dialog units, while the initial size is expected in pixels.
    EXPECT_EQ(width, DialogUnitsToPixelsX(400));
    EXPECT_EQ(height, DialogUnitsToPixelsY(260));
    dlg->MoveWindow(0, 0, 100, 80);
    // The window is now 100 by 80, so a size read from the window at this point would fail. The
    // size has to be the one from creation.
    dlg->GetInitialSize(width, height);
    EXPECT_EQ(width, DialogUnitsToPixelsX(400));
    // Enter and Escape in a page and in the dialog itself neither end nor hide it.
    ASSERT_TRUE(ui.SelectTab(dlg->Tab().m_hWnd, 1));
    ui.Focus(dlg->m_controlPage.GetDlgItem(kPageEdit)->m_hWnd);
    for (UINT key : {VK_RETURN, VK_ESCAPE}) ui.Key(key);
    ui.Focus(dlg->GetDlgItem(kMainButton)->m_hWnd);
    for (UINT key : {VK_RETURN, VK_ESCAPE}) ui.Key(key);
    dlg->SendMessage(WM_CLOSE);
    EXPECT_TRUE(dlg->IsWindowVisible());
    EXPECT_TRUE(dlg->m_controlPage.IsWindowVisible());
}

class DefaultsTemplateTest : public ::testing::Test {
protected:
    // A failed ASSERT in this helper leaves the helper alone; the calling test goes on with
    // whatever value the registry holds.
    void SetVorlagenDir(const std::string& folder) {
        CRegistry reg;
        ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
        ASSERT_TRUE(reg.CreateKey("software\\ZEV\\INI\\start"));
        ASSERT_TRUE(reg.SetString("VorlagenDir", folder));
    }
    std::string Shared() const { return folders.install(); }

    // A small template position with a marker value.
    static void WriteTemplate(const std::string& path, const std::string& marker) {
        // The template folder may not be there yet, so it is made before the document is saved
        // into it.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        const ZVHANDLE doc = ZVDOM_CreateDoc("root");
        ZVDOM_SetString(ZVDOM_GetRootElement(doc), "marker", marker);
        ASSERT_TRUE(ZVDOM_SaveDocAs(doc, path));
        ZVDOM_CloseDoc(doc);
    }

    ZevFolders folders;
};

TEST_F(DefaultsTemplateTest, BuildsThePathFromProgramModuleAndTheUsersFolder) {
    struct Case {
        const char* vorlagenDir;  // none: no registry value
        const char* program;
        const char* module;
        std::string expected;
    };
    const std::string shared = Shared();
    // Rows without a registry value come first, because a value once set stays for the rows after
    // it. The underscore belongs to the module: ZIDO with T1 gives ZV-ZIDO_T1, without a module
    // ZV-ZIDO.
    const Case cases[] = {
        {nullptr, "ZIDO", "T1", shared + "/Vorlagen/ZV-ZIDO_T1 Vorbelegung.zvx"},
        {nullptr, "ZIDO", "", shared + "/Vorlagen/ZV-ZIDO Vorbelegung.zvx"},
        {"", "ZARN", "H7", shared + "/Vorlagen/ZV-ZARN_H7 Vorbelegung.zvx"},
        {"/data/Templates", "ZIDO", "T1", "/data/Templates/ZV-ZIDO_T1 Vorbelegung.zvx"},
        {"/data/Templates", "ZARN", "", "/data/Templates/ZV-ZARN Vorbelegung.zvx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        if (c.vorlagenDir) SetVorlagenDir(c.vorlagenDir);
        EXPECT_EQ(GetDefaultsTemplatePath(c.program, c.module), c.expected);
    }
}

TEST_F(DefaultsTemplateTest, OpensAWritableCopyOfTheTemplate) {
    const std::string templ = GetDefaultsTemplatePath("ZIDO", "T1");
    WriteTemplate(templ, "Vorbelegung T1");
    // Mode 0444 takes the write permission from the template. The owner's write bit checked on the
    // target below can therefore not have been copied along with the file.
    ASSERT_EQ(::chmod(templ.c_str(), 0444), 0);
    const std::string target = folders.root() + "/Pos 1.zvx";

    const ZVHANDLE doc = OpenDefaultsTemplateCopy("ZIDO", "T1", target);
    ASSERT_NE(doc, 0);
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_GetRootElement(doc), "marker"), "Vorbelegung T1");
    ZVDOM_CloseDoc(doc);
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_IWUSR, 0u);
    struct stat source;
    ASSERT_EQ(::stat(templ.c_str(), &source), 0);
    EXPECT_EQ(st.st_mtime, source.st_mtime);  // the copy keeps the template's times

    // Without a template nothing is copied: a new target cannot be opened, an existing
    // one is opened as it is.
    EXPECT_EQ(OpenDefaultsTemplateCopy("ZIDO", "T2", folders.root() + "/Pos 2.zvx"), 0);
    // The failed call must not leave a file behind, or a later call would open it as an existing
    // position.
    EXPECT_FALSE(std::filesystem::exists(folders.root() + "/Pos 2.zvx"));
    WriteTemplate(folders.root() + "/Pos 3.zvx", "eigene");
    const ZVHANDLE kept = OpenDefaultsTemplateCopy("ZIDO", "T2", folders.root() + "/Pos 3.zvx");
    ASSERT_NE(kept, 0);
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_GetRootElement(kept), "marker"), "eigene");
    ZVDOM_CloseDoc(kept);
}

}  // namespace

// A main input dialog as the modules build one: a tab control (a CZEVTabCtrl or a plain
// one) above three child pages: an input grid, a page with an edit field and a button
// (which records the commands it gets), and an empty results page. Switching tabs shows
// the page of the selected tab and hides the others.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/main_dlg_base.h"
#include "framework/ui/zev_grid_ctrl.h"
#include "framework/ui/zev_tab_ctrl.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/ddx.h"
#include "platform/ui/resources.h"
#include "platform/ui/testing/ui_driver.h"

inline constexpr int kMainDialog = 9201, kGridPageTemplate = 9202, kControlPageTemplate = 9203,
                     kResultPageTemplate = 9204;
inline constexpr int kMainTab = 26000, kPageGrid = 301, kPageEdit = 302, kPageButton = 303, kMainButton = 304;

inline void RegisterMainDialog() {
    CResourceTable& table = AfxGetResourceTable("framework_ui_test");
    DialogTemplate main;
    main.id = kMainDialog;
    main.style = WS_POPUP | WS_VISIBLE;
    main.cx = 400;
    main.cy = 260;
    main.items = {{kMainTab, "SysTabControl32", "", WS_VISIBLE | WS_TABSTOP, 0, 0, 400, 16},
                  {kMainButton, "Button", "Rechnen", WS_VISIBLE | WS_TABSTOP, 340, 240, 50, 14}};
    table.AddDialog(main);
    DialogTemplate grid;
    grid.id = kGridPageTemplate;
    grid.style = WS_CHILD;
    grid.cx = 400;
    grid.cy = 200;
    grid.items = {{kPageGrid, "MFCGridCtrl", "Geometrie", WS_VISIBLE | WS_TABSTOP, 5, 5, 300, 150}};
    table.AddDialog(grid);
    DialogTemplate controls;
    controls.id = kControlPageTemplate;
    controls.style = WS_CHILD;
    controls.cx = 400;
    controls.cy = 200;
    controls.items = {{kPageEdit, "Edit", "", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 5, 5, 60, 14},
                      {kPageButton, "Button", "Auswahl", WS_VISIBLE | WS_TABSTOP, 5, 25, 60, 14}};
    table.AddDialog(controls);
    DialogTemplate results;
    results.id = kResultPageTemplate;
    results.style = WS_CHILD;
    results.cx = 400;
    results.cy = 200;
    table.AddDialog(results);
}

// A page that records the commands its controls send it. Like the modules' pages it
// ignores Enter and Escape.
class CRecordingPage : public CDialog {
public:
    void OnOK() override {}
    void OnCancel() override {}
    std::vector<std::pair<UINT, UINT>> commands;  // id, notification code
    BOOL OnCmdMsg(UINT id, UINT code) override {
        if (id == kPageButton) {
            commands.emplace_back(id, code);
            return TRUE;
        }
        return CDialog::OnCmdMsg(id, code);
    }
};

class CTestMainDlg : public CMainDlgBase {
public:
    explicit CTestMainDlg(bool zevTabs) : CMainDlgBase(kMainDialog), m_bZevTabs(zevTabs) {}

    // The page ids, in tab order: grid, controls, results.
    static constexpr int kPageCount = 3;

    CTabCtrl& Tab() { return m_bZevTabs ? static_cast<CTabCtrl&>(m_zevTab) : m_plainTab; }
    CDialog& Page(int id) {
        return id == 0 ? static_cast<CDialog&>(m_gridPage) : id == 1 ? m_controlPage : m_resultPage;
    }
    // The page whose tab is selected: by page id or by tab position.
    int SelectedPage() { return m_bZevTabs ? m_zevTab.GetCurSelId() : m_plainTab.GetCurSel(); }
    // The ids of the pages shown now.
    std::vector<int> ShownPages() {
        std::vector<int> shown;
        for (int id = 0; id < kPageCount; ++id)
            if (Page(id).IsWindowVisible()) shown.push_back(id);
        return shown;
    }

    void ShowTabPage() override {
        ++showTabPageCalls;
        const int selected = SelectedPage();
        for (int id = 0; id < kPageCount; ++id) Page(id).ShowWindow(id == selected ? SW_SHOW : SW_HIDE);
    }

    BOOL OnInitDialog() override {
        const BOOL result = CMainDlgBase::OnInitDialog();
        const char* texts[kPageCount] = {"Geometrie", "Steuerung", "Ergebnisse"};
        for (int id = 0; id < kPageCount; ++id) {
            if (m_bZevTabs)
                m_zevTab.AddPage(id, texts[id]);
            else
                m_plainTab.InsertItem(id, texts[id]);
        }
        const int templates[kPageCount] = {kGridPageTemplate, kControlPageTemplate, kResultPageTemplate};
        for (int id = 0; id < kPageCount; ++id) {
            Page(id).Create(static_cast<UINT>(templates[id]), this);
            Page(id).MoveWindow(0, 30, 600, 300);
        }
        m_grid.SubclassDlgItem(kPageGrid, &m_gridPage);
        m_grid.InitGrid(4, 3, 0, 0);
        ShowTabPage();
        return result;
    }

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header && header->idFrom == kMainTab && header->code == TCN_SELCHANGE) {
            ShowTabPage();
            return TRUE;
        }
        return CMainDlgBase::OnNotify(wParam, lParam, result);
    }

    int showTabPageCalls = 0;
    CZEVGridCtrl m_grid;
    CRecordingPage m_gridPage;
    CRecordingPage m_controlPage;
    CRecordingPage m_resultPage;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CMainDlgBase::DoDataExchange(pDX);
        DDX_Control(pDX, kMainTab, Tab());
    }

private:
    bool m_bZevTabs;
    CZEVTabCtrl m_zevTab;
    CTabCtrl m_plainTab;
};

// One main dialog per test, made as the host makes it (modeless) and destroyed after.
class MainDialogTest : public ::testing::Test {
protected:
    void Make(bool zevTabs) {
        RegisterMainDialog();
        dlg = std::make_unique<CTestMainDlg>(zevTabs);
        ASSERT_TRUE(dlg->Create(kMainDialog));
        dlg->showTabPageCalls = 0;
    }
    void TearDown() override {
        if (dlg) dlg->DestroyWindow();
    }

    CUiDriver ui;
    CGridDriver cells{ui};
    std::unique_ptr<CTestMainDlg> dlg;
};

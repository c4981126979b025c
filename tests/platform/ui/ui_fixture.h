// A test dialog registered under its own template, recording the messages it receives
// and the notifications its controls send.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"
#include "platform/ui/testing/ui_driver.h"

inline constexpr int kTestDialog = 9001;
inline constexpr int kEdit = 100, kCheck = 101, kRadio1 = 102, kRadio2 = 103, kRadio3 = 104, kCombo = 105,
                     kList = 106, kTree = 107, kProgress = 108, kDefault = 109, kPush = 110,
                     kAfterGroup = 111;

inline void RegisterTestDialog() {
    DialogTemplate t;
    t.id = kTestDialog;
    t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    t.caption = "Test";
    t.cx = 200;
    t.cy = 150;
    t.items = {
        {kEdit, "Edit", "", WS_VISIBLE | WS_TABSTOP, 5, 5, 50, 12},
        {kCheck, "Button", "Check", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 5, 20, 50, 10},
        {kRadio1, "Button", "A", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 5, 35, 50, 10},
        {-1, "Static", "label", WS_VISIBLE, 5, 45, 50, 10},
        {kRadio3, "Button", "C", WS_VISIBLE | BS_AUTORADIOBUTTON, 5, 55, 50, 10},
        {kRadio2, "Button", "B", WS_VISIBLE | BS_AUTORADIOBUTTON, 5, 65, 50, 10},
        {kAfterGroup, "Button", "Other", WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, 5, 75, 50, 10},
        {kCombo, "ComboBox", "", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, 60, 5, 50, 60},
        {kList, "ListBox", "", WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY, 60, 20, 50, 40},
        {kTree, "SysTreeView32", "", WS_VISIBLE | WS_TABSTOP, 120, 5, 70, 60},
        {kProgress, "msctls_progress32", "", WS_VISIBLE, 5, 90, 100, 8},
        {kPush, "Button", "Hidden", WS_TABSTOP, 5, 100, 40, 14},
        {kDefault, "Button", "Go", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 50, 130, 40, 14},
        {IDOK, "Button", "OK", WS_VISIBLE | WS_TABSTOP, 100, 130, 40, 14},
        {IDCANCEL, "Button", "Abbrechen", WS_VISIBLE | WS_TABSTOP, 150, 130, 40, 14},
    };
    AfxGetResourceTable("ui_test").AddDialog(t);
}

// Records "WM_xxx" names of what reaches it and "cmd id code" / "notify id code" lines.
class CRecordingDlg : public CDialog {
public:
    explicit CRecordingDlg(CWnd* parent = nullptr) : CDialog(kTestDialog, parent) { RegisterTestDialog(); }

    std::vector<std::string> events;
    int childrenAtSize = -1;
    int childrenAtInit = -1;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        events.push_back("cmd " + std::to_string(LOWORD(wParam)) + " " + std::to_string(HIWORD(wParam)));
        return CDialog::OnCommand(wParam, lParam);
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
        events.push_back("notify " + std::to_string(h->idFrom) + " " +
                         std::to_string(static_cast<int>(h->code)));
        return CDialog::OnNotify(wParam, lParam, result);
    }
    BOOL OnInitDialog() override {
        events.push_back("init");
        childrenAtInit = CountChildren();
        return CDialog::OnInitDialog();
    }

protected:
    void OnSize(UINT type, int cx, int cy) override {
        events.push_back("size");
        if (childrenAtSize < 0) childrenAtSize = CountChildren();
        CDialog::OnSize(type, cx, cy);
    }
    void OnShowWindow(BOOL show, UINT status) override {
        events.push_back(show ? "show" : "hide");
        CDialog::OnShowWindow(show, status);
    }
    void OnDestroy() override {
        events.push_back("destroy");
        CDialog::OnDestroy();
    }

private:
    int CountChildren() const {
        int n = 0;
        for (HWND c = ::GetWindow(m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) ++n;
        return n;
    }
};

// A test dialog registered under its own template, recording the messages it receives
// and the notifications its controls send.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"
#include "platform/ui/spin_ctrl.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/testing/ui_driver.h"

inline constexpr int kTestDialog = 9001;
inline constexpr int kEdit = 100, kCheck = 101, kRadio1 = 102, kRadio2 = 103, kRadio3 = 104, kCombo = 105,
                     kList = 106, kTree = 107, kProgress = 108, kDefault = 109, kPush = 110,
                     kAfterGroup = 111;

// Called from both constructors of CRecordingDlg, so the same id is added again for each dialog
// object.
inline void RegisterTestDialog() {
    DialogTemplate t;
    t.id = kTestDialog;
    t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    t.caption = "Test";
    t.cx = 200;
    t.cy = 150;
    // An item gives id, window class, text, style, position and size. The radio group runs from
    // "A" with WS_GROUP up to "Other", which starts the next. Inside it a label intervenes and
    // kRadio3 comes before kRadio2, so template order and id order differ. kPush has no WS_VISIBLE
    // and stays hidden.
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

// Pages behind a tab control, with a counter field and its spin, and a spin that follows
// a label and so has no buddy.
inline constexpr int kPagesDialog = 9002;
// The filter in PageNotifications spells kCount as the literal 121, so a change here must be made
// there too.
inline constexpr int kTabs = 120, kCount = 121, kCountSpin = 122, kLoneSpin = 123;

inline void RegisterPagesDialog() {
    DialogTemplate t;
    t.id = kPagesDialog;
    t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    t.caption = "Pages";
    t.cx = 200;
    t.cy = 150;
    // The order decides the buddies: kCountSpin directly follows kCount, and UDS_AUTOBUDDY takes
    // the window before it. UDS_SETBUDDYINT makes it write its position into that edit. kLoneSpin
    // has neither style, and UDS_HORZ makes it report with WM_HSCROLL.
    t.items = {
        {kTabs, "SysTabControl32", "", WS_VISIBLE | WS_TABSTOP, 5, 5, 190, 100},
        {kCount, "Edit", "", WS_VISIBLE | WS_TABSTOP, 5, 110, 40, 12},
        {kCountSpin, "msctls_updown32", "", WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY, 45,
         110, 10, 12},
        {-1, "Static", "Stufen", WS_VISIBLE, 60, 110, 30, 10},
        {kLoneSpin, "msctls_updown32", "", WS_VISIBLE | UDS_HORZ, 95, 110, 10, 12},
        {IDOK, "Button", "OK", WS_VISIBLE | WS_TABSTOP, 100, 130, 40, 14},
    };
    AfxGetResourceTable("ui_test").AddDialog(t);
}

// Records "WM_xxx" names of what reaches it, "cmd id code" / "notify id code" lines and
// the scroll reports of spin controls.
class CRecordingDlg : public CDialog {
public:
    // The base constructor runs before the registration and gets just the id; the template must be
    // in the table by the time the dialog is created.
    explicit CRecordingDlg(CWnd* parent = nullptr) : CDialog(kTestDialog, parent) { RegisterTestDialog(); }
    // Registers both templates, so either id can be passed. The parent has no default here, so
    // callers without one pass nullptr.
    CRecordingDlg(int templateId, CWnd* parent) : CDialog(templateId, parent) {
        RegisterTestDialog();
        RegisterPagesDialog();
    }

    // Lines in order of arrival. It is public so that a test can clear it once its set-up is done.
    std::vector<std::string> events;
    // Child windows present at the first OnSize; -1 means that none has arrived yet.
    int childrenAtSize = -1;
    int childrenAtInit = -1;

    // The line is added before the base class acts, so it stands ahead of whatever that call sets
    // off. The low word is the control id, the high word its notification code.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        events.push_back("cmd " + std::to_string(LOWORD(wParam)) + " " + std::to_string(HIWORD(wParam)));
        return CDialog::OnCommand(wParam, lParam);
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
        // The code is unsigned, but common controls use negative values, so it is written as an
        // int. NotifyLine must use the same cast or the lines would not match.
        events.push_back("notify " + std::to_string(h->idFrom) + " " +
                         std::to_string(static_cast<int>(h->code)));
        return CDialog::OnNotify(wParam, lParam, result);
    }
    // Scroll reports of spin controls: "vscroll 7" / "hscroll 7" with the new position.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The high word carries the position; the cast to short keeps negative positions negative.
        // The message then goes on to CDialog as usual.
        if (message == WM_VSCROLL || message == WM_HSCROLL)
            events.push_back(std::string(message == WM_VSCROLL ? "vscroll " : "hscroll ") +
                             std::to_string(static_cast<short>(HIWORD(wParam))));
        return CDialog::WindowProc(message, wParam, lParam);
    }
    BOOL OnInitDialog() override {
        events.push_back("init");
        // Counted before the base class initialises the dialog, so its work cannot affect the
        // number.
        childrenAtInit = CountChildren();
        return CDialog::OnInitDialog();
    }

protected:
    void OnSize(UINT type, int cx, int cy) override {
        events.push_back("size");
        // Later size messages leave the first count as it is.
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
        // Starts at the first child and follows its siblings until there is none. Children of
        // children are not counted, and a dialog without controls gives 0.
        for (HWND c = ::GetWindow(m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) ++n;
        return n;
    }
};

// The line CRecordingDlg records for a notification.
inline std::string NotifyLine(int id, UINT code) {
    return "notify " + std::to_string(id) + " " + std::to_string(static_cast<int>(code));
}

// Runs `act` inside a modal run of the pages dialog, whose tab control holds the tabs
// "Lasten", "Nachweise", "Ergebnisse" (the first current) and whose counter runs from 0 to
// 16960 at 5, and returns what the dialog received meanwhile (focus notifications of the
// edit left out).
inline std::vector<std::string> PageNotifications(const std::function<void(CUiDriver&, HWND)>& act) {
    // The handler set below runs inside dlg.DoModal, so its captures by reference stay valid:
    // DoModal returns before these locals end.
    CUiDriver driver;
    CRecordingDlg dlg(kPagesDialog, nullptr);
    std::vector<std::string> seen;
    driver.OnModal(kPagesDialog, [&](CDialog& d) {
        const HWND tabs = CUiDriver::Item(d.m_hWnd, kTabs);
        int at = 0;
        // Inserted at 0, 1 and 2. The first tab put into an empty control becomes current, which
        // leaves "Lasten" selected.
        for (const char* text : {"Lasten", "Nachweise", "Ergebnisse"}) {
            TCITEM item;
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<char*>(text);
            SendMessage(tabs, TCM_INSERTITEM, static_cast<WPARAM>(at++), reinterpret_cast<LPARAM>(&item));
        }
        const HWND spin = CUiDriver::Item(d.m_hWnd, kCountSpin);
        // The low word is the upper bound, the high word the lower one.
        SendMessage(spin, UDM_SETRANGE, 0, MAKELPARAM(16960, 0));
        SendMessage(spin, UDM_SETPOS, 0, MAKELPARAM(5, 0));
        // Forgets the lines from opening and filling the dialog, so that the result starts with
        // the act.
        dlg.events.clear();
        act(driver, d.m_hWnd);
        // Copied before EndDialog, so the lines of closing do not get in. The filter drops every
        // WM_COMMAND line of the edit, text changes as well as focus; the space after 121 keeps
        // longer ids such as 1210 from matching.
        for (const std::string& e : dlg.events)
            if (!e.starts_with("cmd 121 ")) seen.push_back(e);
        // Without this the modal loop would go on and DoModal would not return.
        d.EndDialog(IDOK);
    });
    dlg.DoModal();
    return seen;
}

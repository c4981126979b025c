/*
 * Keeps one pointer to the current application object and passes messages through it ahead of
 * their normal handling. AfxPreTranslateMessage calls that object's virtual PreTranslateMessage,
 * whose base version climbs from the target window through its parents.
 */
#include "platform/ui/app.h"

#include "platform/ui/resources.h"

namespace {

CWinApp*& CurrentApp() {
    static CWinApp* app = nullptr;
    return app;
}

}  // namespace

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName ? appName : "") {
    CurrentApp() = this;
}

CWinApp::~CWinApp() {
    // An older application destroyed late must not unregister a newer one.
    if (CurrentApp() == this) CurrentApp() = nullptr;
}

BOOL CWinApp::PreTranslateMessage(MSG* msg) {
    return AfxWalkPreTranslateTree(msg);
}

HICON CWinApp::LoadIcon(int id) const {
    return AfxLoadIcon(id);
}

CWinApp* AfxGetApp() {
    static CWinApp fallback;
    CWinApp* app = CurrentApp();
    if (!app) {
        // The fallback registers itself at construction; keep a module's own app first.
        CurrentApp() = &fallback;
        app = &fallback;
    }
    return app;
}

CWnd* AfxGetMainWnd() {
    return AfxGetApp()->m_pMainWnd;
}

BOOL AfxPreTranslateMessage(MSG* msg) {
    return msg ? AfxGetApp()->PreTranslateMessage(msg) : FALSE;
}

BOOL AfxWalkPreTranslateTree(MSG* msg) {
    // GetParent can return a popup's owner, so the climb ends at the first window without
    // WS_CHILD.
    for (HWND h = msg->hwnd; h; h = (GetWindowStyle(h) & WS_CHILD) ? GetParent(h) : nullptr) {
        CWnd* w = CWnd::FromHandle(h);
        if (w && w->PreTranslateMessage(msg)) return TRUE;
        if (!IsWindow(h)) return TRUE;  // the window went away while handling it
    }
    return FALSE;
}

// The application object and the library-wide services around it. Each module library
// builds one CWinApp-derived object first among its statics; the stand-in keeps a default
// one for programs and tests that build none. There is no main window unless a test sets
// one.
#pragma once

#include <string>

#include "platform/ui/ui_types.h"
#include "platform/ui/window.h"
#include "platform/win/export.h"

class ZEV_API CWinApp {
public:
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Offers the message to its target window and each ancestor up to the top-level
    // window (PreTranslateMessage of each attached object); TRUE when one took it.
    virtual BOOL PreTranslateMessage(MSG* msg);
    HICON LoadIcon(int id) const;

    CWnd* m_pMainWnd = nullptr;
    std::string m_pszAppName;
};

// The application object built last (else the library's default one).
ZEV_API CWinApp* AfxGetApp();
ZEV_API CWnd* AfxGetMainWnd();
// Runs the message through the application's pre-translation.
ZEV_API BOOL AfxPreTranslateMessage(MSG* msg);
// The walk of CWinApp::PreTranslateMessage, from the target up to its top-level window.
ZEV_API BOOL AfxWalkPreTranslateTree(MSG* msg);

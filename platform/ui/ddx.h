// Dialog data exchange: on load a variable goes into its control, on save the control
// into the variable. A number that does not convert on save fails the exchange: the
// variable keeps its value, the control gets the focus, and UpdateData returns FALSE.
#pragma once

#include <string>

#include "platform/ui/window.h"
#include "platform/win/export.h"

class ZEV_API CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    // Marks the exchange failed and focuses the control.
    void Fail(HWND control);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    bool m_bFailed = false;
};

// Binds a member object to the template control once.
ZEV_API void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
ZEV_API void DDX_Text(CDataExchange* pDX, int id, std::string& value);
ZEV_API void DDX_Text(CDataExchange* pDX, int id, int& value);
ZEV_API void DDX_Text(CDataExchange* pDX, int id, double& value);
ZEV_API void DDX_Check(CDataExchange* pDX, int id, int& value);
// Index within the radio group that starts at `firstId` (template order); -1: none.
ZEV_API void DDX_Radio(CDataExchange* pDX, int firstId, int& value);
ZEV_API void DDX_CBIndex(CDataExchange* pDX, int id, int& value);

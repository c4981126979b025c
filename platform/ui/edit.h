// Edit controls: single-line fields and read-only multi-line texts. Typing inserts at the
// caret (replacing the selection); Backspace, Delete, the arrows, Home and End work on
// whole UTF-8 characters. Losing the focus notifies the parent with EN_KILLFOCUS.
#pragma once

#include <string>

#include "platform/ui/window.h"
#include "platform/win/export.h"

// What an edit control asks of the dialog manager (WM_GETDLGCODE; lParam: the MSG):
// characters and arrows, and Enter in a multi-line edit that wants it.
ZEV_API UINT EditDlgCode(HWND edit, LPARAM lParam);

class ZEV_API CEdit : public CWnd {
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Byte offsets; -1 as end means the end of the text.
    void SetSel(int start, int end);
    void GetSel(int& start, int& end) const;
    void ReplaceSel(const std::string& text);
    BOOL SetReadOnly(BOOL readOnly = TRUE);
};

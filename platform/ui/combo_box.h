// Combo boxes: drop-down lists and editable drop-downs, never sorted. Program calls
// (AddString, SetCurSel, ResetContent) notify nobody; a user's choice from the list sends
// CBN_SELCHANGE. SetWindowText on a drop-down list selects the entry of equal text
// silently and fails when there is none.
#pragma once

#include <string>

#include "platform/ui/window.h"
#include "platform/win/export.h"

class ZEV_API CComboBox : public CWnd {
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    void GetLBText(int index, std::string& text) const;
    int GetLBTextLen(int index) const;
    int SetCurSel(int index);
    int GetCurSel() const;
    int FindStringExact(int startAfter, const std::string& text) const;
    int SetItemData(int index, LPARAM data);
    LPARAM GetItemData(int index) const;
};

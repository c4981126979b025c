// List boxes: single selection, unsorted. LB_SETCURSEL (SetCurSel) is silent; a user's
// selection sends LBN_SELCHANGE when the box has the notify style.
#pragma once

#include <string>

#include "platform/ui/window.h"
#include "platform/win/export.h"

class ZEV_API CListBox : public CWnd {
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text);
    int DeleteString(UINT index);
    // Room for that many more entries before a large list is filled (the strings take
    // `bytes` together); the number of entries there is room for, or LB_ERRSPACE.
    int InitStorage(int items, UINT bytes);
    void ResetContent();
    int GetCount() const;
    void GetText(int index, std::string& text) const;
    int SetCurSel(int index);
    int GetCurSel() const;
    int FindStringExact(int startAfter, const std::string& text) const;
    int SetItemData(int index, LPARAM data);
    LPARAM GetItemData(int index) const;
};

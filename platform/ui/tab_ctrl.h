// Tab controls: a row of tabs along the top of a page, each with a text and item data.
// A user's selection asks the parent first (TCN_SELCHANGING; a non-zero answer keeps the
// old tab) and then tells it (TCN_SELCHANGE). Program calls notify nobody: SetCurSel is
// silent, and an index of -1 or beyond the tabs leaves no tab selected. Inserting beyond
// the last tab appends; the first tab of an empty control becomes the current one, as the
// control shows it so. Deleting the current tab leaves none selected.
//
// Headless geometry: tabs lie side by side from the left edge, kTabHeight high, each as
// wide as its text plus a margin on both sides.
#pragma once

#include <string>

#include "platform/ui/window.h"
#include "platform/win/export.h"

inline constexpr UINT TCIF_TEXT = 0x0001;
inline constexpr UINT TCIF_IMAGE = 0x0002;
inline constexpr UINT TCIF_PARAM = 0x0008;

struct TCITEM {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    char* pszText = nullptr;  // in: the text; out: a buffer of cchTextMax bytes
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};

class ZEV_API CTabCtrl : public CWnd {
public:
    static constexpr LONG kTabHeight = 20;
    static constexpr LONG kTabMargin = 6;     // left and right of the text
    static constexpr LONG kTabCharWidth = 6;  // per character of the text

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // The position used, -1 on failure (a negative index).
    LONG InsertItem(int item, const std::string& text);
    LONG InsertItem(int item, const TCITEM* tab);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL GetItem(int item, TCITEM* tab) const;
    BOOL SetItem(int item, const TCITEM* tab);
    // The tab's text, empty for an index that is no tab.
    std::string GetItemText(int item) const;
    int GetCurSel() const;
    // Returns the previous selection.
    int SetCurSel(int item);
    BOOL GetItemRect(int item, RECT* rect) const;
};

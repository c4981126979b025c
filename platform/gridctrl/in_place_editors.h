// The in-place editors the grid's cells open over themselves: a text field (CInPlaceEdit)
// and a choice list (CInPlaceList). Both are children of the grid with the control id the
// cell passes (IDC_INPLACE_CONTROL), ask for every key, and end the edit by sending the
// grid GVN_ENDLABELEDIT with the row, column, text and the key that ended it (0 when the
// focus simply went elsewhere). They delete themselves once their window is gone.
//
// The opening key decides the selection: VK_LBUTTON and VK_RETURN keep the text with the
// caret at its end; Tab, the arrows, the page keys, Home, End and Space select all of it;
// a typed character selects all and is then typed, replacing the text.
#pragma once

#include <string>
#include <vector>

#include "platform/gridctrl/grid_cell.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/win/export.h"

class CGridCtrl;

// Sent by a combo box to its parent when its drop-down list closes.
inline constexpr UINT CBN_CLOSEUP = 8;

class ZEV_API CInPlaceEdit : public CEdit {
public:
    // Opens an editor over `rect` of `grid` showing `text`, gives it the focus and applies
    // the opening key; `typed`: `firstChar` is a typed character even where its code is
    // also a key's. Null when the window could not be made.
    static CInPlaceEdit* Open(CWnd* grid, const RECT& rect, DWORD style, UINT id, int row, int col,
                              const std::string& text, UINT firstChar, bool typed = false);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // Reports the edit to the grid and closes the editor; a second call does nothing.
    void EndEdit();
    int GetRow() const { return m_row; }
    int GetCol() const { return m_col; }
    UINT GetLastKey() const { return m_lastKey; }
    const std::string& GetInitialText() const { return m_initialText; }

protected:
    CInPlaceEdit(int row, int col, const std::string& text, UINT firstChar, bool typed);
    ~CInPlaceEdit() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    void OnKillFocus(CWnd* newWindow) override;
    void OnRButtonUp(UINT flags, POINT point) override;
    UINT OnGetDlgCode() override;

private:
    // Records the key and hands the focus back to the grid, which ends the edit.
    void Finish(UINT key);

    int m_row;
    int m_col;
    std::string m_initialText;
    bool m_exitOnArrows;  // opened by typing: Left and Right leave the cell
    UINT m_lastKey = 0;
    bool m_ending = false;
    bool m_selfDelete = false;
    int m_depth = 0;  // messages being handled; deletion waits until the last returns
    bool m_deletePending = false;
};

// The editor of choice cells: a drop-down list (CBS_DROPDOWNLIST, no typing) or an editable
// drop-down (CBS_DROPDOWN, typing edits its text). Closing the drop-down on an entry
// (CBN_CLOSEUP, passed on by the grid) writes the entry's text into the cell and calls the
// grid's OnComboSelected.
class ZEV_API CInPlaceList : public CComboBox {
public:
    static CInPlaceList* Open(CGridCtrl* grid, const RECT& rect, DWORD style, UINT id, int row, int col,
                              const std::vector<std::string>& options, const std::string& text,
                              UINT firstChar, bool typed = false);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void EndEdit();
    // The drop-down closed: the selected entry, if any, goes into the cell.
    void OnCloseUp();
    CGridCtrl* GetGrid() const { return m_pGrid; }
    int GetRow() const { return m_row; }
    int GetCol() const { return m_col; }
    UINT GetLastKey() const { return m_lastKey; }
    // The text the edit would give the cell now.
    std::string GetEditText() const;

protected:
    CInPlaceList(CGridCtrl* grid, int row, int col, const std::string& text);
    ~CInPlaceList() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    void OnKillFocus(CWnd* newWindow) override;
    void OnRButtonUp(UINT flags, POINT point) override;
    UINT OnGetDlgCode() override;

private:
    void Finish(UINT key);
    bool IsDropDownList() const;
    void RestoreInitial();

    CGridCtrl* m_pGrid;
    int m_row;
    int m_col;
    std::string m_initialText;
    int m_initialSel = -1;
    bool m_allSelected = false;  // the edit part's text is selected: typing replaces it
    UINT m_lastKey = 0;
    bool m_ending = false;
    bool m_selfDelete = false;
    int m_depth = 0;
    bool m_deletePending = false;
};

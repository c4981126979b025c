// The grid control kit: a window of class "MFCGridCtrl" holding rows and columns of cells
// (the first rows and columns may be fixed titles), with in-place editing, keyboard
// navigation, title tips and a right-click notification to the parent. Nothing is drawn:
// the paint pass calls each shown cell's Draw with its rectangle on a recording device
// context, which is what the cells hit-test against. The window's device context (GetDC)
// keeps the records of the last paint.
//
// Editing by user: a second click on the focus cell, a double click or F2 opens the
// editor keeping the text; so does Enter. A character typed on the focus cell opens it
// with that character replacing the text. Space goes to the focus cell first
// (OnSpaceKey); when the cell does not use it, it opens the editor with the text selected.
//
// Derived grids react through the virtual hooks (OnCheckToggled … OnRButtonUp) that the
// kit calls at fixed points; options switch Tab handling, edit on first click and the
// key that Enter in an editor counts as.
//
// Geometry: a new row is as high as the grid font's height + 6 pixels, a new column 64
// pixels wide; the fixed rows and columns stay in place while the rest scrolls, and
// EnsureVisible scrolls by whole rows and columns.
#pragma once

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "platform/gridctrl/grid_cell.h"
#include "platform/ui/window.h"
#include "platform/win/export.h"

class CTitleTip;

// Window class of the grid.
inline constexpr const char* GRIDCTRL_CLASSNAME = "MFCGridCtrl";

// The record of the grid's notifications (NM_RCLICK with the clicked row and column).
struct NM_GRIDVIEW {
    NMHDR hdr;
    int iRow = -1;
    int iColumn = -1;
};

// Notification the in-place editors send their grid when an edit ends (lParam:
// GV_DISPINFO*).
inline constexpr UINT GVN_ENDLABELEDIT = static_cast<UINT>(-100 - 6);
struct GV_DISPINFO {
    NMHDR hdr;
    int row = -1;
    int col = -1;
    std::string text;
    UINT lastKey = 0;  // the key that ended the edit; 0 for focus loss
};

// Mouse selection modes (the kit's; the system's grids switch selection off).
inline constexpr int GV_SELECT_CELLS = 0;

class ZEV_API CGridCtrl : public CWnd {
public:
    CGridCtrl(int rows = 0, int cols = 0, int fixedRows = 0, int fixedCols = 0);
    ~CGridCtrl() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    using CWnd::Create;
    // A child grid window; a template control of class "MFCGridCtrl" is attached with
    // SubclassWindow (DDX_Control) instead.
    BOOL Create(const RECT& rect, CWnd* parent, UINT id,
                DWORD style = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);

    // Size. Removing rows or columns deletes their cells; new ones get default cells of
    // the grid's default cell class, default heights and widths.
    BOOL SetRowCount(int rows);
    BOOL SetColumnCount(int cols);
    BOOL SetFixedRowCount(int fixedRows);
    BOOL SetFixedColumnCount(int fixedCols);
    int GetRowCount() const { return static_cast<int>(m_rowHeights.size()); }
    int GetColumnCount() const { return static_cast<int>(m_colWidths.size()); }
    int GetFixedRowCount() const { return m_fixedRows; }
    int GetFixedColumnCount() const { return m_fixedCols; }

    int GetRowHeight(int row) const;
    BOOL SetRowHeight(int row, int height);
    int GetColumnWidth(int col) const;
    // A negative width is ignored.
    BOOL SetColumnWidth(int col, int width);
    int GetFixedRowHeight() const;
    int GetFixedColumnWidth() const;
    int GetVirtualHeight() const;
    int GetVirtualWidth() const;
    // Widens the last column with a width to fill the client width.
    void ExpandLastColumn();
    // Height new rows get: the default cell's height, else the grid font's height + 6.
    int GetDefaultRowHeight() const;

    // Cells.
    CGridCellBase* GetCell(int row, int col) const;
    // Replaces the cell's class, keeping its text, state, colours, format and font.
    BOOL SetCellType(int row, int col, const CRuntimeClass* cellClass);
    // The class of cells made from now on (CGridCell unless set).
    BOOL SetDefaultCellType(const CRuntimeClass* cellClass);
    BOOL SetItemText(int row, int col, const std::string& text);
    std::string GetItemText(int row, int col) const;
    BOOL SetItemFormat(int row, int col, UINT format);
    UINT GetItemFormat(int row, int col) const;
    BOOL SetItemState(int row, int col, UINT state);
    UINT GetItemState(int row, int col) const;
    BOOL SetItemFgColour(int row, int col, COLORREF colour = CLR_DEFAULT);
    COLORREF GetItemFgColour(int row, int col) const;
    BOOL SetItemBkColour(int row, int col, COLORREF colour = CLR_DEFAULT);
    COLORREF GetItemBkColour(int row, int col) const;
    BOOL SetItemFont(int row, int col, const LOGFONT* font);
    // The cell's own font, else its default cell's.
    const LOGFONT* GetItemFont(int row, int col) const;
    // The default cells: normal, fixed row, fixed column, corner (both fixed).
    CGridDefaultCell* GetDefaultCell(BOOL fixedRow, BOOL fixedCol) const;

    // Focus cell and hit testing.
    CCellID GetFocusCell() const { return m_focus; }
    // Moves the focus mark (state bit and redraw); returns the previous focus cell.
    CCellID SetFocusCell(CCellID cell);
    CCellID SetFocusCell(int row, int col) { return SetFocusCell(CCellID(row, col)); }
    BOOL IsValid(int row, int col) const;
    BOOL IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }
    // The cell under a client point; invalid outside the cells.
    CCellID GetCellFromPt(POINT point) const;
    // The cell's rectangle in client coordinates at the present scroll position; FALSE
    // for an invalid cell or one scrolled out of view.
    BOOL GetCellRect(int row, int col, RECT* rect) const;
    // The cell's rectangle intersects the client rectangle.
    BOOL IsCellVisible(int row, int col) const;
    // Scrolls (by whole rows and columns) so that the cell lies inside the client area.
    void EnsureVisible(int row, int col);
    // The top-left non-fixed cell shown: the scroll position.
    CCellID GetTopleftNonFixedCell() const { return m_topLeft; }
    BOOL RedrawCell(int row, int col, CDC* dc = nullptr);

    // Options.
    void EnableSelection(BOOL enable = TRUE) { m_selection = enable; }
    BOOL IsSelectable() const { return m_selection; }
    void SetTitleHighlight(BOOL highlight) { m_titleHighlight = highlight; }
    BOOL GetTitleHighlight() const { return m_titleHighlight; }
    void EnableRowResize(BOOL enable = TRUE) { m_rowResize = enable; }
    void EnableColumnResize(BOOL enable = TRUE) { m_colResize = enable; }
    BOOL GetRowResize() const { return m_rowResize; }
    BOOL GetColumnResize() const { return m_colResize; }
    void SetFaceColour(COLORREF colour) { m_faceColour = colour; }
    COLORREF GetFaceColour() const { return m_faceColour; }
    void SetEditable(BOOL editable = TRUE) { m_editable = editable; }
    BOOL IsEditable() const { return m_editable; }
    void EnableTitleTips(BOOL enable = TRUE) { m_titleTips = enable; }
    BOOL GetTitleTips() const { return m_titleTips; }
    // Tab and Shift+Tab on the focus cell are first offered to OnTabKey (default on).
    void SetTabNavigation(BOOL on) { m_tabNavigation = on; }
    BOOL GetTabNavigation() const { return m_tabNavigation; }
    // A left click on an editable cell also opens its editor (default off).
    void SetEditOnFirstClick(BOOL on) { m_editOnFirstClick = on; }
    BOOL GetEditOnFirstClick() const { return m_editOnFirstClick; }
    // The key Enter pressed in an in-place editor counts as (default VK_TAB).
    void SetEnterKeyAction(UINT vk) { m_enterKeyAction = vk; }
    UINT GetEnterKeyAction() const { return m_enterKeyAction; }

    // The title tip window (class "ZTitleTip"): shown with its text while the mouse is
    // over a cell with a tip; tests read it.
    CTitleTip* GetTitleTip() const { return m_titleTip.get(); }

    // Editing: ends a running in-place edit, taking its text.
    virtual void EndEditing();
    BOOL IsEditingCell() const;
    // The cell whose editor is open; invalid when none is.
    CCellID GetEditCell() const { return m_editCell; }
    // TRUE while the grid opens an editor for `nChar` typed on the focus cell, so that the
    // editor types it even where its code is also a key's ('(' is VK_DOWN's code).
    BOOL IsTypedChar(UINT nChar) const { return m_typedChar != 0 && m_typedChar == nChar; }

    // ---- Hooks called by the kit; the defaults do nothing unless said otherwise. ----
    virtual void OnCheckToggled(int row, int col);
    virtual void OnComboSelected(int row, int col, int index);
    virtual void OnButtonClicked(int row, int col);
    virtual void OnSelectingCell(int row, int col);
    virtual void OnKeyNavigated(int row, int col, UINT nChar);
    virtual std::string GetTitleTipText(int row, int col);
    // Opens the cell's editor when the grid is editable and the cell valid, not fixed and
    // not read-only; `nChar` is the key that opened it (VK_LBUTTON for the mouse and F2,
    // a character typed, or the navigation key after an edit).
    virtual void OnEditCell(int row, int col, POINT point, UINT nChar);
    // Takes the edited text into the cell and clears its editing flag.
    virtual void OnEndEditCell(int row, int col, const std::string& text);
    // TRUE: handled (the default, so a plain grid keeps its focus on Tab).
    virtual BOOL OnTabKey(int row, int col, BOOL shift);
    // Draws every shown cell with its rectangle.
    virtual void OnDraw(CDC* dc);
    // Selection handling of a cell: OnSelectingCell first, then the kit's selection.
    virtual void OnSelecting(const CCellID& cell);
    // Right button released over the grid: ends editing, moves the focus to the cell,
    // the cell's right-click handling, NM_RCLICK to the parent with row and column
    // (-1, -1 outside the cells).
    void OnRButtonUp(UINT flags, POINT point) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;
    int OnCreate(CREATESTRUCT* cs) override;
    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(CWnd* oldWindow) override;
    void OnKillFocus(CWnd* newWindow) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;
    void OnLButtonDblClk(UINT flags, POINT point) override;
    void OnRButtonDown(UINT flags, POINT point) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    UINT OnGetDlgCode() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The next cell from the focus cell in direction (dRow, dCol) for the navigation keys:
    // wraps over rows and columns, skips hidden rows and columns and cells that cannot
    // take the focus; when none can, any shown cell; the focus cell itself when nothing.
    CCellID FindNextCell(CCellID from, int dRow, int dCol) const;
    // Sends NM_RCLICK with the cell to the parent.
    void NotifyRightClick(int row, int col);

private:
    struct Row {
        std::vector<std::unique_ptr<CGridCellBase>> cells;
    };
    std::unique_ptr<CGridCellBase> MakeCell(int row, int col) const;
    // The cell's rectangle when it lies (partly) in the client area.
    bool ShownCellRect(int row, int col, RECT* rect) const;
    void HandleEndEdit(const GV_DISPINFO& info);
    void ApplyFixedState();
    // Keeps the scroll position on a shown, non-fixed cell after a change of the layout.
    void ClampTopLeft();
    // Left edge of a column and top edge of a row at the present scroll position; -1 for
    // one scrolled out of view or, past the fixed part, starting at or beyond `limit`.
    int ColumnLeft(int col, int limit = INT_MAX) const;
    int RowTop(int row, int limit = INT_MAX) const;
    // The grid is editable and the cell valid, not fixed and not read-only.
    bool IsCellEditable(int row, int col) const;
    // Non-fixed rows that fit into the client area below the fixed rows (at least 1).
    int RowsPerPage() const;
    // The first / last shown non-fixed column or row; -1 when there is none.
    int FirstShownColumn() const;
    int LastShownColumn() const;
    int FirstShownRow() const;
    int LastShownRow() const;
    // The cell's rectangle in client coordinates, also for cells beyond the client area.
    bool CellRect(int row, int col, RECT* rect) const;
    void UpdateTitleTip(POINT point);
    void HideTitleTip();
    void ApplyFont(HFONT font);

    std::vector<Row> m_rows;
    std::vector<int> m_rowHeights;
    std::vector<int> m_colWidths;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    const CRuntimeClass* m_defaultCellClass = nullptr;
    std::unique_ptr<CGridDefaultCell> m_defaultCells[4];  // normal, fixed row, fixed column, corner
    CCellID m_focus;
    CCellID m_topLeft;
    CCellID m_leftDownCell;  // cell under the last left-button press
    CCellID m_editCell;      // cell whose editor is open
    CCellID m_selectedCell;  // the cell the kit's cell selection marked
    BOOL m_leftButtonDown = FALSE;
    BOOL m_rightButtonDown = FALSE;
    BOOL m_prepareEdit = FALSE;  // the press hit the focus cell: its release opens the editor
    BOOL m_spaceTaken = FALSE;   // the focus cell used the last Space key: its character is spent
    UINT m_typedChar = 0;
    BOOL m_selection = TRUE;
    BOOL m_titleHighlight = TRUE;
    BOOL m_rowResize = TRUE;
    BOOL m_colResize = TRUE;
    BOOL m_editable = TRUE;
    BOOL m_titleTips = TRUE;
    BOOL m_tabNavigation = TRUE;
    BOOL m_editOnFirstClick = FALSE;
    UINT m_enterKeyAction = 0x09;
    COLORREF m_faceColour = 0xF0F0F0;
    std::unique_ptr<CTitleTip> m_titleTip;
};

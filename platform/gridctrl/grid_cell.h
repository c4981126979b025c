// The cells of the grid kit. A cell holds what one grid position shows: text, DrawText
// format bits, state bits, text and background colour (CLR_DEFAULT: the default cell's),
// an optional font of its own, a margin and the editing flag. Cells are made by their
// run-time class, so a grid can change the class of one position while keeping its
// properties (CGridCtrl::SetCellType).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/dc.h"
#include "platform/ui/font.h"
#include "platform/ui/styles.h"
#include "platform/ui/window.h"
#include "platform/win/export.h"

class CGridCtrl;
class CGridDefaultCell;

// Cell state bits.
inline constexpr DWORD GVIS_FOCUSED = 0x0001;
inline constexpr DWORD GVIS_SELECTED = 0x0002;
inline constexpr DWORD GVIS_DROPHILITED = 0x0004;
inline constexpr DWORD GVIS_READONLY = 0x0008;
inline constexpr DWORD GVIS_FIXEDROW = 0x0010;
inline constexpr DWORD GVIS_FIXEDCOL = 0x0020;
inline constexpr DWORD GVIS_FIXED = GVIS_FIXEDROW | GVIS_FIXEDCOL;
inline constexpr DWORD GVIS_MODIFIED = 0x0040;

// "Use the default cell's colour".
inline constexpr COLORREF CLR_DEFAULT = 0xFF000000;

// Control id of the in-place editors.
inline constexpr UINT IDC_INPLACE_CONTROL = 8;

// Combo styles of a choice cell: CBS_DROPDOWN and CBS_DROPDOWNLIST of platform/ui/styles.h.

// Left-button key code given to OnEditCell for a mouse-opened editor (and by F2).
inline constexpr UINT VK_LBUTTON = 0x01;

// A cell position; -1, -1 is none.
struct CCellID {
    int row = -1;
    int col = -1;
    CCellID() = default;
    CCellID(int r, int c) : row(r), col(c) {}
    bool IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const CCellID&) const = default;
};

// Declares and defines the run-time class of a cell class, with its factory.
#define ZEV_DECLARE_CELL_CLASS()                \
    static const CRuntimeClass* GetThisClass(); \
    const CRuntimeClass* GetRuntimeClass() const override;
#define ZEV_IMPLEMENT_CELL_CLASS(Class, Base)                                                                \
    const CRuntimeClass* Class::GetThisClass() {                                                             \
        static const CRuntimeClass kClass{#Class, Base::GetThisClass(),                                      \
                                          []() -> void* { return static_cast<CGridCellBase*>(new Class); }}; \
        return &kClass;                                                                                      \
    }                                                                                                        \
    const CRuntimeClass* Class::GetRuntimeClass() const {                                                    \
        return GetThisClass();                                                                               \
    }

class ZEV_API CGridCellBase {
public:
    CGridCellBase();
    virtual ~CGridCellBase();
    CGridCellBase(const CGridCellBase&) = delete;
    CGridCellBase& operator=(const CGridCellBase&) = delete;

    static const CRuntimeClass* GetThisClass();
    virtual const CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* cls) const;

    // Data.
    virtual void SetText(const std::string& text) { m_text = text; }
    virtual std::string GetText() const { return m_text; }
    virtual void SetFormat(DWORD format) {
        m_format = format;
        m_formatSet = true;
    }
    // Own format; the default cell's when the cell never got one.
    virtual DWORD GetFormat() const;
    virtual void SetState(DWORD state) { m_state = state; }
    virtual DWORD GetState() const { return m_state; }
    virtual void SetTextClr(COLORREF colour) { m_textColour = colour; }
    virtual COLORREF GetTextClr() const { return m_textColour; }
    virtual void SetBackClr(COLORREF colour) { m_backColour = colour; }
    virtual COLORREF GetBackClr() const { return m_backColour; }
    // Own font; null removes it.
    virtual void SetFont(const LOGFONT* font);
    // Own font, else the default cell's; never null for a cell of a grid.
    virtual const LOGFONT* GetFont() const;
    virtual void SetMargin(UINT margin) { m_margin = margin; }
    virtual UINT GetMargin() const;
    virtual std::string GetTipText() const { return GetText(); }

    void SetGrid(CGridCtrl* grid) { m_grid = grid; }
    CGridCtrl* GetGrid() const { return m_grid; }
    // Stores the position the grid gives the cell when it makes and when it draws it;
    // the base keeps nothing.
    virtual void SetCoords(int row, int col);
    // The default cell of this cell's kind (normal, fixed row, fixed column, corner).
    virtual CGridDefaultCell* GetDefaultCell() const;

    // State queries.
    virtual BOOL IsEditing() const { return m_editing; }
    void SetEditing(BOOL editing) { m_editing = editing; }
    virtual BOOL IsFocused() const { return (m_state & GVIS_FOCUSED) != 0; }
    virtual BOOL IsFixed() const { return (m_state & GVIS_FIXED) != 0; }
    virtual BOOL IsFixedRow() const { return (m_state & GVIS_FIXEDROW) != 0; }
    virtual BOOL IsFixedCol() const { return (m_state & GVIS_FIXEDCOL) != 0; }
    virtual BOOL IsSelected() const { return (m_state & GVIS_SELECTED) != 0; }
    virtual BOOL IsReadOnly() const { return (m_state & GVIS_READONLY) != 0; }
    virtual BOOL IsModified() const { return (m_state & GVIS_MODIFIED) != 0; }
    virtual BOOL IsDropHighlighted() const { return (m_state & GVIS_DROPHILITED) != 0; }
    // Whether keyboard navigation and focus entry may stop on the cell.
    virtual BOOL CanTakeFocus();
    // Space pressed while the cell has the focus; TRUE when the cell used it.
    virtual BOOL OnSpaceKey();

    // Takes over text, format, state, colours, font and margin of another cell.
    virtual void CopyFrom(const CGridCellBase& other);

    // Drawing into the grid's recording device context; TRUE when drawn.
    virtual BOOL Draw(CDC* dc, int row, int col, RECT rect, BOOL eraseBackground = TRUE);
    // The text's rectangle inside the cell rectangle given in *rect.
    virtual BOOL GetTextRect(RECT* rect);
    virtual SIZE GetCellExtent(CDC* dc);

    // Editing: opens the in-place editor (FALSE when the cell has none), ends it.
    virtual BOOL Edit(int row, int col, RECT rect, POINT point, UINT id, UINT nChar);
    virtual void EndEdit();
    // The grid tells the cell that its editor has ended (clears the editing flag).
    virtual void OnEndEdit();
    // The open editor's window, if any.
    virtual CWnd* GetEditWnd() const { return nullptr; }

    // Mouse, with the point relative to the cell's top-left corner.
    virtual void OnClickDown(POINT point);
    virtual void OnClick(POINT point);
    virtual void OnRClick(POINT point);
    virtual void OnDblClick(POINT point);

private:
    std::string m_text;
    DWORD m_format = 0;
    bool m_formatSet = false;
    DWORD m_state = 0;
    COLORREF m_textColour = CLR_DEFAULT;
    COLORREF m_backColour = CLR_DEFAULT;
    std::unique_ptr<LOGFONT> m_font;
    UINT m_margin = static_cast<UINT>(-1);  // -1: the default cell's
    BOOL m_editing = FALSE;
    CGridCtrl* m_grid = nullptr;
};

// The plain text cell; keeps its own row and column and edits with CInPlaceEdit.
class ZEV_API CGridCell : public CGridCellBase {
public:
    CGridCell();
    ~CGridCell() override;
    ZEV_DECLARE_CELL_CLASS()

    void SetCoords(int row, int col) override {
        m_nRow = row;
        m_nCol = col;
    }
    int GetRow() const { return m_nRow; }
    int GetCol() const { return m_nCol; }

    BOOL Edit(int row, int col, RECT rect, POINT point, UINT id, UINT nChar) override;
    void EndEdit() override;
    void OnEndEdit() override;
    CWnd* GetEditWnd() const override;

protected:
    // Remembers an editor just opened, so that GetEditWnd finds it while its window lives.
    void AttachEditor(CWnd* editor);

    int m_nRow = -1;
    int m_nCol = -1;
    CWnd* m_pEditWnd = nullptr;  // the open in-place editor; it deletes itself on close

private:
    HWND m_hEditWnd = nullptr;  // handles are never reused: a live handle means a live editor
};

// The defaults of one kind of cell (normal, fixed row, fixed column, corner): colours,
// font, format and margin, and the size new rows and columns get.
class ZEV_API CGridDefaultCell : public CGridCell {
public:
    CGridDefaultCell();
    ~CGridDefaultCell() override;
    ZEV_DECLARE_CELL_CLASS()

    DWORD GetFormat() const override;
    const LOGFONT* GetFont() const override;
    UINT GetMargin() const override;
    CGridDefaultCell* GetDefaultCell() const override { return nullptr; }

    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    int GetHeight() const { return m_height; }
    void SetHeight(int height) { m_height = height; }

private:
    int m_width = 64;
    int m_height = 0;  // 0: the grid font's height + 6
    LOGFONT m_defaultFont;
};

// A check box cell. The box is a square of side GetSystemMetrics(SM_CXHSCROLL) at the
// cell's left edge plus the margin, vertically centred. A click inside the box toggles
// it and tells the grid (OnCheckToggled); a disabled cell ignores clicks and Space.
class ZEV_API CGridCellCheck : public CGridCell {
public:
    CGridCellCheck();
    ZEV_DECLARE_CELL_CLASS()

    BOOL SetCheck(BOOL checked = TRUE);
    BOOL GetCheck() const { return m_bChecked; }
    // Returns the previous value; redraws the cell.
    BOOL SetDisabled(BOOL disabled);
    BOOL GetDisabled() const { return m_bDisabled; }
    // The box in grid client coordinates, from the cell rectangle of the last drawing.
    RECT GetCheckPlacement() const;

    BOOL CanTakeFocus() override { return !m_bDisabled; }
    BOOL OnSpaceKey() override;
    BOOL Draw(CDC* dc, int row, int col, RECT rect, BOOL eraseBackground = TRUE) override;
    BOOL GetTextRect(RECT* rect) override;
    SIZE GetCellExtent(CDC* dc) override;
    void OnClick(POINT point) override;
    // Check cells open no editor.
    BOOL Edit(int row, int col, RECT rect, POINT point, UINT id, UINT nChar) override;

protected:
    BOOL m_bChecked = FALSE;
    BOOL m_bDisabled = FALSE;
    RECT m_rect;  // cell rectangle of the last drawing
};

// A choice cell: its editor is a CInPlaceList with the options, an editable drop-down
// (CBS_DROPDOWN) or a fixed list (CBS_DROPDOWNLIST).
class ZEV_API CGridCellCombo : public CGridCell {
public:
    CGridCellCombo();
    ZEV_DECLARE_CELL_CLASS()

    void SetOptions(const std::vector<std::string>& options) { m_options = options; }
    const std::vector<std::string>& GetOptions() const { return m_options; }
    void SetStyle(DWORD style) { m_style = style; }
    DWORD GetStyle() const { return m_style; }

    BOOL Edit(int row, int col, RECT rect, POINT point, UINT id, UINT nChar) override;

private:
    std::vector<std::string> m_options;
    DWORD m_style = CBS_DROPDOWN;
};

// The grid's messages: mouse, keys, focus, font, the editors' end-of-edit notification,
// title tips, and the hooks that derived grids override.
//
// The kit's clipboard shortcuts (Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+A and the Insert variants)
// are not built: no grid of the system relies on them.
#include <algorithm>

#include "platform/gridctrl/grid_ctrl.h"
#include "platform/gridctrl/in_place_editors.h"
#include "platform/gridctrl/title_tip.h"
#include "platform/ui/message_loop.h"

namespace {

// OnGetDlgCode answers with these flags. Without them a dialog would use Tab, Enter and the arrows
// for its own navigation, and OnKeyDown would not see them.
constexpr UINT kGridWantedKeys = DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;

// The cast to WORD keeps the low 16 bits, so a negative coordinate survives the packing: -1
// becomes 0xFFFF and reads back as -1 when the receiver treats the half as signed.
LPARAM PackPoint(POINT point) {
    return MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

bool KeyDown(int key) {
    // The high bit of the state says the key is down and makes the value negative. The low bit is
    // the toggle state, so a test for non-zero would also answer true for a released key.
    return GetKeyState(key) < 0;
}

// Keys whose navigation an editor's end carries on with, opening the next editor.
bool NavigatesAfterEdit(UINT key) {
    // Return is left out because HandleEndEdit has already swapped it for m_enterKeyAction.
    // Escape, and the 0 of an edit ended by a loss of focus, reach the default, so the grid stays
    // where it is.
    switch (key) {
        case VK_TAB:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_END:
        case VK_HOME:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            return true;
        default:
            return false;
    }
}

}  // namespace

// ---- Hooks ---------------------------------------------------------------------------------

void CGridCtrl::OnCheckToggled(int, int) {}
void CGridCtrl::OnComboSelected(int, int, int) {}
void CGridCtrl::OnButtonClicked(int, int) {}
void CGridCtrl::OnSelectingCell(int, int) {}
void CGridCtrl::OnKeyNavigated(int, int, UINT) {}
std::string CGridCtrl::GetTitleTipText(int, int) {
    return {};
}
// TRUE means the key was dealt with: with m_tabNavigation on, OnKeyDown then returns without
// moving. A derived grid returns FALSE to let Tab go on to the next cell.
BOOL CGridCtrl::OnTabKey(int, int, BOOL) {
    return TRUE;
}

// The hook runs ahead of the checks, so a derived grid hears of the cell even when selection is
// off. The old cell loses its flag before the new one gains it; in the other order, selecting the
// same cell twice would leave it unmarked.
void CGridCtrl::OnSelecting(const CCellID& cell) {
    OnSelectingCell(cell.row, cell.col);
    if (!m_selection || !IsValid(cell)) return;
    // Cell mode: the clicked or reached cell is the selection.
    if (CGridCellBase* old = GetCell(m_selectedCell.row, m_selectedCell.col))
        old->SetState(old->GetState() & ~GVIS_SELECTED);
    m_selectedCell = cell;
    if (CGridCellBase* now = GetCell(cell.row, cell.col)) now->SetState(now->GetState() | GVIS_SELECTED);
    Invalidate();
}

// ---- Editing -------------------------------------------------------------------------------

bool CGridCtrl::IsCellEditable(int row, int col) const {
    if (!m_editable || !IsValid(row, col) || row < m_fixedRows || col < m_fixedCols) return false;
    const CGridCellBase* cell = GetCell(row, col);
    return cell && !cell->IsReadOnly() && !cell->IsFixed();
}

// A position in m_editCell is not enough: the cell must still exist and have an editor window.
BOOL CGridCtrl::IsEditingCell() const {
    const CGridCellBase* cell = GetCell(m_editCell.row, m_editCell.col);
    return cell && cell->GetEditWnd() ? TRUE : FALSE;
}

// There are two ways to end. With an editor window, the cell closes it and HandleEndEdit clears
// m_editCell when the report arrives, so this method returns without touching it. With no window
// no report will come, and the cell is told and the position dropped here.
void CGridCtrl::EndEditing() {
    if (!m_editCell.IsValid()) return;
    CGridCellBase* cell = GetCell(m_editCell.row, m_editCell.col);
    if (cell && cell->GetEditWnd()) {
        // The editor reports back through GVN_ENDLABELEDIT.
        cell->EndEdit();
        return;
    }
    if (cell) cell->OnEndEdit();
    m_editCell = CCellID();
}

void CGridCtrl::OnEditCell(int row, int col, POINT point, UINT nChar) {
    if (!IsCellEditable(row, col)) return;
    // A second request for the cell being edited leaves its editor, and what was typed so far, in
    // place.
    if (m_editCell == CCellID(row, col) && IsEditingCell()) return;
    EndEditing();
    // Ending the other edit may have rebuilt the grid.
    if (!IsCellEditable(row, col) || !m_hWnd) return;
    // Scrolling comes before CellRect, because it can move the cell and the editor is placed on
    // the rectangle read here.
    EnsureVisible(row, col);
    RECT rect;
    if (!CellRect(row, col, &rect)) return;
    HideTitleTip();
    CGridCellBase* cell = GetCell(row, col);
    cell->SetCoords(row, col);
    // The position is recorded before Edit runs, since opening an editor moves the focus and sends
    // messages that may already ask which cell is being edited. If Edit fails, the position is
    // taken back only while it still names this cell, so an edit started meanwhile keeps its own.
    m_editCell = CCellID(row, col);
    if (!cell->Edit(row, col, rect, point, IDC_INPLACE_CONTROL, nChar) && m_editCell == CCellID(row, col))
        m_editCell = CCellID();
}

void CGridCtrl::OnEndEditCell(int row, int col, const std::string& text) {
    CGridCellBase* cell = GetCell(row, col);
    if (!cell) return;
    cell->SetEditing(FALSE);
    SetItemText(row, col, text);
}

// Finishes an edit: the grid forgets the edit cell first, then the text is stored, then the ending
// key is carried on. With m_enterKeyAction set to VK_DOWN, Enter in row 3 stores the text, moves
// the focus to row 4 if that is the next row found, and opens the editor there. Clearing
// m_editCell first matters because storing the text can run code that starts or ends an edit.
void CGridCtrl::HandleEndEdit(const GV_DISPINFO& info) {
    if (m_editCell == CCellID(info.row, info.col)) m_editCell = CCellID();
    if (CGridCellBase* cell = GetCell(info.row, info.col)) cell->OnEndEdit();
    const std::string text = info.text;
    const UINT lastKey = info.lastKey;
    OnEndEditCell(info.row, info.col, text);
    const UINT key = lastKey == VK_RETURN ? m_enterKeyAction : lastKey;
    if (!NavigatesAfterEdit(key) || !m_hWnd) return;
    // The key's own navigation (Tab offered to OnTabKey first), then the next editor.
    OnKeyDown(key, 0, 0);
    // OnKeyDown may have left the focus where it was, in which case the same cell opens again. The
    // point (-1, -1) stands for an opening without the mouse.
    OnEditCell(m_focus.row, m_focus.col, POINT{-1, -1}, key);
}

BOOL CGridCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    // The code is checked before the cast, as only this notification carries a GV_DISPINFO behind
    // its header. The parent check limits it to direct children of the grid.
    if (header && header->code == GVN_ENDLABELEDIT && ::GetParent(header->hwndFrom) == m_hWnd) {
        HandleEndEdit(*reinterpret_cast<const GV_DISPINFO*>(lParam));
        *result = 0;
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, result);
}

BOOL CGridCtrl::OnCommand(WPARAM wParam, LPARAM lParam) {
    const HWND from = reinterpret_cast<HWND>(lParam);
    // The control id and the parent together pick out the grid's own editor; a command from
    // another child goes to the base class.
    if (from && ::GetParent(from) == m_hWnd && LOWORD(wParam) == IDC_INPLACE_CONTROL) {
        switch (HIWORD(wParam)) {
            case CBN_CLOSEUP:
                // The combo tells its parent; the open list is the one to act on it.
                if (auto* list = dynamic_cast<CInPlaceList*>(CWnd::FromHandle(from))) list->OnCloseUp();
                return TRUE;
            case CBN_SELCHANGE:
                return TRUE;
            default:
                break;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

// Row and column -1 tell the parent that the click hit no cell.
void CGridCtrl::NotifyRightClick(int row, int col) {
    NM_GRIDVIEW nm;
    nm.iRow = row;
    nm.iColumn = col;
    ::NotifyParent(m_hWnd, NM_RCLICK, &nm.hdr);
}

// ---- Window messages -----------------------------------------------------------------------

LRESULT CGridCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The grid font is the default cells' font.
    if (message == WM_SETFONT) ApplyFont(reinterpret_cast<HFONT>(wParam));
    return CWnd::WindowProc(message, wParam, lParam);
}

void CGridCtrl::PreSubclassWindow() {
    CWnd::PreSubclassWindow();
    // A window that already exists when it is subclassed may have been given its font earlier,
    // with no WM_SETFONT to follow, so the font is asked for here.
    ApplyFont(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
    Invalidate();
}

int CGridCtrl::OnCreate(CREATESTRUCT* cs) {
    return CWnd::OnCreate(cs);
}

void CGridCtrl::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    Invalidate();
}

void CGridCtrl::OnSetFocus(CWnd* oldWindow) {
    CWnd::OnSetFocus(oldWindow);
    Invalidate();
}

void CGridCtrl::OnKillFocus(CWnd* newWindow) {
    CWnd::OnKillFocus(newWindow);
    HideTitleTip();
    Invalidate();
}

UINT CGridCtrl::OnGetDlgCode() {
    return kGridWantedKeys;
}

// ---- Mouse ---------------------------------------------------------------------------------

void CGridCtrl::OnLButtonDown(UINT, POINT point) {
    HideTitleTip();
    m_leftButtonDown = TRUE;
    m_prepareEdit = FALSE;
    // The old edit ends before the hit test, because storing its text can change the layout and
    // the point must be matched with the cells as they are afterwards.
    EndEditing();
    const CCellID cell = GetCellFromPt(point);
    m_leftDownCell = cell;
    // Editing is prepared before SetFocusCell moves m_focus; afterwards every press would seem to
    // hit the focus cell. With the focus on (2,1), a press on (3,1) only selects it, and the next
    // press and release there open the editor.
    if (IsValid(cell) && cell.row >= m_fixedRows && cell.col >= m_fixedCols) {
        // A press on the focus cell prepares editing; its release opens the editor.
        m_prepareEdit = cell == m_focus && IsCellEditable(cell.row, cell.col);
        OnSelecting(cell);
        SetFocusCell(cell);
    }
    // Applies to presses on fixed cells and empty space too, so the keys reach the grid after any
    // click in it.
    if (::GetFocus() != m_hWnd) SetFocus();
    RECT rect;
    // The cell is fetched after the hooks have run and gets the point relative to its own corner:
    // with its rectangle starting at (100,40), a press at (112,45) arrives as (12,5).
    if (CGridCellBase* target = GetCell(cell.row, cell.col); target && CellRect(cell.row, cell.col, &rect))
        target->OnClickDown(POINT{point.x - rect.left, point.y - rect.top});
}

void CGridCtrl::OnLButtonUp(UINT flags, POINT point) {
    // A release whose press was not recorded here, such as the one that follows a double click, is
    // left to the base class.
    if (!m_leftButtonDown) {
        CWnd::OnLButtonUp(flags, point);
        return;
    }
    m_leftButtonDown = FALSE;
    // The flag is copied and cleared before anything else runs, so a press prepares one editor at
    // most, whichever way this method returns.
    const BOOL prepareEdit = m_prepareEdit;
    m_prepareEdit = FALSE;
    const CCellID cell = GetCellFromPt(point);
    // Released on another cell than it was pressed on, the button neither clicks nor edits.
    if (!IsValid(cell) || !(cell == m_leftDownCell)) return;
    // The first press moved the focus here but did not prepare editing. The replayed press now
    // finds the cell focused and does so, and the replayed release opens the editor and delivers
    // OnClick, hence the return. The setting is off meanwhile, because a replay that still
    // prepared nothing would otherwise replay itself without end.
    if (m_editOnFirstClick && !prepareEdit && IsCellEditable(cell.row, cell.col)) {
        // Replayed on this class's handlers only: a derived grid sees one click.
        m_editOnFirstClick = FALSE;
        CGridCtrl::OnLButtonDown(flags, point);
        CGridCtrl::OnLButtonUp(flags, point);
        m_editOnFirstClick = TRUE;
        return;
    }
    if (prepareEdit) OnEditCell(cell.row, cell.col, point, VK_LBUTTON);
    RECT rect;
    if (CGridCellBase* target = GetCell(cell.row, cell.col); target && CellRect(cell.row, cell.col, &rect))
        target->OnClick(POINT{point.x - rect.left, point.y - rect.top});
}

void CGridCtrl::OnLButtonDblClk(UINT flags, POINT point) {
    HideTitleTip();
    const CCellID cell = GetCellFromPt(point);
    if (!IsValid(cell)) {
        CWnd::OnLButtonDblClk(flags, point);
        return;
    }
    // Needs no earlier focus on the cell. If the first click already opened the editor, OnEditCell
    // finds it and returns.
    if (IsCellEditable(cell.row, cell.col)) OnEditCell(cell.row, cell.col, point, VK_LBUTTON);
    RECT rect;
    if (CGridCellBase* target = GetCell(cell.row, cell.col); target && CellRect(cell.row, cell.col, &rect))
        target->OnDblClick(POINT{point.x - rect.left, point.y - rect.top});
}

void CGridCtrl::OnRButtonDown(UINT flags, POINT point) {
    HideTitleTip();
    m_rightButtonDown = TRUE;
    CWnd::OnRButtonDown(flags, point);
}

void CGridCtrl::OnRButtonUp(UINT flags, POINT point) {
    // Also called directly by the editors, outside this window's own message: no Default().
    DefWindowProc(WM_RBUTTONUP, flags, PackPoint(point));
    m_rightButtonDown = FALSE;
    const CCellID cell = GetCellFromPt(point);
    EndEditing();
    if (!IsValid(cell)) {
        NotifyRightClick(-1, -1);
        return;
    }
    // Taking the focus away first makes the next SetFocusCell a real move even when the target
    // already had the focus.
    SetFocusCell(-1, -1);
    // A click on a fixed cell selects the nearest data cell, while the cell and the parent still
    // hear of the one clicked. With one fixed row and one fixed column, a right click on header
    // (0,4) selects (1,4) but reports (0,4).
    const CCellID target(std::max(cell.row, m_fixedRows), std::max(cell.col, m_fixedCols));
    OnSelecting(target);
    SetFocusCell(target);
    RECT rect;
    if (CGridCellBase* clicked = GetCell(cell.row, cell.col); clicked && CellRect(cell.row, cell.col, &rect))
        clicked->OnRClick(POINT{point.x - rect.left, point.y - rect.top});
    NotifyRightClick(cell.row, cell.col);
}

void CGridCtrl::OnMouseMove(UINT flags, POINT point) {
    CWnd::OnMouseMove(flags, point);
    UpdateTitleTip(point);
}

void CGridCtrl::UpdateTitleTip(POINT point) {
    const CCellID cell = GetCellFromPt(point);
    CGridCellBase* target = GetCell(cell.row, cell.col);
    if (!m_titleTips || !target || m_leftButtonDown) {
        HideTitleTip();
        return;
    }
    // The derived grid's text takes precedence; the cell's own is used only when the hook returns
    // nothing.
    std::string text = GetTitleTipText(cell.row, cell.col);
    if (text.empty()) text = target->GetTipText();
    RECT rect;
    if (text.empty() || !CellRect(cell.row, cell.col, &rect)) {
        HideTitleTip();
        return;
    }
    if (!m_titleTip) m_titleTip = std::make_unique<CTitleTip>();
    if (!m_titleTip->Create(this)) return;
    // CellRect gives client coordinates, while Show gets the rectangle in screen coordinates.
    ClientToScreen(&rect);
    m_titleTip->Show(rect, text);
}

void CGridCtrl::HideTitleTip() {
    if (m_titleTip) m_titleTip->Hide();
}

// ---- Keys ----------------------------------------------------------------------------------

void CGridCtrl::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
    // The flag links a Space key-down to the character message that follows it. Any other key
    // breaks that link, so a later space is not swallowed by mistake.
    if (ch != VK_SPACE) m_spaceTaken = FALSE;
    HideTitleTip();
    if (!IsValid(m_focus)) {
        CWnd::OnKeyDown(ch, repeat, flags);
        return;
    }
    const bool shift = KeyDown(VK_SHIFT);
    const bool ctrl = KeyDown(VK_CONTROL);
    CCellID next = m_focus;
    switch (ch) {
        case VK_TAB:
            // A Tab taken by the hook ends here, and OnKeyNavigated is not called for it.
            if (m_tabNavigation && OnTabKey(m_focus.row, m_focus.col, shift ? TRUE : FALSE)) return;
            next = FindNextCell(m_focus, 0, shift ? -1 : 1);
            break;
        case VK_RIGHT:
        case VK_LEFT:
            // Only the column found counts: wrapping into the next row keeps this row.
            next = CCellID(m_focus.row, FindNextCell(m_focus, 0, ch == VK_RIGHT ? 1 : -1).col);
            break;
        case VK_DOWN:
        case VK_UP:
            next = CCellID(FindNextCell(m_focus, ch == VK_DOWN ? 1 : -1, 0).row, m_focus.col);
            break;
        case VK_SPACE: {
            CGridCellBase* cell = GetCell(m_focus.row, m_focus.col);
            m_spaceTaken = cell && cell->OnSpaceKey();
            CWnd::OnKeyDown(ch, repeat, flags);
            return;
        }
        case VK_F2:
            // VK_LBUTTON makes the editor keep the text with the caret at its end, as a click
            // does.
            OnEditCell(m_focus.row, m_focus.col, POINT{-1, -1}, VK_LBUTTON);
            break;
        case VK_PRIOR:
        case VK_NEXT: {
            // With no data rows the upper limit below would be smaller than the lower one, which
            // std::clamp does not allow: one fixed row of one gives the range 1 to 0.
            if (GetRowCount() <= m_fixedRows) break;
            const int dir = ch == VK_NEXT ? 1 : -1;
            // With the focus on row 12, ten rows to a page and 20 rows in all, Page Down aims at
            // 22 and is held to 19. If 19 is hidden the loop tries 18, then 17, and at the latest
            // stops at 12, which means no move.
            int row = std::clamp(m_focus.row + dir * RowsPerPage(), m_fixedRows, GetRowCount() - 1);
            // A hidden target row gives way to the nearest shown row towards the focus.
            while (row != m_focus.row && GetRowHeight(row) <= 0) row -= dir;
            next = CCellID(row, m_focus.col);
            break;
        }
        case VK_HOME: {
            // Ctrl widens the jump from the current row to the first shown one. If no row or
            // column is shown, the cell found is not valid and the focus stays.
            const CCellID first(ctrl ? FirstShownRow() : m_focus.row, FirstShownColumn());
            if (IsValid(first)) next = first;
            break;
        }
        case VK_END: {
            const CCellID last(ctrl ? LastShownRow() : m_focus.row, LastShownColumn());
            if (IsValid(last)) next = last;
            break;
        }
        case VK_DELETE:
            // Delete empties the cell directly, without opening an editor.
            if (IsCellEditable(m_focus.row, m_focus.col)) SetItemText(m_focus.row, m_focus.col, "");
            break;
        default:
            CWnd::OnKeyDown(ch, repeat, flags);
            return;
    }
    // Selection, focus and scrolling follow in the order a click uses for the first two. A key
    // that found no other cell skips all three.
    if (!(next == m_focus) && IsValid(next)) {
        OnSelecting(next);
        SetFocusCell(next);
        EnsureVisible(next.row, next.col);
    }
    // Runs even when the focus stayed put, as with Down on the last row, and after F2 and Delete
    // too.
    OnKeyNavigated(m_focus.row, m_focus.col, ch);
}

void CGridCtrl::OnChar(UINT ch, UINT repeat, UINT flags) {
    // Space that a cell used (a check box toggled) opens no editor with its character.
    if (ch == ' ' && m_spaceTaken) {
        m_spaceTaken = FALSE;
        return;
    }
    m_spaceTaken = FALSE;
    // Takes space and everything above it except 0x7F, plus Enter. Tab, Backspace and Escape lie
    // below 0x20 and go to the base class.
    const bool opens = (ch >= 0x20 && ch != 0x7F) || ch == '\r';
    if (!opens || KeyDown(VK_CONTROL) || !IsCellEditable(m_focus.row, m_focus.col)) {
        CWnd::OnChar(ch, repeat, flags);
        return;
    }
    // Enter opens the editor keeping the text; any other character replaces it.
    const UINT key = ch == '\r' ? VK_RETURN : ch;
    // Key codes and characters share numbers: '%' is 0x25, which is also VK_LEFT. A non-zero
    // m_typedChar during the call marks the code as typed; space and Enter leave it 0 and count as
    // keys. It is cleared straight afterwards so that a later opening by key is not taken for
    // typing.
    m_typedChar = ch > 0x20 ? ch : 0;
    OnEditCell(m_focus.row, m_focus.col, POINT{-1, -1}, key);
    m_typedChar = 0;
}

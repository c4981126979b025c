/*
 * Carries an edit from its opening over a cell to its report to the grid, once for a text field
 * and once for a combo box. Open creates the window, gives it the grid's font and the cell's text,
 * takes the focus and then applies the opening key. A finishing key, a lost focus and an outside
 * call all end in EndEdit, which m_ending lets through once; ReportAndClose then notifies the grid
 * and destroys the window. The object deletes itself after that, so a pointer returned by Open
 * must not be used once the window is gone.
 */
#include "platform/gridctrl/in_place_editors.h"

#include "platform/gridctrl/grid_ctrl.h"
#include "platform/win/utf8.h"

namespace {

// The key a Tab, Return or Escape character stands for; 0 for any other character.
UINT EndKeyOfChar(UINT ch) {
    switch (ch) {
        case '\t':
            return VK_TAB;
        case '\r':
            return VK_RETURN;
        case 0x1B:
            return VK_ESCAPE;
        default:
            return 0;
    }
}

}  // namespace

namespace {

// Keys that open an editor with the whole text selected instead of typing themselves.
bool SelectsAll(UINT key) {
    // These are the keys the grid navigates with, plus Space, so a cell reached by Tab or an arrow
    // from the previous editor opens with its text ready to be replaced.
    switch (key) {
        case VK_TAB:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_HOME:
        case VK_END:
        case VK_SPACE:
            return true;
        default:
            return false;
    }
}

// The opening key keeps the text and puts the caret at its end.
bool KeepsText(UINT key) {
    return key == VK_LBUTTON || key == VK_RETURN;
}

// A character to type into a fresh editor: typed on the cell, or a code no key claims.
bool TypesItself(UINT key, bool typed) {
    // The typed mark settles codes with two meanings: 0x25 is '%' when typed and is put into the
    // text, but VK_LEFT when not and only selects. VK_LBUTTON and VK_RETURN lie below 0x20 and are
    // not typed in either case.
    if (typed) return key >= 0x20;
    return key > 0x20 && !SelectsAll(key) && key != 0x7F;
}

constexpr UINT kEditorKeys = DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;

// The grid's font for an editor over it.
void TakeGridFont(CWnd& editor, CWnd& grid) {
    editor.SendMessage(WM_SETFONT, static_cast<WPARAM>(grid.SendMessage(WM_GETFONT)), FALSE);
}

// Passes a right-button release on to the grid in its client coordinates.
void ForwardRightButtonUp(CWnd& editor, UINT flags, POINT point) {
    auto* grid = dynamic_cast<CGridCtrl*>(editor.GetParent());
    if (!grid) return;
    // The point goes through screen coordinates: with the editor at (100,40) in the grid, a
    // release at (5,6) reaches the grid as (105,46).
    editor.ClientToScreen(&point);
    grid->ScreenToClient(&point);
    // The grid ends the edit inside this call, so the editor's window can be gone on return and
    // nothing may use it afterwards.
    grid->OnRButtonUp(flags, point);
}

// Reports an ended edit to the grid, gives the grid the focus if the editor still has it
// and closes the editor window.
void ReportAndClose(HWND editor, int row, int col, const std::string& text, UINT lastKey) {
    // The parent is read first, because handling the notification may destroy the editor.
    const HWND grid = ::GetParent(editor);
    GV_DISPINFO info;
    info.row = row;
    info.col = col;
    info.text = text;
    info.lastKey = lastKey;
    ::NotifyParent(editor, GVN_ENDLABELEDIT, &info.hdr);
    // While handling the report the grid may have opened the next editor, which then holds the
    // focus and must keep it. Both windows are checked because the same handling may have closed
    // them.
    if (::GetFocus() == editor && ::IsWindow(grid)) ::SetFocus(grid);
    if (::IsWindow(editor)) ::DestroyWindow(editor);
}

}  // namespace

// ---- CInPlaceEdit --------------------------------------------------------------------------

CInPlaceEdit::CInPlaceEdit(int row, int col, const std::string& text, UINT firstChar, bool typed)
    : m_row(row), m_col(col), m_initialText(text), m_exitOnArrows(TypesItself(firstChar, typed)) {}

CInPlaceEdit::~CInPlaceEdit() = default;

const CRuntimeClass* CInPlaceEdit::GetThisClass() {
    // Built on the first call, so the base class's record is ready whatever order the program's
    // statics start in.
    static const CRuntimeClass c{"CInPlaceEdit", CEdit::GetThisClass()};
    return &c;
}
const CRuntimeClass* CInPlaceEdit::GetRuntimeClass() const {
    return GetThisClass();
}

CInPlaceEdit* CInPlaceEdit::Open(CWnd* grid, const RECT& rect, DWORD style, UINT id, int row, int col,
                                 const std::string& text, UINT firstChar, bool typed) {
    if (!grid || !grid->GetSafeHwnd()) return nullptr;
    auto* editor = new CInPlaceEdit(row, col, text, firstChar, typed);
    // m_selfDelete is still false if creation fails, so PostNcDestroy leaves the object alone and
    // the delete here is the only one.
    if (!editor->Create(WS_CHILD | WS_VISIBLE | style, rect, grid, id)) {
        delete editor;
        return nullptr;
    }
    editor->m_selfDelete = true;
    TakeGridFont(*editor, *grid);
    editor->SetWindowText(text);
    editor->SetFocus();
    const int end = static_cast<int>(text.size());
    if (KeepsText(firstChar) && !typed) {
        editor->SetSel(end, end);
    } else {
        // Everything is selected first, so the character sent next replaces it: typing 7 on a cell
        // with 120 leaves 7, while m_initialText keeps 120 for Escape.
        editor->SetSel(0, -1);
        if (TypesItself(firstChar, typed)) editor->SendMessage(WM_CHAR, firstChar, 1);
    }
    return editor;
}

LRESULT CInPlaceEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Counts nested messages. Enter arrives at depth 1 and closes the window, whose last message
    // comes at a deeper level and only sets m_deletePending; the object is deleted when the Enter
    // message returns to depth 0. The result is a local, so it can still be returned then.
    ++m_depth;
    const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
    if (--m_depth == 0 && m_deletePending) delete this;
    return result;
}

void CInPlaceEdit::PostNcDestroy() {
    if (!m_selfDelete) return;
    // The window may go while one of its own messages is being handled: delete on return.
    if (m_depth > 0)
        m_deletePending = true;
    else
        delete this;
}

void CInPlaceEdit::Finish(UINT key) {
    // Escape also reports an edit, only with the original text put back.
    if (key == VK_ESCAPE) SetWindowText(m_initialText);
    m_lastKey = key;
    // Moving the focus runs OnKillFocus, and through it EndEdit, before SetFocus returns. The key
    // must therefore be recorded by now, or the report would carry 0.
    if (CWnd* grid = GetParent()) grid->SetFocus();
    // Without the focus the editor hears no focus loss: end it here.
    if (!m_ending) EndEdit();
}

void CInPlaceEdit::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
    switch (ch) {
        case VK_TAB:
        case VK_RETURN:
        case VK_ESCAPE:
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
            Finish(ch);
            return;
        case VK_LEFT:
        case VK_RIGHT:
            // After typing, Right stores the text and moves the grid on; in an editor opened by
            // Enter or a click it moves the caret. Home and End stay with the text in both cases.
            if (m_exitOnArrows) {
                Finish(ch);
                return;
            }
            break;
        default:
            break;
    }
    CEdit::OnKeyDown(ch, repeat, flags);
}

void CInPlaceEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    // Characters without a key down before them (typed text) end the edit as their keys do.
    if (const UINT key = EndKeyOfChar(ch)) {
        Finish(key);
        return;
    }
    CEdit::OnChar(ch, repeat, flags);
}

void CInPlaceEdit::OnKillFocus(CWnd* newWindow) {
    // The base class goes first, since the window is gone after EndEdit.
    CEdit::OnKillFocus(newWindow);
    EndEdit();
}

void CInPlaceEdit::OnRButtonUp(UINT flags, POINT point) {
    ForwardRightButtonUp(*this, flags, point);
}

UINT CInPlaceEdit::OnGetDlgCode() {
    return kEditorKeys;
}

void CInPlaceEdit::EndEdit() {
    if (m_ending || !m_hWnd) return;
    // Set before the report, because closing moves the focus and OnKillFocus would otherwise
    // report the edit again.
    m_ending = true;
    ReportAndClose(m_hWnd, m_row, m_col, GetWindowText(), m_lastKey);
}

// ---- CInPlaceList --------------------------------------------------------------------------

CInPlaceList::CInPlaceList(CGridCtrl* grid, int row, int col, const std::string& text)
    : m_pGrid(grid), m_row(row), m_col(col), m_initialText(text) {}

CInPlaceList::~CInPlaceList() = default;

const CRuntimeClass* CInPlaceList::GetThisClass() {
    static const CRuntimeClass c{"CInPlaceList", CComboBox::GetThisClass()};
    return &c;
}
const CRuntimeClass* CInPlaceList::GetRuntimeClass() const {
    return GetThisClass();
}

CInPlaceList* CInPlaceList::Open(CGridCtrl* grid, const RECT& rect, DWORD style, UINT id, int row, int col,
                                 const std::vector<std::string>& options, const std::string& text,
                                 UINT firstChar, bool typed) {
    if (!grid || !grid->GetSafeHwnd()) return nullptr;
    // The low two bits of the style hold the kind of combo box. Any value but CBS_DROPDOWNLIST
    // becomes an editable drop-down, and the rest of the caller's style is not used.
    const DWORD kind = (style & 0x3) == CBS_DROPDOWNLIST ? CBS_DROPDOWNLIST : CBS_DROPDOWN;
    auto* list = new CInPlaceList(grid, row, col, text);
    if (!list->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_AUTOHSCROLL | kind, rect, grid, id)) {
        delete list;
        return nullptr;
    }
    list->m_selfDelete = true;
    TakeGridFont(*list, *grid);
    for (const std::string& option : options) list->AddString(option);
    const int sel = list->FindStringExact(-1, text);
    if (sel >= 0) list->SetCurSel(sel);
    // The cell's text need not be among the options; an editable list shows it all the same, with
    // no entry selected.
    if (kind == CBS_DROPDOWN) list->SetWindowText(text);
    list->m_initialSel = list->GetCurSel();
    list->SetFocus();
    // The list keeps its own record of the selection, which OnChar and Delete consult to decide
    // whether the whole text is replaced.
    list->m_allSelected = !(KeepsText(firstChar) && !typed);
    if (TypesItself(firstChar, typed)) list->SendMessage(WM_CHAR, firstChar, 1);
    return list;
}

bool CInPlaceList::IsDropDownList() const {
    return (GetStyle() & 0x3) == CBS_DROPDOWNLIST;
}

std::string CInPlaceList::GetEditText() const {
    if (!IsDropDownList()) return GetWindowText();
    // A fixed list without a choice keeps the cell's text.
    const int sel = GetCurSel();
    if (sel < 0) return m_initialText;
    std::string text;
    GetLBText(sel, text);
    return text;
}

void CInPlaceList::RestoreInitial() {
    // The entry goes first, as selecting one rewrites the edit part; the text set afterwards is
    // what remains.
    SetCurSel(m_initialSel);
    if (!IsDropDownList()) SetWindowText(m_initialText);
}

LRESULT CInPlaceList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    ++m_depth;
    LRESULT result = 0;
    if (message == EM_SETSEL) {
        // The edit part's selection: only "all of it" matters for typing.
        const auto start = static_cast<INT_PTR>(wParam);
        const auto end = static_cast<INT_PTR>(lParam);
        const auto length = static_cast<INT_PTR>(GetWindowText().size());
        // For a text of five bytes, (0,-1) and (0,5) count as all of it, (0,3) and (5,5) do not.
        // The message stops here and is not passed on.
        m_allSelected = start == 0 && (end < 0 || end >= length);
    } else {
        result = CComboBox::WindowProc(message, wParam, lParam);
    }
    // The same delayed deletion as in CInPlaceEdit: a window closed inside its own message leaves
    // the object alive until the outermost one returns.
    if (--m_depth == 0 && m_deletePending) delete this;
    return result;
}

void CInPlaceList::PostNcDestroy() {
    if (!m_selfDelete) return;
    if (m_depth > 0)
        m_deletePending = true;
    else
        delete this;
}

void CInPlaceList::Finish(UINT key) {
    if (key == VK_ESCAPE) RestoreInitial();
    // Tab counts as Enter, which the grid then turns into its Enter-key action.
    m_lastKey = key == VK_TAB ? VK_RETURN : key;
    if (m_pGrid && m_pGrid->GetSafeHwnd()) m_pGrid->SetFocus();
    if (!m_ending) EndEdit();
}

void CInPlaceList::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
    switch (ch) {
        // The arrows are not among these keys; they go to the combo box, which uses them to change
        // the choice.
        case VK_TAB:
        case VK_RETURN:
        case VK_ESCAPE:
            Finish(ch);
            return;
        case VK_DELETE:
            // Delete works on a fully selected text only; in other cases it is dropped.
            if (!IsDropDownList() && m_allSelected) {
                SetWindowText("");
                m_allSelected = false;
            }
            return;
        default:
            CComboBox::OnKeyDown(ch, repeat, flags);
    }
}

void CInPlaceList::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (const UINT key = EndKeyOfChar(ch)) {
        Finish(key);
        return;
    }
    // A fixed list takes no typed text.
    if (IsDropDownList()) return;
    // Typing adds to the end of the text, or starts afresh when all of it is selected.
    std::string text = m_allSelected ? std::string() : GetWindowText();
    if (ch == VK_BACK) {
        // Removes a whole character even if it takes several bytes: in a text of three plain
        // letters and a final two-byte one, the erase starts at byte 3 of 5.
        if (!m_allSelected) text.erase(PrevUtf8Char(text, text.size()));
    } else if (ch >= 0x20 && ch != 0x7F) {
        AppendUtf8(text, ch);
    } else {
        CComboBox::OnChar(ch, repeat, flags);
        return;
    }
    m_allSelected = false;
    SetWindowText(text);
}

void CInPlaceList::OnKillFocus(CWnd* newWindow) {
    CComboBox::OnKillFocus(newWindow);
    EndEdit();
}

void CInPlaceList::OnRButtonUp(UINT flags, POINT point) {
    ForwardRightButtonUp(*this, flags, point);
}

UINT CInPlaceList::OnGetDlgCode() {
    return kEditorKeys;
}

// Stores the choice at once while the editor stays open; the report at the end of the edit then
// delivers its text once more. Without a selected entry the cell is left as it was.
void CInPlaceList::OnCloseUp() {
    if (!m_pGrid || !::IsWindow(m_pGrid->GetSafeHwnd())) return;
    const int sel = GetCurSel();
    if (sel < 0) return;
    std::string text;
    GetLBText(sel, text);
    m_pGrid->SetItemText(m_row, m_col, text);
    m_pGrid->RedrawCell(m_row, m_col);
    // The hook comes last, so a derived grid that reads the cell finds the new text.
    m_pGrid->OnComboSelected(m_row, m_col, sel);
}

void CInPlaceList::EndEdit() {
    if (m_ending || !m_hWnd) return;
    m_ending = true;
    // GetEditText asks the live window, so it must run before ReportAndClose destroys it.
    ReportAndClose(m_hWnd, m_row, m_col, GetEditText(), m_lastKey);
}

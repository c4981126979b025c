/*
 * Implements the combo box window class on top of the string list state, with CComboBox as a
 * wrapper that sends it messages. Plain list messages go through a table to the shared list code;
 * those that set the selection are handled here, because the window text has to follow the
 * selected entry. Program changes stay silent, while ZUI_USER_CHOOSE plays the user's choice and
 * notifies the parent.
 */
#include "platform/ui/combo_box.h"

#include "platform/ui/string_list.h"

namespace {

// CB_SETCURSEL is left out on purpose: in this table it would change the selection without
// updating the shown text.
constexpr ListMessage kComboMessages[] = {
    {CB_ADDSTRING, ListOp::Add},
    {CB_INSERTSTRING, ListOp::Insert},
    {CB_DELETESTRING, ListOp::Delete},
    {CB_RESETCONTENT, ListOp::Reset},
    {CB_GETCOUNT, ListOp::Count},
    {CB_GETLBTEXT, ListOp::GetText},
    {CB_GETLBTEXTLEN, ListOp::GetTextLen},
    {CB_GETCURSEL, ListOp::GetCurSel},
    {CB_GETITEMDATA, ListOp::GetData},
    {CB_SETITEMDATA, ListOp::SetData},
    {CB_FINDSTRINGEXACT, ListOp::FindExact},
};

bool IsDropDownList(HWND h) {
    // The style is a two-bit number, not flags: CBS_DROPDOWNLIST is 3, so testing a single bit
    // would also accept the simple (1) or drop-down (2) style.
    return (GetWindowStyle(h) & 0x3) == CBS_DROPDOWNLIST;
}

// The edit part shows the selected entry's text.
void ShowSelection(HWND h, const StringListState& s) {
    // Writes the record directly, since WM_SETTEXT on a drop-down list searches the entries and
    // would come back here, picking the first of two equal texts. With no selection the other
    // styles keep their text, which may have been typed.
    if (s.current >= 0)
        FindWindowRecord(h)->text = s.entries[static_cast<std::size_t>(s.current)].text;
    else if (IsDropDownList(h))
        FindWindowRecord(h)->text.clear();
}

}  // namespace

LRESULT ComboBoxClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    StringListState* s = StateOf<StringListState>(h);
    LRESULT result = 0;
    if (ApplyListMessage(*s, kComboMessages, message, wParam, lParam, &result)) {
        // Both messages can take away the selected entry, whose text would otherwise stay visible.
        if (message == CB_RESETCONTENT || message == CB_DELETESTRING) ShowSelection(h, *s);
        return result;
    }
    switch (message) {
        case CB_SETCURSEL:
            result = s->Apply(ListOp::SetCurSel, wParam, lParam);
            ShowSelection(h, *s);
            return result;
        case ZUI_USER_CHOOSE:
            // A bad index or a disabled box changes nothing and sends no notification. A valid
            // choice notifies even when that entry was already selected.
            if (!s->Valid(wParam) || !IsWindowEnabled(h)) return CB_ERR;
            s->Apply(ListOp::SetCurSel, wParam, 0);
            ShowSelection(h, *s);
            // Sent after selection and text are updated, so that the parent's handler reads the
            // new choice.
            CommandParent(h, CBN_SELCHANGE);
            return 0;
        case WM_SETTEXT:
            if (IsDropDownList(h)) {
                // A drop-down list accepts just the text of an existing entry, compared exactly.
                // With entries Rot, Blau, Blau, the text Blau selects index 1, while blau returns
                // CB_ERR and leaves the selection alone.
                const std::string wanted = TextIn(lParam);
                for (std::size_t i = 0; i < s->entries.size(); ++i)
                    if (s->entries[i].text == wanted) {
                        s->current = static_cast<int>(i);
                        ShowSelection(h, *s);
                        return TRUE;
                    }
                return CB_ERR;
            }
            return DefWindowProc(h, message, wParam, lParam);
        case WM_GETDLGCODE:
            // Asks dialog navigation to leave arrow keys and characters to the combo box.
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        default:
            return DefWindowProc(h, message, wParam, lParam);
    }
}

const CRuntimeClass* CComboBox::GetThisClass() {
    static const CRuntimeClass c{"CComboBox", CWnd::GetThisClass()};
    return &c;
}
const CRuntimeClass* CComboBox::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ComboBox", "", style, rect, parent, id);
}

int CComboBox::AddString(const std::string& text) {
    return static_cast<int>(::SendMessage(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}
int CComboBox::InsertString(int index, const std::string& text) {
    return static_cast<int>(::SendMessage(m_hWnd, CB_INSERTSTRING, static_cast<WPARAM>(index),
                                          reinterpret_cast<LPARAM>(text.c_str())));
}
int CComboBox::DeleteString(UINT index) {
    return static_cast<int>(::SendMessage(m_hWnd, CB_DELETESTRING, index));
}
void CComboBox::ResetContent() {
    ::SendMessage(m_hWnd, CB_RESETCONTENT);
}
int CComboBox::GetCount() const {
    return static_cast<int>(::SendMessage(m_hWnd, CB_GETCOUNT));
}
void CComboBox::GetLBText(int index, std::string& text) const {
    // Cleared first so that text from an earlier call cannot pass for a result. The message
    // carries the address of a std::string, not of a character buffer as in Win32.
    text.clear();
    ::SendMessage(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text));
}
int CComboBox::GetLBTextLen(int index) const {
    return static_cast<int>(::SendMessage(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
}
int CComboBox::SetCurSel(int index) {
    return static_cast<int>(::SendMessage(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(index)));
}
int CComboBox::GetCurSel() const {
    return static_cast<int>(::SendMessage(m_hWnd, CB_GETCURSEL));
}
int CComboBox::FindStringExact(int startAfter, const std::string& text) const {
    return static_cast<int>(::SendMessage(m_hWnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter),
                                          reinterpret_cast<LPARAM>(text.c_str())));
}
int CComboBox::SetItemData(int index, LPARAM data) {
    return static_cast<int>(::SendMessage(m_hWnd, CB_SETITEMDATA, static_cast<WPARAM>(index), data));
}
LPARAM CComboBox::GetItemData(int index) const {
    return ::SendMessage(m_hWnd, CB_GETITEMDATA, static_cast<WPARAM>(index));
}

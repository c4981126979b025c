/*
 * Implements both sides of the list box: the window procedure that works on the window's
 * StringListState, and the CListBox calls, which reach that state only by sending messages to the
 * window. Messages in the table go to ApplyListMessage first, and the procedure's own switch sees
 * just what that declines. A user's choice comes in as ZUI_USER_CHOOSE, runs the same SetCurSel
 * operation and then tells the parent.
 */
#include "platform/ui/list_box.h"

#include <algorithm>

#include "platform/ui/string_list.h"

namespace {

constexpr ListMessage kListMessages[] = {
    {LB_ADDSTRING, ListOp::Add},         {LB_INSERTSTRING, ListOp::Insert},
    {LB_DELETESTRING, ListOp::Delete},   {LB_RESETCONTENT, ListOp::Reset},
    {LB_GETCOUNT, ListOp::Count},        {LB_GETTEXT, ListOp::GetText},
    {LB_GETTEXTLEN, ListOp::GetTextLen}, {LB_SETCURSEL, ListOp::SetCurSel},
    {LB_GETCURSEL, ListOp::GetCurSel},   {LB_GETITEMDATA, ListOp::GetData},
    {LB_SETITEMDATA, ListOp::SetData},   {LB_FINDSTRINGEXACT, ListOp::FindExact},
    {LB_INITSTORAGE, ListOp::Reserve},
};

}  // namespace

LRESULT ListBoxClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    StringListState* s = StateOf<StringListState>(h);
    LRESULT result = 0;
    if (ApplyListMessage(*s, kListMessages, message, wParam, lParam, &result)) return result;
    switch (message) {
        case ZUI_USER_CHOOSE:
            // A disabled box or an index that is no entry is turned away before the selection is
            // touched.
            if (!s->Valid(wParam) || !IsWindowEnabled(h)) return LB_ERR;
            s->Apply(ListOp::SetCurSel, wParam, 0);
            // The new selection is stored before the parent hears of it, so a handler that asks
            // for the current entry gets the new one. Choosing the same entry again also notifies,
            // as old and new are not compared here.
            if (GetWindowStyle(h) & LBS_NOTIFY) CommandParent(h, LBN_SELCHANGE);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        default:
            return DefWindowProc(h, message, wParam, lParam);
    }
}

const CRuntimeClass* CListBox::GetThisClass() {
    // Built on the first call, so the base class's descriptor is ready whatever the order in which
    // files are initialised.
    static const CRuntimeClass c{"CListBox", CWnd::GetThisClass()};
    return &c;
}
const CRuntimeClass* CListBox::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ListBox", "", style, rect, parent, id);
}

int CListBox::AddString(const std::string& text) {
    return static_cast<int>(::SendMessage(m_hWnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}
int CListBox::InsertString(int index, const std::string& text) {
    return static_cast<int>(::SendMessage(m_hWnd, LB_INSERTSTRING, static_cast<WPARAM>(index),
                                          reinterpret_cast<LPARAM>(text.c_str())));
}
int CListBox::DeleteString(UINT index) {
    return static_cast<int>(::SendMessage(m_hWnd, LB_DELETESTRING, index));
}
int CListBox::InitStorage(int items, UINT bytes) {
    // WPARAM is unsigned: without the clamp, -1 would turn into a request for an enormous number
    // of entries.
    return static_cast<int>(::SendMessage(m_hWnd, LB_INITSTORAGE, static_cast<WPARAM>(std::max(items, 0)),
                                          static_cast<LPARAM>(bytes)));
}
void CListBox::ResetContent() {
    ::SendMessage(m_hWnd, LB_RESETCONTENT);
}
int CListBox::GetCount() const {
    return static_cast<int>(::SendMessage(m_hWnd, LB_GETCOUNT));
}
void CListBox::GetText(int index, std::string& text) const {
    // This LB_GETTEXT takes the address of a std::string, not of a character buffer. Clearing
    // first means that a request that stores nothing leaves an empty text, not the caller's old
    // one.
    text.clear();
    ::SendMessage(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text));
}
int CListBox::SetCurSel(int index) {
    return static_cast<int>(::SendMessage(m_hWnd, LB_SETCURSEL, static_cast<WPARAM>(index)));
}
int CListBox::GetCurSel() const {
    return static_cast<int>(::SendMessage(m_hWnd, LB_GETCURSEL));
}
int CListBox::FindStringExact(int startAfter, const std::string& text) const {
    return static_cast<int>(::SendMessage(m_hWnd, LB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter),
                                          reinterpret_cast<LPARAM>(text.c_str())));
}
int CListBox::SetItemData(int index, LPARAM data) {
    return static_cast<int>(::SendMessage(m_hWnd, LB_SETITEMDATA, static_cast<WPARAM>(index), data));
}
LPARAM CListBox::GetItemData(int index) const {
    return ::SendMessage(m_hWnd, LB_GETITEMDATA, static_cast<WPARAM>(index));
}

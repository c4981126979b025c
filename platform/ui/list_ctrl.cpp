/*
 * Implements the report list on both sides: a window procedure that keeps columns, rows and item
 * states in a ListViewState, and CListCtrl, which holds no list data and turns its calls into
 * messages. Three handlers share out the messages, and the first that returns a value ends the
 * search. State changes of existing rows all go through ChangeState, the one place that sends
 * LVN_ITEMCHANGED. The parent may act on the list during that notice, so the code around it must
 * not rely on rows staying as they were.
 */
#include "platform/ui/list_ctrl.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/ui/answer_service.h"
#include "platform/ui/image_list.h"
#include "platform/ui/window_internal.h"

namespace {

// The texts grow when a sub-item is set, not when a column is added, so a row can have fewer texts
// than the list has columns and readers must check the size. Image, state and data belong to the
// whole row, not to one sub-item.
struct ListRow {
    std::vector<std::string> texts;  // one per column, at least one
    int image = 0;
    UINT state = 0;
    LPARAM data = 0;
};

// Titles and widths run in parallel: entry i of both describes column i, so they must be changed
// together. The image list is only a borrowed handle; nothing here destroys it.
struct ListViewState : ControlState {
    std::vector<std::string> titles;
    std::vector<int> widths;
    std::vector<ListRow> rows;
    HIMAGELIST images = nullptr;
    DWORD extended = 0;
    int topIndex = 0;

    bool Valid(int index) const { return index >= 0 && index < static_cast<int>(rows.size()); }
};

// Changes the state bits and tells the parent when they changed.
BOOL ChangeState(HWND h, ListViewState& s, int index, UINT state, UINT mask) {
    if (!s.Valid(index)) return FALSE;
    ListRow& row = s.rows[static_cast<std::size_t>(index)];
    const UINT old = row.state;
    // Bits outside the mask survive. With old 0x1 (focused) and state 0x2 (selected), mask 0x2
    // gives 0x3, while mask 0x3 gives 0x2.
    row.state = (old & ~mask) | (state & mask);
    // No change means no repaint and no notice, yet it counts as success. This also lets a
    // parent's handler set the same state again without setting off an endless chain of notices.
    if (row.state == old) return TRUE;
    InvalidateRect(h, nullptr, TRUE);
    NMLISTVIEW nm;
    nm.iItem = index;
    nm.uNewState = row.state;
    nm.uOldState = old;
    nm.uChanged = LVIF_STATE;
    nm.lParam = row.data;
    // The notice comes last because the parent's handler may insert or delete rows, after which
    // the row reference may dangle. The notice itself carries copies of the values.
    NotifyParent(h, LVN_ITEMCHANGED, &nm.hdr);
    return TRUE;
}

// Sets the state of every item (index -1) or of one.
BOOL SetState(HWND h, ListViewState& s, int index, UINT state, UINT mask) {
    // One item gives ChangeState's result, so a bad index is FALSE. With -1 the answer is TRUE
    // even for an empty list, and each row that really changes sends its own notice.
    if (index != -1) return ChangeState(h, s, index, state, mask);
    for (int i = 0; i < static_cast<int>(s.rows.size()) && IsWindow(h); ++i)
        ChangeState(h, s, i, state, mask);
    return TRUE;
}

// Builds a row from the fields the mask names and returns where it went. The first text is created
// even without LVIF_TEXT, which keeps the rule of at least one text per row. The state is stored
// directly, not through ChangeState, so the parent gets no notice.
int InsertRow(ListViewState& s, const LVITEM& in) {
    ListRow row;
    row.texts.emplace_back((in.mask & LVIF_TEXT) && in.pszText ? in.pszText : "");
    if (in.mask & LVIF_IMAGE) row.image = in.iImage;
    if (in.mask & LVIF_STATE) row.state = in.state & in.stateMask;
    if (in.mask & LVIF_PARAM) row.data = in.lParam;
    // An index outside the list means append: with 3 rows, both -1 and 7 become 3. Index 3 itself
    // is valid and also appends.
    const int at = in.iItem < 0 || in.iItem > static_cast<int>(s.rows.size())
                       ? static_cast<int>(s.rows.size())
                       : in.iItem;
    s.rows.insert(s.rows.begin() + at, std::move(row));
    return at;
}

// The columns and the list's styles.
std::optional<LRESULT> ListColumnMessage(HWND, ListViewState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    // Narrowing to int brings the sign back: the wrappers send -1 as a WPARAM with all bits set,
    // and it is -1 again here.
    const int index = static_cast<int>(wParam);
    switch (message) {
        case LVM_INSERTCOLUMN: {
            const auto* title = reinterpret_cast<const char*>(lParam);
            const int at = index < 0 || index > static_cast<int>(s.titles.size())
                               ? static_cast<int>(s.titles.size())
                               : index;
            s.titles.insert(s.titles.begin() + at, title ? title : "");
            // A new column starts with width 0 until LVM_SETCOLUMNWIDTH is sent; the entry must go
            // in at the same index as the title.
            s.widths.insert(s.widths.begin() + at, 0);
            return at;
        }
        case LVM_GETCOLUMNCOUNT:
            return static_cast<LRESULT>(s.titles.size());
        case LVM_SETCOLUMNWIDTH:
            if (index < 0 || index >= static_cast<int>(s.widths.size())) return FALSE;
            s.widths[static_cast<std::size_t>(index)] = static_cast<int>(lParam);
            return TRUE;
        case LVM_GETCOLUMNWIDTH:
            return index >= 0 && index < static_cast<int>(s.widths.size())
                       ? s.widths[static_cast<std::size_t>(index)]
                       : 0;
        case LVM_SETIMAGELIST:
            // There is one slot for the image list, and wParam, which carries the kind of list, is
            // not looked at. The previous handle goes back to the sender.
            return reinterpret_cast<LRESULT>(std::exchange(s.images, reinterpret_cast<HIMAGELIST>(lParam)));
        case LVM_SETEXTENDEDLISTVIEWSTYLE:
            // Replaces the whole style word and returns the old one; to add a style, the caller
            // must combine it with the current styles.
            return static_cast<LRESULT>(std::exchange(s.extended, static_cast<DWORD>(lParam)));
        case LVM_GETEXTENDEDLISTVIEWSTYLE:
            return static_cast<LRESULT>(s.extended);
        default:
            // An empty optional means that the message belongs to another handler, which a result
            // of 0 could not express.
            return std::nullopt;
    }
}

// The rows, their states and the selection.
// The rows and their texts.
std::optional<LRESULT> ListItemMessage(HWND h, ListViewState& s, UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
        case LVM_GETITEMCOUNT:
            return static_cast<LRESULT>(s.rows.size());
        case LVM_DELETEALLITEMS:
            s.rows.clear();
            // The top row index would otherwise point into rows that are gone. Rows that were
            // selected vanish without a notice.
            s.topIndex = 0;
            InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        case LVM_INSERTITEM: {
            const auto* in = reinterpret_cast<const LVITEM*>(lParam);
            if (!in) return -1;
            InvalidateRect(h, nullptr, TRUE);
            return InsertRow(s, *in);
        }
        case LVM_SETITEM: {
            const auto* in = reinterpret_cast<const LVITEM*>(lParam);
            if (!in || !s.Valid(in->iItem) || in->iSubItem < 0) return FALSE;
            ListRow& row = s.rows[static_cast<std::size_t>(in->iItem)];
            if (in->mask & LVIF_TEXT) {
                // Setting sub-item 3 of a row with one text grows it to four, with sub-items 1 and
                // 2 empty.
                if (row.texts.size() <= static_cast<std::size_t>(in->iSubItem))
                    row.texts.resize(static_cast<std::size_t>(in->iSubItem) + 1);
                row.texts[static_cast<std::size_t>(in->iSubItem)] = in->pszText ? in->pszText : "";
            }
            if (in->mask & LVIF_IMAGE) row.image = in->iImage;
            if (in->mask & LVIF_PARAM) row.data = in->lParam;
            InvalidateRect(h, nullptr, TRUE);
            // The state goes last, so a parent that reads the item from within the notice already
            // finds the new text, image and data.
            if (in->mask & LVIF_STATE) return ChangeState(h, s, in->iItem, in->state, in->stateMask);
            return TRUE;
        }
        case LVM_GETITEM: {
            auto* out = reinterpret_cast<LVITEM*>(lParam);
            if (!out || !s.Valid(out->iItem) || out->iSubItem < 0) return FALSE;
            const ListRow& row = s.rows[static_cast<std::size_t>(out->iItem)];
            // The mask is not consulted when reading: image and data are filled in regardless, and
            // the text whenever the caller supplies a string. A sub-item never set reads as empty.
            // The state is cut down to stateMask, so a mask left at 0 yields 0.
            if (out->text)
                *out->text = static_cast<std::size_t>(out->iSubItem) < row.texts.size()
                                 ? row.texts[static_cast<std::size_t>(out->iSubItem)]
                                 : std::string();
            out->iImage = row.image;
            out->lParam = row.data;
            out->state = row.state & out->stateMask;
            return TRUE;
        }
        default:
            return std::nullopt;
    }
}

// The rows' states, the selection and the visible row.
std::optional<LRESULT> ListStateMessage(HWND h, ListViewState& s, UINT message, WPARAM wParam,
                                        LPARAM lParam) {
    const int index = static_cast<int>(wParam);
    switch (message) {
        case LVM_SETITEMSTATE: {
            const auto* in = reinterpret_cast<const LVITEM*>(lParam);
            // The row comes from wParam, not from the item's iItem, and -1 there addresses every
            // row.
            return in ? SetState(h, s, index, in->state, in->stateMask) : FALSE;
        }
        case LVM_GETITEMSTATE:
            return s.Valid(index)
                       ? static_cast<LRESULT>(s.rows[static_cast<std::size_t>(index)].state & lParam)
                       : 0;
        case LVM_GETSELECTEDCOUNT: {
            LRESULT n = 0;
            for (const ListRow& row : s.rows) n += (row.state & LVIS_SELECTED) ? 1 : 0;
            return n;
        }
        case LVM_GETNEXTITEM: {
            const UINT flags = static_cast<UINT>(lParam);
            // The search begins after the given row, so -1 starts at row 0. With rows 1 and 4
            // selected, -1 finds 1, 1 finds 4, and 4 gives -1. Without LVNI_SELECTED the next row
            // matches whatever its state.
            for (int i = index + 1; i < static_cast<int>(s.rows.size()); ++i)
                if (!(flags & LVNI_SELECTED) || (s.rows[static_cast<std::size_t>(i)].state & LVIS_SELECTED))
                    return i;
            return -1;
        }
        case LVM_ENSUREVISIBLE:
            if (!s.Valid(index)) return FALSE;
            s.topIndex = index;
            return TRUE;
        case ZUI_USER_SELECT_ITEM: {
            // A click: the item alone ends selected and focused.
            if (!s.Valid(index) || !IsWindowEnabled(h)) return FALSE;
            SetFocus(h);
            // The other rows lose their bits before the clicked one gains them, so the parent
            // hears of the deselections first. The clicked row is skipped, which spares it a
            // deselect and reselect when it was already selected.
            for (int i = 0; i < static_cast<int>(s.rows.size()) && IsWindow(h); ++i)
                if (i != index) ChangeState(h, s, i, 0, LVIS_SELECTED | LVIS_FOCUSED);
            // A handler of the earlier notices may have destroyed the window. If it only removed
            // rows, ChangeState checks the index again.
            if (IsWindow(h))
                ChangeState(h, s, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            return TRUE;
        }
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        default:
            return std::nullopt;
    }
}

}  // namespace

LRESULT ListViewClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    // The window must already have its ListViewState when a message gets here, as the pointer is
    // used unchecked.
    ListViewState& s = *StateOf<ListViewState>(h);
    // The handlers need identical signatures to stand in one list, which is why some take
    // parameters they leave unnamed.
    for (auto* handler : {ListColumnMessage, ListItemMessage, ListStateMessage}) {
        if (const std::optional<LRESULT> result = handler(h, s, message, wParam, lParam)) return *result;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

const CRuntimeClass* CListCtrl::GetThisClass() {
    static const CRuntimeClass c{"CListCtrl", CWnd::GetThisClass()};
    return &c;
}
const CRuntimeClass* CListCtrl::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysListView32", "", style, rect, parent, id);
}

int CListCtrl::InsertColumn(int column, const std::string& title) {
    // The pointer need only last for the call, since the window copies the title into its own
    // string.
    return static_cast<int>(::SendMessage(m_hWnd, LVM_INSERTCOLUMN, static_cast<WPARAM>(column),
                                          reinterpret_cast<LPARAM>(title.c_str())));
}
BOOL CListCtrl::SetColumnWidth(int column, int width) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), width));
}
int CListCtrl::GetColumnWidth(int column) const {
    return static_cast<int>(::SendMessage(m_hWnd, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
}
int CListCtrl::GetColumnCount() const {
    return static_cast<int>(::SendMessage(m_hWnd, LVM_GETCOLUMNCOUNT));
}
CImageList* CListCtrl::SetImageList(CImageList* list, int which) {
    const LRESULT old = ::SendMessage(m_hWnd, LVM_SETIMAGELIST, static_cast<WPARAM>(which),
                                      reinterpret_cast<LPARAM>(list ? list->GetSafeHandle() : nullptr));
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(old));
}
DWORD CListCtrl::SetExtendedStyle(DWORD style) {
    return static_cast<DWORD>(
        ::SendMessage(m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)));
}
DWORD CListCtrl::GetExtendedStyle() const {
    return static_cast<DWORD>(::SendMessage(m_hWnd, LVM_GETEXTENDEDLISTVIEWSTYLE));
}

int CListCtrl::InsertItem(const LVITEM* item) {
    return static_cast<int>(::SendMessage(m_hWnd, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(item)));
}
int CListCtrl::InsertItem(int index, const std::string& text, int image) {
    LVITEM item;
    // State and data are left out of the mask, so the row starts unselected with data 0.
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = index;
    item.pszText = text.c_str();
    item.iImage = image;
    return InsertItem(&item);
}
BOOL CListCtrl::SetItemText(int index, int subItem, const std::string& text) {
    LVITEM item;
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.iSubItem = subItem;
    item.pszText = text.c_str();
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item)));
}
std::string CListCtrl::GetItemText(int index, int subItem) const {
    std::string text;
    LVITEM item;
    item.iItem = index;
    item.iSubItem = subItem;
    // The window writes straight into this string; for an invalid row it writes nothing and the
    // result is empty.
    item.text = &text;
    ::SendMessage(m_hWnd, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
    return text;
}
int CListCtrl::GetItemImage(int index) const {
    LVITEM item;
    item.iItem = index;
    // LVM_GETITEM leaves the item alone when the index is invalid, so this preset becomes the
    // answer for a missing row.
    item.iImage = -1;
    ::SendMessage(m_hWnd, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
    return item.iImage;
}
int CListCtrl::GetItemCount() const {
    return static_cast<int>(::SendMessage(m_hWnd, LVM_GETITEMCOUNT));
}
BOOL CListCtrl::DeleteAllItems() {
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_DELETEALLITEMS));
}

UINT CListCtrl::GetSelectedCount() const {
    return static_cast<UINT>(::SendMessage(m_hWnd, LVM_GETSELECTEDCOUNT));
}
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    const int first = GetNextItem(-1, LVNI_SELECTED);
    // Adding 1 keeps row 0 apart from the end: row 0 becomes position 1, and -1 for no selection
    // becomes null.
    return reinterpret_cast<POSITION>(static_cast<INT_PTR>(first + 1));
}
// Returns the item at the position and moves on to the next selected one. With rows 1 and 4
// selected, position 2 returns 1 and becomes 5, which returns 4 and becomes null. Callers must
// test for null first: a null position returns -1 and starts over at the first selected item.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
    const int index = static_cast<int>(reinterpret_cast<INT_PTR>(pos)) - 1;
    pos = reinterpret_cast<POSITION>(static_cast<INT_PTR>(GetNextItem(index, LVNI_SELECTED) + 1));
    return index;
}
int CListCtrl::GetNextItem(int start, UINT flags) const {
    return static_cast<int>(::SendMessage(m_hWnd, LVM_GETNEXTITEM, static_cast<WPARAM>(start), flags));
}
BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    LVITEM item;
    item.state = state;
    item.stateMask = mask;
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}
UINT CListCtrl::GetItemState(int index, UINT mask) const {
    // An invalid index gives 0, the same as a row with none of the asked bits set.
    return static_cast<UINT>(::SendMessage(m_hWnd, LVM_GETITEMSTATE, static_cast<WPARAM>(index), mask));
}
BOOL CListCtrl::EnsureVisible(int index, BOOL) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, LVM_ENSUREVISIBLE, static_cast<WPARAM>(index)));
}

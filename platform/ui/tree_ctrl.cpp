/*
 * Keeps the items of a tree control in memory and answers the tree-view messages that read or
 * change them. The CTreeCtrl methods hold no items: they pack their arguments into a message for
 * the window, and TreeViewClassProc unpacks it and works on the TreeState found for that window.
 * There a map owns the items by handle, while the top list and the child lists hold the order, so
 * an insert or erase must update both. Simulated user actions and program calls share SelectCaret,
 * which is where the parent hears of a new selection.
 */
#include "platform/ui/tree_ctrl.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "platform/ui/answer_service.h"
#include "platform/ui/image_list.h"
#include "platform/ui/window_internal.h"
#include "platform/win/nocase.h"

namespace {

// One node. Links are handles, not pointers, so a link is followed by a lookup in
// TreeState::items.
struct Item {
    HTREEITEM parent = nullptr;  // nullptr: top level
    std::vector<HTREEITEM> children;
    std::string text;
    int image = 0;
    int selectedImage = 0;
    UINT state = 0;
    LPARAM data = 0;
};

// Per-window data. A handle in items also stands exactly once in the list SiblingsOf gives for its
// parent; Insert and Erase keep this true, and Next relies on it. The caret and firstVisible are
// either null or handles of existing items.
struct TreeState : ControlState {
    std::map<HTREEITEM, Item> items;
    std::vector<HTREEITEM> top;
    HTREEITEM caret = nullptr;
    HTREEITEM firstVisible = nullptr;
    HIMAGELIST images = nullptr;

    // Null and the special TVI_ values are not keys of the map, so they give nullptr just as an
    // erased handle does.
    Item* Find(HTREEITEM h) {
        auto it = items.find(h);
        return it == items.end() ? nullptr : &it->second;
    }
    // The parent must be null or already checked with Find: operator[] would otherwise create an
    // empty item under an unknown handle.
    std::vector<HTREEITEM>& SiblingsOf(HTREEITEM parent) { return parent ? items[parent].children : top; }
};

// The counter is shared by the trees of the process, so two trees do not give out the same handle.
// The first one is 0x100010, the next 0x100020, far from null and from the small negative TVI_
// values.
HTREEITEM NewItemHandle() {
    static std::uintptr_t next = 0x100000;
    next += 0x10;
    return reinterpret_cast<HTREEITEM>(next);
}

bool IsSpecial(HTREEITEM h) {
    return h == TVI_ROOT || h == TVI_FIRST || h == TVI_LAST || h == TVI_SORT;
}

// Copies an item out for a reader. The mask controls the text only; the other fields are written
// whatever it says, and stateMask is left alone.
void Fill(const Item& item, HTREEITEM h, TVITEM& out) {
    out.hItem = h;
    if ((out.mask & TVIF_TEXT) && out.pszText && out.cchTextMax > 0) {
        // One byte is kept for the terminator: with cchTextMax 4, "hello" is copied as "hel" plus
        // the zero.
        const std::size_t n = std::min(item.text.size(), static_cast<std::size_t>(out.cchTextMax - 1));
        std::memcpy(out.pszText, item.text.data(), n);
        out.pszText[n] = '\0';
    }
    out.iImage = item.image;
    out.iSelectedImage = item.selectedImage;
    out.state = item.state;
    out.lParam = item.data;
    out.cChildren = item.children.empty() ? 0 : 1;
}

// Copies in only the fields named by the mask, so a caller can change one property and leave the
// rest. The text is copied into the item, so the caller's buffer need not outlive the call.
void Apply(Item& item, const TVITEM& in) {
    if ((in.mask & TVIF_TEXT) && in.pszText) item.text = in.pszText;
    if (in.mask & TVIF_IMAGE) item.image = in.iImage;
    if (in.mask & TVIF_SELECTEDIMAGE) item.selectedImage = in.iSelectedImage;
    if (in.mask & TVIF_PARAM) item.data = in.lParam;
    // Only bits in stateMask change: state 0x0010 with in.state 0x0020 and stateMask 0x0020
    // becomes 0x0030, keeping bold.
    if (in.mask & TVIF_STATE) item.state = (item.state & ~in.stateMask) | (in.state & in.stateMask);
}

// Adds one item and returns its handle, or null when the parent is unknown. A null parent means
// top level, the same as TVI_ROOT.
HTREEITEM Insert(TreeState& s, const TVINSERTSTRUCT& in) {
    HTREEITEM parent = in.hParent == TVI_ROOT ? nullptr : in.hParent;
    if (parent && !s.Find(parent)) return nullptr;
    Item item;
    item.parent = parent;
    Apply(item, in.item);
    // A new item is never born selected: the bit belongs with the caret, which SelectCaret moves
    // together with it.
    item.state &= ~TVIS_SELECTED;
    std::vector<HTREEITEM>& siblings = s.SiblingsOf(parent);
    // The end is the default place. TVI_LAST, a null hInsertAfter and a handle that is not among
    // these siblings all end up here.
    auto at = siblings.end();
    if (in.hInsertAfter == TVI_FIRST) {
        at = siblings.begin();
    } else if (in.hInsertAfter == TVI_SORT) {
        const std::string key = FoldCase(item.text);
        // Stops at the first sibling that sorts after the new text, so equal texts keep their
        // insertion order. Between "apple" and "Cherry", "Banana" goes before "Cherry". This gives
        // a sorted list only if the siblings were sorted already.
        at = std::find_if(siblings.begin(), siblings.end(),
                          [&](HTREEITEM h) { return FoldCase(s.items[h].text) > key; });
    } else if (in.hInsertAfter && !IsSpecial(in.hInsertAfter)) {
        auto after = std::find(siblings.begin(), siblings.end(), in.hInsertAfter);
        if (after != siblings.end()) at = after + 1;
    }
    const HTREEITEM h = NewItemHandle();
    siblings.insert(at, h);
    // Adding to a std::map does not move existing nodes, so the siblings reference into the
    // parent's item stays valid.
    s.items[h] = std::move(item);
    return h;
}

// Removes an item with its whole subtree, children first, so no child is left with a parent handle
// that no longer exists. An unknown handle is ignored.
void Erase(TreeState& s, HTREEITEM h) {
    Item* item = s.Find(h);
    if (!item) return;
    // Loops over a copy because each recursive call takes its handle out of the real children
    // list.
    for (HTREEITEM child : std::vector<HTREEITEM>(item->children)) Erase(s, child);
    std::erase(s.SiblingsOf(s.items[h].parent), h);
    // Deleting the selected item leaves the tree without a caret; no neighbour takes its place and
    // the parent is not told.
    if (s.caret == h) s.caret = nullptr;
    if (s.firstVisible == h) s.firstVisible = nullptr;
    s.items.erase(h);
}

// Answers a navigation request, with null for "none". Root, caret and first visible are properties
// of the tree, so h is ignored for them.
HTREEITEM Next(TreeState& s, HTREEITEM h, UINT code) {
    switch (code) {
        case TVGN_ROOT:
            return s.top.empty() ? nullptr : s.top.front();
        case TVGN_CARET:
            return s.caret;
        case TVGN_FIRSTVISIBLE:
            // Until an item is set explicitly, or after that item is erased, the first top-level
            // item stands in.
            return s.firstVisible ? s.firstVisible : (s.top.empty() ? nullptr : s.top.front());
        case TVGN_CHILD: {
            // Null and TVI_ROOT act as an invisible parent of the top level, so a walk over the
            // tree can start from either.
            if (!h || h == TVI_ROOT) return s.top.empty() ? nullptr : s.top.front();
            Item* item = s.Find(h);
            return item && !item->children.empty() ? item->children.front() : nullptr;
        }
        case TVGN_PARENT: {
            Item* item = s.Find(h);
            return item ? item->parent : nullptr;
        }
        case TVGN_NEXT:
        case TVGN_PREVIOUS: {
            Item* item = s.Find(h);
            if (!item) return nullptr;
            // Siblings are found by a linear search of the parent's list, so stepping through a
            // long list costs more per step than reading the list in order.
            const std::vector<HTREEITEM>& sib = s.SiblingsOf(item->parent);
            auto it = std::find(sib.begin(), sib.end(), h);
            if (code == TVGN_NEXT) return it + 1 < sib.end() ? *(it + 1) : nullptr;
            return it > sib.begin() ? *(it - 1) : nullptr;
        }
        default:
            return nullptr;
    }
}

// Moves the caret and tells the parent, whoever asked for the change.
BOOL SelectCaret(HWND h, TreeState& s, HTREEITEM item, UINT action) {
    // Null is allowed and clears the selection; an unknown handle changes nothing.
    if (item && !s.Find(item)) return FALSE;
    const HTREEITEM old = s.caret;
    // Selecting the current item again succeeds without a notification.
    if (old == item) return TRUE;
    if (Item* o = s.Find(old)) o->state &= ~TVIS_SELECTED;
    s.caret = item;
    if (Item* n = s.Find(item)) {
        n->state |= TVIS_SELECTED;
        // Opens the ancestors so that the new caret is not hidden in a collapsed branch; the
        // item's own expanded bit stays as it was.
        for (HTREEITEM p = n->parent; p; p = s.items[p].parent) s.items[p].state |= TVIS_EXPANDED;
    }
    InvalidateRect(h, nullptr, TRUE);
    // The change is complete before the parent is told, so a handler that asks for the selection
    // gets the new item. The masks in nm are 0, so Fill supplies handles, state, images and data
    // but no text; a handler must fetch the text by handle.
    NMTREEVIEW nm;
    nm.action = action;
    nm.itemOld.hItem = old;
    if (Item* o = s.Find(old)) Fill(*o, old, nm.itemOld);
    nm.itemNew.hItem = item;
    if (Item* n = s.Find(item)) Fill(*n, item, nm.itemNew);
    // The tree state is not touched after this call, since the handler may destroy the window.
    NotifyParent(h, TVN_SELCHANGED, &nm.hdr);
    return TRUE;
}

BOOL Expand(TreeState& s, HTREEITEM item, UINT code) {
    Item* i = s.Find(item);
    if (!i) return FALSE;
    // Codes are compared whole, not as bits: TVE_TOGGLE is 3, which contains both TVE_COLLAPSE (1)
    // and TVE_EXPAND (2). Another code leaves the state alone and still returns TRUE.
    if (code == TVE_EXPAND)
        i->state |= TVIS_EXPANDED;
    else if (code == TVE_COLLAPSE)
        i->state &= ~TVIS_EXPANDED;
    else if (code == TVE_TOGGLE)
        i->state ^= TVIS_EXPANDED;
    return TRUE;
}

// What the user does with an item: a click, a double click, a right click.
LRESULT TreeUserAction(HWND h, TreeState& s, UINT message, HTREEITEM item) {
    switch (message) {
        case ZUI_USER_SELECT_ITEM:
            SetFocus(h);
            return SelectCaret(h, s, item, TVC_BYMOUSE);
        case ZUI_USER_DBLCLK_ITEM: {
            if (!s.Find(item)) return FALSE;
            SetFocus(h);
            // Selection comes before NM_DBLCLK, so the handler can ask for the selected item to
            // learn which one was meant.
            SelectCaret(h, s, item, TVC_BYMOUSE);
            NMHDR nm;
            // A nonzero answer from the parent suppresses the default toggle. IsWindow is tested
            // after the handler has run because s is gone if the handler destroyed the tree; if it
            // only deleted the item, Expand finds nothing.
            if (!NotifyParent(h, NM_DBLCLK, &nm) && IsWindow(h)) Expand(s, item, TVE_TOGGLE);
            return TRUE;
        }
        case ZUI_USER_RCLICK_ITEM: {
            NMHDR nm;
            // A right click leaves the selection alone. The context menu follows only if the
            // parent answers 0 and the window still exists.
            if (!NotifyParent(h, NM_RCLICK, &nm) && IsWindow(h)) {
                POINT pt;
                GetCursorPos(&pt);
                // The cursor position is packed as two 16-bit words, x low and y high: (300, 200)
                // gives 200 * 65536 + 300 = 13107500.
                SendMessage(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h),
                            MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)));
            }
            return TRUE;
        }
        default:
            return FALSE;
    }
}

}  // namespace

// Handles the messages of one tree window and passes the rest to DefWindowProc.
LRESULT TreeViewClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    TreeState& s = *StateOf<TreeState>(h);
    // Meaningful only for messages that carry a handle in lParam. For insert, get and set, lParam
    // is a pointer to a record and this value is not used.
    const HTREEITEM item = reinterpret_cast<HTREEITEM>(lParam);
    switch (message) {
        case TVM_INSERTITEM: {
            const auto* in = reinterpret_cast<const TVINSERTSTRUCT*>(lParam);
            InvalidateRect(h, nullptr, TRUE);
            return in ? reinterpret_cast<LRESULT>(Insert(s, *in)) : 0;
        }
        case TVM_DELETEITEM:
            InvalidateRect(h, nullptr, TRUE);
            // A null handle empties the whole tree just as TVI_ROOT does, so a caller holding a
            // possibly null handle must test it first.
            if (item == TVI_ROOT || !item) {
                for (HTREEITEM t : std::vector<HTREEITEM>(s.top)) Erase(s, t);
                return TRUE;
            }
            if (!s.Find(item)) return FALSE;
            Erase(s, item);
            return TRUE;
        case TVM_GETNEXTITEM:
            return reinterpret_cast<LRESULT>(Next(s, item, static_cast<UINT>(wParam)));
        case TVM_GETCOUNT:
            // Counts items at every level, including those in collapsed branches.
            return static_cast<LRESULT>(s.items.size());
        case TVM_GETITEM: {
            auto* out = reinterpret_cast<TVITEM*>(lParam);
            Item* i = out ? s.Find(out->hItem) : nullptr;
            if (!i) return FALSE;
            Fill(*i, out->hItem, *out);
            return TRUE;
        }
        case TVM_SETITEM: {
            const auto* in = reinterpret_cast<const TVITEM*>(lParam);
            Item* i = in ? s.Find(in->hItem) : nullptr;
            if (!i) return FALSE;
            Apply(*i, *in);
            InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        }
        case TVM_EXPAND:
            return Expand(s, item, static_cast<UINT>(wParam));
        case TVM_ENSUREVISIBLE: {
            Item* i = s.Find(item);
            if (!i) return FALSE;
            // Only ancestors are expanded: for C under B under A, this opens A and B but not C.
            // The first visible item does not move.
            for (HTREEITEM p = i->parent; p; p = s.items[p].parent) s.items[p].state |= TVIS_EXPANDED;
            return TRUE;
        }
        case TVM_SELECTITEM:
            if (wParam == TVGN_FIRSTVISIBLE) {
                if (item && !s.Find(item)) return FALSE;
                // Null goes back to the default, the first top-level item.
                s.firstVisible = item;
                return TRUE;
            }
            return wParam == TVGN_CARET ? SelectCaret(h, s, item, TVC_UNKNOWN) : FALSE;
        case TVM_SETIMAGELIST:
            // One list is kept whatever wParam says. Only the handle is stored, and the previous
            // one is returned to the caller.
            return reinterpret_cast<LRESULT>(std::exchange(s.images, reinterpret_cast<HIMAGELIST>(lParam)));
        case TVM_GETIMAGELIST:
            return reinterpret_cast<LRESULT>(s.images);
        case ZUI_USER_SELECT_ITEM:
        case ZUI_USER_DBLCLK_ITEM:
        case ZUI_USER_RCLICK_ITEM:
            return TreeUserAction(h, s, message, item);
        case WM_GETDLGCODE:
            // Asks a dialog to leave arrow keys and characters to the tree instead of using them
            // for its own navigation.
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        default:
            return DefWindowProc(h, message, wParam, lParam);
    }
}

const CRuntimeClass* CTreeCtrl::GetThisClass() {
    // Built on first use, after the base class record it points to; the address stays the same
    // afterwards.
    static const CRuntimeClass c{"CTreeCtrl", CWnd::GetThisClass()};
    return &c;
}
const CRuntimeClass* CTreeCtrl::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysTreeView32", "", style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCT* insert) {
    return reinterpret_cast<HTREEITEM>(
        ::SendMessage(m_hWnd, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(insert)));
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, HTREEITEM parent, HTREEITEM after) {
    return InsertItem(text, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, int image, int selectedImage, HTREEITEM parent,
                                HTREEITEM after) {
    TVINSERTSTRUCT in;
    in.hParent = parent;
    in.hInsertAfter = after;
    in.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    // The cast is needed because pszText also serves as an output buffer; on insert it is only
    // read.
    in.item.pszText = const_cast<char*>(text.c_str());
    in.item.iImage = image;
    in.item.iSelectedImage = selectedImage;
    return InsertItem(&in);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)));
}
BOOL CTreeCtrl::DeleteAllItems() {
    return DeleteItem(TVI_ROOT);
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
    return reinterpret_cast<HTREEITEM>(
        ::SendMessage(m_hWnd, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

UINT CTreeCtrl::GetCount() const {
    return static_cast<UINT>(::SendMessage(m_hWnd, TVM_GETCOUNT));
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
    char buffer[1024];
    TVITEM tv;
    tv.mask = TVIF_TEXT | TVIF_HANDLE;
    tv.hItem = item;
    tv.pszText = buffer;
    // The size includes the terminator, so at most 1023 bytes of text come back. A missing item
    // gives an empty string, as does an item without text.
    tv.cchTextMax = sizeof buffer;
    buffer[0] = '\0';
    return ::SendMessage(m_hWnd, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&tv)) ? std::string(buffer)
                                                                                : std::string();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const std::string& text) {
    TVITEM tv;
    tv.mask = TVIF_TEXT | TVIF_HANDLE;
    tv.hItem = item;
    tv.pszText = const_cast<char*>(text.c_str());
    return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&tv)));
}

LPARAM CTreeCtrl::GetItemData(HTREEITEM item) const {
    TVITEM tv;
    tv.mask = TVIF_PARAM | TVIF_HANDLE;
    tv.hItem = item;
    // 0 can mean a missing item or stored data of 0.
    return ::SendMessage(m_hWnd, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&tv)) ? tv.lParam : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, LPARAM data) {
    TVITEM tv;
    tv.mask = TVIF_PARAM | TVIF_HANDLE;
    tv.hItem = item;
    tv.lParam = data;
    return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&tv)));
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
    TVITEM tv;
    tv.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    tv.hItem = item;
    // On failure the caller's two variables keep their values.
    if (!::SendMessage(m_hWnd, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&tv))) return FALSE;
    image = tv.iImage;
    selectedImage = tv.iSelectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
    TVITEM tv;
    tv.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    tv.hItem = item;
    tv.iImage = image;
    tv.iSelectedImage = selectedImage;
    return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&tv)));
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    TVITEM tv;
    tv.mask = TVIF_STATE | TVIF_HANDLE;
    tv.hItem = item;
    // The window returns the full state, so the mask is applied here.
    return ::SendMessage(m_hWnd, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&tv)) ? tv.state & mask : 0;
}

// Bits in mask take their value from state: state 0 with mask TVIS_BOLD removes bold and keeps the
// rest.
BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
    TVITEM tv;
    tv.mask = TVIF_STATE | TVIF_HANDLE;
    tv.hItem = item;
    tv.state = state;
    tv.stateMask = mask;
    return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&tv)));
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_EXPAND, code, reinterpret_cast<LPARAM>(item)));
}
BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item)));
}
BOOL CTreeCtrl::Select(HTREEITEM item, UINT code) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_SELECTITEM, code, reinterpret_cast<LPARAM>(item)));
}

CImageList* CTreeCtrl::SetImageList(CImageList* list, int which) {
    HIMAGELIST old = reinterpret_cast<HIMAGELIST>(
        ::SendMessage(m_hWnd, TVM_SETIMAGELIST, static_cast<WPARAM>(which),
                      reinterpret_cast<LPARAM>(list ? list->GetSafeHandle() : nullptr)));
    return CImageList::FromHandle(old);
}

HIMAGELIST CTreeCtrl::GetImageList(int which) const {
    return reinterpret_cast<HIMAGELIST>(::SendMessage(m_hWnd, TVM_GETIMAGELIST, static_cast<WPARAM>(which)));
}

// Tree views: items with text, images, state (bold), item data and ordered children.
// Selecting an item (by the user or by SelectItem) sends TVN_SELCHANGED; deleting items
// sends nothing; a user's double click sends NM_DBLCLK and then expands or collapses,
// a right click NM_RCLICK and, when its handler answers 0, WM_CONTEXTMENU. TVI_SORT
// inserts among the siblings by text ignoring case.
#pragma once

#include <string>

#include "platform/ui/window.h"
#include "platform/win/export.h"

class CImageList;

// Marker values to compare with, never to dereference. They are const rather than constexpr
// because reinterpret_cast is not allowed in a constant expression.
inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<INT_PTR>(-0x10000));
inline const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<INT_PTR>(-0x0FFFF));
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<INT_PTR>(-0x0FFFE));
inline const HTREEITEM TVI_SORT = reinterpret_cast<HTREEITEM>(static_cast<INT_PTR>(-0x0FFFD));

// Bits of TVITEM::mask. On a write they choose the fields to store; on a read only TVIF_TEXT makes
// a difference. TVIF_HANDLE is not tested: hItem is used regardless.
inline constexpr UINT TVIF_TEXT = 0x0001;
inline constexpr UINT TVIF_IMAGE = 0x0002;
inline constexpr UINT TVIF_PARAM = 0x0004;
inline constexpr UINT TVIF_STATE = 0x0008;
inline constexpr UINT TVIF_HANDLE = 0x0010;
inline constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;
// Bits of an item's state, combined freely. TVIS_SELECTED goes with the caret, so selection is
// changed through SelectItem.
inline constexpr UINT TVIS_SELECTED = 0x0002;
inline constexpr UINT TVIS_BOLD = 0x0010;
inline constexpr UINT TVIS_EXPANDED = 0x0020;

// Relations for GetNextItem. Select accepts just TVGN_CARET and TVGN_FIRSTVISIBLE and returns
// FALSE for the others.
inline constexpr UINT TVGN_ROOT = 0x0;
inline constexpr UINT TVGN_NEXT = 0x1;
inline constexpr UINT TVGN_PREVIOUS = 0x2;
inline constexpr UINT TVGN_PARENT = 0x3;
inline constexpr UINT TVGN_CHILD = 0x4;
inline constexpr UINT TVGN_FIRSTVISIBLE = 0x5;
inline constexpr UINT TVGN_CARET = 0x9;

inline constexpr UINT TVE_COLLAPSE = 0x1;
inline constexpr UINT TVE_EXPAND = 0x2;
inline constexpr UINT TVE_TOGGLE = 0x3;
inline constexpr int TVSIL_NORMAL = 0;
// Reported in NMTREEVIEW::action: TVC_BYMOUSE for a user's click or double click, TVC_UNKNOWN for
// a selection made through Select.
inline constexpr UINT TVC_UNKNOWN = 0;
inline constexpr UINT TVC_BYMOUSE = 1;

// Where a message takes both an item and a code, the code travels in wParam and the handle in
// lParam.
inline constexpr UINT TVM_INSERTITEM = 0x1100;
inline constexpr UINT TVM_DELETEITEM = 0x1101;
inline constexpr UINT TVM_EXPAND = 0x1102;
inline constexpr UINT TVM_GETCOUNT = 0x1105;
inline constexpr UINT TVM_SETIMAGELIST = 0x1109;
inline constexpr UINT TVM_GETIMAGELIST = 0x1108;
inline constexpr UINT TVM_GETNEXTITEM = 0x110A;
inline constexpr UINT TVM_SELECTITEM = 0x110B;
inline constexpr UINT TVM_GETITEM = 0x110C;
inline constexpr UINT TVM_SETITEM = 0x110D;
inline constexpr UINT TVM_ENSUREVISIBLE = 0x1114;

// Negative codes stored unsigned: -402 becomes 0xFFFFFE6E in 32 bits, so compare with the constant
// and not with a plain negative number.
inline constexpr UINT TVN_SELCHANGED = static_cast<UINT>(-402);
inline constexpr UINT TVN_ITEMEXPANDED = static_cast<UINT>(-406);

// One record for both directions: hItem names the item, and the caller sets mask before sending.
struct TVITEM {
    UINT mask = 0;
    HTREEITEM hItem = nullptr;
    UINT state = 0;
    // Used when writing only: the state bits that may change. Left at 0, a write with TVIF_STATE
    // changes nothing.
    UINT stateMask = 0;
    char* pszText = nullptr;  // in: the text; out: a buffer of cchTextMax bytes
    int cchTextMax = 0;
    int iImage = 0;
    int iSelectedImage = 0;
    // A flag, 0 or 1, not a number of children. It is filled on a read and ignored on a write.
    int cChildren = 0;
    LPARAM lParam = 0;
};

// With both handles left null the item is added at the end of the top level.
struct TVINSERTSTRUCT {
    HTREEITEM hParent = nullptr;
    HTREEITEM hInsertAfter = nullptr;
    TVITEM item;
};

// Sent with TVN_SELCHANGED. The items carry no text, and itemOld.hItem is null when nothing was
// selected before.
struct NMTREEVIEW {
    NMHDR hdr;
    UINT action = 0;
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag;
};

// A thin wrapper over a tree window: the items live with the window, so the methods need a created
// one. Failures come back as null, FALSE, 0 or an empty string.
class ZEV_API CTreeCtrl : public CWnd {
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    HTREEITEM InsertItem(const TVINSERTSTRUCT* insert);
    HTREEITEM InsertItem(const std::string& text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(const std::string& text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    // Takes the item's descendants with it, and their handles become invalid too. Null deletes
    // everything.
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
    HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
    UINT GetCount() const;
    // For a null handle this tells whether the tree has any items.
    BOOL ItemHasChildren(HTREEITEM item) const { return GetChildItem(item) ? TRUE : FALSE; }

    std::string GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, const std::string& text);
    LPARAM GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, LPARAM data);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);

    BOOL Expand(HTREEITEM item, UINT code);
    BOOL EnsureVisible(HTREEITEM item);
    BOOL Select(HTREEITEM item, UINT code);
    // Null clears the selection. The parent's handler runs before this returns.
    BOOL SelectItem(HTREEITEM item) { return Select(item, TVGN_CARET); }
    BOOL SelectSetFirstVisible(HTREEITEM item) { return Select(item, TVGN_FIRSTVISIBLE); }
    CImageList* SetImageList(CImageList* list, int which);
    HIMAGELIST GetImageList(int which) const;
};

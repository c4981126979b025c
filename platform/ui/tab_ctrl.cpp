/*
 * Keeps a row of tabs per window and answers the TCM_ messages that read or change it. The
 * CTabCtrl methods hold no tab data; they pack their arguments into messages, and TabClassProc
 * does the work on the window's TabState. Texts, images and item data pass through ApplyTabItem
 * and FillTabItem, which touch only the fields the mask names. The current tab is kept as an
 * index, so inserting and deleting have to move it along with its tab.
 */
#include "platform/ui/tab_ctrl.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/ui/window_internal.h"
#include "platform/win/utf8.h"

namespace {

struct Tab {
    std::string text;
    int image = -1;
    LPARAM data = 0;
};

// The rule for current: -1 for no selection, otherwise an index into tabs. Every change to the
// list has to restore it before the message returns.
struct TabState : ControlState {
    std::vector<Tab> tabs;
    int current = -1;

    // One comparison rejects both ends: the wrappers widen a negative int with its sign, so -1
    // arrives as the largest WPARAM and is not below any tab count.
    bool Valid(WPARAM index) const { return static_cast<std::size_t>(index) < tabs.size(); }
};

// Fields outside the mask keep their values, which lets TCM_SETITEM change an image without losing
// the text. The text is copied, so the caller's buffer may go after the call. A null pszText
// leaves the old text even with TCIF_TEXT set.
void ApplyTabItem(Tab& tab, const TCITEM& in) {
    if ((in.mask & TCIF_TEXT) && in.pszText) tab.text = in.pszText;
    if (in.mask & TCIF_IMAGE) tab.image = in.iImage;
    if (in.mask & TCIF_PARAM) tab.data = in.lParam;
}

void FillTabItem(const Tab& tab, TCITEM& out) {
    if ((out.mask & TCIF_TEXT) && out.pszText && out.cchTextMax > 0) {
        // One byte is held back for the terminator: a cchTextMax of 4 gives CutUtf8 a limit of 3.
        const std::string_view text = CutUtf8(tab.text, static_cast<std::size_t>(out.cchTextMax - 1));
        std::memcpy(out.pszText, text.data(), text.size());
        out.pszText[text.size()] = '\0';
    }
    if (out.mask & TCIF_IMAGE) out.iImage = tab.image;
    if (out.mask & TCIF_PARAM) out.lParam = tab.data;
}

LONG TabWidth(const Tab& tab) {
    // Counts characters, not UTF-8 bytes: "Öl" has three bytes but two characters, so its width is
    // 2 * 6 + 2 * 6 = 24.
    const auto chars = static_cast<LONG>(Utf8ToUtf32(tab.text).size());
    return 2 * CTabCtrl::kTabMargin + chars * CTabCtrl::kTabCharWidth;
}

LRESULT InsertTab(HWND h, TabState& s, WPARAM wParam, const TCITEM* in) {
    // Back to signed, so that a negative index is refused instead of being clamped to the end like
    // other large values. With three tabs, index 9 is inserted at 3, and 3 is returned.
    const auto index = static_cast<INT_PTR>(wParam);
    if (!in || index < 0) return -1;
    const std::size_t at = std::min(static_cast<std::size_t>(index), s.tabs.size());
    Tab tab;
    ApplyTabItem(tab, *in);
    s.tabs.insert(s.tabs.begin() + static_cast<std::ptrdiff_t>(at), std::move(tab));
    // A tab put at or before the current one pushes it right: with current 1, inserting at 1 makes
    // it 2, while inserting at 2 leaves it. If nothing is selected, -1 is below every position and
    // stays.
    if (s.tabs.size() == 1)
        s.current = 0;
    else if (s.current >= static_cast<int>(at))
        ++s.current;
    InvalidateRect(h, nullptr, TRUE);
    return static_cast<LRESULT>(at);
}

// A user's click on a tab: the parent may keep the old one.
LRESULT UserSelectTab(HWND h, TabState& s, WPARAM index) {
    // -1 means the click could not happen. A click that the parent refuses still answers 0, as
    // does one on the current tab, which notifies nobody.
    if (!s.Valid(index) || !IsWindowEnabled(h)) return -1;
    if (static_cast<int>(index) == s.current) return 0;
    NMHDR asking;
    if (NotifyParent(h, TCN_SELCHANGING, &asking)) return 0;
    // The parent's handler may have destroyed the control or deleted tabs. The window is tested
    // first because s is that window's own state.
    if (!IsWindow(h) || !s.Valid(index)) return 0;
    // Set before TCN_SELCHANGE, so a parent that asks for the selection there gets the new tab;
    // during TCN_SELCHANGING it still gets the old one. Nothing reads s after the last
    // notification.
    s.current = static_cast<int>(index);
    InvalidateRect(h, nullptr, TRUE);
    NMHDR changed;
    NotifyParent(h, TCN_SELCHANGE, &changed);
    return 0;
}

}  // namespace

LRESULT TabClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    TabState& s = *StateOf<TabState>(h);
    switch (message) {
        case TCM_INSERTITEM:
            return InsertTab(h, s, wParam, reinterpret_cast<const TCITEM*>(lParam));
        case TCM_DELETEITEM: {
            if (!s.Valid(wParam)) return FALSE;
            const int index = static_cast<int>(wParam);
            s.tabs.erase(s.tabs.begin() + index);
            // Tabs behind the deleted one move down by one: with current 3, deleting tab 1 makes
            // it 2.
            if (s.current == index)
                s.current = -1;
            else if (s.current > index)
                --s.current;
            InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        }
        case TCM_DELETEALLITEMS:
            s.tabs.clear();
            s.current = -1;
            InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        case TCM_GETITEMCOUNT:
            return static_cast<LRESULT>(s.tabs.size());
        case TCM_GETITEM: {
            auto* out = reinterpret_cast<TCITEM*>(lParam);
            if (!out || !s.Valid(wParam)) return FALSE;
            FillTabItem(s.tabs[wParam], *out);
            return TRUE;
        }
        case TCM_SETITEM: {
            const auto* in = reinterpret_cast<const TCITEM*>(lParam);
            if (!in || !s.Valid(wParam)) return FALSE;
            ApplyTabItem(s.tabs[wParam], *in);
            InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        }
        case TCM_GETITEMRECT: {
            auto* out = reinterpret_cast<RECT*>(lParam);
            if (!out || !s.Valid(wParam)) return FALSE;
            LONG left = 0;
            // The left edge is the sum of the widths before the tab. With texts of two and four
            // characters the widths are 24 and 36, so the second tab gets {24, 0, 60, 20}.
            for (std::size_t i = 0; i < wParam; ++i) left += TabWidth(s.tabs[i]);
            *out = RECT{left, 0, left + TabWidth(s.tabs[wParam]), CTabCtrl::kTabHeight};
            return TRUE;
        }
        case TCM_GETCURSEL:
            return s.current;
        case TCM_SETCURSEL: {
            const int previous = s.current;
            s.current = s.Valid(wParam) ? static_cast<int>(wParam) : -1;
            if (s.current != previous) InvalidateRect(h, nullptr, TRUE);
            return previous;
        }
        case ZUI_USER_SELECT_TAB:
            return UserSelectTab(h, s, wParam);
        case WM_GETDLGCODE:
            // Tells the dialog manager to leave the arrow keys to this control.
            return DLGC_WANTARROWS;
        default:
            return DefWindowProc(h, message, wParam, lParam);
    }
}

const CRuntimeClass* CTabCtrl::GetThisClass() {
    static const CRuntimeClass c{"CTabCtrl", CWnd::GetThisClass()};
    return &c;
}
const CRuntimeClass* CTabCtrl::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysTabControl32", "", style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int item, const std::string& text) {
    TCITEM tab;
    tab.mask = TCIF_TEXT;
    // The cast is sound because inserting only reads pszText, and the string outlives the call
    // since SendMessage returns after the tab has its copy.
    tab.pszText = const_cast<char*>(text.c_str());
    return InsertItem(item, &tab);
}
LONG CTabCtrl::InsertItem(int item, const TCITEM* tab) {
    // Widening through INT_PTR keeps the sign where WPARAM is wider than int; InsertTab relies on
    // it to refuse -1.
    return static_cast<LONG>(::SendMessage(m_hWnd, TCM_INSERTITEM,
                                           static_cast<WPARAM>(static_cast<INT_PTR>(item)),
                                           reinterpret_cast<LPARAM>(tab)));
}
BOOL CTabCtrl::DeleteItem(int item) {
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, TCM_DELETEITEM, static_cast<WPARAM>(static_cast<INT_PTR>(item))));
}
BOOL CTabCtrl::DeleteAllItems() {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TCM_DELETEALLITEMS));
}
int CTabCtrl::GetItemCount() const {
    return static_cast<int>(::SendMessage(m_hWnd, TCM_GETITEMCOUNT));
}
BOOL CTabCtrl::GetItem(int item, TCITEM* tab) const {
    return static_cast<BOOL>(::SendMessage(
        m_hWnd, TCM_GETITEM, static_cast<WPARAM>(static_cast<INT_PTR>(item)), reinterpret_cast<LPARAM>(tab)));
}
BOOL CTabCtrl::SetItem(int item, const TCITEM* tab) {
    return static_cast<BOOL>(::SendMessage(
        m_hWnd, TCM_SETITEM, static_cast<WPARAM>(static_cast<INT_PTR>(item)), reinterpret_cast<LPARAM>(tab)));
}
// Texts are cut to fit the 512 byte buffer, terminator included. Longer ones need GetItem with a
// larger buffer.
std::string CTabCtrl::GetItemText(int item) const {
    char buffer[512] = {};
    TCITEM tab;
    tab.mask = TCIF_TEXT;
    tab.pszText = buffer;
    tab.cchTextMax = sizeof buffer;
    return GetItem(item, &tab) ? std::string(buffer) : std::string();
}
int CTabCtrl::GetCurSel() const {
    return static_cast<int>(::SendMessage(m_hWnd, TCM_GETCURSEL));
}
int CTabCtrl::SetCurSel(int item) {
    return static_cast<int>(
        ::SendMessage(m_hWnd, TCM_SETCURSEL, static_cast<WPARAM>(static_cast<INT_PTR>(item))));
}
BOOL CTabCtrl::GetItemRect(int item, RECT* rect) const {
    return static_cast<BOOL>(::SendMessage(m_hWnd, TCM_GETITEMRECT,
                                           static_cast<WPARAM>(static_cast<INT_PTR>(item)),
                                           reinterpret_cast<LPARAM>(rect)));
}

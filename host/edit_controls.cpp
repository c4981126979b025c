#include "host/edit_controls.h"

#include <deque>
#include <functional>
#include <sstream>

#include "platform/gridctrl/grid_ctrl.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/list_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/tree_ctrl.h"

namespace {

bool IsListClass(const std::string& cls) {
    return cls == "ComboBox" || cls == "ListBox";
}

// Controls whose own text is what a person types or picks: they are named by their label.
bool IsLabelled(const std::string& cls) {
    return cls == "Edit" || IsListClass(cls) || cls == "msctls_updown32" || cls == "SysTreeView32";
}

bool SameText(const std::string& shown, const std::string& wanted) {
    if (shown == wanted) return true;
    // "Breite:" is named "Breite" too
    return !shown.empty() && shown.back() == ':' && shown.compare(0, shown.size() - 1, wanted) == 0 &&
           shown.size() - 1 == wanted.size();
}

HWND FirstChild(HWND window) {
    return GetWindow(window, GW_CHILD);
}
HWND Next(HWND window) {
    return GetWindow(window, GW_HWNDNEXT);
}

// Depth first over the descendants; `visit` returns true to stop.
bool Walk(HWND root, const std::function<bool(HWND)>& visit) {
    for (HWND child = FirstChild(root); child; child = Next(child)) {
        if (visit(child) || Walk(child, visit)) return true;
    }
    return false;
}

}  // namespace

std::string PlainText(HWND window) {
    std::string text;
    const std::string raw = GetWindowText(window);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '&' && i + 1 < raw.size()) {
            ++i;  // "&&" is one "&"; "&x" is x
        }
        text += raw[i];
    }
    return text;
}

HWND FindEditControl(HWND root, const SEditTarget& target, std::string& error) {
    HWND visible = nullptr, hidden = nullptr;
    const auto take = [&](HWND h) {
        if (IsWindowVisible(h)) {
            visible = h;
            return true;
        }
        if (!hidden) hidden = h;
        return false;
    };
    if (target.id) {
        Walk(root, [&](HWND h) { return GetDlgCtrlID(h) == *target.id && take(h); });
    } else {
        Walk(root, [&](HWND h) {
            const std::string cls = GetClassName(h);
            // a static text is the label of what follows it, not a control of its own
            if (cls == "Static") return false;
            // nor is a group box's title
            if (cls == "Button" && (GetWindowStyle(h) & BS_TYPEMASK) == BS_GROUPBOX) return false;
            if (!IsLabelled(cls)) return SameText(PlainText(h), target.text) && take(h);
            // the label is the control before it in its parent's order
            HWND before = nullptr;
            for (HWND c = FirstChild(GetParent(h)); c && c != h; c = Next(c)) before = c;
            return before && GetClassName(before) == "Static" && SameText(PlainText(before), target.text) &&
                   take(h);
        });
    }
    if (visible) return visible;
    const std::string name = target.id ? "#" + std::to_string(*target.id) : "\"" + target.text + "\"";
    error = hidden ? "the control " + name + " is hidden" : "no control " + name + " on the page";
    return nullptr;
}

HWND FindChildOfClass(HWND root, const std::string& className) {
    std::deque<HWND> queue{root};
    while (!queue.empty()) {
        const HWND h = queue.front();
        queue.pop_front();
        for (HWND child = FirstChild(h); child; child = Next(child)) {
            if (!IsWindowVisible(child)) continue;
            if (GetClassName(child) == className) return child;
            queue.push_back(child);
        }
    }
    return nullptr;
}

HWND FindTabRow(HWND root) {
    return FindChildOfClass(root, "SysTabControl32");
}

std::vector<std::string> TabTitles(HWND tabRow) {
    std::vector<std::string> titles;
    const auto count = static_cast<int>(SendMessage(tabRow, TCM_GETITEMCOUNT));
    for (int i = 0; i < count; ++i) {
        char buffer[512] = {};
        TCITEM tab;
        tab.mask = TCIF_TEXT;
        tab.pszText = buffer;
        tab.cchTextMax = sizeof buffer;
        SendMessage(tabRow, TCM_GETITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab));
        titles.emplace_back(buffer);
    }
    return titles;
}

int CurrentTab(HWND tabRow) {
    return static_cast<int>(SendMessage(tabRow, TCM_GETCURSEL));
}

std::optional<int> FindTab(HWND tabRow, const SEditTarget& target) {
    const std::vector<std::string> titles = TabTitles(tabRow);
    if (target.id) {
        if (*target.id < static_cast<int>(titles.size())) return *target.id;
        return std::nullopt;
    }
    for (std::size_t i = 0; i < titles.size(); ++i)
        if (titles[i] == target.text) return static_cast<int>(i);
    return std::nullopt;
}

CGridCtrl* GridOf(HWND window) {
    return dynamic_cast<CGridCtrl*>(CWnd::FromHandle(window));
}

namespace {

std::optional<int> FindPart(const SEditCellPart& part, int count,
                            const std::function<std::string(int)>& title) {
    if (part.number) {
        if (*part.number < count) return *part.number;
        return std::nullopt;
    }
    for (int i = 0; i < count; ++i)
        if (title(i) == part.title) return i;
    return std::nullopt;
}

}  // namespace

std::optional<int> FindGridRow(const CGridCtrl& grid, const SEditCellPart& row) {
    return FindPart(row, grid.GetRowCount(), [&](int r) { return grid.GetItemText(r, 0); });
}

std::optional<int> FindGridColumn(const CGridCtrl& grid, const SEditCellPart& col) {
    return FindPart(col, grid.GetColumnCount(), [&](int c) { return grid.GetItemText(0, c); });
}

std::vector<std::string> ListEntries(HWND list, int* selected) {
    const bool combo = GetClassName(list) == "ComboBox";
    const auto count = static_cast<int>(SendMessage(list, combo ? CB_GETCOUNT : LB_GETCOUNT));
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i) {
        std::string text;
        SendMessage(list, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(i),
                    reinterpret_cast<LPARAM>(&text));
        entries.push_back(std::move(text));
    }
    if (selected) *selected = static_cast<int>(SendMessage(list, combo ? CB_GETCURSEL : LB_GETCURSEL));
    return entries;
}

namespace {

HTREEITEM TreeNext(HWND tree, HTREEITEM item, UINT code) {
    return CUiDriver::TreeItem(tree, item, code);
}

// Trees are as deep as the program makes them; the listing stops well before the stack would.
constexpr int kMaxTreeDepth = 64;

void CollectTree(HWND tree, HTREEITEM first, int depth, HTREEITEM selected, std::vector<STreeLine>& out) {
    if (depth > kMaxTreeDepth) return;
    for (HTREEITEM h = first; h; h = TreeNext(tree, h, TVGN_NEXT)) {
        out.push_back({CUiDriver::TreeItemText(tree, h), depth, h == selected});
        CollectTree(tree, TreeNext(tree, h, TVGN_CHILD), depth + 1, selected, out);
    }
}

void DumpWindow(HWND window, int depth, std::ostringstream& out) {
    const bool visible = (GetWindowStyle(window) & WS_VISIBLE) != 0;
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << GetDlgCtrlID(window) << ' '
        << GetClassName(window) << " \"" << GetWindowText(window) << '"';
    if (!visible) out << " hidden";
    if (!IsWindowEnabled(window)) out << " disabled";
    if (window == GetFocus()) {
        out << " focused";
        // a grid names the cell that has the focus by its row and column
        if (const CGridCtrl* grid = GridOf(window)) {
            const CCellID cell = grid->GetFocusCell();
            if (cell.row >= 0 && cell.col >= 0) out << " cell " << cell.row << ' ' << cell.col;
        }
    }
    out << '\n';
    // the controls of a hidden page are not on the page a person sees
    if (!visible) return;
    for (HWND child = FirstChild(window); child; child = Next(child)) DumpWindow(child, depth + 1, out);
}

}  // namespace

std::vector<STreeLine> TreeLines(HWND tree) {
    std::vector<STreeLine> lines;
    CollectTree(tree, TreeNext(tree, nullptr, TVGN_ROOT), 0, TreeNext(tree, nullptr, TVGN_CARET), lines);
    return lines;
}

std::string DumpVisiblePage(HWND root) {
    std::ostringstream out;
    if (IsWindow(root)) DumpWindow(root, 0, out);
    return out.str();
}

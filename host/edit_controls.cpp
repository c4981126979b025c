#include "host/edit_controls.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <sstream>

#include "platform/gridctrl/grid_ctrl.h"
#include "platform/gridctrl/in_place_editors.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/ddx.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_ctrl.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/tree_ctrl.h"

namespace {

bool IsListClass(const std::string& cls) {
    return cls == "ComboBox" || cls == "ListBox" || cls == "SysListView32";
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
            // the label is the control before it in its parent's order, or the label its
            // messages name it by (a group box's title: "Erste Seitennummer")
            HWND before = nullptr;
            for (HWND c = FirstChild(GetParent(h)); c && c != h; c = Next(c)) before = c;
            const bool labelled =
                (before && GetClassName(before) == "Static" && SameText(PlainText(before), target.text)) ||
                SameText(FieldLabel(h), target.text);
            return labelled && take(h);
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

bool AnyGridEditing(HWND root, bool anyOpen) {
    return Walk(root, [anyOpen](HWND h) {
        const CGridCtrl* grid = GridOf(h);
        if (!grid || !grid->IsEditingCell()) return false;
        if (anyOpen) return true;
        for (HWND child = FirstChild(h); child; child = Next(child))
            if (const auto* editor = dynamic_cast<const CInPlaceEdit*>(CWnd::FromHandle(child)))
                return GetWindowText(child) != editor->GetInitialText();
        // a list's editor is counted as changed
        return true;
    });
}

namespace {

// By title, the shown row or column of that title comes first: a grid may hold the same title
// twice with only one of them shown (the numeric and graphic rows of an output control).
std::optional<int> FindPart(const SEditCellPart& part, int count,
                            const std::function<std::string(int)>& title,
                            const std::function<bool(int)>& shown) {
    if (part.number) {
        if (*part.number < count) return *part.number;
        return std::nullopt;
    }
    std::optional<int> hidden;
    for (int i = 0; i < count; ++i) {
        if (title(i) != part.title) continue;
        if (shown(i)) return i;
        if (!hidden) hidden = i;
    }
    return hidden;
}

}  // namespace

std::optional<int> FindGridRow(const CGridCtrl& grid, const SEditCellPart& row) {
    return FindPart(
        row, grid.GetRowCount(), [&](int r) { return grid.GetItemText(r, 0); },
        [&](int r) { return grid.GetRowHeight(r) > 0; });
}

std::optional<int> FindGridColumn(const CGridCtrl& grid, const SEditCellPart& col) {
    return FindPart(
        col, grid.GetColumnCount(), [&](int c) { return grid.GetItemText(0, c); },
        [&](int c) { return grid.GetColumnWidth(c) > 0; });
}

std::vector<int> ShownColumnsTitled(const CGridCtrl& grid, const std::string& title) {
    std::vector<int> columns;
    for (int c = 0; c < grid.GetColumnCount(); ++c)
        if (grid.GetColumnWidth(c) > 0 && grid.GetItemText(0, c) == title) columns.push_back(c);
    return columns;
}

std::vector<std::string> ListEntries(HWND list, int* selected) {
    if (GetClassName(list) == "SysListView32") {
        // a list view's entries are its items' first column (the value transfer's positions)
        std::vector<std::string> items;
        const auto count = static_cast<int>(SendMessage(list, LVM_GETITEMCOUNT));
        if (selected) *selected = -1;
        for (int i = 0; i < count; ++i) {
            std::string text;
            LVITEM item;
            item.mask = LVIF_TEXT;
            item.iItem = i;
            item.text = &text;
            SendMessage(list, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
            items.push_back(std::move(text));
            if (selected && *selected < 0 &&
                SendMessage(list, LVM_GETITEMSTATE, static_cast<WPARAM>(i), LVIS_SELECTED) != 0)
                *selected = i;
        }
        return items;
    }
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

std::string Quoted(const std::string& text) {
    return '"' + text + '"';
}

bool IsBox(HWND window) {
    const DWORD kind = GetWindowStyle(window) & BS_TYPEMASK;
    return GetClassName(window) == "Button" &&
           (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE ||
            kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON);
}

// The header grid drawn right above a grid (its title, and column titles), if any.
HWND HeaderAbove(HWND grid) {
    RECT g;
    GetWindowRect(grid, &g);
    for (HWND s = FirstChild(GetParent(grid)); s; s = Next(s)) {
        // a grid's header band is a window of id 0 that it made; a page's own grid placed right
        // above another is none
        if (s == grid || !GridOf(s) || !IsWindowVisible(s) || GetDlgCtrlID(s) != 0) continue;
        RECT h;
        GetWindowRect(s, &h);
        if (std::abs(h.bottom - g.top) <= 2 && std::abs(h.left - g.left) <= 2) return s;
    }
    return nullptr;
}

bool IsHeaderOfAnother(HWND window) {
    RECT h;
    GetWindowRect(window, &h);
    for (HWND s = FirstChild(GetParent(window)); s; s = Next(s))
        if (s != window && GridOf(s) && IsWindowVisible(s) && HeaderAbove(s) == window) return true;
    return false;
}

// A value column by its title; a title used twice, or none, carries the column's number, which
// is what names it in a script.
std::string ColumnName(const CGridCtrl& grid, int col, bool titled) {
    if (!titled) return std::to_string(col);
    const std::string title = grid.GetItemText(0, col);
    int uses = 0;
    for (int c = 0; c < grid.GetColumnCount(); ++c) uses += grid.GetItemText(0, c) == title ? 1 : 0;
    return uses == 1 && !title.empty() ? Quoted(title)
                                       : Quoted(title) + " (column " + std::to_string(col) + ")";
}

// A grid as a person reads it: its title, then each row by its title with its values; the
// column titles name the values where there are several value columns.
void DumpGrid(HWND window, const CGridCtrl& grid, const std::string& indent, std::ostringstream& out) {
    // its header grid is listed with it
    if (IsHeaderOfAnother(window)) return;
    const int rows = grid.GetRowCount(), cols = grid.GetColumnCount();
    const int fixedRows = grid.GetFixedRowCount(), fixedCols = std::max(grid.GetFixedColumnCount(), 1);
    std::string title = fixedRows > 0 && cols > 0 ? grid.GetItemText(0, 0) : std::string();
    std::vector<std::string> groups;
    if (const HWND header = HeaderAbove(window)) {
        const CGridCtrl& h = *GridOf(header);
        for (int c = 0; c < h.GetColumnCount() && h.GetRowCount() > 0; ++c)
            if (h.GetItemText(0, c).find_first_not_of(' ') != std::string::npos)
                groups.push_back(h.GetItemText(0, c));
    }
    // one header title is the grid's title; several group its columns
    if (groups.size() == 1) title = groups.front();
    if (!title.empty()) out << indent << "grid " << Quoted(title) << '\n';
    if (groups.size() > 1) {
        out << indent << "column groups:";
        for (const std::string& g : groups) out << ' ' << Quoted(g);
        out << '\n';
    }
    std::vector<int> values;
    for (int c = fixedCols; c < cols; ++c)
        if (grid.GetColumnWidth(c) > 0) values.push_back(c);
    const CCellID focus = grid.GetFocusCell();
    for (int r = fixedRows; r < rows; ++r) {
        if (grid.GetRowHeight(r) <= 0) continue;  // a hidden row
        out << indent << "row " << r << ' ' << Quoted(grid.GetItemText(r, 0)) << " =";
        for (const int c : values) {
            if (values.size() > 1) out << ' ' << ColumnName(grid, c, fixedRows > 0) << ':';
            const CGridCellBase* cell = grid.GetCell(r, c);
            if (const auto* check = dynamic_cast<const CGridCellCheck*>(cell))
                out << (check->GetCheck() ? " on" : " off");
            else
                out << ' ' << Quoted(grid.GetItemText(r, c));
            // a list that takes no choice (a member switched off) shows its entries all the same
            if (const auto* combo = dynamic_cast<const CGridCellCombo*>(cell);
                combo && !combo->GetOptions().empty() && combo->IsReadOnly())
                out << " (read-only)";
            if (focus.row == r && focus.col == c) out << " (focus)";
        }
        out << '\n';
        // a grid without a fixed column shows its first column as the row's title; a list there
        // (a row's kind) is listed too
        std::vector<int> listed = values;
        const auto* first = grid.GetFixedColumnCount() == 0 && cols > 0
                                ? dynamic_cast<const CGridCellCombo*>(grid.GetCell(r, 0))
                                : nullptr;
        if (first && !first->GetOptions().empty()) listed.insert(listed.begin(), 0);
        for (const int c : listed)
            if (const auto* combo = dynamic_cast<const CGridCellCombo*>(grid.GetCell(r, c));
                combo && !combo->GetOptions().empty()) {
                out << indent << "  entries"
                    << (values.size() > 1 || c == 0 ? " of " + ColumnName(grid, c, fixedRows > 0) : "")
                    << ':';
                for (const std::string& o : combo->GetOptions()) out << ' ' << Quoted(o);
                out << '\n';
            }
    }
}

// What a control holds beyond its own text: the tabs of a tab row, a box's state, a list's
// entries, a grid's rows.
void DumpContents(HWND window, int depth, std::ostringstream& out) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    const std::string cls = GetClassName(window);
    if (cls == "SysTabControl32") {
        const std::vector<std::string> titles = TabTitles(window);
        const int current = CurrentTab(window);
        for (std::size_t i = 0; i < titles.size(); ++i)
            out << indent << "tab " << i << ' ' << Quoted(titles[i])
                << (static_cast<int>(i) == current ? " selected" : "") << '\n';
    } else if (IsBox(window)) {
        out << indent << "= " << (SendMessage(window, BM_GETCHECK) == BST_CHECKED ? "on" : "off") << '\n';
    } else if (IsListClass(cls)) {
        int selected = -1;
        const std::vector<std::string> entries = ListEntries(window, &selected);
        for (std::size_t i = 0; i < entries.size(); ++i)
            out << indent << "entry " << Quoted(entries[i])
                << (static_cast<int>(i) == selected ? " selected" : "") << '\n';
    } else if (cls == "SysTreeView32") {
        // each item by the path `tree` selects it with
        std::vector<std::string> path;
        for (const STreeLine& line : TreeLines(window)) {
            path.resize(static_cast<std::size_t>(line.depth));
            path.push_back(line.text);
            std::string joined;
            for (const std::string& part : path) joined += (joined.empty() ? "" : "\\") + part;
            out << indent << "item " << Quoted(joined) << (line.selected ? " selected" : "") << '\n';
        }
    } else if (const CGridCtrl* grid = GridOf(window)) {
        DumpGrid(window, *grid, indent, out);
    }
}

void DumpWindow(HWND window, int depth, bool all, std::ostringstream& out) {
    const bool visible = (GetWindowStyle(window) & WS_VISIBLE) != 0;
    // a hidden page (of another type, or another tab) is no part of what a person reads
    if (!visible && !all && FirstChild(window)) return;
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
    if (!visible && !all) return;
    DumpContents(window, depth + 1, out);
    for (HWND child = FirstChild(window); child; child = Next(child)) DumpWindow(child, depth + 1, all, out);
}

}  // namespace

std::vector<STreeLine> TreeLines(HWND tree) {
    std::vector<STreeLine> lines;
    CollectTree(tree, TreeNext(tree, nullptr, TVGN_ROOT), 0, TreeNext(tree, nullptr, TVGN_CARET), lines);
    return lines;
}

std::string DumpVisiblePage(HWND root, bool all) {
    std::ostringstream out;
    if (IsWindow(root)) DumpWindow(root, 0, all, out);
    return out.str();
}

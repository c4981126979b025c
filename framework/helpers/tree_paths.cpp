#include "framework/helpers/tree_paths.h"

#include "framework/helpers/string_path_helpers.h"
#include "framework/system/log_file.h"
#include "platform/win/nocase.h"

namespace {

bool Live(CTreeCtrl* tree) {
    return tree && IsWindow(tree->m_hWnd);
}

bool Matches(const std::string& a, const std::string& b, BOOL bNoCase) {
    return bNoCase ? EqualsNoCase(a, b) : a == b;
}

// The first child of `parent` (none: the top level).
HTREEITEM FirstChild(CTreeCtrl* tree, HTREEITEM parent) {
    return parent ? tree->GetChildItem(parent) : tree->GetRootItem();
}

// Splits at the first backslash; `rest` is empty when there is none.
void SplitHead(const std::string& path, std::string& head, std::string& rest, bool& hasRest) {
    const auto at = path.find('\\');
    hasRest = at != std::string::npos;
    head = hasRest ? path.substr(0, at) : path;
    rest = hasRest ? path.substr(at + 1) : std::string();
}

// The search of both finders; a first-level item also matches by data when `data` is given.
BOOL Find(HTREEITEM* out, HTREEITEM start, const std::string& path, const LPARAM* data, CTreeCtrl* tree,
          BOOL bNoCase) {
    std::string head, rest;
    bool hasRest = false;
    SplitHead(path, head, rest, hasRest);
    for (HTREEITEM h = FirstChild(tree, start); h; h = tree->GetNextSiblingItem(h)) {
        if (!Matches(tree->GetItemText(h), head, bNoCase) && !(data && tree->GetItemData(h) == *data))
            continue;
        if (!hasRest) {
            *out = h;
            return TRUE;
        }
        return Find(out, h, rest, nullptr, tree, bNoCase);
    }
    return FALSE;
}

HTREEITEM InsertText(CTreeCtrl* tree, const std::string& text, HTREEITEM parent, HTREEITEM insertAfter) {
    TVINSERTSTRUCT in;
    in.hParent = parent ? parent : TVI_ROOT;
    in.hInsertAfter = insertAfter;
    in.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_PARAM;
    in.item.pszText = const_cast<char*>(text.c_str());
    return tree->InsertItem(&in);
}

}  // namespace

BOOL FindTreeItemByPath(HTREEITEM* out, HTREEITEM* start, const std::string& path, CTreeCtrl* tree,
                        BOOL bNoCase) {
    if (!out || !Live(tree)) return FALSE;
    *out = nullptr;
    return Find(out, start ? *start : nullptr, path, nullptr, tree, bNoCase);
}

BOOL FindTreeItemByPathOrData(HTREEITEM* out, HTREEITEM* start, const std::string& path, LPARAM data,
                              CTreeCtrl* tree, BOOL bNoCase) {
    if (!out || !Live(tree)) return FALSE;
    *out = nullptr;
    const std::string trimmed = TrimLeadingBlanks(path);
    if (trimmed.empty()) return FALSE;
    return Find(out, start ? *start : nullptr, trimmed, &data, tree, bNoCase);
}

BOOL GetTreeItemPath(std::string* out, HTREEITEM* item, CTreeCtrl* tree) {
    if (!out) return FALSE;
    out->clear();
    if (!item || !*item || !Live(tree)) return FALSE;
    *out = tree->GetItemText(*item);
    for (HTREEITEM p = tree->GetParentItem(*item); p; p = tree->GetParentItem(p))
        *out = tree->GetItemText(p) + "\\" + *out;
    return TRUE;
}

BOOL InsertTreeItemByPath(HTREEITEM* out, const std::string& path, CTreeCtrl* tree, HTREEITEM insertAfter,
                          BOOL bNoCase) {
    if (!out || !Live(tree) || path.empty()) return FALSE;
    if (FindTreeItemByPath(out, nullptr, path, tree, bNoCase)) return TRUE;
    const auto last = path.rfind('\\');
    if (last == std::string::npos) {
        *out = InsertText(tree, path, nullptr, insertAfter);
        return TRUE;
    }
    const std::string parentPath = path.substr(0, last);
    HTREEITEM parent = nullptr;
    if (!FindTreeItemByPath(&parent, nullptr, parentPath, tree, bNoCase))
        InsertTreeItemByPath(&parent, parentPath, tree, insertAfter, bNoCase);
    *out = InsertText(tree, path.substr(last + 1), parent, insertAfter);
    return TRUE;
}

BOOL InsertTreeItemWithData(HTREEITEM* out, const std::string& path, LPARAM data, int image, CTreeCtrl* tree,
                            HTREEITEM insertAfter, BOOL bNoCase) {
    if (!InsertTreeItemByPath(out, TrimLeadingBlanks(path), tree, insertAfter, bNoCase)) return FALSE;
    tree->SetItemData(*out, data);
    tree->SetItemImage(*out, image, image);
    return TRUE;
}

BOOL DeleteTreeItemByPath(const std::string& path, CTreeCtrl* tree, BOOL bNoCase) {
    HTREEITEM item = nullptr;
    if (!FindTreeItemByPath(&item, nullptr, path, tree, bNoCase)) return FALSE;
    return tree->DeleteItem(item);
}

BOOL SelectTreeItemByPath(HTREEITEM* out, const std::string& path, CTreeCtrl* tree, BOOL bNoCase) {
    if (!Live(tree)) return FALSE;
    HTREEITEM item = nullptr;
    const BOOL found = FindTreeItemByPath(&item, nullptr, path, tree, bNoCase);
    if (found) {
        tree->EnsureVisible(item);
        tree->SelectItem(item);
    } else {
        tree->SelectItem(tree->GetFirstVisibleItem());
    }
    if (out) *out = found ? item : nullptr;
    RedrawTree(tree);
    return found;
}

void RedrawTree(CTreeCtrl* tree) {
    if (!Live(tree)) return;
    tree->SetRedraw(TRUE);
    tree->Invalidate(TRUE);
    tree->UpdateWindow();
}

void GetTreeDescendants(HTREEITEM item, CTreeCtrl* tree, std::vector<HTREEITEM>& out, BOOL bIncludeSelf) {
    if (!Live(tree)) return;
    if (bIncludeSelf) {
        if (item) out.push_back(item);
        for (HTREEITEM c = FirstChild(tree, item); c; c = tree->GetNextSiblingItem(c))
            GetTreeDescendants(c, tree, out, TRUE);
        return;
    }
    for (HTREEITEM c = FirstChild(tree, item); c; c = tree->GetNextSiblingItem(c)) out.push_back(c);
    for (HTREEITEM c = FirstChild(tree, item); c; c = tree->GetNextSiblingItem(c))
        GetTreeDescendants(c, tree, out, FALSE);
}

void WriteTreePathsToLog(CTreeCtrl* tree, const std::string& logFile) {
    if (!tree || !IsWindow(tree->m_hWnd)) return;
    std::vector<HTREEITEM> items;
    GetTreeDescendants(tree->GetRootItem(), tree, items, FALSE);
    const CLogFile log(logFile);
    for (HTREEITEM item : items) {
        std::string path;
        GetTreeItemPath(&path, &item, tree);
        log.Write(path);
    }
}

/*
 * Shows lines of backslash-separated paths as a tree and lets the user clear single branches or
 * all of them. FillTree stores with each leaf which line it came from, and the context menu uses
 * that to get from a selected branch back to its lines. Removing empties a line and does not erase
 * it, so the positions stored in the tree stay valid. After a removal the tree is built again from
 * the lines that are left.
 */
#include "framework/loads/import/dlg_imp_val_warning.h"

#include "framework/helpers/tree_paths.h"
#include "framework/loads/import/import_resources.h"
#include "framework/ui/menu_creator.h"
#include "platform/ui/ddx.h"

namespace {

constexpr UINT kRemoveReference = 1;

// Paths come from documents: levels beyond this depth stay together in the leaf's text,
// so a hostile path cannot make the tree (and the walks over it) arbitrarily deep.
constexpr int kMaxTreeLevels = 32;

// A path of 40 levels has 39 backslashes: the first 31 are kept and make 32 levels, the other 8
// become " - " inside the last level.
std::string LimitTreeDepth(const std::string& line) {
    std::string out;
    int levels = 1;
    for (char c : line) {
        if (c == '\\' && levels >= kMaxTreeLevels) {
            out += " - ";
            continue;
        }
        if (c == '\\') ++levels;
        out += c;
    }
    return out;
}

// Every item of the tree, each level before the next, without recursion.
std::vector<HTREEITEM> AllItems(CTreeCtrl& tree, HTREEITEM start, bool siblings) {
    std::vector<HTREEITEM> items;
    // With siblings false the walk stays within start and its descendants, which is how a selected
    // branch is taken without its neighbours.
    for (HTREEITEM h = start; h; h = siblings ? tree.GetNextSiblingItem(h) : nullptr) items.push_back(h);
    // The list is also the queue: children are appended while the loop runs. It goes by index
    // because push_back may move the storage and would invalidate iterators.
    for (std::size_t i = 0; i < items.size(); ++i)
        for (HTREEITEM c = tree.GetChildItem(items[i]); c; c = tree.GetNextSiblingItem(c)) items.push_back(c);
    return items;
}

}  // namespace

CDlgImpValWarning::CDlgImpValWarning(CWnd* parent) : CDialog(kImpValWarningTemplate, parent) {
    RegisterImportResources();
}

CDlgImpValWarning::~CDlgImpValWarning() = default;

const CRuntimeClass* CDlgImpValWarning::GetThisClass() {
    static const CRuntimeClass c{"CDlgImpValWarning", CDialog::GetThisClass()};
    return &c;
}

const CRuntimeClass* CDlgImpValWarning::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CDlgImpValWarning::GetMessageMap() const {
    static const MessageMap map{
        CDialog::GetMessageMap(),
        {
            OnCommandEntry<CDlgImpValWarning>(kImpValWarningRemoveAll, &CDlgImpValWarning::OnRemoveAll),
            OnNotifyEntry<CDlgImpValWarning>(NM_RCLICK, kImpValWarningTree,
                                             &CDlgImpValWarning::OnTreeRightClick),
        }};
    return &map;
}

void CDlgImpValWarning::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kImpValWarningTree, tree);
}

BOOL CDlgImpValWarning::OnInitDialog() {
    CDialog::OnInitDialog();
    FillTree();
    return TRUE;
}

void CDlgImpValWarning::FillTree() {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Cleared lines are skipped, so a removed entry does not come back when the tree is
        // refilled.
        if (lines[i].empty()) continue;
        HTREEITEM leaf = nullptr;
        if (InsertTreeItemByPath(&leaf, LimitTreeDepth(lines[i]), &tree, TVI_LAST, FALSE) && leaf)
            tree.SetItemData(leaf, static_cast<LPARAM>(i + 1));
    }
    const HTREEITEM first = tree.GetRootItem();
    if (first) {
        for (HTREEITEM item : AllItems(tree, first, true)) tree.Expand(item, TVE_EXPAND);
        tree.SelectSetFirstVisible(first);
    }
    RedrawTree(&tree);
}

void CDlgImpValWarning::OnRemoveAll() {
    // The lines are emptied before OnOK, so the dialog closes as confirmed with nothing left to
    // take over.
    for (std::string& line : lines) line.clear();
    OnOK();
}

void CDlgImpValWarning::OnTreeRightClick(NMHDR*, LRESULT* result) {
    *result = 0;  // the tree then asks for its context menu
}

void CDlgImpValWarning::OnContextMenu(CWnd*, POINT point) {
    const HTREEITEM selected = tree.GetSafeHwnd() ? tree.GetSelectedItem() : nullptr;
    if (!selected) return;
    CMenuCreator menu;
    menu.AddItem("Übernahme entfernen", kRemoveReference);
    if (menu.TrackPopup(point.x, point.y, m_hWnd) != kRemoveReference) return;
    // Choosing an inner node clears the lines of all leaves beneath it. Data 3 clears lines[2],
    // and data 0 belongs to no line and is passed over.
    for (HTREEITEM item : AllItems(tree, selected, false)) {
        const LPARAM data = tree.GetItemData(item);
        if (data > 0 && static_cast<std::size_t>(data) <= lines.size())
            lines[static_cast<std::size_t>(data - 1)].clear();
    }
    // FillTree adds to what is there, so the old items have to go first.
    tree.DeleteAllItems();
    FillTree();
}

/*
 * Gives the connection types' input pages their shared services: exchanging grids and dialog,
 * leading a pick or a check message to a grid cell, refreshing the preview and filling the results
 * tree. They work on two pieces of state: m_pType, which is null until a type object is bound, and
 * m_grids, which pairs control ids with grids. FillResultsTree and ElementOfItem form a pair,
 * since the number stored in a tree item by the first is decoded by the second.
 */
#include "modules/kesbran/pages/type_page.h"

#include <algorithm>
#include <utility>

#include "framework/helpers/tree_paths.h"
#include "framework/materials/mate_handler.h"
#include "framework/ui/dialogs/main_dlg_position.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "framework/ui/zev_grid_ctrl.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/abstaende2.h"
#include "modules/kesbran/type_base/basis.h"
#include "platform/ui/tree_ctrl.h"
#include "platform/win/format.h"

CTypePage::CTypePage(UINT templateId, std::string type, std::string context, ETypePageRole role)
    : CModulePage(templateId, std::move(type), std::move(context)), m_role(role) {}

const CRuntimeClass* CTypePage::GetThisClass() {
    static const CRuntimeClass c{"CTypePage", CModulePage::GetThisClass()};
    return &c;
}

std::string CTypePage::ModuleTypeName() const {
    return m_pMainDlg ? m_pMainDlg->Position().ModuleName() : std::string();
}

const CRuntimeClass* CTypePage::GetRuntimeClass() const {
    return GetThisClass();
}

// The materials are loaded again whatever was done in the editor. Without a bound type object the
// editor still opens and nothing is reloaded.
void CTypePage::EditMaterial(const std::string& category, const std::string& subCategory,
                             const std::string& norm, const std::string& object) {
    theMateHandler.EditMaterial(category, subCategory, norm, object, FALSE);
    if (m_pType) m_pType->LoadMaterials();
}

// The result tells only whether the page holds the grid: an entry that has no row leaves the focus
// where it is and still gives true.
bool CTypePage::GotoPickTarget(const SPickFocus& target) {
    CWnd* control = GetDlgItem(target.grid);
    // A registered grid takes precedence over the child window found by id, so the casts below see
    // the object the page registered.
    for (auto& [id, grid] : m_grids)
        if (id == target.grid) control = grid;
    if (!control) return false;
    // The special grids are tested before CZEVGridCtrl, which they also are. Tested first, the
    // general branch would take their item numbers for row numbers.
    if (auto* spacing = dynamic_cast<CAbstaende2*>(control)) {
        spacing->GotoItem(target.entry, target.column);
    } else if (auto* geometry = dynamic_cast<CGeomBasisGrid*>(control)) {
        geometry->GotoItem(target.entry, target.column);
    } else if (auto* fasteners = dynamic_cast<CVerbBasisGrid*>(control)) {
        // an entry the grid does not show is ignored
        if (const int row = fasteners->RowOf(target.entry); row > 0 && row < fasteners->GetRowCount())
            fasteners->GotoCell(row, target.column);
    } else if (auto* grid = dynamic_cast<CZEVGridCtrl*>(control)) {
        if (target.entry != SPickFocus::kFocusedRow) {
            if (target.entry >= 0 && target.entry < grid->GetRowCount())
                grid->GotoCell(target.entry, target.column);
        } else if (int row = -1, col = -1; grid->GetFocusCell(row, col)) {
            // Row 0 is not a target here: with the focus in row 0 the cell chosen is in row 1,
            // with the focus in row 4 it stays in row 4.
            grid->GotoCell(std::max(row, 1), target.column);
        }
    } else {
        return false;
    }
    return true;
}

// Finds the grid as GotoPickTarget does, but only reports the row and moves no focus. `row` is
// left untouched when null is returned, and it is not checked against the grid's row count, so the
// caller must expect a row that does not exist.
CZEVGridCtrl* CTypePage::TargetCell(int controlId, int entry, bool rowsAreEntries, int& row) const {
    if (!GetSafeHwnd()) return nullptr;
    CWnd* control = GetDlgItem(controlId);
    for (const auto& [id, grid] : m_grids)
        if (id == controlId) control = grid;
    auto* grid = dynamic_cast<CZEVGridCtrl*>(control);
    if (!grid) return nullptr;
    if (rowsAreEntries) {
        row = entry;
    } else if (const auto* spacing = dynamic_cast<const CAbstaende2*>(grid)) {
        row = spacing->RowOfItem(entry);
    } else if (const auto* geometry = dynamic_cast<const CGeomBasisGrid*>(grid)) {
        row = geometry->RowOfItem(entry);
    } else if (const auto* fasteners = dynamic_cast<const CVerbBasisGrid*>(grid)) {
        row = fasteners->RowOf(entry);
    } else if (const auto* simple = dynamic_cast<const CSimpleGrid*>(grid);
               simple && entry >= 0 && entry < simple->GetEntryCount()) {
        // A simple grid can place an entry in a different row from its index, so the grid is asked
        // for the cell; only the row is used. An index outside its entry count falls through to
        // the last branch and is passed on unchanged.
        int titleRow = 0, titleCol = 0, col = 0;
        simple->GetEntryCells(entry, &titleRow, &titleCol, &row, &col);
    } else {
        row = entry;
    }
    return grid;
}

// The first load grid registered decides: if it has no focused cell the answer is -1, and later
// grids are not asked.
int CTypePage::FocusedLoadRow() const {
    for (const auto& [id, grid] : m_grids)
        if (dynamic_cast<const CLastBasisGrid*>(grid)) {
            int row = -1, col = -1;
            return grid->GetFocusCell(row, col) ? row : -1;
        }
    return -1;
}

BOOL CTypePage::ExchangePage(BOOL bSave) {
    // Grids whose window does not exist yet are skipped. The qualified call below goes straight to
    // the dialog's exchange without virtual dispatch, and its result alone is returned.
    for (auto& [id, grid] : m_grids)
        if (grid->GetSafeHwnd()) grid->UpdateGridData(bSave);
    return CDialog::UpdateData(bSave);
}

// The display switches are set before the type draws. Without a 3D graph nothing is redrawn at
// all.
void CTypePage::RedrawPreview(int loadCase) {
    if (!m_pType || !m_pType->Graph3D) return;
    m_pType->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
    m_pType->UpdatePreview(loadCase);
}

void CTypePage::RestorePreviewView() {
    CModulePreview* preview = GetPreview();
    if (!preview || !preview->m_tab.GetSafeHwnd()) return;
    const int tab = preview->m_tab.GetCurSel();
    // The document tab is mapped to the view of the document already loaded; other tabs pass their
    // own index as the view.
    preview->ShowView(tab == CModulePreview::kViewDocument ? CModulePreview::kViewLoadedDocument : tab);
}

// Acts only while the document tab is selected, so a user on another tab keeps that view.
void CTypePage::LeaveDocumentView() {
    CModulePreview* preview = GetPreview();
    if (preview && preview->m_tab.GetSafeHwnd() &&
        preview->m_tab.GetCurSel() == CModulePreview::kViewDocument)
        preview->ShowView(CModulePreview::kView2D);
}

void CTypePage::CreateResultDocument() {
    if (CModuleMainDlg* main = GetMainDialog()) main->Position().OpenOutput();
}

void CTypePage::FillResultsTree(CTreeCtrl& tree, const std::vector<int>& loadedElements,
                                const std::vector<std::string>& leaves) {
    tree.DeleteAllItems();
    // The data goes to the last item of the path only. Parents are therefore inserted before their
    // leaves, each with its own number.
    const auto insert = [&](const std::string& path, LPARAM data) {
        HTREEITEM item = nullptr;
        InsertTreeItemByPath(&item, path, &tree, TVI_SORT, FALSE);
        if (item) tree.SetItemData(item, data);
        return item;
    };
    const std::string root = Translate("Ergebnisse");
    HTREEITEM top = insert(root, -1);
    // An empty leaf name is skipped but keeps its index: with three leaves of which the second is
    // empty, the third still carries kLeafData + 2, so the number identifies the leaf whatever is
    // left out.
    const auto node = [&](const std::string& path, int element) {
        insert(path, element);
        for (std::size_t i = 0; i < leaves.size(); ++i)
            if (!leaves[i].empty())
                insert(path + "\\" + Translate(leaves[i].c_str()), kLeafData + static_cast<LPARAM>(i));
    };
    node(root + "\\" + Translate("Extremale Ergebnisse"), 0);
    for (const int element : loadedElements)
        node(root + "\\" + Format(Translate("Lastfall %i").c_str(), element), element);
    if (top) tree.Expand(top, TVE_EXPAND);
    tree.SetFocus();
}

// A leaf below "Lastfall 3" holds 100000 or more, so its parent is read and gives 3; the root's -1
// and a null item both give -1. Load elements must stay below kLeafData, or a case item would be
// mistaken for a leaf.
int CTypePage::ElementOfItem(CTreeCtrl& tree, HTREEITEM item) {
    if (!item) return -1;
    LPARAM data = tree.GetItemData(item);
    if (data >= kLeafData) data = tree.GetItemData(tree.GetParentItem(item));
    return data >= 0 && data < kLeafData ? static_cast<int>(data) : -1;
}

// Asks Serves rather than comparing names, so a page that overrides it for two types counts as own
// for both. Without a main dialog the answer is false.
bool CTypePage::IsOwnType() const {
    return m_pMainDlg && Serves(m_pMainDlg->Position().ModuleName());
}

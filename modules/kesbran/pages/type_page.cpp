#include "modules/kesbran/pages/type_page.h"

#include <algorithm>
#include <utility>

#include "connection/design/verbind.h"
#include "framework/helpers/tree_paths.h"
#include "framework/ui/dialogs/main_dlg_position.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "framework/ui/dlg_allg.h"
#include "framework/ui/zev_grid_ctrl.h"
#include "modules/kesbran/dialogs/zarn_norm_steu.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/abstaende2.h"
#include "modules/kesbran/type_base/basis.h"
#include "platform/ui/message_box.h"
#include "platform/ui/tree_ctrl.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

CTypePage::CTypePage(UINT templateId, std::string type, std::string context, ETypePageRole role)
    : CModulePage(templateId, std::move(type), std::move(context)), m_role(role) {}

const CRuntimeClass* CTypePage::GetThisClass() {
    static const CRuntimeClass c{"CTypePage", CModulePage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CTypePage::GetRuntimeClass() const {
    return GetThisClass();
}

bool CTypePage::GotoPickTarget(const SPickFocus& target) {
    CWnd* control = GetDlgItem(target.grid);
    if (auto* spacing = dynamic_cast<CAbstaende2*>(control)) {
        spacing->GotoItem(target.entry, target.column);
        return true;
    }
    auto* grid = dynamic_cast<CZEVGridCtrl*>(control);
    if (!grid || target.entry != SPickFocus::kFocusedRow) return false;
    int row = -1, col = -1;
    if (!grid->GetFocusCell(row, col)) return true;
    grid->GotoCell(row < 0 ? 1 : row, target.column);
    return true;
}

bool CTypePage::FocusInput(int control, int item, int col) {
    for (auto& [id, grid] : m_grids) {
        if (id != control) continue;
        if (auto* geometry = dynamic_cast<CGeomBasisGrid*>(grid)) {
            geometry->GotoItem(item, col);
        } else if (auto* fasteners = dynamic_cast<CVerbBasisGrid*>(grid)) {
            if (const int row = fasteners->RowOf(item); row >= 0) fasteners->GotoCell(row, col);
        } else if (item >= 0 && item < grid->GetRowCount()) {
            grid->GotoCell(item, col);
        }
        return true;
    }
    return false;
}

int CTypePage::FocusedLoadRow() const {
    for (const auto& [id, grid] : m_grids)
        if (dynamic_cast<const CLastBasisGrid*>(grid)) {
            int row = -1, col = -1;
            return grid->GetFocusCell(row, col) ? row : -1;
        }
    return -1;
}

BOOL CTypePage::ExchangePage(BOOL bSave) {
    for (auto& [id, grid] : m_grids)
        if (grid->GetSafeHwnd()) grid->UpdateGridData(bSave);
    return CDialog::UpdateData(bSave);
}

void CTypePage::RedrawPreview(int loadCase) {
    if (!m_pType || !m_pType->Graph3D) return;
    m_pType->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
    m_pType->UpdatePreview(loadCase);
}

void CTypePage::RestorePreviewView() {
    CModulePreview* preview = GetPreview();
    if (!preview || !preview->m_tab.GetSafeHwnd()) return;
    const int tab = preview->m_tab.GetCurSel();
    preview->ShowView(tab == CModulePreview::kViewDocument ? CModulePreview::kViewLoadedDocument : tab);
}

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
    const auto insert = [&](const std::string& path, LPARAM data) {
        HTREEITEM item = nullptr;
        InsertTreeItemByPath(&item, path, &tree, TVI_SORT, FALSE);
        if (item) tree.SetItemData(item, data);
        return item;
    };
    const std::string root = Translate("Ergebnisse");
    HTREEITEM top = insert(root, -1);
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

int CTypePage::ElementOfItem(CTreeCtrl& tree, HTREEITEM item) {
    if (!item) return -1;
    LPARAM data = tree.GetItemData(item);
    if (data >= kLeafData) data = tree.GetItemData(tree.GetParentItem(item));
    return data >= 0 && data < kLeafData ? static_cast<int>(data) : -1;
}

void CTypePage::ShowCodePicture(const int (&controls)[5], int norm, int nad) {
    // in the order of the pictures: codes 0/1, 2 (other annex), 3, 2 with annex 1, 2 with annex 3
    const int shown = norm == 0 || norm == 1 ? 0 : norm == 3 ? 2 : nad == 1 ? 3 : nad == 3 ? 4 : 1;
    for (int i = 0; i < 5; ++i)
        if (CWnd* picture = GetDlgItem(controls[i])) picture->ShowWindow(i == shown ? SW_SHOW : SW_HIDE);
}

void CTypePage::KeepFastenerChoice(CVerbind& group, int kindCode, bool boltChoice) {
    const auto position = [](const std::vector<std::string>& list, const std::string& name) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (EqualsNoCase(list[i], name)) return static_cast<int>(i);
        return 0;
    };
    const std::string kind = group.KindText();
    const std::string type = group.TypeText();
    group.FillKindList(kindCode);
    group.m_nKind = position(group.m_Kinds, kind);
    group.FillTypeList(false);
    group.m_nType = position(group.m_Types, type);
    group.FillDiameterList(boltChoice, false);
    if (group.m_nKind == 0 || group.m_nDiameter >= static_cast<int>(group.m_Diameters.size()))
        group.m_nDiameter = 0;
}

void CTypePage::ResetLoadDurations(int oldNorm, int newNorm, bool loaded,
                                   const std::function<void()>& clear) {
    if (oldNorm != 0 || newNorm == 0) return;
    clear();
    if (loaded)
        AfxMessageBox(Translate("Bitte prüfen Sie die Eingabewerte der Lastdauer der einzelnen Lasten."));
}

bool CTypePage::ListHolds(const std::vector<std::string>& list, const std::string& name) {
    for (const std::string& entry : list)
        if (EqualsNoCase(entry, name)) return true;
    return false;
}

void CTypePage::StackPictures(DialogTemplate& t) {
    const DlgItemTemplate* first = nullptr;
    for (DlgItemTemplate& item : t.items) {
        if (item.image == 0) continue;
        if (!first) {
            first = &item;
            continue;
        }
        item.x = first->x;
        item.y = first->y;
    }
}

int CTypePage::CodeIndex() const {
    if (!m_pType) return -1;
    return m_pType->Norm == 2 && m_pType->NAD != 0 ? 4 : m_pType->Norm;
}

void CTypePage::StoreCodeIndex(int index, int annexSelection) {
    if (!m_pType) return;
    if (index == 4) {
        m_pType->SetCode(2, std::max(annexSelection, 0) + 1);
    } else if (index >= 0) {
        m_pType->SetCode(index, 0);
    }
}

void CTypePage::OpenNormSteu() {
    CZarnNormSteu dialog;
    dialog.SetData(m_pType);
    dialog.DoModal();
}

void CTypePage::OpenGeneral() {
    CModuleMainDlg* main = GetMainDialog();
    if (!main || !m_pType) return;
    CGeneralOutputData* general = main->Position().GeneralOutput();
    CDlgAllg dialog;
    dialog.SetData(general);
    dialog.DoModal();
    // whatever the dialog returned
    if (general) m_pType->pageNr = general->GetFirstPage();
}

bool CTypePage::IsOwnType() const {
    return m_pMainDlg && Serves(m_pMainDlg->Position().ModuleName());
}

/*
 * Runs a joint's geometry page as a set of grids that edit one type object. Derived pages supply
 * the grids and the rules, while this base attaches, fills, loads and saves them in the order
 * Grids() gives. A choice in the fastener grid reaches the type's rules through OnFastenerChoice,
 * and their corrections come back through ReloadSpacing and ShowFastenerCount. The grids must be
 * attached to their controls before they are prepared and filled.
 */
#include "modules/kesbran/pages/joint_geom_page.h"

#include <algorithm>
#include <cstdlib>

#include "connection/design/bauteil.h"
#include "connection/design/verbind.h"
#include "framework/helpers/tree_paths.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/main_dlg_position.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "framework/ui/dlg_allg.h"
#include "modules/kesbran/dialogs/aus_steu.h"
#include "modules/kesbran/dialogs/load_ratio.h"
#include "modules/kesbran/dialogs/zarn_norm_steu.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/pages/joint_fastener_rules.h"
#include "modules/kesbran/type_base/basis.h"
#include "modules/kesbran/type_base/result_records.h"
#include "platform/ui/ddx.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

// GeomEntries reads m_materialButton while m_map is being built, so the button id has to stay
// declared ahead of the map.
CJointGeomPage::CJointGeomPage(UINT templateId, std::string type, std::string context, int materialButton)
    : CTypePage(templateId, std::move(type), std::move(context), ETypePageRole::Geometry),
      m_materialButton(materialButton),
      m_map{CTypePage::GetMessageMap(), GeomEntries()} {}

const CRuntimeClass* CJointGeomPage::GetThisClass() {
    static const CRuntimeClass c{"CJointGeomPage", CTypePage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CJointGeomPage::GetRuntimeClass() const {
    return GetThisClass();
}

std::vector<MessageMapEntry> CJointGeomPage::GeomEntries() const {
    return {OnCommandEntry<CJointGeomPage>(m_materialButton, &CJointGeomPage::OnMaterialEditor)};
}

BOOL CJointGeomPage::OnInitDialog() {
    CTypePage::OnInitDialog();
    // the grids are bound and built now, each told its type object and its neighbours
    const std::vector<SGridSlot> grids = Grids();
    // Every grid gets its window before any is prepared or filled, because the grids refer to one
    // another. Without a type object they stay attached but unfilled.
    for (const SGridSlot& slot : grids) slot.grid->SubclassDlgItem(slot.id, this);
    if (!m_pType) return TRUE;
    PrepareGrids();
    for (const SGridSlot& slot : grids) slot.grid->FillGrid();
    return TRUE;
}

void CJointGeomPage::ReloadSpacing() {
    Spacings().ExchangeData(FALSE);
    // Placed between load and repaint, so that the new values and the lock appear in the same
    // redraw.
    Spacings().LockEdgeOfOneRow();
    Spacings().InvalidateGrid(TRUE);
}

void CJointGeomPage::ShowFastenerCount(int id, int value) {
    // RowOf is negative when the grid has no such row, and the count is then not shown. Column 1
    // holds the value.
    if (const int r = Fasteners().RowOf(id); r >= 0) Fasteners().SetInt(r, 1, value);
}

void CJointGeomPage::OnSpacingRowsCorrected(int /*rows*/) {
    Fasteners().ShowCountAcross();
    Fasteners().InvalidateGrid(TRUE);
}

void CJointGeomPage::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
}

BOOL CJointGeomPage::ExchangePage(BOOL bSave) {
    for (const SGridSlot& slot : Grids()) {
        // An exchange may arrive before OnInitDialog has attached the grids, so a grid without a
        // window is passed over.
        if (!slot.grid->GetSafeHwnd()) continue;
        // The spacing grid is recognised by its address, so Grids() must list the same object that
        // Spacings() returns.
        if (slot.grid == &Spacings()) {
            Spacings().ExchangeData(bSave);
        } else {
            slot.grid->UpdateGridData(bSave);
        }
    }
    return CDialog::UpdateData(bSave);
}

void CJointGeomPage::OnPageShown() {
    if (!m_pType) return;
    // The code may have changed on the settings page since the last show, so the fastener grid
    // learns it before its values are loaded.
    Fasteners().SetNorm(m_pType->Norm);
    UpdateData(FALSE);
    BeforeShow();
    RedrawPreview(1);
}

void CJointGeomPage::OnMaterialEditor() {
    // Pending input is saved first, so that the editor opens with the material now chosen in the
    // grid.
    UpdateData(TRUE);
    if (!m_pType) return;
    EditMaterial("Holz", "Natur- u. Brettschichtholz", m_pType->NormText, EditedMaterial());
}

bool CJointGeomPage::GotoPickTarget(const SPickFocus& target) {
    CWnd* control = GetDlgItem(target.grid);
    if (!control) return false;
    // A negative group means the target belongs to no particular group, and the current choice
    // stays.
    if (target.group >= 0) {
        // the fastener grid's "Eingabe für" row chooses the group, as a user chooses it
        CVerbBasisGrid& fasteners = Fasteners();
        if (const int row = fasteners.RowOf(CVerbBasisGrid::kRowGroupChoice); row >= 0) {
            fasteners.SetChoiceIndex(row, 1, target.group);
            // Setting the index only changes the cell. This call runs the handling of a selection,
            // and it must come before the base class goes to the target in the chosen group's
            // rows.
            fasteners.OnComboSelected(row, 1, target.group);
        }
    }
    return CTypePage::GotoPickTarget(target);
}

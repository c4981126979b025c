/*
 * Connects the characteristic load grid to the rods object behind the page. The grid is attached
 * to its control on init, is handed the rods again at each data exchange, and then loads from
 * their records or stores into them. The actions dialog edits the owner's action data; afterwards
 * the load cases are rebuilt and the grid is refilled from the records. With no rods object the
 * grid receives null and its own check ends the exchange.
 */
#include "modules/kesbran/pages/k_last_h10.h"

#include "modules/kesbran/pages/k_last_grid_h10.h"

#include <string>
#include <vector>

#include "framework/loads/combinations/lk_data.h"
#include "framework/loads/combinations/lk_dlg.h"
#include "framework/position_data/base_data.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/types/klebung.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/plotarin_3d.h"

CKLast::CKLast() : CTypePage(kTemplate, "H10", "kdialog", ETypePageRole::Loads) {
    SetValueTransfer(kTransfer);
}

const CRuntimeClass* CKLast::GetThisClass() {
    static const CRuntimeClass c{"CKLast", CTypePage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CKLast::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CKLast::Template() {
    CDialogRows rows(400);
    rows.Row({ControlItem(kGrid, "MFCGridCtrl", WS_VISIBLE | WS_TABSTOP)}, 100)
        .Row({LabelItem(
            "Die Lasten sind mit charakteristischen Werten auf die Scherfuge bezogen einzugeben!")})
        .Row({ButtonItem(kActions, "Einwirkungen definieren", 100),
              ButtonItem(kTransfer, "Lastübernahme", 80)});
    return rows.Page(kTemplate);
}

const MessageMap* CKLast::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {OnCommandEntry<CKLast>(kActions, &CKLast::OnActions)}};
    return &map;
}

CKlebung* CKLast::Rods() const {
    return static_cast<CKlebung*>(m_pType);
}

BOOL CKLast::OnInitDialog() {
    CTypePage::OnInitDialog();
    m_grid.SubclassDlgItem(kGrid, this);
    m_grid.SetData(Rods());
    m_grid.FillGrid();
    return TRUE;
}

BOOL CKLast::ExchangePage(BOOL bSave) {
    // The pointer is renewed before each exchange, so the grid works on the object the page holds
    // now.
    m_grid.SetData(Rods());
    m_grid.UpdateGridData(bSave);
    return CDialog::UpdateData(bSave);
}

void CKLast::OnPageShown() {
    CKlebung* k = Rods();
    if (k && k->Graph3D) {
        k->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
        k->UpdatePreview(0);
    }
    // loaded also without a 3D view: a page hidden unloaded would save an empty grid
    UpdateData(FALSE);
}

// Gives -1 as long as the grid has no window.
int CKLast::FocusedLoadRow() const {
    return m_grid.GetSafeHwnd() ? m_grid.GetFocusRow() : -1;
}

bool CKLast::GotoPickTarget(const SPickFocus& target) {
    if (target.grid != kGrid || target.entry != SPickFocus::kFocusedRow || !m_grid.GetSafeHwnd())
        return false;
    const int row = m_grid.GetFocusRow();
    // Only rows 1 to GetRowCount() - 1 are kept: with 4 rows, focus row 3 stays, while 0 or 4
    // leads to row 1.
    m_grid.GotoCell(row >= 1 && row < m_grid.GetRowCount() ? row : 1, target.column);
    return true;
}

void CKLast::OnActions() {
    CKlebung* k = Rods();
    CBaseData* owner = k ? k->GetOwner() : nullptr;
    if (!owner) return;
    // 1. the dialog's own OK and Cancel decide whether its edits stay; Cancel puts this
    // copy back
    CLKDlg dialog;
    *dialog.m_pBackup = owner->m_lkData;
    dialog.m_pLKData = &owner->m_lkData;
    dialog.DoModal();
    // 2.-3.
    k->RebuildLoadCases(owner->m_lkData);
    owner->m_lkData.CreateDefaultEinw();
    // 4.
    m_grid.UpdateGridData(FALSE);
}

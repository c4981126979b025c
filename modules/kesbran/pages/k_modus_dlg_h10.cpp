/*
 * Hosts the calculation mode grid in a modal dialog and moves its values at fixed moments: the
 * grid is bound in the data exchange, filled on init, loaded when the window is shown, and stored
 * when it is hidden or confirmed with OK. The rods must be set before DoModal, because the grid
 * adds its rows only when it has them.
 */
#include "modules/kesbran/pages/k_modus_dlg_h10.h"

#include <algorithm>

#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/kesbran_dialog_resources.h"
#include "modules/kesbran/types/klebung.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/vistrom/plotarin_3d.h"

CKModusDlg::CKModusDlg() : CDialog(kZarnNormSteuTemplate, nullptr) {
    RegisterKesbranDialogResources();
}

const CRuntimeClass* CKModusDlg::GetThisClass() {
    static const CRuntimeClass c{"CKModusDlg", CDialog::GetThisClass()};
    return &c;
}

const CRuntimeClass* CKModusDlg::GetRuntimeClass() const {
    return GetThisClass();
}

INT_PTR CKModusDlg::DoModal() {
    // The guard lives until the modal run has ended, so it covers the creation of the dialog as
    // well.
    CModuleStateGuard guard(kKesbranResources);
    return CDialog::DoModal();
}

BOOL CKModusDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText("");
    LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_zarn", "KModusDlg", m_hWnd);
    m_grid.FillGrid();
    return TRUE;
}

void CKModusDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kZarnNormSteuGrid, m_grid);
}

void CKModusDlg::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    // showing loads the rows from the data, hiding stores them
    if (m_grid.GetSafeHwnd()) m_grid.UpdateGridData(show ? FALSE : TRUE);
}

void CKModusDlg::OnOK() {
    m_grid.UpdateGridData(TRUE);
    CDialog::OnOK();
}

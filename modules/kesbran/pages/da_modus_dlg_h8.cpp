/*
 * Shows the calculation mode grid in a modal dialog. SetData has to come before DoModal, because
 * OnInitDialog passes the roof on to the grid. The grid writes to the roof while the user edits,
 * so changes already made stay when the dialog is left without OK.
 */
#include "modules/kesbran/pages/da_modus_dlg_h8.h"

#include <algorithm>

#include "framework/ui/grid_values_dlg.h"
#include "modules/kesbran/roof/dach.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"

CDaModusDlg::CDaModusDlg(CWnd* parent) : CDialog(kTemplate, parent) {
    // The static initializer runs at the first construction only, so the template is added once
    // however many dialogs are created.
    static const bool registered = [] {
        AfxGetResourceTable(kResources).AddDialog(Template());
        return true;
    }();
    (void)registered;
}

const CRuntimeClass* CDaModusDlg::GetThisClass() {
    static const CRuntimeClass c{"CDaModusDlg", CDialog::GetThisClass()};
    return &c;
}

const CRuntimeClass* CDaModusDlg::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CDaModusDlg::Template() {
    return GridValuesTemplate(kTemplate, "Berechnungsmodus", 240, 150, kGrid);
}

INT_PTR CDaModusDlg::DoModal() {
    // Selects this dialog's own resource table while DoModal runs; by number alone the template
    // could be confused with the other dialog's.
    CModuleStateGuard guard(kResources);
    return CDialog::DoModal();
}

void CDaModusDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kGrid, m_grid);
}

BOOL CDaModusDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_grid.SetData(m_pRoof);
    m_grid.FillGrid();
    return TRUE;
}

void CDaModusDlg::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    if (!m_grid.GetSafeHwnd()) return;
    // Showing loads the grid from the roof, hiding saves it. The test above skips messages that
    // arrive before the grid has a window.
    m_grid.UpdateGridData(show ? FALSE : TRUE);
    m_grid.SetColumnWeight(0, 6);
    m_grid.SetColumnWeight(1, 4);
    m_grid.AdjustColumnWidths();
}

void CDaModusDlg::OnOK() {
    m_grid.UpdateGridData(TRUE);
    CDialog::OnOK();
}

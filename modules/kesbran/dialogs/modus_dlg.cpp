#include "modules/kesbran/dialogs/modus_dlg.h"

#include <utility>

#include "modules/kesbran/dialogs/kesbran_dialog_resources.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"
#include "platform/ui/resources.h"

CModusDlg::CModusDlg(CSimpleGrid& grid, std::string context, CWnd* parent)
    : CDialog(kTemplate, parent), m_grid(grid), m_context(std::move(context)) {
    RegisterKesbranDialogResources();
}

const CRuntimeClass* CModusDlg::GetThisClass() {
    static const CRuntimeClass c{"CModusDlg", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CModusDlg::GetRuntimeClass() const {
    return GetThisClass();
}

INT_PTR CModusDlg::DoModal() {
    CModuleStateGuard guard(kKesbranResources);
    return CDialog::DoModal();
}

BOOL CModusDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // the template is the one of the code control values: the caption says what this one is
    SetWindowText(LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", m_context, "Berechnungsmodus"));
    LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_zarn", m_context, GetSafeHwnd());
    BindGrid();
    m_grid.RemoveAllEntries();
    m_grid.FillGrid();
    return TRUE;
}

void CModusDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kGrid, m_grid);
}

void CModusDlg::ExchangeGrid(BOOL save) {
    if (!m_grid.GetSafeHwnd()) return;
    m_grid.UpdateGridData(save);
}

void CModusDlg::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    ExchangeGrid(show ? FALSE : TRUE);
}

void CModusDlg::OnOK() {
    ExchangeGrid(TRUE);
    CDialog::OnOK();
}

const CRuntimeClass* CModusGridBase::GetThisClass() {
    static const CRuntimeClass c{"CModusGridBase", CSimpleGrid::GetThisClass()};
    return &c;
}
const CRuntimeClass* CModusGridBase::GetRuntimeClass() const {
    return GetThisClass();
}

std::string CModusGridBase::Text(const char* text) const {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", m_context, text);
}

std::vector<std::string> CModusGridBase::Texts(std::initializer_list<const char*> texts) const {
    std::vector<std::string> out;
    for (const char* t : texts) out.push_back(Text(t));
    return out;
}

int CModusGridBase::RowOf(int entry) const {
    int titleRow, titleCol, valueRow, valueCol;
    GetEntryCells(entry, &titleRow, &titleCol, &valueRow, &valueCol);
    return valueRow;
}

void CModusGridBase::Relayout() {
    SetColumnWeight(0, 6);
    SetColumnWeight(1, 4);
    AdjustColumnWidths();
    InvalidateGrid(TRUE);
}

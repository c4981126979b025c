#include "framework/calcdoc/sheet/dlg_var_def.h"

#include "framework/calcdoc/sheet/sheet_resources.h"
#include "framework/calcdoc/sheet/sheet_settings.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"

CDlgVarDef::CDlgVarDef(CWnd* parent) : CDialog(kVarDefPageTemplate, parent) {
    RegisterSheetResources();
}

CDlgVarDef::~CDlgVarDef() = default;

const CRuntimeClass* CDlgVarDef::GetThisClass() {
    static const CRuntimeClass c{"CDlgVarDef", CDialog::GetThisClass()};
    return &c;
}

const CRuntimeClass* CDlgVarDef::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CDlgVarDef::DestroyWindow() {
    if (grid.GetSafeHwnd()) grid.DestroyWindow();
    return CDialog::DestroyWindow();
}

void CDlgVarDef::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kVarDefGridControl, grid);
}

BOOL CDlgVarDef::OnInitDialog() {
    CDialog::OnInitDialog();
    LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_common", "DlgVarDef", m_hWnd);
    grid.FillGrid();
    return TRUE;
}

void CDlgVarDef::SetData(CVarDefPosition* pPosition) {
    position = pPosition;
    grid.position = pPosition;
}

BOOL CDlgVarDef::UpdateDialogData(BOOL bSave) {
    const int bWevo = ReadSheetSetting("bWevo", 0);
    if (!bWevo) grid.UpdateGridData(bSave);
    if (!bSave && grid.GetSafeHwnd()) grid.ShowWindow(bWevo ? SW_HIDE : SW_SHOW);
    return UpdateData(bSave);
}

void CDlgVarDef::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    if (m_hWnd) LayOut();
}

void CDlgVarDef::UpdateLayout() {
    if (m_hWnd) LayOut();
}

void CDlgVarDef::LayOut() {
    int l = 0, t = 0, r = 0, b = 0, pl = 0, pt = 0, pr = 0, pb = 0;
    if (resize.GetEntry(nullptr, pl, pt, pr, pb, l, t, r, b) == 0 && GetDlgItem(kVarDefGridControl))
        resize.Add(GetDlgItem(kVarDefGridControl)->GetSafeHwnd(), 0, 0, 100, 100, 5, 5, -5, -5);
    RECT client;
    GetClientRect(&client);
    resize.Resize(client);
    if (grid.GetSafeHwnd()) grid.AdjustColumnWidths();
}

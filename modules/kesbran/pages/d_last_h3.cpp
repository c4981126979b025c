#include "modules/kesbran/pages/d_last_h3.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/materials/mate_handler.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "modules/kesbran/dialogs/load_ratio.h"
#include "modules/kesbran/pages/d_grid_rows_h3.h"
#include "modules/kesbran/types/dkreis.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

CDLast::CDLast() : CTypePage(kTemplate, "H3", "Ddialog", ETypePageRole::Loads) {
    RegisterGrid(kGrid, &m_grid);
}

const CRuntimeClass* CDLast::GetThisClass() {
    static const CRuntimeClass c{"CDLast", CTypePage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CDLast::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CDLast::Template() {
    CDialogRows rows(370);
    rows.Row({LabelItem("", 350)}, 8);
    rows.Row({ControlItem(kGrid, "MFCGridCtrl", kPageGridStyle, 350)}, 90);
    rows.Row({LabelItem("Wichtig: Bitte Designlasten eingeben!", 200, kHint),
              ButtonItem(kRatio, "Lastverhältnis", 80)});
    return rows.Page(kTemplate);
}

const MessageMap* CDLast::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {OnCommandEntry<CDLast>(kRatio, &CDLast::OnRatio)}};
    return &map;
}

void CDLast::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    DDX_Control(pDX, kGrid, m_grid);
}

BOOL CDLast::OnInitDialog() {
    CTypePage::OnInitDialog();
    m_grid.SubclassDlgItem(kGrid, this);
    auto* circle = static_cast<CDKreis*>(m_pType);
    if (!circle) return TRUE;
    m_grid.SetNorm(circle->Norm, circle->NAD);
    m_grid.SetRows(DowelCircleLoadRows(circle));
    m_grid.FillGrid();
    return TRUE;
}

void CDLast::OnPageShown() {
    if (auto* circle = static_cast<CDKreis*>(m_pType)) circle->ResultsShown = false;
    RedrawPreview(-1);
    UpdateData(FALSE);
    if (!m_pType) return;
    if (CWnd* hint = GetDlgItem(kHint)) hint->ShowWindow(m_pType->Norm == 0 ? SW_HIDE : SW_SHOW);
    if (CWnd* ratio = GetDlgItem(kRatio))
        ratio->ShowWindow(m_pType->Norm == 2 && m_pType->NAD == 3 ? SW_SHOW : SW_HIDE);
}

void CDLast::OnRatio() {
    if (m_pType) AskLoadRatio(this, m_pType->AnteilG);
}

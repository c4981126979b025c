#include "modules/kesbran/pages/a_last_h1.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "connection/drawings/anschluss_draw.h"
#include "framework/materials/mate_handler.h"
#include "framework/position_data/base_data.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "modules/kesbran/dialogs/load_ratio.h"
#include "modules/kesbran/pages/a_grid_rows_h1.h"
#include "modules/kesbran/types/aufh.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/zvdom/zvdom.h"

CALast::CALast() : CTypePage(kTemplate, "H1", "ADialog", ETypePageRole::Loads) {
    RegisterGrid(kGrid, &m_grid);
    SetValueTransfer(kTransfer);
}

const CRuntimeClass* CALast::GetThisClass() {
    static const CRuntimeClass c{"CALast", CTypePage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CALast::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CALast::Template() {
    CDialogRows rows(560);
    rows.Row({LabelItem("", 540)}, 8);
    rows.Row({ControlItem(kGrid, "MFCGridCtrl", kPageGridStyle, 540)}, 100);
    rows.Row({LabelItem("Wichtig: Bitte Designlasten eingeben!", 200, kHint),
              ButtonItem(kTransfer, "Lastübernahme", 80), ButtonItem(kRatio, "Lastverhältnis", 80)});
    return rows.Page(kTemplate);
}

const MessageMap* CALast::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {OnCommandEntry<CALast>(kRatio, &CALast::OnRatio)}};
    return &map;
}

void CALast::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    DDX_Control(pDX, kGrid, m_grid);
}

BOOL CALast::OnInitDialog() {
    CTypePage::OnInitDialog();
    m_grid.SubclassDlgItem(kGrid, this);
    auto* hanger = static_cast<CAufh*>(m_pType);
    if (!hanger) return TRUE;
    m_grid.SetNorm(hanger->Norm, hanger->NAD);
    m_grid.SetRows(HangerLoadRows(hanger));
    m_grid.FillGrid();
    return TRUE;
}

void CALast::OnPageShown() {
    UpdateData(FALSE);
    RedrawPreview(-1);
    if (!m_pType) return;
    if (CWnd* hint = GetDlgItem(kHint)) hint->ShowWindow(m_pType->Norm == 0 ? SW_HIDE : SW_SHOW);
    if (CWnd* ratio = GetDlgItem(kRatio))
        ratio->ShowWindow(m_pType->Norm == 2 && m_pType->NAD == 3 ? SW_SHOW : SW_HIDE);
}

void CALast::OnRatio() {
    if (m_pType) AskLoadRatio(this, m_pType->AnteilG);
}

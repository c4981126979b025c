/*
 * Runs the loads page shared by the joint types: a load grid, a hint and a button for the load
 * ratio. The derived page ties the grid to its own load list in BindGrid, and this class then
 * gives the grid the design code and fills it. Each time the page is shown the code is passed on
 * again, the grid is reloaded, and the hint and button are shown or hidden to match.
 */
#include "modules/kesbran/pages/joint_loads_page.h"

#include <algorithm>
#include <cstdlib>

#include "connection/design/bauteil.h"
#include "connection/design/verbind.h"
#include "framework/helpers/tree_paths.h"
#include "framework/materials/mate_handler.h"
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

// m_ids is a reference, so the control ids passed in must live as long as the page. LoadsEntries
// reads them while m_map is built, which is why m_ids is declared first.
CJointLoadsPage::CJointLoadsPage(UINT templateId, std::string type, std::string context,
                                 const SLoadsControls& ids)
    : CTypePage(templateId, std::move(type), std::move(context), ETypePageRole::Loads),
      m_ids(ids),
      m_map{CTypePage::GetMessageMap(), LoadsEntries()} {}

const CRuntimeClass* CJointLoadsPage::GetThisClass() {
    static const CRuntimeClass c{"CJointLoadsPage", CTypePage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CJointLoadsPage::GetRuntimeClass() const {
    return GetThisClass();
}

// Static, so the template can be made without a page object. It needs the same ids as the
// constructor, or the page will not find its controls.
DialogTemplate CJointLoadsPage::LoadsTemplate(int templateId, const SLoadsControls& ids) {
    CDialogRows rows(360);
    rows.Row({ControlItem(ids.grid, "MFCGridCtrl", WS_VISIBLE | WS_TABSTOP)}, 110)
        .Row({LabelItem("Wichtig: Bitte Designlasten eingeben!", 200, ids.hint),
              ButtonItem(ids.ratio, "Lastverhältnis", 80)});
    return rows.Page(templateId);
}

std::vector<MessageMapEntry> CJointLoadsPage::LoadsEntries() const {
    return {OnCommandEntry<CJointLoadsPage>(m_ids.ratio, &CJointLoadsPage::OnLoadRatio)};
}

BOOL CJointLoadsPage::OnInitDialog() {
    CTypePage::OnInitDialog();
    m_grid.SubclassDlgItem(m_ids.grid, this);
    // known to the frame, which asks for the focused load row
    RegisterGrid(m_ids.grid, &m_grid);
    if (m_pType) {
        // Binding comes before the code and the fill, because the fill takes its rows from the
        // bound load list.
        BindGrid();
        m_grid.SetNorm(m_pType->Norm, m_pType->NAD);
        m_grid.FillGrid();
    }
    return TRUE;
}

void CJointLoadsPage::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    DDX_Control(pDX, m_ids.grid, m_grid);
}

BOOL CJointLoadsPage::ExchangePage(BOOL bSave) {
    // The grid has no window until OnInitDialog has attached it, and an earlier exchange then
    // covers only the plain controls.
    if (m_grid.GetSafeHwnd()) m_grid.UpdateGridData(bSave);
    return CDialog::UpdateData(bSave);
}

void CJointLoadsPage::OnPageShown() {
    if (!m_pType) return;
    // the load-duration classes follow the code chosen on the settings page
    m_grid.SetNorm(m_pType->Norm, m_pType->NAD);
    // The reload follows SetNorm, so the cells are filled under the current code.
    UpdateData(FALSE);
    RedrawPreview(0);
    // The hint shows for every code but 0, and the button only for code 2 with annex 3. Code 2
    // with annex 1 therefore shows the hint alone, and code 0 shows neither.
    if (CWnd* hint = GetDlgItem(m_ids.hint)) hint->ShowWindow(m_pType->Norm != 0 ? SW_SHOW : SW_HIDE);
    if (CWnd* ratio = GetDlgItem(m_ids.ratio))
        ratio->ShowWindow(m_pType->Norm == 2 && m_pType->NAD == 3 ? SW_SHOW : SW_HIDE);
}

void CJointLoadsPage::OnLoadRatio() {
    // Without a type object there is no ratio to edit, and the button does nothing.
    if (m_pType) AskLoadRatio(this, m_pType->AnteilG);
}

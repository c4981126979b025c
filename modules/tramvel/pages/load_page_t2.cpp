/*
 * Connects a grid of storey loads with its page and the storey's records. An edited grid saves its
 * cells first and then tells the page, which redraws the plan; row commands store the loads
 * without reading cells. Grid and page each hold a storey pointer that may be null, so the methods
 * test it before use. Actions and load cases come from the load case data of the storey's owner,
 * which the grid reads and the actions dialog edits.
 */
#include "modules/tramvel/pages/load_page_t2.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/loads/combinations/lk_data.h"
#include "framework/loads/combinations/lk_dlg.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/ui/message_box.h"

const CRuntimeClass* CT2LoadGrid::GetThisClass() {
    static const CRuntimeClass c{"CT2LoadGrid", CLoadGrid::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2LoadGrid::GetRuntimeClass() const {
    return GetThisClass();
}

void CT2LoadGrid::OnLoadsChanged() {
    UpdateGridData(TRUE);
    m_owner.StoreyLoadsChanged();
}

const CLKData* CT2LoadGrid::ActionData() const {
    return m_pT2 ? m_pT2->m_owner.lkData : nullptr;
}

// The slot must already exist in m_loads, as nothing is appended here. With a load of action 3 and
// value 7.5 above, the new one gets action 3 and 7.5; at index 0 it gets action 1 and 5.0.
CLoad* CT2LoadGrid::InitStoreyLoad(int index) {
    if (index < 0 || index >= static_cast<int>(m_loads.size()) || !m_pT2) return nullptr;
    CLoad& load = m_loads[static_cast<std::size_t>(index)];
    const CLoad* above = index > 0 ? &m_loads[static_cast<std::size_t>(index - 1)] : nullptr;
    if (m_pT2->m_owner.parser) load.SetParser(m_pT2->m_owner.parser);
    load.lc = above ? above->lc : 1;
    // a load case of its action: one load case never belongs to two actions
    const CLKData* lk = m_pT2->m_owner.lkData;
    load.LCGen.numbers = {lk ? lk->LoadCaseForEinw(load.lc) : 1};
    load.LCGen.Format();
    load.ltype = 0;
    load.bHasDirection = 1;
    load.offset = 0.0;
    load.val[0] = above ? above->val[0] : CDouble(5.0);
    return &load;
}

void CT2LoadGrid::SetStoreyActions() {
    CLKData* lk = m_pT2 ? m_pT2->m_owner.lkData : nullptr;
    if (!lk) return;
    std::vector<std::string> actions;
    lk->GetEinwTexts(actions);
    SetEinwList(actions);
}

void CT2LoadGrid::RefillAfterRowCommand(int row) {
    // Stored without reading cells, because the cells still show the rows from before the command;
    // the refill then brings them in line.
    StoreLoads();
    UpdateGridData(FALSE);
    // With three loads left, row 5 is limited to row 4, the new row below the last load.
    GotoCell(std::min(row, static_cast<int>(m_loads.size()) + 1), 3);
    m_owner.StoreyLoadsChanged();
}

// ---- page -------------------------------------------------------------------------------------

CT2LoadPage::CT2LoadPage(UINT templateId, int gridId)
    : CMemberGridPage(templateId, {"T2"}, "T2Dialog", gridId) {}

const CRuntimeClass* CT2LoadPage::GetThisClass() {
    static const CRuntimeClass c{"CT2LoadPage", CMemberGridPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT2LoadPage::GetRuntimeClass() const {
    return GetThisClass();
}

void CT2LoadPage::StoreyLoadsChanged() {
    if (m_pT2 && ServesPosition()) m_pT2->Draw(0);
}

BOOL CT2LoadPage::ExchangePage(BOOL bSave) {
    if (!m_pT2) return TRUE;
    return ExchangeGrid(bSave);
}

void CT2LoadPage::OnActions() {
    if (!m_pT2) return;
    if (CLKData* lk = m_pT2->m_owner.lkData) {
        // the dialog's own OK and Cancel decide whether its edits stay; the load cases follow
        // the loads either way
        CLKDlg dialog;
        *dialog.m_pBackup = *lk;  // Cancel puts this copy back
        // The dialog works on the live data, so the backup has to be taken before it opens.
        dialog.m_pLKData = lk;
        dialog.DoModal();
        m_pT2->RebuildLoadCases(*lk);
        lk->CreateDefaultEinw();
    }
    // A grid not built yet is left alone; its first exchange attaches the storey and fills it.
    if (GridBuilt()) LoadGrid().UpdateGridData(FALSE);
}

void CT2LoadPage::OnTransfer() {
    CModuleMainDlg* main = GetMainDialog();
    // The transfer stands last in the condition, so it does not start without a storey, a main
    // dialog and a served position.
    if (!m_pT2 || !main || !ServesPosition() || !RunValueTransfer()) return;
    m_pT2->SetParser();
    UpdateData(FALSE);
    main->Position().RedrawViews();
}

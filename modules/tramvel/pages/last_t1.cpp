/*
 * Runs the wall panel's load page: data exchange goes through the base page to the grid, load
 * changes lead to a new sketch, and two buttons edit the load combinations or take over values.
 * The redraw on a load change and both buttons act only while the page serves its position. After
 * either button's work the affected pages are reloaded from the panel, so that they do not keep
 * showing old values.
 */
#include "modules/tramvel/pages/last_t1.h"

#include <memory>

#include "framework/loads/combinations/lk_data.h"
#include "framework/loads/combinations/lk_dlg.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "modules/tramvel/pages/einst_t1.h"
#include "modules/tramvel/pages/rippen_t1.h"
#include "modules/tramvel/pages/tramvel_page_resources.h"
#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/ui/messages.h"

CT1Last::CT1Last() : CMemberGridPage(kT1LastTemplate, {"T1"}, "T1Dialog", kGrid) {
    RegisterTramvelPageResources();
}

const CRuntimeClass* CT1Last::GetThisClass() {
    static const CRuntimeClass c{"CT1Last", CMemberGridPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CT1Last::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CT1Last::GetMessageMap() const {
    static const MessageMap map{CMemberGridPage::GetMessageMap(),
                                {OnCommandEntry<CT1Last>(kActionsButton, &CT1Last::OnActions),
                                 OnCommandEntry<CT1Last>(kTransferButton, &CT1Last::OnTransfer)}};
    return &map;
}

void CT1Last::PanelLoadsChanged() {
    if (ServesPosition()) Redraw();
}

BOOL CT1Last::ExchangePage(BOOL bSave) {
    if (!m_pT1) return TRUE;
    return ExchangeGrid(bSave);
}

void CT1Last::OnPageShown() {
    UpdateData(FALSE);
    // Without bReset3D, showing the page reloads the grid but asks for no redraw of its own.
    if (m_pT1 && ServesPosition() && m_pT1->bReset3D && m_pPreview) {
        m_pPreview->m_graph3D.BeginScene3D(TRUE, TRUE, FALSE);
        Redraw();
    }
}

void CT1Last::Redraw() {
    if (m_pT1) m_pT1->DrawSystem();
}

void CT1Last::OnActions() {
    if (!m_pT1 || !ServesPosition()) return;
    CLKData* lk = m_pT1->Owner().lkData;
    if (!lk) return;
    // the dialog edits the position's combinations; its Cancel puts back the copy
    CLKDlg dialog(this);
    *dialog.m_pBackup = *lk;
    dialog.m_pLKData = lk;
    dialog.DoModal();
    // whatever the dialog ended with, the load cases are the panel's
    CT1LastGrid::RebuildLoadCases(*m_pT1);
    // Comes after the rebuild, and the page is reloaded last, so that the grid shows the finished
    // actions.
    lk->CreateDefaultEinw();
    UpdateData(FALSE);
}

void CT1Last::OnTransfer() {
    // the cell being edited goes into the panel before the sheet changes under it
    if (!m_pT1 || !m_pMainDlg || !ServesPosition() || !RunValueTransfer()) return;
    // The other pages that show panel data are reloaded with this one. A null page fails all three
    // tests below and is passed over.
    for (int slot = 0; slot < m_pMainDlg->PageCount(); ++slot) {
        CModulePage* page = m_pMainDlg->Page(slot);
        const bool panelPage =
            dynamic_cast<CT1Einst*>(page) || dynamic_cast<CT1Rippen*>(page) || page == this;
        if (panelPage) page->UpdateData(FALSE);
    }
    m_pMainDlg->Position().RedrawViews();
}

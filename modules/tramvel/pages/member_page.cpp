/*
 * Gives the input pages their module objects and guards their data exchange. UpdateData passes on
 * to the derived page's ExchangePage once the page is shown and the position's module is in the
 * page's list.
 */
#include "modules/tramvel/pages/member_page.h"

#include <algorithm>
#include <utility>

#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"

// The base class is initialised first, so the first module name is copied before the list is moved
// into the member.
CMemberPage::CMemberPage(UINT templateId, std::vector<std::string> modules, std::string context)
    : CModulePage(templateId, modules.empty() ? std::string() : modules.front(), std::move(context)),
      m_modules(std::move(modules)) {}

const CRuntimeClass* CMemberPage::GetThisClass() {
    static const CRuntimeClass c{"CMemberPage", CModulePage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CMemberPage::GetRuntimeClass() const {
    return GetThisClass();
}

// Only the pointers are replaced; nothing is loaded or redrawn here.
void CMemberPage::SetModuleObjects(CH1* section, CT1* panel, CT2* storey) {
    m_pH1 = section;
    m_pT1 = panel;
    m_pT2 = storey;
}

bool CMemberPage::ServesPosition() const {
    if (!m_pMainDlg) return false;
    const std::string module = m_pMainDlg->Position().ModuleName();
    return std::find(m_modules.begin(), m_modules.end(), module) != m_modules.end();
}

void CMemberPage::LeaveDocumentView() {
    // The tab is asked for its selection only once its window exists.
    if (m_pPreview && m_pPreview->m_tab.GetSafeHwnd() &&
        m_pPreview->m_tab.GetCurSel() == CModulePreview::kViewDocument)
        m_pPreview->ShowView(CModulePreview::kView2D);
}

BOOL CMemberPage::UpdateData(BOOL bSave) {
    // the composite section's pages serve Q1 and Q2 alike
    if (!m_bShown || !ServesPosition()) return TRUE;
    return ExchangePage(bSave ? TRUE : FALSE);
}

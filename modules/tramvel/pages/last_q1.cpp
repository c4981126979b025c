/*
 * Runs the load page of the composite cross-section: it hands the section and its code settings to
 * the grid and redraws the section in the preview. Without a section, data exchange reports
 * success and does nothing.
 */
#include "modules/tramvel/pages/last_q1.h"

#include "framework/ui/dialogs/module_preview.h"
#include "modules/tramvel/composite/ch1.h"
#include "modules/tramvel/pages/tramvel_page_resources.h"

CH1Last::CH1Last() : CMemberGridPage(kH1LastTemplate, {"Q1", "Q2"}, "H1Dialog", kGrid) {
    RegisterTramvelPageResources();
}

const CRuntimeClass* CH1Last::GetThisClass() {
    static const CRuntimeClass c{"CH1Last", CMemberGridPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CH1Last::GetRuntimeClass() const {
    return GetThisClass();
}

void CH1Last::ShowLoadEntry(int entry) {
    if (m_pH1 && m_pH1->m_bVorschau) m_pH1->Redraw(entry, 4);
}

void CH1Last::AttachGrid() {
    m_grid.SetSection(m_pH1);
    m_grid.SetCode(m_pH1->Norm, m_pH1->NAD);
}

BOOL CH1Last::ExchangePage(BOOL bSave) {
    if (!m_pH1) return TRUE;
    return ExchangeGrid(bSave);
}

void CH1Last::OnPageShown() {
    UpdateData(FALSE);
    if (!m_pH1) return;
    // The code settings are handed over on every showing, and the second UpdateData exchanges the
    // page again under them.
    m_grid.SetCode(m_pH1->Norm, m_pH1->NAD);
    UpdateData(FALSE);
    if (m_pH1->m_bVorschau && m_pPreview) {
        m_pPreview->m_graph3D.BeginScene3D(TRUE, TRUE, FALSE);
        m_pH1->Redraw(0, 4);
    }
}

/*
 * Binds the page's grid at initialisation but delays filling it until the first exchange, when a
 * derived page has checked that its object exists.
 */
#include "modules/tramvel/pages/member_grid_page.h"

#include <utility>

CMemberGridPage::CMemberGridPage(UINT templateId, std::vector<std::string> modules, std::string context,
                                 int gridId)
    : CMemberPage(templateId, std::move(modules), std::move(context)), m_gridId(gridId) {}

const CRuntimeClass* CMemberGridPage::GetThisClass() {
    static const CRuntimeClass c{"CMemberGridPage", CMemberPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CMemberGridPage::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CMemberGridPage::OnInitDialog() {
    CMemberPage::OnInitDialog();
    BindControl(m_gridId, PageGrid());
    return TRUE;
}

BOOL CMemberGridPage::ExchangeGrid(BOOL bSave) {
    // Attached before filling, so that the grid can build its rows from its object. The flag keeps
    // later exchanges from building it again.
    if (!m_bGridBuilt) {
        AttachGrid();
        PageGrid().FillGrid();
        m_bGridBuilt = true;
    }
    PageGrid().UpdateGridData(bSave);
    return CDialog::UpdateData(bSave);
}

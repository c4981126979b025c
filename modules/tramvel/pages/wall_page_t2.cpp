/*
 * Builds a wall grid on the first data exchange that has a storey and then moves data between
 * grid, dialog and wall records. Without a storey, exchange and drawing do nothing.
 */
#include "modules/tramvel/pages/wall_page_t2.h"

#include "modules/tramvel/dialogs/steu_t2.h"
#include "modules/tramvel/pages/tramvel_page_resources.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/ui/message_box.h"

CT2WallPage::CT2WallPage(UINT templateId, CT2WallGrid& grid)
    : CMemberPage(templateId, {"T2"}, "T2Dialog"), m_wallGrid(grid) {
    RegisterTramvelPageResources();
}

std::optional<CDouble> CT2WallPage::AskValueForAll(bool ribWidth) {
    CT2BreitenDlg dlg(this);
    dlg.SetMode(ribWidth ? CT2BreitenDlg::kRibWidth : CT2BreitenDlg::kSpacing);
    if (dlg.DoModal() != IDOK) return std::nullopt;
    return dlg.Value();
}

void CT2WallPage::BindGrid(int id) {
    BindControl(id, m_wallGrid);
}

BOOL CT2WallPage::ExchangePage(BOOL bSave) {
    if (!m_pT2) return TRUE;
    if (!m_bGridBuilt) {
        m_wallGrid.SetStorey(m_pT2);
        m_wallGrid.FillGrid();
        m_bGridBuilt = true;
    }
    // Both exchanges run before their results are joined, so a failing grid does not keep the
    // dialog's own controls from being exchanged.
    const BOOL grid = m_wallGrid.UpdateGridData(bSave);
    const BOOL dialog = CDialog::UpdateData(bSave);
    return grid && dialog ? TRUE : FALSE;
}

void CT2WallPage::Redraw() {
    if (!m_pT2 || !ServesPosition()) return;
    const int row = m_wallGrid.GetFocusRow();
    // With 3 walls, focus rows 1 to 3 draw that wall; row 0 or 4 draws the plan.
    m_pT2->Draw(row >= 1 && row <= m_pT2->WallCount() ? row : 0);
}

void CT2WallPage::Reload() {
    UpdateData(FALSE);
    m_wallGrid.InvalidateGrid(TRUE);
}

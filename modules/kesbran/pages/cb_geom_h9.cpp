/*
 * Shows the column foot in three geometry grids driven by one table, kFormedPartFootGrids, which
 * feeds both the constructor and the dialog template. CGridPage does the exchange and calls back
 * into Bind for a grid's rows. Showing the page exchanges the data first and then redraws the
 * preview.
 */
#include "modules/kesbran/pages/cb_geom_h9.h"

#include "framework/ui/dialogs/main_dlg_position.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/pages/p_grid_rows_h9.h"
#include "modules/kesbran/types/pressung.h"
#include "modules/kesbran/types/zapfen.h"
#include "platform/ui/button.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

using EGrid = CGridPage::EGrid;

// exchanged in this order: the present load directions filter the formed-part lists
const std::vector<CGridPage::SGrid> kFormedPartFootGrids = {
    {26335, EGrid::Geometry, 97}, {26336, EGrid::Geometry, 99}, {26338, EGrid::Geometry, 98}};

}  // namespace

CCBGeom::CCBGeom() : CGridPage(kTemplate, "H9", "pdialog", ETypePageRole::Geometry, kFormedPartFootGrids) {
    // These ids repeat entries of kFormedPartFootGrids and must change together with them.
    SetFormedPartGrid(26338, {26335, 26336});
}

const CRuntimeClass* CCBGeom::GetThisClass() {
    static const CRuntimeClass c{"CCBGeom", CGridPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CCBGeom::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CCBGeom::Template() {
    return MakeTemplate(kTemplate, kFormedPartFootGrids, {{26337, "Materialeditor"}});
}

const MessageMap* CCBGeom::GetMessageMap() const {
    static const MessageMap map{CGridPage::GetMessageMap(),
                                {OnCommandEntry<CCBGeom>(26337, &CCBGeom::OnMaterial)}};
    return &map;
}

void CCBGeom::Bind(const SGrid& slot, CZEVGridCtrl& grid) {
    auto& g = static_cast<CGeomBasisGrid&>(grid);
    // The slot's code goes to the grid and to the row builder alike; it is what tells the three
    // grids apart.
    g.SetMemberCode(slot.code);
    g.SetRows(CompressionGeometryRows(static_cast<CPressung*>(m_pType), nullptr, *this, slot.code));
}

// With Art equal to 1 it reports success without touching grids or data, in both directions.
BOOL CCBGeom::ExchangePage(BOOL bSave) {
    // the sill's page edits a column on a sill
    if (m_pType && static_cast<CPressung*>(m_pType)->Art == 1) return TRUE;
    return CGridPage::ExchangePage(bSave);
}

void CCBGeom::OnPageShown() {
    ArmFormedPartMessage(true);
    UpdateData(FALSE);
    // Checked only after UpdateData, since ExchangePage copes with a missing type itself.
    if (!m_pType) return;
    // The 3D scene is optional; where there is one, it is begun before the preview is updated.
    if (m_pType->Graph3D) m_pType->Graph3D->BeginScene3D(TRUE, TRUE, TRUE);
    m_pType->UpdatePreview(1);
}

void CCBGeom::OnMaterial() {
    if (m_pType) EditTimber(static_cast<CPressung*>(m_pType)->m_column);
}

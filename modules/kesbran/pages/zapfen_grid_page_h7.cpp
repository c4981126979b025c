#include "modules/kesbran/pages/zapfen_grid_page_h7.h"

#include "framework/ui/dialogs/module_preview.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/z_grid_rows_h7.h"
#include "modules/kesbran/types/zapfen.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

using EGrid = CGridPage::EGrid;

}  // namespace

CZapfenGridPage::CZapfenGridPage(UINT templateId, std::vector<SGrid> grids, int materialButton)
    : CGridPage(templateId, "H7", "zdialog", ETypePageRole::Geometry, std::move(grids)) {
    m_map.base = CGridPage::GetMessageMap();
    m_map.entries.push_back(OnCommandEntry<CZapfenGridPage>(materialButton, &CZapfenGridPage::OnMaterial));
}

const CRuntimeClass* CZapfenGridPage::GetThisClass() {
    static const CRuntimeClass c{"CZapfenGridPage", CGridPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CZapfenGridPage::GetRuntimeClass() const {
    return GetThisClass();
}

CZapfen* CZapfenGridPage::Support() const {
    return static_cast<CZapfen*>(m_pType);
}

void CZapfenGridPage::Bind(const SGrid& slot, CZEVGridCtrl& grid) {
    if (slot.kind == EGrid::Fastener) {
        auto& g = static_cast<CVerbBasisGrid&>(grid);
        g.SetRows(BeamSupportFastenerRows(Support()));
        if (Support()) g.SetNorm(Support()->Norm);
        return;
    }
    auto& g = static_cast<CGeomBasisGrid&>(grid);
    g.SetMemberCode(slot.code);
    g.SetRows(BeamSupportGeometryRows(Support(), slot.code));
}

void CZapfenGridPage::OnPageShown() {
    CZapfen* z = Support();
    if (z) z->m_bPickingOff = false;
    ArmFormedPartMessage(true);
    UpdateData(FALSE);
    if (!z) return;
    if (z->Graph3D) z->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
    z->UpdatePreview(1);
}

void CZapfenGridPage::OnMaterial() {
    if (CZapfen* z = Support()) EditTimber(z->m_main);
}

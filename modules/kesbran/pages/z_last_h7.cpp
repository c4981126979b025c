#include "modules/kesbran/pages/z_last_h7.h"

#include "framework/ui/dialogs/module_preview.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/z_grid_rows_h7.h"
#include "modules/kesbran/types/zapfen.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

constexpr CLoadsPage::SControls kBeamSupportLoads{26031, 7, 26047, 26343, 26049};

}  // namespace

CZLast::CZLast() : CLoadsPage(kTemplate, "H7", "zdialog", kBeamSupportLoads) {}

const CRuntimeClass* CZLast::GetThisClass() {
    static const CRuntimeClass c{"CZLast", CLoadsPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CZLast::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CZLast::Template() {
    return MakeLoadsTemplate(kTemplate, kBeamSupportLoads);
}

void CZLast::BindLoads(CLastBasisGrid& grid) {
    grid.SetRows(BeamSupportLoadRows(static_cast<CZapfen*>(m_pType)));
}

void CZLast::OnPageShown() {
    if (auto* z = static_cast<CZapfen*>(m_pType)) z->m_bPickingOff = false;
    CLoadsPage::OnPageShown();
}

#include "modules/kesbran/pages/k_last_d_h10.h"

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/abstaende2.h"
#include "modules/kesbran/pages/k_grid_rows_h10.h"
#include "modules/kesbran/types/klebung.h"

namespace {

constexpr CLoadsPage::SControls kGluedRodDesignLoads{26314, 10, 26315, -1, 26313};

}  // namespace

CKLastD::CKLastD() : CLoadsPage(kTemplate, "H10", "kdialog", kGluedRodDesignLoads) {}

const CRuntimeClass* CKLastD::GetThisClass() {
    static const CRuntimeClass c{"CKLastD", CLoadsPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CKLastD::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CKLastD::Template() {
    return MakeLoadsTemplate(kTemplate, kGluedRodDesignLoads);
}

void CKLastD::BindLoads(CLastBasisGrid& grid) {
    grid.SetRows(GluedInRodsLoadRows(static_cast<CKlebung*>(m_pType)));
}

#include "modules/kesbran/pages/v_last_h6.h"

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/pages/v_grid_rows_h6.h"
#include "modules/kesbran/types/versatz.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

constexpr CLoadsPage::SControls kStepJointLoads{26030, 6, 26041, 26321, 26050};

}  // namespace

CVLast::CVLast() : CLoadsPage(kTemplate, "H6", "vdialog", kStepJointLoads) {}

const CRuntimeClass* CVLast::GetThisClass() {
    static const CRuntimeClass c{"CVLast", CLoadsPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CVLast::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CVLast::Template() {
    return MakeLoadsTemplate(kTemplate, kStepJointLoads);
}

void CVLast::BindLoads(CLastBasisGrid& grid) {
    grid.SetRows(StepJointLoadRows(static_cast<CVersatz*>(m_pType)));
}

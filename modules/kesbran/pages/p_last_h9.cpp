/*
 * Gives the general loads page its control ids, template and row source for a column foot. What
 * the grid shows and accepts is decided by the object from CompressionLoadRows.
 */
#include "modules/kesbran/pages/p_last_h9.h"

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

constexpr CLoadsPage::SControls kColumnFootLoads{26101, 9, -1, 26322, 26100};

}  // namespace

CPLast::CPLast() : CLoadsPage(kTemplate, "H9", "pdialog", kColumnFootLoads) {}

const CRuntimeClass* CPLast::GetThisClass() {
    static const CRuntimeClass c{"CPLast", CLoadsPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CPLast::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CPLast::Template() {
    return MakeLoadsTemplate(kTemplate, kColumnFootLoads);
}

// A missing foot is passed on as null; the rows then answer with NoLoads() and leave the cells as
// they are.
void CPLast::BindLoads(CLastBasisGrid& grid) {
    grid.SetRows(CompressionLoadRows(static_cast<CPressung*>(m_pType)));
}

#include "modules/kesbran/pages/z_ak_geom_h7.h"

#include "framework/ui/dialogs/module_preview.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/zapfen_grid_page_h7.h"
#include "modules/kesbran/types/zapfen.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

using EGrid = CGridPage::EGrid;

const std::vector<CGridPage::SGrid> kNotchGrids = {
    {26331, EGrid::Geometry, 71}, {26333, EGrid::Geometry, 75}, {26334, EGrid::Fastener, 7}};

}  // namespace

CZAkGeom::CZAkGeom() : CZapfenGridPage(kTemplate, kNotchGrids, 26332) {}

DialogTemplate CZAkGeom::Template() {
    return MakeTemplate(kTemplate, kNotchGrids, {{26332, "Materialeditor"}});
}

void CZAkGeom::OnPageShown() {
    // the screws' lists follow the code of the page's last load
    if (CVerbBasisGrid* screws = FastenerGrid(26334); screws && Support()) screws->SetNorm(Support()->Norm);
    CZapfenGridPage::OnPageShown();
}

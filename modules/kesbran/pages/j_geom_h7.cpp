/*
 * Builds a page of three geometry grids and one button; the same table feeds template and
 * constructor, so the controls created match the ids later attached.
 */
#include "modules/kesbran/pages/j_geom_h7.h"

#include "framework/ui/dialogs/module_preview.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/zapfen_grid_page_h7.h"
#include "modules/kesbran/types/zapfen.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

using EGrid = CGridPage::EGrid;

const std::vector<CGridPage::SGrid> kFormedPartGrids = {
    {26327, EGrid::Geometry, 71}, {26328, EGrid::Geometry, 72}, {26330, EGrid::Geometry, 74}};

}  // namespace

CJGeom::CJGeom() : CZapfenGridPage(kTemplate, kFormedPartGrids, 26329) {
    // Grids 26327 and 26328 are each handed grid 26330 when the dialog starts.
    SetFormedPartGrid(26330, {26327, 26328});
}

DialogTemplate CJGeom::Template() {
    return MakeTemplate(kTemplate, kFormedPartGrids, {{26329, "Materialeditor"}});
}

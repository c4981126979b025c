#include "modules/kesbran/pages/z_geom_h7.h"

#include "framework/ui/dialogs/module_preview.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/zapfen_grid_page_h7.h"
#include "modules/kesbran/types/zapfen.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

using EGrid = CGridPage::EGrid;

const std::vector<CGridPage::SGrid> kTenonGrids = {
    {26020, EGrid::Geometry, 71}, {26021, EGrid::Geometry, 72}, {26019, EGrid::Geometry, 73}};

}  // namespace

CZGeom::CZGeom() : CZapfenGridPage(kTemplate, kTenonGrids, 3410) {
    m_map.entries.push_back(OnCommandEntry<CZGeom>(kNotes, &CZGeom::OnNotes));
}

DialogTemplate CZGeom::Template() {
    return MakeTemplate(kTemplate, kTenonGrids,
                        {{kNotes, "Hinweise zur Konstruktion des Zapfen", 150}, {3410, "Materialeditor"}});
}

void CZGeom::OnPageShown() {
    CZapfenGridPage::OnPageShown();
    // notes on the tenon exist for the German codes only
    if (CZapfen* z = Support(); z && GetDlgItem(kNotes)) {
        const bool none = (z->Norm == 2 && z->NAD == 0) || z->Norm == 3;
        GetDlgItem(kNotes)->ShowWindow(none ? SW_HIDE : SW_SHOW);
    }
}

void CZGeom::OnNotes() {
    CZapfen* z = Support();
    CModulePreview* preview = GetPreview();
    if (!z || !preview) return;
    // a missing notes file gives no message: the view stays empty
    if (preview->m_document.GetSafeHwnd()) preview->m_document.LoadRtfFile(z->TenonNotesFile());
    preview->ShowView(CModulePreview::kViewLoadedDocument);
}

#include "modules/kesbran/pages/k_geom_h10.h"

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/abstaende2.h"
#include "modules/kesbran/pages/k_grid_rows_h10.h"
#include "modules/kesbran/types/klebung.h"

namespace {

using EGrid = CGridPage::EGrid;

const std::vector<CGridPage::SGrid> kGluedRodGrids = {{CKGeom::kMember, EGrid::Geometry, 101},
                                                      {CKGeom::kRods, EGrid::Fastener, 10},
                                                      {CKGeom::kSpacings, EGrid::Spacing, 10, 90}};

}  // namespace

CKGeom::CKGeom() : CGridPage(kTemplate, "H10", "kdialog", ETypePageRole::Geometry, kGluedRodGrids) {}

const CRuntimeClass* CKGeom::GetThisClass() {
    static const CRuntimeClass c{"CKGeom", CGridPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CKGeom::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CKGeom::Template() {
    DialogTemplate t = MakeTemplate(kTemplate, kGluedRodGrids,
                                    {{kMaterial, "Materialeditor"}, {kHiddenButton, "GetSystemInfoFiles"}});
    for (DlgItemTemplate& item : t.items)
        if (item.id == kHiddenButton) item.style &= ~static_cast<DWORD>(WS_VISIBLE);
    return t;
}

const MessageMap* CKGeom::GetMessageMap() const {
    static const MessageMap map{CGridPage::GetMessageMap(),
                                {OnCommandEntry<CKGeom>(kMaterial, &CKGeom::OnMaterial)}};
    return &map;
}

CKlebung* CKGeom::Rods() const {
    return static_cast<CKlebung*>(m_pType);
}

void CKGeom::ReloadSpacing() {
    if (CAbstaende2* spacings = SpacingGrid(kSpacings)) spacings->ExchangeData(FALSE);
}

void CKGeom::Bind(const SGrid& slot, CZEVGridCtrl& grid) {
    switch (slot.kind) {
        case EGrid::Geometry: {
            auto& g = static_cast<CGeomBasisGrid&>(grid);
            g.SetMemberCode(slot.code);
            g.SetRows(GluedInRodsGeometryRows(Rods()));
            g.SetFastenerGrid(FastenerGrid(kRods));
            return;
        }
        case EGrid::Fastener: {
            auto& g = static_cast<CVerbBasisGrid&>(grid);
            if (Rods()) g.SetNorm(Rods()->Norm);
            g.SetRows(GluedInRodsFastenerRows(Rods()));
            return;
        }
        case EGrid::Spacing: {
            auto& g = static_cast<CAbstaende2&>(grid);
            g.SetType(slot.code);
            g.SetData(Rods());
            return;
        }
        case EGrid::Load:
            return;
    }
}

void CKGeom::HideSystemButton() {
    if (CWnd* button = GetDlgItem(kHiddenButton)) button->ShowWindow(SW_HIDE);
}

void CKGeom::OnPageShown() {
    HideSystemButton();
    // the rods' lists follow the code the position has now, not the one it had at start-up
    if (CVerbBasisGrid* rods = FastenerGrid(kRods); rods && Rods()) rods->SetNorm(Rods()->Norm);
    UpdateData(FALSE);
    if (CKlebung* k = Rods(); k && k->Graph3D) k->UpdatePreview(0);
}

void CKGeom::OnPageHidden() {
    HideSystemButton();
    UpdateData(TRUE);
}

void CKGeom::OnMaterial() {
    if (CKlebung* k = Rods()) EditTimber(k->balken);
}

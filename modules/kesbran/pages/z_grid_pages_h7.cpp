#include "modules/kesbran/pages/z_grid_pages_h7.h"

#include "framework/ui/dialogs/module_preview.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/types/zapfen.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

using EGrid = CGridPage::EGrid;
const std::vector<CGridPage::SGrid> kFormedPartGrids = {
    {26327, EGrid::Geometry, 71}, {26328, EGrid::Geometry, 72}, {26330, EGrid::Geometry, 74}};
const std::vector<CGridPage::SGrid> kNotchGrids = {
    {26331, EGrid::Geometry, 71}, {26333, EGrid::Geometry, 75}, {26334, EGrid::Fastener, 7}};
const std::vector<CGridPage::SGrid> kTenonGrids = {
    {26020, EGrid::Geometry, 71}, {26021, EGrid::Geometry, 72}, {26019, EGrid::Geometry, 73}};
constexpr CLoadsPage::SControls kBeamSupportLoads{26031, 7, 26047, 26343, 26049};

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
        g.SetType(slot.code);
        g.SetData(Support());
        if (Support()) g.SetNorm(Support()->Norm);
        return;
    }
    auto& g = static_cast<CGeomBasisGrid&>(grid);
    g.SetMemberCode(slot.code);
    g.SetData(Support());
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

CJGeom::CJGeom() : CZapfenGridPage(kTemplate, kFormedPartGrids, 26329) {
    SetFormedPartGrid(26330, {26327, 26328});
}

DialogTemplate CJGeom::Template() {
    return MakeTemplate(kTemplate, kFormedPartGrids, {{26329, "Materialeditor"}});
}

CZAkGeom::CZAkGeom() : CZapfenGridPage(kTemplate, kNotchGrids, 26332) {}

DialogTemplate CZAkGeom::Template() {
    return MakeTemplate(kTemplate, kNotchGrids, {{26332, "Materialeditor"}});
}

void CZAkGeom::OnPageShown() {
    // the screws' lists follow the code of the page's last load
    if (CVerbBasisGrid* screws = FastenerGrid(26334); screws && Support()) screws->SetNorm(Support()->Norm);
    CZapfenGridPage::OnPageShown();
}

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
    grid.SetData(static_cast<CZapfen*>(m_pType));
}

void CZLast::OnPageShown() {
    if (auto* z = static_cast<CZapfen*>(m_pType)) z->m_bPickingOff = false;
    CLoadsPage::OnPageShown();
}

#include "modules/kesbran/pages/p_geom_h9.h"

#include "connection/calc/anschluss_keys_h7.h"
#include "connection/calc/anschluss_keys_h9.h"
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

using EGrid = CGridPage::EGrid;

const std::vector<CGridPage::SGrid> kSillGrids = {{CPGeom::kSill, EGrid::Geometry, 95},
                                                  {CPGeom::kColumn, EGrid::Geometry, 96}};

}  // namespace

CPGeom::CPGeom() : CGridPage(kTemplate, "H9", "pdialog", ETypePageRole::Geometry, kSillGrids) {}

const CRuntimeClass* CPGeom::GetThisClass() {
    static const CRuntimeClass c{"CPGeom", CGridPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CPGeom::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CPGeom::Template() {
    return MakeTemplate(kTemplate, kSillGrids, {{kMaterial, "Materialeditor"}}, {}, -1, kSingle,
                        "Nur eine Stütze vorhanden");
}

const MessageMap* CPGeom::GetMessageMap() const {
    static const MessageMap map{CGridPage::GetMessageMap(),
                                {
                                    OnCommandEntry<CPGeom>(kSingle, &CPGeom::OnSingle),
                                    OnCommandEntry<CPGeom>(kMaterial, &CPGeom::OnMaterial),
                                }};
    return &map;
}

void CPGeom::BindType(const std::string& type, CBasis* object) {
    CGridPage::BindType(type, object);
    if (type == "H7") m_pZapfen = static_cast<CZapfen*>(object);
}

bool CPGeom::ForBeamSupport() const {
    return m_pMainDlg && m_pMainDlg->Position().ModuleName() == "H7";
}

bool* CPGeom::Single() const {
    if (!m_pMainDlg) return nullptr;
    const std::string type = m_pMainDlg->Position().ModuleName();
    if (type == "H7" && m_pZapfen) return &m_pZapfen->Eine;
    if (type == "H9" && m_pType) return &static_cast<CPressung*>(m_pType)->Eine;
    return nullptr;
}

void CPGeom::RefreshVariant() {
    const std::string type = m_pMainDlg ? m_pMainDlg->Position().ModuleName() : std::string();
    m_nVariant = type == "H7" && m_pZapfen ? m_pZapfen->TypC
                 : type == "H9" && m_pType ? static_cast<CPressung*>(m_pType)->Typ
                                           : -1;
}

void CPGeom::Bind(const SGrid& slot, CZEVGridCtrl& grid) {
    auto& g = static_cast<CGeomBasisGrid&>(grid);
    g.SetMemberCode(slot.code);
    g.SetRows(CompressionGeometryRows(static_cast<CPressung*>(m_pType), m_pZapfen, *this, slot.code));
}

BOOL CPGeom::ExchangePage(BOOL bSave) {
    RefreshVariant();
    bool* single = Single();
    if (!single) return TRUE;
    auto* check = static_cast<CButton*>(GetDlgItem(kSingle));
    for (std::size_t i = 0; i < m_slots.size(); ++i) m_grids[i]->UpdateGridData(bSave);
    if (bSave) {
        if (check) *single = check->GetCheck() == BST_CHECKED;
    } else {
        if (check) check->SetCheck(*single ? BST_CHECKED : BST_UNCHECKED);
        ShowEntry(kColumn, kEntryDistance, !*single);
    }
    return CDialog::UpdateData(bSave);
}

void CPGeom::OnPageShown() {
    // 1.-3.
    RefreshVariant();
    ShowAllGeometryRows();
    UpdateData(FALSE);
    const bool beamSupport = ForBeamSupport();
    // 4.
    if (CWnd* check = GetDlgItem(kSingle))
        check->SetWindowText(beamSupport ? "Nur ein Balken vorhanden" : "Nur eine Stütze vorhanden");
    // the members as the page of the type (and the beam support's arrangement) titles them, as
    // the type's check names them
    if (beamSupport) {
        const int page = BeamSupportPage(1, m_nVariant);
        TitleGrid(kSill, Translate(BeamSupportMemberTitle(page, kSupportMain)));
        TitleGrid(kColumn, Translate(BeamSupportMemberTitle(page, kSupportBeam)));
    } else {
        TitleGrid(kSill, Translate(kCompressionMembers[kCompressionSill].title));
        TitleGrid(kColumn, Translate(kCompressionMembers[kCompressionColumn].title));
    }
    // 5.-6.
    if (beamSupport && m_nVariant == 4) {
        if (CWnd* check = GetDlgItem(kSingle)) check->ShowWindow(SW_HIDE);
        ShowEntry(kSill, kEntryTenonWidth, true);
        ShowEntry(kSill, kEntryBearing, true);
        ShowEntry(kColumn, kEntryDistance, true);
        ShowEntry(kColumn, kEntrySillDistance, false);
    } else {
        if (CWnd* check = GetDlgItem(kSingle)) check->ShowWindow(SW_SHOW);
        ShowEntry(kSill, kEntryBearing, false);
        if (beamSupport) {
            ShowEntry(kSill, kEntryTenonWidth, false);
            ShowEntry(kColumn, kEntrySillDistance, true);
        } else {
            ShowEntry(kSill, kEntryTenonWidth, true);
            // the distance to the load is the beam support's; the column foot neither reads nor writes it
            ShowEntry(kColumn, kEntrySillDistance, false);
        }
    }
    // 7.
    for (const auto& grid : m_grids) grid->InvalidateGrid(TRUE);
    // 8.
    Redraw();
}

void CPGeom::TitleGrid(int id, const std::string& title) {
    CGeomBasisGrid* g = GeometryGrid(id);
    if (!g) return;
    g->SetTitle(title);
    // the title of a grid already built sits in its header
    g->SetHeaderText(0, title);
}

void CPGeom::Redraw() {
    CBasis* type = ForBeamSupport() ? static_cast<CBasis*>(m_pZapfen) : m_pType;
    if (!type) return;
    if (type->Graph3D) type->Graph3D->BeginScene3D(TRUE, TRUE, TRUE);
    type->UpdatePreview(1);
}

void CPGeom::OnSingle() {
    bool* single = Single();
    auto* check = static_cast<CButton*>(GetDlgItem(kSingle));
    if (!single || !check) return;
    *single = check->GetCheck() == BST_CHECKED;
    ShowEntry(kColumn, kEntryDistance, !*single);
    GeometryGrid(kColumn)->InvalidateGrid(TRUE);
    Redraw();
}

void CPGeom::OnMaterial() {
    if (ForBeamSupport()) {
        if (m_pZapfen) {
            UpdateData(TRUE);
            CBasis* keep = m_pType;
            m_pType = m_pZapfen;
            EditTimber(m_pZapfen->m_main);
            m_pType = keep;
        }
        return;
    }
    if (m_pType) EditTimber(static_cast<CPressung*>(m_pType)->m_sill);
}

#include "modules/kesbran/pages/b_geom_h2.h"

#include <algorithm>

#include "connection/design/verbind.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/modus_dlg_h2.h"
#include "modules/kesbran/pages/b_grid_rows_h2.h"
#include "modules/kesbran/pages/joint_fastener_rules.h"
#include "modules/kesbran/types/blatt.h"
#include "modules/kesbran/types/joint_page_controls.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

CBGeom::CBGeom() : CJointGeomPage(kTemplate, "H2", "bdialog", 3493) {}

const CRuntimeClass* CBGeom::GetThisClass() {
    static const CRuntimeClass c{"CBGeom", CJointGeomPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CBGeom::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CBGeom::Template() {
    using namespace lap_controls;
    const DWORD grid = WS_VISIBLE | WS_TABSTOP;
    CDialogRows rows(250);
    rows.Row({ButtonItem(3493, "Materialeditor", 70)})
        .Row({LabelItem("", 10)})
        .Row({ControlItem(kMemberGrid, "MFCGridCtrl", grid)}, 80)
        .Row({ControlItem(kFastenerGrid, "MFCGridCtrl", grid)}, 150)
        .NextColumn()
        .Row({LabelItem("", 10)})
        .Row({LabelItem("", 10)})
        .Row({ControlItem(kSpacingGrid, "MFCGridCtrl", grid)}, 90)
        .Row({ControlItem(kReinforcementGrid, "MFCGridCtrl", grid)}, 140);
    return rows.Page(kTemplate);
}

std::vector<CJointGeomPage::SGridSlot> CBGeom::Grids() {
    using namespace lap_controls;
    return {{&m_member, kMemberGrid},
            {&m_fasteners, kFastenerGrid},
            {&m_spacings, kSpacingGrid},
            {&m_reinforcement, kReinforcementGrid}};
}

void CBGeom::PrepareGrids() {
    auto* lap = static_cast<CBlatt*>(m_pType);
    m_member.SetMemberCode(21);
    m_member.SetRows(LapJointGeometryRows(lap));
    m_member.SetFastenerGrid(&m_fasteners);
    m_fasteners.SetNorm(lap->Norm);
    m_fasteners.SetRows(LapJointFastenerRows(lap));
    m_spacings.SetType(2);
    m_spacings.SetData(lap);
    m_reinforcement.SetNorm(lap->Norm);
    m_reinforcement.SetRows(LapJointReinforcementRows(lap));
}

void CBGeom::OnFastenerChoice(int id) {
    LapFastenerChoice(*static_cast<CBlatt*>(m_pType), id, *this);
}

void CBGeom::OnPageShown() {
    // both fastener grids follow the code chosen on the settings page
    if (m_pType) m_reinforcement.SetNorm(m_pType->Norm);
    CJointGeomPage::OnPageShown();
}

std::string& CBGeom::EditedMaterial() {
    return static_cast<CBlatt*>(m_pType)->balken.Mat;
}

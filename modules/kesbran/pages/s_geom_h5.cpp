#include "modules/kesbran/pages/s_geom_h5.h"

#include <algorithm>

#include "connection/design/verbind.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/modus_dlg_h5.h"
#include "modules/kesbran/pages/joint_fastener_rules.h"
#include "modules/kesbran/pages/s_grid_rows_h5.h"
#include "modules/kesbran/types/joint_page_controls.h"
#include "modules/kesbran/types/schlitz.h"
#include "platform/win/nocase.h"

CSGeom::CSGeom() : CJointGeomPage(kTemplate, "H5", "sdialog", 1339) {}

const CRuntimeClass* CSGeom::GetThisClass() {
    static const CRuntimeClass c{"CSGeom", CJointGeomPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CSGeom::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CSGeom::Template() {
    using namespace slotted_controls;
    const DWORD grid = WS_VISIBLE | WS_TABSTOP;
    CDialogRows rows(250);
    rows.Row({ButtonItem(1339, "Materialeditor", 70)})
        .Row({LabelItem("", 10)})
        .Row({ControlItem(kTimberGrid, "MFCGridCtrl", grid)}, 80)
        .Row({ControlItem(kPlateGrid, "MFCGridCtrl", grid)}, 90)
        .NextColumn()
        .Row({LabelItem("", 10)})
        .Row({LabelItem("", 10)})
        .Row({ControlItem(kFastenerGrid, "MFCGridCtrl", grid)}, 150)
        .Row({ControlItem(kSpacingGrid, "MFCGridCtrl", grid)}, 100);
    return rows.Page(kTemplate);
}

std::vector<CJointGeomPage::SGridSlot> CSGeom::Grids() {
    using namespace slotted_controls;
    return {{&m_timber, kTimberGrid},
            {&m_plate, kPlateGrid},
            {&m_fasteners, kFastenerGrid},
            {&m_spacings, kSpacingGrid}};
}

void CSGeom::PrepareGrids() {
    auto* slotted = static_cast<CSchlitz*>(m_pType);
    m_timber.SetRows(SlottedPlateGeometryRows(slotted, 51));
    m_plate.SetRows(SlottedPlateGeometryRows(slotted, 52));
    for (CGeomBasisGrid* g : {&m_timber, &m_plate}) g->SetFastenerGrid(&m_fasteners);
    m_timber.SetMemberCode(51);
    m_plate.SetMemberCode(52);
    m_fasteners.SetNorm(slotted->Norm);
    m_fasteners.SetRows(SlottedPlateFastenerRows(slotted));
    m_spacings.SetType(5);
    m_spacings.SetData(slotted);
}

void CSGeom::BeforeShow() {
    if (m_pType) static_cast<CSchlitz*>(m_pType)->MemberViewActive = true;
}

void CSGeom::OnFastenerChoice(int id) {
    SlottedFastenerChoice(*static_cast<CSchlitz*>(m_pType), id, *this);
}

std::string& CSGeom::EditedMaterial() {
    return static_cast<CSchlitz*>(m_pType)->balken.Mat;
}

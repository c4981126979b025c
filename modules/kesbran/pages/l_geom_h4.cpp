/*
 * Sets up the splice plate's four grids: beam, plate, fasteners and spacings. Grids() pairs each
 * grid object with the control that Template() lays out for it, and PrepareGrids() gives the grids
 * their rows or data from the splice. The beam and plate grids also receive the fastener grid.
 */
#include "modules/kesbran/pages/l_geom_h4.h"

#include <algorithm>

#include "connection/design/verbind.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/modus_dlg_h4.h"
#include "modules/kesbran/pages/joint_fastener_rules.h"
#include "modules/kesbran/pages/l_grid_rows_h4.h"
#include "modules/kesbran/types/joint_page_controls.h"
#include "modules/kesbran/types/lasche.h"
#include "platform/win/nocase.h"

// 3491 is the material editor button in Template(); the two numbers must agree.
CLGeom::CLGeom() : CJointGeomPage(kTemplate, "H4", "ldialog", 3491) {}

const CRuntimeClass* CLGeom::GetThisClass() {
    static const CRuntimeClass c{"CLGeom", CJointGeomPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CLGeom::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CLGeom::Template() {
    using namespace splice_controls;
    const DWORD grid = WS_VISIBLE | WS_TABSTOP;
    // The right column opens with two empty rows opposite the button and the empty row on the
    // left, so the grids in both columns begin at the third row.
    CDialogRows rows(250);
    rows.Row({ButtonItem(3491, "Materialeditor", 70)})
        .Row({LabelItem("", 10)})
        .Row({ControlItem(kBeamGrid, "MFCGridCtrl", grid)}, 80)
        .Row({ControlItem(kPlateGrid, "MFCGridCtrl", grid)}, 80)
        .NextColumn()
        .Row({LabelItem("", 10)})
        .Row({LabelItem("", 10)})
        .Row({ControlItem(kFastenerGrid, "MFCGridCtrl", grid)}, 150)
        .Row({ControlItem(kSpacingGrid, "MFCGridCtrl", grid)}, 90);
    return rows.Page(kTemplate);
}

std::vector<CJointGeomPage::SGridSlot> CLGeom::Grids() {
    using namespace splice_controls;
    return {{&m_beam, kBeamGrid},
            {&m_plate, kPlateGrid},
            {&m_fasteners, kFastenerGrid},
            {&m_spacings, kSpacingGrid}};
}

void CLGeom::PrepareGrids() {
    auto* splice = static_cast<CLasche*>(m_pType);
    // 41 marks the beam and 42 the plate; a grid's rows and its member code must carry the same
    // number.
    m_beam.SetRows(SplicePlateGeometryRows(splice, 41));
    m_plate.SetRows(SplicePlateGeometryRows(splice, 42));
    for (CGeomBasisGrid* g : {&m_beam, &m_plate}) g->SetFastenerGrid(&m_fasteners);
    m_beam.SetMemberCode(41);
    m_plate.SetMemberCode(42);
    m_fasteners.SetNorm(splice->Norm);
    m_fasteners.SetRows(SplicePlateFastenerRows(splice));
    m_spacings.SetType(4);
    m_spacings.SetData(splice);
}

void CLGeom::OnPageShown() {
    CJointGeomPage::OnPageShown();
    // Chosen at each showing, because Beidseitig may have changed while the page was hidden. A
    // plate grid without a window is skipped.
    if (m_pType && m_plate.GetSafeHwnd())
        m_plate.SetHeaderText(0,
                              Translate(static_cast<CLasche*>(m_pType)->Beidseitig ? "Laschen" : "Lasche"));
}

void CLGeom::OnFastenerChoice(int id) {
    SpliceFastenerChoice(*static_cast<CLasche*>(m_pType), id, *this);
}

// The material edited is the beam's, not the plate's; the reference lets a change reach the splice
// directly.
std::string& CLGeom::EditedMaterial() {
    return static_cast<CLasche*>(m_pType)->balken.Mat;
}

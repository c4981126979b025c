#include "modules/kesbran/pages/d_geom_h3.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "modules/kesbran/dialogs/load_ratio.h"
#include "modules/kesbran/pages/d_grid_rows_h3.h"
#include "modules/kesbran/types/dkreis.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

CDGeom::CDGeom() : CTypePage(kTemplate, "H3", "Ddialog", ETypePageRole::Geometry) {
    RegisterGrid(kColumn, &m_column);
    RegisterGrid(kRail, &m_rail);
    RegisterGrid(kFasteners, &m_fasteners);
}

const CRuntimeClass* CDGeom::GetThisClass() {
    static const CRuntimeClass c{"CDGeom", CTypePage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CDGeom::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CDGeom::Template() {
    CDialogRows rows(150);
    for (int id : {static_cast<int>(kColumn), static_cast<int>(kRail)}) {
        rows.Row({LabelItem("", 140)}, 6);
        rows.Row({ControlItem(id, "MFCGridCtrl", kPageGridStyle, 140)}, 50);
    }
    rows.NextColumn();
    rows.Row({LabelItem("", 140)}, 6);
    rows.Row({ControlItem(kFasteners, "MFCGridCtrl", kPageGridStyle, 140)}, 100);
    rows.Row({ButtonItem(kMaterialEditor, "Materialeditor", 80)});
    return rows.Page(kTemplate);
}

const MessageMap* CDGeom::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {OnCommandEntry<CDGeom>(kMaterialEditor, &CDGeom::OnMaterialEditor)}};
    return &map;
}

void CDGeom::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    for (auto& [id, grid] : m_grids) DDX_Control(pDX, id, *grid);
}

BOOL CDGeom::OnInitDialog() {
    CTypePage::OnInitDialog();
    for (auto& [id, grid] : m_grids) grid->SubclassDlgItem(static_cast<UINT>(id), this);
    auto* circle = static_cast<CDKreis*>(m_pType);
    if (!circle) return TRUE;
    m_column.SetMemberCode(31);
    m_rail.SetMemberCode(32);
    m_column.SetRows(DowelCircleGeometryRows(circle, 31));
    m_rail.SetRows(DowelCircleGeometryRows(circle, 32));
    for (CGeomBasisGrid* grid : {&m_column, &m_rail}) grid->SetFastenerGrid(&m_fasteners);
    m_fasteners.SetNorm(circle->Norm);
    m_fasteners.SetRows(DowelCircleFastenerRows(circle));
    m_column.FillGrid();
    m_rail.FillGrid();
    m_fasteners.FillGrid();
    return TRUE;
}

void CDGeom::OnPageShown() {
    if (auto* circle = static_cast<CDKreis*>(m_pType)) {
        m_fasteners.SetNorm(circle->Norm);
        circle->ResultsShown = false;
    }
    UpdateData(FALSE);
    RedrawPreview(1);
}

void CDGeom::OnMaterialEditor() {
    UpdateData(TRUE);
    auto* circle = static_cast<CDKreis*>(m_pType);
    if (!circle) return;
    EditMaterial("Holz", "Natur- u. Brettschichtholz", circle->NormText, circle->Stuetze.Mat);
}

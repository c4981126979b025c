#include "modules/kesbran/pages/a_geom1_h1.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "connection/calc/anschluss_keys_h1.h"
#include "connection/drawings/anschluss_draw.h"
#include "framework/position_data/base_data.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "modules/kesbran/dialogs/load_ratio.h"
#include "modules/kesbran/pages/a_grid_rows_h1.h"
#include "modules/kesbran/types/aufh.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/zvdom/zvdom.h"

namespace {

constexpr short kGridWidth = 135;

// A grid below room for its header line.
void GridRow(CDialogRows& rows, int id, short height) {
    rows.Row({LabelItem("", kGridWidth)}, 6);
    rows.Row({ControlItem(id, "MFCGridCtrl", kPageGridStyle, kGridWidth)}, height);
}

}  // namespace

CAGeom1::CAGeom1() : CTypePage(kTemplate, "H1", "ADialog", ETypePageRole::Geometry) {
    const int ids[] = {kBeam, kPost, kCrossBeam, kStrap, kPlate, kWeld};
    for (std::size_t i = 0; i < m_geometry.size(); ++i) RegisterGrid(ids[i], &m_geometry[i]);
    RegisterGrid(kFasteners, &m_fasteners);
}

const CRuntimeClass* CAGeom1::GetThisClass() {
    static const CRuntimeClass c{"CAGeom1", CTypePage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CAGeom1::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CAGeom1::Template() {
    CDialogRows rows(kGridWidth + 8);
    GridRow(rows, kBeam, 50);
    GridRow(rows, kPost, 50);
    rows.NextColumn();
    GridRow(rows, kCrossBeam, 50);
    GridRow(rows, kWeld, 50);
    rows.NextColumn();
    GridRow(rows, kStrap, 62);
    GridRow(rows, kPlate, 62);
    rows.NextColumn();
    GridRow(rows, kFasteners, 112);
    rows.Row({ButtonItem(kMaterialEditor, "Materialeditor", 80)});
    return rows.Page(kTemplate);
}

const MessageMap* CAGeom1::GetMessageMap() const {
    static const MessageMap map{CTypePage::GetMessageMap(),
                                {OnCommandEntry<CAGeom1>(kMaterialEditor, &CAGeom1::OnMaterialEditor)}};
    return &map;
}

CAufh* CAGeom1::Hanger() const {
    return static_cast<CAufh*>(m_pType);
}

void CAGeom1::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    for (auto& [id, grid] : m_grids) DDX_Control(pDX, id, *grid);
}

BOOL CAGeom1::OnInitDialog() {
    CTypePage::OnInitDialog();
    for (auto& [id, grid] : m_grids) grid->SubclassDlgItem(static_cast<UINT>(id), this);
    CAufh* hanger = Hanger();
    if (!hanger) return TRUE;
    for (std::size_t i = 0; i < m_geometry.size(); ++i) {
        CGeomBasisGrid& grid = m_geometry[i];
        grid.SetMemberCode(11 + static_cast<int>(i));
        grid.SetRows(HangerGeometryRows(hanger, 11 + static_cast<int>(i)));
        grid.SetFastenerGrid(&m_fasteners);
    }
    m_fasteners.SetNorm(hanger->Norm);
    m_fasteners.SetRows(HangerFastenerRows(hanger));
    for (CGeomBasisGrid& grid : m_geometry) grid.FillGrid();
    m_fasteners.FillGrid();
    return TRUE;
}

void CAGeom1::OnPageShown() {
    if (CAufh* hanger = Hanger()) m_fasteners.SetNorm(hanger->Norm);
    UpdateData(FALSE);
    RedrawPreview(1);
}

void CAGeom1::OnMaterialEditor() {
    UpdateData(TRUE);
    CAufh* hanger = Hanger();
    if (!hanger) return;
    EditMaterial("Holz", "Natur- u. Brettschichtholz", hanger->NormText, hanger->Member(kHangerPost).Mat);
}

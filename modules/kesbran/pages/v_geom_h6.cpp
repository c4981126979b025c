/*
 * Edits the geometry of the step joint in three grids, one for the notched member and one for each
 * strut. Showing the page makes all rows visible, loads the values and then hides or locks what
 * the kind of joint does not use. That choice depends on Nachweis, Art and Einseitig in the joint.
 * The copy buttons first save the grids, change the joint, reload its materials and then show the
 * page and preview again.
 */
#include "modules/kesbran/pages/v_geom_h6.h"

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/pages/v_grid_rows_h6.h"
#include "modules/kesbran/types/versatz.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

// Constructor and Template share this table. The third value is the member code that Bind passes
// to the grid and to its row source.
const std::vector<CGridPage::SGrid> kStepJointGrids = {
    {CVGeom::kMember, CGridPage::EGrid::Geometry, 61},
    {CVGeom::kStrut1, CGridPage::EGrid::Geometry, 62},
    {CVGeom::kStrut2, CGridPage::EGrid::Geometry, 63},
};

}  // namespace

CVGeom::CVGeom() : CGridPage(kTemplate, "H6", "vdialog", ETypePageRole::Geometry, kStepJointGrids) {}

const CRuntimeClass* CVGeom::GetThisClass() {
    static const CRuntimeClass c{"CVGeom", CGridPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CVGeom::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CVGeom::Template() {
    return MakeTemplate(kTemplate, kStepJointGrids,
                        {{kMaterial, "Materialeditor"},
                         {kStrut1Copy, "Strebe 1 = Eingeschnittenes Holz"},
                         {kStrut2Copy, "Strebe 2 = Strebe 1"}});
}

// One static map serves every instance, since its entries name member functions and not objects.
// It is chained to the base map, so messages not listed here are still looked up there.
const MessageMap* CVGeom::GetMessageMap() const {
    static const MessageMap map{CGridPage::GetMessageMap(),
                                {
                                    OnCommandEntry<CVGeom>(kMaterial, &CVGeom::OnMaterial),
                                    OnCommandEntry<CVGeom>(kStrut1Copy, &CVGeom::OnStrut1Copy),
                                    OnCommandEntry<CVGeom>(kStrut2Copy, &CVGeom::OnStrut2Copy),
                                }};
    return &map;
}

CVersatz* CVGeom::Joint() const {
    return static_cast<CVersatz*>(m_pType);
}

// The cast is valid because every slot in kStepJointGrids is a geometry grid; a slot of another
// kind would need a branch of its own.
void CVGeom::Bind(const SGrid& slot, CZEVGridCtrl& grid) {
    auto& g = static_cast<CGeomBasisGrid&>(grid);
    g.SetMemberCode(slot.code);
    g.SetRows(StepJointGeometryRows(Joint(), slot.code));
}

void CVGeom::OnPageShown() {
    // Rows hidden for an earlier kind would otherwise stay hidden, because ShowRowsOfTheKind does
    // not bring back all the rows it hides.
    ShowAllGeometryRows();
    UpdateData(FALSE);
    CVersatz* v = Joint();
    if (!v) return;
    ShowRowsOfTheKind();
    if (CWnd* copy = GetDlgItem(kStrut2Copy)) copy->ShowWindow(v->Einseitig ? SW_HIDE : SW_SHOW);
    if (v->Graph3D) v->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
    v->UpdatePreview(1);
}

// Needs a bound joint, as it dereferences Joint() without a test; OnPageShown checks this first.
void CVGeom::ShowRowsOfTheKind() {
    const CVersatz& v = *Joint();
    // the length in front of the notch is designed, not entered, in design
    if (CGeomBasisGrid* member = GeometryGrid(kMember))
        if (const int row = member->RowOfItem(CGeomBasisGrid::kItemForeWood); row >= 0)
            member->SetCellReadOnly(row, 1, v.Nachweis ? FALSE : TRUE);
    const bool twin = v.Art >= 4;
    // The notch depths are input only when Nachweis is set: Art 4 then shows front and back depth,
    // Art 3 the front depth only, and in design both are hidden.
    for (const int strut : {static_cast<int>(kStrut1), static_cast<int>(kStrut2)}) {
        ShowEntry(strut, CGeomBasisGrid::kItemFrontDepth, v.Nachweis);
        ShowEntry(strut, CGeomBasisGrid::kItemBackDepth, v.Nachweis && twin);
    }
    // a one-sided joint has no second strut
    CGeomBasisGrid* second = GeometryGrid(kStrut2);
    if (!second) return;
    const std::string title = Translate(v.Einseitig ? "Keine zweite Strebe vorhanden" : "Strebe 2");
    second->SetTitle(title);
    second->SetHeaderText(0, title);
    // Has to come after the loop over the struts, which may just have shown the depth rows of the
    // second strut again.
    if (v.Einseitig)
        for (const int item :
             {CGeomBasisGrid::kItemWidth, CGeomBasisGrid::kItemHeight, CGeomBasisGrid::kItemMaterial,
              CGeomBasisGrid::kItemBackDepth, CGeomBasisGrid::kItemFrontDepth, CGeomBasisGrid::kItemAngle})
            ShowEntry(kStrut2, item, false);
    for (const auto& grid : m_grids) grid->InvalidateGrid(TRUE);
}

// The editor is opened for the notched member's timber, not for that of a strut.
void CVGeom::OnMaterial() {
    if (CVersatz* v = Joint()) EditTimber(v->balken);
}

void CVGeom::OnStrut1Copy() {
    // Saves the grids first, so that the copy uses what was just typed and the later
    // UpdateData(FALSE) does not overwrite it with old values.
    UpdateData(TRUE);
    CVersatz* v = Joint();
    if (!v) return;
    v->strebe_0.b = v->balken.b;
    v->strebe_0.h = v->balken.h;
    // The strut's angle is not copied and keeps its value. The materials are loaded again because
    // only the material's designation has changed so far.
    v->strebe_0.Mat = v->balken.Mat;
    v->LoadMaterials();
    UpdateData(FALSE);
    v->UpdatePreview(1);
}

// Unlike the copy to strut 1, this one takes over the angle and the notch depths too. In tvv and
// tvh index 0 belongs to strut 1 and index 1 to strut 2.
void CVGeom::OnStrut2Copy() {
    UpdateData(TRUE);
    CVersatz* v = Joint();
    if (!v) return;
    v->strebe_1.b = v->strebe_0.b;
    v->strebe_1.h = v->strebe_0.h;
    v->strebe_1.Mat = v->strebe_0.Mat;
    v->strebe_1.WinkG = v->strebe_0.WinkG;
    v->tvv[1] = v->tvv[0];
    v->tvh[1] = v->tvh[0];
    v->LoadMaterials();
    UpdateData(FALSE);
    v->UpdatePreview(1);
}

/*
 * Runs the settings page of the step joint and lists the pages of type "H6". The code controls
 * come from one function, used by both the constructor and the dialog template, while the data
 * lives in the CVersatz object reached through Joint(). A change of code passes through ApplyCode,
 * which first updates the joint and then adjusts what depends on the code: moisture list, timbers
 * and picture.
 */
#include "modules/kesbran/pages/v_einstg_h6.h"

#include "modules/kesbran/pages/v_modus_dlg_h6.h"

#include <algorithm>

#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/kesbran_dialog_resources.h"
#include "modules/kesbran/pages/type_pages.h"
#include "modules/kesbran/pages/v_ergs_h6.h"
#include "modules/kesbran/pages/v_geom_h6.h"
#include "modules/kesbran/pages/v_last_h6.h"
#include "modules/kesbran/types/versatz.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/messages.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

// 26166 and 26167 are also the ids of the two output buttons that Template lays out by number, so
// a change here must be made there too.
CCodeSettingsPage::SControls StepJointControls() {
    return {{{26160, 0, false}, {26161, 1, false}, {26162, 2, false}, {26163, 3, false}, {26285, 2, true}},
            26286,
            {{26159, 26058}, {26157, 26061}, {26158, 26062}, {26169, 26059}, {26170, 26060}},
            26164,
            26165,
            26166,
            26167};
}

}  // namespace

CVEinstg::CVEinstg() : CCodeSettingsPage(kTemplate, "H6", "vdialog", StepJointControls()) {
    // The page hands itself over as the source of the import code; only a pointer is kept, which
    // stays valid because both are the same object.
    SetPemoImport(kImport, *this);
    AddEntries({OnCommandEntry<CVEinstg>(kMode, &CVEinstg::OnMode)});
}

const CRuntimeClass* CVEinstg::GetThisClass() {
    static const CRuntimeClass c{"CVEinstg", CCodeSettingsPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CVEinstg::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CVEinstg::Template() {
    CDialogRows rows = CodeRows(StepJointControls());
    rows.Group("Berechnungsmodus")
        .Row({ButtonItem(kMode, "Einstellungen", 80)})
        .EndGroup()
        .Group("Ausgabesteuerung")
        .Row({ButtonItem(26166, "Numerische Ausgabe", 80), ButtonItem(26167, "Grafische Ausgabe", 80)})
        .EndGroup()
        .Group("Datenübernahme")
        .Row({ButtonItem(kImport, "Übernahme von ZV-PEMO", 120)})
        .EndGroup();
    return PicturesAtOnePlace(rows.Page(kTemplate));
}

// Unchecked downcast: it holds because the page is bound under "H6". A null type object stays
// null, which is what the callers test for.
CVersatz* CVEinstg::Joint() const {
    return static_cast<CVersatz*>(m_pType);
}

BOOL CVEinstg::ExchangePage(BOOL bSave) {
    CVersatz* v = Joint();
    if (!v) return TRUE;
    // The code group is exchanged first because the category lists are filled for Norm and NAD.
    // Subcategories follow in a second loop, once all three members have their categories. Both
    // directions of the exchange refill the lists.
    ExchangeCodeGroup(bSave);
    CBauteil* members[] = {&v->balken, &v->strebe_0, &v->strebe_1};
    for (CBauteil* member : members) member->FillCategoryList(0, v->Norm, v->NAD);
    for (CBauteil* member : members) member->FillSubcategoryList();
    return TRUE;
}

void CVEinstg::OnPageShown() {
    CVersatz* v = Joint();
    if (!v) return;
    // The annex list is filled before the exchange, so that the exchange meets the annexes of the
    // current code.
    FillAnnexList(v->Norm, v->NAD);
    UpdateData(FALSE);
    ShowCodePicture(v->Norm, v->NAD);
    if (v->Graph3D) {
        v->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
        v->UpdatePreview(1);
    }
    FillAnnexList(v->Norm, v->NAD);
}

// The order matters: the moisture list is filled after SetCode, and the moisture index is then
// limited to the new list. With index 2 and two entries left it becomes 1; with an empty list the
// limit is 0, not -1. Only the upper end is limited.
void CVEinstg::ApplyCode(int norm, int nad) {
    CVersatz* v = Joint();
    if (!v) return;
    // 1. (the step joint keeps its load-duration classes: no reset, no reminder)
    v->SetCode(norm, nad);
    v->FillMoistureList();
    // 2.
    for (CBauteil* member : {&v->balken, &v->strebe_0, &v->strebe_1})
        ReplaceMissingTimber(*member, "H6", norm);
    // 3.
    v->Feuchte = std::min(v->Feuchte, std::max(static_cast<int>(v->FeuchteListe.size()) - 1, 0));
    // 4.
    ShowCodePicture(norm, nad);
}

void CVEinstg::OnMode() {
    CVModusDlg dialog;
    dialog.SetData(Joint());
    dialog.DoModal();
    // whatever the dialog returned
    if (CVersatz* v = Joint()) v->UpdatePreview(0);
}

// The order of kPages is what kOnePagePerTab indexes: tab 2 shows page 1, the geometry page. The
// array is static because the returned spans only refer to it. The row stays null, which selects
// the common tab row.
STypePages PagesH6() {
    static constexpr STypePageSlot kPages[] = {TypePage<CVEinstg>(), TypePage<CVGeom>(), TypePage<CVLast>(),
                                               TypePage<CVErgs>()};
    return {kPages, kOnePagePerTab};
}

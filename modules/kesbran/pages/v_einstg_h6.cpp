#include "modules/kesbran/pages/v_einstg_h6.h"

#include <algorithm>

#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/kesbran_dialog_resources.h"
#include "modules/kesbran/types/versatz.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/messages.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

CCodeSettingsPage::SControls StepJointControls() {
    return {{{26160, 0, false}, {26161, 1, false}, {26162, 2, false}, {26163, 3, false}, {26285, 2, true}},
            26286,
            {{26159, 26058}, {26157, 26061}, {26158, 26062}, {26169, 26059}, {26170, 26060}},
            26164,
            26165,
            26166,
            26167};
}

std::string ModeText(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "VModusDlg", text);
}

}  // namespace

CVEinstg::CVEinstg() : CCodeSettingsPage(kTemplate, "H6", "vdialog", StepJointControls()) {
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

CVersatz* CVEinstg::Joint() const {
    return static_cast<CVersatz*>(m_pType);
}

BOOL CVEinstg::ExchangePage(BOOL bSave) {
    CVersatz* v = Joint();
    if (!v) return TRUE;
    ExchangeCodeGroup(bSave);
    CBauteil* members[] = {&v->balken, &v->strebe_0, &v->strebe_1};
    for (CBauteil* member : members) member->FillCategoryList(0, v->Norm, v->NAD);
    for (CBauteil* member : members) member->FillSubcategoryList();
    return TRUE;
}

void CVEinstg::OnPageShown() {
    CVersatz* v = Joint();
    if (!v) return;
    FillAnnexList(v->Norm, v->NAD);
    UpdateData(FALSE);
    ShowCodePicture(v->Norm, v->NAD);
    if (v->Graph3D) {
        v->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
        v->UpdatePreview(1);
    }
    FillAnnexList(v->Norm, v->NAD);
}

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

CVModusDlg::CVModusDlg()
    : CGridValuesDlg(kZarnNormSteuTemplate, nullptr, {kZarnNormSteuGrid, 6, 4, true, kKesbranResources}) {
    RegisterKesbranDialogResources();
}

const CRuntimeClass* CVModusDlg::GetThisClass() {
    static const CRuntimeClass c{"CVModusDlg", CGridValuesDlg::GetThisClass()};
    return &c;
}
const CRuntimeClass* CVModusDlg::GetRuntimeClass() const {
    return GetThisClass();
}

void CVModusDlg::TakeFromData() {
    if (!m_pJoint) return;
    m_nCalculation = m_pJoint->Nachweis ? 0 : 1;
    m_nConnection = m_pJoint->Einseitig ? 0 : 1;
    m_nKind = std::clamp(m_pJoint->Art, 0, CVersatz::kKindCount - 1);
}

void CVModusDlg::PutIntoData() {
    if (!m_pJoint) return;
    m_pJoint->Nachweis = m_nCalculation == 0;
    m_pJoint->Einseitig = m_nConnection == 0;
    m_pJoint->Art = std::clamp(m_nKind, 0, CVersatz::kKindCount - 1);
    m_pJoint->UpdatePreview(0);
}

void CVModusDlg::BuildRows() {
    SetWindowText("");
    TakeFromData();
    m_grid.SetTitle(ModeText("Berechnung eines Versatzes"));
    AddChoiceRow(ModeText("Art der Berechnung"), &m_nCalculation,
                 {ModeText("Nachweis"), ModeText("Bemessung")});
    AddChoiceRow(ModeText("Art des Anschlusses"), &m_nConnection,
                 {ModeText("Einseitiger Versatz"), ModeText("Zweiseitiger Versatz")});
    std::vector<std::string> kinds;
    for (const std::string& kind : CVersatz::KindTexts()) kinds.push_back(ModeText(kind.c_str()));
    AddChoiceRow(ModeText("Versatzart"), &m_nKind, kinds);
}

void CVModusDlg::OnShowWindow(BOOL show, UINT status) {
    // showing loads the rows from the data, hiding stores them into it
    if (show) TakeFromData();
    CGridValuesDlg::OnShowWindow(show, status);
    if (!show) PutIntoData();
}

void CVModusDlg::OnOK() {
    StoreGrid();
    PutIntoData();
    CGridValuesDlg::OnOK();
}

#include "modules/kesbran/pages/d_einstg_h3.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/materials/mate_handler.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "modules/kesbran/dialogs/load_ratio.h"
#include "modules/kesbran/pages/d_ergs_h3.h"
#include "modules/kesbran/pages/d_geom_h3.h"
#include "modules/kesbran/pages/d_last_h3.h"
#include "modules/kesbran/pages/type_pages.h"
#include "modules/kesbran/types/dkreis.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

namespace {

CCodeSettingsPage::SControls CircleControls() {
    using P = CDEinstg;
    return CCodeSettingsPage::AllCodes({P::kCode0, P::kCode1, P::kCode2, P::kCode3, P::kCodeNad}, P::kAnnex,
                                       {26129, 26130, 26131, 26134, 26135}, P::kNormSteu, P::kGeneral,
                                       P::kNumeric, P::kGraphic);
}

}  // namespace

CDEinstg::CDEinstg() : CCodeSettingsPage(kTemplate, "H3", "Ddialog", CircleControls()) {
    AddEntries({
        OnCommandEntry<CDEinstg>(kDesign, &CDEinstg::OnDesign),
        OnCommandEntry<CDEinstg>(kVerification, &CDEinstg::OnVerification),
    });
    SetPemoImport(kImport, *this);
}

const CRuntimeClass* CDEinstg::GetThisClass() {
    static const CRuntimeClass c{"CDEinstg", CCodeSettingsPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CDEinstg::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CDEinstg::Template() {
    CDialogRows rows = CodeRows(CircleControls());
    rows.Group("Berechnungsmodus")
        .Row({RadioItem(kDesign, "Bemessung", true, 70), RadioItem(kVerification, "Nachweis", false, 70)})
        .Row({LabelItem("Bemessung auf", 60, kTargetLabel), ComboItem(kTarget, 90)})
        .EndGroup()
        .Group("Ausgabesteuerung")
        .Row({ButtonItem(kNumeric, "Numerische Ausgabe", 80), ButtonItem(kGraphic, "Grafische Ausgabe", 80)})
        .EndGroup()
        .Row({ButtonItem(kImport, "Datenübern. ZV-PEMO", 120)});
    // the pictures share one place
    return PicturesAtOnePlace(rows.Page(kTemplate));
}

CDKreis* CDEinstg::Circle() const {
    return static_cast<CDKreis*>(m_pType);
}

BOOL CDEinstg::OnInitDialog() {
    CCodeSettingsPage::OnInitDialog();
    m_target.SubclassDlgItem(kTarget, this);
    return TRUE;
}

void CDEinstg::DoDataExchange(CDataExchange* pDX) {
    CCodeSettingsPage::DoDataExchange(pDX);
    DDX_Control(pDX, kTarget, m_target);
    DDX_Radio(pDX, kDesign, m_nMode);
}

BOOL CDEinstg::ExchangePage(BOOL bSave) {
    CDKreis* circle = Circle();
    if (!circle) return TRUE;
    if (!bSave) {
        m_nMode = circle->Nachweis ? 1 : 0;
        if (m_target.GetCount() > 0)
            m_target.SetCurSel(std::clamp(circle->BemAuf - 1, 0, m_target.GetCount() - 1));
    }
    ExchangeCodeGroup(bSave);
    if (bSave) {
        circle->Nachweis = m_nMode != 0;
        if (!circle->Nachweis) circle->BemAuf = std::max(m_target.GetCurSel() + 1, 1);
    }
    // the design target only while designing
    for (int id : {static_cast<int>(kTargetLabel), static_cast<int>(kTarget)})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(circle->Nachweis ? SW_HIDE : SW_SHOW);
    for (CBauteil* member : {&circle->Stuetze, &circle->Riegel}) {
        member->FillCategoryList(0, circle->Norm, circle->NAD);
        member->FillSubcategoryList();
    }
    return TRUE;
}

void CDEinstg::OnPageShown() {
    CDKreis* circle = Circle();
    if (circle) circle->ResultsShown = false;
    m_target.ResetContent();
    m_target.AddString(Translate("Anzahl"));
    m_target.AddString(Translate("Durchmesser"));
    ResetAnnexList();
    UpdateData(FALSE);
    if (!circle) return;
    ShowCodePicture(circle->Norm, circle->NAD);
    RedrawPreview(1);
    ShowAnnexChoice();
}

void CDEinstg::ApplyCode(int norm, int nad) {
    CDKreis* circle = Circle();
    if (!circle) return;
    // 1.
    const int oldNorm = circle->Norm;
    circle->SetCode(norm, nad);
    circle->m_group.SetCode(norm, nad);
    circle->FillMoistureList();
    // 2. timber the code does not offer
    std::vector<std::string> timber;
    circle->FillTimberList(timber, "H3");
    for (CBauteil* member : {&circle->Stuetze, &circle->Riegel})
        ReplaceMissing(member->Mat, timber, norm == 0 ? "BS 11 S 10" : "GL 24 h");
    // 3.
    KeepFastenerChoice(circle->m_group, 30, circle->Nachweis);
    // 4.
    circle->Feuchte =
        std::min(circle->Feuchte, std::max(static_cast<int>(circle->FeuchteListe.size()) - 1, 0));
    // 5.
    ShowCodePicture(norm, nad);
    // 6.
    bool loaded = false;
    for (const CH245Load& load : circle->m_loads)
        for (const CDouble* v : {&load.Nb, &load.Qz, &load.My}) loaded = loaded || v->GetValue() != 0.0;
    ResetLoadDurations(oldNorm, norm, loaded, [circle] {
        for (CH245Load& load : circle->m_loads) load.HZ = 0;
    });
}

void CDEinstg::OnAnnexChanged(int nad) {
    CDKreis* circle = Circle();
    if (!circle) return;
    circle->SetCode(2, nad);
    circle->m_group.SetCode(2, nad);
    ShowCodePicture(2, nad);
}

void CDEinstg::ChooseMode(bool verification) {
    UpdateData(TRUE);
    if (CDKreis* circle = Circle()) circle->Nachweis = verification;
}

STypePages PagesH3() {
    static constexpr STypePageSlot kPages[] = {TypePage<CDEinstg>(), TypePage<CDGeom>(), TypePage<CDLast>(),
                                               TypePage<CDErgs>()};
    return {kPages, kOnePagePerTab};
}

#include "modules/kesbran/pages/p_einstg_h9.h"

#include <algorithm>

#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/pages/cb_geom_h9.h"
#include "modules/kesbran/pages/p_ergs_h9.h"
#include "modules/kesbran/pages/p_geom_h9.h"
#include "modules/kesbran/pages/p_last_h9.h"
#include "modules/kesbran/pages/type_pages.h"
#include "modules/kesbran/types/pressung.h"
#include "platform/ui/messages.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

CCodeSettingsPage::SControls ColumnFootControls() {
    return {{{26180, 1, false}, {26181, 2, false}, {26289, 2, true}},
            26290,
            {{26182, 26058}, {26183, 26061}, {26189, 26059}, {26190, 26060}},
            26184,
            26185,
            26186,
            26187};
}

}  // namespace

CPEinstg::CPEinstg() : CCodeSettingsPage(kTemplate, "H9", "pdialog", ColumnFootControls()) {
    SetPemoImport(kImport, *this);
    AddEntries({
        OnCommandEntry<CPEinstg>(kKind, &CPEinstg::OnKindOrVariant, CBN_SELCHANGE),
        OnCommandEntry<CPEinstg>(kVariant, &CPEinstg::OnKindOrVariant, CBN_SELCHANGE),
    });
}

int CPEinstg::PemoImportCode() const {
    // the column base's kind: formed part or compression of the sill
    const auto* p = static_cast<const CPressung*>(m_pType);
    return p && p->Art == 1 ? 92 : 91;
}

const CRuntimeClass* CPEinstg::GetThisClass() {
    static const CRuntimeClass c{"CPEinstg", CCodeSettingsPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CPEinstg::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CPEinstg::Template() {
    CDialogRows rows = CodeRows(ColumnFootControls());
    rows.Group("Typ")
        .Row({ComboItem(kKind)})
        .Row({LabelItem("Typ", 30, kVariantLabel), ComboItem(kVariant)})
        .EndGroup()
        .Group("Ausgabesteuerung")
        .Row({ButtonItem(26186, "Numerische Ausgabe", 80), ButtonItem(26187, "Grafische Ausgabe", 80)})
        .EndGroup()
        .Row({ButtonItem(kImport, "Datenübernahme ZV-PEMO", 120)});
    return PicturesAtOnePlace(rows.Page(kTemplate));
}

CPressung* CPEinstg::ColumnFoot() const {
    return static_cast<CPressung*>(m_pType);
}

BOOL CPEinstg::OnInitDialog() {
    CCodeSettingsPage::OnInitDialog();
    m_kind.SubclassDlgItem(kKind, this);
    m_variant.SubclassDlgItem(kVariant, this);
    return TRUE;
}

BOOL CPEinstg::ExchangePage(BOOL bSave) {
    CPressung* p = ColumnFoot();
    if (!p) return TRUE;
    ExchangeCodeGroup(bSave);
    if (bSave) {
        // a list without a choice keeps its value
        if (const int s = m_variant.GetCurSel(); s >= 0) p->Typ = s;
        if (const int s = m_kind.GetCurSel(); s >= 0) p->Art = s;
    } else {
        m_variant.SetCurSel(p->Typ);
        m_kind.SetCurSel(p->Art);
    }
    for (const int id : {static_cast<int>(kVariant), static_cast<int>(kVariantLabel)})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(p->Art == 1 ? SW_SHOW : SW_HIDE);
    for (CBauteil* member : {&p->m_sill, &p->m_column}) member->FillCategoryList(0, p->Norm, p->NAD);
    for (CBauteil* member : {&p->m_sill, &p->m_column}) member->FillSubcategoryList();
    return TRUE;
}

void CPEinstg::OnPageShown() {
    CPressung* p = ColumnFoot();
    if (!p) return;
    m_variant.ResetContent();
    for (const char* text : {"Randstütze", "Mittelstütze"}) m_variant.AddString(Translate(text));
    m_kind.ResetContent();
    for (const char* text : {"mit Stahlformteil", "über Querpressung"}) m_kind.AddString(Translate(text));
    ShowCodePicture(p->Norm, p->NAD);
    FillAnnexList(p->Norm, p->NAD);
    UpdateData(FALSE);
    if (p->Graph3D) p->Graph3D->BeginScene3D(TRUE, TRUE, TRUE);
    // the kinds' sketch while this page is shown
    p->UpdatePreview(1);
    FillAnnexList(p->Norm, p->NAD);
}

void CPEinstg::OnKindOrVariant() {
    UpdateData(TRUE);
    if (CPressung* p = ColumnFoot()) p->UpdatePreview(0);
}

void CPEinstg::ApplyCode(int norm, int nad) {
    CPressung* p = ColumnFoot();
    if (!p) return;
    // 1.
    p->SetCode(norm, nad);
    p->FillMoistureList();
    // 2.
    ReplaceMissingTimber(p->m_sill, "H9", norm);
    ReplaceMissingTimber(p->m_column, "H9", norm);
    // 3.
    p->Feuchte = std::min(p->Feuchte, std::max(static_cast<int>(p->FeuchteListe.size()) - 1, 0));
    ShowCodePicture(norm, nad);
    // 5.
    if (norm == 1 && p->Typ > 1) p->Typ = 0;
    m_variant.SetCurSel(p->Typ);
    // 6.
    p->UpdatePreview(0);
}

STypePages PagesH9() {
    static constexpr STypePageSlot kPages[] = {TypePage<CPEinstg>(), TypePage<CPGeom>(), TypePage<CCBGeom>(),
                                               TypePage<CPLast>(), TypePage<CPErgs>()};
    // the geometry page by the column foot's kind
    static constexpr STypeTabPage kTabs[] = {
        {1, kAnyVariant, 0}, {2, 0, 2}, {2, 1, 1}, {3, kAnyVariant, 3}, {4, kAnyVariant, 4},
    };
    static constexpr STabRow kRow = {nullptr, {"Geometrie", "Lasten", "Ergebnisse"}, 4, 2, 1};
    return {kPages, kTabs, &kRow};
}

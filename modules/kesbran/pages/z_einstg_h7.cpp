#include "modules/kesbran/pages/z_einstg_h7.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "connection/calc/anschluss_keys_h7.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/pages/j_geom_h7.h"
#include "modules/kesbran/pages/type_pages.h"
#include "modules/kesbran/pages/z_ak_geom_h7.h"
#include "modules/kesbran/pages/z_ergs_h7.h"
#include "modules/kesbran/pages/z_geom_h7.h"
#include "modules/kesbran/pages/z_last_h7.h"
#include "modules/kesbran/types/zapfen.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

constexpr const char* kCompressionVariants[] = {"Randbalken Mittelauflager", "Randbalken Endauflager",
                                                "Mittelbalken Mittelauflager", "Mittelbalken Endauflager",
                                                "Auflagerpressung"};
constexpr const char* kNotchVariants[] = {"Ausklinkung unten", "Ausklinkung oben"};

CCodeSettingsPage::SControls BeamSupportControls() {
    return {{{26169, 0, false}, {26170, 1, false}, {26171, 2, false}, {26172, 3, false}, {26287, 2, true}},
            26288,
            {{26175, 26058}, {26174, 26061}, {26181, 26059}, {26182, 26060}, {26173, 26062}},
            26176,
            26177,
            26178,
            26179};
}

}  // namespace

CZEinstg::CZEinstg() : CCodeSettingsPage(kTemplate, "H7", "zdialog", BeamSupportControls()) {
    SetPemoImport(kImport, *this);
    AddEntries({
        OnCommandEntry<CZEinstg>(kKind, &CZEinstg::OnKindOrVariant, CBN_SELCHANGE),
        OnCommandEntry<CZEinstg>(kVariant, &CZEinstg::OnKindOrVariant, CBN_SELCHANGE),
    });
}

int CZEinstg::PemoImportCode() const {
    // the support's kind: formed part, compression, notch, tenon
    static const int kCodes[] = {71, 72, 74, 73};
    const CZapfen* z = Support();
    return z && z->Art >= 0 && z->Art < 4 ? kCodes[z->Art] : 71;
}

const CRuntimeClass* CZEinstg::GetThisClass() {
    static const CRuntimeClass c{"CZEinstg", CCodeSettingsPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CZEinstg::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CZEinstg::Template() {
    CDialogRows rows = CodeRows(BeamSupportControls());
    rows.Group("Auflager")
        .Row({ComboItem(kKind)})
        .Row({LabelItem("Typ", 30, kVariantLabel), ComboItem(kVariant)})
        .EndGroup()
        .Group("Ausgabesteuerung")
        .Row({ButtonItem(26178, "Numerische Ausgabe", 80), ButtonItem(26179, "Grafische Ausgabe", 80)})
        .EndGroup()
        .Row({ButtonItem(kImport, "Datenübernahme ZV-PEMO", 120)});
    return PicturesAtOnePlace(rows.Page(kTemplate));
}

CZapfen* CZEinstg::Support() const {
    return static_cast<CZapfen*>(m_pType);
}

BOOL CZEinstg::OnInitDialog() {
    CCodeSettingsPage::OnInitDialog();
    m_kind.SubclassDlgItem(kKind, this);
    m_variant.SubclassDlgItem(kVariant, this);
    return TRUE;
}

void CZEinstg::FillVariantList(int kind) {
    m_variant.ResetContent();
    CZapfen* z = Support();
    if (kind == 1) {
        for (const char* text : kCompressionVariants) m_variant.AddString(Translate(text));
        m_variant.SetCurSel(std::clamp(z->TypC, 0, m_variant.GetCount() - 1));
    } else {
        for (const char* text : kNotchVariants) m_variant.AddString(Translate(text));
        m_variant.SetCurSel(std::clamp(z->TypN, 0, m_variant.GetCount() - 1));
    }
}

int CZEinstg::KindByName() const {
    const int s = m_kind.GetCurSel();
    if (s < 0) return -1;
    std::string chosen;
    m_kind.GetLBText(s, chosen);
    const CZapfen* z = Support();
    for (const int kind : BeamSupportKindsOffered(z->Norm, z->NAD))
        if (Translate(kBeamSupportKindNames[kind]) == chosen) return kind;
    return -1;
}

void CZEinstg::KeepOfferedKind() {
    CZapfen* z = Support();
    const std::vector<int> kinds = BeamSupportKindsOffered(z->Norm, z->NAD);
    if (z->Art < 0 || z->Art >= static_cast<int>(std::size(kBeamSupportKindNames)) ||
        BeamSupportKindOffered(z->Norm, z->NAD, z->Art))
        return;
    // the kind offered next above it, else the last: a tenon stays a cut in the timber (the
    // notch), a formed part under DIN 1052 becomes compression
    const auto at = std::lower_bound(kinds.begin(), kinds.end(), z->Art);
    const int now = at == kinds.end() ? kinds.back() : *at;
    const std::string before = Translate(kBeamSupportKindNames[z->Art]);
    z->Art = now;
    AfxMessageBox(Translate("Die gewählte Art des Auflagers \"") + before +
                      Translate("\" wird unter dieser Norm nicht angeboten.\nGewählt ist jetzt \"") +
                      Translate(kBeamSupportKindNames[now]) + "\".",
                  MB_OK | MB_ICONINFORMATION);
}

int CZEinstg::VariantByName(int kind) const {
    const int s = m_variant.GetCurSel();
    if (s < 0 || (kind != 1 && kind != 2)) return -1;
    std::string chosen;
    m_variant.GetLBText(s, chosen);
    const std::span<const char* const> texts = kind == 1 ? std::span<const char* const>(kCompressionVariants)
                                                         : std::span<const char* const>(kNotchVariants);
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (Translate(texts[i]) == chosen) return static_cast<int>(i);
    return -1;
}

BOOL CZEinstg::ExchangePage(BOOL bSave) {
    CZapfen* z = Support();
    if (!z) return TRUE;
    ExchangeCodeGroup(bSave);
    if (bSave) {
        // the kind chosen, by its name among those the code now set offers; no choice keeps
        // the kind stored
        if (const int kind = KindByName(); kind >= 0) z->Art = kind;
        // The variant by its name in the list of the kind now chosen. A list that holds none
        // of its entries (never filled, or still those of the kind before) keeps the stored
        // variant, which the page then shows, as a read does and as a kind picked in the
        // sketch keeps it.
        if (const int variant = VariantByName(z->Art); variant >= 0) {
            if (z->Art == 1) {
                z->TypC = variant;
            } else {
                z->TypN = variant;
            }
        }
    } else {
        const std::vector<int> kinds = BeamSupportKindsOffered(z->Norm, z->NAD);
        m_kind.ResetContent();
        for (const int kind : kinds) m_kind.AddString(Translate(kBeamSupportKindNames[kind]));
        // a kind the code does not offer (a file of another code) stays stored, chosen
        // nowhere; the calculation refuses it by name
        const auto at = std::find(kinds.begin(), kinds.end(), z->Art);
        m_kind.SetCurSel(at == kinds.end() ? -1 : static_cast<int>(at - kinds.begin()));
        const bool variants = z->Art == 1 || z->Art == 2;
        if (variants) FillVariantList(z->Art);
        for (const int id : {static_cast<int>(kVariant), static_cast<int>(kVariantLabel)})
            if (CWnd* w = GetDlgItem(id)) w->ShowWindow(variants ? SW_SHOW : SW_HIDE);
    }
    for (CBauteil* member : {&z->m_main, &z->m_secondary}) {
        member->FillCategoryList(0, z->Norm, z->NAD);
        member->FillSubcategoryList();
    }
    return TRUE;
}

void CZEinstg::OnPageShown() {
    CZapfen* z = Support();
    if (!z) return;
    z->m_bPickingOff = false;
    FillAnnexList(z->Norm, z->NAD);
    UpdateData(FALSE);
    ShowCodePicture(z->Norm, z->NAD);
    if (z->Graph3D) z->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
    // the kinds' sketch while this page is shown
    z->UpdatePreview(1);
    FillAnnexList(z->Norm, z->NAD);
}

void CZEinstg::OnKindOrVariant() {
    UpdateData(TRUE);
    // the page as a read of the choice shows it: the kind's variants, or none
    UpdateData(FALSE);
    if (CZapfen* z = Support()) z->UpdatePreview(0);
}

void CZEinstg::ApplyCode(int norm, int nad) {
    CZapfen* z = Support();
    if (!z) return;
    // 1.
    const int oldNorm = z->Norm;
    z->SetCode(norm, nad);
    z->m_notch.Gruppe.SetCode(norm, nad);
    z->FillMoistureList();
    // load-duration codes of the old code mean nothing under another one: what the reader
    // makes of them, at once rather than at the next reading
    if (oldNorm == 0 && norm != 0)
        for (CH245Load& load : z->m_loads)
            if (load.HZ > 9) load.HZ = 1;
    // 2.
    ReplaceMissingTimber(z->m_main, "H7", norm);
    ReplaceMissingTimber(z->m_secondary, "H7", norm);
    // 3.
    z->Feuchte = std::min(z->Feuchte, std::max(static_cast<int>(z->FeuchteListe.size()) - 1, 0));
    // 4.
    ShowCodePicture(norm, nad);
    // 5. a kind the new code does not offer is replaced, and the user told
    KeepOfferedKind();
    UpdateData(FALSE);
    z->UpdatePreview(0);
}

void CZEinstg::OnAnnexChanged(int nad) {
    CZapfen* z = Support();
    if (!z) return;
    z->SetCode(2, nad);
    z->m_notch.Gruppe.SetCode(2, nad);
    KeepOfferedKind();
    UpdateData(FALSE);
    z->UpdatePreview(0);
    ShowCodePicture(2, nad);
}

STypePages PagesH7() {
    static constexpr STypePageSlot kPages[] = {TypePage<CZEinstg>(), TypePage<CZGeom>(), TypePage<CZAkGeom>(),
                                               TypePage<CJGeom>(),   TypePage<CZLast>(), TypePage<CZErgs>()};
    // the geometry page by the support's kind; kind 1 (over compression) is the compression's page
    static constexpr STypeTabPage kTabs[] = {
        {1, kAnyVariant, 0}, {2, 0, 3},           {2, 1, 1, "H9"},     {2, 2, 2},
        {2, 3, 1},           {3, kAnyVariant, 4}, {4, kAnyVariant, 5},
    };
    static constexpr STabRow kRow = {nullptr, {"Geometrie", "Lasten", "Ergebnisse"}, 4, 2, 1};
    return {kPages, kTabs, &kRow};
}

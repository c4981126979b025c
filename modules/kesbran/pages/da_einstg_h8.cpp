#include "modules/kesbran/pages/da_einstg_h8.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/module_preview.h"
#include "modules/kesbran/pages/da_auskl_h8.h"
#include "modules/kesbran/pages/da_ergs_h8.h"
#include "modules/kesbran/pages/da_first_h8.h"
#include "modules/kesbran/pages/da_fuss_h8.h"
#include "modules/kesbran/pages/da_kehlb_h8.h"
#include "modules/kesbran/pages/da_modus_dlg_h8.h"
#include "modules/kesbran/pages/type_pages.h"
#include "modules/kesbran/roof/dach.h"
#include "platform/ui/messages.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/win/nocase.h"

namespace roof_settings_page_helpers {

constexpr const char* kFallbackTimber = "NH C 24";

// A group starts afresh under the new code: first kind, type and diameter.
void RestartGroup(CVerbind& g, int systemCode, bool nachweis) {
    g.FillKindList(systemCode);
    g.m_nKind = 0;
    g.FillTypeList(false);
    g.m_nType = 0;
    g.FillDiameterList(nachweis, false);
    g.m_nDiameter = 0;
}

// The roof has no radio for the oldest code.
CCodeSettingsPage::SControls RoofControls() {
    return {{{CDaEinstg::kCode1, 1, false},
             {CDaEinstg::kCode2, 2, false},
             {CDaEinstg::kCode3, 3, false},
             {CDaEinstg::kCodeNad, 2, true}},
            CDaEinstg::kAnnex,
            {{26192, 26058}, {26193, 26061}, {26194, 26062}, {26200, 26059}, {26201, 26060}},
            CDaEinstg::kNormSteu,
            CDaEinstg::kGeneral,
            CDaEinstg::kNumeric,
            CDaEinstg::kGraphic};
}

}  // namespace roof_settings_page_helpers
using namespace roof_settings_page_helpers;

CDaEinstg::CDaEinstg() : CCodeSettingsPage(kTemplate, "H8", "Dachdialog", RoofControls()) {
    AddEntries({OnCommandEntry<CDaEinstg>(kMode, &CDaEinstg::OnMode)});
    SetPemoImport(kImport, *this);
}

const CRuntimeClass* CDaEinstg::GetThisClass() {
    static const CRuntimeClass c{"CDaEinstg", CCodeSettingsPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CDaEinstg::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CDaEinstg::Template() {
    CDialogRows rows = CodeRows(RoofControls());
    rows.Group("Berechnungsmodus")
        .Row({ButtonItem(kMode, "Einstellungen", 80)})
        .EndGroup()
        .Group("Ausgabesteuerung")
        .Row({ButtonItem(kNumeric, "Numerische Ausgabe", 80), ButtonItem(kGraphic, "Grafische Ausgabe", 80)})
        .EndGroup()
        .Group("Datenübernahme")
        .Row({ButtonItem(kImport, "Übernahme von ZV-PEMO", 120)})
        .EndGroup();
    // the pictures share one place
    return PicturesAtOnePlace(rows.Page(kTemplate));
}

CDach* CDaEinstg::Roof() const {
    return static_cast<CDach*>(m_pType);
}

void CDaEinstg::RefillMemberLists() {
    CDach* roof = Roof();
    const auto refill = [roof](CBauteil& m, int memberKind) {
        m.FillCategoryList(memberKind, roof->Norm, roof->NAD);
        m.FillSubcategoryList();
    };
    // the purlins of ridges and notched supports may be timber or steel too: a timber-only list
    // would turn a steel purlin into timber
    const auto refillAll = [&](auto& details) {
        for (auto& d : details)
            for (std::size_t k = 0; k < d.Bauteile.size(); ++k) refill(d.Bauteile[k], d.MemberKind(k));
    };
    refillAll(roof->m_first);
    refillAll(roof->m_kehlb);
    refillAll(roof->m_auskl);
    refillAll(roof->m_fuss);
}

BOOL CDaEinstg::ExchangePage(BOOL bSave) {
    CDach* roof = Roof();
    if (!roof) return TRUE;
    ExchangeCodeGroup(bSave);
    RefillMemberLists();
    return TRUE;
}

void CDaEinstg::OnPageShown() {
    CDach* roof = Roof();
    ResetAnnexList();
    UpdateData(FALSE);
    if (!roof) return;
    if (CModulePreview* preview = GetPreview()) preview->ShowView(CModulePreview::kView2D);
    // the oldest code (read from an old position) has no picture of its own
    if (roof->Norm == 0)
        HideCodePictures();
    else
        ShowCodePicture(roof->Norm, roof->NAD);
    if (roof->Graph3D) {
        roof->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
        roof->UpdatePreview(-1, -1);
    }
    ShowAnnexChoice();
}

void CDaEinstg::ApplyCode(int norm, int nad) {
    CDach* roof = Roof();
    if (!roof) return;
    // 1.
    roof->SetCode(norm, nad);
    for (CFirst& d : roof->m_first) d.Gruppe.SetCode(norm, nad);
    for (CKehlb& d : roof->m_kehlb)
        for (CVerbind& g : d.Gruppen) g.SetCode(norm, nad);
    for (CFuss& d : roof->m_fuss) d.Gruppe.SetCode(norm, nad);
    // 2.
    roof->FillMoistureList();
    std::vector<std::string> timber;
    roof->FillTimberList(timber, "H8");
    // 3. timber the code does not offer
    const auto fallback = [&](CBauteil& m) {
        if (ListHolds(timber, m.Mat)) return false;
        ReplaceMissing(m.Mat, timber, kFallbackTimber);
        return true;
    };
    for (CAuskl& d : roof->m_auskl)
        for (CBauteil& m : d.Bauteile)
            if (fallback(m)) m.Kat = 0;
    for (CFuss& d : roof->m_fuss)
        for (CBauteil& m : d.Bauteile) fallback(m);
    for (CFirst& d : roof->m_first)
        for (std::size_t k : {0u, 1u, 2u}) fallback(d.Bauteile[k]);
    for (CKehlb& d : roof->m_kehlb)
        for (CBauteil& m : d.Bauteile) fallback(m);
    // 4. the anchorings are calculated under every code but SIA 265
    for (CAuskl& d : roof->m_auskl) d.Anker.choice.nach = norm != 3;
    // 5.
    for (CFuss& d : roof->m_fuss) RestartGroup(d.Gruppe, 83, roof->Nachweis);
    for (CFirst& d : roof->m_first) RestartGroup(d.Gruppe, 81, roof->Nachweis);
    for (CKehlb& d : roof->m_kehlb)
        for (CVerbind& g : d.Gruppen) RestartGroup(g, 82, false);
    // 6.
    roof->Feuchte = std::min(roof->Feuchte, std::max(static_cast<int>(roof->FeuchteListe.size()) - 1, 0));
    // 7.
    ShowCodePicture(norm, nad);
}

void CDaEinstg::OnAnnexChanged(int nad) {
    CDach* roof = Roof();
    if (!roof) return;
    roof->SetCode(2, nad);
    for (CFirst& d : roof->m_first) d.Gruppe.SetCode(2, nad);
    for (CKehlb& d : roof->m_kehlb)
        for (CVerbind& g : d.Gruppen) g.SetCode(2, nad);
    for (CFuss& d : roof->m_fuss) d.Gruppe.SetCode(2, nad);
    for (CAuskl& d : roof->m_auskl) d.Anker.choice.nach = true;
    ShowCodePicture(2, nad);
}

void CDaEinstg::OnMode() {
    CDach* roof = Roof();
    if (!roof) return;
    CDaModusDlg dialog(this);
    dialog.SetData(roof);
    dialog.DoModal();
    // whatever ended it: the counts may have changed
    roof->UpdatePreview(-1, -1);
}

STypePages PagesH8() {
    static constexpr STypePageSlot kPages[] = {TypePage<CDaEinstg>(), TypePage<CDaFirst>(),
                                               TypePage<CDaKehlb>(),  TypePage<CDaFuss>(),
                                               TypePage<CDaAuskl>(),  TypePage<CDaErgs>()};
    // settings, ridge point, collar beam, notched support, rafter foot, results
    static constexpr STypeTabPage kTabs[] = {
        {1, kAnyVariant, 0}, {2, kAnyVariant, 1}, {3, kAnyVariant, 2},
        {4, kAnyVariant, 4}, {5, kAnyVariant, 3}, {6, kAnyVariant, 5},
    };
    static constexpr STabRow kRow = {
        nullptr, {"Firstpunkt", "Kehlbalkenanschluss", "Ausklinkung", "Fußpunkt", "Ergebnisse"}, 6, 1, 1};
    return {kPages, kTabs, &kRow};
}

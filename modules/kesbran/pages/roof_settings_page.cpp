#include "modules/kesbran/pages/roof_settings_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "framework/ui/dlg_allg.h"
#include "modules/kesbran/dialogs/aus_steu.h"
#include "modules/kesbran/dialogs/zarn_norm_steu.h"
#include "modules/kesbran/pages/roof_mode_dlg.h"
#include "modules/kesbran/roof/dach.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/win/nocase.h"

namespace roof_settings_page_helpers {

// The code pictures at one place, in the order of the type pages' pictures.
constexpr int kRoofPictures[5] = {26192, 26193, 26194, 26200, 26201};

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

}  // namespace roof_settings_page_helpers
using namespace roof_settings_page_helpers;

CDaEinstg::CDaEinstg() : CTypePage(kTemplate, "H8", "Dachdialog", ETypePageRole::Settings) {
    SetPemoImport(kImport, [] { return 8; });
}

const CRuntimeClass* CDaEinstg::GetThisClass() {
    static const CRuntimeClass c{"CDaEinstg", CTypePage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CDaEinstg::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CDaEinstg::Template() {
    CDialogRows rows(180);
    rows.Group("Vorschrift")
        .Row({RadioItem(kCode1, "DIN 1052", true)})
        .Row({RadioItem(kCode2, "DIN EN 1995")})
        .Row({RadioItem(kCode3, "SIA 265")})
        .Row({RadioItem(kCodeNad, "DIN EN 1995/NAD", false, 80), ComboItem(kAnnex)})
        .EndGroup()
        .NextColumn()
        .Row({PictureItem(26192, 26058, true, 60, 40), PictureItem(26193, 26061, false, 60, 40),
              PictureItem(26194, 26062, false, 60, 40), PictureItem(26200, 26059, false, 60, 40),
              PictureItem(26201, 26060, false, 60, 40)},
             44)
        .Group("Normsteuerwerte")
        .Row({ButtonItem(kNormSteu, "Normsteuerwerte", 80), ButtonItem(kGeneral, "Allgemeines", 80)})
        .EndGroup()
        .NextColumn()
        .Group("Berechnungsmodus")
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

const MessageMap* CDaEinstg::GetMessageMap() const {
    static const MessageMap map{
        CTypePage::GetMessageMap(),
        {
            OnCommandEntry<CDaEinstg>(kCode1, &CDaEinstg::OnCode1),
            OnCommandEntry<CDaEinstg>(kCode2, &CDaEinstg::OnCode2),
            OnCommandEntry<CDaEinstg>(kCode3, &CDaEinstg::OnCode3),
            OnCommandEntry<CDaEinstg>(kCodeNad, &CDaEinstg::OnCodeNad),
            OnCommandEntry<CDaEinstg>(kAnnex, &CDaEinstg::OnAnnexChanged, CBN_SELCHANGE),
            OnCommandEntry<CDaEinstg>(kNormSteu, &CDaEinstg::OnNormSteu),
            OnCommandEntry<CDaEinstg>(kGeneral, &CDaEinstg::OnGeneral),
            OnCommandEntry<CDaEinstg>(kNumeric, &CDaEinstg::OnNumeric),
            OnCommandEntry<CDaEinstg>(kGraphic, &CDaEinstg::OnGraphic),
            OnCommandEntry<CDaEinstg>(kMode, &CDaEinstg::OnMode),
        }};
    return &map;
}

CDach* CDaEinstg::Roof() const {
    return static_cast<CDach*>(m_pType);
}

BOOL CDaEinstg::OnInitDialog() {
    CTypePage::OnInitDialog();
    m_annex.SubclassDlgItem(kAnnex, this);
    return TRUE;
}

void CDaEinstg::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    DDX_Control(pDX, kAnnex, m_annex);
    DDX_Radio(pDX, kCode1, m_nCode);
}

void CDaEinstg::RefillMemberLists() {
    CDach* roof = Roof();
    const auto refill = [roof](CBauteil& m, int memberKind) {
        m.FillCategoryList(memberKind, roof->Norm, roof->NAD);
        m.FillSubcategoryList();
    };
    for (CFirst& d : roof->m_first)
        for (std::size_t k = 0; k < d.Bauteile.size(); ++k)
            // the ridge purlin may be timber or steel too: a timber-only list would turn a
            // steel purlin into timber
            refill(d.Bauteile[k], k == 3 ? 1 : 0);
    for (CKehlb& d : roof->m_kehlb)
        for (CBauteil& m : d.Bauteile) refill(m, 0);
    for (CAuskl& d : roof->m_auskl) {
        refill(d.Bauteile[0], 0);
        // the middle purlin may be timber or steel
        refill(d.Bauteile[1], 1);
    }
    for (CFuss& d : roof->m_fuss)
        for (CBauteil& m : d.Bauteile) refill(m, 0);
}

BOOL CDaEinstg::ExchangePage(BOOL bSave) {
    CDach* roof = Roof();
    if (!roof) return TRUE;
    if (bSave) {
        CDialog::UpdateData(TRUE);
        if (m_nCode == 3) {
            roof->SetCode(2, std::max(m_annex.GetCurSel(), 0) + 1);
        } else if (m_nCode >= 0) {
            roof->SetCode(m_nCode + 1, 0);
        }
    } else {
        // no button for the oldest code
        m_nCode = roof->Norm == 2 && roof->NAD != 0 ? 3 : roof->Norm - 1;
        CDialog::UpdateData(FALSE);
        if (m_annex.GetSafeHwnd() && m_annex.GetCount() > 0)
            m_annex.SetCurSel(roof->NAD > 0 ? roof->NAD - 1 : 0);
    }
    RefillMemberLists();
    return TRUE;
}

void CDaEinstg::OnPageShown() {
    CDach* roof = Roof();
    m_annex.ResetContent();
    m_annex.AddString(Translate("Deutschland"));
    UpdateData(FALSE);
    if (!roof) return;
    if (CModulePreview* preview = GetPreview()) preview->ShowView(CModulePreview::kView2D);
    ShowCodePicture(roof->Norm == 1 ? 1 : roof->Norm == 0 ? -1 : roof->Norm, roof->NAD);
    if (roof->Graph3D) {
        roof->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
        roof->UpdatePreview(-1, -1);
    }
    const bool annex = roof->Norm == 2 && roof->NAD != 0;
    m_annex.SetCurSel(annex ? roof->NAD - 1 : 0);
    m_annex.EnableWindow(annex ? TRUE : FALSE);
}

void CDaEinstg::ShowCodePicture(int norm, int nad) {
    // a code without a picture of its own (the oldest one on showing) shows none
    if (norm < 0) {
        for (const int control : kRoofPictures)
            if (CWnd* picture = GetDlgItem(control)) picture->ShowWindow(SW_HIDE);
        return;
    }
    CTypePage::ShowCodePicture(kRoofPictures, norm, nad);
}

void CDaEinstg::ChooseCode(int norm) {
    ApplyCode(norm, 0);
    m_annex.EnableWindow(FALSE);
}

void CDaEinstg::OnCodeNad() {
    m_annex.EnableWindow(TRUE);
    ApplyCode(2, std::max(m_annex.GetCurSel(), 0) + 1);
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
        m.Mat = kFallbackTimber;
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

void CDaEinstg::OnAnnexChanged() {
    CDach* roof = Roof();
    if (!roof) return;
    const int nad = std::max(m_annex.GetCurSel(), 0) + 1;
    roof->SetCode(2, nad);
    for (CFirst& d : roof->m_first) d.Gruppe.SetCode(2, nad);
    for (CKehlb& d : roof->m_kehlb)
        for (CVerbind& g : d.Gruppen) g.SetCode(2, nad);
    for (CFuss& d : roof->m_fuss) d.Gruppe.SetCode(2, nad);
    for (CAuskl& d : roof->m_auskl) d.Anker.choice.nach = true;
    ShowCodePicture(2, nad);
}

void CDaEinstg::OnNormSteu() {
    CZarnNormSteu dialog;
    dialog.SetData(m_pType);
    dialog.DoModal();
}

void CDaEinstg::OnGeneral() {
    CModuleMainDlg* main = GetMainDialog();
    CDach* roof = Roof();
    if (!main || !roof) return;
    CGeneralOutputData* general = main->Position().GeneralOutput();
    CDlgAllg dialog;
    dialog.SetData(general);
    dialog.DoModal();
    if (general) roof->pageNr = general->GetFirstPage();
}

void CDaEinstg::OpenOutputSwitches(bool graphic) {
    UpdateData(TRUE);
    CDach* roof = Roof();
    if (!roof) return;
    CAusSteu dialog;
    dialog.m_bGrafik = graphic ? 1 : 0;
    dialog.SetData(roof);
    dialog.DoModal();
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

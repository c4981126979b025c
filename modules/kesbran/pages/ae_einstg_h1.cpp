#include "modules/kesbran/pages/ae_einstg_h1.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "framework/ui/dlg_allg.h"
#include "modules/kesbran/dialogs/aus_steu.h"
#include "modules/kesbran/dialogs/zarn_norm_steu.h"
#include "modules/kesbran/types/aufh.h"
#include "platform/ui/ddx.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/win/nocase.h"

namespace {

// The code pictures at one place.
constexpr int kPictures[5] = {26054, 26055, 26056, 26058, 26059};

}  // namespace

CAEinstg::CAEinstg() : CTypePage(kTemplate, "H1", "ADialog", ETypePageRole::Settings) {
    SetPemoImport(kImport, [] { return 1; });
}

const CRuntimeClass* CAEinstg::GetThisClass() {
    static const CRuntimeClass c{"CAEinstg", CTypePage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CAEinstg::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CAEinstg::Template() {
    CDialogRows rows(180);
    rows.Group("Vorschrift")
        .Row({RadioItem(kCode0, "DIN 1052:1988", true)})
        .Row({RadioItem(kCode1, "DIN 1052")})
        .Row({RadioItem(kCode2, "DIN EN 1995")})
        .Row({RadioItem(kCode3, "SIA 265")})
        .Row({RadioItem(kCodeNad, "DIN EN 1995/NAD", false, 80), ComboItem(kAnnex)})
        .EndGroup()
        .NextColumn()
        .Row({PictureItem(26054, 26058, true, 60, 40), PictureItem(26055, 26061, false, 60, 40),
              PictureItem(26056, 26062, false, 60, 40), PictureItem(26058, 26059, false, 60, 40),
              PictureItem(26059, 26060, false, 60, 40)},
             44)
        .Group("Normsteuerwerte")
        .Row({ButtonItem(kNormSteu, "Normsteuerwerte", 80), ButtonItem(kGeneral, "Allgemeines", 80)})
        .EndGroup()
        .NextColumn()
        .Group("Berechnungsmodus")
        .Row({CheckItem(kCrossTimber, "Querbalken vorhanden")})
        .Row({CheckItem(kBore, "Aufhängung in Balkenachse")})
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

const MessageMap* CAEinstg::GetMessageMap() const {
    static const MessageMap map{
        CTypePage::GetMessageMap(),
        {
            OnCommandEntry<CAEinstg>(kCode0, &CAEinstg::OnCode0),
            OnCommandEntry<CAEinstg>(kCode1, &CAEinstg::OnCode1),
            OnCommandEntry<CAEinstg>(kCode2, &CAEinstg::OnCode2),
            OnCommandEntry<CAEinstg>(kCode3, &CAEinstg::OnCode3),
            OnCommandEntry<CAEinstg>(kCodeNad, &CAEinstg::OnCodeNad),
            OnCommandEntry<CAEinstg>(kAnnex, &CAEinstg::OnAnnexChanged, CBN_SELCHANGE),
            OnCommandEntry<CAEinstg>(kCrossTimber, &CAEinstg::OnCrossTimber),
            OnCommandEntry<CAEinstg>(kBore, &CAEinstg::OnBore),
            OnCommandEntry<CAEinstg>(kNormSteu, &CAEinstg::OpenNormSteu),
            OnCommandEntry<CAEinstg>(kGeneral, &CAEinstg::OpenGeneral),
            OnCommandEntry<CAEinstg>(kNumeric, &CAEinstg::OnNumeric),
            OnCommandEntry<CAEinstg>(kGraphic, &CAEinstg::OnGraphic),
        }};
    return &map;
}

CAufh* CAEinstg::Hanger() const {
    return static_cast<CAufh*>(m_pType);
}

BOOL CAEinstg::OnInitDialog() {
    CTypePage::OnInitDialog();
    // bound now: the guarded exchange binds nothing before the page is first shown
    m_annex.SubclassDlgItem(kAnnex, this);
    return TRUE;
}

void CAEinstg::DoDataExchange(CDataExchange* pDX) {
    CTypePage::DoDataExchange(pDX);
    DDX_Control(pDX, kAnnex, m_annex);
    DDX_Radio(pDX, kCode0, m_nCode);
    DDX_Check(pDX, kCrossTimber, m_bCrossTimber);
    DDX_Check(pDX, kBore, m_bBore);
}

BOOL CAEinstg::ExchangePage(BOOL bSave) {
    CAufh* hanger = Hanger();
    if (!hanger) return TRUE;
    if (bSave) {
        CDialog::UpdateData(TRUE);
        // the check boxes write the data in their own handlers
        StoreCodeIndex(m_nCode, m_annex.GetCurSel());
    } else {
        m_nCode = CodeIndex();
        m_bBore = hanger->Bohrung == 1 ? 1 : 0;
        m_bCrossTimber = hanger->m_members[1].Exist != 0 ? 1 : 0;
        CDialog::UpdateData(FALSE);
        if (m_annex.GetSafeHwnd() && m_annex.GetCount() > 0)
            m_annex.SetCurSel(hanger->NAD > 0 ? hanger->NAD - 1 : 0);
    }
    for (CBauteil& member : hanger->m_members) {
        member.FillCategoryList(0, hanger->Norm, hanger->NAD);
        member.FillSubcategoryList();
    }
    return TRUE;
}

void CAEinstg::OnPageShown() {
    CAufh* hanger = Hanger();
    // the annex list before the load, so that the load can select its entry
    m_annex.ResetContent();
    m_annex.AddString(Translate("Deutschland"));
    UpdateData(FALSE);
    if (!hanger) return;
    ShowCodePicture(hanger->Norm, hanger->NAD);
    const bool annex = hanger->Norm == 2 && hanger->NAD != 0;
    m_annex.SetCurSel(annex ? hanger->NAD - 1 : 0);
    m_annex.EnableWindow(annex ? TRUE : FALSE);
    if (hanger->Graph3D) {
        hanger->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
        hanger->UpdatePreview(1);
        if (CModulePreview* preview = GetPreview(); preview && preview->m_tab.GetSafeHwnd()) {
            const int tab = preview->m_tab.GetCurSel();
            preview->ShowView(tab == CModulePreview::kViewDocument ? CModulePreview::kViewLoadedDocument
                                                                   : tab);
        }
    }
}

void CAEinstg::ShowCodePicture(int norm, int nad) {
    CTypePage::ShowCodePicture(kPictures, norm, nad);
}

void CAEinstg::ChooseCode(int norm) {
    ChangeCode(norm, 0);
    m_annex.EnableWindow(FALSE);
}

void CAEinstg::OnCodeNad() {
    m_annex.EnableWindow(TRUE);
    ChangeCode(2, std::max(m_annex.GetCurSel(), 0) + 1);
}

void CAEinstg::ChangeCode(int norm, int nad) {
    CAufh* hanger = Hanger();
    if (!hanger) return;
    // 1.
    const int oldNorm = hanger->Norm;
    hanger->SetCode(norm, nad);
    hanger->m_group.SetCode(norm, nad);
    hanger->FillMoistureList();
    // 2. timber the code does not offer
    std::vector<std::string> timber;
    hanger->FillTimberList(timber, "H1");
    for (CBauteil& member : hanger->m_members)
        if (!ListHolds(timber, member.Mat)) member.Mat = norm == 0 ? "NH S 10" : "NH C 24";
    // 3. steel the code does not offer: the compression plate first, then the strap
    std::vector<std::string> steel;
    if (norm == 0) {
        steel = {"Stahl St37", "Stahl St52"};
    } else {
        hanger->FillMaterialList("Stahl", "Baustahl", steel, "H1", false);
    }
    const char* steelFallback = norm == 0 ? "Stahl St37" : norm == 1 ? "St37-2" : "S235";
    for (const int plate : {1, 0})
        if (std::string& mat = hanger->m_plates[static_cast<std::size_t>(plate)].Mat; !ListHolds(steel, mat))
            mat = steelFallback;
    // 4. the fastener group keeps its kind and type by name
    KeepFastenerChoice(hanger->m_group, 10, true);
    // 5.
    hanger->Feuchte =
        std::min(hanger->Feuchte, std::max(static_cast<int>(hanger->FeuchteListe.size()) - 1, 0));
    // 6.
    ShowCodePicture(norm, nad);
    // 7. load durations of the old code mean nothing under the new one
    bool loaded = false;
    for (const CALoad& load : hanger->m_loads)
        for (const CDouble* v :
             {&load.Nb, &load.Qz, &load.My, &load.Nq, &load.Qq, &load.Mq, &load.Ab, &load.Aq, &load.NH})
            loaded = loaded || v->GetValue() != 0.0;
    ResetLoadDurations(oldNorm, norm, loaded, [hanger] {
        for (CALoad& load : hanger->m_loads) load.HZ = 0;
    });
}

void CAEinstg::OnAnnexChanged() {
    CAufh* hanger = Hanger();
    if (!hanger) return;
    const int nad = std::max(m_annex.GetCurSel(), 0) + 1;
    hanger->SetCode(2, nad);
    hanger->m_group.SetCode(2, nad);
    ShowCodePicture(2, nad);
}

void CAEinstg::OnCrossTimber() {
    UpdateData(TRUE);
    CAufh* hanger = Hanger();
    if (!hanger) return;
    hanger->m_members[1].Exist = m_bCrossTimber;
    if (hanger->Bohrung == 0) {
        hanger->Bohrung = 2;
    } else if (hanger->Bohrung == 2) {
        hanger->Bohrung = 0;
    }
    hanger->UpdatePreview(0);
}

void CAEinstg::OnBore() {
    UpdateData(TRUE);
    CAufh* hanger = Hanger();
    if (!hanger) return;
    hanger->Bohrung = m_bBore ? 1 : hanger->m_members[1].Exist != 0 ? 2 : 0;
    hanger->UpdatePreview(0);
}

void CAEinstg::OpenOutputSwitches(bool graphic) {
    UpdateData(TRUE);
    CAufh* hanger = Hanger();
    if (!hanger) return;
    CAusSteu dialog;
    dialog.SetSubKind(hanger->Bohrung == 1                                      ? 1
                      : hanger->m_members[1].Exist != 0 && hanger->Bohrung == 2 ? 2
                                                                                : 3);
    dialog.m_bGrafik = graphic ? 1 : 0;
    dialog.SetData(hanger);
    dialog.DoModal();
}

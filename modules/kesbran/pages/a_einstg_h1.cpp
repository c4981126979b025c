#include "modules/kesbran/pages/a_einstg_h1.h"

#include <algorithm>
#include <string>
#include <vector>

#include "connection/calc/anschluss_keys_h1.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/pages/a_ergs_h1.h"
#include "modules/kesbran/pages/a_geom1_h1.h"
#include "modules/kesbran/pages/a_last_h1.h"
#include "modules/kesbran/pages/type_pages.h"
#include "modules/kesbran/types/aufh.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

CCodeSettingsPage::SControls HangerControls() {
    using P = CAEinstg;
    return CCodeSettingsPage::AllCodes({P::kCode0, P::kCode1, P::kCode2, P::kCode3, P::kCodeNad}, P::kAnnex,
                                       {26054, 26055, 26056, 26058, 26059}, P::kNormSteu, P::kGeneral,
                                       P::kNumeric, P::kGraphic);
}

}  // namespace

CAEinstg::CAEinstg() : CCodeSettingsPage(kTemplate, "H1", "ADialog", HangerControls()) {
    AddEntries({
        OnCommandEntry<CAEinstg>(kCrossTimber, &CAEinstg::OnCrossTimber),
        OnCommandEntry<CAEinstg>(kBore, &CAEinstg::OnBore),
    });
    SetPemoImport(kImport, *this);
}

const CRuntimeClass* CAEinstg::GetThisClass() {
    static const CRuntimeClass c{"CAEinstg", CCodeSettingsPage::GetThisClass()};
    return &c;
}
const CRuntimeClass* CAEinstg::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CAEinstg::Template() {
    CDialogRows rows = CodeRows(HangerControls());
    rows.Group("Berechnungsmodus")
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

CAufh* CAEinstg::Hanger() const {
    return static_cast<CAufh*>(m_pType);
}

void CAEinstg::DoDataExchange(CDataExchange* pDX) {
    CCodeSettingsPage::DoDataExchange(pDX);
    DDX_Check(pDX, kCrossTimber, m_bCrossTimber);
    DDX_Check(pDX, kBore, m_bBore);
}

BOOL CAEinstg::ExchangePage(BOOL bSave) {
    CAufh* hanger = Hanger();
    if (!hanger) return TRUE;
    // the check boxes write the data in their own handlers
    if (!bSave) {
        m_bBore = hanger->Bohrung == 1 ? 1 : 0;
        m_bCrossTimber = hanger->Member(kHangerCross).Exist != 0 ? 1 : 0;
    }
    ExchangeCodeGroup(bSave);
    for (CBauteil& member : hanger->m_members) {
        member.FillCategoryList(0, hanger->Norm, hanger->NAD);
        member.FillSubcategoryList();
    }
    return TRUE;
}

void CAEinstg::OnPageShown() {
    CAufh* hanger = Hanger();
    // the annex list before the load, so that the load can select its entry
    ResetAnnexList();
    UpdateData(FALSE);
    if (!hanger) return;
    ShowCodePicture(hanger->Norm, hanger->NAD);
    ShowAnnexChoice();
    if (hanger->Graph3D) {
        hanger->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
        hanger->UpdatePreview(1);
        RestorePreviewView();
    }
}

void CAEinstg::ApplyCode(int norm, int nad) {
    CAufh* hanger = Hanger();
    if (!hanger) return;
    // 1.
    const int oldNorm = hanger->Norm;
    hanger->SetCode(norm, nad);
    hanger->m_group.SetCode(norm, nad);
    hanger->FillMoistureList();
    // 2. timber the code does not offer
    for (CBauteil& member : hanger->m_members) ReplaceMissingTimber(member, "H1", norm);
    // 3. steel the code does not offer: the compression plate first, then the strap
    std::vector<std::string> steel;
    if (norm == 0) {
        steel = {"Stahl St37", "Stahl St52"};
    } else {
        hanger->FillMaterialList("Stahl", "Baustahl", steel, "H1", false);
    }
    const char* steelFallback = norm == 0 ? "Stahl St37" : norm == 1 ? "St37-2" : "S235";
    for (const int plate : {1, 0})
        ReplaceMissing(hanger->m_plates[static_cast<std::size_t>(plate)].Mat, steel, steelFallback);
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

void CAEinstg::OnAnnexChanged(int nad) {
    CAufh* hanger = Hanger();
    if (!hanger) return;
    hanger->SetCode(2, nad);
    hanger->m_group.SetCode(2, nad);
    ShowCodePicture(2, nad);
}

void CAEinstg::OnCrossTimber() {
    UpdateData(TRUE);
    CAufh* hanger = Hanger();
    if (!hanger) return;
    hanger->Member(kHangerCross).Exist = m_bCrossTimber;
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
    hanger->Bohrung = m_bBore ? 1 : hanger->Member(kHangerCross).Exist != 0 ? 2 : 0;
    // the rows are centred across the post's other side
    hanger->DeriveFromInput();
    hanger->UpdatePreview(0);
}

int CAEinstg::OutputSubKind() const {
    const CAufh* hanger = Hanger();
    if (!hanger) return 0;
    return hanger->Bohrung == 1 ? 1 : hanger->Member(kHangerCross).Exist != 0 && hanger->Bohrung == 2 ? 2 : 3;
}

STypePages PagesH1() {
    static constexpr STypePageSlot kPages[] = {TypePage<CAEinstg>(), TypePage<CAGeom1>(), TypePage<CALast>(),
                                               TypePage<CAErgs>()};
    return {kPages, kOnePagePerTab};
}

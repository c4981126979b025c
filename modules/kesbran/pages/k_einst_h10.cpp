#include "modules/kesbran/pages/k_einst_h10.h"

#include "modules/kesbran/pages/k_modus_dlg_h10.h"

#include <algorithm>

#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/kesbran_dialog_resources.h"
#include "modules/kesbran/pages/k_ergs_h10.h"
#include "modules/kesbran/pages/k_geom_h10.h"
#include "modules/kesbran/pages/k_last_d_h10.h"
#include "modules/kesbran/pages/k_last_h10.h"
#include "modules/kesbran/pages/type_pages.h"
#include "modules/kesbran/types/klebung.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"
#include "platform/ui/messages.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

// The hidden radios keep the order of the group: index + 1 is the code.
CCodeSettingsPage::SControls GluedRodControls() {
    return {{{26203, 1, false}, {26293, 2, true}, {26204, 3, false}, {26205, 3, false}},
            26294,
            {{26207, 26058}, {26208, 26061}, {26214, 26059}, {26206, 26062}},
            26209,
            26210,
            26211,
            26212};
}

}  // namespace

CKEinst::CKEinst() : CCodeSettingsPage(kTemplate, "H10", "kdialog", GluedRodControls()) {
    SetPemoImport(kImport, *this);
    AddEntries({OnCommandEntry<CKEinst>(kMode, &CKEinst::OnMode)});
}

const CRuntimeClass* CKEinst::GetThisClass() {
    static const CRuntimeClass c{"CKEinst", CCodeSettingsPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CKEinst::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CKEinst::Template() {
    CDialogRows rows(180);
    rows.Group("Vorschrift")
        .Row({RadioItem(26203, "DIN 1052", true)})
        .Row({RadioItem(26293, "DIN EN 1995/NAD", false, 80), ComboItem(26294)})
        .Row({RadioItem(26204, "DIN EN 1995"), RadioItem(26205, "SIA 265")})
        .EndGroup()
        .NextColumn()
        .Row({PictureItem(26207, 26058, true, 60, 40), PictureItem(26208, 26061, false, 60, 40),
              PictureItem(26206, 26062, false, 60, 40), PictureItem(26214, 26059, false, 60, 40)},
             44)
        .Group("Normsteuerwerte")
        .Row({ButtonItem(26209, "Normsteuerwerte", 80), ButtonItem(26210, "Allgemeines", 80)})
        .EndGroup()
        .NextColumn()
        .Group("Berechnungsmodus")
        .Row({ButtonItem(kMode, "Einstellungen", 80)})
        .EndGroup()
        .Group("Ausgabesteuerung")
        .Row({ButtonItem(26211, "Numerische Ausgabe", 80), ButtonItem(26212, "Grafische Ausgabe", 80)})
        .EndGroup()
        .Group("Datenübernahme")
        .Row({ButtonItem(kImport, "Übernahme von ZV-PEMO", 120)})
        .EndGroup();
    DialogTemplate t = PicturesAtOnePlace(rows.Page(kTemplate));
    // the codes the rods are not offered under
    for (DlgItemTemplate& item : t.items) {
        if (item.id == 26204) item.style &= ~static_cast<DWORD>(WS_VISIBLE);
        if (item.id == 26204) item.style |= WS_DISABLED;
        if (item.id == 26205) item.style &= ~static_cast<DWORD>(WS_VISIBLE);
    }
    return t;
}

CKlebung* CKEinst::Rods() const {
    return static_cast<CKlebung*>(m_pType);
}

BOOL CKEinst::ExchangePage(BOOL bSave) {
    CKlebung* k = Rods();
    if (!k) return TRUE;
    if (bSave) {
        CDialog::UpdateData(TRUE);
        StoreCodeChoice();
    } else {
        // the rods have no calculation under the old code
        if (k->Norm == 0) k->SetCode(1, 0);
        m_nCode = std::clamp(k->Norm - 1, 0, static_cast<int>(m_controls.radios.size()) - 1);
        CDialog::UpdateData(FALSE);
        SelectStoredAnnex();
    }
    k->balken.FillCategoryList(0, k->Norm, k->NAD);
    k->balken.FillSubcategoryList();
    return TRUE;
}

void CKEinst::OnPageShown() {
    CKlebung* k = Rods();
    if (!k) return;
    FillAnnexList(k->Norm, k->NAD);
    UpdateData(FALSE);
    ShowCodePicture(k->Norm, k->NAD);
    if (k->Graph3D) {
        k->Graph3D->BeginScene3D(TRUE, TRUE, FALSE);
        k->UpdatePreview(0);
    }
    FillAnnexList(k->Norm, k->NAD);
}

void CKEinst::ApplyCode(int norm, int nad) {
    CKlebung* k = Rods();
    if (!k) return;
    // 1.
    k->SetCode(norm, nad);
    k->m_group.SetCode(norm, nad);
    k->FillMoistureList();
    // 2.
    ReplaceMissingTimber(k->balken, "H10", norm);
    // 3. the rods keep their kind, type and size where the new lists hold them
    KeepFastenerChoice(k->m_group, 100, k->Nachweis);
    // 4.
    k->Feuchte = std::min(k->Feuchte, std::max(static_cast<int>(k->FeuchteListe.size()) - 1, 0));
    // 5.
    ShowCodePicture(norm, nad);
}

void CKEinst::OnAnnexChanged(int nad) {
    CKlebung* k = Rods();
    if (!k) return;
    k->SetCode(2, nad);
    k->m_group.SetCode(2, nad);
    ShowCodePicture(2, nad);
}

void CKEinst::OnMode() {
    CKModusDlg dialog;
    dialog.SetData(Rods());
    dialog.DoModal();
    // whatever the dialog returned
    if (CKlebung* k = Rods()) k->UpdatePreview(0);
}

STypePages PagesH10() {
    static constexpr STypePageSlot kPages[] = {TypePage<CKEinst>(), TypePage<CKGeom>(), TypePage<CKLast>(),
                                               TypePage<CKLastD>(), TypePage<CKErgs>()};
    // the loads as given or as design loads, by the settings' choice
    static constexpr STypeTabPage kTabs[] = {
        {1, kAnyVariant, 0}, {2, kAnyVariant, 1}, {3, 0, 2}, {3, 1, 3}, {4, kAnyVariant, 4},
    };
    return {kPages, kTabs};
}

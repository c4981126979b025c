#include "modules/kesbran/pages/s_einstg_h5.h"

#include <algorithm>

#include "connection/design/verbind.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/modus_dlg_h5.h"
#include "modules/kesbran/pages/joint_fastener_rules.h"
#include "modules/kesbran/pages/s_ergs_h5.h"
#include "modules/kesbran/pages/s_geom_h5.h"
#include "modules/kesbran/pages/s_last_h5.h"
#include "modules/kesbran/pages/type_pages.h"
#include "modules/kesbran/types/joint_page_controls.h"
#include "modules/kesbran/types/schlitz.h"
#include "platform/win/nocase.h"

const SSettingsControls CSEinstg::kIds{
    {26148, 26149, 26150, 26151, 26283},
    26284,
    {26145, 26146, 26147, 26157, 26158},
    26152,
    26153,
    26154,
    26155,
    26156,
    26090,
};

CSEinstg::CSEinstg() : CJointSettingsPage(kTemplate, "H5", "sdialog", kIds) {}

const CRuntimeClass* CSEinstg::GetThisClass() {
    static const CRuntimeClass c{"CSEinstg", CJointSettingsPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CSEinstg::GetRuntimeClass() const {
    return GetThisClass();
}

CSchlitz* CSEinstg::Slotted() const {
    return static_cast<CSchlitz*>(m_pType);
}

void CSEinstg::OnPageShown() {
    if (Slotted()) Slotted()->MemberViewActive = true;
    CJointSettingsPage::OnPageShown();
}

std::vector<CJointSettingsPage::SGroupRef> CSEinstg::CodeGroups(int) {
    CSchlitz* slotted = Slotted();
    return {{&slotted->m_groups[0], 50, slotted->Nachweis}, {&slotted->m_groups[1], 50, slotted->Nachweis}};
}

void CSEinstg::MaterialFallbacks(int norm) {
    CSchlitz* slotted = Slotted();
    ReplaceMissingTimber(slotted->balken, "H5", norm);
    std::vector<std::string> steel;
    if (norm == 0) {
        steel = {"Stahl St37", "Stahl St52"};
    } else {
        slotted->FillMaterialList("Stahl", "Baustahl", steel, "H5", false);
    }
    ReplaceMissing(slotted->blech.Mat, steel, norm == 1 ? "St37-2" : norm == 0 ? "Stahl St37" : "S235");
}

std::vector<CH245Load>* CSEinstg::Loads() {
    return &Slotted()->m_loads;
}

std::vector<CBauteil*> CSEinstg::Members() {
    return {&Slotted()->balken};
}

void CSEinstg::RunModeDialog() {
    CSchlitz* slotted = Slotted();
    CSModusDlg dialog;
    dialog.SetData(slotted);
    dialog.DoModal();
    for (CVerbind& g : slotted->m_groups) g.SetSystem(slotted->Anz_Bleche ? 23 : 22);
}

STypePages PagesH5() {
    static constexpr STypePageSlot kPages[] = {TypePage<CSEinstg>(), TypePage<CSGeom>(), TypePage<CSLast>(),
                                               TypePage<CSErgs>()};
    return {kPages, kOnePagePerTab};
}

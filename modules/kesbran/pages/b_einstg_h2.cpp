#include "modules/kesbran/pages/b_einstg_h2.h"

#include <algorithm>

#include "connection/design/verbind.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/modus_dlg_h2.h"
#include "modules/kesbran/pages/b_ergs_h2.h"
#include "modules/kesbran/pages/b_geom_h2.h"
#include "modules/kesbran/pages/b_last_h2.h"
#include "modules/kesbran/pages/joint_fastener_rules.h"
#include "modules/kesbran/pages/type_pages.h"
#include "modules/kesbran/types/blatt.h"
#include "modules/kesbran/types/joint_page_controls.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

const SSettingsControls CBEinstg::kIds{
    {26110, 26111, 26112, 26113, 26277},
    26278,
    {26114, 26115, 26116, 26121, 26122},
    26117,
    26118,
    26119,
    26120,
    26042,
    26041,
};

CBEinstg::CBEinstg() : CJointSettingsPage(kTemplate, "H2", "bdialog", kIds) {}

const CRuntimeClass* CBEinstg::GetThisClass() {
    static const CRuntimeClass c{"CBEinstg", CJointSettingsPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CBEinstg::GetRuntimeClass() const {
    return GetThisClass();
}

CBlatt* CBEinstg::Lap() const {
    return static_cast<CBlatt*>(m_pType);
}

std::vector<CJointSettingsPage::SGroupRef> CBEinstg::CodeGroups(int norm) {
    CBlatt* lap = Lap();
    const bool bolts = lap->Nachweis || lap->BemAuf != 2;
    std::vector<SGroupRef> groups{{&lap->m_group, 20, bolts}};
    // under DIN 1052:1988 and SIA 265 the reinforcement's screws keep their code and lists
    if (norm == 1 || norm == 2) groups.push_back({&lap->Verstaerkung.Gruppe, 70, bolts});
    return groups;
}

void CBEinstg::MaterialFallbacks(int norm) {
    ReplaceMissingTimber(Lap()->balken, "H2", norm);
}

std::vector<CH245Load>* CBEinstg::Loads() {
    return &Lap()->m_loads;
}

std::vector<CBauteil*> CBEinstg::Members() {
    return {&Lap()->balken};
}

void CBEinstg::RunModeDialog() {
    CBModusDlg dialog;
    dialog.SetData(Lap());
    dialog.DoModal();
}

STypePages PagesH2() {
    static constexpr STypePageSlot kPages[] = {TypePage<CBEinstg>(), TypePage<CBGeom>(), TypePage<CBLast>(),
                                               TypePage<CBErgs>()};
    return {kPages, kOnePagePerTab};
}

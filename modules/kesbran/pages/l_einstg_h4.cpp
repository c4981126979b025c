/*
 * Supplies the shared joint settings page with what is particular to the splice plate: the control
 * numbers, two fastener groups, two timber members and the load list. The hooks reach the splice
 * through m_pType, and the mode dialog edits it. PagesH4 places this page first, before geometry,
 * loads and results.
 */
#include "modules/kesbran/pages/l_einstg_h4.h"

#include <algorithm>

#include "connection/design/verbind.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/modus_dlg_h4.h"
#include "modules/kesbran/pages/joint_fastener_rules.h"
#include "modules/kesbran/pages/l_ergs_h4.h"
#include "modules/kesbran/pages/l_geom_h4.h"
#include "modules/kesbran/pages/l_last_h4.h"
#include "modules/kesbran/pages/type_pages.h"
#include "modules/kesbran/types/joint_page_controls.h"
#include "modules/kesbran/types/lasche.h"
#include "platform/win/nocase.h"

const SSettingsControls CLEinstg::kIds{
    {26133, 26134, 26135, 26136, 26281},
    26282,
    {26142, 26143, 26144, 26145, 26146},
    26137,
    26138,
    26139,
    26140,
    26141,
    26089,
};

CLEinstg::CLEinstg() : CJointSettingsPage(kTemplate, "H4", "ldialog", kIds) {}

const CRuntimeClass* CLEinstg::GetThisClass() {
    static const CRuntimeClass c{"CLEinstg", CJointSettingsPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CLEinstg::GetRuntimeClass() const {
    return GetThisClass();
}

// m_pType must point to a CLasche before the hooks run: the cast does not check the type, and the
// callers use the result directly.
CLasche* CLEinstg::Splice() const {
    return static_cast<CLasche*>(m_pType);
}

std::vector<CJointSettingsPage::SGroupRef> CLEinstg::CodeGroups(int) {
    CLasche* splice = Splice();
    // False only in a design with BemAuf 2; with Nachweis set, or with BemAuf 0 or 1, it is true
    // for both groups.
    const bool bolts = splice->Nachweis || splice->BemAuf != 2;
    return {{&splice->m_groups[0], 40, bolts}, {&splice->m_groups[1], 40, bolts}};
}

void CLEinstg::MaterialFallbacks(int norm) {
    ReplaceMissingTimber(Splice()->balken, "H4", norm);
    ReplaceMissingTimber(Splice()->lasche, "H4", norm);
}

// Points at the splice's own list, so changes made through it take effect there.
std::vector<CH245Load>* CLEinstg::Loads() {
    return &Splice()->m_loads;
}

std::vector<CBauteil*> CLEinstg::Members() {
    return {&Splice()->balken, &Splice()->lasche};
}

void CLEinstg::RunModeDialog() {
    CLasche* splice = Splice();
    CLModusDlg dialog;
    dialog.SetData(splice);
    dialog.DoModal();
    // The dialog may have changed Beidseitig, so both groups get their system again: 20 if it is
    // set, otherwise 10.
    for (CVerbind& g : splice->m_groups) g.SetSystem(splice->Beidseitig ? 20 : 10);
}

STypePages PagesH4() {
    static constexpr STypePageSlot kPages[] = {TypePage<CLEinstg>(), TypePage<CLGeom>(), TypePage<CLLast>(),
                                               TypePage<CLErgs>()};
    return {kPages, kOnePagePerTab};
}

#include "modules/kesbran/pages/joint_settings_page.h"

#include <algorithm>
#include <cstdlib>

#include "connection/design/bauteil.h"
#include "connection/design/verbind.h"
#include "framework/helpers/tree_paths.h"
#include "framework/materials/mate_handler.h"
#include "framework/ui/dialogs/dialog_rows.h"
#include "framework/ui/dialogs/main_dlg_position.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "framework/ui/dialogs/module_preview.h"
#include "framework/ui/dlg_allg.h"
#include "modules/kesbran/dialogs/aus_steu.h"
#include "modules/kesbran/dialogs/load_ratio.h"
#include "modules/kesbran/dialogs/zarn_norm_steu.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/pages/joint_fastener_rules.h"
#include "modules/kesbran/type_base/basis.h"
#include "modules/kesbran/type_base/result_records.h"
#include "platform/ui/ddx.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

namespace joint_pages_detail {

// The code group of a settings page: a radio for each code and one for the annex.
CCodeSettingsPage::SControls CodeControls(const SSettingsControls& ids) {
    return CCodeSettingsPage::AllCodes(ids.radios, ids.annex, ids.pictures, ids.normSteu, ids.general,
                                       ids.numeric, ids.graphic);
}

}  // namespace joint_pages_detail

using namespace joint_pages_detail;

CJointSettingsPage::CJointSettingsPage(UINT templateId, std::string type, std::string context,
                                       const SSettingsControls& ids)
    : CCodeSettingsPage(templateId, std::move(type), std::move(context), CodeControls(ids)), m_ids(ids) {
    AddEntries({OnCommandEntry<CJointSettingsPage>(ids.mode, &CJointSettingsPage::OnMode)});
    SetPemoImport(ids.import, *this);
}

int CJointSettingsPage::PemoImportCode() const {
    // "H2", "H4", "H5": the import code is the type's number
    return m_strType.size() > 1 ? std::atoi(m_strType.c_str() + 1) : 0;
}

const CRuntimeClass* CJointSettingsPage::GetThisClass() {
    static const CRuntimeClass c{"CJointSettingsPage", CCodeSettingsPage::GetThisClass()};
    return &c;
}

const CRuntimeClass* CJointSettingsPage::GetRuntimeClass() const {
    return GetThisClass();
}

DialogTemplate CJointSettingsPage::SettingsTemplate(int templateId, const SSettingsControls& ids) {
    CDialogRows rows = CodeRows(CodeControls(ids));
    rows.Group("Berechnungsmodus")
        .Row({ButtonItem(ids.mode, "Einstellungen", 80)})
        .EndGroup()
        .Group("Ausgabesteuerung")
        .Row({ButtonItem(ids.numeric, "Numerische Ausgabe", 80),
              ButtonItem(ids.graphic, "Grafische Ausgabe", 80)})
        .EndGroup()
        .Group("Datenübernahme")
        .Row({ButtonItem(ids.import, "Übernahme von ZV-PEMO", 120)})
        .EndGroup();
    // the pictures share one place
    return PicturesAtOnePlace(rows.Page(templateId));
}

BOOL CJointSettingsPage::ExchangePage(BOOL bSave) {
    if (!m_pType) return TRUE;
    ExchangeCodeGroup(bSave);
    for (CBauteil* member : Members()) {
        member->FillCategoryList(0, m_pType->Norm, m_pType->NAD);
        member->FillSubcategoryList();
    }
    return TRUE;
}

void CJointSettingsPage::OnPageShown() {
    // the annex list before the load, so that the load can select its entry
    ResetAnnexList();
    UpdateData(FALSE);
    if (!m_pType) return;
    ShowCodePicture(m_pType->Norm, m_pType->NAD);
    RedrawPreview(1);
    ShowAnnexChoice();
}

void CJointSettingsPage::ApplyCode(int norm, int nad) {
    if (!m_pType) return;
    // 1.
    const int oldNorm = m_pType->Norm;
    m_pType->SetCode(norm, nad);
    m_pType->FillMoistureList();
    // 2.
    MaterialFallbacks(norm);
    // 3. each group keeps its kind and type by name
    for (const SGroupRef& ref : CodeGroups(norm)) {
        ref.group->SetCode(norm, nad);
        KeepFastenerChoice(*ref.group, ref.kindCode, ref.boltChoice);
    }
    // 4.
    if (int* feuchte = m_pType->GetFeuchte())
        *feuchte = std::min(*feuchte, std::max(static_cast<int>(m_pType->FeuchteListe.size()) - 1, 0));
    // 5.
    ShowCodePicture(norm, nad);
    // 6. load durations of the old code mean nothing under the new one
    std::vector<CH245Load>* loads = Loads();
    if (!loads || loads->empty()) return;
    const bool loaded = std::any_of(loads->begin(), loads->end(), [](const CH245Load& load) {
        return load.Nb.GetValue() != 0.0 || load.Qz.GetValue() != 0.0 || load.My.GetValue() != 0.0;
    });
    ResetLoadDurations(oldNorm, norm, loaded, [loads] {
        for (CH245Load& load : *loads) load.HZ = 0;
    });
}

void CJointSettingsPage::OnAnnexChanged(int nad) {
    if (!m_pType) return;
    m_pType->SetCode(2, nad);
    for (const SGroupRef& ref : CodeGroups(2)) ref.group->SetCode(2, nad);
    ShowCodePicture(2, nad);
}

void CJointSettingsPage::OnMode() {
    if (!m_pType) return;
    RunModeDialog();
    m_pType->UpdatePreview(0);
}

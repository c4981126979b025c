#include "modules/kesbran/pages/v_modus_dlg_h6.h"

#include <algorithm>

#include "framework/ui/dialogs/dialog_rows.h"
#include "modules/kesbran/dialogs/kesbran_dialog_resources.h"
#include "modules/kesbran/types/versatz.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/messages.h"
#include "platform/vistrom/plotarin_3d.h"

namespace {

std::string ModeText(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "VModusDlg", text);
}

}  // namespace

CVModusDlg::CVModusDlg()
    : CGridValuesDlg(kZarnNormSteuTemplate, nullptr, {kZarnNormSteuGrid, 6, 4, true, kKesbranResources}) {
    RegisterKesbranDialogResources();
}

const CRuntimeClass* CVModusDlg::GetThisClass() {
    static const CRuntimeClass c{"CVModusDlg", CGridValuesDlg::GetThisClass()};
    return &c;
}

const CRuntimeClass* CVModusDlg::GetRuntimeClass() const {
    return GetThisClass();
}

void CVModusDlg::TakeFromData() {
    if (!m_pJoint) return;
    m_nCalculation = m_pJoint->Nachweis ? 0 : 1;
    m_nConnection = m_pJoint->Einseitig ? 0 : 1;
    m_nKind = std::clamp(m_pJoint->Art, 0, CVersatz::kKindCount - 1);
}

void CVModusDlg::PutIntoData() {
    if (!m_pJoint) return;
    m_pJoint->Nachweis = m_nCalculation == 0;
    m_pJoint->Einseitig = m_nConnection == 0;
    m_pJoint->Art = std::clamp(m_nKind, 0, CVersatz::kKindCount - 1);
    m_pJoint->UpdatePreview(0);
}

void CVModusDlg::BuildRows() {
    SetWindowText("");
    TakeFromData();
    m_grid.SetTitle(ModeText("Berechnung eines Versatzes"));
    AddChoiceRow(ModeText("Art der Berechnung"), &m_nCalculation,
                 {ModeText("Nachweis"), ModeText("Bemessung")});
    AddChoiceRow(ModeText("Art des Anschlusses"), &m_nConnection,
                 {ModeText("Einseitiger Versatz"), ModeText("Zweiseitiger Versatz")});
    std::vector<std::string> kinds;
    for (const std::string& kind : CVersatz::KindTexts()) kinds.push_back(ModeText(kind.c_str()));
    AddChoiceRow(ModeText("Versatzart"), &m_nKind, kinds);
}

void CVModusDlg::OnShowWindow(BOOL show, UINT status) {
    // showing loads the rows from the data, hiding stores them into it
    if (show) TakeFromData();
    CGridValuesDlg::OnShowWindow(show, status);
    if (!show) PutIntoData();
}

void CVModusDlg::OnOK() {
    StoreGrid();
    PutIntoData();
    CGridValuesDlg::OnOK();
}

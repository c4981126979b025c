/*
 * Loads, shows and stores the editor's switches through one table, kSettingRows, which ties each
 * registry key to its member, check box and default. OnInitDialog reads the registry into the
 * members and then fills the controls; OnOK goes the other way. The first page takes part only in
 * the exchange with its edit field.
 */
#include "framework/calcdoc/editor/wevo_dlg_settings.h"

#include "framework/calcdoc/editor/editor_resources.h"
#include "framework/position/reg_settings.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"
#include "platform/ui/message_box.h"

namespace {

// The pointer to member lets a single loop handle every switch, so a new row is at once exchanged,
// loaded and saved.
struct SettingRow {
    const char* key;
    int CWevoDlgSettings::*member;
    int control;
    int defaultValue;
};
constexpr SettingRow kSettingRows[] = {
    {"bGenErrors", &CWevoDlgSettings::bGenErrors, 1007, 1},
    {"bVariableOverwritten", &CWevoDlgSettings::bVariableOverwritten, 1008, 1},
    {"bUnknownVar", &CWevoDlgSettings::bUnknownVar, 1009, 1},
    {"ltCmd", &CWevoDlgSettings::ltCmd, 1023, 0},
    {"ltHide", &CWevoDlgSettings::ltHide, 1024, 0},
};
constexpr int kFirstPageEdit = 1025;

}  // namespace

CWevoDlgSettings::CWevoDlgSettings(CWnd* parent) : CDialog(kWevoSettingsTemplate, parent) {
    RegisterEditorResources();
}

const CRuntimeClass* CWevoDlgSettings::GetThisClass() {
    static const CRuntimeClass c{"CWevoDlgSettings", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CWevoDlgSettings::GetRuntimeClass() const {
    return GetThisClass();
}
const MessageMap* CWevoDlgSettings::GetMessageMap() const {
    static const MessageMap map{CDialog::GetMessageMap(),
                                {OnCommandEntry<CWevoDlgSettings>(1007, &CWevoDlgSettings::OnGenErrors)}};
    return &map;
}

void CWevoDlgSettings::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (const SettingRow& row : kSettingRows) DDX_Check(pDX, row.control, this->*row.member);
    DDX_Text(pDX, kFirstPageEdit, firstPage);
}

BOOL CWevoDlgSettings::OnInitDialog() {
    CDialog::OnInitDialog();
    LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_Wevo", "DlgSettings", m_hWnd);
    CRegSettings settings;
    for (const SettingRow& row : kSettingRows)
        settings.GetInt("Wevo", row.key, &(this->*row.member), row.defaultValue);
    // The stored values reach the members only after the base class has set up the dialog, so the
    // controls have to be filled again here.
    UpdateData(FALSE);
    UpdateData(TRUE);
    EnableErrorChecks();
    return TRUE;
}

void CWevoDlgSettings::OnGenErrors() {
    // The click asks for the check boxes only: a page number still being typed is told at OK.
    ReadDataQuietly(*this);
    EnableErrorChecks();
}

// The two finer checks depend on bGenErrors. Greyed boxes keep their ticks, and OnOK still saves
// their values.
void CWevoDlgSettings::EnableErrorChecks() {
    for (int id : {1008, 1009})
        if (CWnd* check = GetDlgItem(id)) check->EnableWindow(bGenErrors ? TRUE : FALSE);
}

// If a field does not read, the dialog stays open and nothing is stored.
void CWevoDlgSettings::OnOK() {
    if (!UpdateData(TRUE)) return;
    CRegSettings settings;
    for (const SettingRow& row : kSettingRows) settings.SetInt("Wevo", row.key, this->*row.member);
    EndDialog(IDOK);
}

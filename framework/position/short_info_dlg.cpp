#include "framework/position/short_info_dlg.h"

#include "framework/position/position_resources.h"

namespace {

constexpr UINT kShortInfoTemplate = 508;
constexpr int kText = 13368;

}  // namespace

CShortInfoDlg::CShortInfoDlg(CWnd* parent) : CDialog(kShortInfoTemplate, parent) {
    RegisterPositionResources();
}

CShortInfoDlg::~CShortInfoDlg() = default;

const CRuntimeClass* CShortInfoDlg::GetThisClass() {
    static const CRuntimeClass c{"CShortInfoDlg", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CShortInfoDlg::GetRuntimeClass() const {
    return GetThisClass();
}

void CShortInfoDlg::SetMessage(const std::string& text, UINT timeMs) {
    m_strMessage = text;
    m_nTime = timeMs;
}

INT_PTR CShortInfoDlg::DoModal() {
    return CDialog::DoModal();
}

// Nothing to exchange: the text is set once at initialisation.
void CShortInfoDlg::DoDataExchange(CDataExchange*) {}

BOOL CShortInfoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CWnd* text = GetDlgItem(kText)) text->SetWindowText(m_strMessage);
    SetTimer(kTimerId, m_nTime);
    return FALSE;
}

void CShortInfoDlg::OnTimer(UINT_PTR id) {
    CDialog::OnTimer(id);
    if (id == kTimerId) OnOK();
}

void ShowShortInfo(const std::string& text, int milliseconds) {
    CShortInfoDlg dlg(nullptr);
    dlg.SetMessage(text, static_cast<UINT>(milliseconds < 0 ? 0 : milliseconds));
    dlg.DoModal();
}

#include "framework/ui/main_dlg_base.h"

#include "framework/system/file_system.h"
#include "framework/system/registry.h"
#include "framework/ui/zev_tab_ctrl.h"

namespace {

constexpr const char* kStartKey = "software\\ZEV\\INI\\start";
constexpr REGSAM kFullAccess = 0xF003F;

}  // namespace

const CRuntimeClass* CMainDlgBase::GetThisClass() {
    static const CRuntimeClass c{"CMainDlgBase", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CMainDlgBase::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CMainDlgBase::OnInitDialog() {
    CDialog::OnInitDialog();
    RECT rect;
    GetWindowRect(&rect);
    m_nInitWidth = static_cast<int>(rect.right - rect.left);
    m_nInitHeight = static_cast<int>(rect.bottom - rect.top);
    return FALSE;  // the focus stays where the dialog put it
}

void CMainDlgBase::SelectTab(int nTab, CTabCtrl* pTab) {
    if (!pTab || !pTab->GetSafeHwnd()) return;
    if (IsClassName(pTab, "CZEVTabCtrl")) {
        auto* tab = static_cast<CZEVTabCtrl*>(pTab);
        if (nTab == tab->GetCurSelId() && nTab != 0) return;
        tab->SelectPageById(nTab);
    } else {
        if (nTab == static_cast<int>(pTab->SendMessage(TCM_GETCURSEL)) && nTab != 0) return;
        pTab->SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(static_cast<INT_PTR>(nTab)));
    }
    ShowTabPage();
}

void CMainDlgBase::GetInitialSize(int& nWidth, int& nHeight) const {
    nWidth = m_nInitWidth;
    nHeight = m_nInitHeight;
}

std::string GetDefaultsTemplatePath(const std::string& program, const std::string& module) {
    std::string path = GetSharedDataDir() + "/Vorlagen/ZV-";
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    reg.OpenKey(kStartKey, kFullAccess);
    const std::string folder = reg.GetStringOr("VorlagenDir", "");
    reg.Close();
    if (!folder.empty()) path = folder + "/ZV-";
    path += program;
    if (!module.empty()) path += "_" + module;
    return path + " Vorbelegung.zvx";
}

ZVHANDLE OpenDefaultsTemplateCopy(const std::string& program, const std::string& module,
                                  const std::string& target) {
    CopyFileKeepStatus(target, GetDefaultsTemplatePath(program, module));
    // A template installed read-only must not make the new position read-only.
    SetReadOnly(target, FALSE);
    return ZVDOM_OpenDoc(target);
}

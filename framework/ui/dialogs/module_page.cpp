/*
 * Gives the input pages their common behaviour: translation, the exchange of data tied to being
 * shown, help, and message handling within the library's resources. Showing a page calls
 * OnPageShown and hiding it calls OnPageHidden, while UpdateData reaches ExchangePage only between
 * the two. The main dialog pointer has to be set before the window is created, or the texts stay
 * untranslated.
 */
#include "framework/ui/dialogs/module_page.h"

#include <exception>
#include <utility>

#include "framework/loads/import_dialogs/dlg_import_val.h"
#include "framework/system/file_system.h"
#include "framework/ui/dialogs/main_dlg_position.h"
#include "framework/ui/dialogs/module_main_dlg.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/resources.h"
#include "platform/win/shell.h"

CModulePage::CModulePage(UINT templateId, std::string type, std::string context)
    : CDialog(templateId), m_strType(std::move(type)), m_strContext(std::move(context)) {}

const CRuntimeClass* CModulePage::GetThisClass() {
    static const CRuntimeClass c{"CModulePage", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CModulePage::GetRuntimeClass() const {
    return GetThisClass();
}

// The main dialog holds the pages of all types at once; this picks those that fit the current
// position.
bool CModulePage::IsOwnType() const {
    return m_pMainDlg && m_pMainDlg->Position().ModuleName() == m_strType;
}

std::string CModulePage::Translate(const char* text) const {
    const std::string section = m_pMainDlg ? m_pMainDlg->Texts().section : std::string();
    return LGV_Translate("ZEV Eingabe", section, m_strContext, text);
}

BOOL CModulePage::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_pMainDlg) LGV_HWNDTranslate("ZEV Eingabe", m_pMainDlg->Texts().section, m_strContext, m_hWnd);
    return TRUE;
}

BOOL CModulePage::UpdateData(BOOL bSave) {
    // The controls of a hidden or foreign page may hold old values, so nothing is exchanged. TRUE
    // is returned because nothing was refused.
    if (!m_bShown || !IsOwnType()) return TRUE;
    return ExchangePage(bSave ? TRUE : FALSE);
}

void CModulePage::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    if (show) {
        // The flag is set before OnPageShown and cleared after OnPageHidden, so UpdateData works
        // inside both.
        m_bShown = true;
        OnPageShown();
    } else if (m_bShown) {
        OnPageHidden();
        m_bShown = false;
    }
}

BOOL CModulePage::OnHelpInfo(HELPINFO*) {
    // Handled here: passed on, the main dialog would open the same document a second time.
    OpenHelpDocument();
    return TRUE;
}

LRESULT CModulePage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // the pages' dialogs come from their library's resources, whoever sends the message
    if (!m_pMainDlg) return CDialog::WindowProc(message, wParam, lParam);
    return HandleInModule(m_pMainDlg->Texts().resourceModule,
                          [&] { return CDialog::WindowProc(message, wParam, lParam); });
}

void OpenHelpDocument() {
    const std::string path = GetExeDir() + "/Hilfe ZV-ZARN und ZV-ZIDO.pdf";
    ShellExecuteA(nullptr, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

LRESULT HandleInModule(const std::string& resourceModule, const std::function<LRESULT()>& handle) {
    // The guard stands outside the try block, so the message boxes below still run with this
    // library's resources.
    CModuleStateGuard guard(resourceModule);
    try {
        return handle();
    } catch (const std::exception& e) {
        AfxMessageBox(std::string("Fehler in der Eingabe.\n") + e.what(), MB_ICONWARNING);
    } catch (...) {
        AfxMessageBox("Fehler in der Eingabe.", MB_ICONWARNING);
    }
    // An exception must not leave a window procedure; after the message box the window message
    // counts as handled with 0.
    return 0;
}

bool CModulePage::RunValueTransfer() {
    if (!m_pMainDlg) return false;
    // what the page shows goes into the data before the sheet changes under it
    UpdateData(TRUE);
    CDlgImportVal dialog(this);
    dialog.position = m_pMainDlg->Position().SheetOwner();
    if (dialog.DoModal() != IDOK) return false;
    // Loaded before it is saved: the other way round the sheet page would write its old contents
    // over the transferred values.
    m_pMainDlg->SheetPage().UpdateDialogData(FALSE);
    m_pMainDlg->SheetPage().UpdateDialogData(TRUE);
    return true;
}

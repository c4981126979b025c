#include "framework/calcdoc/document/wevo_dlg_vbs.h"

#include "framework/calcdoc/document/document_resources.h"
#include "framework/position/help_opener.h"
#include "framework/system/file_system.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"
#include "platform/ui/file_dialog.h"
#include "platform/win/files.h"
#include "platform/zvscript/zvscript.h"

namespace {

constexpr int kZevFileEdit = 1009;
constexpr int kUserFileEdit = 1010;
constexpr int kEditZevButton = 1011;
constexpr int kEditUserButton = 1012;
constexpr int kEditDocumentButton = 1013;
constexpr int kChooseUserButton = 1014;
constexpr int kHelpButton = 1015;
constexpr int kScriptHelpButton = 1016;

std::string TrVbs(const std::string& text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_Wevo", "DlgVBS", text);
}

}  // namespace

void EditMacroFile(int session, const char* path, const char* errorText, int line, int column) {
    if (!path || !*path) return;
    // 1. a missing file is an empty text
    std::string text;
    if (CFileSystem().FileExists(path)) ReadWholeFile(path, text);
    // 2.
    const std::string edited = ZVSCRIPT_EditMacro(session, text, errorText ? errorText : "", line, column);
    // 3. Written only when the editor changed the text (a new file when there was none),
    // and atomically, so that a failed write never costs the user the macros they had.
    if (edited == text && CFileSystem().FileExists(path)) return;
    WriteFileAtomic(path, edited);
}

CWevoDlgVBS::CWevoDlgVBS(CWnd* pParent) : CDialog(kWevoDlgVbsTemplate, pParent) {
    RegisterDocumentResources();
}

const CRuntimeClass* CWevoDlgVBS::GetThisClass() {
    static const CRuntimeClass c{"CWevoDlgVBS", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CWevoDlgVBS::GetRuntimeClass() const {
    return GetThisClass();
}

const MessageMap* CWevoDlgVBS::GetMessageMap() const {
    static const MessageMap map{
        CDialog::GetMessageMap(),
        {
            OnCommandEntry<CWevoDlgVBS>(kEditZevButton, &CWevoDlgVBS::OnEditZevFile),
            OnCommandEntry<CWevoDlgVBS>(kEditUserButton, &CWevoDlgVBS::OnEditUserFile),
            OnCommandEntry<CWevoDlgVBS>(kEditDocumentButton, &CWevoDlgVBS::OnEditDocumentMacros),
            OnCommandEntry<CWevoDlgVBS>(kChooseUserButton, &CWevoDlgVBS::OnChooseUserFile),
            OnCommandEntry<CWevoDlgVBS>(kHelpButton, &CWevoDlgVBS::OnHelp),
            OnCommandEntry<CWevoDlgVBS>(kScriptHelpButton, &CWevoDlgVBS::OnScriptHelp),
        }};
    return &map;
}

void CWevoDlgVBS::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kZevFileEdit, zevFile);
    DDX_Text(pDX, kUserFileEdit, userFile);
}

BOOL CWevoDlgVBS::OnInitDialog() {
    CDialog::OnInitDialog();
    LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_Wevo", "DlgVBS", m_hWnd);
    return TRUE;
}

void CWevoDlgVBS::OnEditZevFile() {
    EditMacroFile(session, zevFile.c_str(), nullptr, -1, -1);
}

void CWevoDlgVBS::OnEditUserFile() {
    EditMacroFile(session, userFile.c_str(), nullptr, -1, -1);
}

void CWevoDlgVBS::OnEditDocumentMacros() {
    VBScript = ZVSCRIPT_EditMacro(session, VBScript, "", -1, -1);
}

void CWevoDlgVBS::OnChooseUserFile() {
    UpdateData(TRUE);
    const std::string filter = TrVbs("Visual BasicScript Dateien|*.bas;*.vbs||");
    CFileDialog dialog(TRUE, "*.bas", nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR, filter.c_str(), this);
    const std::size_t slash = userFile.rfind('\\');
    dialog.m_ofn.lpstrInitialDir = slash == std::string::npos ? std::string() : userFile.substr(0, slash);
    if (dialog.DoModal() != IDOK) return;
    userFile = dialog.GetPathName();
    UpdateData(FALSE);
}

void CWevoDlgVBS::OnHelp() {
    OpenFileInExeDir("zv-wevo.chm");
}

void CWevoDlgVBS::OnScriptHelp() {
    OpenFileInExeDir("script56.chm");
}

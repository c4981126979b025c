#include "platform/ui/file_dialog.h"

#include <algorithm>
#include <cstdio>

#include "platform/ui/answer_service.h"
#include "platform/ui/message_box.h"

namespace {

FileDialogHandler& FileHandler() {
    static FileDialogHandler handler;
    return handler;
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// Rooted at "/" or "\", or starting with a drive letter.
bool IsAbsolutePath(const std::string& path) {
    if (!path.empty() && IsSeparator(path[0])) return true;
    return path.size() >= 2 && path[1] == ':';
}

std::size_t NameStart(const std::string& path) {
    const std::size_t at = path.find_last_of("/\\");
    return at == std::string::npos ? 0 : at + 1;
}

// "*.emf", ".emf" and "emf" all name the extension "emf".
std::string BareExtension(std::string ext) {
    while (!ext.empty() && (ext[0] == '*' || ext[0] == '.')) ext.erase(0, 1);
    return ext;
}

FileDialogActHandler& ActHandler() {
    static FileDialogActHandler handler;
    return handler;
}

// A run that keeps its dialog open on every confirmation still ends.
constexpr int kMaxHookedAnswers = 64;

}  // namespace

FileDialogActHandler SetFileDialogActHandler(FileDialogActHandler handler) {
    FileDialogActHandler previous = std::move(ActHandler());
    ActHandler() = std::move(handler);
    return previous;
}

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
    FileDialogHandler previous = std::move(FileHandler());
    FileHandler() = std::move(handler);
    return previous;
}

std::optional<std::string> AskFileDialog(const FileDialogRequest& request) {
    const bool scripted = static_cast<bool>(FileHandler());
    std::optional<std::string> chosen;
    if (scripted)
        chosen = FileHandler()(request);
    else
        std::fprintf(stderr, "[file] %s %s: cancelled\n", request.open ? "open" : "save",
                     request.title.c_str());
    if (chosen && chosen->empty()) chosen.reset();
    RecordUiEvent(
        {UiEventKind::FileDialog, request.title, chosen.value_or(""), chosen ? IDOK : IDCANCEL, scripted});
    return chosen;
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName,
                         DWORD dwFlags, const char* lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(lpszDefExt ? lpszDefExt : ""),
      m_strFileName(lpszFileName ? lpszFileName : ""),
      m_strFilter(lpszFilter ? lpszFilter : "") {
    m_pParentWnd = pParentWnd;
    m_ofn.Flags = dwFlags;
}

const CRuntimeClass* CFileDialog::GetThisClass() {
    static const CRuntimeClass c{"CFileDialog", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CFileDialog::GetRuntimeClass() const {
    return GetThisClass();
}

std::vector<std::pair<std::string, std::string>> CFileDialog::ParseFilter(const std::string& filter) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start < filter.size()) {
        const std::size_t end = std::min(filter.find('|', start), filter.size());
        fields.push_back(filter.substr(start, end - start));
        start = end + 1;
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i < fields.size() && !fields[i].empty(); i += 2)
        pairs.emplace_back(fields[i], i + 1 < fields.size() ? fields[i + 1] : std::string());
    return pairs;
}

INT_PTR CFileDialog::DoModal() {
    FileDialogRequest request;
    CWnd* owner = GetSafeOwner(m_pParentWnd);
    request.owner = owner ? owner->m_hWnd : nullptr;
    request.open = m_bOpenFileDialog != FALSE;
    request.title = m_ofn.lpstrTitle;
    request.filters = ParseFilter(m_strFilter);
    request.defaultExtension = BareExtension(m_strDefExt);
    request.fileName = m_strFileName;
    request.initialDir = m_ofn.lpstrInitialDir;
    request.flags = m_ofn.Flags;
    if (m_ofn.Flags & OFN_ENABLEHOOK) return RunHooked(request);
    std::optional<std::string> chosen = AskFileDialog(request);
    if (!chosen) return IDCANCEL;
    m_strPathName = ResolvePath(request, *chosen);
    return IDOK;
}

std::string CFileDialog::ResolvePath(const FileDialogRequest& request, const std::string& chosen) const {
    std::string path = chosen;
    if (!IsAbsolutePath(path) && !request.initialDir.empty()) {
        std::string folder = request.initialDir;
        if (!IsSeparator(folder.back())) folder += '/';
        path = folder + path;
    }
    if (!request.open && !request.defaultExtension.empty() &&
        path.find('.', NameStart(path)) == std::string::npos)
        path += "." + request.defaultExtension;
    return path;
}

INT_PTR CFileDialog::RunHooked(const FileDialogRequest& request) {
    CWnd frame;
    if (!frame.CreateEx(0, "#32770", request.title, WS_POPUP | WS_CAPTION | WS_VISIBLE, RECT{0, 0, 560, 360},
                        CWnd::FromHandle(request.owner), 0))
        return IDCANCEL;
    CWnd ok, name;
    ok.CreateEx(0, "Button", request.open ? "Öffnen" : "Speichern", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON,
                RECT{470, 300, 545, 323}, &frame, IDOK);
    name.CreateEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{90, 300, 460, 321}, &frame,
                  kFileDialogNameField);
    INT_PTR result = IDCANCEL;
    if (CWnd::CreateEx(0, "#32770", "", WS_CHILD, RECT{0, 0, 0, 0}, &frame, 0)) {
        OnInitDialog();
        for (int round = 0; round < kMaxHookedAnswers; ++round) {
            std::optional<std::string> chosen = AskFileDialog(request);
            if (!chosen) break;
            m_strPathName = ResolvePath(request, *chosen);
            if (name.m_hWnd) name.SetWindowText(GetFileName());
            OnFileNameChange();
            if (ActHandler()) ActHandler()(*this);
            if (!OnFileNameOK()) {
                result = IDOK;
                break;
            }
        }
        if (result != IDOK) m_strPathName.clear();
        CWnd::DestroyWindow();
    }
    frame.DestroyWindow();
    return result;
}

void CFileDialog::SetControlText(int id, const std::string& text) {
    if (CWnd* frame = m_hWnd ? GetParent() : nullptr)
        if (CWnd* control = frame->GetDlgItem(id)) control->SetWindowText(text);
}

std::string CFileDialog::GetFileName() const {
    return m_strPathName.substr(NameStart(m_strPathName));
}

std::string CFileDialog::GetFileExt() const {
    const std::string name = GetFileName();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

#include "framework/system/browse_for_folder.h"

#include <sys/stat.h>

#include "platform/ui/message_box.h"
#include "platform/win/files.h"

CBrowseForFolder::CBrowseForFolder(HWND owner, std::string root, std::string title)
    : m_strTitle(std::move(title)), m_hOwner(owner), m_strRoot(std::move(root)) {}

CBrowseForFolder::~CBrowseForFolder() = default;

void CBrowseForFolder::SetOwner(HWND owner) {
    if (!m_bOpen) m_hOwner = owner;
}
void CBrowseForFolder::SetRoot(const std::string& root) {
    if (!m_bOpen) m_strRoot = root;
}
void CBrowseForFolder::SetFlags(UINT flags) {
    if (!m_bOpen) m_nFlags = flags;
}
void CBrowseForFolder::SetTitle(const std::string& title) {
    if (!m_bOpen) m_strTitle = title;
}

BOOL CBrowseForFolder::SelectFolder() {
    m_bOpen = true;
    OnInit();
    const std::optional<std::string> chosen = PickFolder({m_hOwner, m_strTitle, m_strRoot, m_nFlags});
    m_bOpen = false;
    if (!chosen || chosen->empty()) return FALSE;
    m_strDisplayName = *chosen;
    OnSelChanged(m_strDisplayName);
    return TRUE;
}

std::string CBrowseForFolder::ParseFolder(const std::string& path) {
    struct stat st;
    std::string native = ResolveExistingPath(path);
    if (::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        while (native.size() > 1 && native.back() == '/') native.pop_back();
        return native;
    }
    MessageBox(nullptr, "Fehler beim Erzeugen der ItemIDList", AfxGetAppName(), MB_OK);
    return {};
}

CProjectBrowser::CProjectBrowser(const std::string& title, std::string folder)
    : CBrowseForFolder(nullptr, "", "") {
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += "/";
    SetFlags(BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT | BIF_RETURNFSANCESTORS);
    SetTitle(title);
    if (!folder.empty()) SetRoot(ParseFolder(folder));
}

CProjectBrowser::~CProjectBrowser() = default;

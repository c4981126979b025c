// The common file dialog, headless: an open or save request (title, filter, default
// extension, file name, initial folder, flags) goes to one replaceable handler that
// answers with a chosen path or with "cancelled". Tests script the answer; by default the
// request is printed to standard error and cancelled. Every request is recorded in the
// answer service's event log.
//
// A relative answer is taken relative to the initial folder; a save dialog appends the
// default extension to a name that has none. The dialog never changes the process's
// current folder. Not here: the hooks of customised dialogs (file-name change, confirm,
// extra child windows) and the overwrite question.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/win/export.h"

inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

struct FileDialogRequest {
    HWND owner = nullptr;
    bool open = true;
    std::string title;
    std::vector<std::pair<std::string, std::string>> filters;  // text, pattern
    std::string defaultExtension;                              // without "*." or "."
    std::string fileName;
    std::string initialDir;
    DWORD flags = 0;
};

// The chosen path, or nullopt when the user cancelled.
using FileDialogHandler = std::function<std::optional<std::string>(const FileDialogRequest&)>;

// Installs a handler and returns the previous one; an empty handler restores the default.
ZEV_API FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);
ZEV_API std::optional<std::string> AskFileDialog(const FileDialogRequest& request);

// The parts of the dialog's set-up that callers fill in after construction.
struct OPENFILENAME {
    std::string lpstrInitialDir;
    std::string lpstrTitle;
    DWORD Flags = 0;
};

class ZEV_API CFileDialog : public CDialog {
public:
    // `filter` is "text|pattern|text|pattern||" (the final "|" may be missing).
    explicit CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr,
                         const char* lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         const char* lpszFilter = nullptr, CWnd* pParentWnd = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // IDOK with a chosen path, IDCANCEL otherwise.
    INT_PTR DoModal() override;

    // The chosen file: full path, name with extension, extension without its dot.
    std::string GetPathName() const { return m_strPathName; }
    std::string GetFileName() const;
    std::string GetFileExt() const;

    // The filter's pairs of text and pattern.
    static std::vector<std::pair<std::string, std::string>> ParseFilter(const std::string& filter);

    OPENFILENAME m_ofn;

private:
    BOOL m_bOpenFileDialog;
    std::string m_strDefExt;
    std::string m_strFileName;
    std::string m_strFilter;
    std::string m_strPathName;
};

// The common file dialog, headless: an open or save request (title, filter, default
// extension, file name, initial folder, flags) goes to one replaceable handler that
// answers with a chosen path or with "cancelled". Tests script the answer; by default the
// request is printed to standard error and cancelled. Every request is recorded in the
// answer service's event log.
//
// A relative answer is taken relative to the initial folder; a save dialog appends the
// default extension to a name that has none. The dialog never changes the process's
// current folder. Not here: the overwrite question.
//
// A customised dialog (OFN_ENABLEHOOK) gets a frame window holding an OK button and a
// file-name field, with the dialog's own window as a hidden child of it; OnInitDialog
// runs first (hooks may add children to the frame). Each answer of the handler then
// selects a file (OnFileNameChange), the act handler may drive the frame's children, and
// OnFileNameOK confirms: FALSE ends the run with IDOK, TRUE keeps it open for the next
// answer; no answer cancels.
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
inline constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
inline constexpr DWORD OFN_EXPLORER = 0x00080000;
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

class CFileDialog;
// Runs between selecting a file and confirming it in a customised dialog (a user's
// actions in the dialog's own controls); an empty handler restores "do nothing".
using FileDialogActHandler = std::function<void(CFileDialog&)>;
ZEV_API FileDialogActHandler SetFileDialogActHandler(FileDialogActHandler handler);

// Control ids of the frame of a customised dialog.
inline constexpr int kFileDialogNameField = 1152;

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

    // Hooks of a customised dialog: a newly selected file, and the user's confirmation
    // (TRUE keeps the dialog open).
    virtual void OnFileNameChange() {}
    virtual BOOL OnFileNameOK() { return FALSE; }
    // Sets the text of a control of the frame (IDOK: the confirm button).
    void SetControlText(int id, const std::string& text);

    // The chosen file: full path, name with extension, extension without its dot.
    std::string GetPathName() const { return m_strPathName; }
    std::string GetFileName() const;
    std::string GetFileExt() const;

    // The filter's pairs of text and pattern.
    static std::vector<std::pair<std::string, std::string>> ParseFilter(const std::string& filter);

    OPENFILENAME m_ofn;

private:
    std::string ResolvePath(const FileDialogRequest& request, const std::string& chosen) const;
    INT_PTR RunHooked(const FileDialogRequest& request);

    BOOL m_bOpenFileDialog;
    std::string m_strDefExt;
    std::string m_strFileName;
    std::string m_strFilter;
    std::string m_strPathName;
};

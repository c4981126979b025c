// The folder picker of the framework: CBrowseForFolder holds the picker's parameters and
// returns the chosen folder; CProjectBrowser is the form the settings use to let the user
// choose the folder under which the projects lie, rooted at a given folder.
#pragma once

#include <string>

#include "platform/ui/folder_picker.h"

class CBrowseForFolder {
public:
    CBrowseForFolder(HWND owner, std::string root, std::string title);
    virtual ~CBrowseForFolder() = 0;

    // Ignored while the picker is open.
    void SetOwner(HWND owner);
    void SetRoot(const std::string& root);
    void SetFlags(UINT flags);
    void SetTitle(const std::string& title);
    const std::string& GetTitle() const { return m_strTitle; }

    // Shows the picker; TRUE when a folder was chosen.
    BOOL SelectFolder();
    const std::string& GetSelectedFolder() const { return m_strDisplayName; }

    // The folder a path names for use as the root; empty (the desktop) with the message
    // "Fehler beim Erzeugen der ItemIDList" when the path names no folder.
    static std::string ParseFolder(const std::string& path);

protected:
    virtual void OnInit() {}
    virtual void OnSelChanged(const std::string&) {}

private:
    std::string m_strTitle;
    HWND m_hOwner;
    std::string m_strRoot;
    UINT m_nFlags = 0;
    std::string m_strDisplayName;
    bool m_bOpen = false;
};

class CProjectBrowser : public CBrowseForFolder {
public:
    CProjectBrowser(const std::string& title, std::string folder);
    ~CProjectBrowser() override;
};

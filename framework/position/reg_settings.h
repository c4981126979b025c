// The suite's user settings: the values read once at start-up (project folder, recent
// projects, window layout, letterhead and document programs of the RTF library) and the
// typed getters and setters through which every part of the system reads its switches,
// stored as texts below the current user's key "software\ZEV\Mirbel2005". A getter never
// creates a key and answers its default whenever the key or value is missing or unreadable;
// a setter creates the key.
#pragma once

#include <string>
#include <vector>

#include "framework/system/settings_store.h"
#include "platform/win/win_types.h"

class CRegSettings {
public:
    // Reads everything and writes its check-points to the start-up log.
    CRegSettings();
    virtual ~CRegSettings();
    CRegSettings(const CRegSettings&) = delete;
    CRegSettings& operator=(const CRegSettings&) = delete;

    // Typed access below the base key (an empty sub key: the base key itself).
    void GetInt(const std::string& subKey, const std::string& valueName, int* pValue, int nDefault) const;
    void GetDouble(const std::string& subKey, const std::string& valueName, double* pValue,
                   double dDefault) const;
    void GetString(const std::string& subKey, const std::string& valueName, std::string* pValue,
                   const std::string& szDefault, const char* szBaseKey = nullptr) const;
    BOOL SetInt(const std::string& subKey, const std::string& valueName, int nValue) const;
    BOOL SetDouble(const std::string& subKey, const std::string& valueName, double dValue) const;
    BOOL SetString(const std::string& subKey, const std::string& valueName, const std::string& szValue,
                   const char* szBaseKey = nullptr) const;

    // Replaces the first "[$HLM\key\value]" or "[$HCU\key\value]" by the value's text.
    void ExpandRegistryMacro(std::string& text) const;
    // The project folder, asking the user when none is set or it does not exist.
    std::string GetProjectDir();
    int GetProjectPath(std::string& name) const;
    BOOL MakeProjectRelative(std::string& path) const;
    void AddRecentProject(const std::string& name);
    int GetRecentProjects(std::vector<std::string>* list) const;
    // Appends the files that belong to a support request.
    void CollectSupportInfo(std::vector<std::string>* files) const;
    // Writes the members back.
    void Save();
    // The suite-wide default design code of template positions ("DIN", "EC", "SIA", "ECNA"),
    // read with the start-system values; "DIN" when none is set.
    std::string GetDefaultNorm() const { return m_strDefaultNorm.empty() ? "DIN" : m_strDefaultNorm; }

    std::string m_strBaseKey = kSettingsKey;
    std::string m_strProjectDir;
    std::string m_strLastProject;
    std::string m_strUserName;
    std::string m_strUserMatDoc;
    DWORD m_dwCreatePosWithVText = 0;
    std::string m_strDefaultNorm = "DIN";
    std::vector<std::string> m_arrProjectLRU;
    DWORD m_dwDispFlags = 127;
    RECT m_rectMainWin;
    DWORD m_dwMainSplitterPos = 200;
    DWORD m_dwLeftSplitterPos = 540;
    DWORD m_dwLeftTopSplitterPos = 210;
    DWORD m_dwAnimFlag = 0;
    DWORD m_dwPosListCol = 31;
    BOOL m_bShowInfoScreen = TRUE;
    std::string m_strLister;
    std::string m_strCustomer[5];
    std::string m_strVorlage;
    double m_dProgCenterVersion = 2.42;
    BOOL m_bSave = FALSE;

private:
    // The start-up reads of the two keys, each through its own connection.
    void ReadStartSystemKey();
    void ReadSettingsKey();
    std::string KeyPath(const std::string& subKey, const char* baseKey) const;
    BOOL WriteText(const std::string& subKey, const std::string& valueName, const std::string& text,
                   const char* baseKey) const;
};

// The one settings object of the library: built on first use, or at load by the module
// library's ordered globals (framework/position_data/module_globals.h).
CRegSettings& GetRegSettings();

// Appends the listing of a folder tree: the folder, then one line per file with its local
// modification time, size and name, then the sub-folders the same way.
void ListFolderFiles(const std::string& folder, std::vector<std::string>* lines);

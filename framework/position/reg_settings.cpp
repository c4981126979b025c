/*
 * Keeps the user's settings in one shared object that is filled from the registry and the RTF
 * library on first use and written back on destruction if m_bSave is set. The constructor sets
 * first values and lets each later source replace them. Single values outside the members are read
 * and written at once through the Get and Set methods, whose paths start from m_strBaseKey. That
 * key must therefore be set before anything else is read. Helpers on top of this find the project
 * folder, keep the recent projects and gather files for support.
 */
#include "framework/position/reg_settings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "framework/system/browse_for_folder.h"
#include "framework/system/exec_prog.h"
#include "framework/system/file_system.h"
#include "framework/system/log_file.h"
#include "framework/system/registry.h"
#include "framework/system/settings_store.h"
#include "platform/lingvar/lingvar.h"
#include "platform/rtfx/rtfx.h"
#include "platform/ui/message_box.h"
#include "platform/win/files.h"
#include "platform/win/format.h"
#include "platform/win/known_folders.h"
#include "platform/win/nocase.h"
#include "platform/zvdom/zvdom.h"

namespace {

std::string TranslateSettings(const std::string& text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_common", "RegSettings", text);
}

// A missing value leaves the member as it is, so the first values survive on a machine where
// nothing has been stored yet.
void ReadDWord(CRegistry& reg, const char* name, DWORD& member) {
    DWORD value = 0;
    if (reg.GetDWord(name, value)) member = value;
}

// Window coordinates can be negative. Save casts them to DWORD and this cast reverses it: -8 is
// stored as 4294967288 and comes back as -8.
void ReadDWord(CRegistry& reg, const char* name, LONG& member) {
    DWORD value = 0;
    if (reg.GetDWord(name, value)) member = static_cast<LONG>(value);
}

// The RTF library's answer for a key into `member`; the member stays when there is none.
void QueryRtf(const char* key, std::string& member) {
    // The current value is handed in and the answer comes back in the same buffer. It holds 254
    // characters and the closing zero; a longer value is cut on the way in.
    char buffer[255] = {};
    std::snprintf(buffer, sizeof buffer, "%s", member.c_str());
    if (RtfQuery(key, buffer, sizeof buffer) > 0) member = buffer;
}

}  // namespace

// The order of the steps matters: the base key comes first because ReadSettingsKey already calls
// GetInt and SetInt, which build their path from it. The first values come before the sources that
// may replace them.
CRegSettings::CRegSettings() {
    const CLogFile log = StartupLog();
    // 1. base key
    m_strBaseKey = kSettingsKey;
    log.Write("CRegSettings():29");

    // 2. first values
    m_strProjectDir = "C:";
    m_strUserName = "unbekannt";
    m_strUserMatDoc = "user.material.dat";
    m_strLastProject.clear();
    m_strLister = AppendToPath(GetExeDir(), "velmir");
    m_strVorlage = AppendToPath(GetSharedDataDir(), "Standard Vorlage.rtf");
    log.Write("CRegSettings():50");

    // 3. start-system key
    ReadStartSystemKey();
    log.Write("CRegSettings():66");

    // 4. settings key
    ReadSettingsKey();
    log.Write("CRegSettings():86");

    // 5. document programs and letterhead of the RTF library
    QueryRtf("gets/Lister", m_strLister);
    for (int i = 0; i < 5; ++i) QueryRtf(Format("gets/Customer%d", i).c_str(), m_strCustomer[i]);
    QueryRtf("gets/Vorlage", m_strVorlage);
    log.Write("CRegSettings():121");

    // 6. version of the project centre
    m_dProgCenterVersion = 2.42;
    const std::string descriptor = AppendToPath(GetInstallDir(), "pi/Dorvanel.pi");
    // The version stays at 2.42 when the descriptor cannot be opened, and the same default is used
    // when it has no progVersion.
    if (const ZVHANDLE doc = ZVDOM_OpenDoc(descriptor)) {
        m_dProgCenterVersion = ZVDOM_GetDoubleWithDefault(ZVDOM_GetRootElement(doc), "progVersion", 2.42);
        ZVDOM_CloseDoc(doc);
    }
}

void CRegSettings::ReadStartSystemKey() {
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    // On a first start the key does not exist yet and is created, so that Save, which only opens
    // it, finds it later.
    if (reg.OpenKey(kStartSystemKey, KEY_ALL_ACCESS) || reg.CreateKey(kStartSystemKey)) {
        reg.GetString("ProjectDir", m_strProjectDir);
        reg.GetString("LastProject2005", m_strLastProject);
        reg.GetString("Name", m_strUserName);
        reg.GetString("usermatdoc", m_strUserMatDoc);
        ReadDWord(reg, "CreatePosWithVText", m_dwCreatePosWithVText);
        reg.GetString("defaultNorm", m_strDefaultNorm);
    } else {
        // With neither opening nor creating possible, the first values are dropped as well. The
        // empty project folder makes GetProjectDir look elsewhere or ask the user.
        m_strProjectDir.clear();
        m_strUserName.clear();
        m_strUserMatDoc.clear();
    }
    // Comes after both branches, so the standard is never empty, whether the key failed or just
    // holds no value.
    if (m_strDefaultNorm.empty()) m_strDefaultNorm = "DIN";
    reg.Close();
}

void CRegSettings::ReadSettingsKey() {
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    if (reg.OpenKey(kSettingsKey, KEY_ALL_ACCESS) || reg.CreateKey(kSettingsKey)) {
        std::vector<std::string> recent;
        // The list is read into a local first, and the member is replaced only when the value
        // exists.
        if (reg.GetStringArray("projectLRU", recent)) m_arrProjectLRU = recent;
        ReadDWord(reg, "dispFlags", m_dwDispFlags);
        ReadDWord(reg, "mainWinRectX1", m_rectMainWin.left);
        ReadDWord(reg, "mainWinRectY1", m_rectMainWin.top);
        ReadDWord(reg, "mainWinRectX2", m_rectMainWin.right);
        ReadDWord(reg, "mainWinRectY2", m_rectMainWin.bottom);
        ReadDWord(reg, "mainSplitterPos", m_dwMainSplitterPos);
        ReadDWord(reg, "leftSplitterPos", m_dwLeftSplitterPos);
        DWORD leftTop = 0;
        // This value decides on the whole window layout. If it is missing, the main and left
        // positions just read are replaced too, so that the three fit together as 200, 540 and
        // 210, and the vertical splitter setting is switched off.
        if (reg.GetDWord("leftTopSplitterPos", leftTop)) {
            m_dwLeftTopSplitterPos = leftTop;
        } else {
            m_dwMainSplitterPos = 200;
            m_dwLeftSplitterPos = 540;
            m_dwLeftTopSplitterPos = 210;
            SetInt("", "bLeftSplitterVertical", 0);
        }
        ReadDWord(reg, "animFlag", m_dwAnimFlag);
        ReadDWord(reg, "posListCol", m_dwPosListCol);
    }
    int showInfo = 1;
    // This setting is stored as text through SetInt, not as a DWORD like those above, so it has to
    // be read through GetInt. It is outside the branch and gets its default of 1 even if the key
    // could not be opened.
    GetInt("", "bShowInfoScreen", &showInfo, 1);
    m_bShowInfoScreen = showInfo != 0 ? TRUE : FALSE;
    reg.Close();
}

CRegSettings& GetRegSettings() {
    // Created at the first call and destroyed at the end of the program. The destructor may then
    // call Save, so what Save uses must still work at that late point.
    static CRegSettings settings;
    return settings;
}

CRegSettings::~CRegSettings() {
    if (m_bSave) Save();
}

std::string CRegSettings::KeyPath(const std::string& subKey, const char* baseKey) const {
    // A null base key means the usual settings key. An empty sub key gives the base itself,
    // without a trailing backslash.
    const std::string base = baseKey ? std::string(baseKey) : m_strBaseKey;
    return subKey.empty() ? base : base + "\\" + subKey;
}

void CRegSettings::GetInt(const std::string& subKey, const std::string& valueName, int* pValue,
                          int nDefault) const {
    // A null target is ignored. Otherwise the target is always written, with the default if the
    // value cannot be read.
    if (pValue) *pValue = ReadSettingInt(KeyPath(subKey, nullptr), valueName, nDefault);
}

void CRegSettings::GetDouble(const std::string& subKey, const std::string& valueName, double* pValue,
                             double dDefault) const {
    if (pValue) *pValue = ReadSettingDouble(KeyPath(subKey, nullptr), valueName, dDefault);
}

void CRegSettings::GetString(const std::string& subKey, const std::string& valueName, std::string* pValue,
                             const std::string& szDefault, const char* szBaseKey) const {
    if (pValue) *pValue = ReadSettingString(KeyPath(subKey, szBaseKey), valueName, szDefault);
}

// The common way of the three setters: a missing key is created, and only a key that can be
// neither opened nor created is reported to the user.
BOOL CRegSettings::WriteText(const std::string& subKey, const std::string& valueName, const std::string& text,
                             const char* baseKey) const {
    const std::string path = KeyPath(subKey, baseKey);
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    if (!reg.OpenKey(path.c_str(), KEY_ALL_ACCESS) && !reg.CreateKey(path.c_str())) {
        const std::string message =
            TranslateSettings("Fehler beim Anlegen des Registry-Schlüssels '%s' in '%s'");
        // The translated text serves as the format, so each translation must keep two %s, first
        // the value name and then the path.
        AfxMessageBox(Format(message.c_str(), valueName.c_str(), path.c_str()), MB_OK | MB_ICONERROR);
        return FALSE;
    }
    return reg.SetString(valueName.c_str(), text);
}

BOOL CRegSettings::SetInt(const std::string& subKey, const std::string& valueName, int nValue) const {
    // Numbers go into the registry as text. A value written here must be read with GetInt, not
    // with the DWORD calls used for the members.
    return WriteText(subKey, valueName, Format("%ld", static_cast<long>(nValue)), nullptr);
}

BOOL CRegSettings::SetDouble(const std::string& subKey, const std::string& valueName, double dValue) const {
    // %lg keeps six significant digits: 1234.5678 is stored as "1234.57".
    return WriteText(subKey, valueName, Format("%lg", dValue), nullptr);
}

BOOL CRegSettings::SetString(const std::string& subKey, const std::string& valueName,
                             const std::string& szValue, const char* szBaseKey) const {
    return WriteText(subKey, valueName, szValue, szBaseKey);
}

// The leading :: in the body picks the free function of the same name; without it the method would
// call itself.
void CRegSettings::ExpandRegistryMacro(std::string& text) const {
    ::ExpandRegistryMacro(text);
}

// Tries the stored folder, then the machine-wide one, then asks the user, and falls back on the
// documents folder. The result is kept in the member, so later calls return at the first test as
// long as the folder exists. It reaches the registry only with Save.
std::string CRegSettings::GetProjectDir() {
    CFileSystem files;
    if (!m_strProjectDir.empty() && files.FolderExists(m_strProjectDir)) return m_strProjectDir;
    {
        CRegistry reg;
        std::string folder;
        // Opened for reading only, since ordinary users usually may not write to the machine-wide
        // key.
        if (reg.Connect(HKEY_LOCAL_MACHINE) && reg.OpenKey(kStartSystemKey, KEY_READ) &&
            reg.GetString("ProjectDir", folder)) {
            m_strProjectDir = folder;
        }
        if (!m_strProjectDir.empty() && files.FolderExists(m_strProjectDir)) return m_strProjectDir;
    }
    CProjectBrowser browser(
        TranslateSettings("Wählen Sie bitte das Verzeichnis, unter dem Ihre Projekte abgelegt werden sollen"),
        m_strProjectDir);
    // Cancelling the dialog is no failure: the documents folder is used, and created if necessary,
    // so the caller gets a folder without being asked again.
    if (browser.SelectFolder()) {
        m_strProjectDir = browser.GetSelectedFolder();
    } else {
        m_strProjectDir = DocumentsFolderPath();
        CFileSystem().CreateFolderPath(m_strProjectDir);
    }
    return m_strProjectDir;
}

int CRegSettings::GetProjectPath(std::string& name) const {
    // The argument is input and output at once. The stored folder is used as it is, without the
    // search and the dialog of GetProjectDir.
    name = m_strProjectDir + "/" + name;
    return 1;
}

// With the project folder "C:/Proj/" the path "c:/proj/Haus1" becomes "Haus1". On FALSE the path
// is unchanged.
BOOL CRegSettings::MakeProjectRelative(std::string& path) const {
    std::string folder = m_strProjectDir;
    if (!folder.empty() && IsPathSeparator(folder.back())) folder.pop_back();
    // Refuses the project folder itself, with or without a separator at its end, because nothing
    // would be left as a relative path. The test also makes the index below valid.
    if (folder.empty() || path.size() <= folder.size() + 1) return FALSE;
    const char sep = path[folder.size()];
    // The separator test keeps a folder that merely starts with the same letters from matching: in
    // "C:/Projekte/x" the character after "C:/Proj" is an "e".
    if (!IsPathSeparator(sep) || !EqualsNoCase(path.substr(0, folder.size()), folder)) return FALSE;
    path = path.substr(folder.size() + 1);
    return TRUE;
}

// Puts the name first and drops its older entry, ignoring case: adding "b" to A, B, C gives b, A,
// C. The length of the list is not limited here.
void CRegSettings::AddRecentProject(const std::string& name) {
    std::vector<std::string> list{name};
    for (const std::string& entry : m_arrProjectLRU) {
        if (!EqualsNoCase(entry, name)) list.push_back(entry);
    }
    m_arrProjectLRU = std::move(list);
}

// With a null list only the number of entries is returned.
int CRegSettings::GetRecentProjects(std::vector<std::string>* list) const {
    if (list) *list = m_arrProjectLRU;
    return static_cast<int>(m_arrProjectLRU.size());
}

void CRegSettings::Save() {
    {
        CRegistry reg;
        reg.Connect(HKEY_CURRENT_USER);
        // This key is only opened, not created; if it is missing, its values are skipped and the
        // rest is still saved.
        if (reg.OpenKey(kStartSystemKey, KEY_ALL_ACCESS)) {
            reg.SetString("ProjectDir", m_strProjectDir);
            reg.SetString("LastProject2005", m_strLastProject);
            reg.SetString("Name", m_strUserName);
            reg.SetString("defaultNorm", m_strDefaultNorm);
            reg.SetDWord("CreatePosWithVText", m_dwCreatePosWithVText);
        }
    }
    {
        CRegistry reg;
        reg.Connect(HKEY_CURRENT_USER);
        if (reg.OpenKey(m_strBaseKey.c_str(), KEY_ALL_ACCESS) || reg.CreateKey(m_strBaseKey.c_str())) {
            reg.SetDWord("dispFlags", m_dwDispFlags);
            reg.SetStringArray("projectLRU", m_arrProjectLRU);
            reg.SetDWord("mainWinRectX1", static_cast<DWORD>(m_rectMainWin.left));
            reg.SetDWord("mainWinRectY1", static_cast<DWORD>(m_rectMainWin.top));
            reg.SetDWord("mainWinRectX2", static_cast<DWORD>(m_rectMainWin.right));
            reg.SetDWord("mainWinRectY2", static_cast<DWORD>(m_rectMainWin.bottom));
            reg.SetDWord("mainSplitterPos", m_dwMainSplitterPos);
            reg.SetDWord("leftSplitterPos", m_dwLeftSplitterPos);
            reg.SetDWord("leftTopSplitterPos", m_dwLeftTopSplitterPos);
            reg.SetDWord("animFlag", m_dwAnimFlag);
            reg.SetDWord("posListCol", m_dwPosListCol);
        }
    }
    // Written as text to match the GetInt in ReadSettingsKey.
    SetInt("", "bShowInfoScreen", m_bShowInfoScreen ? 1 : 0);
    const auto store = [](const std::string& key, const std::string& text) {
        // RtfQuery takes a writable buffer, so it is given a copy rather than the constant text.
        std::string buffer = text;
        RtfQuery(key.c_str(), buffer.data(), 0);
    };
    store("sets/Lister", m_strLister);
    for (int i = 0; i < 5; ++i) store(Format("sets/Customer%d", i), m_strCustomer[i]);
    store("sets/Vorlage", m_strVorlage);
}

// Appends to the list and does not clear it. The template, the user material file and the user
// profile are added in every case, the system information only if bAddInfo is not 0.
void CRegSettings::CollectSupportInfo(std::vector<std::string>* files) const {
    if (!files) return;
    char vorlage[260] = {};
    RtfQuery("vorlage", vorlage, sizeof vorlage);
    files->push_back(vorlage);
    files->push_back(m_strUserMatDoc);
    {
        CRegistry reg;
        std::string profile;
        // The three steps depend on one another, and a failure in any of them leads to the default
        // profile in the installation folder.
        if (!(reg.Connect(HKEY_CURRENT_USER) && reg.OpenKey(kStartSystemKey, KEY_READ) &&
              reg.GetString("userProfil", profile))) {
            profile = AppendToPath(GetInstallDir(), "userProfil.kvw");
        }
        files->push_back(profile);
    }
    int addInfo = 1;
    GetInt("", "bAddInfo", &addInfo, 1);
    if (!addInfo) return;
    AfxMessageBox(
        TranslateSettings(
            "Es werden zunächst einige Systeminformationen ermittelt.\nDies kann einen Moment dauern."),
        MB_OK | MB_ICONINFORMATION);
    // The export is waited for, so that it has ended before its file is used. The result is not
    // tested and the name is added regardless, so whoever uses the list must cope with a missing
    // file. The names carry no folder and are relative to the current directory.
    ExecAndWait("regedit.exe /e localMachine.reg HKEY_LOCAL_MACHINE\\SOFTWARE\\ZEV", SW_HIDE);
    files->push_back("localMachine.reg");
    ExecAndWait("regedit.exe /e currentUser.reg HKEY_CURRENT_USER\\SOFTWARE\\ZEV", SW_HIDE);
    files->push_back("currentUser.reg");
    files->push_back(AppendToPath(UserFolderPath(), "zev.ini"));
    std::vector<std::string> lines;
    ListFolderFiles(GetInstallDir(), &lines);
    std::string listing;
    for (const std::string& line : lines) listing += line + "\n";
    WriteFileAtomic("version.dat", listing);
    files->push_back("version.dat");
}

// Writes a line for the folder, then one for each of its files, and then does the same for the
// subfolders, so each block of files stands below its own folder.
void ListFolderFiles(const std::string& folder, std::vector<std::string>* lines) {
    if (!lines) return;
    CFileSystem files;
    if (files.FolderExists(folder)) {
        lines->push_back(folder);
        for (const std::string& path : files.ListFiles(AppendToPath(folder, "*"), 0)) {
            CFileStatus status;
            // Entries without a readable status and directories are left out; the recursion at the
            // end takes care of the subfolders.
            if (!files.GetFileStatus(path, status) || (status.m_attribute & FILE_ATTRIBUTE_DIRECTORY))
                continue;
            const std::time_t mtime = static_cast<std::time_t>(status.m_mtime);
            std::tm local{};
            char when[64] = {};
            if (!::localtime_r(&mtime, &local) ||
                std::strftime(when, sizeof when, "%d/%m/%y %H:%M:%S", &local) == 0) {
                // A time that cannot be formatted is left blank, so the file is still listed. The
                // formatted time has 17 characters and its column 18, which keeps the sizes
                // aligned either way.
                when[0] = '\0';
            }
            const std::string size = Format("%ld", static_cast<long>(status.m_size & 0xFFFFFFFFu));
            lines->push_back(
                Format("\t%-18s%9s %s", when, size.c_str(), files.GetFileNamePart(path).c_str()));
        }
    }
    for (const std::string& sub : files.ListFolders(folder, TRUE)) ListFolderFiles(sub, lines);
}

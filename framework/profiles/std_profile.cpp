// The catalogue: loading the databases' folders and profiles, lookups and type filters.
#include "framework/profiles/std_profile.h"

#include <deque>
#include <map>
#include <set>
#include <stdexcept>

#include "framework/system/file_system.h"
#include "framework/system/registry.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"
#include "platform/win/text_helpers.h"

namespace {

// Catalogue names carry no surrounding blanks or line breaks.
constexpr std::string_view kNameBlanks = " \t\r\n";

// Searches from the start after each erase, so an occurrence that forms where two remainders meet
// is removed too. The searched text must not be empty: an empty text is found at once every time
// and the loop would not end.
void RemoveAll(std::string& text, const std::string& what) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what))
        text.erase(at, what.size());
}

std::array<unsigned char, 16> FileFingerPrint(const std::string& path) {
    // Zeroed first, so that callers compare defined bytes even if the call writes nothing.
    std::array<unsigned char, 16> digest{};
    ZVDOM_GetFingerPrintOfFile(path, digest.data());
    return digest;
}

}  // namespace

std::string GetUserProfileDir() {
    std::string folder = GetInstallDir();
    CRegistry registry;
    std::string value;
    if (registry.Connect(HKEY_CURRENT_USER) && registry.OpenKey("software\\ZEV\\Kalvion", KEY_ALL_ACCESS) &&
        registry.GetString("userProfil", value) && !value.empty())
        folder = value;
    RemoveAll(folder, "\\userProfil.kvw");
    RemoveAll(folder, "/userProfil.kvw");
    return folder;
}

// Sets the paths and an empty cache holder only. No database is opened here; that waits for the
// first call that goes through EnsureLoaded or for AddDatabase.
CStdProfile::CStdProfile() : m_Log(StartupLog()) {
    m_Log.Write("CStdProfile():34");
    m_strStdPath = AppendToPath(GetInstallDir(), "profil.kvw");
    m_strUserPath = AppendToPath(GetUserProfileDir(), "userProfil.kvw");
    m_Log.Write("CStdProfile():41");
    m_pCache = std::make_unique<SProfileCache>();
}

CStdProfile::~CStdProfile() {
    if (m_bLoaded) {
        Clear();
        CloseCacheDocument();
    }
}

void CStdProfile::CloseCacheDocument() {
    if (m_pCache) m_pCache->Close();
}

// Called at the start of the lookups. Once loaded, it fingerprints the user database file on every
// call and rebuilds the catalogue when the file has changed, so folder indexes and record pointers
// kept from an earlier call can become stale. Changes to the standard and further databases are
// not watched.
void CStdProfile::EnsureLoaded() {
    if (m_bLoaded) {
        if (FileFingerPrint(m_strUserPath) != m_UserFingerPrint) {
            // Load opens only databases whose handle is negative and appends to the folder table,
            // so the old handles and folders have to go first.
            Clear();
            Load(TRUE);
        }
    } else {
        Load(TRUE);
    }
    m_bLoaded = TRUE;
}

// Compares with the fingerprint taken by the last Load and, unlike EnsureLoaded, reloads nothing.
BOOL CStdProfile::HasUserDatabaseChanged() const {
    return FileFingerPrint(m_strUserPath) != m_UserFingerPrint;
}

// Opens what is not open yet and reads only the databases from number `start` on: 0 is the
// standard one, 1 the user's, 2 and up the further ones. A first load starts at 0. When both are
// open and a second further database has just been appended, start is 2 + 1 = 3, and only
// m_FurtherDBs[1] is read.
void CStdProfile::Load(BOOL bRootProfiles) {
    m_Log.Write("CStdProfile():132 start reading profil.kvw");
    size_t start = 1;
    if (m_nStdDB < 0) {
        m_nStdDB = theProfileDBCache.Open(m_strStdPath, 0);
        start = 0;
    }
    m_Log.Write("CStdProfile():134 start reading userProfil.kvw");
    // Taken before the file is opened, so a change made in between differs from the stored value
    // and leads to a reload at the next check.
    m_UserFingerPrint = FileFingerPrint(m_strUserPath);
    if (m_nUserDB < 0) {
        m_nUserDB = theProfileDBCache.Open(m_strUserPath, 0);
    } else {
        // With no further databases, 2 lies beyond the last number 1, so the loop below reads
        // nothing twice.
        start = m_FurtherDBs.empty() ? 2 : m_FurtherDBs.size() + 1;
    }
    m_Log.Write("CStdProfile():136 finish reading kvw");
    m_Log.Write("CStdProfile():144");
    for (auto& [handle, path] : m_FurtherDBs)
        if (handle < 0) handle = theProfileDBCache.Open(path, 0);
    m_Log.Write("CStdProfile():150");
    for (size_t number = start; number <= m_FurtherDBs.size() + 1; ++number) {
        const int handle = number == 0 ? m_nStdDB : number == 1 ? m_nUserDB : m_FurtherDBs[number - 2].first;
        ReadDatabase(handle, bRootProfiles);
    }
    m_Log.Write("CStdProfile():215");
}

std::string CStdProfile::DatabasePath(int handle) const {
    if (handle == m_nStdDB) return m_strStdPath;
    if (handle == m_nUserDB) return m_strUserPath;
    for (const auto& [h, path] : m_FurtherDBs)
        if (h == handle) return path;
    return {};
}

// Appends one entry to m_Folders and one to m_FolderNames for each folder that directly holds
// profiles. Both tables share the index, so they must grow together; folders holding only
// subfolders get no entry but are still walked.
void CStdProfile::ReadDatabase(int handle, BOOL bRootProfiles) {
    std::deque<std::string> queue{""};
    // Folders of one name share a path, which lists the first of them: each path is read
    // once, or equal names at every level would multiply the walk. A folder without a name
    // or with "\\" in it has no path of its own (the library warned of it on opening): its
    // path would name the folder above, and the walk would never end.
    std::set<std::string> queued{""};
    std::map<std::string, std::string> folders;  // the lookup's key -> the first folder name
    // Equal names are the library's warning; names that letter case alone tells apart are
    // noted here, a few per database.
    int twins = 0;
    const auto twin = [&](const std::string& inFolder, const std::string& first, const std::string& later) {
        if (first != later && ++twins <= 20) LogNameTwins(handle, inFolder, first, later);
    };
    while (!queue.empty()) {
        const std::string folder = queue.front();
        std::vector<std::string> profiles;
        std::string name;
        // The call for the next member is given the handle but no folder, so one folder is listed
        // to its end before another is begun; subfolders wait in the queue.
        for (int kind = KVR_DB_GetFirstFolderMember(handle, folder, name); kind != -1;
             kind = KVR_DB_GetNextFolderMember(handle, name)) {
            if (kind != 0) {
                if (name.empty() || name.find('\\') != std::string::npos) continue;
                if (queued.insert(folder + "\\" + name).second) queue.push_back(folder + "\\" + name);
            } else if (!folder.empty() || bRootProfiles) {
                profiles.push_back(name);
            }
        }
        if (!profiles.empty()) {
            auto& entries = m_Folders.emplace_back();
            std::map<std::string, std::string> folded;  // the lookup's key -> the first name
            for (const std::string& p : profiles) {
                auto data = std::make_unique<CProfileData>();
                data->m_strName = Trim(p, kNameBlanks);
                data->m_strFolder = Trim(folder, kNameBlanks);
                data->m_nDatabase = handle;
                // Emplace keeps the first name under a key, so each later twin is reported against
                // the first one.
                if (const auto [first, added] = folded.emplace(FoldCase(data->m_strName), data->m_strName);
                    !added)
                    twin(folder, first->second, data->m_strName);
                entries.push_back(std::move(data));
            }
            // The display name drops the leading backslash, "\A\B" becoming "A\B". The root has no
            // name of its own and shows the database path without ".kvw".
            std::string display = folder.empty() ? DatabasePath(handle) : folder.substr(1);
            if (folder.empty()) RemoveAll(display, ".kvw");
            if (const auto [first, added] = folders.emplace(FoldCase(display), display); !added)
                twin("", first->second, display);
            m_FolderNames.push_back(display);
        }
        queue.pop_front();
    }
}

void CStdProfile::LogNameTwins(int handle, const std::string& folder, const std::string& first,
                               const std::string& later) const {
    // Lookups by name ignore letter case: of two such names they find one.
    m_Log.Write(
        Format("CStdProfile: '%s' and '%s'%s%s in %s differ only in letter case; a lookup by name "
               "finds only one of them",
               first.c_str(), later.c_str(), folder.empty() ? "" : " in ", folder.c_str(),
               DatabasePath(handle).c_str()));
}

// Destroys the profile records, so pointers from GetProfileData end here. The further databases
// are forgotten along with their handles; a caller that still needs them has to add them again.
void CStdProfile::Clear() {
    m_Folders.clear();
    if (m_nStdDB >= 0) theProfileDBCache.Release(m_nStdDB);
    if (m_nUserDB >= 0) theProfileDBCache.Release(m_nUserDB);
    for (const auto& [handle, path] : m_FurtherDBs)
        if (handle >= 0) theProfileDBCache.Release(handle);
    // Negative handles make the next Load open the databases again and keep a second Clear from
    // releasing them twice.
    m_nStdDB = m_nUserDB = -1;
    m_FurtherDBs.clear();
    m_FolderNames.clear();
    m_bLoaded = FALSE;
}

void CStdProfile::GetFolderNames(std::vector<std::string>& names) {
    EnsureLoaded();
    names = m_FolderNames;
}

// Ignores letter case and returns the first match. As a full load reads the standard database
// first, its series hides one of the same name in the user's or a further database.
int CStdProfile::GetFolderIndex(const std::string& folder) {
    EnsureLoaded();
    for (size_t i = 0; i < m_FolderNames.size(); ++i)
        if (EqualsNoCase(m_FolderNames[i], folder)) return static_cast<int>(i);
    return -1;
}

// Leaves both indexes at -1 for an unknown folder; for a known folder without the profile, only
// profileIndex stays -1.
void CStdProfile::FindProfile(const std::string& folder, const std::string& name, int& folderIndex,
                              int& profileIndex) {
    folderIndex = profileIndex = -1;
    folderIndex = GetFolderIndex(folder);
    if (folderIndex < 0) return;
    const auto& entries = m_Folders[folderIndex];
    // Runs to the end without a break, so among names equal but for letter case the last one wins,
    // whereas GetFolderIndex takes the first folder.
    for (size_t i = 0; i < entries.size(); ++i)
        if (EqualsNoCase(entries[i]->m_strName, name)) profileIndex = static_cast<int>(i);
}

BOOL CStdProfile::ProfileExists(const std::string& folder, const std::string& name) {
    int f = -1, p = -1;
    FindProfile(folder, name, f, p);
    return f >= 0 && p >= 0;
}

// Does not load the catalogue itself; callers run EnsureLoaded first. The record stays owned by
// m_Folders and must not be deleted or kept beyond the next Clear.
CStdProfile::CProfileData* CStdProfile::GetProfileData(int folder, int profile) {
    if (folder < 0 || folder >= static_cast<int>(m_Folders.size())) return nullptr;
    if (profile < 0 || profile >= static_cast<int>(m_Folders[folder].size())) return nullptr;
    return m_Folders[folder][profile].get();
}

// Type -1 lists every profile. An index outside the table leaves `names` as it was, whereas a
// valid index replaces the content.
void CStdProfile::GetProfileNamesByIndex(int folder, std::vector<std::string>& names, int type) {
    EnsureLoaded();
    if (folder < 0 || folder >= static_cast<int>(m_Folders.size())) return;
    names.clear();
    const auto& entries = m_Folders[folder];
    if (entries.empty()) return;
    const bool standard = entries[0]->m_nDatabase == m_nStdDB;
    // A standard folder is taken to hold one type, so its first profile answers for all and the
    // values of the others need not be computed. Other databases may mix types and are checked
    // profile by profile.
    const int folderType = type != -1 && standard ? GetProfileType(folder, 0) : -1;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (type != -1) {
            const int t = standard ? folderType : GetProfileType(folder, static_cast<int>(i));
            if (t != type) continue;
        }
        names.push_back(entries[i]->m_strName);
    }
}

// An unknown folder leaves `names` unchanged, so a caller that reuses the vector still sees its
// former content.
void CStdProfile::GetProfileNames(const std::string& folder, std::vector<std::string>& names, int type) {
    const int index = GetFolderIndex(folder);
    if (index >= 0) GetProfileNamesByIndex(index, names, type);
}

int CStdProfile::GetProfileCount(int folder) {
    EnsureLoaded();
    return folder >= 0 && folder < static_cast<int>(m_Folders.size())
               ? static_cast<int>(m_Folders[folder].size())
               : 0;
}

// Negative indexes throw, but indexes beyond the end give empty texts. Both outputs are already
// cleared when the exception leaves.
void CStdProfile::GetNames(int folder, int profile, std::string& folderName, std::string& profileName) {
    EnsureLoaded();
    folderName.clear();
    profileName.clear();
    if (folder < 0 || profile < 0) throw std::out_of_range("CStdProfile::GetNames");
    if (folder < static_cast<int>(m_FolderNames.size())) folderName = m_FolderNames[folder];
    if (const CProfileData* data = GetProfileData(folder, profile)) profileName = data->m_strName;
}

void CStdProfile::GetFolders(std::vector<std::string>& out, int type, BOOL bAny) {
    EnsureLoaded();
    out.clear();
    for (const std::string& name : std::vector<std::string>(m_FolderNames)) {
        const int f = GetFolderIndex(name);
        const auto& entries = m_Folders[f];
        if (entries.empty()) continue;
        bool listed;
        if (entries[0]->m_nDatabase == m_nStdDB) {
            listed = GetProfileType(f, 0) == type;
        } else {
            // Outside the standard database the profiles are counted: of three profiles with two
            // matching, the folder is listed when bAny is set and left out otherwise.
            int matching = 0;
            for (size_t i = 0; i < entries.size(); ++i)
                if (GetProfileType(f, static_cast<int>(i)) == type) ++matching;
            listed = bAny ? matching > 0 : matching == static_cast<int>(entries.size());
        }
        if (listed) out.push_back(name);
    }
}

int CStdProfile::GetProfileType(int folder, int profile, std::string* databaseFile) {
    EnsureLoaded();
    if (folder < 0 || folder >= static_cast<int>(m_Folders.size()))
        throw std::out_of_range("CStdProfile::GetProfileType");
    CProfileData* data = GetProfileData(folder, profile);
    // Only a bad folder index throws; a bad profile index inside a valid folder gives -1.
    if (!data) return -1;
    // Called without outputs, just to have the record filled; the type is then read from the
    // record.
    data->GetValues(m_pCache.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (databaseFile) {
        std::string path;
        // Trailing blanks are cut from the path. If it holds nothing else, find_last_not_of gives
        // npos, and npos + 1 wraps to 0, which yields an empty text.
        KVR_DB_GetFilePath(data->m_nDatabase, path);
        *databaseFile = path.substr(0, path.find_last_not_of(" \t\r\n") + 1);
    }
    return data->m_nProfileType;
}

// A given first handle takes the place of the standard database, which is then not searched. With
// standard 0, user 1 and further 2, a first of 2 gives the order 2, 1, 2, and -1 gives 0, 1, 2.
std::vector<int> CStdProfile::LookupOrder(int first) const {
    std::vector<int> order{first > -1 ? first : m_nStdDB, m_nUserDB};
    for (const auto& [handle, path] : m_FurtherDBs) order.push_back(handle);
    return order;
}

// Tries the databases in lookup order and stops at the first that fills the object. With a folder
// the path is built directly; without one the database is searched for the name.
int CStdProfile::CreateProfileObject(const std::string& folder, const std::string& name, int database) {
    EnsureLoaded();
    const int object = KVR_PRO_Create();
    bool found = false;
    for (int db : LookupOrder(database)) {
        if (!folder.empty()) {
            found = KVR_DB_GetProject(db, "\\" + folder + "\\" + name, object) != -1;
        } else {
            std::string path;
            found = KVR_DB_FindFirstMember(db, name, path) && KVR_DB_GetProject(db, path, object) != -1;
        }
        if (found) break;
    }
    if (!found) {
        // Nothing was loaded, so the empty object is deleted here; in the other case it passes to
        // the caller, who has to delete it.
        KVR_PRO_Delete(object);
        return -1;
    }
    KVR_PRO_Calculate(object);
    return object;
}

int CStdProfile::CreateProfileObjectAt(int folder, int profile, int database) {
    EnsureLoaded();
    const CProfileData* data = GetProfileData(folder, profile);
    // A root folder's display name is its database path: such profiles are found by name.
    const std::string folderPath = data && !data->m_strFolder.empty() ? data->m_strFolder.substr(1) : "";
    return CreateProfileObject(folderPath, data ? data->m_strName : "", database);
}

BOOL CStdProfile::DeleteProfileObject(int object) {
    return KVR_PRO_Delete(object) == object;
}

int CStdProfile::AddDatabase(const std::string& path, BOOL bRootProfiles) {
    // A path already listed, letter case aside, returns its handle and is not read again.
    for (auto it = m_FurtherDBs.rbegin(); it != m_FurtherDBs.rend(); ++it)
        if (EqualsNoCase(it->second, path)) return it->first;
    // The -1 marks the entry as not yet open; Load opens it and stores the handle in this same
    // entry, which is why the handle is taken from the back of the list afterwards.
    m_FurtherDBs.emplace_back(-1, path);
    Load(bRootProfiles);
    return m_FurtherDBs.back().first;
}

int CStdProfile::RemoveDatabase(int handle) {
    if (handle < 0) return -1;
    theProfileDBCache.Release(handle);
    for (auto it = m_FurtherDBs.begin(); it != m_FurtherDBs.end(); ++it)
        if (it->first == handle) {
            // Without the erase, Clear would release the same handle a second time.
            m_FurtherDBs.erase(it);
            break;
        }
    return 1;
}

int CStdProfile::RemoveDatabaseByPath(const std::string& path) {
    for (const auto& [handle, p] : m_FurtherDBs)
        if (p == path) {
            // RemoveDatabase takes the handle by value and erases the very pair this loop refers
            // to, so the loop must end right after the call.
            if (handle >= 0) RemoveDatabase(handle);
            break;
        }
    return 1;
}

// Copying and exporting profiles into databases, and the cross-section editor.
#include "framework/helpers/string_path_helpers.h"
#include "framework/profiles/std_profile.h"
#include "framework/system/exec_prog.h"
#include "framework/system/file_system.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

namespace {

// Replaces the profile at the path by the object, then saves the database to its own file
// and closes it. The object is deleted.
void StoreAndClose(int db, const std::string& path, int object) {
    KVR_DB_DeleteProject(db, path);
    KVR_DB_AddProject(db, path, object);
    KVR_PRO_Delete(object);
    KVR_DB_Save(db);
    KVR_DB_Close(db);
}

}  // namespace

void CStdProfile::CProfileData::CopyToDatabase(const std::string& file, const std::string& folder,
                                               BOOL bCreate) const {
    const int object = LoadObject();
    const int db = KVR_DB_Open(file, bCreate ? 3 : 2);
    KVR_DB_AddProject(db, folder + "\\" + m_strName, object);
    KVR_DB_Save(db, file);
    KVR_DB_Close(db);
    KVR_PRO_Delete(object);
}

void CStdProfile::CopyProfileToDatabase(int folder, int profile, const std::string& file,
                                        const std::string& targetFolder, BOOL bCreate) {
    EnsureLoaded();
    if (const CProfileData* data = GetProfileData(folder, profile))
        data->CopyToDatabase(file, targetFolder, bCreate);
}

int CStdProfile::ExportProfile(const std::string& folder, const std::string& name, const std::string& file,
                               int source, const std::string& targetPath) {
    EnsureLoaded();
    const int object = CreateProfileObject(folder, name, source);
    int db = KVR_DB_Open(file, 2);
    if (db < 0) db = KVR_DB_Open(file, 1);
    std::string path = "\\" + name;
    if (!targetPath.empty()) {
        std::vector<std::string> parts;
        SplitText(targetPath, '\\', parts);
        std::string level;
        for (size_t i = 0; i + 1 < parts.size(); ++i) {
            level += "\\" + parts[i];
            KVR_DB_MakeFolder(db, level);
        }
        path = "\\" + targetPath;
    }
    StoreAndClose(db, path, object);
    return 0;
}

int CStdProfile::ExportProfileToRoot(const std::string& folder, const std::string& name,
                                     const std::string& file) {
    const int object = CreateProfileObject(folder, name, -1);
    StoreAndClose(KVR_DB_Open(file, 1), "\\" + name, object);
    return 0;
}

void CStdProfile::EditInProfileEditor(int folder, int profile, BOOL bOfferCopy, BOOL bOfferForeign,
                                      const std::string& file) {
    EnsureLoaded();
    const CProfileData* data = GetProfileData(folder, profile);
    if (!data) return;
    const bool standard = data->m_nDatabase == m_nStdDB;
    const bool foreign = data->m_nDatabase != m_nUserDB;
    if ((bOfferCopy || bOfferForeign) && (standard || (bOfferForeign && foreign))) {
        const std::string question = Format(
            "Es wird jetzt die Benutzer-Profildatenbank mit\ndem Querschnittseditor ZV-RANVIK geöffnet.\n\n"
            "Soll eine Kopie des Profils '%s' aus\nder Reihe '%s' angelegt werden?",
            data->m_strName.c_str(), m_FolderNames[folder].c_str());
        switch (AfxMessageBox(question, MB_YESNOCANCEL | MB_ICONQUESTION)) {
            case IDYES:
                // Only this catalogue's reference: other catalogues keep the database open.
                if (m_nUserDB >= 0) theProfileDBCache.Release(m_nUserDB);
                m_nUserDB = -1;
                data->CopyToDatabase(m_strUserPath, "\\Eigene Profile", FALSE);
                break;
            case IDCANCEL:
                return;
            default:
                break;
        }
    }
    Clear();
    // The editor of the installation by absolute path; both paths quoted, so that blanks
    // in them stay inside one argument.
    const std::string editor = AppendToPath(AppendToPath(GetInstallDir(), "prog"), "ranvik2");
    const std::string database = file.empty() ? AppendToPath(GetUserProfileDir(), "userProfil.kvw") : file;
    ExecAndWait("\"" + editor + "\" \"" + database + "\"", SW_SHOWNORMAL);
    EnsureLoaded();
}

// Copying and exporting profiles into databases, and the cross-section editor.
#include "framework/helpers/string_path_helpers.h"
#include "framework/profiles/profile_db_cache.h"
#include "framework/profiles/std_profile.h"
#include "framework/system/exec_prog.h"
#include "framework/system/file_system.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

namespace {

// Stores the object under the path of the database opened from `file` (replacing a profile
// of that path) and saves the database there; every failure is shown to the user. The
// object is deleted and the database closed.
bool StoreAndClose(int db, const std::string& file, const std::string& path, int object) {
    // Takes over both the object and the database handle: callers must not use or free either
    // afterwards. Without a database there is nothing to close, but the object still has to be
    // deleted.
    if (db < 0) {
        ReportProfileDatabaseNotOpened(file);
        KVR_PRO_Delete(object);
        return false;
    }
    // Removes an existing profile of that path first, so that the add replaces it. The result is
    // ignored, since usually there may be nothing to remove.
    KVR_DB_DeleteProject(db, path);
    bool stored = KVR_DB_AddProject(db, path, object) == 0;
    if (!stored) {
        AfxMessageBox(Format("Das Profil '%s' konnte nicht in die Profildatenbank übernommen werden:\n%s",
                             path.c_str(), file.c_str()),
                      MB_OK | MB_ICONERROR);
    }
    // Saving is skipped after a failed add, because the old profile has already been taken out of
    // the open database by then.
    stored = stored && SaveProfileDatabase(db, file);
    KVR_PRO_Delete(object);
    KVR_DB_Close(db);
    return stored;
}

}  // namespace

// The folder comes with its leading backslash: "\Eigene Profile" and a profile "P1" give "\Eigene
// Profile\P1".
BOOL CStdProfile::CProfileData::CopyToDatabase(const std::string& file, const std::string& folder,
                                               BOOL bCreate) const {
    const int object = LoadObject();
    return StoreAndClose(KVR_DB_Open(file, bCreate ? 3 : 2), file, folder + "\\" + m_strName, object) ? TRUE
                                                                                                      : FALSE;
}

BOOL CStdProfile::CopyProfileToDatabase(int folder, int profile, const std::string& file,
                                        const std::string& targetFolder, BOOL bCreate) {
    EnsureLoaded();
    const CProfileData* data = GetProfileData(folder, profile);
    return data ? data->CopyToDatabase(file, targetFolder, bCreate) : FALSE;
}

int CStdProfile::ExportProfile(const std::string& folder, const std::string& name, const std::string& file,
                               int source, const std::string& targetPath) {
    EnsureLoaded();
    const int object = CreateProfileObject(folder, name, source);
    int db = KVR_DB_Open(file, 2);
    // The second mode is tried only when the first gives no handle. If both fail, StoreAndClose
    // reports it and deletes the object.
    if (db < 0) db = KVR_DB_Open(file, 1);
    std::string path = "\\" + name;
    if (db >= 0 && !targetPath.empty()) {
        std::vector<std::string> parts;
        SplitText(targetPath, '\\', parts);
        std::string level;
        // Creates the parents from the top down and leaves out the last part, which is the
        // profile's name. "A\B\P1" makes "\A" and then "\A\B", and the profile is stored as
        // "\A\B\P1". Writing the bound as i + 1 keeps it from wrapping when there are no parts.
        for (size_t i = 0; i + 1 < parts.size(); ++i) {
            level += "\\" + parts[i];
            KVR_DB_MakeFolder(db, level);
        }
        path = "\\" + targetPath;
    }
    return StoreAndClose(db, file, path, object) ? 0 : -1;
}

int CStdProfile::ExportProfileToRoot(const std::string& folder, const std::string& name,
                                     const std::string& file) {
    // The source -1 starts the search at the standard database; CreateProfileObject also loads the
    // catalogue if needed.
    const int object = CreateProfileObject(folder, name, -1);
    return StoreAndClose(KVR_DB_Open(file, 1), file, "\\" + name, object) ? 0 : -1;
}

void CStdProfile::EditInProfileEditor(int folder, int profile, BOOL bOfferCopy, BOOL bOfferForeign,
                                      const std::string& file) {
    EnsureLoaded();
    const CProfileData* data = GetProfileData(folder, profile);
    if (!data) return;
    const bool standard = data->m_nDatabase == m_nStdDB;
    const bool foreign = data->m_nDatabase != m_nUserDB;
    // A standard profile is offered for copying when either flag is set, one from a further
    // database only with bOfferForeign, and the user's own not at all.
    if ((bOfferCopy || bOfferForeign) && (standard || (bOfferForeign && foreign))) {
        const std::string question = Format(
            "Es wird jetzt die Benutzer-Profildatenbank mit\ndem Querschnittseditor ZV-RANVIK geöffnet.\n\n"
            "Soll eine Kopie des Profils '%s' aus\nder Reihe '%s' angelegt werden?",
            data->m_strName.c_str(), m_FolderNames[folder].c_str());
        switch (AfxMessageBox(question, MB_YESNOCANCEL | MB_ICONQUESTION)) {
            case IDYES:
                // Only this catalogue's reference: other catalogues keep the database open.
                if (m_nUserDB >= 0) theProfileDBCache.Release(m_nUserDB);
                // Marks the handle as given back, so that the Clear below does not release it
                // again. The records stay in place, as `data` is still needed for the copy.
                m_nUserDB = -1;
                if (!data->CopyToDatabase(m_strUserPath, "\\Eigene Profile", FALSE)) {
                    // The user has been told; the editor would not find the copy.
                    Clear();
                    EnsureLoaded();
                    return;
                }
                break;
            case IDCANCEL:
                // Cancelling leaves the catalogue loaded and opens no editor; answering no goes on
                // to the editor without a copy.
                return;
            default:
                break;
        }
    }
    // Gives back this catalogue's databases before the editor opens the file. `data` points into
    // the cleared table from here on and must not be used any more.
    Clear();
    // The editor of the installation by absolute path; the database as one argument,
    // whatever characters its path holds.
    const std::string editor = AppendToPath(AppendToPath(GetInstallDir(), "prog"), "ranvik2");
    const std::string database = file.empty() ? AppendToPath(GetUserProfileDir(), "userProfil.kvw") : file;
    ExecAndWait(std::vector<std::string>{editor, database}, SW_SHOWNORMAL);
    // Clear has reset the loaded flag, so this reads the databases anew, with whatever was saved
    // in the editor.
    EnsureLoaded();
}

// The catalogue of cross-section profiles (rolled steel sections, plates, timber
// rectangles) kept in the profile library's databases: the installation's "profil.kvw",
// the user's "userProfil.kvw" and further databases added at run time. It lists the
// series (folders) and their profiles, finds profiles by name, filters by profile type,
// computes a profile's section values and contour on first need (from the cache document
// beside its database when there is one), writes profile references into documents and
// copies profiles between databases. Lengths are centimetres.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/profiles/profile_cache.h"
#include "framework/profiles/profile_db_cache.h"
#include "framework/system/log_file.h"
#include "platform/kvr/kvr.h"
#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

// The four fillet radii of one plate.
struct SBlechRadien {
    double r0 = 0, r1 = 0, r2 = 0, r3 = 0;
};
static_assert(sizeof(SBlechRadien) == 32);

class CStdProfile {
public:
    class CProfileData {
    public:
        // The producer of the cache document, copied from its "info" element.
        double m_dblVersion = 0;
        std::string m_strModuleName;
        int m_nModuleType = 0, m_nModuleVersion = 0, m_nModuleRevision = 0;

        std::string m_strName;
        std::string m_strFolder;  // "" the root, "\A", "\A\B"
        int m_nDatabase = -1;

        std::vector<double> m_ContourY, m_ContourZ;  // relative to the centroid
        std::vector<int> m_PointKinds;
        int m_nSegmentIndex = 0;
        double m_dSegmentX = 0, m_dSegmentY = 0;
        int m_nProfileType = -1;
        std::unique_ptr<Gqs> m_pGqs;
        std::unique_ptr<Sqs> m_pSqs;
        std::vector<SBlechRadien> m_PlateRadii;

        // Computes the values once and copies them out; FALSE when they cannot be computed.
        BOOL GetValues(SProfileCache* holder, std::vector<double>* y, std::vector<double>* z,
                       std::vector<int>* kinds, int* type, Gqs* gqs, Sqs* sqs);
        // Looks the profile up in the cache document of its database; TRUE on a hit.
        BOOL ReadFromCache(SProfileCache* holder, int* type, Gqs* gqs, Sqs* sqs,
                           std::vector<SBlechRadien>* radii, std::vector<KVRdefDrawPt>* points);
        void StartSegments();
        // 0 at the end, 1 a line, 2 an arc counter-clockwise from (x2, y2) about (x1, y1) to (x3, y3).
        int NextSegment(double* x1, double* y1, double* x2, double* y2, double* x3, double* y3);
        // Fresh from the library, without the cache and the shift.
        int GetPlateElements(std::vector<Tqe>* records) const;
        int GetTorsionValues(Tqs* record) const;
        // The path of the profile in its database: "\folder\name".
        std::string ProfilePath() const;
        // A library object holding the profile, or -1.
        int LoadObject() const;
        // Adds the profile under the folder path of the target database and saves it; with
        // bCreate a missing target file is started. FALSE, after telling the user, when the
        // database cannot be opened, take the profile or be saved.
        BOOL CopyToDatabase(const std::string& file, const std::string& folder, BOOL bCreate) const;
    };

    CStdProfile();
    virtual ~CStdProfile();
    CStdProfile(const CStdProfile&) = delete;
    CStdProfile& operator=(const CStdProfile&) = delete;

    // Loading.
    void EnsureLoaded();
    void Load(BOOL bRootProfiles);
    void Clear();
    BOOL HasUserDatabaseChanged() const;

    // Folders and profiles.
    void GetFolderNames(std::vector<std::string>& names);
    int GetFolderIndex(const std::string& folder);
    void FindProfile(const std::string& folder, const std::string& name, int& folderIndex, int& profileIndex);
    BOOL ProfileExists(const std::string& folder, const std::string& name);
    void GetProfileNamesByIndex(int folder, std::vector<std::string>& names, int type);
    void GetProfileNames(const std::string& folder, std::vector<std::string>& names, int type);
    int GetProfileCount(int folder);
    // Throws std::out_of_range for a negative index.
    void GetNames(int folder, int profile, std::string& folderName, std::string& profileName);
    void GetFolders(std::vector<std::string>& out, int type, BOOL bAny);
    // Throws std::out_of_range for a folder index outside the table.
    int GetProfileType(int folder, int profile, std::string* databaseFile = nullptr);

    // Library objects of profiles; the caller deletes them.
    int CreateProfileObject(const std::string& folder, const std::string& name, int database);
    int CreateProfileObjectAt(int folder, int profile, int database);
    BOOL DeleteProfileObject(int object);

    // Further databases.
    int AddDatabase(const std::string& path, BOOL bRootProfiles);
    int RemoveDatabase(int handle);
    int RemoveDatabaseByPath(const std::string& path);

    // Section values and contours (relative to the centroid).
    void GetProfileValues(int folder, int profile, Gqs* gqs, Sqs* sqs, std::vector<SBlechRadien>* radii);
    void GetContour(int folder, int profile, std::vector<double>* y, std::vector<double>* z,
                    std::vector<int>* kinds);
    void GetContourPoints(int folder, int profile, std::vector<double>* y, std::vector<double>* z,
                          std::vector<int>* kinds);
    void GetInterpolatedContour(int folder, int profile, std::vector<double>* y, std::vector<double>* z,
                                int n);
    int GetPlateElements(int folder, int profile, std::vector<Tqe>* records);
    int GetTorsionValues(int folder, int profile, Tqs* record);

    // Profile references and the section-value sheet.
    void WriteProfile(int folder, int profile, ZVHANDLE element);
    void WriteFolderSortedByArea(int folder, ZVHANDLE parent, const std::string& childName);
    void GetSectionValueTable(int folder, int profile, std::vector<std::string>& labels,
                              std::vector<std::string>& symbols, std::vector<double>& values,
                              std::vector<std::string>& units);

    // Database maintenance and the cross-section editor.
    // FALSE for an unknown profile and for a failed copy (shown to the user).
    BOOL CopyProfileToDatabase(int folder, int profile, const std::string& file,
                               const std::string& targetFolder, BOOL bCreate);
    // Stores the profile under the target path ("A\B\name"; empty: its name at the root),
    // creating the folders on the way. 0 when stored; -1, after telling the user, when the
    // database cannot be opened, take the profile or be saved (both exports).
    int ExportProfile(const std::string& folder, const std::string& name, const std::string& file, int source,
                      const std::string& targetPath);
    int ExportProfileToRoot(const std::string& folder, const std::string& name, const std::string& file);
    // Opens the user database (or the given file) in the cross-section editor, offering
    // first to copy a profile that is not the user's own; reloads afterwards.
    void EditInProfileEditor(int folder, int profile, BOOL bOfferCopy, BOOL bOfferForeign,
                             const std::string& file = {});

    void CloseCacheDocument();

    const std::string& GetStandardPath() const { return m_strStdPath; }
    const std::string& GetUserPath() const { return m_strUserPath; }
    // The profile record at the indexes, or nullptr.
    CProfileData* GetProfileData(int folder, int profile);

private:
    // Walks one database's folders breadth first into the folder table.
    void ReadDatabase(int handle, BOOL bRootProfiles);
    std::string DatabasePath(int handle) const;
    // Notes in the start-up log two names of one database that only letter case tells apart.
    void LogNameTwins(int handle, const std::string& folder, const std::string& first,
                      const std::string& later) const;
    // The standard database, the user database and the further ones, in lookup order,
    // starting with `first`.
    std::vector<int> LookupOrder(int first) const;

    CLogFile m_Log;
    BOOL m_bLoaded = FALSE;
    std::vector<std::vector<std::unique_ptr<CProfileData>>> m_Folders;
    std::vector<std::string> m_FolderNames;
    std::string m_strStdPath, m_strUserPath;
    int m_nStdDB = -1, m_nUserDB = -1;
    std::array<unsigned char, 16> m_UserFingerPrint{};
    std::vector<std::pair<int, std::string>> m_FurtherDBs;
    std::unique_ptr<SProfileCache> m_pCache;
};

// The user profile folder: the registry's "userProfil" under "software\ZEV\Kalvion" when
// set, else the installation folder; without a trailing "\userProfil.kvw".
std::string GetUserProfileDir();

// The torsion constant of symmetric rolled I sections with fillets, into Tqs.It.
void CalcRolledITorsion(const Sqs& sqs, Tqs& tqs, double largestRadius);

// Writes a profile reference: name, database, folder, the section values, profile type,
// plate dimensions and one "blech" child per plate.
void WriteProfileReference(ZVHANDLE element, const std::string& name, const std::string& databasePath,
                           const std::string& folder, const Gqs& gqs, const Sqs& sqs,
                           const std::vector<SBlechRadien>& radii);

// The contour polygon of drawing points: arc centres (kinds 2, -2) replaced by n points of
// their arc, kinds -1, 0 and 1 copied, others skipped. Throws std::invalid_argument for an
// arc centre without a point on each side.
void InterpolateContour(const std::vector<double>& y, const std::vector<double>& z,
                        const std::vector<int>& kinds, int n, std::vector<double>* outY,
                        std::vector<double>* outZ);

// qsort-style comparison of two profile indexes by area within the folder being sorted:
// -1, 0 or 1, a strict weak order.
int CompareProfilesByArea(const void* first, const void* second);

// Runs the profile-value library on a sheet document; FALSE when it is missing.
BOOL RunSectorix(ZVHANDLE document);

extern CStdProfile theStdProfile;

// Profile references in documents, folders sorted by area and the section-value sheet.
#include <dlfcn.h>

#include <algorithm>
#include <numeric>

#include "framework/profiles/std_profile.h"
#include "framework/system/file_system.h"

namespace {

// The keys of the section values, in record order.
constexpr const char* kGqsKeys[] = {"A",   "Ito", "Itg", "y0", "z0", "Ayy", "Ayz", "Azz", "Ayw",
                                    "Azw", "Aww", "phi", "ym", "zm", "Byy", "Bzz", "Bww"};
static_assert(std::size(kGqsKeys) * sizeof(double) == sizeof(Gqs));

// The folder being sorted and its catalogue, for the qsort-style comparison.
int s_nSortFolder = -1;
CStdProfile* s_pSortCatalogue = nullptr;

struct SheetRow {
    const char* label;
    const char* symbol;
    const char* key;
    const char* unit;
};
constexpr SheetRow kSheet[] = {
    {"Querschnittsfläche", "A", "A", "cm\\super 2\\nosupersub "},
    {"Trägheitsmoment y", "I\\sub y\\nosupersub ", "Iy", "cm\\super 4\\nosupersub "},
    {"Trägheitsmoment z", "I\\sub z\\nosupersub ", "Iz", "cm\\super 4\\nosupersub "},
    {"Widerstandsmoment y", "W\\sub y\\nosupersub ", "Wy", "cm\\super 3\\nosupersub "},
    {"Widerstandsmoment z", "W\\sub z\\nosupersub ", "Wz", "cm\\super 3\\nosupersub "},
    {"Breite oben", "b\\sub o\\nosupersub ", "bo", "mm"},
    {"Breite unten", "b\\sub u\\nosupersub ", "bu", "mm"},
    {"Höhe", "h", "h", "mm"},
    {"Flanschdicke oben", "t\\sub o\\nosupersub ", "to", "mm"},
    {"Flanschdicke unten", "t\\sub u\\nosupersub ", "tu", "mm"},
    {"Stegdicke", "s", "s", "mm"},
    {"Torsionswiderstand", "I\\sub t\\nosupersub ", "It", "cm\\super 4\\nosupersub "},
    {"Plastisches Moment y", "M\\sub ply\\nosupersub ", "Mply", "kNm"},
    {"Plastisches Moment z", "M\\sub plz\\nosupersub ", "Mplz", "kNm"},
    {"Plastische Normalkraft", "N\\sub pl\\nosupersub ", "Npl", "kN"},
    {"Plastische Querkraft y", "Q\\sub ply\\nosupersub ", "Qply", "kN"},
    {"Plastische Querkraft z", "Q\\sub plz\\nosupersub ", "Qplz", "kN"},
};

}  // namespace

void WriteProfileReference(ZVHANDLE element, const std::string& name, const std::string& databasePath,
                           const std::string& folder, const Gqs& g, const Sqs& q,
                           const std::vector<SBlechRadien>& radii) {
    ZVDOM_SetString(element, "profName", name);
    ZVDOM_SetString(element, "DBPath", databasePath);
    ZVDOM_SetString(element, "folder", folder);
    const double* values = &g.A;
    for (size_t i = 0; i < std::size(kGqsKeys); ++i) ZVDOM_SetDouble(element, kGqsKeys[i], values[i]);
    ZVDOM_SetDouble(element, "Ptyp", q.Ptyp);
    const std::pair<const char*, double> plates[] = {{"hs", q.hs}, {"ts", q.ts}, {"bo", q.bo},
                                                     {"to", q.to}, {"bu", q.bu}, {"tu", q.tu}};
    for (const auto& [key, value] : plates) ZVDOM_SetDouble(element, key, value);
    for (const SBlechRadien& r : radii) {
        const ZVHANDLE blech = ZVDOM_AddChildElement(element, "blech");
        ZVDOM_SetDouble(blech, "r0", r.r0);
        ZVDOM_SetDouble(blech, "r1", r.r1);
        ZVDOM_SetDouble(blech, "r2", r.r2);
        ZVDOM_SetDouble(blech, "r3", r.r3);
    }
}

void CStdProfile::WriteProfile(int folder, int profile, ZVHANDLE element) {
    EnsureLoaded();
    CProfileData* data = GetProfileData(folder, profile);
    if (!data) return;
    Gqs g{};
    Sqs q{};
    q.Ptyp = -1;
    std::vector<SBlechRadien> radii;
    GetProfileValues(folder, profile, &g, &q, &radii);
    // The database the profile came from, further databases included.
    const std::string dbPath = DatabasePath(data->m_nDatabase);
    WriteProfileReference(element, data->m_strName, dbPath.empty() ? m_strStdPath : dbPath, data->m_strFolder,
                          g, q, radii);
}

int CompareProfilesByArea(const void* first, const void* second) {
    CStdProfile& catalogue = s_pSortCatalogue ? *s_pSortCatalogue : theStdProfile;
    Gqs a{}, b{};
    catalogue.GetProfileValues(s_nSortFolder, *static_cast<const int*>(first), &a, nullptr, nullptr);
    catalogue.GetProfileValues(s_nSortFolder, *static_cast<const int*>(second), &b, nullptr, nullptr);
    return a.A > b.A ? 1 : a.A < b.A ? -1 : 0;
}

void CStdProfile::WriteFolderSortedByArea(int folder, ZVHANDLE parent, const std::string& childName) {
    const int count = GetProfileCount(folder);
    if (count == 0) return;
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    s_nSortFolder = folder;
    s_pSortCatalogue = this;
    std::stable_sort(order.begin(), order.end(),
                     [](int a, int b) { return CompareProfilesByArea(&a, &b) < 0; });
    s_nSortFolder = -1;
    s_pSortCatalogue = nullptr;
    for (int index : order) WriteProfile(folder, index, ZVDOM_AddChildElement(parent, childName));
}

BOOL RunSectorix(ZVHANDLE document) {
    // Only the installation's own library, by absolute path from the program folder.
    const std::string path = AppendToPath(GetExeDir(), "libSectorix.so");
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return FALSE;
    using Entry = int (*)(ZVHANDLE, int);
    const auto entry = reinterpret_cast<Entry>(::dlsym(library, "Sectorix"));
    if (entry) entry(document, 0);
    ::dlclose(library);
    return entry ? TRUE : FALSE;
}

void CStdProfile::GetSectionValueTable(int folder, int profile, std::vector<std::string>& labels,
                                       std::vector<std::string>& symbols, std::vector<double>& values,
                                       std::vector<std::string>& units) {
    EnsureLoaded();
    if (!GetProfileData(folder, profile)) return;
    const ZVHANDLE doc = ZVDOM_CreateDoc("sectorix.zvx");
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    const ZVHANDLE input = ZVDOM_AddChildElement(root, "input");
    const ZVHANDLE prof = ZVDOM_AddChildElement(input, "profile");
    const ZVHANDLE sectorix = ZVDOM_AddChildElement(prof, "sectorix");
    if (sectorix) {
        WriteProfile(folder, profile, sectorix);
        RunSectorix(doc);
        if (const ZVHANDLE result = ZVDOM_FindFirstChild(root, "result")) {
            for (const SheetRow& row : kSheet) {
                labels.push_back(row.label);
                symbols.push_back(row.symbol);
                values.push_back(ZVDOM_GetDouble(result, row.key));
                units.push_back(row.unit);
            }
        }
    }
    ZVDOM_CloseDoc(doc);
}

// The one view of the material database that designs read their timber, steel and
// sheathing values from: the standard part of the suite, searched first, and the user's
// own part. It lists categories, sub-categories, norms and objects in their priority
// order, hands out one material with its properties (keeping the last one in a cache),
// starts the material editor on a material, and takes a material that a position
// document carries over into the user part.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/materials/mate_obj.h"
#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

class CMateHandler {
public:
    // Opens both parts and logs its check-points to the start-up log.
    CMateHandler();
    ~CMateHandler();
    CMateHandler(const CMateHandler&) = delete;
    CMateHandler& operator=(const CMateHandler&) = delete;

    void OpenStandardDb(BOOL bOpen);
    void OpenUserDb(BOOL bOpen);
    // Stored for the next opening of the user part; the normalised flag.
    BOOL SetUserDbMode(BOOL bMode);

    // Lists in priority order; entries of unused priorities stay empty. A priority outside
    // 0 … kMaxMaterialPriority is refused with a warning and its name listed after the
    // others. The list's size.
    int GetCategories(std::vector<std::string>& list) const;
    int GetSubCategories(const std::string& category, std::vector<std::string>& list) const;
    int GetNorms(const std::string& category, const std::string& subCategory,
                 std::vector<std::string>& list) const;
    int GetObjects(const std::string& category, const std::string& subCategory, const std::string& norm,
                   std::vector<std::string>& list) const;
    std::string GetDefaultObject(const std::string& category, const std::string& subCategory,
                                 const std::string& norm) const;
    int GetDefaultObjectIndex(const std::string& category, const std::string& subCategory,
                              const std::string& norm) const;

    // An empty material when neither part holds it.
    CMateObj GetMaterial(const std::string& category, const std::string& subCategory, const std::string& norm,
                         std::string object);
    // The same material read in place: valid until a part opens, closes or changes.
    const CMateObj& Material(const std::string& category, const std::string& subCategory,
                             const std::string& norm, std::string object);
    std::string GetMaterialProperty(const std::string& category, const std::string& subCategory,
                                    const std::string& norm, const std::string& object,
                                    const std::string& shortName);
    BOOL HasZeroProperty(const std::string& category, const std::string& subCategory, const std::string& norm,
                         const std::string& object);

    ZVHANDLE FindCategoryElement(const std::string& category, BOOL bUser) const;
    ZVHANDLE FindSubCategoryElement(const std::string& category, const std::string& subCategory,
                                    BOOL bUser) const;
    ZVHANDLE FindNormElement(const std::string& category, const std::string& subCategory,
                             const std::string& norm, BOOL bUser) const;

    // Closes both parts, runs the material editor on the material and opens them again; a
    // run that changed a part counts as a new generation of the database.
    void EditMaterial(const std::string& category, const std::string& subCategory, const std::string& norm,
                      std::string object, BOOL bMode);
    // Brings a material element that a position document carries into the user part.
    // FALSE when the user part could not be saved (the user has been told; memory and the
    // position stay as they were); TRUE otherwise, also when nothing needed taking over.
    BOOL TakeOverMaterial(const std::string& category, const std::string& subCategory,
                          const std::string& norm, ZVHANDLE objectElement, BOOL bQuiet);
    void EnsureMaterialPath(const std::string& category, const std::string& subCategory,
                            const std::string& norm, BOOL bUser);

    ZVHANDLE GetStandardRoot() const { return m_roots[0]; }
    ZVHANDLE GetUserRoot() const { return m_roots[1]; }
    const std::string& GetCacheKey() const { return m_strCacheKey; }
    // Counts the changes of the values that the material editor made in this process: results
    // calculated under an earlier count may rest on values that are no longer in the database.
    unsigned GetGeneration() const { return m_nGeneration; }

private:
    // Opens or closes the standard (0) or user (1) part when that changes something.
    void SwitchPart(int part, BOOL bOpen);
    // ReadMaterialPriority, with a warning the first time an element's priority is refused.
    std::optional<long long> ReadPriority(ZVHANDLE element) const;
    // Category, sub-category and norm lists: the names of these elements below the parents.
    int CollectLevel(const std::vector<ZVHANDLE>& parents, const char* elementName,
                     std::vector<std::string>& list) const;
    // The elements named so below every element of the list, in both parts in turn.
    std::vector<ZVHANDLE> NormElements(const std::string& category, const std::string& subCategory,
                                       const std::string& norm) const;
    // A part opened, closed or changed: what was read from it is read again.
    void Forget();
    ZVHANDLE AddObjectCopy(const std::string& category, const std::string& subCategory,
                           const std::string& norm, ZVHANDLE objectElement);

    // Every material read since a part last changed, by its key; the last key read.
    std::unordered_map<std::string, CMateObj> m_cache;
    // The object lists read since then, by category, sub-category and norm: the designs ask
    // for the same few lists for every member.
    mutable std::map<std::string, std::vector<std::string>> m_objectLists;
    std::string m_strCacheKey;
    // Standard root, user root and the 0 that ends the list; searches go in this order.
    ZVHANDLE m_roots[3] = {0, 0, 0};
    BOOL m_bUserDbMode = FALSE;
    unsigned m_nGeneration = 0;
    // Elements whose refused priority was reported.
    mutable std::set<ZVHANDLE> m_reportedPriorities;
};

// Older rebar steel names under the Eurocode norms become the current ones.
void ConvertRebarSteelName(const std::string& category, const std::string& subCategory,
                           const std::string& norm, std::string& object);
// "DIN 1045-I" is the old spelling of "DIN 1045-1".
void NormalizeNormName(std::string& norm);

// Saves the document that holds the element.
BOOL SaveMaterialDocument(ZVHANDLE element);

extern CMateHandler theMateHandler;

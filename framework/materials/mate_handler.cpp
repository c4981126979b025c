#include "framework/materials/mate_handler.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "framework/system/init_order.h"
#include "framework/system/log_file.h"
#include "platform/win/format.h"
#include "platform/zvmate/zvmate.h"

namespace {

// Children of the element whose "Name" is the text, whatever their element name.
std::vector<ZVHANDLE> NamedChildren(ZVHANDLE parent, const std::string& name) {
    std::vector<ZVHANDLE> found;
    for (ZVHANDLE e = ZVDOM_FindFirstChildWithAttr(parent, "Name", name); e != 0;
         e = ZVDOM_FindNextChildWithAttr(e, "Name", name)) {
        found.push_back(e);
    }
    return found;
}

std::vector<ZVHANDLE> NamedChildren(const std::vector<ZVHANDLE>& parents, const std::string& name) {
    std::vector<ZVHANDLE> found;
    for (const ZVHANDLE parent : parents) {
        const auto children = NamedChildren(parent, name);
        found.insert(found.end(), children.begin(), children.end());
    }
    return found;
}

std::string Normalized(std::string norm) {
    NormalizeNormName(norm);
    return norm;
}

struct SNamed {
    std::string name;
    long long priority = 0;
};

// Places each name at the slot of its priority. A name whose priority is negative or
// whose slot is already taken goes after the ordered entries, so no entry is lost and
// no priority from the file is ever used as an index out of range.
int PlaceByPriority(const std::vector<SNamed>& names, std::size_t slots, std::vector<std::string>& list) {
    list.assign(slots, std::string());
    std::vector<bool> taken(slots, false);
    std::vector<std::string> extra;
    for (const SNamed& n : names) {
        if (n.priority >= 0 && static_cast<std::size_t>(n.priority) < slots && !taken[n.priority]) {
            list[n.priority] = n.name;
            taken[n.priority] = true;
        } else {
            extra.push_back(n.name);
        }
    }
    list.insert(list.end(), extra.begin(), extra.end());
    return static_cast<int>(list.size());
}

// Category, sub-category and norm lists: the first occurrence of a name decides.
int CollectLevel(const std::vector<ZVHANDLE>& parents, const char* elementName,
                 std::vector<std::string>& list) {
    std::vector<SNamed> names;
    long long highest = -1;
    for (const ZVHANDLE parent : parents) {
        for (ZVHANDLE e = ZVDOM_FindFirstChild(parent, elementName); e != 0;
             e = ZVDOM_FindNextChild(e, elementName)) {
            SNamed n{ZVDOM_GetString(e, "Name"), ZVDOM_GetInt(e, "Prioritaet")};
            if (std::any_of(names.begin(), names.end(), [&](const SNamed& o) { return o.name == n.name; }))
                continue;
            highest = std::max(highest, n.priority);
            names.push_back(std::move(n));
        }
    }
    return PlaceByPriority(names, static_cast<std::size_t>(highest + 1), list);
}

}  // namespace

void ConvertRebarSteelName(const std::string& category, const std::string& subCategory,
                           const std::string& norm, std::string& object) {
    if (category != "Stahl" || subCategory != "Betonstahl" || (norm != "EC2" && norm != "EC2 NA (DE)"))
        return;
    if (object == "BSt 500 SA" || object == "BSt 500 MA") {
        object = "B500A";
    } else if (object == "BSt 500 SB" || object == "BSt 500 MB") {
        object = "B500B";
    }
}

void NormalizeNormName(std::string& norm) {
    if (norm == "DIN 1045-I") norm = "DIN 1045-1";
}

BOOL SaveMaterialDocument(ZVHANDLE element) {
    return ZVDOM_SaveDoc(ZVDOM_GetDocument(element));
}

CMateHandler::CMateHandler() {
    const CLogFile log = StartupLog();
    log.Write("CMateHandler():110");
    m_roots[0] = ZVMATE_OpenStandard();
    log.Write("CMateHandler():115");
    if (m_bUserDbMode) {
        ZVMATE_Close(m_roots[1]);
        m_roots[1] = ZVMATE_OpenUser(TRUE);
    } else if (m_roots[1] == 0) {
        m_roots[1] = ZVMATE_OpenUser(FALSE);
    }
    log.Write("CMateHandler():117");
}

CMateHandler::~CMateHandler() {
    if (m_roots[0] != 0) ZVMATE_Close(m_roots[0]);
    if (m_roots[1] != 0 || m_bUserDbMode) ZVMATE_Close(m_roots[1]);
    m_roots[0] = m_roots[1] = 0;
    m_strCacheKey.clear();
}

void CMateHandler::SwitchPart(int part, BOOL bOpen) {
    if (bOpen && m_roots[part] == 0) {
        m_roots[part] = part == 0 ? ZVMATE_OpenStandard() : ZVMATE_OpenUser(FALSE);
        m_strCacheKey.clear();
    } else if (!bOpen && m_roots[part] != 0) {
        ZVMATE_Close(m_roots[part]);
        m_roots[part] = 0;
        m_strCacheKey.clear();
    }
}

void CMateHandler::OpenStandardDb(BOOL bOpen) {
    SwitchPart(0, bOpen);
}

void CMateHandler::OpenUserDb(BOOL bOpen) {
    if (!m_bUserDbMode) {
        SwitchPart(1, bOpen);
        return;
    }
    ZVMATE_Close(m_roots[1]);
    m_roots[1] = bOpen ? ZVMATE_OpenUser(TRUE) : 0;
    m_strCacheKey.clear();
}

BOOL CMateHandler::SetUserDbMode(BOOL bMode) {
    m_bUserDbMode = bMode ? TRUE : FALSE;
    return m_bUserDbMode;
}

int CMateHandler::GetCategories(std::vector<std::string>& list) const {
    return CollectLevel({m_roots[0], m_roots[1]}, "Kategorie", list);
}

int CMateHandler::GetSubCategories(const std::string& category, std::vector<std::string>& list) const {
    return CollectLevel(NamedChildren({m_roots[0], m_roots[1]}, category), "Unterkategorie", list);
}

int CMateHandler::GetNorms(const std::string& category, const std::string& subCategory,
                           std::vector<std::string>& list) const {
    const auto categories = NamedChildren({m_roots[0], m_roots[1]}, category);
    return CollectLevel(NamedChildren(categories, subCategory), "Norm", list);
}

std::vector<ZVHANDLE> CMateHandler::NormElements(const std::string& category, const std::string& subCategory,
                                                 const std::string& norm) const {
    const auto categories = NamedChildren({m_roots[0], m_roots[1]}, category);
    return NamedChildren(NamedChildren(categories, subCategory), Normalized(norm));
}

int CMateHandler::GetObjects(const std::string& category, const std::string& subCategory,
                             const std::string& norm, std::vector<std::string>& list) const {
    // An object without a priority takes the next free number; a name seen again takes
    // its later priority.
    std::vector<SNamed> names;
    long long running = 0;
    for (const ZVHANDLE n : NormElements(category, subCategory, norm)) {
        for (ZVHANDLE e = ZVDOM_FindFirstChild(n, "Objekt"); e != 0; e = ZVDOM_FindNextChild(e, "Objekt")) {
            SNamed object{ZVDOM_GetString(e, "Name"), running};
            if (!ZVDOM_GetString(e, "Prioritaet").empty()) object.priority = ZVDOM_GetInt(e, "Prioritaet");
            running = std::max(running, object.priority + 1);
            const auto seen = std::find_if(names.begin(), names.end(),
                                           [&](const SNamed& o) { return o.name == object.name; });
            if (seen != names.end()) {
                seen->priority = object.priority;
            } else {
                names.push_back(std::move(object));
            }
        }
    }
    return PlaceByPriority(names, static_cast<std::size_t>(running), list);
}

std::string CMateHandler::GetDefaultObject(const std::string& category, const std::string& subCategory,
                                           const std::string& norm) const {
    std::string result;
    bool first = true;
    for (const ZVHANDLE n : NormElements(category, subCategory, norm)) {
        for (ZVHANDLE e = ZVDOM_FindFirstChild(n, "Objekt"); e != 0; e = ZVDOM_FindNextChild(e, "Objekt")) {
            if (first || ZVDOM_GetInt(e, "default") != 0) result = ZVDOM_GetString(e, "Name");
            first = false;
        }
    }
    return result;
}

int CMateHandler::GetDefaultObjectIndex(const std::string& category, const std::string& subCategory,
                                        const std::string& norm) const {
    const std::string name = GetDefaultObject(category, subCategory, norm);
    std::vector<std::string> list;
    GetObjects(category, subCategory, norm, list);
    const auto it = std::find(list.rbegin(), list.rend(), name);
    return it == list.rend() ? 0 : static_cast<int>(list.rend() - it - 1);
}

CMateObj CMateHandler::GetMaterial(const std::string& category, const std::string& subCategory,
                                   const std::string& norm, std::string object) {
    ConvertRebarSteelName(category, subCategory, norm, object);
    const std::string key =
        Format("%s\\%s\\%s\\%s", category.c_str(), subCategory.c_str(), norm.c_str(), object.c_str());
    if (!m_strCacheKey.empty() && key == m_strCacheKey) return m_cachedMaterial;

    ZVHANDLE found = 0;
    BOOL fromUser = FALSE;
    for (int part = 0; part < 2 && found == 0; ++part) {
        if (m_roots[part] == 0) continue;
        const auto categories = NamedChildren(m_roots[part], category);
        for (const ZVHANDLE n : NamedChildren(NamedChildren(categories, subCategory), Normalized(norm))) {
            // Where names repeat along the path, the last element that holds the object decides.
            if (const ZVHANDLE e = ZVDOM_FindFirstChildWithAttr(n, "Name", object); e != 0) found = e;
        }
        fromUser = found != 0 && part == 1 ? TRUE : FALSE;
    }
    m_cachedMaterial = CMateObj(found, fromUser);
    m_strCacheKey = key;
    return m_cachedMaterial;
}

std::string CMateHandler::GetMaterialProperty(const std::string& category, const std::string& subCategory,
                                              const std::string& norm, const std::string& object,
                                              const std::string& shortName) {
    return GetMaterial(category, subCategory, norm, object).GetProperty(shortName);
}

BOOL CMateHandler::HasZeroProperty(const std::string& category, const std::string& subCategory,
                                   const std::string& norm, const std::string& object) {
    const CMateObj material = GetMaterial(category, subCategory, norm, object);
    for (const ZVHANDLE p : material.m_propertyElements) {
        if (std::atof(ZVDOM_GetString(p, "Wert01").c_str()) == 0.0) return TRUE;
    }
    return FALSE;
}

ZVHANDLE CMateHandler::FindCategoryElement(const std::string& category, BOOL bUser) const {
    return ZVDOM_FindFirstChildWithAttr(m_roots[bUser ? 1 : 0], "Name", category);
}

ZVHANDLE CMateHandler::FindSubCategoryElement(const std::string& category, const std::string& subCategory,
                                              BOOL bUser) const {
    return ZVDOM_FindFirstChildWithAttr(FindCategoryElement(category, bUser), "Name", subCategory);
}

ZVHANDLE CMateHandler::FindNormElement(const std::string& category, const std::string& subCategory,
                                       const std::string& norm, BOOL bUser) const {
    return ZVDOM_FindFirstChildWithAttr(FindSubCategoryElement(category, subCategory, bUser), "Name",
                                        Normalized(norm));
}

// Built at library load; it relies only on the store and the material libraries, which
// the loader starts before this library.
CMateHandler theMateHandler ZEV_INIT_ORDER(kInitMateHandler);

/*
 * Looks up building materials in two databases, the standard one in slot 0 and the user's in slot
 * 1, along the path category, subcategory, norm, object. The list methods merge both databases and
 * order the names by priority, while Material searches the standard one first and turns to the
 * user's only if nothing was found. Object lists and materials are cached, so a change of the open
 * databases through SwitchPart or OpenUserDb has to go through Forget. The single global handler
 * is built when the library loads.
 */
#include "framework/materials/mate_handler.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "framework/system/init_order.h"
#include "framework/system/log_file.h"
#include "platform/ui/message_box.h"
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

// Keeps the order of the parents, so whatever comes from the standard root stays ahead of the
// user's entries. Later rules about the first or last occurrence depend on this.
std::vector<ZVHANDLE> NamedChildren(const std::vector<ZVHANDLE>& parents, const std::string& name) {
    std::vector<ZVHANDLE> found;
    for (const ZVHANDLE parent : parents) {
        const auto children = NamedChildren(parent, name);
        found.insert(found.end(), children.begin(), children.end());
    }
    return found;
}

// Works on a copy, because NormalizeNormName changes its argument in place and callers pass
// constant strings.
std::string Normalized(std::string norm) {
    NormalizeNormName(norm);
    return norm;
}

struct SNamed {
    std::string name;
    long long priority = 0;
    bool ordered = true;  // false: a refused priority, listed after the ordered names
};

// Lists the names in priority order with an empty entry for each unused priority below
// `slots`, then the names whose priority is refused or already taken, in the order met.
// Priorities only order the names: accepted ones are small, so the empty entries are few.
int PlaceByPriority(const std::vector<SNamed>& names, long long slots, std::vector<std::string>& list) {
    // Pointers into names save copying and let the position be recovered by subtraction below, so
    // names must not grow or move while they are in use.
    std::vector<const SNamed*> ordered;
    for (const SNamed& n : names)
        if (n.ordered) ordered.push_back(&n);
    // A stable sort keeps equal priorities in the order met; the first one gets the place and the
    // rest drop to the end.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const SNamed* a, const SNamed* b) { return a->priority < b->priority; });
    list.clear();
    std::vector<bool> placed(names.size(), false);
    long long next = 0;  // the priority the next entry stands for
    for (const SNamed* n : ordered) {
        // Example with slots = 4 and A at 2, B at 0, C at 2: B takes 0, an empty entry fills 1, A
        // takes 2, and C is passed over because 2 is below next = 3. An empty entry then fills 3
        // and C follows, five entries in all.
        if (n->priority < next) continue;
        list.insert(list.end(), static_cast<std::size_t>(n->priority - next), std::string());
        list.push_back(n->name);
        next = n->priority + 1;
        placed[static_cast<std::size_t>(n - names.data())] = true;
    }
    if (next < slots) list.insert(list.end(), static_cast<std::size_t>(slots - next), std::string());
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!placed[i]) list.push_back(names[i].name);
    return static_cast<int>(list.size());
}

}  // namespace

// Three outcomes: no value when the element has no priority, -1 when it is refused, otherwise the
// number. The insert into m_reportedPriorities succeeds once per element, so repeated listing does
// not bring the message back.
std::optional<long long> CMateHandler::ReadPriority(ZVHANDLE element) const {
    const std::optional<long long> priority = ReadMaterialPriority(element);
    if (priority == -1 && m_reportedPriorities.insert(element).second) {
        AfxMessageBox(Format("Die Materialdatenbank gibt \"%s\" die Priorität \"%s\"; erlaubt sind ganze "
                             "Zahlen von 0 bis %lld. Der Eintrag steht am Ende der Liste.",
                             ZVDOM_GetString(element, "Name").c_str(),
                             ZVDOM_GetString(element, "Prioritaet").c_str(), kMaxMaterialPriority),
                      MB_OK | MB_ICONWARNING);
    }
    return priority;
}

int CMateHandler::CollectLevel(const std::vector<ZVHANDLE>& parents, const char* elementName,
                               std::vector<std::string>& list) const {
    // The first occurrence of a name decides; no priority counts as 0.
    std::vector<SNamed> names;
    std::unordered_set<std::string> seen;
    for (const ZVHANDLE parent : parents) {
        for (ZVHANDLE e = ZVDOM_FindFirstChild(parent, elementName); e != 0;
             e = ZVDOM_FindNextChild(e, elementName)) {
            std::string name = ZVDOM_GetString(e, "Name");
            // A repeated name is dropped before its priority is read, so a refused priority on a
            // repeat brings no message.
            if (!seen.insert(name).second) continue;
            const long long priority = ReadPriority(e).value_or(0);
            names.push_back(SNamed{std::move(name), priority, priority >= 0});
        }
    }
    // No slots are requested, so no empty entries trail the last name. If no element has a
    // priority, the first takes place 0 and the others follow in the order met, which leaves the
    // sequence unchanged.
    return PlaceByPriority(names, 0, list);
}

// Renames older bar designations for the two listed norms only, for example "BSt 500 MA" to
// "B500A"; other names, norms and categories pass through unchanged. The norm must match exactly.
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

// Any element will do as a handle: the whole document it belongs to is saved.
BOOL SaveMaterialDocument(ZVHANDLE element) {
    return ZVDOM_SaveDoc(ZVDOM_GetDocument(element));
}

// Opens both databases. In user mode the user's root is closed and opened again with TRUE;
// otherwise it is opened with FALSE, and only if slot 1 is empty. The log entries around each step
// show how far a start got.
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

// The cached materials refer to elements of the closed documents, so they are dropped together
// with the roots.
CMateHandler::~CMateHandler() {
    if (m_roots[0] != 0) ZVMATE_Close(m_roots[0]);
    if (m_roots[1] != 0 || m_bUserDbMode) ZVMATE_Close(m_roots[1]);
    m_roots[0] = m_roots[1] = 0;
    Forget();
}

// Needed whenever a root changes, since cached lists and materials were read from the previous
// documents. It also ends the life of any reference Material has returned.
void CMateHandler::Forget() {
    m_strCacheKey.clear();
    m_cache.clear();
    m_objectLists.clear();
}

// Acts only on a real change: opening an open part or closing a closed one does nothing and keeps
// the caches.
void CMateHandler::SwitchPart(int part, BOOL bOpen) {
    if (bOpen && m_roots[part] == 0) {
        m_roots[part] = part == 0 ? ZVMATE_OpenStandard() : ZVMATE_OpenUser(FALSE);
        Forget();
    } else if (!bOpen && m_roots[part] != 0) {
        ZVMATE_Close(m_roots[part]);
        m_roots[part] = 0;
        Forget();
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
    // In user mode the root is closed and reopened even if it is already open, so each call starts
    // from a new root and empty caches.
    ZVMATE_Close(m_roots[1]);
    m_roots[1] = bOpen ? ZVMATE_OpenUser(TRUE) : 0;
    Forget();
}

// Sets the flag alone. The root already open stays in use until OpenUserDb is called next.
BOOL CMateHandler::SetUserDbMode(BOOL bMode) {
    m_bUserDbMode = bMode ? TRUE : FALSE;
    return m_bUserDbMode;
}

// Both roots are passed as parents, so a category present in both databases appears once, with the
// priority of the standard entry.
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

// May return several elements: the same path can exist in both databases, and names can repeat
// within one. Those of the standard database come first.
std::vector<ZVHANDLE> CMateHandler::NormElements(const std::string& category, const std::string& subCategory,
                                                 const std::string& norm) const {
    const auto categories = NamedChildren({m_roots[0], m_roots[1]}, category);
    return NamedChildren(NamedChildren(categories, subCategory), Normalized(norm));
}

int CMateHandler::GetObjects(const std::string& category, const std::string& subCategory,
                             const std::string& norm, std::vector<std::string>& list) const {
    // The norm is normalized before it enters the key, so both spellings of a norm share one
    // cached list.
    const std::string key = category + '\\' + subCategory + '\\' + Normalized(norm);
    if (const auto known = m_objectLists.find(key); known != m_objectLists.end()) {
        list = known->second;
        return static_cast<int>(list.size());
    }
    // An object without a priority takes the next free number; a name seen again takes
    // its later priority. Refused priorities leave the running number alone.
    std::vector<SNamed> names;
    std::unordered_map<std::string, std::size_t> seen;
    // Holds one more than the highest priority so far. A without priority gets 0, B with priority
    // 5 gets 5 and C without gets 6; the list then has seven entries, with 1 to 4 empty.
    long long running = 0;
    for (const ZVHANDLE n : NormElements(category, subCategory, norm)) {
        for (ZVHANDLE e = ZVDOM_FindFirstChild(n, "Objekt"); e != 0; e = ZVDOM_FindNextChild(e, "Objekt")) {
            SNamed object{ZVDOM_GetString(e, "Name"), running, true};
            if (const auto priority = ReadPriority(e)) {
                object.priority = *priority;
                object.ordered = *priority >= 0;
            }
            if (object.ordered) running = std::max(running, object.priority + 1);
            const auto [at, added] = seen.emplace(object.name, names.size());
            if (added) {
                names.push_back(std::move(object));
            } else {
                // The name keeps its position in names but moves in the final order. For X, Y, X
                // without priorities the second X takes 2, so the list reads empty, Y, X.
                names[at->second].priority = object.priority;
                names[at->second].ordered = object.ordered;
            }
        }
    }
    // Passing running as the slot count keeps places at the end that a moved name has left, so the
    // numbering reaches the highest priority seen.
    const int count = PlaceByPriority(names, running, list);
    m_objectLists.emplace(key, list);
    return count;
}

// The first object stands in until one with a non-zero "default" appears, and the last such object
// wins. Since the user's elements come after the standard ones, a default there takes precedence.
// No objects at all gives an empty string.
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
    // Turns the reverse position back into a normal index: in a list of five with the match at
    // index 3, rend minus it is 4, and minus 1 gives 3. A name that is not found gives 0, the same
    // as the first entry.
    return it == list.rend() ? 0 : static_cast<int>(list.rend() - it - 1);
}

// Returns a copy, so the caller can keep it after the cache has been emptied, unlike the reference
// from Material.
CMateObj CMateHandler::GetMaterial(const std::string& category, const std::string& subCategory,
                                   const std::string& norm, std::string object) {
    return Material(category, subCategory, norm, std::move(object));
}

const CMateObj& CMateHandler::Material(const std::string& category, const std::string& subCategory,
                                       const std::string& norm, std::string object) {
    // Renaming before the key is built lets the old and new bar names share one cache entry. The
    // norm enters the key as passed, so its two spellings are cached separately.
    ConvertRebarSteelName(category, subCategory, norm, object);
    // joined by hand: formatting the key cost the input checks more than the lookup
    std::string key;
    key.reserve(category.size() + subCategory.size() + norm.size() + object.size() + 3);
    key.append(category).append(1, '\\').append(subCategory).append(1, '\\').append(norm).append(1, '\\');
    key.append(object);
    // designs read the same few materials for every member: each is read from its element once
    if (const auto cached = m_cache.find(key); cached != m_cache.end()) {
        m_strCacheKey = key;
        return cached->second;
    }

    ZVHANDLE found = 0;
    BOOL fromUser = FALSE;
    // The loop ends as soon as a database has the object, so a standard material hides a user's
    // material of the same path and name. A closed part is skipped.
    for (int part = 0; part < 2 && found == 0; ++part) {
        if (m_roots[part] == 0) continue;
        const auto categories = NamedChildren(m_roots[part], category);
        for (const ZVHANDLE n : NamedChildren(NamedChildren(categories, subCategory), Normalized(norm))) {
            // Where names repeat along the path, the last element that holds the object decides.
            if (const ZVHANDLE e = ZVDOM_FindFirstChildWithAttr(n, "Name", object); e != 0) found = e;
        }
        fromUser = found != 0 && part == 1 ? TRUE : FALSE;
    }
    m_strCacheKey = key;
    // A search without result is stored too, with element 0, so it is not repeated until Forget
    // clears the cache.
    return m_cache.insert_or_assign(key, CMateObj(found, fromUser)).first->second;
}

std::string CMateHandler::GetMaterialProperty(const std::string& category, const std::string& subCategory,
                                              const std::string& norm, const std::string& object,
                                              const std::string& shortName) {
    return Material(category, subCategory, norm, object).GetProperty(shortName);
}

// One property with a zero value is enough for TRUE. Text that does not begin with a number,
// including an empty one, also reads as 0.0, while a material without property elements gives
// FALSE.
BOOL CMateHandler::HasZeroProperty(const std::string& category, const std::string& subCategory,
                                   const std::string& norm, const std::string& object) {
    const CMateObj& material = Material(category, subCategory, norm, object);
    for (const ZVHANDLE p : material.m_propertyElements) {
        if (std::atof(ZVDOM_GetString(p, "Wert01").c_str()) == 0.0) return TRUE;
    }
    return FALSE;
}

// Unlike the list methods, this and the two finders below look in one chosen database and take the
// first match at each level, without following repeated names.
ZVHANDLE CMateHandler::FindCategoryElement(const std::string& category, BOOL bUser) const {
    return ZVDOM_FindFirstChildWithAttr(m_roots[bUser ? 1 : 0], "Name", category);
}

ZVHANDLE CMateHandler::FindSubCategoryElement(const std::string& category, const std::string& subCategory,
                                              BOOL bUser) const {
    return ZVDOM_FindFirstChildWithAttr(FindCategoryElement(category, bUser), "Name", subCategory);
}

// The norm is normalized here as it is in Material, so the older spelling finds the same element.
ZVHANDLE CMateHandler::FindNormElement(const std::string& category, const std::string& subCategory,
                                       const std::string& norm, BOOL bUser) const {
    return ZVDOM_FindFirstChildWithAttr(FindSubCategoryElement(category, subCategory, bUser), "Name",
                                        Normalized(norm));
}

// Built at library load; it relies only on the store and the material libraries, which
// the loader starts before this library.
CMateHandler theMateHandler ZEV_INIT_ORDER(kInitMateHandler);

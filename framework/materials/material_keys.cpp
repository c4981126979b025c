/*
 * Stores a material choice in a child element, reads it back, and replaces an object name that the
 * database no longer knows. Writing fills empty names from the top level down, saves the four
 * names and then embeds a copy of the material found under them. Reading returns the names and can
 * hand that copy to theMateHandler. The two replace functions first test whether the object exists
 * and change the name only when the norm lists a named object.
 */
#include "framework/materials/material_keys.h"

#include <algorithm>
#include <vector>

#include "framework/materials/mate_handler.h"
#include "framework/materials/norm_names.h"

namespace {

// Lists keep empty entries for unused priorities; the first real name counts.
std::string FirstName(const std::vector<std::string>& list) {
    // A list of "", "", "A" gives "A"; an empty list, or one with nothing but empty entries, gives
    // an empty string.
    const auto it = std::find_if(list.begin(), list.end(), [](const std::string& s) { return !s.empty(); });
    return it == list.end() ? std::string() : *it;
}

bool MaterialExists(const std::string& kategorie, const std::string& gruppe, const std::string& norm,
                    const std::string& spez) {
    return !theMateHandler.GetMaterial(kategorie, gruppe, norm, spez).IsEmpty();
}

}  // namespace

void WriteMaterialKeys(ZVHANDLE element, const std::string& childName, std::string kategorie,
                       std::string gruppe, std::string spez, int normCode, const std::string& normText) {
    // With normCode -1 the text is taken unchecked; any other code goes through GetNormName, which
    // gives a name even for a code it does not list.
    const std::string norm = normCode == -1 ? normText : GetNormName(normCode, FALSE);
    std::vector<std::string> list;
    // The order matters: the group list needs the category, and the object list needs category,
    // group and norm. A name that was passed in stays as it is, even if the database lacks it.
    if (kategorie.empty()) {
        theMateHandler.GetCategories(list);
        kategorie = FirstName(list);
    }
    if (gruppe.empty()) {
        theMateHandler.GetSubCategories(kategorie, list);
        gruppe = FirstName(list);
    }
    if (spez.empty()) {
        theMateHandler.GetObjects(kategorie, gruppe, norm, list);
        spez = FirstName(list);
    }

    // An existing child is reused, so writing again updates the choice instead of adding a second
    // one.
    ZVHANDLE child = ZVDOM_FindFirstChild(element, childName);
    if (child == 0) child = ZVDOM_AddChildElement(element, childName);
    ZVDOM_SetString(child, "kategorie", kategorie);
    ZVDOM_SetString(child, "gruppe", gruppe);
    ZVDOM_SetString(child, "spez", spez);
    ZVDOM_SetString(child, "din", norm);
    // The search starts from the first child again after every deletion, because the handle just
    // deleted can't be used to step on. Copies from earlier writes must go, or a reader would find
    // the old one first.
    for (ZVHANDLE old = ZVDOM_FindFirstChild(child, "objekt"); old != 0;
         old = ZVDOM_FindFirstChild(child, "objekt")) {
        ZVDOM_DeleteElement(old);
    }

    const CMateObj material = theMateHandler.GetMaterial(kategorie, gruppe, norm, spez);
    // The names are already written here, so a choice whose material is not found keeps its names
    // but carries no copy.
    if (material.IsEmpty()) return;
    const ZVHANDLE objekt = ZVDOM_AddChildElement(child, "objekt");
    material.CopyPropertiesTo(objekt);
    ZVDOM_SetString(objekt, "Name", spez);
}

void ReadMaterialKeys(ZVHANDLE element, const std::string& childName, std::string* kategorie,
                      std::string* gruppe, std::string* spez, std::string* din, bool takeOverObject) {
    // Without the child element the outputs keep the values the caller gave them.
    const ZVHANDLE child = ZVDOM_FindFirstChild(element, childName);
    if (child == 0) return;
    const std::string k = ZVDOM_GetString(child, "kategorie");
    const std::string g = ZVDOM_GetString(child, "gruppe");
    const std::string d = ZVDOM_GetString(child, "din");
    if (kategorie) *kategorie = k;
    if (gruppe) *gruppe = g;
    if (spez) *spez = ZVDOM_GetString(child, "spez");
    if (din) *din = d;
    const ZVHANDLE objekt = ZVDOM_FindFirstChild(child, "objekt");
    // The local copies k, g and d are used, so the take-over also works when the caller passed
    // null for those outputs.
    if (takeOverObject && objekt != 0) theMateHandler.TakeOverMaterial(k, g, d, objekt, FALSE);
}

BOOL ReplaceMissingMaterialObject(int normCode, const std::string& kategorie, const std::string& gruppe,
                                  std::string* spez) {
    const std::string norm = GetNormName(normCode, FALSE);
    // The null test must stay first, since the existence test dereferences spez.
    if (spez == nullptr || MaterialExists(kategorie, gruppe, norm, *spez)) return FALSE;
    std::vector<std::string> list;
    theMateHandler.GetObjects(kategorie, gruppe, norm, list);
    const std::string first = FirstName(list);
    if (first.empty()) return FALSE;
    *spez = first;
    return TRUE;
}

BOOL ReplaceWithDefaultMaterialObject(const std::string& norm, const std::string& kategorie,
                                      const std::string& gruppe, std::string* spez) {
    if (spez == nullptr || MaterialExists(kategorie, gruppe, norm, *spez)) return FALSE;
    std::vector<std::string> list;
    theMateHandler.GetObjects(kategorie, gruppe, norm, list);
    // The list only tells whether the norm has a named object at all; the replacement itself comes
    // from GetDefaultObject.
    if (FirstName(list).empty()) return FALSE;
    *spez = theMateHandler.GetDefaultObject(kategorie, gruppe, norm);
    return TRUE;
}

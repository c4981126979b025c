// The operations of the material handler that change the database: the material editor,
// the take-over of a carried material and the creation of a material path.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "framework/materials/mate_handler.h"
#include "framework/system/exec_prog.h"
#include "platform/ui/message_box.h"
#include "platform/win/files.h"
#include "platform/win/format.h"
#include "platform/zvmate/zvmate.h"

namespace {

// The document file's name without folder and extension.
std::string DocumentTitle(ZVHANDLE element) {
    // The path is that of the document holding the element, so for a carried material this names
    // the position document, not the material database.
    std::string name = PathNamePart(ZVDOM_GetCompleteFileName(ZVDOM_GetDocument(element)));
    // Only the last dot counts: "Halle.2.pos" gives "Halle.2", and a name without a dot stays
    // whole.
    const auto dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

// The content of both parts as they stand (zero for a part that is not open).
std::array<std::array<unsigned char, 16>, 2> PartsFingerPrint(const ZVHANDLE (&roots)[3]) {
    // The zero start makes a part that is closed at both readings compare equal, so it does not
    // count as changed.
    std::array<std::array<unsigned char, 16>, 2> digests{};
    for (std::size_t part = 0; part < digests.size(); ++part)
        if (roots[part] != 0) ZVDOM_GetFingerPrint(roots[part], digests[part].data());
    return digests;
}

// Compares content, not handles: the two elements lie in different documents, so their handles say
// nothing about equality.
bool SameFingerPrint(ZVHANDLE a, ZVHANDLE b) {
    std::array<unsigned char, 16> da{}, db{};
    ZVDOM_GetFingerPrint(a, da.data());
    ZVDOM_GetFingerPrint(b, db.data());
    return da == db;
}

std::string Transferred(const std::string& c, const std::string& s, const std::string& n,
                        const std::string& o) {
    return Format("'%s / %s / %s /%s' übertragen.", c.c_str(), s.c_str(), n.c_str(), o.c_str());
}

// Reads the file name from the root's document, so the user part must still be open when this is
// called.
void ReportNotSaved(ZVHANDLE userRoot, const std::string& c, const std::string& s, const std::string& n,
                    const std::string& o) {
    AfxMessageBox(Format("Die Benutzer-Materialdatenbank konnte nicht gespeichert werden:\n%s\n\n"
                         "'%s / %s / %s / %s' wurde nicht übertragen.",
                         ZVDOM_GetCompleteFileName(ZVDOM_GetDocument(userRoot)).c_str(), c.c_str(), s.c_str(),
                         n.c_str(), o.c_str()),
                  MB_OK | MB_ICONERROR);
}

}  // namespace

// Takes the fingerprints, closes the parts, waits for the editor, restores the former open state
// and compares the fingerprints again. Handles and material references obtained before the call
// must not be used after it.
void CMateHandler::EditMaterial(const std::string& category, const std::string& subCategory,
                                const std::string& norm, std::string object, BOOL bMode) {
    // The order matters: the rebar conversion gets the norm in its current spelling, so "DIN
    // 1045-I" has already become "DIN 1045-1" by then.
    std::string normalized = norm;
    NormalizeNormName(normalized);
    ConvertRebarSteelName(category, subCategory, normalized, object);
    // Noted before closing, because a closed part leaves only a 0 in its root.
    const BOOL standardWasOpen = m_roots[0] != 0 ? TRUE : FALSE;
    const BOOL userWasOpen = m_roots[1] != 0 ? TRUE : FALSE;
    // Has to be read while the parts are still open; afterwards the digests would be zero and the
    // reopened parts would look changed every time.
    const auto before = PartsFingerPrint(m_roots);

    // One argument per value: names come from documents and may hold any character.
    std::vector<std::string> command{"quenzor", "kat=" + category, "ukat=" + subCategory,
                                     "norm=" + normalized, "objekt=" + object};
    if (bMode) command.emplace_back("zevMode");

    // The editor writes the database files: neither part may stay open meanwhile.
    OpenStandardDb(FALSE);
    if (m_bUserDbMode || userWasOpen) {
        // Cached materials keep element handles into this document, so closing it must be followed
        // by Forget.
        ZVMATE_Close(m_roots[1]);
        m_roots[1] = 0;
        Forget();
    }
    // Waiting is essential: the parts opened below must read what the editor has finished writing.
    ExecAndWait(command, SW_SHOWNORMAL);
    if (standardWasOpen) OpenStandardDb(TRUE);
    OpenUserDb(userWasOpen);
    // Only a change counts: an editor closed without saving leaves results as current as they were.
    if (PartsFingerPrint(m_roots) != before) ++m_nGeneration;
}

// Clones the element into the user part in memory only; the caller saves, or deletes the returned
// copy when saving fails. The path is created first so that the norm search finds a parent. The
// take-over passes a normalised norm, which is also the name the path is created under.
ZVHANDLE CMateHandler::AddObjectCopy(const std::string& category, const std::string& subCategory,
                                     const std::string& norm, ZVHANDLE objectElement) {
    EnsureMaterialPath(category, subCategory, norm, TRUE);
    const ZVHANDLE copy = ZVDOM_AddChildElement(FindNormElement(category, subCategory, norm, TRUE), "Objekt");
    ZVDOM_CloneElementTree(objectElement, copy);
    // The object list and materials read so far do not know the new object.
    Forget();
    return copy;
}

// Three cases: a material found in neither part is added under its own name, one found in the
// standard part is left alone, and one in the user part that differs from the carried element can
// be added under a new name.
BOOL CMateHandler::TakeOverMaterial(const std::string& category, const std::string& subCategory,
                                    const std::string& norm, ZVHANDLE objectElement, BOOL bQuiet) {
    std::string normalized = norm;
    NormalizeNormName(normalized);
    const std::string name = ZVDOM_GetString(objectElement, "Name");
    // A copy rather than the reference from Material, which would end with the Forget inside
    // AddObjectCopy.
    const CMateObj material = GetMaterial(category, subCategory, normalized, name);
    const char* c = category.c_str();
    const char* s = subCategory.c_str();
    const char* n = normalized.c_str();

    if (material.IsEmpty()) {
        // A "No" leaves the user part as it was, in memory as well as on disk.
        const bool save =
            !bQuiet && AfxMessageBox(Format("Der Eintrag in der Materialdatei\n\n%s / %s / %s / %s\n\n"
                                            "wurde nicht gefunden! Soll dieser\nin der "
                                            "Benutzerdatenbank angelegt werden?",
                                            c, s, n, name.c_str()),
                                     MB_YESNO | MB_ICONQUESTION) == IDYES;
        // A quiet call asks nothing and leaves save false, so it goes on and adds the copy in
        // memory without writing the file.
        if (!bQuiet && !save) return TRUE;
        // The highest level the copy adds, so that a failed save can take all of it back.
        const int addedFrom = FindCategoryElement(category, TRUE) == 0                        ? 1
                              : FindSubCategoryElement(category, subCategory, TRUE) == 0      ? 2
                              : FindNormElement(category, subCategory, normalized, TRUE) == 0 ? 3
                                                                                              : 4;
        // The level had to be determined before this call, since afterwards the whole path exists.
        const ZVHANDLE copy = AddObjectCopy(category, subCategory, normalized, objectElement);
        if (save) {
            if (!SaveMaterialDocument(m_roots[1])) {
                // The user part in memory stays what the file holds.
                const ZVHANDLE added[] = {FindCategoryElement(category, TRUE),
                                          FindSubCategoryElement(category, subCategory, TRUE),
                                          FindNormElement(category, subCategory, normalized, TRUE), copy};
                // Deleting the highest new element takes everything below it along. If the
                // category existed but the sub-category did not, addedFrom is 2 and added[1], the
                // new sub-category, goes together with its norm and object.
                ZVDOM_DeleteElement(added[addedFrom - 1]);
                Forget();
                ReportNotSaved(m_roots[1], category, subCategory, normalized, name);
                return FALSE;
            }
            AfxMessageBox(Transferred(category, subCategory, normalized, name));
        }
        return TRUE;
    }
    // A standard material is not compared with the carried one.
    if (!material.m_bFromUserDb) return TRUE;

    for (const ZVHANDLE property : material.m_propertyElements) {
        // Matched by short name, so the order of the properties in the two documents does not
        // matter.
        const ZVHANDLE carried =
            ZVDOM_FindFirstChildWithAttr(objectElement, "Kurzname", ZVDOM_GetString(property, "Kurzname"));
        // The first differing property decides for the whole material: every path below returns,
        // so the question appears at most once.
        if (SameFingerPrint(property, carried)) continue;
        if (bQuiet) return TRUE;
        if (AfxMessageBox(
                Format("Der Eintrag in der Materialdatei\n\n%s / %s / %s / %s\n\nwurde mitunterschiedlichen "
                       "Werten gefunden.\nSoll eine Kopie in der Benutzerdatenbank angelegt werden?",
                       c, s, n, name.c_str()),
                MB_YESNO | MB_ICONQUESTION) != IDYES) {
            return TRUE;
        }
        // Material "C24" carried by "Halle.pos" becomes "C24(Halle)", which leaves the user's own
        // "C24" untouched.
        const std::string newName = Format("%s(%s)", name.c_str(), DocumentTitle(objectElement).c_str());
        const ZVHANDLE copy = AddObjectCopy(category, subCategory, normalized, objectElement);
        // Renamed before saving, so that the file does not receive a second object under the old
        // name.
        ZVDOM_SetString(copy, "Name", newName);
        // The material was found in the user part, so its path existed already and a failed save
        // has only the copy to take back.
        if (!SaveMaterialDocument(m_roots[1])) {
            // The position keeps naming the material it named, and memory matches the file.
            ZVDOM_DeleteElement(copy);
            Forget();
            ReportNotSaved(m_roots[1], category, subCategory, normalized, newName);
            return FALSE;
        }
        // Comes after the successful save, so the position never names a copy that the file lacks.
        // The position document itself is changed in memory only.
        ZVDOM_SetString(objectElement, "Name", newName);
        AfxMessageBox(Transferred(category, subCategory, normalized, newName));
        return TRUE;
    }
    // No property differed, so the user part already holds the carried values.
    return TRUE;
}

// Goes down level by level and creates only what is missing; existing elements stay as they are.
// Nothing is saved here, and a closed part is left alone.
void CMateHandler::EnsureMaterialPath(const std::string& category, const std::string& subCategory,
                                      const std::string& norm, BOOL bUser) {
    const ZVHANDLE root = m_roots[bUser ? 1 : 0];
    if (root == 0) return;
    ZVHANDLE c = FindCategoryElement(category, bUser);
    if (c == 0) {
        c = ZVDOM_AddChildElement(root, "Kategorie");
        ZVDOM_SetString(c, "Name", category);
    }
    ZVHANDLE s = ZVDOM_FindFirstChildWithAttr(c, "Name", subCategory);
    if (s == 0) {
        s = ZVDOM_AddChildElement(c, "Unterkategorie");
        ZVDOM_SetString(s, "Name", subCategory);
    }
    if (FindNormElement(category, subCategory, norm, bUser) == 0) {
        // A new norm gets the current spelling even when the caller passes the old one.
        std::string normalized = norm;
        NormalizeNormName(normalized);
        ZVDOM_SetString(ZVDOM_AddChildElement(s, "Norm"), "Name", normalized);
    }
}

/*
 * Walks the material database from category through subcategory and norm to object and prints a
 * heading and the property lines of every level it meets. The text grows in a memory stream, and
 * WriteFileAtomic gets it in one piece once the stream has closed without error. The database is
 * reached through the shared theMateHandler.
 */
#include "framework/materials/material_dump.h"

#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/materials/mate_handler.h"
#include "platform/lingvar/lingvar.h"
#include "platform/win/files.h"

namespace {

std::string Translated(const std::string& text) {
    return LGV_Translate("ZEV Eingabe", "mate", "Quenzor", text);
}

}  // namespace

void WriteMaterialProperties(std::FILE* file, ZVHANDLE element, const std::string& indent) {
    for (ZVHANDLE p = ZVDOM_FindFirstChild(element, "Eigenschaft"); p != 0;
         p = ZVDOM_FindNextChild(p, "Eigenschaft")) {
        // The widths are minimums, so longer texts are printed whole and push the columns to the
        // right. The strings behind the c_str() calls live until fprintf returns.
        std::fprintf(file, "%s%-15s\t[%10s]\t= %-15s\t%s\n", indent.c_str(),
                     ZVDOM_GetString(p, "Kurzname").c_str(), ZVDOM_GetString(p, "Einheit").c_str(),
                     ZVDOM_GetString(p, "Wert01").c_str(), Translated(ZVDOM_GetString(p, "Name")).c_str());
    }
}

BOOL DumpMaterialDatabase(const std::string& path) {
    // Listed into memory and saved in one go: never into whatever stands under the name
    // (a pipe would block), and never half.
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* f = ::open_memstream(&text, &size);
    if (!f) return FALSE;
    CMateHandler& h = theMateHandler;
    // One list per level: filling an inner list must not disturb the outer loop that is still
    // running over its own.
    std::vector<std::string> categories, subCategories, norms, objects;
    h.GetCategories(categories);
    for (const std::string& c : categories) {
        std::fprintf(f, "\nKategorie: %s\n", Translated(c).c_str());
        WriteMaterialProperties(f, h.FindCategoryElement(c, FALSE), "\t");
        h.GetSubCategories(c, subCategories);
        for (const std::string& s : subCategories) {
            std::fprintf(f, "\n\tUnterkategorie: %s\n", Translated(s).c_str());
            WriteMaterialProperties(f, h.FindSubCategoryElement(c, s, FALSE), "\t\t");
            h.GetNorms(c, s, norms);
            for (const std::string& n : norms) {
                std::fprintf(f, "\n\t\tNorm: %s\n", Translated(n).c_str());
                WriteMaterialProperties(f, h.FindNormElement(c, s, n, FALSE), "\t\t\t");
                h.GetObjects(c, s, n, objects);
                for (const std::string& o : objects) {
                    // Object names are printed as stored, while the three levels above go through
                    // the translation.
                    std::fprintf(f, "\n\t\t\tObjekt: %s\n", o.c_str());
                    WriteMaterialProperties(f, h.GetMaterial(c, s, n, o).m_element, "\t\t\t\t");
                }
            }
        }
    }
    // Closing comes first because text and size are final only after the stream is flushed or
    // closed; the buffer may move while it grows.
    const bool listed = std::fclose(f) == 0;
    // The stream's buffer belongs to the caller and comes from malloc, hence free; the owner
    // releases it whether or not the save succeeds.
    const std::unique_ptr<char, void (*)(void*)> owned(text, &std::free);
    return listed && WriteFileAtomic(path, std::string_view(text, size)) ? TRUE : FALSE;
}

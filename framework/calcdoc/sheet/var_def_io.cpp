// The element "vardef" below a position's "input": the current layout ("version" 1.1,
// "entry" children) and the older one ("numOfVars", "var" children with variables and
// headings only), which is always written back in the current layout.
#include <algorithm>

#include "framework/calcdoc/sheet/var_def.h"

namespace {

// The only "vardef" child of the element; 0 when there is none or more than one.
ZVHANDLE SingleVarDef(ZVHANDLE inputElement) {
    const ZVHANDLE first = ZVDOM_FindFirstChild(inputElement, "vardef");
    if (!first || ZVDOM_FindNextChild(first, "vardef")) return 0;
    return first;
}

int SlotCount(ZVHANDLE element, const char* name) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, name), 0, kMaxVarDefSlots));
}

// The stored sheet has slots in either layout.
bool HoldsSlots(ZVHANDLE vardef) {
    return SlotCount(vardef, "numOfEntries") > 0 || SlotCount(vardef, "numOfVars") > 0 ||
           ZVDOM_FindFirstChild(vardef, "entry") || ZVDOM_FindFirstChild(vardef, "var");
}

}  // namespace

void CVarDef::ReadData(ZVHANDLE inputElement) {
    if (!inputElement) return;
    const ZVHANDLE vardef = SingleVarDef(inputElement);
    if (!vardef) return;
    if (ZVDOM_GetDouble(vardef, "version") == 0.0) {
        ReadOldLayout(inputElement);
        return;
    }
    const int count = SlotCount(vardef, "numOfEntries");
    entries.clear();
    entries.resize(static_cast<std::size_t>(count));
    for (ZVHANDLE child = ZVDOM_FindFirstChild(vardef, "entry"); child;
         child = ZVDOM_FindNextChild(child, "entry")) {
        const std::int64_t idx = ZVDOM_GetInt(child, "idx");
        const std::int64_t type = ZVDOM_GetInt(child, "type");
        // A slot outside the list or of no known kind is not read at all: an imported
        // value would otherwise open its source for nothing.
        if (idx < 0 || idx >= count || type < kVariable || type > kTableSum) continue;
        std::unique_ptr<CVarDefEntry> entry = CreateEntry(static_cast<int>(type));
        entry->ReadData(child);
        entries[static_cast<std::size_t>(idx)] = std::move(entry);
    }
    bPageBreak = static_cast<int>(ZVDOM_GetInt(vardef, "bPageBreak"));
}

void CVarDef::ReadOldLayout(ZVHANDLE inputElement) {
    const ZVHANDLE vardef = SingleVarDef(inputElement);
    if (!vardef) return;
    const int count = SlotCount(vardef, "numOfVars");
    entries.clear();
    entries.resize(static_cast<std::size_t>(count));
    for (ZVHANDLE child = ZVDOM_FindFirstChild(vardef, "var"); child;
         child = ZVDOM_FindNextChild(child, "var")) {
        const std::int64_t idx = ZVDOM_GetInt(child, "idx");
        if (idx < 0 || idx >= count) continue;
        std::unique_ptr<CVarDefEntry> entry;
        if (ZVDOM_GetInt(child, "bHeader") != 0) {
            auto header = std::make_unique<CVarDefHeader>();
            header->title = ZVDOM_GetString(child, "name");
            entry = std::move(header);
        } else {
            auto variable = std::make_unique<CVarDefVariable>();
            variable->desc = ZVDOM_GetString(child, "name");
            variable->varName = ZVDOM_GetString(child, "shortName");
            variable->val = ReadCDouble(child, "val");
            variable->unit = ZVDOM_GetString(child, "unit");
            entry = std::move(variable);
        }
        entries[static_cast<std::size_t>(idx)] = std::move(entry);
    }
}

void CVarDef::WriteData(ZVHANDLE inputElement) const {
    if (!inputElement) return;
    // The one stored sheet is written over in place, so that its keys this version does not
    // write (such as "bPrint") stay; several are no sheet and go.
    ZVHANDLE vardef = SingleVarDef(inputElement);
    if (!vardef) ZVDOM_DeleteAllElements(inputElement, "vardef");
    // an empty sheet still prints its page break, so a set one is kept
    if (entries.empty() && !bPageBreak) {
        // a stored sheet that held slots goes with them; one that held none stays as it was
        if (vardef && HoldsSlots(vardef)) {
            ZVDOM_DeleteElement(vardef);
        } else if (vardef && ZVDOM_DoesAttributeExist(vardef, "bPageBreak")) {
            ZVDOM_SetInt(vardef, "bPageBreak", bPageBreak);
        }
        return;
    }
    if (!vardef) vardef = ZVDOM_AddChildElement(inputElement, "vardef");
    // the older layout's keys give way to the current one
    ZVDOM_DeleteAllElements(vardef, "var");
    ZVDOM_DeleteAllElements(vardef, "entry");
    if (ZVDOM_DoesAttributeExist(vardef, "numOfVars")) ZVDOM_DeleteAttr(vardef, "numOfVars");
    ZVDOM_SetDouble(vardef, "version", 1.1);
    ZVDOM_SetInt(vardef, "numOfEntries", static_cast<std::int64_t>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]) continue;
        const ZVHANDLE child = ZVDOM_AddChildElement(vardef, "entry");
        ZVDOM_SetInt(child, "idx", static_cast<std::int64_t>(i));
        entries[i]->WriteData(child);
    }
    ZVDOM_SetInt(vardef, "bPageBreak", bPageBreak);
}

#include "framework/calcdoc/sheet/var_def.h"

#include <algorithm>

CVarDef::CVarDef() = default;

CVarDef::~CVarDef() {
    // The rows go first: their parsers hang below the sheet parser.
    entries.clear();
}

std::unique_ptr<CVarDef::CVarDefEntry> CVarDef::CreateEntry(int type) {
    switch (type) {
        case kVariable:
            return std::make_unique<CVarDefVariable>();
        case kHeader:
            return std::make_unique<CVarDefHeader>();
        case kFormula:
            return std::make_unique<CVarDefFormula>();
        case kText:
            return std::make_unique<CVarDefText>();
        case kPicture:
            return std::make_unique<CVarDefPicture>();
        case kSkizze:
            return std::make_unique<CVarDefSkizze>();
        case kImpVal:
            return std::make_unique<CVarDefImpVal>();
        case kTableSum:
            return std::make_unique<CVarDefTableSum>();
        default:
            return nullptr;
    }
}

void CVarDef::RemoveAll() {
    entries.clear();
    bPageBreak = 0;
    bWarningShown = 0;
}

void CVarDef::ChangeEntryType(int index, int type) {
    if (index < 0 || index >= GetEntryCount()) return;
    std::unique_ptr<CVarDefEntry>& slot = entries[static_cast<std::size_t>(index)];
    // An empty slot has no kind: any valid kind fills it.
    if (slot && slot->type == type) return;
    if (!slot && CreateEntry(type) == nullptr) return;
    slot = CreateEntry(type);
}

void CVarDef::SetEntryCount(int count) {
    count = std::clamp(count, 0, kMaxVarDefSlots);
    entries.resize(static_cast<std::size_t>(count));
}

CVarDef::CVarDefEntry* CVarDef::GetEntry(int index) const {
    if (index < 0 || index >= GetEntryCount()) return nullptr;
    return entries[static_cast<std::size_t>(index)].get();
}

void CVarDef::CollectImpVals(std::vector<CImportData::ImpVal>& values) const {
    values.clear();
    for (const auto& entry : entries)
        if (entry && entry->type == kImpVal)
            values.push_back(static_cast<const CVarDefImpVal&>(*entry).impVal);
}

std::string CVarDef::GetImpValName(const CImportData::ImpVal& value) {
    const std::size_t last = value.varPath.rfind('\\');
    if (last == std::string::npos) return value.varName;
    return value.varPath.substr(0, last + 1) + value.varName;
}

#include "framework/position/module_versions.h"

#include "framework/position/prog_db.h"
#include "platform/win/nocase.h"

namespace {

std::string WithoutZvPrefix(std::string program) {
    for (std::size_t at; (at = program.find("ZV-")) != std::string::npos;) program.erase(at, 3);
    return program;
}

// The first record, in the registry's order, of the program and module codes.
const CProgDB::CProgInfo* FindModule(const CProgDB& registry, const std::string& program,
                                     const std::string& module) {
    CProgDB::POSITION position = registry.GetStartPosition();
    while (position) {
        CProgDB::CProgInfo* record = nullptr;
        registry.GetNextProg(position, record);
        if (record && record->shortProgName == program && record->shortModuleName == module) return record;
    }
    return nullptr;
}

}  // namespace

double GetModuleVersion(const CProgDB& registry, const std::string& program, const std::string& module) {
    const std::string code = EqualsNoCase(program, "MIRBEL Dorvanel") ? program : WithoutZvPrefix(program);
    const CProgDB::CProgInfo* record = FindModule(registry, code, module);
    return record ? record->progVersion : -1.0;
}

double GetModuleVersion(const std::string& program, const std::string& module) {
    return GetModuleVersion(GetProgDB(), program, module);
}

std::string GetModuleVersionDoc(const CProgDB& registry, const std::string& program,
                                const std::string& module) {
    const CProgDB::CProgInfo* record = FindModule(registry, WithoutZvPrefix(program), module);
    return record ? record->versionDoc : std::string();
}

std::string GetModuleVersionDoc(const std::string& program, const std::string& module) {
    return GetModuleVersionDoc(GetProgDB(), program, module);
}

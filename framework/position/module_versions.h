// Version look-ups of the suite's modules in the module registry: the program version and
// the document version text of a program and module pair.
#pragma once

#include <string>

class CProgDB;

// -1.0 when the registry holds no such pair. "ZV-" is removed from the program code
// (except for "MIRBEL Dorvanel").
double GetModuleVersion(const std::string& program, const std::string& module);
double GetModuleVersion(const CProgDB& registry, const std::string& program, const std::string& module);
// "" when the registry holds no such pair.
std::string GetModuleVersionDoc(const std::string& program, const std::string& module);
std::string GetModuleVersionDoc(const CProgDB& registry, const std::string& program,
                                const std::string& module);

// A plain-text listing of the material database, level by level with the properties of
// each level, for checking a database by eye or sending it with a support request.
#pragma once

#include <cstdio>
#include <string>

#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

// One line per property of the element, behind the indent.
void WriteMaterialProperties(std::FILE* file, ZVHANDLE element, const std::string& indent);
// FALSE when the file cannot be written.
BOOL DumpMaterialDatabase(const std::string& path);

// The tree of exported values below a position's "exports": folders ("folder", keyed by
// "desc") hold values ("value", keyed by "desc") or further folders. Every exporter of
// the position writes through this one function, so a value is found where its readers
// look for it and writing it again replaces it.
#pragma once

#include <string>

#include "platform/zvdom/zvdom.h"

// Stores one value below `element`. Each backslash-separated part of `path` before the
// last names a folder (reused when one with that "desc" exists); the last part is not
// stored, the value is keyed by `desc`.
void WriteValueByPath(ZVHANDLE element, const std::string& path, const std::string& desc,
                      const std::string& varName, double value, const std::string& unit);

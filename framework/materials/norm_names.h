// Small answers about the suite's design codes and files: the display name of a design
// code by its number, and the path of a module's template position.
#pragma once

#include <string>

#include "platform/win/win_types.h"

// The name of the design code; the Eurocodes with German annex have a short form.
std::string GetNormName(int code, BOOL bShort);
// "<shared data>/Vorlagen/ZV-<program>[_<module>] Vorbelegung.zvx"; not looked for on disk.
std::string GetTemplatePath(const std::string& program, const std::string& module);

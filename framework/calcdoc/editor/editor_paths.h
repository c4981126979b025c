// Where the editor finds the suite's templates: the shared data folder's template folder,
// which installations spell "Vorlagen" or "vorlagen".
#pragma once

#include <string>

// The shared data folder's template folder followed by `sub` (empty: the folder itself).
std::string SharedTemplatePath(const std::string& sub);

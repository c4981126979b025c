// The settings the query entry keeps, for the writer's own use. Internal to the library.
#pragma once

#include <optional>
#include <string>

// The stored value of a setting ("Vorlage", "Customer0", …), if any.
std::optional<std::string> ReadRtfSetting(const std::string& name);
// The template documents are opened on: the stored "Vorlage", else the installation's.
std::string RtfTemplatePath();

// Case-insensitive comparison of suite texts: folds ASCII letters and the German
// umlauts (Ä/ä, Ö/ö, Ü/ü in UTF-8), the one rule every name comparison uses.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/export.h"

ZEV_API std::string FoldCase(std::string_view text);
ZEV_API bool EqualsNoCase(std::string_view a, std::string_view b);

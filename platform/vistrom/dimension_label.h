// The label of a dimension line. An empty text shows the measured length with the given
// decimals; a text that is one number conversion ("%.1f", "%.0lf cm") shows the length in
// that form; any other text is shown as it stands. The text is never handed to a printf
// function as its format: labels come from position data and translations, and "%s" or
// "%n" in them must print as text.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/export.h"

ZEV_API std::string DimensionLabel(std::string_view text, double length, int decimals);

// What a printf format asks of its arguments, so that a format from a translation catalogue
// is used only when it fits the arguments the code passes with the original.
#pragma once

#include <string>
#include <string_view>

// The format's conversions in order, each as written after its '%' (flags, width,
// precision, length and letter) and closed by '|': "%-8.3lf|%*d" gives "-8.3lf|*d|", "%%"
// gives "%|", a '%' at the very end "?|".
std::string FormatSignature(std::string_view format);
// The translation when its signature is the original's, else the original.
std::string FittingTranslation(const std::string& original, std::string translated);

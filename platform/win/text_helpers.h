// Small text helpers that the stand-ins and the framework share: cutting blanks off both
// ends and reading hex digits (RTF escapes, escaped XML names).
#pragma once

#include <string>
#include <string_view>

#include "platform/win/export.h"

// The text without the characters of `blanks` at either end; "" when nothing else is left.
// Each caller names its blanks: some texts keep line breaks that others cut.
ZEV_API std::string Trim(std::string_view text, std::string_view blanks);
// The value of a hex digit (0-9, a-f, A-F); -1 for any other character.
ZEV_API int HexDigitValue(char c);

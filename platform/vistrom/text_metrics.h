// Text widths of the graphs. Callers centre and align their labels with these widths, so
// they are computed from a fixed table of character advances, independent of the fonts a
// machine has; the pictures stretch every drawn text to exactly this width.
#pragma once

#include <string_view>

#include "platform/win/export.h"

// Advance of one character as a fraction of the text height.
ZEV_API double CharAdvance(char32_t c);
// Width of the UTF-8 text at the given height in drawing units; 0 for an empty text or a
// height that is not above 0.
ZEV_API double GraphTextWidth(double height, std::string_view text);

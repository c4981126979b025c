// How wide the text of a table cell is set, so that the table writer can give a column the
// width its text needs. The widths are those of a wide sans-serif face (DejaVu Sans, which a
// reader without Arial sets the documents in; Arial itself is narrower), so a column wide
// enough here is wide enough in either.
#pragma once

#include <string_view>
#include <vector>

#include "platform/win/export.h"

// Advance of a character in thousandths of an em, regular or bold; characters beyond
// Latin-1 count as a full em.
ZEV_API int RtfCharWidth(char32_t c, bool bold);

// The narrowest width in twips that the RTF of a cell (its paragraph start and text) is set
// in without a break inside a word or between a number and its unit: its widest word, or
// the whole line of a paragraph that gives a number with a unit ("= 1.99 N/mm²"). The
// fonts are those of the document's font table that use the Symbol character set.
int RtfCellTextNeed(std::string_view cellRtf, const std::vector<int>& symbolFonts);

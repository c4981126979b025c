// Reads RTF into the document model. It reads what the suite writes and receives (the
// calculation documents, templates, stored rich text, the control's own output): tables
// of fonts, colours and styles, paragraphs with their format (styles, alignment, indents,
// spacing, line spacing, tab stops, numbering), character formats, tables with their row
// definitions, pictures and embedded objects (kept as their RTF text), \uN with its
// fallback and \'hh (Windows-1252, or byte codes under a Symbol font). Raw bytes of 0x80
// and above read as UTF-8 where they form a sequence, else as single bytes. Unknown
// destinations and control words are skipped. Bad RTF gives a partial document, never a
// crash: group depth is limited, numbers are clamped, unbalanced braces end at the end of
// the input.
#pragma once

#include <string_view>

#include "platform/richedit/rich_document.h"
#include "platform/win/export.h"

ZEV_API RichDocument ReadRtf(std::string_view rtf);

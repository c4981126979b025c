// The header tables of the calculation document's RTF at work: its colour, font and
// style references renumbered onto the output template's tables before its body goes
// into an output document, colours read as RGB values, and fonts replaced.
#pragma once

#include <string>
#include <vector>

#include "framework/calcdoc/wevo/rtf_chunk_buffer.h"
#include "platform/win/win_types.h"

// Prepares chunk 0 to be appended as raw RTF to an output document opened on the template
// file: references renumbered onto the template's colour, font and style entries (by key;
// the missing ones are added under free numbers), the header cut off, hidden-text and
// page-break markers turned into RTF, wave underlines dropped, table rows kept together
// and the closing brace removed. The entries added to the template's tables lead the text
// as the group kRtfHeaderTablesGroup (platform/rtfx), from which the RTF library adds them
// to the output's header. A template that cannot be read raises CFileException before the
// buffer changes.
void MergeRtfWithTemplate(const std::string& templatePath, CRtfChunkBuffer& rtf);

// Renumbers, in chunk 0, the number behind every occurrence of the control word: a number
// equal to oldNumbers[i] becomes newNumbers[i] (the last such i), all in one pass.
// Occurrences within [protStart, protEnd] stay (-1: nothing protected).
void RenumberControlWords(const std::vector<int>& oldNumbers, const std::vector<int>& newNumbers,
                          const std::string& controlWord, CRtfChunkBuffer& rtf, int protStart, int protEnd);

// Appends one RGB value per entry of the colour table of chunk 0 (none without a table).
void ReadColorTable(const CRtfChunkBuffer& rtf, std::vector<DWORD>& colors);
// The position of the last colour entry equal to the colour; 1 when there is none.
int GetColorIndex(const CRtfChunkBuffer& rtf, DWORD color);

// Gives every font but Symbol the face "gill sans MT".
void ReplaceNonSymbolFonts(CRtfChunkBuffer& rtf);

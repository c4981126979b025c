// Writes the document model as RTF, the way the RichEdit control streams it out (and the
// Rich Textbox saves it). The suite's own RTF code reads this text, so its shape is fixed:
//   - the header "{\rtf1\ansi\ansicpg1252\deff0" with the font table (one entry per face,
//     the default font first, \fcharset2 for Symbol), the colour table whose first entry is
//     empty (colour 0 = automatic), the style sheet when paragraphs use styles ("Normal",
//     "heading 1" …), the group "{\*\generator Msftedit 5.41.15.1503;}", "\viewkind4\uc1";
//   - every paragraph ends with "\par\r\n"; a change of a run's format writes only what
//     changed: \fN, \fsN, \cfN (\cf0 for automatic), \cbN, \b, \i, \ul, \ulwave, \ulnone,
//     \sub, \super, \nosupersub, \v and their 0 forms;
//   - a paragraph whose format differs from the one before starts with \pard and its words;
//   - table rows as \trowd, the row's kept words, the cell words and \cellxN of each cell,
//     \pard\intbl, the cells' text each ended by \cell, and \row;
//   - ASCII text as it is (\\, \{, \} escaped), Symbol-font codes and Windows-1252
//     characters above 127 as \'xx, everything else as \uN?;
//   - pictures and objects as their RTF text.
// The same document always gives the same text, and reading the text back and writing it
// again gives it once more.
#pragma once

#include <string>

#include "platform/richedit/rich_document.h"
#include "platform/win/export.h"
#include "platform/win/win_types.h"

// The face written for a document that has no font at all.
inline constexpr const char* kRichFallbackFace = "Arial";

// The whole document; with `lastMark` FALSE the last paragraph is written without its
// "\par".
ZEV_API std::string WriteRichRtf(const RichDocument& doc, bool lastMark = true);
// A range of the story (rich_story.h): the paragraph marks inside it are written, the
// last paragraph's only when the range covers it.
ZEV_API std::string WriteRichRtfRange(const RichDocument& doc, LONG from, LONG to);

// The story of a RichEdit control over the document model: character positions, the plain
// text, and replacing a range by other content. Positions count characters (a byte that is
// not UTF-8 counts as one, a picture as one) and one paragraph mark behind every paragraph,
// the paragraphs of table cells included. The last paragraph's mark is the story's final
// mark, which no replacement removes: an empty story has length 1. A story ends with a
// paragraph, never with a table.
#pragma once

#include <string>
#include <string_view>

#include "platform/richedit/rich_document.h"
#include "platform/win/export.h"
#include "platform/win/win_types.h"

// Gives the document the final paragraph a story needs (after a table, or when empty).
ZEV_API void NormalizeStory(RichDocument& doc);
// The number of positions, final mark included.
ZEV_API LONG StoryLength(const RichDocument& doc);
// The text with "\r\n" between paragraphs and none after the last; hidden text included,
// a picture as U+FFFC.
ZEV_API std::string StoryText(const RichDocument& doc);
// Plain text as a story: one paragraph per line ("\r\n", "\r" or "\n" end a line), every
// character in `format`.
ZEV_API RichDocument PlainTextStory(std::string_view text, const RichCharFormat& format = {});
// The format typing at the position would take: that of the character before it in its
// paragraph, else of the paragraph's first run.
ZEV_API RichCharFormat FormatAt(const RichDocument& doc, LONG position);
// Replaces the range by the body of `content` and returns the position behind what was
// inserted. The content's first paragraph continues the text before the range and its last
// paragraph takes the text after it; a merged paragraph keeps the existing paragraph's
// alignment and style only where existing text stays in it. Fonts, colours and pictures of
// the content join the document's tables (equal entries are shared). A range end inside a
// table moves to the table's edge, so tables are replaced whole or not at all.
ZEV_API LONG ReplaceStoryRange(RichDocument& doc, LONG from, LONG to, RichDocument content);
// Replaces the range by plain text in the format typing at the range's start would take.
ZEV_API LONG ReplaceStoryRangeByText(RichDocument& doc, LONG from, LONG to, std::string_view text);

// The story of a RichEdit control over the document model: character positions, the plain
// text, copying and replacing a range, and formats over a range. Positions count
// characters (a byte that is not UTF-8 counts as one, a picture or object as one) and one
// paragraph mark behind every paragraph, the paragraphs of table cells included. The last
// paragraph's mark is the story's final mark, which no replacement removes: an empty story
// has length 1. A story ends with a paragraph, never with a table.
//
// Tables: a range inside one cell works on that cell's text; a range that leaves its cell
// is widened to whole rows, so rows are copied and replaced whole.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/richedit/rich_document.h"
#include "platform/win/export.h"
#include "platform/win/win_types.h"

// Gives the document the final paragraph a story needs (after a table, or when empty).
ZEV_API void NormalizeStory(RichDocument& doc);
// The number of positions, final mark included.
ZEV_API LONG StoryLength(const RichDocument& doc);
// The text with "\r\n" between paragraphs and none after the last; hidden text included,
// a picture or object as U+FFFC.
ZEV_API std::string StoryText(const RichDocument& doc);
// The text of a range in the same form: "\r\n" for every paragraph mark inside it.
ZEV_API std::string StoryRangeText(const RichDocument& doc, LONG from, LONG to);
// One code point per position: '\r' for a paragraph mark, U+FFFC for a picture or object,
// a byte that is not UTF-8 as itself. With `symbol`, also whether each position's
// character is in a Symbol-charset font.
ZEV_API std::u32string StoryCharacters(const RichDocument& doc, std::vector<bool>* symbol = nullptr);
// Where each paragraph starts, in order, and last the story length.
ZEV_API std::vector<LONG> ParagraphStarts(const RichDocument& doc);
// Plain text as a story: one paragraph per line ("\r\n", "\r" or "\n" end a line), every
// character in `format`.
ZEV_API RichDocument PlainTextStory(std::string_view text, const RichCharFormat& format = {});
// The format typing at the position would take: that of the character before it in its
// paragraph, else of the paragraph's first run.
ZEV_API RichCharFormat FormatAt(const RichDocument& doc, LONG position);
// The same, but nothing for a paragraph without text.
ZEV_API std::optional<RichCharFormat> TextFormatAt(const RichDocument& doc, LONG position);
// The range as the operations below use it: ordered, within the story, and widened to
// whole table rows when its ends are not in one cell.
ZEV_API std::pair<LONG, LONG> SnapStoryRange(const RichDocument& doc, LONG from, LONG to);
// The range as a document of its own, with the document's tables. A range that ends
// behind a paragraph mark (the final one included) gives a document whose last paragraph
// has its mark (endsWithParagraphMark); a range inside one cell gives plain paragraphs.
ZEV_API RichDocument CopyStoryRange(const RichDocument& doc, LONG from, LONG to);
// Replaces the range by the body of `content` and returns the position behind what was
// inserted. The content's first paragraph continues the text before the range and its last
// paragraph takes the text after it; a merged paragraph keeps the existing paragraph's
// alignment and style only where existing text stays in it. When the content ends with a
// paragraph mark, that mark is inserted too, unless only the story's final mark follows the
// range: then it becomes the final mark. Fonts, colours, styles, pictures and objects of
// the content join the document's tables (equal entries are shared). Content put into a
// table cell loses its own tables: their cells' paragraphs go into the cell.
ZEV_API LONG ReplaceStoryRange(RichDocument& doc, LONG from, LONG to, RichDocument content);
// Replaces the range by plain text in the format typing at the range's start would take.
ZEV_API LONG ReplaceStoryRangeByText(RichDocument& doc, LONG from, LONG to, std::string_view text);
// The same in a given format (its font and colours are the document's).
ZEV_API LONG ReplaceStoryRangeByText(RichDocument& doc, LONG from, LONG to, std::string_view text,
                                     const RichCharFormat& format);
// The format of every character (picture, object) in the range, in order; marks have none.
ZEV_API void ForEachCharFormatIn(const RichDocument& doc, LONG from, LONG to,
                                 const std::function<void(const RichCharFormat&)>& visit);
// Changes the format of every character in the range.
ZEV_API void ChangeCharFormats(RichDocument& doc, LONG from, LONG to,
                               const std::function<void(RichCharFormat&)>& change);
// Every paragraph the range touches: the one holding `from` and each one that starts
// before `to`.
ZEV_API void ForEachParagraphIn(RichDocument& doc, LONG from, LONG to,
                                const std::function<void(RichParagraph&)>& visit);
ZEV_API void ForEachParagraphIn(const RichDocument& doc, LONG from, LONG to,
                                const std::function<void(const RichParagraph&)>& visit);

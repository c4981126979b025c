// The rich-text document model: what an RTF text holds once read — its font, colour and
// style tables, title and page numbering, page header, and a body of paragraphs and tables
// whose text runs carry their character format. Pictures are kept with their kind, sizes
// and data. Text is UTF-8; text in a Symbol-charset font keeps its byte codes as the
// characters U+0000..U+00FF. Positions and replacing text are in rich_story.h; the
// writing side of the RichEdit control is not built yet.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/win/export.h"

struct RichFontEntry {
    int number = 0;
    std::string name;
    int charset = 0;  // 2: Symbol
};

struct RichColorEntry {
    bool automatic = true;  // an entry without components
    int red = 0, green = 0, blue = 0;
};

struct RichStyleEntry {
    int number = 0;
    std::string name;
};

struct RichCharFormat {
    int font = -1;  // -1: the document's default font
    int size = 24;  // half points
    bool bold = false, italic = false, underline = false, hidden = false;
    int script = 0;  // -1 subscript, 1 superscript
    int color = 0;   // 0: automatic
    bool operator==(const RichCharFormat&) const = default;
};

struct RichPicture {
    std::string kind;                   // "emfblip", "pngblip", "jpegblip", "dibitmap", "wmetafile", …
    int width = 0, height = 0;          // \picw, \pich
    int goalWidth = 0, goalHeight = 0;  // \picwgoal, \pichgoal (twips)
    std::string data;                   // the picture's bytes
};

struct RichRun {
    std::string text;
    RichCharFormat format;
    int picture = -1;  // index into RichDocument::pictures for a picture run
};

struct ZEV_API RichParagraph {
    int style = 0;
    char align = 'l';  // l, c, r, j
    bool pageBreakBefore = false;
    std::vector<RichRun> runs;

    std::string Text() const;
    // True when every character of the text is bold (false for an empty paragraph).
    bool IsBold() const;
    // The format of the run that holds the text's first occurrence of the piece, if any.
    std::optional<RichCharFormat> FormatOf(const std::string& piece) const;
    int PictureCount() const;
};

struct ZEV_API RichCell {
    std::vector<RichParagraph> paragraphs;
    std::string Text() const;  // paragraphs joined by "\n"
};

struct RichRow {
    std::vector<int> boundaries;  // \cellx, twips
    bool header = false;          // \trhdr
    bool keep = false;            // \trkeep
    std::vector<int> shading;     // \clcbpat of each cell, 0 when none
    std::vector<int> topBorder;   // width of each cell's top border, 0 when none
    std::string definition;       // the row-definition words as written
    std::vector<RichCell> cells;
};

struct RichTable {
    std::vector<RichRow> rows;
};

using RichBlock = std::variant<RichParagraph, RichTable>;

struct ZEV_API RichDocument {
    std::vector<RichFontEntry> fonts;
    std::vector<RichColorEntry> colors;
    std::vector<RichStyleEntry> styles;
    std::string title;
    std::optional<int> pageNumberStart;  // \pgnstarts
    bool pageNumberRestart = false;
    std::vector<RichParagraph> pageHeader;
    std::vector<RichBlock> body;
    std::vector<RichPicture> pictures;
    int defaultFont = 0;   // \deff: the font of runs whose font is -1
    bool balanced = true;  // every group was closed and nothing followed the outer group

    const RichFontEntry* Font(int number) const;
    const RichStyleEntry* Style(int number) const;
    std::optional<RichColorEntry> Color(int index) const;
    // The body's paragraphs outside tables, and its tables, in order.
    std::vector<const RichParagraph*> Paragraphs() const;
    std::vector<const RichTable*> Tables() const;
    // The whole text in reading order: paragraphs and cells each on a line.
    std::string PlainText() const;
};

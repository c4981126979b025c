// The rich-text document model: what an RTF text holds once read — its font, colour and
// style tables, title and page numbering, page header, and a body of paragraphs and tables
// whose text runs carry their character format. Paragraphs carry their format (alignment,
// indents, spacing, line spacing, tab stops, numbering, style); table rows keep their
// definition words as written. Pictures are kept with their kind, sizes and data, and
// embedded objects as their RTF text; each counts as one character. Text is UTF-8; text
// in a Symbol-charset font keeps its byte codes as the characters U+0000..U+00FF.
// Positions and range operations are in rich_story.h, the writer in rich_rtf_writer.h.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/win/export.h"

struct RichFontEntry {
    int number = 0;
    std::string name;
    int charset = 0;     // 2: Symbol
    std::string family;  // "roman", "swiss", … as in \froman; empty: nil
    int pitch = -1;      // \fprq, -1: not given
};

struct RichColorEntry {
    bool automatic = true;  // an entry without components
    int red = 0, green = 0, blue = 0;
};

struct RichStyleEntry {
    int number = 0;
    std::string name;
};

enum RichUnderline : unsigned char { RichUnderlineNone = 0, RichUnderlineSingle = 1, RichUnderlineWave = 2 };

struct RichCharFormat {
    int font = -1;  // -1: the document's default font
    int size = 24;  // half points
    bool bold = false, italic = false;
    RichUnderline underline = RichUnderlineNone;
    bool hidden = false;
    int script = 0;     // -1 subscript, 1 superscript
    int color = 0;      // colour table index; 0: automatic
    int backColor = 0;  // colour table index; 0: none
    bool operator==(const RichCharFormat&) const = default;
};

// Paragraph numbering with the values of the RichEdit paragraph format.
struct RichNumbering {
    int kind = 0;       // 0 none, 1 bullet, 2 arabic, 3 a b c, 4 A B C, 5 i ii iii, 6 I II III
    int style = 0x300;  // 0 "1)", 0x100 "(1)", 0x200 "1.", 0x300 "1"
    int tab = 0;        // twips
    int start = 1;
    bool operator==(const RichNumbering&) const = default;
};

struct RichPicture {
    std::string kind;                   // "emfblip", "pngblip", "jpegblip", "dibitmap", "wmetafile", …
    int width = 0, height = 0;          // \picw, \pich
    int goalWidth = 0, goalHeight = 0;  // \picwgoal, \pichgoal (twips)
    std::string data;                   // the picture's bytes
    std::string rtf;                    // the whole {\pict …} group as read, written back as it is
};

struct RichRun {
    std::string text;
    RichCharFormat format;
    int picture = -1;  // index into RichDocument::pictures for a picture run
    int object = -1;   // index into RichDocument::objects for an embedded object
};

struct ZEV_API RichParagraph {
    int style = 0;
    char align = 'l';  // l, c, r, j
    bool pageBreakBefore = false;
    int leftIndent = 0;   // \li, twips
    int firstIndent = 0;  // \fi: the first line, relative to the left indent
    int rightIndent = 0;  // \ri
    int spaceBefore = 0, spaceAfter = 0;
    int lineRule = 0;       // 0 single, 1 one and a half, 2 double, 3 at least, 4 exactly, 5 multiple
    int lineValue = 0;      // rules 3 and 4: twips; rule 5: twentieths of a line
    std::vector<int> tabs;  // twips, at most 32
    RichNumbering numbering;
    std::vector<RichRun> runs;

    std::string Text() const;
    // True when every character of the text is bold (false for an empty paragraph).
    bool IsBold() const;
    // The format of the run that holds the text's first occurrence of the piece, if any.
    std::optional<RichCharFormat> FormatOf(const std::string& piece) const;
    int PictureCount() const;
    // The same paragraph format (everything but the runs).
    bool SameFormat(const RichParagraph& other) const;
};

struct ZEV_API RichCell {
    std::vector<RichParagraph> paragraphs;
    std::string Text() const;  // paragraphs joined by "\n"
};

struct RichRow {
    std::vector<int> boundaries;           // \cellx, twips
    bool header = false;                   // \trhdr
    bool keep = false;                     // \trkeep
    std::vector<int> shading;              // \clcbpat of each cell, 0 when none
    std::vector<int> topBorder;            // width of each cell's top border, 0 when none
    std::string definition;                // the row-definition words as written, \trowd and \cellx included
    std::string rowFormat;                 // the row's own words between \trowd and the first cell word
    std::vector<std::string> cellFormats;  // the cell words written before each \cellx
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
    std::vector<std::string> objects;  // embedded objects: their {\object …} groups as read
    int defaultFont = 0;               // \deff: the font of runs whose font is -1
    bool balanced = true;              // every group was closed and nothing followed the outer group
    // The last paragraph was closed by \par (its mark belongs to the text), not by the end
    // of the input or the story.
    bool endsWithParagraphMark = false;

    const RichFontEntry* Font(int number) const;
    const RichStyleEntry* Style(int number) const;
    std::optional<RichColorEntry> Color(int index) const;
    // The body's paragraphs outside tables, and its tables, in order.
    std::vector<const RichParagraph*> Paragraphs() const;
    std::vector<const RichTable*> Tables() const;
    // The whole text in reading order: paragraphs and cells each on a line.
    std::string PlainText() const;
};

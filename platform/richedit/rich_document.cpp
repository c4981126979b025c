/*
 * Read-only queries over the rich-text model: text is joined upwards from runs through paragraphs
 * and cells to the document, and table entries are looked up by number or index. Nothing is
 * cached, so each call walks the current content. Returned pointers refer into the document's own
 * vectors and last only while those are unchanged.
 */
#include "platform/richedit/rich_document.h"

std::string RichParagraph::Text() const {
    std::string text;
    for (const RichRun& run : runs) text += run.text;
    return text;
}

// Runs without text are skipped, so a stray unformatted empty run does not spoil a bold paragraph.
bool RichParagraph::IsBold() const {
    bool any = false;
    for (const RichRun& run : runs) {
        if (run.text.empty()) continue;
        if (!run.format.bold) return false;
        any = true;
    }
    return any;
}

// The search runs over the joined text, so a piece may span runs; the run where it starts decides.
// With runs "ab" and "cd", "bc" is found at 1 and takes the first format, "cd" at 2 takes the
// second.
std::optional<RichCharFormat> RichParagraph::FormatOf(const std::string& piece) const {
    const size_t at = Text().find(piece);
    if (at == std::string::npos) return std::nullopt;
    size_t offset = 0;
    for (const RichRun& run : runs) {
        if (at < offset + run.text.size()) return run.format;
        offset += run.text.size();
    }
    return std::nullopt;
}

int RichParagraph::PictureCount() const {
    int count = 0;
    for (const RichRun& run : runs) count += run.picture >= 0 ? 1 : 0;
    return count;
}

bool RichParagraph::SameFormat(const RichParagraph& o) const {
    // Fields are compared one by one, so a new paragraph format field must be added here or
    // differences in it go unnoticed.
    return style == o.style && align == o.align && pageBreakBefore == o.pageBreakBefore &&
           leftIndent == o.leftIndent && firstIndent == o.firstIndent && rightIndent == o.rightIndent &&
           spaceBefore == o.spaceBefore && spaceAfter == o.spaceAfter && lineRule == o.lineRule &&
           lineValue == o.lineValue && tabs == o.tabs && numbering == o.numbering;
}

std::string RichCell::Text() const {
    std::string text;
    for (size_t i = 0; i < paragraphs.size(); ++i) text += (i ? "\n" : "") + paragraphs[i].Text();
    return text;
}

// The number is the entry's own, not its position in the vector; if it occurs twice, the first
// entry wins.
const RichFontEntry* RichDocument::Font(int number) const {
    for (const RichFontEntry& font : fonts) {
        if (font.number == number) return &font;
    }
    return nullptr;
}

const RichStyleEntry* RichDocument::Style(int number) const {
    for (const RichStyleEntry& style : styles) {
        if (style.number == number) return &style;
    }
    return nullptr;
}

// Colours, unlike fonts and styles, are addressed by position.
std::optional<RichColorEntry> RichDocument::Color(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= colors.size()) return std::nullopt;
    return colors[static_cast<size_t>(index)];
}

std::vector<const RichParagraph*> RichDocument::Paragraphs() const {
    std::vector<const RichParagraph*> out;
    for (const RichBlock& block : body) {
        if (const auto* paragraph = std::get_if<RichParagraph>(&block)) out.push_back(paragraph);
    }
    return out;
}

std::vector<const RichTable*> RichDocument::Tables() const {
    std::vector<const RichTable*> out;
    for (const RichBlock& block : body) {
        if (const auto* table = std::get_if<RichTable>(&block)) out.push_back(table);
    }
    return out;
}

std::string RichDocument::PlainText() const {
    std::string text;
    for (const RichBlock& block : body) {
        if (const auto* paragraph = std::get_if<RichParagraph>(&block)) {
            text += paragraph->Text() + "\n";
            continue;
        }
        // A block that is not a paragraph must be a table here; std::get would throw for any
        // further kind added to RichBlock.
        for (const RichRow& row : std::get<RichTable>(block).rows) {
            for (const RichCell& cell : row.cells) text += cell.Text() + "\n";
        }
    }
    return text;
}

// How a word processor sets the text of a table cell read back from a document: each
// paragraph's words, at the widths of the writer's font metrics, filled greedily into the
// cell's width. Tells what does not read right: a word wider than the cell (the reader breaks
// it inside) and a line that ends between a number and its unit.
#pragma once

#include <string>
#include <vector>

#include "platform/richedit/rich_document.h"
#include "platform/rtfx/rtf_text_width.h"

namespace cell_fit {

constexpr int kCellGap = 57;  // the writer's \trgaph, left and right of the text

struct Word {
    std::string text;
    long width = 0;  // hundredths of a twip
    // the width up to and with an abbreviation's hyphen (".-"), where a word processor may
    // break the word; -1 where it has none
    long abbreviationHyphen = -1;
};

// The UTF-8 text's characters.
inline std::vector<char32_t> Characters(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? c : c & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// The paragraph's words (split at blanks) with their widths and the blank's width after each.
inline std::vector<Word> Words(const RichDocument& doc, const RichParagraph& paragraph,
                               std::vector<long>& blanks) {
    std::vector<Word> words(1);
    blanks.assign(1, 0);
    for (const RichRun& run : paragraph.runs) {
        if (run.format.hidden || run.picture >= 0) continue;
        const RichFontEntry* font = doc.Font(run.format.font < 0 ? doc.defaultFont : run.format.font);
        const bool symbol = font && font->charset == 2;
        for (const char32_t c : Characters(run.text)) {
            const int em = symbol ? 700
                                  : RtfCharWidth(c == 0xA0     ? ' '
                                                 : c == 0x2011 ? '-'
                                                               : c,
                                                 run.format.bold);
            const long width = static_cast<long>(em) * run.format.size * (run.format.script != 0 ? 2 : 3) / 3;
            if (c == ' ' || c == '\t') {
                if (!words.back().text.empty()) {
                    words.emplace_back();
                    blanks.push_back(0);
                }
                if (words.size() >= 2) blanks[words.size() - 2] += width;  // the blank after the last word
                continue;
            }
            char utf8[5] = {};
            if (c < 0x80) {
                utf8[0] = static_cast<char>(c);
            } else if (c < 0x800) {
                utf8[0] = static_cast<char>(0xC0 | (c >> 6));
                utf8[1] = static_cast<char>(0x80 | (c & 0x3F));
            } else {
                utf8[0] = static_cast<char>(0xE0 | (c >> 12));
                utf8[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                utf8[2] = static_cast<char>(0x80 | (c & 0x3F));
            }
            Word& word = words.back();
            if (c == '-' && word.abbreviationHyphen < 0 && word.text.ends_with('.'))
                word.abbreviationHyphen = word.width + width;
            word.text += utf8;
            word.width += width;
        }
    }
    if (words.back().text.empty()) {
        words.pop_back();
        blanks.pop_back();
    }
    return words;
}

inline bool EndsWithDigit(const std::string& word) {
    return !word.empty() && word.back() >= '0' && word.back() <= '9';
}

inline bool StartsUnit(const std::string& word) {
    if (word.empty()) return false;
    const unsigned char c = static_cast<unsigned char>(word[0]);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '%' || c >= 0xC2;
}

// Whether a word processor breaks the word after its abbreviation's hyphen ("Verb.-" | "m."):
// the word does not fit on the line's rest while its part up to the hyphen does, or it is
// wider than the cell. Of an abbreviation cut so, the piece on the next line reads as nothing.
inline bool BrokenAtAbbreviation(const Word& word, long line, long blank, long room) {
    if (word.abbreviationHyphen < 0 || word.abbreviationHyphen >= static_cast<long>(word.width)) return false;
    const long start = line < 0 ? 0 : line + blank;
    return start + word.width > room && start + word.abbreviationHyphen <= room;
}

// What does not read right when the paragraph is set in a cell of the given width (twips, the
// cell's text area and gaps): each fault a line of its own; empty when it reads right.
inline std::string Faults(const RichDocument& doc, const RichParagraph& paragraph, int cellWidth) {
    const long room = static_cast<long>(cellWidth - 2 * kCellGap) * 100;
    std::vector<long> blanks;
    const std::vector<Word> words = Words(doc, paragraph, blanks);
    std::string faults;
    long line = -1;  // the width set on the current line, -1 before its first word
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].width > room) faults += "word broken: " + words[i].text + "\n";
        const long blank = i > 0 ? blanks[i - 1] : 0;
        if (BrokenAtAbbreviation(words[i], line, blank, room))
            faults += "abbreviation broken at its hyphen: " + words[i].text + "\n";
        if (line >= 0 && line + blank + words[i].width > room) {
            if (EndsWithDigit(words[i - 1].text) && StartsUnit(words[i].text))
                faults += "unit on a line of its own: " + words[i - 1].text + " | " + words[i].text + "\n";
            line = -1;
        }
        line = line < 0 ? words[i].width : line + blank + words[i].width;
    }
    return faults;
}

}  // namespace cell_fit

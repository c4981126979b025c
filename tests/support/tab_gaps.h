// Where a word processor sets the tabs of a document's paragraphs (a legend's symbol, a tab, its
// meaning): at the paragraph's next tab stop past the text before it, its own or else one of
// the default spacing. A text before a tab that reaches nearly to that stop runs into the
// text after it ("s rel,v,90,d Auslastung" read as one): the blank a tab leaves is at least two
// blanks wide. Widths are those of the writer's font metrics (`RtfCharWidth`).
#pragma once

#include <regex>
#include <string>
#include <vector>

#include "platform/richedit/rich_document.h"
#include "platform/rtfx/rtf_text_width.h"
#include "tests/support/rtf_cell_fit.h"

namespace tab_gaps {

// The default tab spacing of the RTF (\deftab), 720 twips where it gives none.
inline int DefaultTab(const std::string& rtf) {
    std::smatch m;
    static const std::regex deftab("\\\\deftab([0-9]+)");
    if (std::regex_search(rtf, m, deftab)) {
        const int twips = std::stoi(m[1]);
        if (twips > 0) return twips;
    }
    return 720;
}

// The tab stop the text before a tab (ending at `x`) sets the text after it at.
inline long NextStop(const RichParagraph& paragraph, long x, int defaultTab) {
    long stop = -1;
    for (int t : paragraph.tabs)
        if (100L * t > x && (stop < 0 || 100L * t < stop)) stop = 100L * t;
    return stop >= 0 ? stop : (x / (100L * defaultTab) + 1) * 100L * defaultTab;
}

// The paragraph's text when the text after a tab stands less than two blanks after the text
// before it, or where that text ends so near a stop (within a blank, either side) that a
// reader's face, a little narrower or wider than these widths, sets the text after a single tab
// at another stop; "" when every tab leaves room.
inline std::string RunTogether(const RichDocument& doc, const RichParagraph& paragraph, int defaultTab) {
    const long start = 100L * (paragraph.leftIndent + paragraph.firstIndent);  // hundredths of a twip
    long x = start;
    long end = -1;  // where the text before the current row of tabs ends
    int tabs = 0;   // in the current row
    long blank = 0;
    for (const RichRun& run : paragraph.runs) {
        if (run.format.hidden || run.picture >= 0) continue;
        const RichFontEntry* font = doc.Font(run.format.font < 0 ? doc.defaultFont : run.format.font);
        const bool symbol = font && font->charset == 2;
        for (const char32_t c : cell_fit::Characters(run.text)) {
            if (c == '\t') {
                if (tabs++ == 0) end = x;
                x = NextStop(paragraph, x, defaultTab);
                continue;
            }
            if (tabs > 0 && end > start) {
                const long before = NextStop(paragraph, end - blank, defaultTab);
                if (x - end < 2 * blank || (tabs == 1 && before < end + blank && before != x))
                    return paragraph.Text();
            }
            tabs = 0;
            const int em = symbol ? 700 : RtfCharWidth(c == 0xA0 ? ' ' : c, run.format.bold);
            x += static_cast<long>(em) * run.format.size * (run.format.script != 0 ? 2 : 3) / 3;
            blank = static_cast<long>(RtfCharWidth(' ', false)) * run.format.size;
        }
    }
    return "";
}

// The paragraphs outside tables whose texts run together at a tab, one a line.
inline std::string Findings(const RichDocument& doc, int defaultTab) {
    std::string findings;
    for (const RichParagraph* paragraph : doc.Paragraphs()) {
        const std::string text = RunTogether(doc, *paragraph, defaultTab);
        if (!text.empty()) findings += "texts run together at a tab: " + text + "\n";
    }
    return findings;
}

}  // namespace tab_gaps

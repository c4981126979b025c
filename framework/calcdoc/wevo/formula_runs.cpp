#include "framework/calcdoc/wevo/formula_runs.h"

#include <algorithm>
#include <map>

#include "framework/calcdoc/wevo/formula_text.h"
#include "framework/calcdoc/wevo/rtf_header_tables.h"
#include "framework/calcdoc/wevo/rtf_table_map.h"
#include "framework/calcdoc/wevo/rtf_text_scan.h"
#include "framework/helpers/text_list_helpers.h"

namespace {

constexpr std::string_view kParagraphEnd = "\\par\r\n";

long long Magnitude(int value) {
    return value < 0 ? -static_cast<long long>(value) : value;
}

// The first index whose magnitude exceeds x; kRtfNoPos when there is none. All entries but the
// last (the text's end) ascend.
std::size_t FirstIndexAbove(const std::vector<int>& switches, long long x) {
    if (switches.empty()) return kRtfNoPos;
    const auto prefixEnd = switches.end() - 1;
    const auto it =
        std::partition_point(switches.begin(), prefixEnd, [x](int v) { return Magnitude(v) <= x; });
    if (it != prefixEnd) return static_cast<std::size_t>(it - switches.begin());
    return Magnitude(switches.back()) > x ? switches.size() - 1 : kRtfNoPos;
}

// The next control word at or after a position that only grows: one search per match.
class ForwardFinder {
public:
    ForwardFinder(std::string_view text, std::string_view word) : m_text(text), m_word(word) {}
    std::size_t From(std::size_t from) {
        if (!m_searched || (m_found != kRtfNoPos && m_found < from)) {
            m_found = FindControlWord(m_text, m_word, from);
            m_searched = true;
        }
        return m_found;
    }

private:
    std::string_view m_text, m_word;
    std::size_t m_found = kRtfNoPos;
    bool m_searched = false;
};

std::string LowerKey(std::string key) {
    std::erase(key, '_');
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    }
    return key;
}

struct DocumentFonts {
    std::map<int, bool> symbolByNumber;  // the first entry of each number: is it Symbol
    int symbolFont = -1, arialFont = -1;
    int end = -1;  // the font table's end, -1 without one

    bool IsSymbol(long long number) const {
        const auto it = symbolByNumber.find(static_cast<int>(number));
        return it != symbolByNumber.end() && it->second;
    }
};

DocumentFonts ReadDocumentFonts(const CRtfChunkBuffer& rtf) {
    DocumentFonts fonts;
    CWevoRichEditCtrl::CRtfFontTable table;
    int start = -1;
    table.Parse(rtf, "\\fonttbl", &start, &fonts.end);
    for (int i = 0; i < table.GetCount(); ++i) {
        const std::string key = LowerKey(table.GetEntryKey(table.GetText(i)));
        const int number = table.GetNumber(i);
        fonts.symbolByNumber.emplace(number, key == "symbol");
        if (key == "symbol" && fonts.symbolFont < 0) fonts.symbolFont = number;
        if (key == "arial" && fonts.arialFont < 0) fonts.arialFont = number;
    }
    return fonts;
}

// Where the Symbol font begins (-q) and ends (q) behind the font table: q just behind the
// digits of the switching \f. Framed by 0 and the text's last position.
std::vector<int> FontSwitches(std::string_view text, const DocumentFonts& fonts) {
    std::vector<int> switches{0};
    if (fonts.end >= 0) {
        long long current = 0;
        for (std::size_t p = FindControlWord(text, "\\f", static_cast<std::size_t>(fonts.end));
             p != kRtfNoPos; p = FindControlWord(text, "\\f", p + 1)) {
            const RtfDigits digits = ReadRtfDigits(text, p + 2);
            if (!digits.Any(p + 2) || digits.overflow) continue;
            if (!fonts.symbolByNumber.count(static_cast<int>(digits.value))) continue;
            const int q = static_cast<int>(digits.end);
            if (fonts.IsSymbol(digits.value) && !fonts.IsSymbol(current)) {
                switches.push_back(-q);
                current = digits.value;
            } else if (!fonts.IsSymbol(digits.value) && fonts.IsSymbol(current)) {
                switches.push_back(q);
                current = digits.value;
            }
        }
    }
    switches.push_back(static_cast<int>(text.size()) - 1);
    return switches;
}

std::vector<std::size_t> Occurrences(std::string_view text, std::string_view marker) {
    std::vector<std::size_t> found;
    for (std::size_t p = text.find(marker); p != kRtfNoPos; p = text.find(marker, p + marker.size()))
        found.push_back(p);
    return found;
}

}  // namespace

void ExtractFormulas(const CRtfChunkBuffer& rtf, std::vector<CWevoRichEditCtrl::CFormula>& formulas,
                     COLORREF formulaColor) {
    InitSymbolTables();
    std::vector<DWORD> colors;
    ReadColorTable(rtf, colors);
    int color = 1;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (colors[i] == formulaColor) color = static_cast<int>(i);
    }
    const std::string_view text = rtf.GetText();
    const DocumentFonts fonts = ReadDocumentFonts(rtf);
    const std::vector<int> switches = FontSwitches(text, fonts);

    std::vector<std::size_t> sumStarts = Occurrences(text, "/*S+*/"), sumEnds = Occurrences(text, "/*S-*/");
    if (sumStarts.size() != sumEnds.size()) sumStarts.clear(), sumEnds.clear();

    ForwardFinder paragraphEnds(text, kParagraphEnd), rowEnds(text, "\\row");
    std::size_t from = 0;
    for (;;) {
        const std::size_t runStart = FindControlWordNumber(text, "\\cf", color, from);
        if (runStart == kRtfNoPos) break;
        const std::size_t nextColor = FindControlWord(text, "\\cf", runStart + 3);
        const std::size_t runEnd = nextColor == kRtfNoPos ? text.size() : nextColor;
        std::size_t line = runStart, lineEnd = runStart;
        while (line < runEnd) {
            std::size_t step = 1;
            lineEnd = runEnd;
            const std::size_t paragraph = paragraphEnds.From(line);
            if (paragraph != kRtfNoPos && paragraph < runEnd) {
                lineEnd = paragraph, step = kParagraphEnd.size();
            } else if (paragraph != runEnd) {
                const std::size_t row = rowEnds.From(line);
                if (row != kRtfNoPos && row < runEnd) lineEnd = row, step = 4;
            }

            CWevoRichEditCtrl::CFormula formula;
            formula.display = std::string(text.substr(line, lineEnd - line));
            formula.start = static_cast<int>(line);
            formula.end = static_cast<int>(lineEnd);
            formula.arialFont = fonts.arialFont;
            formula.symbolFont = fonts.symbolFont;
            const std::size_t first = FirstIndexAbove(switches, static_cast<long long>(line));
            std::size_t last = FirstIndexAbove(switches, static_cast<long long>(lineEnd));
            if (last == kRtfNoPos)
                last = switches.size() - 1;  // a line up to the text's end still has its switches
            if (first != kRtfNoPos && first >= 1 && first - 1 <= last)
                formula.fontSwitches.assign(switches.begin() + static_cast<long>(first - 1),
                                            switches.begin() + static_cast<long>(last + 1));
            RtfToFormulaText(formula.text, formula.display, formula.start, &formula.fontSwitches);
            if (!formula.text.empty()) {
                GetFormulaBracketText(formula);
                for (std::size_t l = 0; l < sumStarts.size(); ++l) {
                    if (sumStarts[l] < line && line < sumEnds[l]) formula.inSumBlock = 1;
                }
                formulas.push_back(std::move(formula));
            }
            line = lineEnd + step;
        }
        from = lineEnd;  // a colour switch that ended the run may start the next one
    }
}

void RtfToFormulaText(std::string& out, std::string_view rtf, int offset, const std::vector<int>* switches) {
    InitSymbolTables();
    std::string text;
    if (switches && !switches->empty()) {
        std::string blanked;
        BlankRtfControls(blanked, std::string(rtf));
        text.reserve(rtf.size());
        std::size_t next = 0;  // the first switch at or beyond the position
        for (std::size_t i = 0; i < rtf.size(); ++i) {
            const long long position = static_cast<long long>(offset) + static_cast<long long>(i);
            while (next < switches->size() && Magnitude((*switches)[next]) < position) ++next;
            const bool symbol = next < switches->size() && next > 0 && (*switches)[next - 1] < 0;
            const unsigned char c = static_cast<unsigned char>(blanked[i]);
            if (symbol && c < 128 && !SymbolNameTable[c].empty()) {
                text += SymbolNameTable[c];
            } else {
                text += rtf[i];
            }
        }
    } else {
        text = std::string(rtf);
    }
    // A cell end leaves one blank: "\cel" is dropped as a control word, the blank stays.
    for (std::size_t p = text.find("\\cell "); p != kRtfNoPos; p = text.find("\\cell ", p + 6))
        text[p + 4] = ' ';
    text = StripRtfControls(text);
    text = ReplaceText(text, "/*", "");
    out = ReplaceText(text, "*/", "");
}

void ApplyFormulaTexts(CRtfChunkBuffer& rtf, const std::vector<CWevoRichEditCtrl::CFormula>& formulas) {
    std::string text(rtf.GetText());
    for (std::size_t i = formulas.size(); i-- > 0;) {
        const CWevoRichEditCtrl::CFormula& f = formulas[i];
        if (f.start < 0 || f.end < f.start || static_cast<std::size_t>(f.end) > text.size()) continue;
        text.replace(static_cast<std::size_t>(f.start), static_cast<std::size_t>(f.end - f.start), f.display);
    }
    rtf.SetText(text);
}

void GetFormulaBracketText(CWevoRichEditCtrl::CFormula& formula) {
    const std::size_t close = formula.display.rfind(']');
    if (close == kRtfNoPos) return;
    const std::size_t open = formula.display.rfind('[', close);
    if (open == kRtfNoPos) return;
    RtfToFormulaText(formula.unit, std::string_view(formula.display).substr(open + 1, close - open - 1), 0,
                     nullptr);
}

#include "platform/rtfx/rtf_text_width.h"

#include <algorithm>

#include "platform/richedit/rtf_tokens.h"

namespace {

// DejaVu Sans and DejaVu Sans Bold, characters 32 to 126 and 160 to 255.
constexpr unsigned short kRegularAscii[] = {
    318, 401, 460, 838, 637, 951, 780, 275, 391, 391, 500, 838, 318, 361,  318, 337, 637, 637, 637,
    637, 637, 637, 637, 637, 637, 637, 337, 337, 838, 838, 838, 531, 1000, 685, 687, 699, 771, 632,
    576, 775, 752, 295, 295, 656, 558, 863, 749, 788, 604, 788, 695, 635,  611, 732, 685, 989, 686,
    611, 686, 391, 337, 391, 838, 500, 500, 613, 635, 550, 635, 616, 353,  635, 634, 278, 278, 580,
    278, 975, 634, 612, 635, 635, 412, 521, 393, 634, 592, 818, 592, 592,  525, 637, 337, 637, 838,
};
constexpr unsigned short kRegularLatin1[] = {
    318, 401, 637, 637, 637, 637, 337, 500, 500, 1000, 472, 612, 838, 361, 1000, 500, 500, 838, 401, 401,
    500, 637, 637, 318, 500, 401, 472, 612, 970, 970,  970, 531, 685, 685, 685,  685, 685, 685, 975, 699,
    632, 632, 632, 632, 295, 295, 295, 295, 775, 749,  788, 788, 788, 788, 788,  838, 788, 732, 732, 732,
    732, 611, 605, 630, 613, 613, 613, 613, 613, 613,  982, 550, 616, 616, 616,  616, 278, 278, 278, 278,
    612, 634, 612, 612, 612, 612, 612, 838, 612, 634,  634, 634, 634, 592, 635,  592,
};
constexpr unsigned short kBoldAscii[] = {
    349, 457,  521, 838, 696, 1002, 873, 307, 458, 458, 523, 838, 380, 416,  380, 366, 696, 696,  696,
    696, 696,  696, 696, 696, 696,  696, 400, 400, 838, 838, 838, 581, 1000, 774, 763, 734, 831,  684,
    684, 821,  837, 373, 373, 775,  638, 996, 837, 851, 733, 851, 771, 721,  683, 813, 774, 1104, 771,
    725, 726,  458, 366, 458, 838,  500, 500, 675, 716, 593, 716, 679, 436,  716, 712, 343, 343,  666,
    343, 1042, 712, 688, 716, 716,  494, 596, 479, 712, 652, 924, 646, 652,  583, 712, 366, 712,  838,
};
constexpr unsigned short kBoldLatin1[] = {
    349, 457, 696, 696, 637, 696, 366, 500, 500,  1000, 564,  646, 838, 416, 1000, 500, 500, 838, 438,  438,
    500, 736, 637, 380, 500, 438, 564, 646, 1036, 1036, 1036, 581, 774, 774, 774,  774, 774, 774, 1085, 734,
    684, 684, 684, 684, 373, 373, 373, 373, 838,  837,  851,  851, 851, 851, 851,  838, 851, 813, 813,  813,
    813, 725, 738, 720, 675, 675, 675, 675, 675,  675,  1048, 593, 679, 679, 679,  679, 343, 343, 343,  343,
    688, 712, 688, 688, 688, 688, 688, 838, 688,  712,  712,  712, 712, 652, 716,  652,
};

constexpr int kSymbolWidth = 700;  // Greek letters and signs of the Symbol font, at most
constexpr char32_t kNoBreakSpace = 0xA0;

struct CharFormat {
    int halfPoints = 24;  // the RTF default size
    bool bold = false;
    bool script = false;  // sub- or superscript: set two thirds as large
    bool symbol = false;
    bool hidden = false;
    bool skip = false;  // a destination that is not text (pictures, ignorable groups)
};

bool IsUnitStart(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '%' || c == 0xB0 || c == 0xB5 ||
           (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
}

// The lines of one cell, measured as they are read.
class CellMeasure {
public:
    void Add(char32_t c, const CharFormat& f) {
        if (f.hidden || f.skip) return;
        const int em =
            f.symbol && c != ' ' ? kSymbolWidth : RtfCharWidth(c == kNoBreakSpace ? ' ' : c, f.bold);
        // thousandths of an em at half points give hundredths of a twip
        const long width = static_cast<long>(em) * f.halfPoints * (f.script ? 2 : 3) / 3;
        if (c == ' ') {
            m_line += width;
            m_word = 0;
            m_spaceAfterDigit = m_lastDigit;
            m_lastDigit = false;
            return;
        }
        if (m_spaceAfterDigit && (f.symbol || IsUnitStart(c))) m_unit = true;
        m_spaceAfterDigit = false;
        m_lastDigit = c >= '0' && c <= '9' && !f.symbol;
        m_word += width;
        m_line += width;
        m_lineEnd = m_line;
        m_widestWord = std::max(m_widestWord, m_word);
    }
    void Break() {  // a tab or a line break: the next text starts a new word
        m_word = 0;
        m_lastDigit = m_spaceAfterDigit = false;
    }
    void EndParagraph() {
        const long need = std::max(m_need, m_unit ? m_lineEnd : m_widestWord);
        *this = CellMeasure{};
        m_need = need;
    }
    int NeedTwips() {
        EndParagraph();
        return static_cast<int>((m_need + 99) / 100);
    }

private:
    long m_need = 0;  // hundredths of a twip, as all the widths
    long m_line = 0, m_lineEnd = 0, m_word = 0, m_widestWord = 0;
    bool m_lastDigit = false, m_spaceAfterDigit = false, m_unit = false;
};

}  // namespace

int RtfCharWidth(char32_t c, bool bold) {
    if (c >= 32 && c <= 126) return (bold ? kBoldAscii : kRegularAscii)[c - 32];
    if (c >= 160 && c <= 255) return (bold ? kBoldLatin1 : kRegularLatin1)[c - 160];
    return 1000;
}

int RtfCellTextNeed(std::string_view cellRtf, const std::vector<int>& symbolFonts) {
    CellMeasure measure;
    std::vector<CharFormat> stack{CharFormat{}};
    int fallbackToSkip = 0;  // the substitute character after a \uN
    RtfTokenizer tokens(cellRtf);
    for (RtfToken t = tokens.Next(); t.kind != RtfTokenKind::End; t = tokens.Next()) {
        CharFormat& f = stack.back();
        switch (t.kind) {
            case RtfTokenKind::GroupOpen:
                stack.push_back(f);
                continue;
            case RtfTokenKind::GroupClose:
                if (stack.size() > 1) stack.pop_back();
                continue;
            case RtfTokenKind::Text:
                for (const char c : t.text) {
                    if (fallbackToSkip > 0) {
                        --fallbackToSkip;
                        continue;
                    }
                    measure.Add(static_cast<unsigned char>(c), f);
                }
                continue;
            case RtfTokenKind::Hex:
                if (fallbackToSkip > 0) {
                    --fallbackToSkip;
                    continue;
                }
                measure.Add(t.hex, f);
                continue;
            case RtfTokenKind::Symbol:
                if (t.name == "*") f.skip = true;
                if (t.name == "~") measure.Add(kNoBreakSpace, f);
                if (t.name == "_") measure.Add('-', f);
                if (t.name == "\\" || t.name == "{" || t.name == "}")
                    measure.Add(static_cast<unsigned char>(t.name[0]), f);
                continue;
            case RtfTokenKind::Word:
                break;
            default:
                continue;
        }
        const std::string_view w = t.name;
        const bool on = !t.hasParam || t.param != 0;
        if (w == "plain") {
            const bool skip = f.skip;
            f = CharFormat{};
            f.skip = skip;
        } else if (w == "fs" && t.hasParam && t.param > 0) {
            f.halfPoints = t.param;
        } else if (w == "b") {
            f.bold = on;
        } else if (w == "sub" || w == "super") {
            f.script = true;
        } else if (w == "nosupersub") {
            f.script = false;
        } else if (w == "v") {
            f.hidden = on;
        } else if (w == "f" && t.hasParam) {
            f.symbol = std::find(symbolFonts.begin(), symbolFonts.end(), t.param) != symbolFonts.end();
        } else if (w == "pict" || w == "fonttbl" || w == "colortbl" || w == "stylesheet" || w == "info" ||
                   w == "fldinst") {
            f.skip = true;
        } else if (w == "u" && t.hasParam) {
            measure.Add(static_cast<char32_t>(t.param < 0 ? t.param + 65536 : t.param), f);
            fallbackToSkip = 1;
        } else if (w == "par" || w == "cell" || w == "row") {
            measure.EndParagraph();
        } else if (w == "line" || w == "tab") {
            measure.Break();
        }
    }
    return measure.NeedTwips();
}

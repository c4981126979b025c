#include "platform/richedit/rtf_reader.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/richedit/rtf_tokens.h"
#include "platform/win/text_helpers.h"
#include "platform/win/utf8.h"

namespace {

enum class Destination { Body, PageHeader, FontTable, ColorTable, StyleSheet, Info, Title, Picture, Skip };

struct ParaFormat {
    int style = 0;
    char align = 'l';
    bool inTable = false;
};

struct State {
    Destination destination = Destination::Body;
    RichCharFormat format;
    ParaFormat para;
    int uc = 1;
};

constexpr int kMaxDepth = 200;

// Windows-1252 characters 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr char16_t kCp1252High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                      0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

class Reader {
public:
    explicit Reader(std::string_view rtf) : m_tokens(rtf) {}

    RichDocument Read() {
        m_stack.push_back(State{});
        m_stack.back().destination = Destination::Skip;  // nothing counts before the outer group
        int depth = 0;
        bool outerClosed = false;
        for (RtfToken token = m_tokens.Next(); token.kind != RtfTokenKind::End; token = m_tokens.Next()) {
            if (outerClosed && token.kind != RtfTokenKind::Text) m_doc.balanced = false;
            switch (token.kind) {
                case RtfTokenKind::GroupOpen:
                    if (depth >= kMaxDepth) {
                        SkipGroup();
                        break;
                    }
                    ++depth;
                    m_stack.push_back(m_stack.back());
                    if (depth == 1) m_stack.back().destination = Destination::Body;
                    m_groupStart = true;
                    continue;
                case RtfTokenKind::GroupClose:
                    if (depth == 0) {
                        m_doc.balanced = false;
                        break;
                    }
                    CloseGroup();
                    outerClosed = --depth == 0;
                    break;
                case RtfTokenKind::Word:
                    OnWord(token);
                    break;
                case RtfTokenKind::Symbol:
                    OnSymbol(token.name.empty() ? '\0' : token.name[0]);
                    break;
                case RtfTokenKind::Hex:
                    OnByte(token.hex);
                    break;
                case RtfTokenKind::Text:
                    OnText(token.text);
                    break;
                case RtfTokenKind::Binary:
                    if (Top().destination == Destination::Picture) m_picture.data.append(token.text);
                    break;
                case RtfTokenKind::End:
                    break;
            }
            m_groupStart = false;
        }
        if (depth > 0) m_doc.balanced = false;
        while (m_stack.size() > 1) CloseGroup();
        m_endOfInput = true;
        EndParagraph(m_para, false);
        EndTable();
        m_doc.defaultFont = m_deff;
        return std::move(m_doc);
    }

private:
    State& Top() { return m_stack.back(); }

    void SkipGroup() {
        int nesting = 1;
        for (RtfToken token = m_tokens.Next(); token.kind != RtfTokenKind::End && nesting > 0;
             token = m_tokens.Next()) {
            if (token.kind == RtfTokenKind::GroupOpen) ++nesting;
            if (token.kind == RtfTokenKind::GroupClose) --nesting;
        }
    }

    void CloseGroup() {
        const State closing = Top();
        m_stack.pop_back();
        const Destination outer = Top().destination;
        if (closing.destination == Destination::Picture && outer != Destination::Picture)
            FinishPicture(outer);
        if (closing.destination == Destination::PageHeader && outer != Destination::PageHeader) {
            if (!m_headerPara.runs.empty()) m_doc.pageHeader.push_back(std::move(m_headerPara));
            m_headerPara = RichParagraph{};
        }
    }

    // Words that open a destination when they come first in a group.
    bool OpenDestination(std::string_view name) {
        static constexpr struct {
            const char* word;
            Destination destination;
        } kDestinations[] = {
            {"fonttbl", Destination::FontTable},
            {"colortbl", Destination::ColorTable},
            {"stylesheet", Destination::StyleSheet},
            {"info", Destination::Info},
            {"pict", Destination::Picture},
            {"header", Destination::PageHeader},
            {"headerl", Destination::PageHeader},
            {"headerr", Destination::PageHeader},
            {"headerf", Destination::PageHeader},
            {"footer", Destination::Skip},
            {"footerl", Destination::Skip},
            {"footerr", Destination::Skip},
            {"footerf", Destination::Skip},
            {"object", Destination::Skip},
            {"pntext", Destination::Skip},
            {"listtable", Destination::Skip},
            {"listoverridetable", Destination::Skip},
            {"fldinst", Destination::Skip},
        };
        for (const auto& d : kDestinations) {
            if (name == d.word) {
                Top().destination = d.destination;
                if (d.destination == Destination::Picture) m_picture = RichPicture{}, m_hex.clear();
                return true;
            }
        }
        if (Top().destination == Destination::Info) {
            Top().destination = name == "title" ? Destination::Title : Destination::Skip;
            return true;
        }
        return false;
    }

    void OnSymbol(char c) {
        if (c == '*') {
            if (m_groupStart) Top().destination = Destination::Skip;
            return;
        }
        if (c == '\\' || c == '{' || c == '}') return OnText(std::string_view(&c, 1));
        if (c == '~') return AddCodePoint(0xA0);
        if (c == '_') return AddCodePoint(0x2011);
        if (c == '\n' || c == '\r') {
            RtfToken par;
            par.kind = RtfTokenKind::Word;
            par.name = "par";
            return OnWord(par);
        }
        if (c == '\'') OnText("'");
    }

    void OnWord(const RtfToken& token) {
        const std::string_view w = token.name;
        const int p = token.param;
        if (m_groupStart && OpenDestination(w)) return;
        State& s = Top();
        switch (s.destination) {
            case Destination::Skip:
                return;
            case Destination::FontTable:
                if (w == "f") m_font.number = p;
                if (w == "fcharset") m_font.charset = p;
                return;
            case Destination::ColorTable:
                if (w == "red") m_color.red = p, m_color.automatic = false;
                if (w == "green") m_color.green = p, m_color.automatic = false;
                if (w == "blue") m_color.blue = p, m_color.automatic = false;
                return;
            case Destination::StyleSheet:
                if (w == "s") m_style.number = p;
                if (w == "cs" || w == "ds" || w == "ts") m_styleOtherKind = true;
                return;
            case Destination::Picture:
                return OnPictureWord(w, p);
            case Destination::Info:
            case Destination::Title:
                if (w == "u" && s.destination == Destination::Title) OnUnicode(p);
                return;
            case Destination::Body:
            case Destination::PageHeader:
                break;
        }
        if (w == "deff")
            m_deff = p;
        else if (w == "pgnstarts")
            m_doc.pageNumberStart = p;
        else if (w == "pgnrestart")
            m_doc.pageNumberRestart = true;
        else if (w == "uc")
            s.uc = token.hasParam ? std::max(0, p) : 1;
        else if (w == "u")
            OnUnicode(p);
        else if (w == "par")
            EndParagraph(CurrentParagraph(), false);
        else if (w == "cell")
            EndParagraph(CurrentParagraph(), true);
        else if (w == "row")
            EndRow();
        else if (w == "line")
            AddText("\n");
        else if (w == "tab")
            AddText("\t");
        else if (w == "page")
            m_pageBreak = true;
        else if (w == "pard")
            s.para = ParaFormat{};
        else if (w == "plain")
            s.format = RichCharFormat{};
        else if (w == "s")
            s.para.style = p;
        else if (w == "intbl")
            s.para.inTable = true;
        else if (w == "ql" || w == "qc" || w == "qr" || w == "qj")
            s.para.align = w[1];
        else if (w == "b")
            s.format.bold = !token.hasParam || p != 0;
        else if (w == "i")
            s.format.italic = !token.hasParam || p != 0;
        else if (w == "ul" || w == "ulwave")
            s.format.underline = !token.hasParam || p != 0;
        else if (w == "ulnone")
            s.format.underline = false;
        else if (w == "v")
            s.format.hidden = !token.hasParam || p != 0;
        else if (w == "sub")
            s.format.script = -1;
        else if (w == "super")
            s.format.script = 1;
        else if (w == "nosupersub")
            s.format.script = 0;
        else if (w == "f")
            s.format.font = p;
        else if (w == "fs")
            s.format.size = p;
        else if (w == "cf")
            s.format.color = p;
        else
            OnRowWord(token);
    }

    void OnRowWord(const RtfToken& token) {
        const std::string_view w = token.name;
        if (w == "trowd") {
            m_rowDef = RichRow{};
            m_border = Border::None;
        } else if (w == "cellx") {
            m_rowDef.boundaries.push_back(token.param);
            m_rowDef.shading.push_back(m_cellShading);
            m_rowDef.topBorder.push_back(m_cellTopBorder);
            m_cellShading = m_cellTopBorder = 0;
            m_border = Border::None;
        } else if (w == "trhdr") {
            m_rowDef.header = true;
        } else if (w == "trkeep") {
            m_rowDef.keep = true;
        } else if (w == "clcbpat") {
            m_cellShading = token.param;
        } else if (w == "clbrdrt") {
            m_border = Border::CellTop;
            m_cellTopBorder = 1;
        } else if (w == "clbrdrl" || w == "clbrdrb" || w == "clbrdrr" || w.substr(0, 6) == "trbrdr") {
            m_border = Border::Other;
        } else if (w == "brdrw" && m_border == Border::CellTop) {
            m_cellTopBorder = std::max(1, token.param);
        } else if (w.substr(0, 2) != "tr" && w.substr(0, 2) != "cl" && w.substr(0, 4) != "brdr") {
            return;
        }
        m_rowDef.definition.append(m_tokens.source().substr(token.begin, token.end - token.begin));
    }

    void OnPictureWord(std::string_view w, int p) {
        if (w == "picw")
            m_picture.width = p;
        else if (w == "pich")
            m_picture.height = p;
        else if (w == "picwgoal")
            m_picture.goalWidth = p;
        else if (w == "pichgoal")
            m_picture.goalHeight = p;
        else if (w == "emfblip" || w == "pngblip" || w == "jpegblip" || w == "dibitmap" || w == "wmetafile" ||
                 w == "wbitmap" || w == "macpict")
            m_picture.kind = std::string(w);
    }

    void FinishPicture(Destination outer) {
        for (size_t i = 0; i + 1 < m_hex.size(); i += 2) {
            const int hi = HexDigitValue(m_hex[i]), lo = HexDigitValue(m_hex[i + 1]);
            if (hi < 0 || lo < 0) break;
            m_picture.data += static_cast<char>(hi * 16 + lo);
        }
        m_doc.pictures.push_back(std::move(m_picture));
        m_picture = RichPicture{};
        if (outer != Destination::Body && outer != Destination::PageHeader) return;
        RichRun run;
        run.format = Top().format;
        run.picture = static_cast<int>(m_doc.pictures.size() - 1);
        CurrentParagraph().runs.push_back(std::move(run));
    }

    void OnUnicode(int value) {
        const uint32_t unit = static_cast<uint32_t>(value < 0 ? value + 65536 : value) & 0xFFFF;
        m_ucSkip = Top().uc;
        if (unit >= 0xD800 && unit <= 0xDBFF) {  // the first half of a pair: wait for the second
            m_highSurrogate = unit;
            return;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF && m_highSurrogate) {
            AddCodePoint(0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
        } else {
            AddCodePoint(unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
        }
        m_highSurrogate = 0;
    }

    void OnByte(unsigned char byte) {
        if (m_ucSkip > 0) {
            --m_ucSkip;
            return;
        }
        if (Top().destination == Destination::Picture) return;
        AddCodePoint(byte >= 0x80 && byte < 0xA0 && !InSymbolFont() ? kCp1252High[byte - 0x80] : byte);
    }

    void OnText(std::string_view text) {
        const Destination d = Top().destination;
        if (d == Destination::Picture) {
            m_hex.append(text);
            return;
        }
        if (d == Destination::FontTable || d == Destination::StyleSheet || d == Destination::ColorTable) {
            return OnTableText(text);
        }
        size_t i = 0;
        while (i < text.size()) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            char32_t cp = 0;
            const size_t length = DecodeUtf8(text, i, cp);
            if (m_ucSkip > 0) {
                --m_ucSkip;
                i += length ? length : 1;
                continue;
            }
            if (length == 0) {
                OnByte(c);  // a lone byte: Windows-1252 or a Symbol code
                ++i;
                continue;
            }
            AddText(text.substr(i, length));
            i += length;
        }
    }

    void OnTableText(std::string_view text) {
        for (char c : text) {
            if (c != ';') {
                m_entryName += c;
                continue;
            }
            const Destination d = Top().destination;
            if (d == Destination::FontTable) {
                m_font.name = Trim(m_entryName, " ");
                m_doc.fonts.push_back(m_font);
                m_font = RichFontEntry{};
            } else if (d == Destination::StyleSheet) {
                m_style.name = Trim(m_entryName, " ");
                if (!m_styleOtherKind) m_doc.styles.push_back(m_style);
                m_style = RichStyleEntry{};
                m_styleOtherKind = false;
            } else {
                m_doc.colors.push_back(m_color);
                m_color = RichColorEntry{};
            }
            m_entryName.clear();
        }
    }

    bool InSymbolFont() const {
        const int number = m_stack.back().format.font < 0 ? m_deff : m_stack.back().format.font;
        const RichFontEntry* font = m_doc.Font(number);
        return font && font->charset == 2;
    }

    void AddCodePoint(uint32_t cp) {
        std::string utf8;
        AppendUtf8(utf8, cp);
        AddText(utf8);
    }

    void AddText(std::string_view text) {
        const Destination d = Top().destination;
        if (d == Destination::Title) {
            m_doc.title.append(text);
            return;
        }
        if (d != Destination::Body && d != Destination::PageHeader) return;
        RichParagraph& para = CurrentParagraph();
        if (para.runs.empty() || para.runs.back().picture >= 0 ||
            !(para.runs.back().format == Top().format)) {
            para.runs.push_back(RichRun{std::string(), Top().format, -1});
        }
        para.runs.back().text.append(text);
        if (&para == &m_para) m_lastTextPara = Top().para;
    }

    RichParagraph& CurrentParagraph() {
        return Top().destination == Destination::PageHeader ? m_headerPara : m_para;
    }

    // Ends the paragraph at \par or \cell (and the pending text at the end of the input).
    void EndParagraph(RichParagraph& para, bool cellEnd) {
        // A last paragraph without \par keeps the format its text was written in, which
        // the closed groups no longer hold.
        const ParaFormat& format = m_endOfInput && &para == &m_para ? m_lastTextPara : Top().para;
        para.style = format.style;
        para.align = format.align;
        if (&para == &m_headerPara) {
            m_doc.pageHeader.push_back(std::move(para));
            para = RichParagraph{};
            return;
        }
        para.pageBreakBefore = m_pageBreak;
        m_pageBreak = false;
        if (cellEnd || Top().para.inTable) {
            m_cell.paragraphs.push_back(std::move(para));
            if (cellEnd) {
                m_row.cells.push_back(std::move(m_cell));
                m_cell = RichCell{};
            }
        } else if (!para.runs.empty() || !m_endOfInput) {
            EndTable();
            m_doc.body.emplace_back(std::move(para));
        }
        para = RichParagraph{};
    }

    void EndRow() {
        if (!m_cell.paragraphs.empty()) {
            m_row.cells.push_back(std::move(m_cell));
            m_cell = RichCell{};
        }
        RichRow row = m_rowDef;
        row.cells = std::move(m_row.cells);
        m_row = RichRow{};
        if (!m_table) m_table.emplace();
        m_table->rows.push_back(std::move(row));
    }

    void EndTable() {
        if (!m_table) return;
        m_doc.body.emplace_back(std::move(*m_table));
        m_table.reset();
    }

    enum class Border { None, CellTop, Other };

    RtfTokenizer m_tokens;
    RichDocument m_doc;
    std::vector<State> m_stack;
    bool m_groupStart = false;
    bool m_endOfInput = false;
    int m_deff = 0;
    int m_ucSkip = 0;
    uint32_t m_highSurrogate = 0;

    RichParagraph m_para, m_headerPara;
    ParaFormat m_lastTextPara;  // the paragraph format of the body's latest text
    bool m_pageBreak = false;
    RichCell m_cell;
    RichRow m_row, m_rowDef;
    std::optional<RichTable> m_table;
    Border m_border = Border::None;
    int m_cellShading = 0, m_cellTopBorder = 0;

    RichFontEntry m_font;
    RichColorEntry m_color;
    RichStyleEntry m_style;
    bool m_styleOtherKind = false;
    std::string m_entryName;
    RichPicture m_picture;
    std::string m_hex;
};

}  // namespace

RichDocument ReadRtf(std::string_view rtf) {
    return Reader(rtf).Read();
}

/*
 * Turns RTF into the document model in one pass over its tokens. A stack holds one state per open
 * group: an opening brace pushes a copy, the closing brace drops it, and the destination in the
 * top state decides where words, bytes and text go. Body text collects in runs, a paragraph, a
 * cell, a row and a table, and each level moves up when the word that ends it arrives. At the end
 * of the input the open groups are closed first, then the unfinished paragraph, row and table, in
 * that order.
 */
#include "platform/richedit/rtf_reader.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/richedit/rtf_tokens.h"
#include "platform/win/text_helpers.h"
#include "platform/win/utf8.h"

namespace {

// Where the content of the current group goes. Body and PageHeader take formatted runs; in the
// others OnDestinationWord swallows every word, so nothing in them changes the format of the text.
enum class Destination {
    Body,
    PageHeader,
    FontTable,
    ColorTable,
    StyleSheet,
    Info,
    Title,
    Picture,
    Object,
    Numbering,
    NumberingBefore,
    NumberingAfter,
    Skip
};

// The paragraph words in force, part of the group state. They reach a paragraph when it ends, not
// when it starts, so a word that comes after the text but before \par still applies to the whole
// paragraph.
struct ParaFormat {
    int style = 0;
    char align = 'l';
    bool inTable = false;
    int li = 0, fi = 0, ri = 0, sb = 0, sa = 0;
    int sl = 0, slmult = 0;
    std::vector<int> tabs;
    RichNumbering numbering{0, 0x300, 0, 1};
};

struct State {
    Destination destination = Destination::Body;
    RichCharFormat format;
    ParaFormat para;
    int uc = 1;
};

// What a numbering group ({\*\pn …}) says until it closes.
struct NumberingState {
    bool bullet = false;
    int type = 2;  // arabic unless a word says otherwise
    int start = 1;
    int indent = 0;
    std::string before, after;
};

// A group that would open beyond this depth never gets an entry on the state stack, which bounds
// the stack for any input.
constexpr int kReaderMaxDepth = 200;
constexpr int kReaderMaxTabs = 32;
constexpr int kReaderMaxTwips = 1 << 24;  // far beyond any page; keeps sums of measures in range
constexpr int kReaderMaxHalfPoints = 3276;

// The clamp also makes negating a measure harmless, as ReaderLineSpacing does with a negative \sl.
int ReaderTwips(int value) {
    return std::clamp(value, -kReaderMaxTwips, kReaderMaxTwips);
}

// Windows-1252 characters 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr char16_t kReaderCp1252[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                        0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Words that stand for one character.
constexpr struct {
    const char* word;
    char32_t cp;
} kCharacterWords[] = {
    {"emdash", 0x2014},    {"endash", 0x2013},  {"bullet", 0x2022},
    {"lquote", 0x2018},    {"rquote", 0x2019},  {"ldblquote", 0x201C},
    {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002},
};

// Line spacing as RichEdit keeps it, from \sl and \slmult.
std::pair<int, int> ReaderLineSpacing(int sl, int slmult) {
    // The pair is the rule and its value. Without \slmult the measure is in twips: 300 gives {3,
    // 300}, a minimum, and -300 gives {4, 300}, an exact height. With it, 240 is one line, so 300
    // gives {5, 25}, that is 25 twentieths or 1.25 lines. A multiple below 12, negative ones
    // included, falls back to single spacing.
    if (sl == 0) return {0, 0};
    if (slmult == 0) return sl > 0 ? std::pair{3, sl} : std::pair{4, -sl};
    if (sl == 240) return {0, 0};
    if (sl == 360) return {1, 0};
    if (sl == 480) return {2, 0};
    const int lines = sl / 12;  // twentieths of a line
    return lines > 0 ? std::pair{5, lines} : std::pair{0, 0};
}

// Good for one reading: Read moves the document out at the end.
class Reader {
public:
    explicit Reader(std::string_view rtf) : m_tokens(rtf) {}

    RichDocument Read() {
        // This bottom state belongs to no group and is never popped, so Top() is valid even
        // between or after groups.
        m_stack.push_back(State{});
        m_stack.back().destination = Destination::Skip;  // nothing counts before the outer group
        int depth = 0;
        bool outerClosed = false;
        for (RtfToken token = m_tokens.Next(); token.kind != RtfTokenKind::End; token = m_tokens.Next()) {
            // Text behind the outer group, such as a trailing line break, is dropped without a
            // mark against the document; any other token there makes it unbalanced.
            if (outerClosed && token.kind != RtfTokenKind::Text) m_doc.balanced = false;
            if (m_star && token.kind != RtfTokenKind::Word) {
                Top().destination = Destination::Skip;  // "{\*" not followed by a word
                m_star = false;
            }
            switch (token.kind) {
                case RtfTokenKind::GroupOpen:
                    if (depth >= kReaderMaxDepth) {
                        SkipGroup();
                        break;
                    }
                    ++depth;
                    OpenGroup(depth, token.begin);
                    // Skips the resets below the switch, so that the flag OpenGroup has just set
                    // still holds for the group's first token.
                    continue;
                case RtfTokenKind::GroupClose:
                    // A closing brace without an open group must not reach CloseGroup, which would
                    // pop the bottom state.
                    if (depth == 0) {
                        m_doc.balanced = false;
                        break;
                    }
                    CloseGroup(token.end);
                    outerClosed = --depth == 0;
                    break;
                case RtfTokenKind::Word:
                    OnWord(token);
                    break;
                case RtfTokenKind::Symbol:
                    // A "\*" leaves m_groupStart set as well, because the word behind it still
                    // counts as the first of the group.
                    if (token.name == "*" && m_groupStart) {
                        m_star = true;
                        continue;  // the group's first word decides
                    }
                    OnSymbol(token.name.empty() ? '\0' : token.name[0]);
                    break;
                case RtfTokenKind::Hex:
                    OnByte(token.hex);
                    break;
                case RtfTokenKind::Text:
                    OnText(token.text);
                    break;
                case RtfTokenKind::Binary:
                    // Raw bytes need no decoding and go straight into the picture; hex digits wait
                    // in m_hex until the group closes.
                    if (Top().destination == Destination::Picture) m_picture.data.append(token.text);
                    break;
                case RtfTokenKind::End:
                    break;
            }
            // Any token other than an opening brace or a leading "\*" ends the chance to name a
            // destination.
            m_groupStart = false;
            m_star = false;
        }
        if (depth > 0) m_doc.balanced = false;
        while (m_stack.size() > 1) CloseGroup(std::nullopt);
        // Set after the groups are closed, since closing one can still add a picture to the last
        // paragraph, and before EndParagraph, which then takes the format from m_lastTextPara and
        // drops an empty paragraph.
        m_endOfInput = true;
        EndParagraph(m_para, false);
        // A paragraph just put into m_cell has to become part of a row, or of the body, before the
        // table is handed over.
        FlushPendingCell();
        EndTable();
        m_doc.defaultFont = m_deff;
        return std::move(m_doc);
    }

private:
    State& Top() { return m_stack.back(); }

    void OpenGroup(int depth, std::size_t begin) {
        // The copy lets formats set inside the group vanish at its closing brace while those from
        // outside carry on.
        m_stack.push_back(m_stack.back());
        State& s = m_stack.back();
        // The bottom state skips everything, so the outer group has to switch to the body itself.
        if (depth == 1) s.destination = Destination::Body;
        // Nothing of a picture or object sits in its inner groups but what the object's
        // own text keeps.
        if (s.destination == Destination::Picture || s.destination == Destination::Object)
            s.destination = Destination::Skip;
        m_groupStart = true;
        m_star = false;
        m_groupBegin = begin;
    }

    void SkipGroup() {
        int nesting = 1;
        for (RtfToken token = m_tokens.Next(); token.kind != RtfTokenKind::End && nesting > 0;
             token = m_tokens.Next()) {
            if (token.kind == RtfTokenKind::GroupOpen) ++nesting;
            if (token.kind == RtfTokenKind::GroupClose) --nesting;
        }
    }

    // `end`: behind the closing brace; none when the input ended first.
    void CloseGroup(std::optional<std::size_t> end) {
        // Copied because the pop destroys it. From the pop on, Top() is the enclosing group, and
        // whatever the closed group produced is applied there.
        const State closing = Top();
        const std::size_t level = m_stack.size();
        m_stack.pop_back();
        const Destination outer = Top().destination;
        switch (closing.destination) {
            case Destination::Picture:
                // The level is the stack size with the closing group still on it, the same size
                // OpenDestination stored when the picture began.
                if (outer != Destination::Picture && level == m_captureLevel) FinishPicture(outer, end);
                break;
            case Destination::Object:
                if (level == m_captureLevel) FinishObject(outer, end);
                break;
            case Destination::Numbering:
                // The numbering becomes part of the enclosing group's paragraph format and lasts
                // until \pard or the end of that group. A plain group nested in the numbering
                // group has the same destination outside and does not trigger this.
                if (outer != Destination::Numbering) Top().para.numbering = Numbering();
                break;
            case Destination::PageHeader:
                if (outer != Destination::PageHeader) {
                    // Header text behind the last \par still becomes a paragraph; a header that
                    // ends with \par adds no empty one.
                    if (!m_headerPara.runs.empty()) m_doc.pageHeader.push_back(std::move(m_headerPara));
                    m_headerPara = RichParagraph{};
                }
                break;
            case Destination::FontTable:
            case Destination::StyleSheet:
                // An entry whose ';' is missing ends with its group.
                if (outer == closing.destination && (!Trim(m_entryName, " ").empty() || m_entryNumbered))
                    EndTableEntry(closing.destination);
                break;
            default:
                break;
        }
    }

    // Words that open a destination when they come first in a group (behind "\*" for
    // the numbering group).
    bool OpenDestination(std::string_view name, bool star) {
        static constexpr struct {
            const char* word;
            Destination destination;
        } kDestinations[] = {
            {"fonttbl", Destination::FontTable},
            {"colortbl", Destination::ColorTable},
            {"stylesheet", Destination::StyleSheet},
            {"info", Destination::Info},
            {"pict", Destination::Picture},
            {"object", Destination::Object},
            {"header", Destination::PageHeader},
            {"headerl", Destination::PageHeader},
            {"headerr", Destination::PageHeader},
            {"headerf", Destination::PageHeader},
            {"footer", Destination::Skip},
            {"footerl", Destination::Skip},
            {"footerr", Destination::Skip},
            {"footerf", Destination::Skip},
            {"pntext", Destination::Skip},
            {"listtable", Destination::Skip},
            {"listoverridetable", Destination::Skip},
            {"fldinst", Destination::Skip},
            {"filetbl", Destination::Skip},
            {"revtbl", Destination::Skip},
            {"rsidtbl", Destination::Skip},
            {"pgdsctbl", Destination::Skip},
        };
        State& s = Top();
        // Inside \info each subgroup is a property of the document; the title is kept and the
        // others are skipped.
        if (s.destination == Destination::Info) {
            s.destination = name == "title" && !star ? Destination::Title : Destination::Skip;
            return true;
        }
        // The texts before and after the number come in groups of their own inside the numbering
        // group; any other subgroup that starts with a word is skipped.
        if (s.destination == Destination::Numbering) {
            s.destination = name == "pntxtb"   ? Destination::NumberingBefore
                            : name == "pntxta" ? Destination::NumberingAfter
                                               : Destination::Skip;
            return true;
        }
        // Nothing opens inside a skipped group, a table or a picture, so a \pict in a skipped
        // group stays skipped along with it.
        if (s.destination != Destination::Body && s.destination != Destination::PageHeader) return false;
        // For a starred word that is not known here, false makes OnWord skip the whole group, as
        // RTF asks of readers. An unknown word without the star is read as an ordinary word and
        // its group as text.
        if (star) {
            if (name != "pn") return false;
            s.destination = Destination::Numbering;
            m_pn = NumberingState{};
            return true;
        }
        for (const auto& d : kDestinations) {
            if (name != d.word) continue;
            s.destination = d.destination;
            if (d.destination == Destination::Picture) {
                // Both buffers start empty, because FinishPicture leaves the digits of the picture
                // before in m_hex.
                m_picture = RichPicture{};
                m_hex.clear();
            }
            if (d.destination == Destination::Picture || d.destination == Destination::Object) {
                // The capture starts at the opening brace, so the text kept for a picture or
                // object is a complete group.
                m_captureBegin = m_groupBegin;
                m_captureLevel = m_stack.size();
            }
            return true;
        }
        return false;
    }

    void OnSymbol(char c) {
        if (c == '\\' || c == '{' || c == '}') return OnText(std::string_view(&c, 1));
        if (c == '~') return AddCodePoint(0xA0);
        if (c == '_') return AddCodePoint(0x2011);
        // A backslash before a line break means the same as \par and is passed on as that word, so
        // the destination rules apply to it too.
        if (c == '\n' || c == '\r') {
            RtfToken par;
            par.kind = RtfTokenKind::Word;
            par.name = "par";
            return OnWord(par);
        }
    }

    // A word of the tables and destinations outside the text; false in the text.
    bool OnDestinationWord(const State& s, std::string_view w, int p) {
        switch (s.destination) {
            case Destination::Skip:
            case Destination::Object:
            case Destination::NumberingBefore:
            case Destination::NumberingAfter:
                if (w == "u") OnUnicode(p);
                return true;
            case Destination::FontTable:
                if (w == "f") m_font.number = p, m_entryNumbered = true;
                if (w == "fcharset") m_font.charset = std::clamp(p, 0, 255);
                if (w == "fprq") m_font.pitch = std::clamp(p, 0, 15);
                // Tests the rest of the word against the known families: \fswiss gives "swiss",
                // while \fcharset and \fprq, which also start with f, match none.
                if (w.size() > 1 && w[0] == 'f' && IsFontFamily(w.substr(1))) m_font.family = w.substr(1);
                if (w == "u") OnUnicode(p);
                return true;
            case Destination::ColorTable:
                // One component is enough to make the entry a real colour. An entry that is a bare
                // ';', often the first of the table, keeps the default entry's values.
                if (w == "red") m_color.red = std::clamp(p, 0, 255), m_color.automatic = false;
                if (w == "green") m_color.green = std::clamp(p, 0, 255), m_color.automatic = false;
                if (w == "blue") m_color.blue = std::clamp(p, 0, 255), m_color.automatic = false;
                return true;
            case Destination::StyleSheet:
                if (w == "s") m_style.number = p, m_entryNumbered = true;
                // Character, section and table styles share the style sheet with paragraph styles.
                // The flag makes EndTableEntry leave them out.
                if (w == "cs" || w == "ds" || w == "ts") m_styleOtherKind = true;
                if (w == "u") OnUnicode(p);
                return true;
            case Destination::Picture:
                OnPictureWord(w, p);
                return true;
            case Destination::Numbering:
                OnNumberingWord(w, p);
                return true;
            case Destination::Info:
            case Destination::Title:
                if (w == "u" && s.destination == Destination::Title) OnUnicode(p);
                return true;
            case Destination::Body:
            case Destination::PageHeader:
                break;
        }
        return false;
    }

    void OnWord(const RtfToken& token) {
        const std::string_view w = token.name;
        const int p = token.param;
        // A destination word is consumed here. The first word of an ordinary group, such as \b in
        // "{\b text}", falls through and is handled like any other.
        if (m_groupStart) {
            const bool star = m_star;
            if (OpenDestination(w, star)) return;
            if (star) {
                Top().destination = Destination::Skip;
                return;
            }
        }
        State& s = Top();
        // From here on each handler returns true when the word was its own, and the next one is
        // tried otherwise. A word that none of them knows is ignored.
        if (OnDestinationWord(s, w, p)) return;
        if (OnRowWord(token)) return;
        if (OnParagraphWord(w, p, token.hasParam)) return;
        if (OnCharacterWord(w, p, token.hasParam)) return;
        if (w == "deff") {
            m_deff = p;
        } else if (w == "pgnstarts") {
            m_doc.pageNumberStart = p;
        } else if (w == "pgnrestart") {
            m_doc.pageNumberRestart = true;
        } else if (w == "uc") {
            s.uc = token.hasParam ? std::clamp(p, 0, 16) : 1;
        } else if (w == "u") {
            OnUnicode(p);
        } else if (w == "par" || w == "nestcell") {
            // \nestcell ends a paragraph just as \par does, so the cells of a nested table become
            // paragraphs of the outer cell.
            m_inRowDef = false;
            EndParagraph(CurrentParagraph(), false);
        } else if (w == "cell") {
            m_inRowDef = false;
            EndParagraph(CurrentParagraph(), true);
        } else if (w == "row") {
            m_inRowDef = false;
            EndRow();
        } else if (w == "line") {
            AddText("\n");
        } else if (w == "tab") {
            AddText("\t");
        } else if (w == "page") {
            // Only noted here: the next body paragraph to end takes the break, which is the one in
            // progress even if it already has text.
            m_pageBreak = true;
        } else {
            for (const auto& c : kCharacterWords)
                if (w == c.word) return AddCodePoint(c.cp);
        }
    }

    static bool IsFontFamily(std::string_view name) {
        static constexpr const char* kFamilies[] = {"nil",    "roman", "swiss", "modern",
                                                    "script", "decor", "tech",  "bidi"};
        for (const char* family : kFamilies)
            if (name == family) return true;
        return false;
    }

    bool OnParagraphWord(std::string_view w, int p, bool hasParam) {
        ParaFormat& para = Top().para;
        if (w == "pard") {
            // Also clears the table flag, the tabs and the numbering, so a table paragraph needs
            // \intbl again after each \pard.
            para = ParaFormat{};
            m_inRowDef = false;
        } else if (w == "s") {
            para.style = p;
        } else if (w == "intbl") {
            para.inTable = true;
            m_inRowDef = false;
        } else if (w == "ql" || w == "qc" || w == "qr" || w == "qj") {
            // The second letter is the alignment itself: \qc stores 'c'.
            para.align = w[1];
        } else if (w == "li") {
            para.li = ReaderTwips(p);
        } else if (w == "fi") {
            para.fi = ReaderTwips(p);
        } else if (w == "ri") {
            para.ri = ReaderTwips(p);
        } else if (w == "sb") {
            para.sb = ReaderTwips(p);
        } else if (w == "sa") {
            para.sa = ReaderTwips(p);
        } else if (w == "sl") {
            para.sl = ReaderTwips(p);
        } else if (w == "slmult") {
            para.slmult = hasParam ? p : 1;
        } else if (w == "tx") {
            // Tabs beyond the limit are dropped and the first 32 stay.
            if (static_cast<int>(para.tabs.size()) < kReaderMaxTabs) para.tabs.push_back(ReaderTwips(p));
        } else {
            return false;
        }
        return true;
    }

    bool OnCharacterWord(std::string_view w, int p, bool hasParam) {
        RichCharFormat& f = Top().format;
        // A toggle without a number switches on, and with 0 off: \b is bold, \b0 is not.
        const bool on = !hasParam || p != 0;
        if (w == "plain") {
            f = RichCharFormat{};
        } else if (w == "b") {
            f.bold = on;
        } else if (w == "i") {
            f.italic = on;
        } else if (w == "ulwave") {
            f.underline = on ? RichUnderlineWave : RichUnderlineNone;
        } else if (w == "ulnone") {
            f.underline = RichUnderlineNone;
        } else if (w == "ul" || w == "uld" || w == "uldb" || w == "uldash" || w == "uldashd" ||
                   w == "uldashdd" || w == "ulth" || w == "ulw" || w == "ulhwave" || w == "ululdbwave") {
            // The model keeps two kinds of line, single and wave, so double, dashed, thick and
            // word underlines all become single.
            f.underline = on ? RichUnderlineSingle : RichUnderlineNone;
        } else if (w == "v") {
            f.hidden = on;
        } else if (w == "sub") {
            f.script = -1;
        } else if (w == "super") {
            f.script = on ? 1 : 0;
        } else if (w == "nosupersub") {
            f.script = 0;
        } else if (w == "f") {
            f.font = p;
        } else if (w == "fs") {
            // In half-points, so \fs24 is 12 points and the limit is 1638 points.
            f.size = std::clamp(p, 0, kReaderMaxHalfPoints);
        } else if (w == "cf") {
            f.color = std::max(p, 0);
        } else if (w == "cb" || w == "highlight") {
            f.backColor = std::max(p, 0);
        } else {
            return false;
        }
        // A character format shows that the row definition is over. Row words that come later
        // still join the definition text but no longer the row or cell formats.
        if (m_inRowDef) m_inRowDef = false;
        return true;
    }

    void OnNumberingWord(std::string_view w, int p) {
        if (w == "pnlvlblt")
            m_pn.bullet = true;
        else if (w == "pndec")
            m_pn.type = 2;
        else if (w == "pnlcltr")
            m_pn.type = 3;
        else if (w == "pnucltr")
            m_pn.type = 4;
        else if (w == "pnlcrm")
            m_pn.type = 5;
        else if (w == "pnucrm")
            m_pn.type = 6;
        else if (w == "pnstart")
            m_pn.start = std::clamp(p, 0, 65535);
        else if (w == "pnindent")
            m_pn.indent = std::clamp(p, 0, 32767);
    }

    RichNumbering Numbering() const {
        RichNumbering n;
        // The bullet wins whatever type word came with it.
        n.kind = m_pn.bullet ? 1 : m_pn.type;
        n.start = m_pn.start;
        n.tab = m_pn.indent;
        // The pair of parentheses must be tested before the single one: "(" and ")" give 0x100,
        // ")" with anything else before it gives 0, "." gives 0x200, and any other text 0x300.
        if (m_pn.before == "(" && m_pn.after == ")")
            n.style = 0x100;
        else if (m_pn.after == ")")
            n.style = 0;
        else if (m_pn.after == ".")
            n.style = 0x200;
        else
            n.style = 0x300;
        return n;
    }

    // Row and cell definition words, kept as written.
    bool OnRowWord(const RtfToken& token) {
        const std::string_view w = token.name;
        // The word exactly as it stands in the input, number and delimiter included as far as the
        // token covers them.
        const std::string_view source = m_tokens.source().substr(token.begin, token.end - token.begin);
        if (w == "trowd") {
            // Table paragraphs between two rows belong to neither: they are body text.
            if (m_row.cells.empty()) FlushPendingCell();
            // Cells already finished stay in m_row, so a \trowd repeated between the last \cell
            // and \row replaces the definition of the same row and does not start another.
            m_rowDef = RichRow{};
            m_border = Border::None;
            m_inRowDef = true;
            m_cellWords = false;
            m_cellDef.clear();
            m_cellShading = m_cellTopBorder = 0;
            m_rowDef.definition.append(source);
            return true;
        }
        if (w == "cellx") {
            // \cellx closes the definition of one cell. The four lists grow together here and
            // nowhere else, so an index means the same cell in each of them.
            m_rowDef.boundaries.push_back(ReaderTwips(token.param));
            m_rowDef.shading.push_back(m_cellShading);
            m_rowDef.topBorder.push_back(m_cellTopBorder);
            m_rowDef.cellFormats.push_back(std::move(m_cellDef));
            m_cellDef.clear();
            m_cellShading = m_cellTopBorder = 0;
            m_border = Border::None;
            m_cellWords = true;
            m_rowDef.definition.append(source);
            return true;
        }
        // Taken by prefix, so row and cell words without a field of their own are still kept in
        // the definition text.
        const bool rowWord = w.starts_with("tr");
        const bool cellWord = w.starts_with("cl");
        if (!rowWord && !cellWord && !w.starts_with("brdr")) return false;
        if (w == "trhdr") {
            m_rowDef.header = true;
        } else if (w == "trkeep") {
            m_rowDef.keep = true;
        } else if (w == "clcbpat") {
            m_cellShading = token.param;
        } else if (w == "clbrdrt") {
            m_border = Border::CellTop;
            // A top border counts as 1 wide until its \brdrw comes: \clbrdrt\brdrw15 gives 15, and
            // \clbrdrt alone stays 1.
            m_cellTopBorder = 1;
        } else if (w == "clbrdrl" || w == "clbrdrb" || w == "clbrdrr" || w.starts_with("trbrdr")) {
            // Naming another border turns the following \brdrw away from the cell's top: in
            // \clbrdrt\brdrw15\clbrdrl\brdrw30 the top stays 15.
            m_border = Border::Other;
        } else if (w == "brdrw" && m_border == Border::CellTop) {
            m_cellTopBorder = std::max(1, token.param);
        }
        m_rowDef.definition.append(source);
        if (!m_inRowDef) return true;
        // The first cell word moves the target from the row's format to the cell's, and it stays
        // there until the next \trowd. A \brdr word therefore goes with whatever came before it.
        if (cellWord) m_cellWords = true;
        (m_cellWords ? m_cellDef : m_rowDef.rowFormat).append(source);
        return true;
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

    void FinishPicture(Destination outer, std::optional<std::size_t> end) {
        // Two digits make a byte: "4d5a" gives 0x4D and 0x5A. An odd last digit is left out, and
        // the first character that is not a hex digit ends the data with what was decoded so far.
        for (size_t i = 0; i + 1 < m_hex.size(); i += 2) {
            const int hi = HexDigitValue(m_hex[i]), lo = HexDigitValue(m_hex[i + 1]);
            if (hi < 0 || lo < 0) break;
            m_picture.data += static_cast<char>(hi * 16 + lo);
        }
        // Only a group that was closed is kept as written; an unclosed one is written anew.
        if (end) m_picture.rtf = std::string(m_tokens.source().substr(m_captureBegin, *end - m_captureBegin));
        // No group on the stack closes at level 0, so no later group can be taken for this
        // picture.
        m_captureLevel = 0;
        m_doc.pictures.push_back(std::move(m_picture));
        m_picture = RichPicture{};
        if (outer != Destination::Body && outer != Destination::PageHeader) return;
        RichRun run;
        // The group is popped by now, so this is the format of the text around the picture, not
        // one set inside it.
        run.format = Top().format;
        run.picture = static_cast<int>(m_doc.pictures.size() - 1);
        AddEmbedded(std::move(run));
    }

    void FinishObject(Destination outer, std::optional<std::size_t> end) {
        m_captureLevel = 0;
        // An object cut off by the end of the input cannot be written back whole.
        if (!end || outer != Destination::Body) return;
        // An object is kept as its RTF source, from brace to brace, and the run refers to it by
        // index.
        m_doc.objects.emplace_back(m_tokens.source().substr(m_captureBegin, *end - m_captureBegin));
        RichRun run;
        run.format = Top().format;
        run.object = static_cast<int>(m_doc.objects.size() - 1);
        AddEmbedded(std::move(run));
    }

    void AddEmbedded(RichRun run) {
        m_inRowDef = false;
        RichParagraph& para = CurrentParagraph();
        para.runs.push_back(std::move(run));
        // Remembered for body content alone: an unfinished last paragraph is ended after its
        // groups are gone and needs this copy.
        if (&para == &m_para) m_lastTextPara = Top().para;
    }

    void OnUnicode(int value) {
        // RTF writes the number as a signed 16-bit value: -10179 becomes 55357, which is 0xD83D.
        const uint32_t unit = static_cast<uint32_t>(value < 0 ? value + 65536 : value) & 0xFFFF;
        // Set for the first half of a pair too, so that its fallback characters are passed over
        // before the second half arrives.
        m_ucSkip = Top().uc;
        if (unit >= 0xD800 && unit <= 0xDBFF) {  // the first half of a pair: wait for the second
            m_highSurrogate = unit;
            return;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF && m_highSurrogate) {
            // Example: 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            AddCodePoint(0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
        } else {
            // A second half without a first cannot be written as UTF-8 and becomes U+FFFD.
            AddCodePoint(unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
        }
        m_highSurrogate = 0;
    }

    void OnByte(unsigned char byte) {
        if (m_ucSkip > 0) {
            --m_ucSkip;
            return;
        }
        const Destination d = Top().destination;
        if (d == Destination::Picture || d == Destination::ColorTable) return;
        const bool symbol = (d == Destination::Body || d == Destination::PageHeader) && InSymbolFont();
        // In ordinary fonts \'93 is the left double quote U+201C. In a Symbol font the byte is a
        // glyph code, so it stays 0x93 as a code point.
        AddCodePoint(byte >= 0x80 && byte < 0xA0 && !symbol ? kReaderCp1252[byte - 0x80] : byte);
    }

    void OnText(std::string_view text) {
        const Destination d = Top().destination;
        if (d == Destination::Picture) {
            m_hex.append(text);
            return;
        }
        const bool table =
            d == Destination::FontTable || d == Destination::StyleSheet || d == Destination::ColorTable;
        // Goes character by character because the fallback count is in characters: a UTF-8
        // sequence of three bytes uses up one, as does a lone byte.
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
            if (table) {
                OnTableText(text.substr(i, length ? length : 1));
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
        const Destination d = Top().destination;
        for (char c : text) {
            if (c != ';') {
                // The name grows across calls, so one that is broken up by escapes or several text
                // tokens still arrives whole. Text between the colour words means nothing and is
                // dropped.
                if (d != Destination::ColorTable) m_entryName += c;
                continue;
            }
            EndTableEntry(d);
        }
    }

    void EndTableEntry(Destination d) {
        // Adds the entry and resets the working copy, so an entry takes nothing over from the one
        // before it.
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
            // Colours are addressed by their position, so each ';' has to add an entry, even one
            // that set no component.
            m_doc.colors.push_back(m_color);
            m_color = RichColorEntry{};
        }
        m_entryName.clear();
        m_entryNumbered = false;
    }

    bool InSymbolFont() const {
        // A run without a font of its own uses the one from \deff. The font table has to be read
        // before the text, as a font it does not hold counts as not Symbol.
        const int number = m_stack.back().format.font < 0 ? m_deff : m_stack.back().format.font;
        const RichFontEntry* font = m_doc.Font(number);
        return font && font->charset == 2;
    }

    void AddCodePoint(uint32_t cp) {
        std::string utf8;
        AppendUtf8(utf8, cp);
        const Destination d = Top().destination;
        if (d == Destination::FontTable || d == Destination::StyleSheet) {
            m_entryName += utf8;  // an escaped ';' belongs to the name
            return;
        }
        AddText(utf8);
    }

    void AddText(std::string_view text) {
        const Destination d = Top().destination;
        if (d == Destination::Title) {
            m_doc.title.append(text);
            return;
        }
        if (d == Destination::NumberingBefore) return m_pn.before.append(text), void();
        if (d == Destination::NumberingAfter) return m_pn.after.append(text), void();
        // Text in skipped groups, objects and the other destinations ends here.
        if (d != Destination::Body && d != Destination::PageHeader) return;
        m_inRowDef = false;
        RichParagraph& para = CurrentParagraph();
        // Text joins the last run while the format is equal. A picture or object has a run to
        // itself, so text behind it starts a new one.
        if (para.runs.empty() || para.runs.back().picture >= 0 || para.runs.back().object >= 0 ||
            !(para.runs.back().format == Top().format)) {
            para.runs.push_back(RichRun{std::string(), Top().format, -1, -1});
        }
        para.runs.back().text.append(text);
        if (&para == &m_para) m_lastTextPara = Top().para;
    }

    RichParagraph& CurrentParagraph() {
        // The header has its own paragraph, so a header group in the middle of body text leaves
        // the body paragraph untouched.
        return Top().destination == Destination::PageHeader ? m_headerPara : m_para;
    }

    static void ApplyParaFormat(RichParagraph& para, const ParaFormat& f) {
        para.style = f.style;
        para.align = f.align;
        para.leftIndent = f.li;
        para.firstIndent = f.fi;
        para.rightIndent = f.ri;
        para.spaceBefore = f.sb;
        para.spaceAfter = f.sa;
        // Worked out at the end of the paragraph, since \sl and \slmult may come in either order.
        std::tie(para.lineRule, para.lineValue) = ReaderLineSpacing(f.sl, f.slmult);
        para.tabs = f.tabs;
        para.numbering = f.numbering;
    }

    // Ends the paragraph at \par or \cell (and the pending text at the end of the input).
    void EndParagraph(RichParagraph& para, bool cellEnd) {
        // A last paragraph without \par keeps the format its text was written in, which
        // the closed groups no longer hold.
        const bool last = m_endOfInput && &para == &m_para;
        const ParaFormat& format = last ? m_lastTextPara : Top().para;
        ApplyParaFormat(para, format);
        if (&para == &m_headerPara) {
            m_doc.pageHeader.push_back(std::move(para));
            para = RichParagraph{};
            return;
        }
        para.pageBreakBefore = m_pageBreak;
        m_pageBreak = false;
        // \cell puts the paragraph into the cell even without \intbl. At the end of the input an
        // empty paragraph is not text of a cell and goes to the next branch, which drops it.
        if (cellEnd || (last ? !para.runs.empty() && format.inTable : Top().para.inTable)) {
            m_lastCellUnmarked = last;
            m_cell.paragraphs.push_back(std::move(para));
            // A \par inside a table just adds a paragraph to the cell; \cell also closes the cell,
            // so the next text starts a new one.
            if (cellEnd) {
                m_row.cells.push_back(std::move(m_cell));
                m_cell = RichCell{};
            }
        } else if (!para.runs.empty() || !m_endOfInput) {
            // Both calls come before the paragraph is added, to keep the order of the input: cells
            // still waiting go into the table or body first, then the table itself.
            FlushPendingCell();
            EndTable();
            m_doc.body.emplace_back(std::move(para));
            // False for a paragraph that ended because the input did, without a \par of its own.
            m_doc.endsWithParagraphMark = !m_endOfInput;
        }
        para = RichParagraph{};
    }

    // Table paragraphs that no \cell took: those of a row in progress end the row; those
    // behind a finished row (\row\par) are body paragraphs.
    void FlushPendingCell() {
        if (!m_row.cells.empty()) {
            // EndRow also takes the waiting paragraphs as the row's last cell.
            EndRow();
            return;
        }
        if (m_cell.paragraphs.empty()) return;
        // The finished table has to stand before these paragraphs in the body. Rows that follow
        // them start a new table.
        EndTable();
        for (RichParagraph& p : m_cell.paragraphs) m_doc.body.emplace_back(std::move(p));
        m_cell = RichCell{};
        m_doc.endsWithParagraphMark = !m_lastCellUnmarked;
    }

    void EndRow() {
        // Paragraphs that \row finds without a \cell become one more cell, so their text is not
        // lost.
        if (!m_cell.paragraphs.empty()) {
            m_row.cells.push_back(std::move(m_cell));
            m_cell = RichCell{};
        }
        // Copied, not moved: a following row without a \trowd of its own uses the same definition.
        // The cells are those found in the text, and their number need not match the boundaries.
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
        // The table is now the last thing in the body; a paragraph added behind it sets the flag
        // again.
        m_doc.endsWithParagraphMark = false;
    }

    enum class Border { None, CellTop, Other };

    RtfTokenizer m_tokens;
    RichDocument m_doc;
    std::vector<State> m_stack;
    bool m_groupStart = false;
    bool m_star = false;
    // Offset of the latest opening brace, from which a picture or object takes the start of its
    // capture.
    std::size_t m_groupBegin = 0;
    bool m_endOfInput = false;
    int m_deff = 0;
    int m_ucSkip = 0;
    uint32_t m_highSurrogate = 0;

    RichParagraph m_para, m_headerPara;
    ParaFormat m_lastTextPara;  // the paragraph format of the body's latest text
    bool m_pageBreak = false;
    RichCell m_cell;
    bool m_lastCellUnmarked = false;  // the cell's last paragraph ended with the input
    // m_row collects finished cells and nothing else; the definition stays apart in m_rowDef
    // because it outlives the row.
    RichRow m_row, m_rowDef;
    std::optional<RichTable> m_table;
    bool m_inRowDef = false;   // between \trowd and the row's first paragraph
    bool m_cellWords = false;  // a cell word or \cellx came since \trowd
    std::string m_cellDef;
    Border m_border = Border::None;
    // Values for the cell whose \cellx is still to come; that word stores and clears them.
    int m_cellShading = 0, m_cellTopBorder = 0;

    RichFontEntry m_font;
    RichColorEntry m_color;
    RichStyleEntry m_style;
    bool m_styleOtherKind = false;
    bool m_entryNumbered = false;
    // Shared by the font table and the style sheet, so an entry has to be ended before the next
    // one starts.
    std::string m_entryName;
    RichPicture m_picture;
    std::string m_hex;
    std::size_t m_captureBegin = 0;
    std::size_t m_captureLevel = 0;  // the stack level of the picture or object being read
    NumberingState m_pn;
};

}  // namespace

// Bad input is not refused: braces that do not match show in `balanced`, and whatever was read is
// returned. The body may be empty or end with a table, so a caller that needs a story has to call
// NormalizeStory.
RichDocument ReadRtf(std::string_view rtf) {
    return Reader(rtf).Read();
}

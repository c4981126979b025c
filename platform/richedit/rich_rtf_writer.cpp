/*
 * Turns a RichDocument into RTF text in two phases. Constructing a Writer scans the document and
 * fixes the tables to be written: fonts merged and renumbered, colours merged, and the paragraph
 * styles in use. Write then emits the header from those tables and walks the body, translating
 * each run's font and colour indexes through the maps. Tokens pass through Output, which decides
 * when a control word needs a blank behind it. Character formats and paragraph words are written
 * only where they differ from those in force, so the order of writing matters and a Writer serves
 * for one text.
 */
#include "platform/richedit/rich_rtf_writer.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "platform/richedit/rich_story.h"
#include "platform/win/text_helpers.h"
#include "platform/win/utf8.h"

namespace {

// The same limit as MAX_TAB_STOPS; ParagraphWords leaves out the tabs beyond it.
constexpr int kWriterMaxTabs = 32;

// Windows-1252 bytes 0x80..0x9F and the characters they stand for.
constexpr struct {
    char32_t cp;
    unsigned char byte;
} kWriterCp1252[] = {
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
    {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
    {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
    {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
    {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F},
};

// The Windows-1252 byte of a character, -1 when it has none.
int Cp1252Byte(char32_t cp) {
    if (cp >= 0xA0 && cp <= 0xFF) return static_cast<int>(cp);
    for (const auto& c : kWriterCp1252)
        if (c.cp == cp) return c.byte;
    // ASCII characters end here too; WriteText has dealt with them before it asks.
    return -1;
}

// The character a Windows-1252 byte stands for (U+FFFD for the five it leaves out).
char32_t Cp1252Character(unsigned char b) {
    if (b < 0x80 || b >= 0xA0) return b;
    for (const auto& c : kWriterCp1252)
        if (c.byte == b) return c.cp;
    return 0xFFFD;
}

// A name as it reads back: bytes that are not UTF-8 become their Windows-1252
// characters, and blanks around it go.
std::string CanonicalName(std::string_view text) {
    // BuildFonts compares names in this form, so two spellings that differ only in encoding or
    // outer blanks share one font entry.
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t n = DecodeUtf8(text, i, cp);
        // A decoded length of 0 marks a byte that is not UTF-8. It is taken alone, so the loop
        // still advances: 0x80 becomes U+20AC, 0x81 becomes U+FFFD.
        if (!n) cp = Cp1252Character(static_cast<unsigned char>(text[i]));
        AppendUtf8(out, cp);
        i += n ? n : 1;
    }
    return Trim(out, " ");
}

std::string Hex(unsigned value) {
    // Four characters and the closing zero fit. WritePicture relies on the two digits starting at
    // index 2.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\'%02x", value & 0xFFu);
    return buffer;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the text ends in a control word that nothing has ended yet.
bool EndsWithWord(std::string_view t) {
    // Scans backwards over an optional number, its sign, the letters and the backslashes: \li-360
    // passes all four steps. In \'93 no letter precedes the digits, so it is no control word.
    std::size_t i = t.size();
    while (i > 0 && IsAsciiDigit(t[i - 1])) --i;
    // A hyphen belongs to the word only when digits follow it; otherwise it is text and has
    // already ended the word.
    if (i > 0 && i < t.size() && t[i - 1] == '-') --i;
    const std::size_t letters = i;
    while (i > 0 && IsAsciiLetter(t[i - 1])) --i;
    if (i == letters) return false;
    std::size_t slashes = 0;
    while (i > 0 && t[i - 1] == '\\') --i, ++slashes;
    // Backslashes in pairs are escaped backslashes. After two of them a letter is plain text; only
    // an odd one out starts a control word.
    return slashes % 2 == 1;
}

// How the written text stands between two tokens: a control word needs a blank before
// text that follows it.
class Output {
public:
    // No blank is added yet, because a following backslash or brace ends the word by itself.
    // m_afterWord leaves the choice to Text.
    void Word(std::string_view word, std::optional<long long> param = std::nullopt) {
        m_text += '\\';
        m_text += word;
        if (param) m_text += std::to_string(*param);
        m_afterWord = true;
    }
    // Written as it is: escapes, groups, kept words.
    void Raw(std::string_view text) {
        // An empty piece must leave m_afterWord alone: when \pard is followed by no paragraph
        // words, the first text still needs its blank.
        if (text.empty()) return;
        m_text += text;
        // Only this piece is examined, so a control word has to be passed whole. Raw adds no blank
        // either; a piece that begins with a letter or digit would run into a word written just
        // before it.
        m_afterWord = EndsWithWord(text);
    }
    // Text characters, behind the blank a word before them needs.
    void Text(std::string_view text) {
        if (text.empty()) return;
        // A reader takes this blank as part of the control word. A blank that belongs to the text
        // is therefore kept: \b followed by " x" is written with two blanks.
        if (m_afterWord) m_text += ' ';
        m_text += text;
        m_afterWord = false;
    }
    void Break() { Raw("\r\n"); }
    std::string& str() { return m_text; }

private:
    std::string m_text;
    bool m_afterWord = false;
};

// Writes the characters of a text; names in tables escape their separator too.
void WriteText(Output& out, std::string_view text, bool symbol, bool name) {
    std::string plain;
    // Ordinary characters collect in plain and go out together. Each branch that writes an escape
    // flushes first, otherwise the escape would overtake the characters before it.
    const auto flush = [&] {
        out.Text(plain);
        plain.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t n = DecodeUtf8(text, i, cp);
        const bool byte = n == 0;  // not UTF-8: the byte itself
        if (byte) {
            // Outside Symbol fonts a byte reads back as its Windows-1252 character.
            const auto b = static_cast<unsigned char>(text[i]);
            cp = symbol ? b : Cp1252Character(b);
        }
        i += byte ? 1 : n;
        if (cp == '\\' || cp == '{' || cp == '}') {
            flush();
            out.Raw(std::string("\\") + static_cast<char>(cp));
        } else if (!name && cp == '\t') {
            flush();
            out.Word("tab");
        } else if (!name && cp == '\n') {
            flush();
            out.Word("line");
        } else if (cp < 0x20 || cp == 0x7F || (name && cp == ';')) {
            flush();
            // In names, tab and newline come here as well, and a semicolon becomes \'3b, since a
            // bare one would end the table entry.
            out.Raw(Hex(static_cast<unsigned>(cp)));
        } else if (cp < 0x80) {
            plain += static_cast<char>(cp);
        } else if (symbol && cp <= 0xFF) {
            // In a Symbol font these values are the font's own codes, so they are written
            // unchanged and not looked up in Windows-1252.
            flush();
            out.Raw(Hex(static_cast<unsigned>(cp)));
        } else if (const int b = symbol ? -1 : Cp1252Byte(cp); b >= 0) {
            flush();
            out.Raw(Hex(static_cast<unsigned>(b)));
        } else {
            flush();
            const auto unit = [&](unsigned u) {
                out.Word("u", static_cast<short>(static_cast<unsigned short>(u)));
                out.Raw("?");
            };
            if (cp > 0xFFFF) {
                unit(0xD800 + ((cp - 0x10000) >> 10));
                unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
            } else {
                unit(static_cast<unsigned>(cp));
            }
        }
    }
    flush();
}

bool HasText(const RichParagraph& p) {
    return std::any_of(p.runs.begin(), p.runs.end(),
                       [](const RichRun& r) { return r.picture >= 0 || r.object >= 0 || !r.text.empty(); });
}

// What a run's format looks like once written: indexes into the written tables.
struct Written {
    int font = INT_MIN;  // none written yet
    // Like the font's start value, -1 makes the first run state its size. The other fields start
    // at the plain values, which are written only once a run departs from them.
    int size = -1;
    int color = 0, back = 0;
    bool bold = false, italic = false;
    RichUnderline underline = RichUnderlineNone;
    int script = 0;
    bool hidden = false;
};

class Writer {
public:
    // The document is held by reference and must outlive the writer. The tables have to be
    // complete before Write, which only looks numbers up.
    explicit Writer(const RichDocument& doc) : m_doc(doc) {
        BuildFonts();
        BuildColors();
        CollectStyles();
    }

    std::string Write(bool lastMark) {
        WriteHeader();
        const std::size_t count = m_doc.body.size();
        bool afterTable = true;  // the first paragraph starts with \pard
        for (std::size_t b = 0; b < count; ++b) {
            if (const auto* p = std::get_if<RichParagraph>(&m_doc.body[b])) {
                // Only a paragraph in the last place can go without its mark; a table there still
                // ends in \row.
                const bool last = b + 1 == count;
                const bool marked = !last || lastMark;
                // An unmarked last paragraph without text is no text at all.
                if (!marked && !HasText(*p)) break;
                WriteParagraph(*p, afterTable, false);
                if (marked) {
                    m_out.Word("par");
                    m_out.Break();
                }
                afterTable = false;
                continue;
            }
            for (const RichRow& row : std::get<RichTable>(m_doc.body[b]).rows) WriteRow(row);
            // The rows leave \intbl in force, which m_words does not record. The next paragraph
            // must restate \pard even when its words are equal.
            afterTable = true;
        }
        m_out.Raw("}");
        m_out.Break();
        // Moves the text out, so Write can be called only once.
        return std::move(m_out.str());
    }

private:
    struct FontKey {
        std::string name;
        int charset;
        auto operator<=>(const FontKey&) const = default;
    };

    void BuildFonts() {
        std::map<FontKey, int> index;
        const auto add = [&](const RichFontEntry& f) {
            FontKey key{CanonicalName(f.name), std::clamp(f.charset, 0, 255)};
            auto [it, added] = index.try_emplace(key, static_cast<int>(m_fonts.size()));
            // A merged entry keeps the family and pitch of the first font that had this name and
            // charset.
            if (added) m_fonts.push_back(RichFontEntry{it->second, key.name, key.charset, f.family, f.pitch});
            // When two entries carry the same number, the first one added keeps it.
            if (!m_fontIndex.count(f.number)) m_fontIndex[f.number] = it->second;
        };
        // The default font is added first and so gets number 0, as the header's \deff0 says. With
        // fonts 3 (Arial) and 5 (Courier) and default 5, Courier is written as 0 and Arial as 1.
        const RichFontEntry* deflt = m_doc.Font(m_doc.defaultFont);
        if (!deflt && !m_doc.fonts.empty()) deflt = &m_doc.fonts.front();
        if (deflt) add(*deflt);
        for (const RichFontEntry& f : m_doc.fonts) add(f);
        // The written table is never empty, so the 0 that FontOf returns for an unknown number is
        // a valid index.
        if (m_fonts.empty()) m_fonts.push_back(RichFontEntry{0, kRichFallbackFace, 0, "swiss", -1});
    }

    int FontOf(const RichCharFormat& f) const {
        const auto it = m_fontIndex.find(f.font < 0 ? m_doc.defaultFont : f.font);
        return it == m_fontIndex.end() ? 0 : it->second;
    }

    void BuildColors() {
        std::map<std::tuple<int, int, int>, int> index;
        m_colorIndex.assign(m_doc.colors.size(), 0);
        for (std::size_t i = 0; i < m_doc.colors.size(); ++i) {
            const RichColorEntry& c = m_doc.colors[i];
            if (c.automatic) continue;
            const auto key = std::make_tuple(std::clamp(c.red, 0, 255), std::clamp(c.green, 0, 255),
                                             std::clamp(c.blue, 0, 255));
            // Numbers start at 1 because the written table opens with the automatic entry.
            // Document colours automatic, red, red map to 0, 1, 1.
            auto [it, added] = index.try_emplace(key, static_cast<int>(m_colors.size()) + 1);
            if (added) m_colors.push_back(key);
            m_colorIndex[i] = it->second;
        }
    }

    int ColorOf(int index) const {
        // Index 0 and indexes outside the table come out as 0, the automatic colour.
        return index > 0 && static_cast<std::size_t>(index) < m_colorIndex.size()
                   ? m_colorIndex[static_cast<std::size_t>(index)]
                   : 0;
    }

    void CollectStyles() {
        const auto use = [&](const RichParagraph& p) {
            // Style 0 and numbers without a table entry stay out. Hence WriteHeader can use the
            // result of Style unchecked, and ParagraphWords names only styles that the stylesheet
            // lists.
            if (p.style != 0 && m_doc.Style(p.style)) m_usedStyles.insert(p.style);
        };
        for (const RichBlock& block : m_doc.body) {
            if (const auto* p = std::get_if<RichParagraph>(&block)) {
                use(*p);
                continue;
            }
            for (const RichRow& row : std::get<RichTable>(block).rows)
                for (const RichCell& cell : row.cells)
                    for (const RichParagraph& p : cell.paragraphs) use(p);
        }
    }

    void WriteHeader() {
        // The declared code page is the one Cp1252Byte maps to, so the \'xx escapes of ordinary
        // text depend on it.
        m_out.Raw("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl");
        for (const RichFontEntry& f : m_fonts) {
            m_out.Raw("{");
            m_out.Word("f", f.number);
            m_out.Word("f" + (f.family.empty() ? std::string("nil") : f.family));
            if (f.pitch >= 0) m_out.Word("fprq", f.pitch);
            m_out.Word("fcharset", f.charset);
            WriteText(m_out, f.name, false, true);
            m_out.Raw(";}");
        }
        m_out.Raw("}");
        m_out.Break();
        // The lone semicolon is entry 0, the automatic colour.
        m_out.Raw("{\\colortbl ;");
        for (const auto& [r, g, b] : m_colors) {
            m_out.Word("red", r);
            m_out.Word("green", g);
            m_out.Word("blue", b);
            m_out.Raw(";");
        }
        m_out.Raw("}");
        m_out.Break();
        if (!m_usedStyles.empty()) {
            m_out.Raw("{\\stylesheet{ Normal;}");
            for (const int number : m_usedStyles) {
                m_out.Raw("{");
                m_out.Word("s", number);
                WriteText(m_out, CanonicalName(m_doc.Style(number)->name), false, true);
                m_out.Raw(";}");
            }
            m_out.Raw("}");
            m_out.Break();
        }
        m_out.Raw("{\\*\\generator Msftedit 5.41.15.1503;}");
        m_out.Word("viewkind", 4);
        m_out.Word("uc", 1);
    }

    // The paragraph's format as words behind \pard (\intbl not included).
    std::string ParagraphWords(const RichParagraph& p) const {
        // A separate Output yields the words as one string, which WriteParagraph compares with
        // m_words. Zero values and left alignment are omitted because \pard resets them.
        Output w;
        if (m_usedStyles.count(p.style)) w.Word("s", p.style);
        if (p.align == 'c' || p.align == 'r' || p.align == 'j') w.Word(std::string("q") + p.align);
        if (p.leftIndent) w.Word("li", p.leftIndent);
        if (p.firstIndent) w.Word("fi", p.firstIndent);
        if (p.rightIndent) w.Word("ri", p.rightIndent);
        if (p.spaceBefore) w.Word("sb", p.spaceBefore);
        if (p.spaceAfter) w.Word("sa", p.spaceAfter);
        WriteLineSpacing(w, p.lineRule, p.lineValue);
        for (std::size_t k = 0; k < p.tabs.size() && k < kWriterMaxTabs; ++k) w.Word("tx", p.tabs[k]);
        WriteNumbering(w, p.numbering);
        return std::move(w.str());
    }

    // Rules 0 to 2 need no value; multiples of 1, 1.5 and 2 lines are those rules.
    static void WriteLineSpacing(Output& w, int rule, long long value) {
        // Rule 5 counts in twentieths of a line, so 20, 30 and 40 are single, one and a half and
        // double spacing.
        if (rule == 5 && value == 20) rule = 0;
        if (rule == 5 && value == 30) rule = 1;
        if (rule == 5 && value == 40) rule = 2;
        if (rule >= 3 && rule <= 5 && value <= 0) rule = 0;
        switch (rule) {
            case 1:
                w.Word("sl", 360), w.Word("slmult", 1);
                break;
            case 2:
                w.Word("sl", 480), w.Word("slmult", 1);
                break;
            case 3:
                w.Word("sl", value), w.Word("slmult", 0);
                break;
            case 4:
                // A negative \sl means exactly this height, a positive one at least this height.
                w.Word("sl", -value), w.Word("slmult", 0);
                break;
            case 5:
                // \slmult1 counts 240 to the line, twelve times the twentieths: 25 becomes 300, or
                // 1.25 lines. The cap keeps the product within an int.
                w.Word("sl", std::min<long long>(value, INT_MAX / 12) * 12), w.Word("slmult", 1);
                break;
            default:
                break;
        }
    }

    static void WriteNumbering(Output& w, const RichNumbering& n) {
        static constexpr const char* kTypes[] = {"pndec", "pnlcltr", "pnucltr", "pnlcrm", "pnucrm"};
        if (n.kind < 1 || n.kind > 6) return;
        w.Raw("{\\*\\pn");
        if (n.kind == 1) {
            w.Word("pnlvlblt");
            w.Word("pnindent", std::clamp(n.tab, 0, 32767));
            w.Raw("{\\pntxtb\\'b7}}");
            return;
        }
        w.Word("pnlvlbody");
        // Kinds 2 to 6 index kTypes from 0; the range check above and the bullet's early return
        // keep the index valid.
        w.Word(kTypes[n.kind - 2]);
        w.Word("pnstart", std::clamp(n.start, 0, 65535));
        w.Word("pnindent", std::clamp(n.tab, 0, 32767));
        if (n.style == 0x100) w.Raw("{\\pntxtb (}");
        // Style 0 gives "1)", 0x100 gives "(1)" and 0x200 gives "1."; other styles add no
        // punctuation.
        if (n.style == 0 || n.style == 0x100) w.Raw("{\\pntxta )}");
        if (n.style == 0x200) w.Raw("{\\pntxta .}");
        w.Raw("}");
    }

    // \pard and the words when the format changes (or must be restated).
    void WriteParagraph(const RichParagraph& p, bool restate, bool inTable) {
        const std::string words = ParagraphWords(p);
        if (p.pageBreakBefore) m_out.Word("page");
        // The words do not include \intbl, so a caller that enters or leaves a table cannot rely
        // on the comparison and has to restate.
        if (restate || words != m_words) {
            m_out.Word("pard");
            if (inTable) m_out.Word("intbl");
            m_out.Raw(words);
            m_words = words;
        }
        for (const RichRun& run : p.runs) WriteRun(run);
    }

    void WriteRow(const RichRow& row) {
        m_out.Word("trowd");
        m_out.Raw(row.rowFormat);
        for (std::size_t k = 0; k < row.boundaries.size(); ++k) {
            // There may be fewer cell formats than boundaries; each \cellx closes the definition
            // of its cell.
            if (k < row.cellFormats.size()) m_out.Raw(row.cellFormats[k]);
            m_out.Word("cellx", row.boundaries[k]);
        }
        // The first paragraph of the row may lie in a later cell when the leading cells are empty.
        // Its words follow the row's \pard, and the loop below meets the same paragraph first.
        const RichParagraph* first = nullptr;
        for (const RichCell& cell : row.cells)
            if (!first && !cell.paragraphs.empty()) first = &cell.paragraphs.front();
        if (first && first->pageBreakBefore) m_out.Word("page");
        m_out.Word("pard");
        m_out.Word("intbl");
        m_words = first ? ParagraphWords(*first) : std::string();
        m_out.Raw(m_words);
        bool started = false;
        for (const RichCell& cell : row.cells) {
            for (std::size_t k = 0; k < cell.paragraphs.size(); ++k) {
                const RichParagraph& p = cell.paragraphs[k];
                if (started) {
                    WriteParagraph(p, false, true);
                } else {
                    // This paragraph's page break and words are already out, so only its runs
                    // remain.
                    for (const RichRun& run : p.runs) WriteRun(run);
                }
                started = true;
                if (k + 1 < cell.paragraphs.size()) {
                    m_out.Word("par");
                    m_out.Break();
                }
            }
            // \cell also ends the cell's last paragraph, which is why no \par is written for it. A
            // cell without paragraphs still needs its \cell to keep the columns in step.
            m_out.Word("cell");
        }
        m_out.Word("row");
        m_out.Break();
    }

    void WriteRun(const RichRun& run) {
        const bool embedded = run.picture >= 0 || run.object >= 0;
        if (!embedded && run.text.empty()) return;
        // Comes after the check for empty runs, so formats without content are not written. It
        // must precede the text, which reads the font from m_state.
        WriteFormat(run.format);
        if (run.object >= 0) {
            if (static_cast<std::size_t>(run.object) < m_doc.objects.size())
                m_out.Raw(m_doc.objects[static_cast<std::size_t>(run.object)]);
            return;
        }
        if (run.picture >= 0) {
            if (static_cast<std::size_t>(run.picture) < m_doc.pictures.size())
                WritePicture(m_doc.pictures[static_cast<std::size_t>(run.picture)]);
            return;
        }
        // Charset 2 marks a Symbol font, whose characters are written as raw codes.
        WriteText(m_out, run.text, m_fonts[static_cast<std::size_t>(m_state.font)].charset == 2, false);
    }

    void WritePicture(const RichPicture& picture) {
        if (!picture.rtf.empty()) {
            m_out.Raw(picture.rtf);
            return;
        }
        Output p;
        p.Raw("{");
        p.Word("pict");
        if (!picture.kind.empty()) p.Word(picture.kind);
        p.Word("picw", picture.width);
        p.Word("pich", picture.height);
        p.Word("picwgoal", picture.goalWidth);
        p.Word("pichgoal", picture.goalHeight);
        // The line break separates the number of \pichgoal from the picture data; without it the
        // first hex digits would extend that number.
        p.Break();
        std::string hex;
        // Dropping the first two characters of the escape leaves the bare digits: byte 0x89 gives
        // 89.
        for (const char c : picture.data) hex += Hex(static_cast<unsigned char>(c)).substr(2);
        p.Raw(hex);
        p.Raw("}");
        m_out.Raw(p.str());
    }

    void WriteFormat(const RichCharFormat& f) {
        Written next;
        next.font = FontOf(f);
        next.size = f.size;
        next.color = ColorOf(f.color);
        next.back = ColorOf(f.backColor);
        next.bold = f.bold;
        next.italic = f.italic;
        next.underline = f.underline;
        // Reduced to its sign, so that values such as 1 and 3 do not count as a change.
        next.script = f.script < 0 ? -1 : f.script > 0 ? 1 : 0;
        next.hidden = f.hidden;
        Written& s = m_state;
        // From here only differences are written: after a bold run, a plain one in the same font
        // and size gets just \b0. \pard does not reset character formats, so m_state stays valid
        // across paragraphs and cells.
        if (next.font != s.font) m_out.Word("f", next.font);
        if (next.size != s.size) m_out.Word("fs", next.size);
        if (next.color != s.color) m_out.Word("cf", next.color);
        if (next.back != s.back) m_out.Word("cb", next.back);
        if (next.bold != s.bold) m_out.Word(next.bold ? "b" : "b0");
        if (next.italic != s.italic) m_out.Word(next.italic ? "i" : "i0");
        if (next.underline != s.underline) {
            m_out.Word(next.underline == RichUnderlineWave     ? "ulwave"
                       : next.underline == RichUnderlineSingle ? "ul"
                                                               : "ulnone");
        }
        if (next.script != s.script)
            m_out.Word(next.script < 0 ? "sub" : next.script > 0 ? "super" : "nosupersub");
        if (next.hidden != s.hidden) m_out.Word(next.hidden ? "v" : "v0");
        s = next;
    }

    const RichDocument& m_doc;
    Output m_out;
    std::vector<RichFontEntry> m_fonts;  // as written: numbered by position
    std::map<int, int> m_fontIndex;      // the document's font number -> written number
    std::vector<std::tuple<int, int, int>> m_colors;
    std::vector<int> m_colorIndex;  // the document's colour index -> written index
    std::set<int> m_usedStyles;
    Written m_state;
    std::string m_words;  // the paragraph words in force
};

}  // namespace

std::string WriteRichRtf(const RichDocument& doc, bool lastMark) {
    return Writer(doc).Write(lastMark);
}

// The copied part knows whether its last paragraph mark was inside the range. A range that ends
// within a paragraph is written without a final \par.
std::string WriteRichRtfRange(const RichDocument& doc, LONG from, LONG to) {
    const RichDocument part = CopyStoryRange(doc, from, to);
    return WriteRichRtf(part, part.endsWithParagraphMark);
}

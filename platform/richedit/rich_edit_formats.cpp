// Character and paragraph formats of the RichEdit control: CHARFORMAT2 and PARAFORMAT2
// against the document model, with the masks of the attributes uniform over a selection.
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "platform/richedit/rich_edit_state.h"
#include "platform/richedit/rich_rtf_writer.h"
#include "platform/ui/window.h"
#include "platform/win/nocase.h"
#include "platform/win/text_helpers.h"
#include "platform/win/utf8.h"

namespace {

// In half points of 10 twips each: the largest size is 1638 points, reported as a yHeight of
// 32760.
constexpr int kFormatMaxHalfPoints = 3276;
constexpr LONG kFormatMaxTwips = 1 << 24;

// Attributes the model keeps, and those it has not, which are uniformly off everywhere.
constexpr DWORD kCharMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_UNDERLINETYPE | CFM_SUBSCRIPT |
                            CFM_HIDDEN | CFM_COLOR | CFM_BACKCOLOR | CFM_FACE | CFM_CHARSET | CFM_SIZE |
                            CFM_WEIGHT;
constexpr DWORD kCharOffMask = CFM_STRIKEOUT | CFM_PROTECTED | CFM_LINK | CFM_SMALLCAPS | CFM_ALLCAPS |
                               CFM_OUTLINE | CFM_SHADOW | CFM_EMBOSS | CFM_IMPRINT | CFM_DISABLED |
                               CFM_REVISED | CFM_ANIMATION | CFM_KERNING | CFM_SPACING;
// PFM_OFFSETINDENT is absent because it is a way of setting the start indent, not an attribute to
// report.
constexpr DWORD kParaMask = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT | PFM_TABSTOPS |
                            PFM_NUMBERING | PFM_SPACEBEFORE | PFM_SPACEAFTER | PFM_LINESPACING | PFM_STYLE |
                            PFM_NUMBERINGSTYLE | PFM_NUMBERINGTAB | PFM_NUMBERINGSTART;

// Takes a wide value so that callers can add or negate before the limit applies. Two limited
// results add up to 2^25 at most, which a LONG holds.
LONG FormatTwips(long long value) {
    return static_cast<LONG>(std::clamp<long long>(value, -kFormatMaxTwips, kFormatMaxTwips));
}

// The table keeps its components as wider numbers. A red of 300 becomes 255 here; a bare cast
// would turn it into 44.
COLORREF ColorValue(const RichColorEntry& c) {
    return RGB(static_cast<BYTE>(std::clamp(c.red, 0, 255)), static_cast<BYTE>(std::clamp(c.green, 0, 255)),
               static_cast<BYTE>(std::clamp(c.blue, 0, 255)));
}

// No value stands for the automatic colour, and so does an index the table has no entry for.
std::optional<COLORREF> ColorAt(const RichDocument& doc, int index) {
    if (index <= 0) return std::nullopt;  // 0 is automatic whatever the table says
    const auto entry = doc.Color(index);
    if (!entry || entry->automatic) return std::nullopt;
    return ColorValue(*entry);
}

int ColorIndexFor(RichDocument& doc, std::optional<COLORREF> color) {
    if (!color) return 0;
    // Index 0 is reserved for automatic, so an empty table gets a first entry that no real colour
    // uses. The first colour added to an empty table therefore has index 1.
    if (doc.colors.empty()) doc.colors.push_back(RichColorEntry{});
    // An equal colour is reused; otherwise each format change would make the table longer. New
    // entries go to the end, which keeps the indexes already in the text valid.
    for (std::size_t i = 1; i < doc.colors.size(); ++i)
        if (!doc.colors[i].automatic && ColorValue(doc.colors[i]) == *color) return static_cast<int>(i);
    doc.colors.push_back(RichColorEntry{false, GetRValue(*color), GetGValue(*color), GetBValue(*color)});
    return static_cast<int>(doc.colors.size() - 1);
}

BYTE UnderlineType(RichUnderline u) {
    return u == RichUnderlineWave     ? CFU_UNDERLINEWAVE
           : u == RichUnderlineSingle ? CFU_UNDERLINE
                                      : CFU_UNDERLINENONE;
}

// Changes just the attributes named in the mask; those the model does not keep are passed over
// silently. It works on values, not on table numbers, so the same function serves text, the
// insertion format and the default format.
void ApplyCharFormat(RichCharValue& v, const CHARFORMAT2& cf) {
    const DWORD m = cf.dwMask, e = cf.dwEffects;
    if (m & CFM_BOLD)
        v.bold = (e & CFE_BOLD) != 0;
    else if (m & CFM_WEIGHT)
        v.bold = cf.wWeight >= 550;
    if (m & CFM_ITALIC) v.italic = (e & CFE_ITALIC) != 0;
    // The type decides when both mask bits are set. Kinds other than none and wave become a single
    // underline.
    if (m & CFM_UNDERLINETYPE) {
        v.underline = cf.bUnderlineType == CFU_UNDERLINENONE   ? RichUnderlineNone
                      : cf.bUnderlineType == CFU_UNDERLINEWAVE ? RichUnderlineWave
                                                               : RichUnderlineSingle;
    } else if (m & CFM_UNDERLINE) {
        // Switching underline on keeps the kind a text has.
        if (!(e & CFE_UNDERLINE))
            v.underline = RichUnderlineNone;
        else if (v.underline == RichUnderlineNone)
            v.underline = RichUnderlineSingle;
    }
    // One mask covers both directions; superscript wins if both effects are given, and neither
    // puts the text back on the line.
    if (m & CFM_SUBSCRIPT) v.script = (e & CFE_SUPERSCRIPT) ? 1 : (e & CFE_SUBSCRIPT) ? -1 : 0;
    if (m & CFM_HIDDEN) v.hidden = (e & CFE_HIDDEN) != 0;
    // Automatic is stored as no colour. The mask keeps the three colour bytes and drops the high
    // one.
    if (m & CFM_COLOR)
        v.color = (e & CFE_AUTOCOLOR) ? std::nullopt : std::optional<COLORREF>(cf.crTextColor & 0xFFFFFF);
    if (m & CFM_BACKCOLOR)
        v.back = (e & CFE_AUTOBACKCOLOR) ? std::nullopt : std::optional<COLORREF>(cf.crBackColor & 0xFFFFFF);
    if (m & CFM_FACE) {
        // The name may fill all 32 bytes without a terminator, so its length is bounded first. It
        // is then cut to 31 bytes, the most Describe can give back.
        const std::string face =
            Trim(CutUtf8(std::string_view(cf.szFaceName, strnlen(cf.szFaceName, 32)), 31), " ");
        // A name of nothing but spaces leaves the present face as it is.
        if (!face.empty()) {
            // Character set 2 is the symbol set. Changing Symbol text to Arial without naming a
            // set gives 0, as the letters would otherwise still count as symbols; changing Arial
            // to Courier keeps the set it had.
            const bool wasSymbol = v.charset == 2;
            v.face = face;
            // A face without a character set takes its own: Symbol's, or an ordinary one.
            if (m & CFM_CHARSET)
                v.charset = cf.bCharSet;
            else if (EqualsNoCase(face, "Symbol"))
                v.charset = 2;
            else if (wasSymbol)
                v.charset = 0;
        }
    } else if (m & CFM_CHARSET) {
        v.charset = cf.bCharSet;
    }
    // Twips are rounded to half points: 240 gives 24, that is 12 points, and 245 gives 25. A
    // height of 3 would round to 0 and is raised to 1; zero and negative heights are ignored.
    if ((m & CFM_SIZE) && cf.yHeight > 0)
        v.size = std::clamp<LONG>((cf.yHeight + 5) / 10, 1, kFormatMaxHalfPoints);
}

// The formats of the characters of a range, the typing format for one without characters.
std::vector<RichCharValue> CharValues(const RichEditState& s, LONG from, LONG to) {
    // Never returns an empty list, which Describe relies on when it takes the front element.
    std::vector<RichCharValue> values;
    if (from != to)
        ForEachCharFormatIn(s.doc, from, to, [&](const RichCharFormat& f) {
            RichCharValue v = CharValueOf(s.doc, f);
            // Neighbours with equal values are stored once. Describe only looks for differences,
            // so long uniform text costs a single entry.
            if (values.empty() || !(values.back() == v)) values.push_back(std::move(v));
        });
    if (values.empty()) {
        const CHARRANGE r = s.Selection();
        // The insertion format belongs to the current selection alone; a query about another place
        // must not see it.
        values.push_back(from == r.cpMin && to == r.cpMax ? TypingValue(s) : TextValueAt(s, from, to));
    }
    return values;
}

// Fills in the values of the first entry and clears the mask bit of each attribute in which a
// later one differs. For a bold letter followed by a plain one CFE_BOLD is set, but CFM_BOLD and
// CFM_WEIGHT are missing, which tells the caller not to rely on it.
DWORD Describe(const std::vector<RichCharValue>& values, CHARFORMAT2& cf) {
    const RichCharValue& a = values.front();
    DWORD mask = kCharMask | kCharOffMask;
    for (const RichCharValue& v : values) {
        if (v.bold != a.bold) mask &= ~(CFM_BOLD | CFM_WEIGHT);
        if (v.italic != a.italic) mask &= ~CFM_ITALIC;
        // Whether there is an underline and of which kind are compared separately: single beside
        // wave keeps CFM_UNDERLINE and loses CFM_UNDERLINETYPE.
        if ((v.underline != RichUnderlineNone) != (a.underline != RichUnderlineNone)) mask &= ~CFM_UNDERLINE;
        if (v.underline != a.underline) mask &= ~CFM_UNDERLINETYPE;
        if (v.script != a.script) mask &= ~CFM_SUBSCRIPT;
        if (v.hidden != a.hidden) mask &= ~CFM_HIDDEN;
        if (v.color != a.color) mask &= ~CFM_COLOR;
        if (v.back != a.back) mask &= ~CFM_BACKCOLOR;
        if (v.face != a.face) mask &= ~CFM_FACE;
        if (v.charset != a.charset) mask &= ~CFM_CHARSET;
        if (v.size != a.size) mask &= ~CFM_SIZE;
    }
    DWORD effects = 0;
    if (a.bold) effects |= CFE_BOLD;
    if (a.italic) effects |= CFE_ITALIC;
    if (a.underline != RichUnderlineNone) effects |= CFE_UNDERLINE;
    if (a.hidden) effects |= CFE_HIDDEN;
    if (a.script > 0) effects |= CFE_SUPERSCRIPT;
    if (a.script < 0) effects |= CFE_SUBSCRIPT;
    if (!a.color) effects |= CFE_AUTOCOLOR;
    if (!a.back) effects |= CFE_AUTOBACKCOLOR;
    cf.dwMask = mask;
    cf.dwEffects = effects;
    // Half points back to twips, the reverse of the division in ApplyCharFormat.
    cf.yHeight = a.size * 10;
    cf.yOffset = 0;
    cf.crTextColor = a.color.value_or(0);
    cf.crBackColor = a.back.value_or(0);
    cf.bCharSet = static_cast<BYTE>(std::clamp(a.charset, 0, 255));
    cf.bPitchAndFamily = 0;
    // Clearing the whole field first supplies the terminator, because at most all but one of its
    // bytes are copied.
    std::memset(cf.szFaceName, 0, sizeof cf.szFaceName);
    const std::string_view face = CutUtf8(a.face, sizeof cf.szFaceName - 1);
    std::memcpy(cf.szFaceName, face.data(), face.size());
    cf.wWeight = a.bold ? 700 : 400;
    cf.bUnderlineType = UnderlineType(a.underline);
    cf.bAnimation = 0;
    return mask;
}

WORD AlignmentOf(char align) {
    switch (align) {
        case 'r':
            return PFA_RIGHT;
        case 'c':
            return PFA_CENTER;
        case 'j':
            return PFA_JUSTIFY;
        default:
            return PFA_LEFT;
    }
}

// The heading level of a style name ("heading 3" -> 3), 0 for none.
int HeadingLevel(std::string_view name) {
    // Only a single digit from 1 to 9 after "heading " counts, whatever the case: "Heading 3"
    // gives 3, while "heading 10" is too long and gives 0.
    const std::string folded = FoldCase(Trim(name, " "));
    if (folded.size() != 9 || !folded.starts_with("heading ")) return 0;
    const char digit = folded[8];
    return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

}  // namespace

// Resolves a format's font number and colour indexes into names and colours. Only such values can
// be compared across table entries or carried into another document.
RichCharValue CharValueOf(const RichDocument& doc, const RichCharFormat& f) {
    RichCharValue v;
    // As the writer does: an unknown font is the default font.
    const RichFontEntry* font = doc.Font(f.font < 0 ? doc.defaultFont : f.font);
    // If the default font is missing too, the first font of the table serves, and with an empty
    // table the fallback face with character set 0.
    if (!font) font = doc.Font(doc.defaultFont);
    if (!font && !doc.fonts.empty()) font = &doc.fonts.front();
    v.face = font ? Trim(font->name, " ") : std::string(kRichFallbackFace);
    v.charset = font ? font->charset : 0;
    v.size = f.size;
    v.bold = f.bold;
    v.italic = f.italic;
    v.underline = f.underline;
    // Reduced to its sign, so that two raised texts compare equal whatever number they hold.
    v.script = f.script < 0 ? -1 : f.script > 0 ? 1 : 0;
    v.hidden = f.hidden;
    v.color = ColorAt(doc, f.color);
    v.back = ColorAt(doc, f.backColor);
    return v;
}

// The reverse of CharValueOf. It reuses table entries where it can and otherwise adds them, so the
// document may change even though no text does.
RichCharFormat CharFormatFor(RichDocument& doc, const RichCharValue& v) {
    RichCharFormat f;
    // Name and character set must both match: the same face with another set is a font of its own.
    const auto font = std::find_if(doc.fonts.begin(), doc.fonts.end(), [&](const RichFontEntry& e) {
        return e.charset == v.charset && EqualsNoCase(Trim(e.name, " "), v.face);
    });
    if (font != doc.fonts.end()) {
        f.font = font->number;
    } else {
        // A new font is numbered one above the highest in use, so fonts 0, 1 and 5 are followed by
        // 6; an empty table starts at 0.
        int number = 0;
        for (const RichFontEntry& e : doc.fonts)
            number = std::max(number, e.number < INT_MAX ? e.number + 1 : e.number);
        doc.fonts.push_back(RichFontEntry{number, v.face, v.charset, {}, -1});
        f.font = number;
    }
    f.size = v.size;
    f.bold = v.bold;
    f.italic = v.italic;
    f.underline = v.underline;
    f.script = v.script;
    f.hidden = v.hidden;
    f.color = ColorIndexFor(doc, v.color);
    f.backColor = ColorIndexFor(doc, v.back);
    return f;
}

// The ends may come in either order.
DWORD DescribeCharFormat(const RichEditState& s, LONG from, LONG to, CHARFORMAT2& format) {
    return Describe(CharValues(s, std::min(from, to), std::max(from, to)), format);
}

DWORD GetCharFormat(const RichEditState& s, WPARAM flags, CHARFORMAT2& format) {
    // Without SCF_SELECTION the question is about the default format, a single value, so the full
    // mask comes back.
    if (!(flags & SCF_SELECTION)) return Describe({s.defaultFormat}, format);
    const CHARRANGE r = s.Selection();
    return DescribeCharFormat(s, r.cpMin, r.cpMax, format);
}

BOOL SetCharFormat(RichEditState& s, WPARAM flags, const CHARFORMAT2& format) {
    // Each format goes to values, is changed there and goes back, which leaves attributes outside
    // the mask alone. The tables may grow during the walk; formats not yet visited stay valid, as
    // entries are only appended.
    const auto change = [&](RichCharFormat& f) {
        RichCharValue v = CharValueOf(s.doc, f);
        ApplyCharFormat(v, format);
        f = CharFormatFor(s.doc, v);
    };
    // Tested first, so SCF_ALL wins over the selection flags.
    if (flags & SCF_ALL) {
        PushUndo(s);
        ChangeCharFormats(s.doc, 0, s.Length(), change);
        InvalidateRect(s.window, nullptr, TRUE);
        return TRUE;
    }
    if (!(flags & SCF_SELECTION)) {
        // No text changes, hence neither a snapshot nor a repaint.
        ApplyCharFormat(s.defaultFormat, format);
        return TRUE;
    }
    CHARRANGE r = s.Selection();
    // With the caret inside a word the whole word is changed. At a word's edge WordAround returns
    // an empty range, and the case below applies.
    if (r.cpMin == r.cpMax && (flags & SCF_WORD)) std::tie(r.cpMin, r.cpMax) = WordAround(s, r.cpMin);
    if (r.cpMin == r.cpMax) {
        // An empty selection changes the format typing will take.
        RichCharValue v = TypingValue(s);
        ApplyCharFormat(v, format);
        // Kept until the next text change or a real move of the selection. There is no snapshot,
        // since the text is the same as before.
        s.insertion = CharFormatFor(s.doc, v);
        return TRUE;
    }
    PushUndo(s);
    ChangeCharFormats(s.doc, r.cpMin, r.cpMax, change);
    InvalidateRect(s.window, nullptr, TRUE);
    return TRUE;
}

// Translates a style of the document into the numbers PARAFORMAT2 uses: -1 for Normal, -2 for
// heading 1 down to -10 for heading 9. "heading 3" thus gives -4 whatever its number in the table.
// Other styles keep their own number, and a missing style 0 counts as Normal.
int BuiltInStyleOf(const RichDocument& doc, int style) {
    const RichStyleEntry* entry = doc.Style(style);
    if (!entry) return style == 0 ? -1 : style;
    if (EqualsNoCase(Trim(entry->name, " "), "Normal")) return -1;
    const int level = HeadingLevel(entry->name);
    return level ? -(level + 1) : style;
}

// The way back from BuiltInStyleOf: -4 looks for "heading 3" and adds it if the document has none.
// Both -1 and numbers below -10 give style 0, as does a positive number the table does not hold.
int StyleNumberFor(RichDocument& doc, int builtIn) {
    if (builtIn >= 0) return doc.Style(builtIn) ? builtIn : 0;
    const int level = -builtIn - 1;
    if (level < 1 || level > 9) return 0;
    for (const RichStyleEntry& e : doc.styles)
        if (HeadingLevel(e.name) == level) return e.number;
    const auto taken = [&](int n) {
        return std::any_of(doc.styles.begin(), doc.styles.end(),
                           [&](const RichStyleEntry& e) { return e.number == n; });
    };
    // The level itself is the first choice of number; if it is taken, the lowest free number from
    // 1 up is used. With 1 and 3 in use a new heading 3 becomes style 2.
    int number = level;
    for (int n = 1; taken(number) && n < INT_MAX; ++n) number = n;
    doc.styles.push_back(RichStyleEntry{number, "heading " + std::to_string(level)});
    return number;
}

DWORD DescribeParaFormat(const RichEditState& s, LONG from, LONG to, PARAFORMAT2& pf) {
    // Pointers are enough, as the document does not change while they are held.
    std::vector<const RichParagraph*> paragraphs;
    ForEachParagraphIn(s.doc, from, to, [&](const RichParagraph& p) { paragraphs.push_back(&p); });
    const RichParagraph empty;
    // Default paragraph values stand in when the range yields no paragraph, so there is always a
    // first one to describe.
    if (paragraphs.empty()) paragraphs.push_back(&empty);
    const RichParagraph& a = *paragraphs.front();
    DWORD mask = kParaMask;
    // Styles are compared after translation, so two entries that both mean Normal count as equal.
    const int style = BuiltInStyleOf(s.doc, a.style);
    for (const RichParagraph* p : paragraphs) {
        // The model keeps the left indent of the paragraph and the first line relative to it,
        // PARAFORMAT2 the first line and the other lines relative to that. Left 720 with first
        // -360 is reported as start 360 and offset 360.
        if (p->leftIndent + p->firstIndent != a.leftIndent + a.firstIndent) mask &= ~PFM_STARTINDENT;
        if (p->firstIndent != a.firstIndent) mask &= ~PFM_OFFSET;
        if (p->rightIndent != a.rightIndent) mask &= ~PFM_RIGHTINDENT;
        if (p->align != a.align) mask &= ~PFM_ALIGNMENT;
        if (p->tabs != a.tabs) mask &= ~PFM_TABSTOPS;
        if (p->numbering.kind != a.numbering.kind) mask &= ~PFM_NUMBERING;
        if (p->numbering.style != a.numbering.style) mask &= ~PFM_NUMBERINGSTYLE;
        if (p->numbering.tab != a.numbering.tab) mask &= ~PFM_NUMBERINGTAB;
        if (p->numbering.start != a.numbering.start) mask &= ~PFM_NUMBERINGSTART;
        if (p->spaceBefore != a.spaceBefore) mask &= ~PFM_SPACEBEFORE;
        if (p->spaceAfter != a.spaceAfter) mask &= ~PFM_SPACEAFTER;
        if (p->lineRule != a.lineRule || p->lineValue != a.lineValue) mask &= ~PFM_LINESPACING;
        if (BuiltInStyleOf(s.doc, p->style) != style) mask &= ~PFM_STYLE;
    }
    pf.dwMask = mask;
    pf.wNumbering = static_cast<WORD>(std::clamp(a.numbering.kind, 0, 0xFFFF));
    pf.wEffects = 0;
    pf.dxStartIndent = FormatTwips(static_cast<long long>(a.leftIndent) + a.firstIndent);
    pf.dxOffset = FormatTwips(-static_cast<long long>(a.firstIndent));
    pf.dxRightIndent = a.rightIndent;
    pf.wAlignment = AlignmentOf(a.align);
    // At most MAX_TAB_STOPS are handed out, although the comparison above covers the complete
    // lists.
    pf.cTabCount = static_cast<SHORT>(std::min<std::size_t>(a.tabs.size(), MAX_TAB_STOPS));
    // Unused places are zeroed, so nothing the caller had there remains.
    for (int k = 0; k < MAX_TAB_STOPS; ++k)
        pf.rgxTabs[k] = k < pf.cTabCount ? a.tabs[static_cast<std::size_t>(k)] : 0;
    pf.dySpaceBefore = a.spaceBefore;
    pf.dySpaceAfter = a.spaceAfter;
    pf.bLineSpacingRule = static_cast<BYTE>(std::clamp(a.lineRule, 0, 5));
    pf.dyLineSpacing = a.lineValue;
    // The field is 16 bits wide; clamping keeps a large style number from wrapping into a
    // negative, built-in one.
    pf.sStyle = static_cast<SHORT>(std::clamp(style, -32768, 32767));
    pf.wNumberingStart = static_cast<WORD>(std::clamp(a.numbering.start, 0, 0xFFFF));
    pf.wNumberingStyle = static_cast<WORD>(std::clamp(a.numbering.style, 0, 0xFFFF));
    pf.wNumberingTab = static_cast<WORD>(std::clamp(a.numbering.tab, 0, 0xFFFF));
    return mask;
}

BOOL SetParaFormat(RichEditState& s, LONG from, LONG to, const PARAFORMAT2& pf) {
    const DWORD m = pf.dwMask;
    // Looked up once for all paragraphs, since it may add a heading style to the document.
    const int style = (m & PFM_STYLE) ? StyleNumberFor(s.doc, pf.sStyle) : 0;
    PushUndo(s);
    ForEachParagraphIn(s.doc, from, to, [&](RichParagraph& p) {
        if (m & (PFM_STARTINDENT | PFM_OFFSETINDENT | PFM_OFFSET)) {
            // The indents are turned into start and offset, changed, and turned back. With left
            // 720 and first -360, a new start of 1000 gives first -360 and left 1360: the hanging
            // part is kept. A new offset of 0 instead gives first 0 and left 360.
            long long start = static_cast<long long>(p.leftIndent) + p.firstIndent;
            long long offset = -static_cast<long long>(p.firstIndent);
            if (m & PFM_STARTINDENT)
                start = pf.dxStartIndent;
            else if (m & PFM_OFFSETINDENT)
                start += pf.dxStartIndent;
            if (m & PFM_OFFSET) offset = pf.dxOffset;
            p.firstIndent = FormatTwips(-offset);
            p.leftIndent = FormatTwips(FormatTwips(start) + FormatTwips(offset));
        }
        if (m & PFM_RIGHTINDENT) p.rightIndent = FormatTwips(pf.dxRightIndent);
        if (m & PFM_ALIGNMENT) {
            static constexpr char kAlign[] = {'l', 'l', 'r', 'c', 'j'};
            // PFA_LEFT is 1, so the first letter of the table only fills index 0. An alignment out
            // of range leaves the paragraph's own.
            if (pf.wAlignment >= PFA_LEFT && pf.wAlignment <= PFA_JUSTIFY) p.align = kAlign[pf.wAlignment];
        }
        if (m & PFM_TABSTOPS) {
            // The list is replaced as a whole, never merged: a count of zero or less removes all
            // tabs.
            p.tabs.clear();
            for (int k = 0; k < std::clamp<int>(pf.cTabCount, 0, MAX_TAB_STOPS); ++k)
                p.tabs.push_back(
                    FormatTwips(pf.rgxTabs[k] & 0x00FFFFFF));  // the high byte holds the tab kind
        }
        // Numbering kinds beyond upper-case Roman are ignored and the present kind stays.
        if ((m & PFM_NUMBERING) && pf.wNumbering <= PFN_UCROMAN) p.numbering.kind = pf.wNumbering;
        if (m & PFM_NUMBERINGSTYLE) {
            // Only the style bits are kept; styles above PFNS_PLAIN become plain.
            const int numberingStyle = pf.wNumberingStyle & 0xF00;
            p.numbering.style = numberingStyle <= PFNS_PLAIN ? numberingStyle : PFNS_PLAIN;
        }
        if (m & PFM_NUMBERINGTAB) p.numbering.tab = std::min<int>(pf.wNumberingTab, 32767);
        if (m & PFM_NUMBERINGSTART) p.numbering.start = pf.wNumberingStart;
        if (m & PFM_SPACEBEFORE) p.spaceBefore = FormatTwips(pf.dySpaceBefore);
        if (m & PFM_SPACEAFTER) p.spaceAfter = FormatTwips(pf.dySpaceAfter);
        if (m & PFM_LINESPACING) {
            // Rules 0 to 5 are known, and others fall back to 0, the same range that
            // DescribeParaFormat reports.
            p.lineRule = pf.bLineSpacingRule <= 5 ? pf.bLineSpacingRule : 0;
            p.lineValue = FormatTwips(pf.dyLineSpacing);
        }
        if (m & PFM_STYLE) p.style = style;
    });
    InvalidateRect(s.window, nullptr, TRUE);
    return TRUE;
}

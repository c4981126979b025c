/*
 * Turns a header table's RTF group into numbered entries, combines two such tables, and rewrites
 * the numbers that refer to them. Parse cuts the group into entry texts, and ParseEntry derives
 * number, key and formatting from each. Merge looks up the other table's entries by key, appends
 * the unmatched ones under new numbers and returns the old-to-new map that RenumberReferences
 * applies to RTF text. Colour numbers are positions in m_entries, so that order must be kept.
 * Merging styles uses the colour and font maps, so those tables are merged first.
 */
#include "platform/rtfx/rtf_header_table.h"

#include <set>

#include "platform/richedit/rtf_tokens.h"
#include "platform/rtfx/rtf_text.h"
#include "platform/win/nocase.h"
#include "platform/win/text_helpers.h"

namespace {

constexpr std::string_view kColorWords[] = {"cf",      "cb",      "highlight", "cbpat",
                                            "cfpat",   "clcbpat", "clcfpat",   "brdrcf",
                                            "chcbpat", "chcfpat", "trcbpat",   "trcfpat"};

// Words of a style entry that name or link the style rather than format text.
constexpr std::string_view kStyleNameWords[] = {
    "s",         "cs",       "ds",        "ts",       "sbasedon", "snext",       "slink",
    "additive",  "sautoupd", "shidden",   "slocked",  "sqformat", "ssemihidden", "sunhideused",
    "spriority", "styrsid",  "spersonal", "scompose", "sreply"};

std::string ColorKey(int red, int green, int blue) {
    return std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue);
}

}  // namespace

void RtfHeaderTable::Parse(std::string_view group) {
    m_entries.clear();
    RtfTokenizer tokens(group);
    int depth = 0;
    size_t entryBegin = std::string_view::npos;
    for (RtfToken t = tokens.Next(); t.kind != RtfTokenKind::End; t = tokens.Next()) {
        if (t.kind == RtfTokenKind::GroupOpen) {
            // Depth 1 is the table's own group, so a font or style entry starts where depth 2
            // opens. Its text keeps both braces, which Merge and ToRtf rely on.
            if (++depth == 2 && m_kind != RtfTableKind::Color) entryBegin = t.begin;
        } else if (t.kind == RtfTokenKind::GroupClose) {
            if (--depth == 1 && entryBegin != std::string_view::npos) {
                const std::string_view text = group.substr(entryBegin, t.end - entryBegin);
                m_entries.push_back(ParseEntry(text, static_cast<int>(m_entries.size())));
                entryBegin = std::string_view::npos;
            }
            if (depth == 0) break;
        } else if (m_kind == RtfTableKind::Color && depth == 1) {
            // Colour entries end at ";" inside the table's own group.
            if (t.kind == RtfTokenKind::Word && (t.name == "colortbl")) {
                entryBegin = t.end;
                continue;
            }
            if (t.kind != RtfTokenKind::Text || entryBegin == std::string_view::npos) continue;
            // One text token can hold several semicolons, each ending an entry. In
            // "{\colortbl;\red255\green0\blue0;}" the first entry has no components and gets
            // number 0 and key "auto"; the second gets number 1 and key "255,0,0".
            for (size_t semicolon = t.text.find(';'); semicolon != std::string_view::npos;
                 semicolon = t.text.find(';', semicolon + 1)) {
                const size_t end = t.begin + semicolon + 1;
                m_entries.push_back(ParseEntry(group.substr(entryBegin, end - entryBegin),
                                               static_cast<int>(m_entries.size())));
                entryBegin = end;
            }
        }
    }
}

RtfHeaderTable::Entry RtfHeaderTable::ParseEntry(std::string_view text, int position) const {
    Entry entry;
    entry.text = std::string(text);
    entry.number = m_kind == RtfTableKind::Color ? position : 0;
    bool numbered = false, otherStyleKind = false;
    int red = 0, green = 0, blue = 0;
    bool components = false;
    std::string name;
    RtfTokenizer tokens(text);
    int depth = 0;
    for (RtfToken t = tokens.Next(); t.kind != RtfTokenKind::End; t = tokens.Next()) {
        if (t.kind == RtfTokenKind::GroupOpen) ++depth;
        if (t.kind == RtfTokenKind::GroupClose) --depth;
        // Font and style entries bring their own braces and are read at depth 1; colour entries
        // have none and are read at depth 0.
        const bool top = depth <= 1;  // the entry's own level, not {\*\panose …} and the like
        if (!top) continue;
        if (t.kind == RtfTokenKind::Text || t.kind == RtfTokenKind::Hex) {
            if (t.kind == RtfTokenKind::Hex)
                name += static_cast<char>(t.hex);
            else
                name.append(t.text);
            continue;
        }
        if (t.kind != RtfTokenKind::Word) continue;
        if (m_kind == RtfTableKind::Color) {
            if (t.name == "red") red = t.param, components = true;
            if (t.name == "green") green = t.param, components = true;
            if (t.name == "blue") blue = t.param, components = true;
        } else if (m_kind == RtfTableKind::Font) {
            // The first \f sets the number; a later one in the same entry does not change it.
            if (t.name == "f" && !numbered) entry.number = t.param, numbered = true;
        } else {
            if (t.name == "s" && !numbered) entry.number = t.param, numbered = true;
            // These styles keep an empty key, so FindByKey cannot return them and Merge leaves
            // their numbers unmapped.
            if (t.name == "cs" || t.name == "ds" || t.name == "ts") otherStyleKind = true;
            if (!IsOneOf(t.name, kStyleNameWords))
                entry.formatting.append(text.substr(t.begin, t.end - t.begin));
        }
    }
    if (m_kind == RtfTableKind::Color) {
        entry.key = components ? ColorKey(red, green, blue) : "auto";
    } else if (!otherStyleKind) {
        // The name ends at the first ";", or is taken whole when there is none. Folding lets names
        // that differ just in case match.
        entry.key = FoldCase(Trim(name.substr(0, name.find(';')), " \t"));
    }
    // The space ends the last control word; without it, text put behind "\b" would be read as part
    // of the word.
    if (!entry.formatting.empty() && entry.formatting.back() != ' ') entry.formatting += ' ';
    return entry;
}

std::string RtfHeaderTable::ToRtf() const {
    // Indexed by the value of RtfTableKind, so the order must follow the enum.
    static constexpr const char* kKeywords[] = {"{\\colortbl", "{\\fonttbl", "{\\stylesheet"};
    std::string out = kKeywords[static_cast<int>(m_kind)];
    if (m_kind == RtfTableKind::Color) out += ' ';
    for (const Entry& entry : m_entries) out += entry.text;
    return out + "}";
}

const RtfHeaderTable::Entry* RtfHeaderTable::FindByNumber(int number) const {
    for (const Entry& entry : m_entries) {
        if (entry.number == number) return &entry;
    }
    return nullptr;
}

// The pointer refers into m_entries and is invalid once an entry is added, so callers take what
// they need from it first.
const RtfHeaderTable::Entry* RtfHeaderTable::FindByKey(std::string_view key) const {
    for (const Entry& entry : m_entries) {
        if (!entry.key.empty() && entry.key == key) return &entry;
    }
    return nullptr;
}

int RtfHeaderTable::NextFreeNumber() const {
    if (m_kind == RtfTableKind::Color) return static_cast<int>(m_entries.size());
    std::set<int> used;
    for (const Entry& entry : m_entries) used.insert(entry.number);
    // Style numbers start at 1 because 0 is what ParseEntry gives a style without \s. With fonts
    // 0, 1 and 3 in use, the answer is 2.
    int number = m_kind == RtfTableKind::Font ? 0 : 1;
    while (used.count(number)) ++number;
    return number;
}

int RtfHeaderTable::EnsureColor(int red, int green, int blue) {
    if (const Entry* entry = FindByKey(ColorKey(red, green, blue))) return entry->number;
    const std::string text = "\\red" + std::to_string(red) + "\\green" + std::to_string(green) + "\\blue" +
                             std::to_string(blue) + ";";
    // Going through ParseEntry gives the new entry the same key form as a parsed one, so the next
    // request for this colour finds it.
    m_entries.push_back(ParseEntry(text, static_cast<int>(m_entries.size())));
    return m_entries.back().number;
}

std::map<int, int> RtfHeaderTable::Merge(const RtfHeaderTable& other, const RtfNumberMaps& maps) {
    std::map<int, int> map;
    for (const Entry& entry : other.m_entries) {
        if (entry.key.empty()) continue;
        if (const Entry* own = FindByKey(entry.key)) {
            map[entry.number] = own->number;
            continue;
        }
        const int number = NextFreeNumber();
        RtfNumberMaps renumber = maps;
        std::string text = entry.text;
        if (m_kind == RtfTableKind::Font) {
            // A font's text has just its own number replaced, while a style's text also follows
            // the colour and font maps passed in.
            renumber.colors.clear(), renumber.styles.clear();
            renumber.fonts = {{entry.number, number}};
        } else if (m_kind == RtfTableKind::Style) {
            renumber.styles = {{entry.number, number}};
            // The insertion goes right behind the opening brace: with number 5, "{Normal;}"
            // becomes "{\s5Normal;}". The new number is at least 1, so the mapping of 0 below does
            // not touch it.
            if (entry.number == 0) text.insert(1, "\\s" + std::to_string(number));  // \s0 is often left out
        }
        if (m_kind != RtfTableKind::Color) text = RenumberReferences(text, renumber);
        m_entries.push_back(ParseEntry(text, static_cast<int>(m_entries.size())));
        map[entry.number] = m_entries.back().number;
    }
    return map;
}

void RtfHeaderTable::AddMissing(const RtfHeaderTable& other) {
    if (m_kind == RtfTableKind::Color) {
        // With three colours here and five in the other table, its positions 3 and 4 are appended,
        // so their numbers still equal their positions.
        for (std::size_t i = m_entries.size(); i < other.m_entries.size(); ++i) {
            Entry entry = other.m_entries[i];
            entry.number = static_cast<int>(i);
            m_entries.push_back(std::move(entry));
        }
        return;
    }
    for (const Entry& entry : other.m_entries) {
        if (!FindByNumber(entry.number)) m_entries.push_back(entry);
    }
}

std::string RenumberReferences(std::string_view rtf, const RtfNumberMaps& maps) {
    std::string out;
    out.reserve(rtf.size() + rtf.size() / 16);
    RtfTokenizer tokens(rtf);
    size_t copied = 0;
    for (RtfToken t = tokens.Next(); t.kind != RtfTokenKind::End; t = tokens.Next()) {
        if (t.kind != RtfTokenKind::Word || !t.hasParam) continue;
        const std::map<int, int>* map = nullptr;
        if (t.name == "f")
            map = &maps.fonts;
        else if (t.name == "s")
            map = &maps.styles;
        else if (IsOneOf(t.name, kColorWords))
            map = &maps.colors;
        if (!map) continue;
        // Each reference is looked up once by its original number, so maps that swap 1 and 2 work
        // without one change undoing the other.
        const auto it = map->find(t.param);
        if (it == map->end() || it->second == t.param) continue;
        // The token may include the space that ends the word, and that space must survive. With 0
        // mapped to 12, "\f0 Text" is copied up to "\f", gets "12", and copying resumes at "
        // Text".
        size_t digitsEnd = t.paramBegin;
        while (digitsEnd < t.end && rtf[digitsEnd] != ' ') ++digitsEnd;
        out.append(rtf.substr(copied, t.paramBegin - copied));
        out += std::to_string(it->second);
        copied = digitsEnd;
    }
    out.append(rtf.substr(copied));
    return out;
}

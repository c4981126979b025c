#include "framework/calcdoc/wevo/rtf_table_map.h"

#include <algorithm>
#include <cstring>

#include "framework/calcdoc/wevo/rtf_text_scan.h"
#include "platform/ui/exceptions.h"
#include "platform/win/text_helpers.h"

namespace {

// The first `ch` in [from, limit), kRtfNoPos when there is none.
std::size_t FindBefore(std::string_view text, char ch, std::size_t from, std::size_t limit) {
    limit = std::min(limit, text.size());
    if (from >= limit) return kRtfNoPos;
    const std::size_t p = text.substr(0, limit).find(ch, from);
    return p;
}

int AsPosition(std::size_t p, std::string_view text) {
    return static_cast<int>(std::min(p, text.size()));
}

// Behind the brace that closes the group opening at `open`; the text's end when it never closes.
std::size_t GroupEnd(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return i + 1;
    }
    return text.size();
}

// Font and style entries end with the group that balances their first brace.
BOOL FindGroupEntryEnd(std::string_view text, int& pos) {
    const std::size_t from = std::min(static_cast<std::size_t>(std::max(pos, 0)), text.size());
    const std::size_t open = text.find('{', from);
    if (open == kRtfNoPos || FindBefore(text, '}', from, open) != kRtfNoPos) {
        pos = AsPosition(text.find('}', from), text);  // on the table's closing brace
        return FALSE;
    }
    const std::size_t end = GroupEnd(text, open);
    const std::size_t next = text.find('{', end);
    if (next != kRtfNoPos && FindBefore(text, '}', end, next) == kRtfNoPos) {
        pos = AsPosition(end, text);
        return TRUE;
    }
    pos = AsPosition(text.find('}', end), text);
    return FALSE;
}

// The number behind the first occurrence of the control word that has one; 0 without.
int NumberBehind(const std::string& text, std::string_view word) {
    for (std::size_t p = FindControlWord(text, word, 0); p != kRtfNoPos;
         p = FindControlWord(text, word, p + 1)) {
        const RtfDigits digits = ReadRtfDigits(text, p + word.size());
        if (digits.Any(p + word.size())) return static_cast<int>(digits.value);
    }
    return 0;
}

bool HasNumberedWord(const std::string& text, std::string_view word) {
    for (std::size_t p = FindControlWord(text, word, 0); p != kRtfNoPos;
         p = FindControlWord(text, word, p + 1)) {
        if (p + word.size() < text.size() && IsAsciiDigit(text[p + word.size()])) return true;
    }
    return false;
}

// The name of a font or style entry: the entry's plain text behind its opening brace,
// without the first group left in it (an alternative name, a panose), up to the closing
// brace, without ';'.
std::string EntryName(const std::string& entryText) {
    std::string plain = StripRtfControls(entryText);
    const std::size_t open = plain.find('{');
    if (open != kRtfNoPos) plain.erase(0, open + 1);
    const std::size_t inner = plain.find('{');
    if (inner != kRtfNoPos) plain.erase(inner, GroupEnd(plain, inner) - inner);
    const std::size_t close = plain.find('}');
    if (close != kRtfNoPos) plain.resize(close);
    std::erase(plain, ';');
    return plain;
}

std::string TableRtf(const char* keyword, const CWevoRichEditCtrl::CRtfTableMap& table) {
    std::string out = keyword;
    for (int i = 0; i < table.GetCount(); ++i) out += table.GetText(i);
    return out + "}";
}

}  // namespace

// --- CRtfTableMap ----------------------------------------------------------------------

CWevoRichEditCtrl::CRtfTableMap::SKey CWevoRichEditCtrl::CRtfTableMap::SplitKey(std::string_view key) {
    SKey split;
    const std::size_t last = key.find_last_not_of('_');
    split.stem = std::string(key.substr(0, last == kRtfNoPos ? 0 : last + 1));
    split.underscores = key.size() - split.stem.size();
    return split;
}

int CWevoRichEditCtrl::CRtfTableMap::AppendEntry(std::string text, int number, const SKey& key) {
    texts.push_back(std::move(text));
    numbers.push_back(number);
    keys.push_back(key);
    m_usedNumbers.insert(number);
    const int position = GetCount() - 1;
    RenumberEntry(position, number);
    keyMap[key] = position;
    return position;
}

void CWevoRichEditCtrl::CRtfTableMap::Parse(const CRtfChunkBuffer& rtf, const char* keyword, int* start,
                                            int* end) {
    const std::string_view text = rtf.GetText();
    const std::size_t at = keyword ? text.find(keyword) : kRtfNoPos;
    if (at == kRtfNoPos) {
        *start = *end = -1;
        return;
    }
    *start = static_cast<int>(at);
    int pos = static_cast<int>(at + std::strlen(keyword));
    for (;;) {
        const int begin = pos;
        const BOOL more = FindEntryEnd(text, pos);
        std::string entry(
            text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(pos - begin)));
        // An end found without an entry before it (an empty table) is already the table's end.
        if (!more && entry.find(m_entryMark) == kRtfNoPos) break;
        const SKey asked = SplitKey(GetEntryKey(entry));
        std::size_t& from = m_uniqueFrom[asked];
        SKey key{asked.stem, std::max(asked.underscores, from)};
        while (keyMap.count(key)) ++key.underscores;
        from = key.underscores + 1;
        const int number = GetEntryNumber(GetCount(), entry);
        AppendEntry(std::move(entry), number, key);
        if (!more) {
            FindEntryEnd(text, pos);
            break;
        }
    }
    *end = pos;
}

int CWevoRichEditCtrl::CRtfTableMap::AddEntry(int number, const std::string& text, const std::string& key) {
    return AppendEntry(text, number, SplitKey(key));
}

int CWevoRichEditCtrl::CRtfTableMap::FindKey(const std::string& key) const {
    const auto it = keyMap.find(SplitKey(key));
    return it == keyMap.end() ? -1 : it->second;
}

const std::string& CWevoRichEditCtrl::CRtfTableMap::GetText(int i) const {
    return AfxCheckedAt(texts, i);
}

std::string CWevoRichEditCtrl::CRtfTableMap::GetKey(int i) const {
    const SKey& key = AfxCheckedAt(keys, i);
    return key.stem + std::string(key.underscores, '_');
}

int CWevoRichEditCtrl::CRtfTableMap::GetNumber(int i) const {
    return AfxCheckedAt(numbers, i);
}

std::string& CWevoRichEditCtrl::CRtfTableMap::EntryText(int i) {
    return AfxCheckedAt(texts, i);
}

int CWevoRichEditCtrl::CRtfTableMap::LowestFreeNumber(int first) const {
    // Numbers are only ever added, so the lowest free one never falls.
    if (first != m_freeFirst || m_freeFrom < first) m_freeFirst = m_freeFrom = first;
    while (m_usedNumbers.count(m_freeFrom)) ++m_freeFrom;
    return m_freeFrom;
}

// --- colours ---------------------------------------------------------------------------

void CWevoRichEditCtrl::CRtfColorTable::ToRtf(std::string& out) const {
    out = TableRtf("\\colortbl ", *this);
}

BOOL CWevoRichEditCtrl::CRtfColorTable::FindEntryEnd(std::string_view text, int& pos) const {
    const std::size_t from = std::min(static_cast<std::size_t>(std::max(pos, 0)), text.size());
    const std::size_t semicolon = text.find(';', from);
    const std::size_t close = FindBefore(text, '}', from, semicolon == kRtfNoPos ? text.size() : semicolon);
    if (semicolon == kRtfNoPos || close != kRtfNoPos) {
        pos = close == kRtfNoPos ? static_cast<int>(text.size())
                                 : static_cast<int>(close + 1);  // behind the table
        return FALSE;
    }
    pos = static_cast<int>(semicolon + 1);
    const std::size_t next = text.find(';', semicolon + 1);
    return next != kRtfNoPos && FindBefore(text, '}', semicolon + 1, next) == kRtfNoPos;
}

std::string CWevoRichEditCtrl::CRtfColorTable::GetEntryKey(const std::string& entryText) const {
    std::string key = entryText;
    std::erase(key, ';');
    key = Trim(key, " \t\r\n");
    return key.empty() ? "default" : key;
}

// --- fonts -----------------------------------------------------------------------------

void CWevoRichEditCtrl::CRtfFontTable::ToRtf(std::string& out) const {
    out = TableRtf("\\fonttbl ", *this);
}

BOOL CWevoRichEditCtrl::CRtfFontTable::FindEntryEnd(std::string_view text, int& pos) const {
    return FindGroupEntryEnd(text, pos);
}

int CWevoRichEditCtrl::CRtfFontTable::GetEntryNumber(int, const std::string& entryText) const {
    return NumberBehind(entryText, "\\f");
}

std::string CWevoRichEditCtrl::CRtfFontTable::GetEntryKey(const std::string& entryText) const {
    return EntryName(entryText);
}

void CWevoRichEditCtrl::CRtfFontTable::RenumberEntry(int position, int newNumber) {
    std::string& text = EntryText(position);
    const int old = GetEntryNumber(position, text);
    if (old != newNumber) text = RenumberRtfWords(text, {"\\f"}, {{old, newNumber}});
}

// --- styles ----------------------------------------------------------------------------

void CWevoRichEditCtrl::CRtfStyleTable::ToRtf(std::string& out) const {
    out = TableRtf("\\stylesheet ", *this);
}

BOOL CWevoRichEditCtrl::CRtfStyleTable::FindEntryEnd(std::string_view text, int& pos) const {
    return FindGroupEntryEnd(text, pos);
}

int CWevoRichEditCtrl::CRtfStyleTable::GetEntryNumber(int, const std::string& entryText) const {
    return NumberBehind(entryText, "\\s");
}

std::string CWevoRichEditCtrl::CRtfStyleTable::GetEntryKey(const std::string& entryText) const {
    return Trim(EntryName(entryText), " \t\r\n");
}

void CWevoRichEditCtrl::CRtfStyleTable::RenumberEntry(int position, int newNumber) {
    std::string& text = EntryText(position);
    if (!HasNumberedWord(text, "\\s")) {
        // Style 0 is often written without \s; under another number the entry must say so.
        if (newNumber != 0) {
            const std::size_t open = text.find('{');
            const std::size_t at = open == kRtfNoPos ? 0 : open + 1;
            const bool delimit = at < text.size() && text[at] != '\\' && text[at] != '{' && text[at] != '}';
            text.insert(at, "\\s" + std::to_string(newNumber) + (delimit ? " " : ""));
        }
        return;
    }
    const int old = GetEntryNumber(position, text);
    if (old != newNumber) text = RenumberRtfWords(text, {"\\s"}, {{old, newNumber}});
}

#include "framework/calcdoc/wevo/rtf_header_tables.h"

#include <algorithm>
#include <map>
#include <memory>

#include "framework/calcdoc/wevo/rtf_table_map.h"
#include "framework/calcdoc/wevo/rtf_text_scan.h"
#include "framework/helpers/text_list_helpers.h"
#include "platform/lingvar/lingvar.h"
#include "platform/rtfx/rtfx.h"
#include "platform/ui/exceptions.h"
#include "platform/win/nocase.h"

namespace {

using CRtfTableMap = CWevoRichEditCtrl::CRtfTableMap;

enum class TableKindId { Color, Font, Style };

struct TableKind {
    TableKindId id;
    const char* keyword;
    std::vector<std::string_view> words;  // the references to its entries
    std::unique_ptr<CRtfTableMap> (*make)();
};

const TableKind kTableKinds[] = {
    {TableKindId::Color,
     "\\colortbl",
     {"\\cf", "\\cb", "\\highlight"},
     []() -> std::unique_ptr<CRtfTableMap> { return std::make_unique<CWevoRichEditCtrl::CRtfColorTable>(); }},
    {TableKindId::Font,
     "\\fonttbl",
     {"\\f"},
     []() -> std::unique_ptr<CRtfTableMap> { return std::make_unique<CWevoRichEditCtrl::CRtfFontTable>(); }},
    {TableKindId::Style,
     "\\stylesheet",
     {"\\s"},
     []() -> std::unique_ptr<CRtfTableMap> { return std::make_unique<CWevoRichEditCtrl::CRtfStyleTable>(); }},
};

std::map<int, int> NumberMap(const std::vector<int>& oldNumbers, const std::vector<int>& newNumbers) {
    if (newNumbers.size() < oldNumbers.size()) throw CInvalidArgException();
    std::map<int, int> map;
    for (std::size_t i = 0; i < oldNumbers.size(); ++i) map[oldNumbers[i]] = newNumbers[i];  // the last wins
    return map;
}

std::size_t AsIndex(int position) {
    return position < 0 ? kRtfNoPos : static_cast<std::size_t>(position);
}

// The RTF of the template's table that the output's header needs: colours, numbered by
// position, in full; fonts and styles, which carry their numbers, only the added entries.
std::string AddedEntriesRtf(const TableKind& kind, const CRtfTableMap& table, int ownCount) {
    std::string out = "{" + std::string(kind.keyword) + " ";
    for (int i = kind.id == TableKindId::Color ? 0 : ownCount; i < table.GetCount(); ++i)
        out += table.GetText(i);
    return out + "}";
}

// The integer behind the colour component's word in one colour entry, within 0..255.
DWORD ColorComponent(std::string_view entry, std::string_view word) {
    const std::size_t at = FindControlWord(entry, word, 0);
    if (at == kRtfNoPos) return 0;
    const RtfDigits digits = ReadRtfDigits(entry, at + word.size());
    return static_cast<DWORD>(std::min<long long>(digits.value, 255));
}

// TRUE when the text before `at` ends with a control word (a backslash, letters and
// perhaps a number), which text following directly would lengthen.
bool EndsWithControlWord(std::string_view text, std::size_t at) {
    std::size_t i = at;
    while (i > 0 && (IsAsciiDigit(text[i - 1]) || text[i - 1] == '-')) --i;
    const std::size_t letters = i;
    while (i > 0 && IsAsciiLetter(text[i - 1])) --i;
    return i < letters && i > 0 && IsControlBackslash(text, i - 1);
}

// Every wave underline (a warning mark of the formula evaluation) removed with its
// delimiting blank; where that would join a control word to the text behind, a blank
// stays as the word's delimiter.
std::string WithoutWaveUnderline(std::string_view text) {
    constexpr std::string_view kWave = "\\ulwave";
    std::string out;
    std::size_t copied = 0;
    for (std::size_t p = FindControlWord(text, kWave, 0); p != kRtfNoPos;
         p = FindControlWord(text, kWave, p + 1)) {
        std::size_t end = p + kWave.size();
        if (end < text.size() && IsAsciiLetter(text[end])) continue;  // a longer word
        if (end < text.size() && text[end] == '-') ++end;
        while (end < text.size() && IsAsciiDigit(text[end])) ++end;  // "\ulwave0" and the like
        if (end < text.size() && text[end] == ' ') ++end;
        out.append(text.substr(copied, p - copied));
        const char next = end < text.size() ? text[end] : '\\';
        const bool delimits = next != '\\' && next != '{' && next != '}' && next != '\r' && next != '\n';
        if (delimits && EndsWithControlWord(out, out.size())) out += ' ';
        copied = end;
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace

void RenumberControlWords(const std::vector<int>& oldNumbers, const std::vector<int>& newNumbers,
                          const std::string& controlWord, CRtfChunkBuffer& rtf, int protStart, int protEnd) {
    const std::map<int, int> map = NumberMap(oldNumbers, newNumbers);
    const std::string text =
        RenumberRtfWords(rtf.GetText(), {controlWord}, map, AsIndex(protStart), AsIndex(protEnd));
    rtf.SetText(text);
}

void MergeRtfWithTemplate(const std::string& templatePath, CRtfChunkBuffer& rtf) {
    CRtfChunkBuffer templateRtf;
    if (!ReadRtfFileIntoBuffer(templatePath, templateRtf)) throw CFileException(templatePath);
    rtf.GetText();  // a buffer without RTF raises before anything is done

    std::string addedTables;
    for (const TableKind& kind : kTableKinds) {
        const std::unique_ptr<CRtfTableMap> document = kind.make();
        int protStart = -1, protEnd = -1;
        document->Parse(rtf, kind.keyword, &protStart, &protEnd);
        if (protStart == -1) continue;
        const std::unique_ptr<CRtfTableMap> templ = kind.make();
        int templateStart = -1, templateEnd = -1;
        templ->Parse(templateRtf, kind.keyword, &templateStart, &templateEnd);
        const int templateCount = templ->GetCount();

        std::vector<int> oldNumbers, newNumbers;
        for (int e = 0; e < document->GetCount(); ++e) {
            // The entry's own key, before it was made unique in its table.
            const std::string key = document->GetEntryKey(document->GetText(e));
            int position = templ->FindKey(key);
            // An added style's colours and fonts were renumbered with the body by the passes before.
            if (position < 0)
                position = templ->AddEntry(templ->GetNextFreeNumber(), document->GetText(e), key);
            oldNumbers.push_back(document->GetNumber(e));
            newNumbers.push_back(templ->GetNumber(position));
        }
        const std::map<int, int> map = NumberMap(oldNumbers, newNumbers);
        rtf.SetText(RenumberRtfWords(rtf.GetText(), kind.words, map, AsIndex(protStart), AsIndex(protEnd)));
        if (templ->GetCount() > templateCount) addedTables += AddedEntriesRtf(kind, *templ, templateCount);
    }

    std::string text(rtf.GetText());
    const std::size_t generator = text.find("{\\*\\generator Msftedit");
    if (generator != kRtfNoPos) text.erase(0, generator);
    const std::string pageBreak =
        LGV_Translate("ZEV Eingabe", "mirbel_i_Wevo", "RichEditCtrl", "[Seitenumbruch]");
    text = ReplaceText(text, "\\viewkind4", "\\viewkind1");
    text = ReplaceText(text, pageBreak, "\\page ");
    text = WithoutWaveUnderline(text);
    text = ReplaceText(text, "/*", "\\v ");
    text = ReplaceText(text, "*/", "\\v0 ");
    text = ReplaceText(text, "\\trowd", "\\trowd\\trkeep");
    const std::size_t lastBrace = text.rfind('}');
    if (lastBrace != kRtfNoPos) text.erase(lastBrace, 1);
    if (!addedTables.empty()) text.insert(0, std::string(kRtfHeaderTablesGroup) + addedTables + "}");
    rtf.SetText(text);
}

void ReadColorTable(const CRtfChunkBuffer& rtf, std::vector<DWORD>& colors) {
    const std::string_view text = rtf.GetText();
    const std::size_t table = text.find("\\colortbl");
    if (table == kRtfNoPos) return;
    const std::size_t close = text.find('}', table);
    const std::string_view entries =
        text.substr(table + 9, (close == kRtfNoPos ? text.size() : close) - (table + 9));
    for (std::size_t from = 0, semicolon; (semicolon = entries.find(';', from)) != kRtfNoPos;
         from = semicolon + 1) {
        const std::string_view entry = entries.substr(from, semicolon - from);
        colors.push_back(ColorComponent(entry, "\\red") | ColorComponent(entry, "\\green") << 8 |
                         ColorComponent(entry, "\\blue") << 16);
    }
}

int GetColorIndex(const CRtfChunkBuffer& rtf, DWORD color) {
    std::vector<DWORD> colors;
    ReadColorTable(rtf, colors);
    for (std::size_t i = colors.size(); i-- > 0;) {
        if (colors[i] == color) return static_cast<int>(i);
    }
    return 1;
}

void ReplaceNonSymbolFonts(CRtfChunkBuffer& rtf) {
    CWevoRichEditCtrl::CRtfFontTable fonts;
    int start = -1, end = -1;
    fonts.Parse(rtf, "\\fonttbl", &start, &end);
    if (start == -1) return;
    std::string table = "\\fonttbl ";
    for (int i = 0; i < fonts.GetCount(); ++i) {
        std::string text = fonts.GetText(i);
        const std::string name = fonts.GetEntryKey(text);  // before it was made unique
        if (!EqualsNoCase(name, "symbol")) {
            // The name stands last in the entry; an earlier match would be inside a control word.
            const std::size_t at = name.empty() ? kRtfNoPos : text.rfind(name);
            if (at != kRtfNoPos) text.replace(at, name.size(), "gill sans MT");
        }
        table += text;
    }
    const std::string_view source = rtf.GetText();
    const std::size_t behind = std::min(static_cast<std::size_t>(end) + 1, source.size());
    rtf.SetText(std::string(source.substr(0, static_cast<std::size_t>(start))) + table + "}" +
                std::string(source.substr(behind)));
}

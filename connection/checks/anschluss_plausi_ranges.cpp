// The ranges of the numeric inputs of the native connection positions, one table per
// connection type (in the type's check file) made of these rows: the members' sizes and
// material values, the fastener groups, the type's own sizes and the load cases with their
// load-duration class. A value outside its range is refused before the rules read it (an
// index outside its list is never looked up).
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "connection/checks/anschluss_plausi.h"
#include "connection/checks/input_range_rows.h"
#include "connection/design/verbind.h"
#include "framework/position/input_ranges.h"
#include "platform/win/format.h"

namespace {

constexpr BYTE kOutOfRange = 1;
constexpr double kCount = CVerbind::kMaxPerDirection;

}  // namespace

namespace rangerows {

void Append(Table& table, const Table& more) {
    table.insert(table.end(), more.begin(), more.end());
}

// A member's sizes and the material values the rules take from it (0 is reported by the
// type's own rows as a size not given).
Table Member(const char* e) {
    return {{e, "b", 0, 1000, kReal, "cm"},
            {e, "h", 0, 1000, kReal, "cm"},
            {e, "t", 0, 1000, kReal, "cm"},
            {e, "WinkG", -360, 360, kReal, "°"},
            {e, "EModul", 0, 1e6, kReal, "N/mm²"},
            {e, "rho", 0, 1e4, kReal, "kg/m³"},
            {e, "ZulBieg", 0, 1000, kReal, "N/mm²"},
            {e, "ZulDruckP", 0, 1000, kReal, "N/mm²"},
            {e, "ZulDruckS", 0, 1000, kReal, "N/mm²"},
            {e, "ZulScher", 0, 1000, kReal, "N/mm²"},
            {e, "ZulSchub", 0, 1000, kReal, "N/mm²"},
            {e, "ZulZugP", 0, 1000, kReal, "N/mm²"},
            {e, "ZulZugS", 0, 1000, kReal, "N/mm²"},
            {e, "Exist", 0, 1, kInteger, ""},
            {e, "Index", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "Kat", 0, 100, kInteger, ""},
            {e, "UKat", 0, 1000, kInteger, ""}};
}

// A fastener group: counts, spacings and the fastener's list entries.
Table Group(const char* e) {
    return {{e, "AnzF", 0, kCount, kInteger, ""},
            {e, "AnzS", 0, kCount, kInteger, ""},
            {e, "Durchm", 0, 1000, kInteger, ""},
            {e, "Typ", 0, 1000, kInteger, ""},
            {e, "Art", 0, 1000, kInteger, ""},
            {e, "bohr", 0, 1, kInteger, ""},
            {e, "Alpha", -360, 360, kReal, "°"},
            {e, "Versatz", -1000, 1000, kReal, "cm"},
            {e, "abr", 0, 1000, kReal, "cm"},
            {e, "arp", 0, 1000, kReal, "cm"},
            {e, "ars", 0, 1000, kReal, "cm"},
            {e, "aup", 0, 1000, kReal, "cm"},
            {e, "aus", 0, 1000, kReal, "cm"},
            {e, "lad", 0, 1000, kReal, "cm"},
            {e, "Radius", 0, 1000, kReal, "cm"},
            {e, "usb", 0, 1000, kReal, "cm"},
            {e, "usd", 0, 1000, kReal, "cm"},
            {e, "Breite1", 0, 1000, kReal, "cm"},
            {e, "Breite2", 0, 1000, kReal, "cm"},
            {e, "Hoehe1", 0, 1000, kReal, "cm"},
            {e, "Hoehe2", 0, 1000, kReal, "cm"},
            {e, "Fest", 0, 5, kInteger, ""},
            {e, "Anz", 0, CVerbind::kMaxFasteners, kInteger, ""},
            {e, "Layout", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "Kreis", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "Version", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "Sys", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "us", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "dSB", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "vonOben", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "xpos", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "ypos", -kAnyInteger, kAnyInteger, kInteger, ""},
            // one digit per fastener: 1 takes part, 0 left out
            {e, "AktiveVM", 0, 1, EInputKind::Mask, ""}};
}

// A notch and its reinforcement: sizes, angle, switches and the reinforcement's list entry.
Table Notch(const char* e) {
    return {{e, "c", 0, 1000, kReal, "cm"},
            {e, "le", 0, 1000, kReal, "cm"},
            {e, "lb", 0, 1000, kReal, "cm"},
            {e, "tb", 0, 1000, kReal, "cm"},
            {e, "he", 0, 1000, kReal, "cm"},
            {e, "alpha", 0, 180, kReal, "°"},
            {e, "brac", 0, 1, kInteger, ""},
            {e, "out", 0, 1, kInteger, ""},
            {e, "Mat", -kAnyInteger, kAnyInteger, kInteger, ""},
            {e, "version", -kAnyInteger, kAnyInteger, kInteger, ""}};
}

// The load-duration classes of the code: EN 1995-1-1 2.3.1.2 with the annexes' short-term
// wind class, DIN 1052's five, SIA 265's two; the old code's load cases H, HZ and its
// moisture cases (10-13).
double LastLoadClass(int norm) {
    switch (norm) {
        case 0:
            return 13;
        case 1:
            return 4;
        case 3:
            return 1;
        default:
            return 5;
    }
}

// The load cases' forces under the keys and their load-duration class.
Table Loads(const char* e, std::initializer_list<const char*> forces, const char* loadClass, int norm) {
    Table table;
    for (const char* key : forces) table.push_back({e, key, -1e5, 1e5, kReal, "kN bzw. kNm"});
    table.push_back({e, loadClass, 0, LastLoadClass(norm), kInteger, ""});
    return table;
}

// The switches every type's joint element holds.
Table Joint(const char* e) {
    return {{e, "keinKCR", 0, 1, kInteger, ""}, {e, "AnteilG", 0, 1, kReal, ""}};
}

Table Position() {
    // the code and its national annex (none, NA (DE), (GB), (F), (PL), (IT), (CZ), (RO))
    // and the count of its load cases
    return {{"", "Norm", 0, 3, kInteger, ""},
            {"", "NAD", 0, 7, kInteger, ""},
            {"", "Anzahl", 0, 1000, kInteger, ""}};
}

Table BeamEnd(int norm) {
    Table t = Joint("anschluss");
    Append(t, Loads("lasten_*", {"Nb", "Qz", "My"}, "HZ", norm));
    Append(t, Position());
    return t;
}

}  // namespace rangerows

using namespace rangerows;

namespace {

// Each type's tables by its token, in the order of the type list.
struct STypeTables {
    std::vector<SInputRange> (*ranges)(int norm);
    SInputNames (*names)();
};
constexpr STypeTables kTypeTables[] = {
// per type: InputRangesH1, InputRangesH2, InputRangesH3, InputRangesH4, InputRangesH5, InputRangesH6,
// InputRangesH7, InputRangesH8, InputRangesH9, InputRangesH10, InputNamesH1, InputNamesH2, InputNamesH3,
// InputNamesH4, InputNamesH5, InputNamesH6, InputNamesH7, InputNamesH8, InputNamesH9, InputNamesH10
#define ZEV_TYPE_TABLES(token, number, name, loads, verdict) {&InputRanges##token, &InputNames##token},
    ZEV_CONNECTION_TYPES(ZEV_TYPE_TABLES)
#undef ZEV_TYPE_TABLES
};

}  // namespace

std::vector<SInputRange> ConnectionInputRanges(const std::string& type, int norm) {
    const STypeTables tables = ByConnectionType(kTypeTables, type);
    return tables.ranges == nullptr ? Table() : tables.ranges(norm);
}

SInputNames ConnectionInputNames(std::string_view type) {
    const STypeTables tables = ByConnectionType(kTypeTables, type);
    return tables.names == nullptr ? SInputNames() : tables.names();
}

std::vector<SInputRange> RoofInputRanges() {
    Table t = {{"", "Norm", 0, 3, kInteger, ""}, {"", "NAD", 0, 7, kInteger, ""}};
    // the details of each kind, as many as a roof holds, and the current one of each
    for (const char* count : {"AnzFirst", "AnzKehlb", "AnzAuskl", "AnzFuss"})
        t.push_back({"", count, 0, kRoofMaxDetails, kInteger, ""});
    Append(t, {{"anschluss", "Nachweis", 0, 1, kInteger, ""}, {"anschluss", "keinKCR", 0, 1, kInteger, ""}});
    return t;
}

std::vector<SInputRange> CompositeInputRanges(int norm, int nad) {
    Table t;
    for (const char* e : {"Q1", "Q2", "Q3"})
        Append(t, {{e, "b", 0, 1000, kReal, "cm"},
                   {e, "h", 0, 1000, kReal, "cm"},
                   {e, "t", 0, 1000, kReal, "cm"},
                   {e, "WinkG", -360, 360, kReal, "°"},
                   {e, "EModul", 0, 1e6, kReal, "N/mm²"},
                   {e, "Exist", 0, 1, kInteger, ""},
                   {e, "Kat", 0, 100, kInteger, ""},
                   {e, "UKat", 0, 1000, kInteger, ""}});
    // the load-duration classes the document names: SIA 265 two, DIN 1052 and EN 1995-1-1
    // five, the German annex's short-term wind a sixth
    const double lastClass = norm == 3 ? 1 : (norm == 2 && nad == 1 ? 5 : 4);
    Append(t, {{"", "Norm", 0, 3, kInteger, ""},
               {"", "NAD", 0, 7, kInteger, ""},
               {"", "Anzahl", -1, 1000, kInteger, ""},
               {"Anschluss", "Typ", 0, 7, kInteger, ""},
               {"Anschluss", "Zustand", 0, 1, kInteger, ""},
               {"Anschluss", "Feuchte", 0, 2, kInteger, ""},
               {"Anschluss", "Bohr", 0, 1, kInteger, ""},
               {"Anschluss", "e", -1000, 1000, kReal, "cm"},
               {"Anschluss", "l", 0, 1000, kReal, "m"},
               {"Anschluss", "lz", 0, 1000, kReal, "m"},
               {"Anschluss", "Abstand", 0, 1000, kReal, "cm"},
               {"lasten_*", "N", -1e5, 1e5, kReal, "kN"},
               {"lasten_*", "Qy", -1e5, 1e5, kReal, "kN"},
               {"lasten_*", "Qz", -1e5, 1e5, kReal, "kN"},
               {"lasten_*", "Mx", -1e5, 1e5, kReal, "kNm"},
               {"lasten_*", "My", -1e5, 1e5, kReal, "kNm"},
               {"lasten_*", "Mz", -1e5, 1e5, kReal, "kNm"},
               {"lasten_*", "kled", 0, lastClass, kInteger, ""}});
    return t;
}

namespace {

// A fastener group's value by its fastener grid's row ("<title>, Durchmesser") or its spacing
// grid's ("<title>, Abstände, par. Faser zum Rand"); "" for a value no row shows.
std::string GroupWords(std::span<const SInputGroup> groups, const std::string& element,
                       const std::string& key) {
    const auto group = std::find_if(groups.begin(), groups.end(),
                                    [&](const SInputGroup& g) { return element == g.element; });
    if (group == groups.end()) return {};
    static constexpr std::pair<const char*, const char*> kRows[] = {
        {"Typ", "Typ"},
        {"Art", "Art"},
        {"Durchm", "Durchmesser"},
        {"bohr", "vorgebohrt"},
        {"Radius", "Radius"},
        {"Fest", "Material"},
        {"lad", "Einklebelänge"},
        {"usd", "Unterlegscheibe, Dicke"},
        {"usb", "Unterlegscheibe, Kantenlänge"},
    };
    const std::string title = AnschlussText(group->title) + ", ";
    for (const auto& [rowKey, words] : kRows)
        if (key == rowKey) return title + AnschlussText(words);
    // the spacing grid's rows in the order of these keys, by the directions the group's grid names
    static constexpr const char* kSpacingKeys[] = {"aup", "arp", "aus", "ars", "abr"};
    static constexpr const char* kSpacingTitles[][std::size(kSpacingKeys)] = {
        {"par. Faser untereinander", "par. Faser zum Rand", "senkr. Faser untereinander",
         "senkr. Faser zum Rand", "par. Faser zum Stahlrand"},
        {"par. Kb. untereinander", "par. Kb. zum Rand", "senkr. Kb. untereinander", "senkr. Kb. zum Rand",
         ""},
        {"in y-Richtung untereinander", "in y-Richtung zum Rand", "in z-Richtung untereinander",
         "in z-Richtung zum Rand", ""},
    };
    const auto spacing = std::find(std::begin(kSpacingKeys), std::end(kSpacingKeys), key);
    if (spacing == std::end(kSpacingKeys)) return {};
    const char* row = kSpacingTitles[static_cast<int>(group->spacing)][spacing - std::begin(kSpacingKeys)];
    return *row == '\0' ? std::string() : title + AnschlussText("Abstände") + ", " + AnschlussText(row);
}

// The page's words for a value as a message names it ("balken_0/b", "lasten_1/Nb", "Zapfen_b"
// of the input itself, "First_0/GruppeFi/AnzF" of a roof detail's part) on the page of the
// type's kind (`norm` the code whose load grid heads the class column, -1 not known); "" where
// the table has none.
std::string PageWords(const std::string& type, const std::string& name, int kind, int norm = -1,
                      int depth = 0) {
    const SInputNames names = ConnectionInputNames(type);
    const std::size_t slash = name.find('/');
    // a value of a detail's part: the detail as its page heads it, then the part's words
    if (slash != std::string::npos && name.find('/', slash + 1) != std::string::npos) {
        const std::string detail = name.substr(0, slash);
        const auto of = std::find_if(names.details.begin(), names.details.end(),
                                     [&](const SInputDetail& d) { return detail.rfind(d.prefix, 0) == 0; });
        if (of == names.details.end() || depth > 0) return {};
        const std::string words = PageWords(type, name.substr(slash + 1), kind, norm, depth + 1);
        return words.empty() ? words
                             : Format(AnschlussText(of->title).c_str(), detail.c_str()) + ", " + words;
    }
    const std::string element = slash == std::string::npos ? "." : name.substr(0, slash);
    const std::string key = slash == std::string::npos ? name : name.substr(slash + 1);
    std::int64_t index = -1;
    const bool loadCase = element.rfind("lasten_", 0) == 0 && ReadStoredInteger(element.substr(7), index) &&
                          index >= 0 && index < 100000;
    // a load case's class as the load grid heads its column under the code (the old code's
    // load cases H and HZ, and SIA 265's, are kinds of load case)
    if (loadCase && norm >= 0 && (key == "HZ" || key == "kled"))
        return AnschlussText("Lastfall ") + std::to_string(index + 1) + ", " +
               AnschlussText(norm == 0 || norm == 3 ? "Lastfallart" : "Lasteinwirkungsdauer");
    for (const SPageWords& w : names.words) {
        // a kind not known takes the words of the first kind that has them
        if (key != w.key || (w.kind != -1 && kind != -1 && w.kind != kind)) continue;
        if (*w.element == '\0' && loadCase)
            return AnschlussText("Lastfall ") + std::to_string(index + 1) + ", " + AnschlussText(w.words);
        if (element == w.element && w.member >= 0) {
            const SMemberEntry* member = MemberOfIndex(names.members, kind, w.member);
            if (member != nullptr && *member->title != '\0')
                return AnschlussText(member->title) + ", " + AnschlussText(w.words);
            continue;
        }
        if (element == w.element) return AnschlussText(w.words);
        // a roof detail's value ("Fuss_*"): the detail as the roof's messages name it ("%s")
        const std::string_view pattern = w.element;
        if (!pattern.empty() && pattern.back() == '*' &&
            element.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0)
            return Format(AnschlussText(w.words).c_str(), element.c_str());
    }
    if (std::string words = GroupWords(names.groups, element, key); !words.empty()) return words;
    // a member's sizes, slope and material by its title and the grid's rows, where the table above does
    // not title them otherwise
    static constexpr std::pair<const char*, const char*> kMemberRows[] = {
        {"b", "Breite"}, {"h", "Höhe"}, {"WinkG", "Neigung"}, {"Mat", "Material"}};
    for (const auto& [rowKey, row] : kMemberRows) {
        if (key != rowKey) continue;
        const SMemberEntry* member = MemberOfElement(names.members, element.c_str(), kind);
        if (member != nullptr && *member->title != '\0')
            return AnschlussText(member->title) + ", " + AnschlussText(row);
    }
    return {};
}

}  // namespace

std::string FieldName(const std::string& type, const std::string& name, int kind) {
    const std::string words = PageWords(type, name, kind);
    return words.empty() ? name : words;
}

void NameFieldsWithPageWords(CPlausiMessageList& messages, const std::string& type, int kind, int norm) {
    // the value's name stands between these words in a range message and in a formula's
    // ("\x01" marks the name, "\x02" the value or formula before it), and in a stored choice's
    // that is no entry of its list
    const auto frame = [](const std::string& text, const char* after) {
        const std::size_t name = text.find('\x01'), value = text.find('\x02');
        const std::size_t from = value < name ? value + 1 : 0;
        return std::pair<std::string, std::string>(text.substr(from, name - from), after);
    };
    const std::pair<std::string, std::string> frames[] = {
        frame(OutOfRangeText("\x01", "", 0, 0, ""), " = "),
        frame(FormulaWithoutValueText("\x01", "\x02", ""), ") "),
        {" (\"", "\" = \""}};
    for (CPlausiMessages& m : messages)
        for (const auto& [before, after] : frames) {
            const std::size_t from = m.m_strText.find(before);
            if (before.empty() || from == std::string::npos) continue;
            const std::size_t start = from + before.size();
            const std::size_t end = m.m_strText.find(after, start);
            if (end == std::string::npos) continue;
            const std::string words = PageWords(type, m.m_strText.substr(start, end - start), kind, norm);
            if (!words.empty()) m.m_strText.replace(start, end - start, words);
        }
}

std::vector<SMaterialInput> ConnectionMaterialInputs(const std::string& type) {
    const std::span<const SMaterialInput> materials = ConnectionInputNames(type).materials;
    return {materials.begin(), materials.end()};
}

void CAnschlussPlausi::CheckMaterialNames(CPlausiMessageList& messages, ZVHANDLE input,
                                          const std::vector<SMaterialInput>& materials) const {
    for (const SMaterialInput& m : materials) {
        for (const auto& [element, name] : FindInputElements(input, m.element)) {
            // an empty name is a member not given; its values are then missing, which the rows report
            if (ZVDOM_GetString(element, "Mat").empty()) continue;
            const int kind = m.kind >= 0 ? m.kind : (ZVDOM_GetInt(element, "Kat") == 1 ? 1 : 0);
            CPlausiMessageList found;
            CheckMaterialName(found, element, kind, {2, 0, 14, 1});
            for (CPlausiMessages& f : found) {
                const bool already =
                    std::any_of(messages.begin(), messages.end(),
                                [&](const CPlausiMessages& x) { return x.m_strText == f.m_strText; });
                if (!already) messages.push_back(std::move(f));
            }
        }
    }
}

void CAnschlussPlausi::CheckInputRanges(CPlausiMessageList& messages) const {
    std::vector<SInputOutOfRange> findings;
    const auto add = [&](std::vector<SInputOutOfRange> found, const std::string& prefix) {
        for (SInputOutOfRange& f : found) {
            f.name = prefix + f.name;
            findings.push_back(std::move(f));
        }
    };
    const auto take = [&](ZVHANDLE input, const std::vector<SInputRange>& table, const std::string& prefix) {
        add(FindInputsOutOfRange(input, table), prefix);
    };
    // the formulas below the input that gave no value
    const auto takeFormulas = [&](ZVHANDLE input) { add(FindFormulasWithoutValue(input), ""); };
    const SInputNames names = ConnectionInputNames(modulename);
    const std::vector<SMaterialInput> materials(names.materials.begin(), names.materials.end());
    if (!names.details.empty() && ZVDOM_FindFirstChild(m_hInput, "anschluss") != 0) {
        // the whole roof: its own inputs, then every detail of each kind
        take(m_hInput, RoofInputRanges(), "");
        takeFormulas(m_hInput);
        for (const SInputDetail& d : names.details)
            for (const auto& [detail, prefix] : FindInputElements(m_hInput, std::string(d.prefix) + "*")) {
                CheckMaterialNames(messages, detail, materials);
                take(detail, ConnectionInputRanges(modulename, Norm), prefix);
            }
    } else {
        CheckMaterialNames(messages, m_hInput, materials);
        takeFormulas(m_hInput);
        take(m_hInput, ConnectionInputRanges(modulename, Norm), "");
        // a roof detail checked alone is checked with the roof's inputs, which say how many
        // details and load cases it holds
        if (!names.details.empty()) take(ZVDOM_GetParentElement(m_hInput), RoofInputRanges(), "");
    }
    const ZVHANDLE kindElement = names.kindElement ? ZVDOM_FindFirstChild(m_hInput, names.kindElement) : 0;
    for (const SInputOutOfRange& finding : findings) {
        if (names.unused != nullptr && names.unused(kindElement, finding.name)) continue;
        // a value the type's own check has named already is not named twice
        std::string named = OutOfRangeText(finding.name, "", 0, 0, "");
        named.resize(named.find(" = ") + 3);
        const auto already = std::find_if(messages.begin(), messages.end(), [&](const CPlausiMessages& m) {
            return m.m_strText.rfind(named, 0) == 0;
        });
        if (already != messages.end()) {
            // a formula that gave no value is named by its text, not by the NaN stored for it
            if (!finding.formula.empty()) already->m_strText = InputOutOfRangeText(finding);
            continue;
        }
        const bool load =
            finding.name.find("lasten_") != std::string::npos || finding.name.rfind("Lasten/", 0) == 0;
        messages.emplace_back(kOutOfRange, InputOutOfRangeText(finding), load ? 3 : 2, 0, 0, 0);
    }
    NameFieldsWithPageWords(messages, modulename, PageKind(), Norm);
}

int CAnschlussPlausi::PageKind() const {
    const SInputNames names = ConnectionInputNames(modulename);
    if (names.kindElement == nullptr) return -1;
    const ZVHANDLE kindElement = ZVDOM_FindFirstChild(m_hInput, names.kindElement);
    return names.pageOf != nullptr ? names.pageOf(kindElement)
                                   : static_cast<int>(ZVDOM_GetInt(kindElement, names.kindKey));
}

// What every type check refuses before the rules see it: numbers that are not finite or lie
// beyond a physical range, counts whose text is no count or more than a connection holds,
// material names the database does not hold and load-combination factors that are no
// factors. Each message names the value, so that the user finds what to correct.
#include <cmath>
#include <cstdint>
#include <string>

#include "connection/calc/anschluss_calc.h"
#include "connection/calc/load_case_children.h"
#include "connection/checks/anschluss_plausi.h"
#include "connection/checks/input_range_tables.h"
#include "framework/position/input_ranges.h"
#include "platform/win/format.h"

namespace {

constexpr BYTE kRefused = 1;
// Children of one element looked at by a check: a damaged position cannot flood the list.
constexpr int kMaxChildren = 100;

std::string Number(double value) {
    return Format("%.6g", value);
}

// A plain decimal count no greater than the limit; an empty text is missing, not damaged.
bool IsCountText(const std::string& text, std::int64_t limit, std::int64_t& value) {
    value = 0;
    if (text.empty() || text.size() > 18) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value <= limit;
}

// The name a message gives a key of an element: the element's own name, with the
// elements between it and the checked input before it ("Verstaerkung/Gruppe/Typ").
std::string StoredKeyName(ZVHANDLE element, ZVHANDLE input, const char* key) {
    std::string name = ZVDOM_GetElementName(element);
    for (ZVHANDLE e = ZVDOM_GetParentElement(element); e != 0 && e != input; e = ZVDOM_GetParentElement(e))
        name = ZVDOM_GetElementName(e) + "/" + name;
    return name + "/" + key;
}

}  // namespace

std::string UnknownMaterialText(const std::string& name) {
    return AnschlussText("Das Material \"") + name +
           AnschlussText(
               "\" ist in der Materialdatei nicht vorhanden; es würde mit einem anderen Material "
               "gerechnet.");
}

void CAnschlussPlausi::CheckValue(CPlausiMessageList& messages, const std::string& name, double value,
                                  const SValueRange& range, bool zeroReported,
                                  const SPlausiTarget& target) const {
    if (zeroReported && value == 0) return;
    if (std::isfinite(value) && value >= range.low && value <= range.high) return;
    messages.emplace_back(kRefused, OutOfRangeText(name, Number(value), range.low, range.high, range.unit),
                          target.page, target.grid, target.item, target.column);
}

void CAnschlussPlausi::CheckMemberValues(CPlausiMessageList& messages, int k,
                                         const SPlausiTarget& target) const {
    if (!IsMemberIndex(k)) return;
    const CBauteil& m = Bauteile[static_cast<std::size_t>(k)];
    const std::string member = "balken_" + std::to_string(k) + "/";
    const std::pair<const char*, double> strengths[] = {
        {"ZulBieg", m.ZulBieg},   {"ZulDruckP", m.ZulDruckP}, {"ZulDruckS", m.ZulDruckS},
        {"ZulScher", m.ZulScher}, {"ZulSchub", m.ZulSchub},   {"ZulZugP", m.ZulZugP},
        {"ZulZugS", m.ZulZugS}};
    for (const auto& [key, value] : strengths)
        CheckValue(messages, member + key, value, kStrengthRange, false, target);
    CheckValue(messages, member + "EModul", m.EModul.GetValue(), kModulusRange, false, target);
    CheckValue(messages, member + "rho", m.rho, kDensityRange, false, target);
}

void CAnschlussPlausi::CheckMemberInput(CPlausiMessageList& messages, int k, const std::string& name,
                                        int grid) const {
    if (!IsMemberIndex(k)) return;
    const CBauteil& m = Bauteile[static_cast<std::size_t>(k)];
    CheckValue(messages, name + "/b", m.b.GetValue(), kMemberSizeRange, true, {2, grid, 4, 1});
    CheckValue(messages, name + "/h", m.h.GetValue(), kMemberSizeRange, true, {2, grid, 6, 1});
    CheckMaterialName(messages, ZVDOM_FindFirstChild(m_hInput, name), m.Kat == 1 ? 1 : 0, {2, grid, 14, 1});
    CheckMemberValues(messages, k, {2, grid, 14, 1});
}

void CAnschlussPlausi::CheckLoadValues(CPlausiMessageList& messages, const std::vector<const char*>& keys,
                                       const SPlausiTarget& target) const {
    for (const SLoadCaseChild& lc : LoadCaseChildren(m_hLoads, ZVDOM_GetInt(m_hLoads, "Anzahl")))
        for (const char* key : keys)
            CheckValue(messages, LoadCaseName(lc.index) + "/" + key, ZVDOM_GetDouble(lc.element, key),
                       kLoadRange, false, target);
}

void CAnschlussPlausi::CheckMaterialName(CPlausiMessageList& messages, ZVHANDLE element, int kind,
                                         const SPlausiTarget& target) const {
    const std::string name = ZVDOM_GetString(element, "Mat");
    if (IsKnownMaterial(name, kind)) return;
    // the member as its page titles it: two members of one name are told apart
    const std::string field = FieldName(modulename, StoredKeyName(element, m_hInput, "Mat"), PageKind());
    messages.emplace_back(kRefused, UnknownMaterialText(name) + " (" + field + ")", target.page, target.grid,
                          target.item, target.column);
}

void CAnschlussPlausi::CheckGroupCounts(CPlausiMessageList& messages, ZVHANDLE element, const CVerbind& group,
                                        int grid) const {
    const auto count = [&](const char* key, int item) {
        std::int64_t value = 0;
        const std::string text = ZVDOM_GetString(element, key);
        if (text.empty() || IsCountText(text, CVerbind::kMaxPerDirection, value)) return value;
        Add(messages, kRefused, 10, 2, grid, item, 1);
        return std::int64_t{0};
    };
    const std::int64_t along = count("AnzF", 5);
    const std::int64_t across = count("AnzS", 6);
    // each count within its direction, together more than a connection holds
    if (along * across > CVerbind::kMaxFasteners) Add(messages, kRefused, 10, 2, grid, 6, 1);
    // "Anz" follows from the layout; a stored count that does not is a damaged group
    std::int64_t stored = 0;
    const std::string anz = ZVDOM_GetString(element, "Anz");
    if (!anz.empty() && (!IsCountText(anz, CVerbind::kMaxFasteners, stored) || stored != group.Anz))
        Add(messages, kRefused, 10, 2, grid, 5, 1);
    CheckChoiceIndexes(messages, element, group, 2, grid);
}

namespace {

// One of a group's three lists and the stored index into it.
struct SChoiceList {
    const char* key;
    const std::vector<std::string>* entries;
    int item;
    const char* before;  // the message's words before the name
    const char* after;   // and after the value
};

}  // namespace

void CAnschlussPlausi::CheckChoiceIndexes(CPlausiMessageList& messages, ZVHANDLE element,
                                          const CVerbind& group, int page, int grid,
                                          const SChoiceItems& items) const {
    // the reading takes an index beyond a list as its first entry: a fastener the user never
    // chose would be calculated. Kind, type and diameter lists each follow the choice before,
    // so only the first that fails is named; an empty list has its own message.
    if (element == 0) return;
    // an older group stored its kind as an index into one combined list, which the reading
    // converts by name
    const bool kindAndType = ZVDOM_GetInt(element, "Version") == 1;
    const SChoiceList lists[] = {
        {"Typ", kindAndType ? &group.m_Kinds : nullptr, items.kind,
         "Der gespeicherte Typ der Verbindungsmittel", "ist kein Eintrag der Typenliste."},
        {"Art", kindAndType ? &group.m_Types : nullptr, items.type,
         "Die gespeicherte Art der Verbindungsmittel", "ist kein Eintrag der Artenliste."},
        {"Durchm", &group.m_Diameters, items.diameter, "Der gespeicherte Durchmesser der Verbindungsmittel",
         "ist kein Eintrag der Durchmesserliste."},
    };
    for (const SChoiceList& list : lists) {
        if (list.entries == nullptr) continue;
        std::int64_t index = 0;
        const std::string stored = ZVDOM_GetString(element, list.key);
        const bool listed =
            IsCountText(stored, INT32_MAX, index) &&
            (list.entries->empty() || index < static_cast<std::int64_t>(list.entries->size()));
        if (stored.empty() || listed) continue;
        messages.emplace_back(kRefused,
                              AnschlussText(list.before) + " (\"" +
                                  StoredKeyName(element, m_hInput, list.key) + "\" = \"" + stored + "\") " +
                                  AnschlussText(list.after),
                              page, grid, list.item, 1);
        return;
    }
}

void CAnschlussPlausi::CheckCombinationFactors(CPlausiMessageList& messages) const {
    const ZVHANDLE combination = ZVDOM_FindFirstChild(m_hInput, "lastUeberlagerung");
    const ZVHANDLE factors = ZVDOM_FindFirstChild(combination, "sicherheitsbeiwerte");
    const SPlausiTarget target{3, 0, 0, 0};
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(factors); a != 0; a = ZVDOM_GetNextAttrHandle(a)) {
        const std::string key = ZVDOM_GetAttrNameByHandle(a);
        if (key.rfind("gamma_", 0) == 0)
            CheckValue(messages, key, ZVDOM_GetDouble(factors, key), kPartialFactorRange, false, target);
    }
    int n = 0;
    for (ZVHANDLE c = ZVDOM_FindFirstChild(factors, "kombinationsbeiwerte"); c != 0 && n < kMaxChildren;
         c = ZVDOM_FindNextChild(c, "kombinationsbeiwerte"), ++n) {
        for (const char* key : {"psi0", "psi1", "psi2"})
            CheckValue(messages, ZVDOM_GetString(c, "name") + "/" + key, ZVDOM_GetDouble(c, key),
                       kCombinationFactorRange, false, target);
    }
}

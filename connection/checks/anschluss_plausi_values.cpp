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
    messages.emplace_back(kRefused, UnknownMaterialText(name), target.page, target.grid, target.item,
                          target.column);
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
    CheckDiameterIndex(messages, element, group, {2, grid, 2, 1});
}

void CAnschlussPlausi::CheckDiameterIndex(CPlausiMessageList& messages, ZVHANDLE element,
                                          const CVerbind& group, const SPlausiTarget& target) const {
    // the reading takes an index beyond the list as its first entry: a fastener the user never
    // chose would be calculated; an empty list has its own message
    if (element == 0) return;
    std::int64_t index = 0;
    const std::string diameter = ZVDOM_GetString(element, "Durchm");
    const bool listed =
        IsCountText(diameter, INT32_MAX, index) &&
        (group.m_Diameters.empty() || index < static_cast<std::int64_t>(group.m_Diameters.size()));
    if (diameter.empty() || listed) return;
    messages.emplace_back(kRefused,
                          AnschlussText("Der gespeicherte Durchmesser der Verbindungsmittel (\"") +
                              ZVDOM_GetElementName(element) + "/Durchm\" = \"" + diameter +
                              AnschlussText("\") ist kein Eintrag der Durchmesserliste."),
                          target.page, target.grid, target.item, target.column);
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

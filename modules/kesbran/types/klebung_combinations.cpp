#include "modules/kesbran/types/klebung_combinations.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/loads/combinations/lk_data.h"

namespace {

int StoredInt(ZVHANDLE element, const char* key) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(element, key), INT32_MIN, INT32_MAX));
}

// The load cases a rule text names ("1.35*(1)+1.50*(2)" names 1 and 2).
void NamedLoadCases(const std::string& rule, std::set<int>& named) {
    for (std::size_t open = rule.find('('); open != std::string::npos; open = rule.find('(', open + 1)) {
        const std::size_t close = rule.find(')', open);
        if (close == std::string::npos) return;
        try {
            named.insert(std::stoi(rule.substr(open + 1, close - open - 1)));
        } catch (const std::exception&) {
            // no number between the brackets: no load case
        }
    }
}

// Whether the stored combinations were formed from other load cases than the stored loads give
// (`lk` holds the stored rules and, already, the load cases of the loads; `stored` the stored
// list): the lists differ, or the rules name other load cases than the loads have.
bool StaleGluedRules(const CLKData& lk, const std::vector<CLKData::LK_LastfallType>& stored) {
    const auto same = [](const CLKData::LK_LastfallType& a, const CLKData::LK_LastfallType& b) {
        return a.lf == b.lf && a.einw == b.einw;
    };
    if (!std::equal(stored.begin(), stored.end(), lk.m_aLastfaelle.begin(), lk.m_aLastfaelle.end(), same))
        return true;
    std::set<int> named, loadCases;
    for (const CLKData::LK_ResultType& r : lk.m_aResults) NamedLoadCases(r.regel, named);
    for (const CLKData::LK_LastfallType& l : lk.m_aLastfaelle) loadCases.insert(l.lf);
    return named != loadCases;
}

// The rule texts that the glued-in rods' reader forms from the stored actions and loads of a
// position with characteristic loads whose stored combinations lag behind its loads; none where
// they do not, or where nothing is formed (design loads, no load case, no action or an action
// number twice): the stored rules stand.
std::optional<std::vector<std::string>> FormedGluedRules(ZVHANDLE input) {
    if (ZVDOM_GetString(input, "modulename") != "H10") return std::nullopt;
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    if (anschluss != 0 && ZVDOM_GetInt(anschluss, "Design") != 0) return std::nullopt;
    const int standard = DataCombinationStandard(StoredInt(input, "Norm"), StoredInt(input, "NAD"));
    // read as the position's data read it: the stored standard, then the position's, then the type's
    CLKData lk;
    lk.ReadData(input);
    const ZVHANDLE info = ZVDOM_FindFirstChild(ZVDOM_GetParentElement(input), "info");
    if (info != 0) lk.SetNorm(StoredInt(info, "lknorm"));
    std::vector<std::pair<int, int>> loads;
    const ZVHANDLE lasten = ZVDOM_FindFirstChild(input, "Lasten");
    for (ZVHANDLE l = ZVDOM_FindFirstChild(lasten, "last"); l != 0; l = ZVDOM_FindNextChild(l, "last"))
        loads.emplace_back(StoredInt(l, "Lastfall"), StoredInt(l, "einwirkung"));
    const std::vector<CLKData::LK_LastfallType> stored = lk.m_aLastfaelle;
    SetUpGluedCombinations(lk, standard);
    SetGluedLoadCases(lk, loads);
    if (!StaleGluedRules(lk, stored)) return std::nullopt;
    std::set<int> numbers;
    bool doubled = false;
    for (const CLKData::LK_EinwType& e : lk.m_aEinw)
        if (e.einw > 0) doubled = !numbers.insert(e.einw).second || doubled;
    if (lk.m_aLastfaelle.empty() || numbers.empty() || doubled || !lk.GenerateKombis(TRUE))
        return std::nullopt;
    std::vector<std::string> rules;
    for (const CLKData::LK_ResultType& r : lk.m_aResults) rules.push_back(r.regel);
    return rules;
}

std::string CombinationListEntry(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                               : std::string();
}

}  // namespace

void SetUpGluedCombinations(CLKData& lk, int standard) {
    lk.SetNorm(standard);
    lk.m_bEinwAusLastfaellen = false;
    lk.m_bShowNichtAufteilen = true;
    lk.m_bMitAlternativLasten = true;
    lk.m_bGesperrt = false;
    lk.m_bShowRegelnAnsehen = true;
    lk.SetModus(3);
    for (std::size_t i = 0; i < lk.m_bNachweis.size(); ++i) lk.m_bNachweis[i] = i <= 1;
    lk.m_bProtokollGammaPsi = true;
    lk.m_bProtokollKombRegeln = true;
    lk.m_sGammaPsiFile = "Tarvik_GammaPsi.rtf";
    lk.m_sKombRegelnFile = "Tarvik_KombRegeln.rtf";
}

void SetGluedLoadCases(CLKData& lk, const std::vector<std::pair<int, int>>& loads) {
    lk.m_aLastfaelle.clear();
    for (const std::pair<int, int>& load : loads) {
        const bool known = std::any_of(lk.m_aLastfaelle.begin(), lk.m_aLastfaelle.end(),
                                       [&](const CLKData::LK_LastfallType& l) { return l.lf == load.first; });
        if (!known) lk.m_aLastfaelle.push_back({load.first, load.second});
    }
}

bool ReadPositionLoadCombinations(ZVHANDLE input, int standard, SLoadCombinationData& data) {
    data = {};
    if (input == 0) return false;
    CLKData lk;
    lk.SetNorm(standard);
    lk.SetModus(3);
    lk.m_bMitAlternativLasten = true;
    lk.ReadData(input);
    std::vector<std::string> groups, kleds;
    lk.GetLastGruppen(groups);
    lk.GetKLEDList(kleds);
    for (const CLKData::LK_EinwType& e : lk.m_aEinw) {
        if (e.einw <= 0) continue;
        SLoadCombinationData::SAction a;
        a.number = e.einw;
        a.kled = e.indexKLED;
        a.desc = e.desc;
        a.group = CombinationListEntry(groups, e.indexGruppe);
        std::vector<std::string> categories;
        lk.GetLastKategorien(a.group, categories);
        a.category = CombinationListEntry(categories, e.indexKategorie);
        a.kledText = CombinationListEntry(kleds, e.indexKLED);
        data.actions.push_back(a);
    }
    for (const CLKData::LK_ResultType& r : lk.m_aResults) data.rules.push_back(r.regel);
    return true;
}

SStoredCombinations ReadStoredCombinations(ZVHANDLE input) {
    SStoredCombinations stored;
    if (input == 0) return stored;
    // only the glued-in rods combine characteristic actions; a frame position is one whatever
    // type its module name says
    if (ZVDOM_GetString(input, "modulename") != "H10" && ZVDOM_GetString(input, "progname") != "DOZO")
        return stored;
    // every standard the connection types choose from a code and annex
    // the rules formed anew, as the position's reader forms them: a stored list that lags behind
    // the loads (written before its combinations followed an edit) leaves out no load
    const std::optional<std::vector<std::string>> formed = FormedGluedRules(input);
    for (const int standard : {0, 2, 3, 4}) {
        ReadPositionLoadCombinations(input, standard, stored.byStandard[standard]);
        if (formed) stored.byStandard[standard].rules = *formed;
    }
    return stored;
}

#include "modules/kesbran/types/klebung_combinations.h"

#include <string>
#include <vector>

#include "framework/loads/combinations/lk_data.h"

namespace {

std::string CombinationListEntry(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                               : std::string();
}

}  // namespace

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

void UseLoadCombinationsOfPositions() {
    SetLoadCombinationReader(&ReadPositionLoadCombinations);
}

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

SStoredCombinations ReadStoredCombinations(ZVHANDLE input) {
    SStoredCombinations stored;
    if (input == 0) return stored;
    // only the glued-in rods combine characteristic actions; a frame position is one whatever
    // type its module name says
    if (ZVDOM_GetString(input, "modulename") != "H10" && ZVDOM_GetString(input, "progname") != "DOZO")
        return stored;
    // every standard the connection types choose from a code and annex
    for (const int standard : {0, 2, 3, 4})
        ReadPositionLoadCombinations(input, standard, stored.byStandard[standard]);
    return stored;
}

#include "connection/calc/load_combinations.h"

#include "platform/win/format.h"

const SLoadCombinationData::SAction* SLoadCombinationData::Action(int number) const {
    for (const SAction& a : actions)
        if (a.number == number) return &a;
    return nullptr;
}

bool ReadLoadCombinations(const SStoredCombinations& stored, int standard, SLoadCombinationData& data) {
    const auto found = stored.byStandard.find(standard);
    data = found != stored.byStandard.end() ? found->second : SLoadCombinationData{};
    return found != stored.byStandard.end();
}

std::vector<ZVHANDLE> LastRecords(ZVHANDLE loads, bool native, std::size_t bound) {
    std::vector<ZVHANDLE> out;
    if (native) {
        for (ZVHANDLE c = ZVDOM_FindFirstChild(loads, "last"); c != 0 && out.size() < bound;
             c = ZVDOM_FindNextChild(c, "last"))
            out.push_back(c);
        return out;
    }
    for (std::size_t i = 0; i < bound; ++i) {
        const ZVHANDLE c = ZVDOM_FindFirstChild(loads, Format("lasten_%zu", i));
        if (c == 0) break;
        out.push_back(c);
    }
    return out;
}

int CalculationCombinationStandard(int norm, int nad) {
    if (norm == 2) return nad == 1 ? 4 : 3;
    return norm == 3 ? 2 : 0;
}

int DataCombinationStandard(int norm, int nad) {
    if (norm == 2) return nad == 1 ? 0 : 3;
    return norm == 3 ? 2 : 0;
}

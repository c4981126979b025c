#include "connection/calc/load_combinations.h"

#include <utility>

namespace {

LoadCombinationReader& Reader() {
    static LoadCombinationReader reader;
    return reader;
}

}  // namespace

const SLoadCombinationData::SAction* SLoadCombinationData::Action(int number) const {
    for (const SAction& a : actions)
        if (a.number == number) return &a;
    return nullptr;
}

LoadCombinationReader SetLoadCombinationReader(LoadCombinationReader reader) {
    return std::exchange(Reader(), std::move(reader));
}

bool ReadLoadCombinations(ZVHANDLE input, int standard, SLoadCombinationData& data) {
    data = {};
    return Reader() && Reader()(input, standard, data);
}

int CalculationCombinationStandard(int norm, int nad) {
    if (norm == 2) return nad == 1 ? 4 : 3;
    return norm == 3 ? 2 : 0;
}

int DataCombinationStandard(int norm, int nad) {
    if (norm == 2) return nad == 1 ? 0 : 3;
    return norm == 3 ? 2 : 0;
}

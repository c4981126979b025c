// The load combinations of a position as the connection types that combine characteristic
// actions read them: the actions (number, load-duration class, description and the texts of
// their load group, category and class) and the stored rule texts of the combinations. The
// load-combination data live in a layer above the connections: the module library reads them
// with the position and hands them down as `SStoredCombinations` with every calculation, check
// and document of it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"

struct SLoadCombinationData {
    struct SAction {
        int number = 0;
        int kled = 0;  // 0 permanent … 4 instantaneous
        std::string desc;
        std::string group, category, kledText;
    };
    std::vector<SAction> actions;
    std::vector<std::string> rules;
    // The action of that number; null when there is none.
    const SAction* Action(int number) const;
};

// The load-combination data of one position as read with each combination standard the
// connection types ask for (`CalculationCombinationStandard`, `DataCombinationStandard`).
struct SStoredCombinations {
    std::map<int, SLoadCombinationData> byStandard;
};

// The data read with the combination standard `standard`; false (and empty data) when they
// were not handed in: characteristic actions cannot be combined then, and a calculation that
// needs them refuses.
bool ReadLoadCombinations(const SStoredCombinations& stored, int standard, SLoadCombinationData& data);

// The load records of a connection type whose loads are children "last" of its loads element
// (native positions) or "lasten_0", "lasten_1", … up to the first missing one (positions of
// other programs); at most `bound`.
std::vector<ZVHANDLE> LastRecords(ZVHANDLE loads, bool native, std::size_t bound);

// The combination standard of a design code as the glued-in rods' calculation chooses it:
// code 2 with annex 1 "EC_NAD" (4), other annexes "EC" (3); code 3 "SIA 260:2003" (2); else
// "DIN 1055-100" (0).
int CalculationCombinationStandard(int norm, int nad);
// The same as the type's data, input check and document choose it: code 2 with annex 1
// "DIN 1055-100" (0), other annexes "EC" (3); code 3 "SIA 260:2003" (2); else 0.
int DataCombinationStandard(int norm, int nad);

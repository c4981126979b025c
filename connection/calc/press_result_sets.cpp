#include "connection/calc/press_result_sets.h"

#include <algorithm>

SResultSet PressResultSet(VLBKHANDLE s, int i, std::string& text) {
    SResultSet r;
    double a[4] = {};
    if (i == 0) {
        int d[4] = {};
        VLBK_PRESS_GetDecisiveLC(s, &d[0], &d[1], &d[2], &d[3], &text);
        r.AddInt("v01", d[0]);
        r.AddInt("v02", d[1]);
        r.AddInt("v03", d[2]);
        r.AddInt("v04", d[3]);
    }
    VLBK_PRESS_GetResultsBeams(s, 0, i, &a[0], &a[1], &a[2], &a[3], &text);
    r.Add({{"v08", a[0]}, {"v12", a[1]}, {"v14", a[2]}, {"v19", a[3]}});
    VLBK_PRESS_GetResultsCillStresses(s, i, &a[0], &a[1], &a[2], &a[3], &text);
    r.Add({{"v05", a[0]}, {"v09", a[1]}, {"v06", a[2]}, {"v10", a[3]}});
    VLBK_PRESS_GetResultsCillSection(s, i, &a[0], &a[1], &a[2], &a[3], &text);
    r.Add({{"v15", a[0]}, {"v16", a[1]}, {"v17", a[2]}, {"v13", a[3]}});
    VLBK_PRESS_GetResultsCrossPressure(s, i, &a[0], &a[1], &a[2], &text);
    r.Add({{"v07", a[0]}, {"v11", a[1]}, {"v18", a[2]}});
    return r;
}

double ResultValue(const std::vector<SResultSet>& sets, int set, const char* key) {
    if (set < 0 || set >= static_cast<int>(sets.size())) return 0;
    for (const SResultSet::SValue& v : sets[static_cast<std::size_t>(set)].values)
        if (std::string(v.key) == key) return v.value;
    return 0;
}

double KeepDecisivePressValues(std::vector<SResultSet>& sets) {
    struct SDecisive {
        const char* caseKey;
        const char* valueKey;
    };
    static const SDecisive kPress[] = {{"v02", "v12"}, {"v01", "v11"}, {"v03", "v09"}, {"v04", "v10"}};
    double largest = 0;
    if (sets.empty()) return largest;
    for (const SDecisive& d : kPress) {
        const double v = ResultValue(sets, static_cast<int>(ResultValue(sets, 0, d.caseKey)), d.valueKey);
        sets[0].Add({{d.valueKey, v}});
        largest = std::max(largest, v);
    }
    return largest;
}

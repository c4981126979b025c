#include "connection/calc/load_case_children.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

constexpr std::string_view kLoadPrefix = "lasten_";

// The number of a name the format "lasten_%ld" writes (an optional minus, then digits).
bool LoadCaseNumber(std::string_view name, std::int64_t& number) {
    if (name.substr(0, kLoadPrefix.size()) != kLoadPrefix) return false;
    const std::string_view digits = name.substr(kLoadPrefix.size());
    if (digits.empty() || digits.front() == '+') return false;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size();
}

}  // namespace

std::vector<SLoadCaseChild> LoadCaseChildren(ZVHANDLE loads, std::int64_t count) {
    std::vector<SLoadCaseChild> found;
    if (count < 1) return found;
    for (ZVHANDLE child = ZVDOM_GetFirstChild(loads); child != 0; child = ZVDOM_GetNextChild(child)) {
        std::int64_t number = 0;
        if (!LoadCaseNumber(ZVDOM_GetElementName(child), number) || number < 0 || number >= count) continue;
        // "lasten_%ld" never writes leading zeros: "lasten_01" is not load case 1
        if (ZVDOM_GetElementName(child) != LoadCaseName(number)) continue;
        found.push_back({number, child});
    }
    // keep the first child of each number, in number order
    std::stable_sort(found.begin(), found.end(),
                     [](const SLoadCaseChild& a, const SLoadCaseChild& b) { return a.index < b.index; });
    found.erase(
        std::unique(found.begin(), found.end(),
                    [](const SLoadCaseChild& a, const SLoadCaseChild& b) { return a.index == b.index; }),
        found.end());
    return found;
}

std::string LoadCaseName(std::int64_t index) {
    return std::string(kLoadPrefix) + std::to_string(index);
}

std::string ResultSetName(std::int64_t index) {
    return "LF_" + std::to_string(index);
}

SLargestValue LargestOverLoadCases(ZVHANDLE result, std::int64_t count, const std::string& child,
                                   const char* key) {
    SLargestValue largest;
    // a damaged count costs no more than the sets there are
    constexpr std::int64_t kMaxSets = 100000;
    for (std::int64_t n = 1; n <= std::min(count, kMaxSets); ++n) {
        ZVHANDLE set = ZVDOM_FindFirstChild(result, ResultSetName(n));
        if (set == 0) continue;
        if (!child.empty()) set = ZVDOM_FindFirstChild(set, child);
        if (set == 0 || !ZVDOM_DoesAttributeExist(set, key)) continue;
        const double value = ZVDOM_GetDouble(set, key);
        if (largest.loadCase == 0 || (!std::isnan(largest.value) && !(value <= largest.value)))
            largest = {value, n};
    }
    return largest;
}

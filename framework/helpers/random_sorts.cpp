#include "framework/helpers/random_sorts.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>

int RandomBelow(int n) {
    return n <= 0 ? 0 : std::rand() % n;
}

int SeedRandom() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    return 0;
}

BOOL PercentChance(int p) {
    if (p < 1) return FALSE;
    if (p >= 100) return TRUE;
    return RandomBelow(100) > 100 - p ? TRUE : FALSE;
}

int RollDice(int count, int sides) {
    // A formula may ask for any count; more dice than this only make the call hang.
    constexpr int kMaxDice = 10000;
    int sum = 0;
    for (int i = 0; i < std::min(count, kMaxDice); ++i) sum += RandomBelow(sides) + 1;
    return sum;
}

namespace {
template <typename T>
void SortDirected(std::vector<T>& values, bool descending) {
    // std::string compares bytes as unsigned values, a prefix before its extensions.
    if (descending) {
        std::sort(values.begin(), values.end(), std::greater<>());
    } else {
        std::sort(values.begin(), values.end());
    }
}
}  // namespace

void QSortStrings(std::vector<std::string>& strings, BOOL bAscending) {
    SortDirected(strings, !bAscending);
}

void QSortDoubles(std::vector<double>& values, BOOL bDescending) {
    SortDirected(values, bDescending != FALSE);
}

void QSortInts(std::vector<int>& values, BOOL bDescending) {
    SortDirected(values, bDescending != FALSE);
}

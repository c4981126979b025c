/*
 * Feeds the same insertions to the index and to a std::map and expects equal answers, then checks
 * an absent number and the emptied index.
 */
#include "connection/pemo/pemo_number_index.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

// Against a map, over numbers in order, numbers a multiple of the size apart, negative and
// zero numbers and random ones, each added twice: the first value stays.
TEST(PemoNumberIndex, AnswersAsAMapWhateverTheNumbers) {
    std::mt19937 random(7);
    // The bounds fit a 32-bit int and stay below 2'100'000'000, which the lookup of an absent
    // number relies on.
    std::uniform_int_distribution<int> any(-2'000'000'000, 2'000'000'000);
    struct Case {
        const char* what;
        std::vector<int> numbers;
    };
    std::vector<Case> cases = {
        {"1 ... n", {}}, {"multiples of 65536", {}}, {"around zero", {}}, {"random", {}}};
    for (int i = 1; i <= 5000; ++i) cases[0].numbers.push_back(i);
    for (int i = 0; i < 3000; ++i) cases[1].numbers.push_back(i * 65536);
    for (int i = -500; i <= 500; ++i) cases[2].numbers.push_back(i);
    for (int i = 0; i < 5000; ++i) cases[3].numbers.push_back(any(random));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Results must not depend on the size given to Reset, be it zero or the full count.
        for (const std::size_t room : {std::size_t{0}, c.numbers.size()}) {
            CPemoNumberIndex index;
            index.Reset(room);
            std::map<int, std::int32_t> expected;
            std::int32_t value = 0;
            // The value runs on through both passes, so a repeat always offers a different one: 1
            // comes with 0, then with 5000, and must still answer 0.
            for (int pass = 0; pass < 2; ++pass)
                for (const int n : c.numbers) {
                    const auto [kept, added] = index.Insert(n, value);
                    const auto [it, inserted] = expected.emplace(n, value);
                    EXPECT_EQ(added, inserted) << n;
                    EXPECT_EQ(kept, it->second) << n;
                    ++value;
                }
            for (const auto& [n, v] : expected) ASSERT_EQ(index.Find(n), v) << n;
            // Stored values start at 0, so -1 can only mean absent.
            EXPECT_EQ(index.Find(2'100'000'000), -1);
            index.Clear();
            EXPECT_EQ(index.Find(c.numbers.front()), -1);
        }
    }
}

}  // namespace

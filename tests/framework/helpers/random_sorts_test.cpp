#include "framework/helpers/random_sorts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(RandomSorts, RandomHelpersAndSorts) {
    EXPECT_EQ(RandomBelow(0), 0);
    EXPECT_EQ(RandomBelow(-3), 0);
    for (int i = 0; i < 50; ++i) {
        const int r = RandomBelow(3);
        EXPECT_TRUE(r >= 0 && r < 3);
    }
    EXPECT_FALSE(PercentChance(0));
    EXPECT_TRUE(PercentChance(100));
    EXPECT_EQ(RollDice(-1, 6), 0);
    EXPECT_EQ(RollDice(3, 1), 3);
    std::vector<std::string> strings = {"a", "B", "ab", "A"};
    QSortStrings(strings, TRUE);
    EXPECT_EQ(strings, (std::vector<std::string>{"A", "B", "a", "ab"}));
    QSortStrings(strings, FALSE);
    EXPECT_EQ(strings, (std::vector<std::string>{"ab", "a", "B", "A"}));
    std::vector<double> doubles = {1, 3, 2};
    QSortDoubles(doubles, TRUE);
    EXPECT_EQ(doubles, (std::vector<double>{3, 2, 1}));
    std::vector<int> ints = {2, 3, 1};
    QSortInts(ints, FALSE);
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 3}));
}

}  // namespace

/*
 * Checks a sequence whose elements keep their address while it grows, here with strings and a
 * block size of 4. The tests add elements past several block borders, compare addresses and
 * contents, and then go through clearing, copying and moving, after each of which the container
 * must be usable again.
 */
#include "platform/win/stable_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Texts = TStableBlocks<std::string, 4>;

// Copies the elements into a vector, so that one comparison covers count, order and content.
std::vector<std::string> All(const Texts& texts) {
    return {texts.begin(), texts.end()};
}

TEST(StableBlocks, ElementsStayWhereTheyWereAddedAndInOrder) {
    Texts texts;
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(texts.begin(), texts.end());
    std::vector<const std::string*> places;
    // 23 elements fill five blocks of 4 and leave a sixth with 3.
    for (int i = 0; i < 4 * 5 + 3; ++i) {
        texts.push_back("a text longer than a short string, number " + std::to_string(i));
        places.push_back(&texts.back());
    }
    ASSERT_EQ(texts.size(), 23u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(&texts[i], places[i]) << i;
        EXPECT_EQ(texts[i], "a text longer than a short string, number " + std::to_string(i));
    }
    EXPECT_EQ(&texts.front(), places.front());
    // The numbers 1, 11 and 21 end in 1.
    EXPECT_EQ(
        std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.ends_with('1'); }), 3);
    std::size_t visited = 0;
    for (std::string& t : texts) {
        EXPECT_EQ(&t, places[visited++]);
        t += "!";
    }
    EXPECT_EQ(visited, 23u);
    // The change made through the iterator shows through the address taken when the element was
    // added.
    EXPECT_EQ(*places[22], "a text longer than a short string, number 22!");
    texts.clear();
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(texts.size(), 0u);
    EXPECT_EQ(texts.emplace_back(3, 'x'), "xxx");
    EXPECT_EQ(All(texts), std::vector<std::string>{"xxx"});
}

TEST(StableBlocks, MadeFromACountAListACopyOrAMove) {
    const Texts counted(6);
    EXPECT_EQ(All(counted), std::vector<std::string>(6));
    const Texts listed{"a", "b", "c", "d", "e"};
    EXPECT_EQ(All(listed), (std::vector<std::string>{"a", "b", "c", "d", "e"}));

    // a copy is filled on its own: what is added to it later does not move its elements
    Texts copy = listed;
    const std::string* fifth = &copy[4];
    // Grows from 5 to 8 elements, which fills the second block.
    for (int i = 0; i < 3; ++i) copy.push_back("more");
    EXPECT_EQ(&copy[4], fifth);
    EXPECT_EQ(copy.size(), 8u);
    EXPECT_EQ(listed.size(), 5u) << "the original keeps its elements";
    copy = listed;
    EXPECT_EQ(All(copy), All(listed));

    Texts moved = std::move(copy);
    EXPECT_EQ(All(moved), All(listed));
    EXPECT_TRUE(copy.empty()) << "a moved-from sequence is empty";
    // The emptied source must take new elements as a fresh sequence would.
    copy.push_back("again");
    EXPECT_EQ(All(copy), std::vector<std::string>{"again"});
    moved = std::move(copy);
    EXPECT_EQ(All(moved), std::vector<std::string>{"again"});
}

}  // namespace

#include "platform/win/inline_vector.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <utility>
#include <vector>

namespace {

using Point = std::array<float, 3>;
using Points = TInlineVector<Point, 4>;

Point P(int i) {
    return {static_cast<float>(i), static_cast<float>(-i), 0.5f * static_cast<float>(i)};
}

std::vector<Point> Expected(int count) {
    std::vector<Point> v;
    for (int i = 0; i < count; ++i) v.push_back(P(i));
    return v;
}

std::vector<Point> All(const Points& points) {
    return {points.begin(), points.end()};
}

// Lengths around the room kept in place: none, some, all of it, one more, many more.
constexpr int kCounts[] = {0, 1, 3, 4, 5, 8, 9, 100};

TEST(InlineVector, KeepsItsValuesInOrderInPlaceOrOnTheHeap) {
    for (const int count : kCounts) {
        SCOPED_TRACE(count);
        Points pushed;
        for (int i = 0; i < count; ++i) pushed.push_back(P(i));
        EXPECT_EQ(All(pushed), Expected(count));
        EXPECT_EQ(pushed.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(pushed.empty(), count == 0);
        EXPECT_EQ(pushed.IsInline(), count <= 4);
        EXPECT_GE(pushed.capacity(), pushed.size());
        if (count > 0) {
            EXPECT_EQ(pushed.front(), P(0));
            EXPECT_EQ(pushed.back(), P(count - 1));
            EXPECT_EQ(pushed[static_cast<std::size_t>(count / 2)], P(count / 2));
        }
        const std::span<const Point> seen = pushed;
        EXPECT_EQ(seen.data(), pushed.data());
        EXPECT_EQ(seen.size(), pushed.size());

        // made at once from a span or iterators, or reserved first: the same values
        const std::vector<Point> expected = Expected(count);
        EXPECT_EQ(All(Points(std::span<const Point>(expected))), expected);
        EXPECT_EQ(All(Points(expected.begin(), expected.end())), expected);
        Points reserved;
        reserved.reserve(static_cast<std::size_t>(count));
        EXPECT_EQ(reserved.IsInline(), count <= 4);
        const Point* before = reserved.data();
        for (int i = 0; i < count; ++i) reserved.push_back(P(i));
        EXPECT_EQ(reserved.data(), before) << "room made beforehand is not made again";
        EXPECT_EQ(reserved, pushed);
    }
}

TEST(InlineVector, CopiesAndMovesKeepTheValuesAndLeaveTheSourceUsable) {
    for (const int count : kCounts) {
        SCOPED_TRACE(count);
        const std::vector<Point> expected = Expected(count);
        const Points source{std::span<const Point>(expected)};

        Points copy = source;
        EXPECT_EQ(copy, source);
        if (count > 0) {
            copy[0] = P(-1);
            EXPECT_EQ(source[0], P(0)) << "a copy has values of its own";
        }

        Points moved = std::move(copy);
        EXPECT_EQ(moved.size(), static_cast<std::size_t>(count));
        EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved-from one is empty
        copy.push_back(P(7));
        EXPECT_EQ(All(copy), std::vector<Point>{P(7)});

        // assigned over values of either kind, and to itself
        Points target{P(50), P(51), P(52), P(53), P(54), P(55)};
        target = source;
        EXPECT_EQ(target, source);
        Points small{P(9)};
        small = std::move(target);
        EXPECT_EQ(small, source);
        small = *&small;
        EXPECT_EQ(small, source);
        small = std::move(*&small);
        EXPECT_EQ(small, source);
    }
}

TEST(InlineVector, AValueOfItsOwnPushedWhileItGrowsIsCopiedWhole) {
    Points points{P(1), P(2), P(3), P(4)};
    points.push_back(points[0]);  // the growth moves the values the argument refers to
    points.push_back(points.back());
    EXPECT_EQ(All(points), (std::vector<Point>{P(1), P(2), P(3), P(4), P(1), P(1)}));
    points.clear();
    EXPECT_TRUE(points.empty());
    EXPECT_FALSE(points.IsInline()) << "clearing keeps the room made";
    EXPECT_FALSE(Points{P(1)} == (Points{P(1), P(2)}));
}

}  // namespace

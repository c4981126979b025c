#include "framework/profiles/angle_hole_lines.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* designation;
    double d1, d2, w1, w2, w3;
};
const Case kCases[] = {
    {"L 120x80x10", 25, 23, 50, 80, 45},
    {"L 30x20x3", 8.4, 4.3, 17, 0, 12},
    {"80x40x6", 23, 11, 45, 0, 22},
    {"L80/40/6", 23, 11, 45, 0, 22},  // separators and letters do not matter
    {"L 100x10", 25, 25, 55, 0, 55},  // equal legs: d2 = d1, w3 = w1
    {"L 80x65x10", 23, 21, 45, 0, 35},
    {"L 30x5", 11, 11, 17, 0, 17},        // not the 8.4 of L 30x3 and L 30x4
    {"L 130x65x10", 25, 21, 50, 90, 36},  // not the 35 of L 130x65x8
    {"L 200x24", 28, 28, 70, 150, 70},
    {"L 250x90x16", 28, 25, 107, 154, 58},
    {"L 50x50x5", 0, 0, 0, 0, 0},  // key 50505 is not in the table
    {"Winkel", 0, 0, 0, 0, 0},
    {"", 0, 0, 0, 0, 0},
    {"L 1234567890123456789012x1", 0, 0, 0, 0, 0},
};

TEST(AngleHoleLines, LooksTheDesignationsDigitsUp) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.designation);
        double d1 = -1, d2 = -1, w1 = -1, w2 = -1, w3 = -1;
        GetAngleHoleLines(c.designation, &d1, &d2, &w1, &w2, &w3);
        EXPECT_EQ(d1, c.d1);
        EXPECT_EQ(d2, c.d2);
        EXPECT_EQ(w1, c.w1);
        EXPECT_EQ(w2, c.w2);
        EXPECT_EQ(w3, c.w3);
    }
}

}  // namespace

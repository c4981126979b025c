#include "connection/pemo/pemo_profile_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using G = EPemoProfileGroup;
constexpr double kTen = std::numbers::pi / 18.0;

// Every prefix kind: the prefix a name takes (the last of the table that matches), its
// group and, for the shapes of the global database, the member path.
TEST(PemoProfileNames, PrefixGroupAndMemberPath) {
    struct Case {
        const char* name;
        int prefix;
        G group;
        const char* path;
    };
    const Case cases[] = {
        {"I 200", 0, G::Rolled, "\\I\\I 200"},
        {"IPE 200", 1, G::Rolled, "\\IPE\\IPE 200"},
        {"HEA 300", 2, G::Rolled, "\\HEA\\HEA 300"},
        {"HEB 300", 3, G::Rolled, "\\HEB\\HEB 300"},
        {"HEM 300", 4, G::Rolled, "\\HEM\\HEM 300"},
        {"2I 200", 5, G::Doubled, "\\I\\I 200"},
        {"2IPE 200", 6, G::Doubled, "\\IPE\\IPE 200"},
        {"2HEA 300", 7, G::Doubled, "\\HEA\\HEA 300"},
        {"2HEB 300", 8, G::Doubled, "\\HEB\\HEB 300"},
        {"2HEM 300", 9, G::Doubled, "\\HEM\\HEM 300"},
        {"1/2I 300", 10, G::Halved, "\\I\\I 300"},
        {"1/2IPE 400", 11, G::Halved, "\\IPE\\IPE 400"},
        {"1/2HEA 400", 12, G::Halved, "\\HEA\\HEA 400"},
        {"1/2HEB 400", 13, G::Halved, "\\HEB\\HEB 400"},
        {"1/2HEM 400", 14, G::Halved, "\\HEM\\HEM 400"},
        {"U 100", 15, G::Rolled, "\\U\\U 100"},
        {"Z 100", 16, G::Rolled, "\\Z\\Z 100"},
        {"T 100", 17, G::Rolled, "\\T\\T 100"},
        {"TB 100", 18, G::Rolled, "\\TB\\TB 100"},
        {"LG 100x10", 19, G::Rolled, "\\LG\\LG 100x10"},
        {"LU 100x50x6", 20, G::Rolled, "\\LU\\LU 100x50x6"},
        {"2LG 100x10", 21, G::Doubled, "\\LG\\LG 100x10"},
        {"2LU 100x50x6", 22, G::Doubled, "\\LU\\LU 100x50x6"},
        {"MSHq 100x5", 23, G::Rectangle, ""},
        {"MSHr 200x100x5", 24, G::Rectangle, ""},
        {"B1/B2=300/200", 25, G::Rectangle, ""},
        {"B1/B2/t=300/200/10", 26, G::Rectangle, ""},
        {"Rohr 168.3/8", 27, G::Circular, ""},
        {"RR 168.3/8", 28, G::Circular, ""},
        {"D=100", 29, G::Circular, ""},
        {"D/t=168.3/8", 30, G::Circular, ""},
        {"D1/D2=200/100", 31, G::Circular, ""},
        {"D1/D2/t=200/100/5", 32, G::Circular, ""},
        {"BT 300/20/200/15/500/10", 33, G::PlateGirder, ""},
        {"IPEo 300", 34, G::Rolled, "\\IPEo\\IPEo 300"},
        {"IPEv 300", 35, G::Rolled, "\\IPEv\\IPEv 300"},
        {"2IPEo 300", 36, G::Doubled, "\\IPEo\\IPEo 300"},
        {"2IPEv 300", 37, G::Doubled, "\\IPEv\\IPEv 300"},
        {"1/2IPEo 300", 38, G::Halved, "\\IPEo\\IPEo 300"},
        {"1/2IPEv 300", 39, G::Halved, "\\IPEv\\IPEv 300"},
        {"Bl. 300/20", 40, G::Rectangle, ""},
        // the comparison is case-sensitive; a name that matches nothing stays unresolved
        {"ipe 200", -1, G::None, ""},
        {"KH 12/24", -1, G::None, ""},
        {"", -1, G::None, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PemoProfilePrefix(c.name), c.prefix) << c.name;
        EXPECT_EQ(PemoProfileGroupOf(PemoProfilePrefix(c.name)), c.group) << c.name;
        EXPECT_EQ(PemoRolledMemberPath(c.name), c.path) << c.name;
    }
}

TEST(PemoProfileNames, NumbersOfTheRest) {
    struct Case {
        const char* rest;
        std::vector<double> numbers;
    };
    const Case cases[] = {
        {" 200x100x5", {200, 100, 5}},
        {"300/200", {300, 200}},
        {" 168.3/8", {168.3, 8}},
        {" 10*20X30m40", {10, 20, 30, 40}},
        {"  1//2  ", {1, 2}},
        {" 12a/3", {0, 3}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(PemoProfileNumbers(c.rest), c.numbers) << c.rest;
}

// Built profiles as worked by hand (lengths in cm): the kind, the first line, the
// thickness and the corner radii.
TEST(PemoProfileNames, BuiltProfiles) {
    struct Case {
        const char* name;
        int kind;
        std::size_t lines;
        double y1, z1, y2, z2, t, inner, outer;
    };
    const Case cases[] = {
        // a = b = 10, t = 0.5: u = v = 4.75; outer radius t (100 is not above 100), inner 0
        {"MSHq 100x5", 100, 4, -4.75, -4.75, 4.75, -4.75, 0.5, 0.0, 0.5},
        // outer 2 t = 1.6 (150 > 140), inner 0.8
        {"MSHq 150x8", 100, 4, -7.1, -7.1, 7.1, -7.1, 0.8, 0.8, 1.6},
        // outer 1.4 t = 1.4 (120 > 100)
        {"MSHq 120x10", 100, 4, -5.5, -5.5, 5.5, -5.5, 1.0, 0.4, 1.4},
        // a = 10 along the first axis, b = 20 along the second; outer 2 t = 1.0 (200 > 140)
        {"MSHr 200x100x5", 100, 4, -4.75, -9.75, 4.75, -9.75, 0.5, 0.5, 1.0},
        // solid 30 x 20
        {"B1/B2=300/200", 200, 4, -15.0, -10.0, 15.0, -10.0, 0.0, 0.0, 0.0},
        {"Bl. 300/20", 200, 4, -15.0, -1.0, 15.0, -1.0, 0.0, 0.0, 0.0},
        {"B1/B2/t=300/200/10", 100, 4, -14.5, -9.5, 14.5, -9.5, 1.0, 0.0, 0.0},
        // D = 10: radius 5, solid; the first line from (5, 0) to 10 degrees
        {"D=100", 200, 36, 5.0, 0.0, 5.0 * std::cos(kTen), 5.0 * std::sin(kTen), 0.0, 0.0, 0.0},
        // centre radius (16.83 - 0.8) / 2 = 8.015, thickness 0.8
        {"Rohr 168.3/8", 100, 36, 8.015, 0.0, 8.015 * std::cos(kTen), 8.015 * std::sin(kTen), 0.8, 0.0, 0.0},
        {"D1/D2=200/100", 200, 36, 10.0, 0.0, 10.0 * std::cos(kTen), 5.0 * std::sin(kTen), 0.0, 0.0, 0.0},
        // b1 = 15, t1 = 2, b2 = 10, t2 = 1.5, h = 25, s = 1
        {"BT 300/20/200/15/500/10", 100, 3, -15.0, -24.0, 15.0, -24.0, 2.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SPemoBuiltProfile built;
        ASSERT_TRUE(PemoBuildProfile(c.name, built));
        EXPECT_EQ(built.kind, c.kind);
        ASSERT_EQ(built.lines.size(), c.lines);
        const KVRWLine& l = built.lines[0];
        EXPECT_NEAR(l.y1, c.y1, 1e-12);
        EXPECT_NEAR(l.z1, c.z1, 1e-12);
        EXPECT_NEAR(l.y2, c.y2, 1e-12);
        EXPECT_NEAR(l.z2, c.z2, 1e-12);
        EXPECT_NEAR(l.t1, c.t, 1e-12);
        EXPECT_NEAR(l.t2, c.t, 1e-12);
        EXPECT_NEAR(l.ra1, c.inner, 1e-12);
        EXPECT_NEAR(l.rb1, c.outer, 1e-12);
        // closed: the last line ends where the first begins
        if (c.lines != 3) {
            EXPECT_NEAR(built.lines.back().y2, l.y1, 1e-9);
            EXPECT_NEAR(built.lines.back().z2, l.z1, 1e-9);
        }
    }
    SPemoBuiltProfile girder;
    ASSERT_TRUE(PemoBuildProfile("BT 300/20/200/15/500/10", girder));
    const KVRWLine& web = girder.lines[1];
    const KVRWLine& top = girder.lines[2];
    EXPECT_DOUBLE_EQ(web.z1, -24.0);
    EXPECT_DOUBLE_EQ(web.z2, 24.25);
    EXPECT_DOUBLE_EQ(web.t1, 1.0);
    EXPECT_DOUBLE_EQ(top.y1, -10.0);
    EXPECT_DOUBLE_EQ(top.z1, 24.25);
    EXPECT_DOUBLE_EQ(top.t1, 1.5);
}

// parse -> build -> name again gives the same name, for every built prefix.
TEST(PemoProfileNames, BuiltProfilesNameThemselvesAgain) {
    for (const char* name :
         {"MSHq 100x5", "MSHq 150x8", "MSHr 200x100x5", "MSHr 120x60x4.5", "B1/B2=300/200",
          "B1/B2/t=300/200/10", "Bl. 300/20", "Rohr 168.3/8", "RR 88.9/3.2", "D=100", "D/t=168.3/8",
          "D1/D2=200/100", "D1/D2/t=200/100/5", "BT 300/20/200/15/500/10"}) {
        SPemoBuiltProfile built;
        ASSERT_TRUE(PemoBuildProfile(name, built)) << name;
        EXPECT_EQ(PemoNameOfBuilt(PemoProfilePrefix(name), built), name);
    }
}

// Names a profile cannot be built from: too few numbers, sizes that are zero, negative,
// not finite or leave no centre line, and the groups of the global database.
TEST(PemoProfileNames, NamesThatBuildNothing) {
    for (const char* name : {"MSHq 100",
                             "MSHr 200x100",
                             "B1/B2=300",
                             "D=",
                             "Rohr 168.3",
                             "BT 300/20/200/15/500",
                             "MSHq 0x5",
                             "MSHq 100x-5",
                             "MSHq 100x100",
                             "MSHq 100x200",
                             "D=-5",
                             "D/t=100/100",
                             "B1/B2=1e400/10",
                             "BT 300/20/200/15/10/10",
                             "BT 300/0/200/15/500/10",
                             "IPE 200",
                             "2HEA 300",
                             "1/2IPE 400",
                             "KH 12/24",
                             ""}) {
        SPemoBuiltProfile built;
        built.kind = 7;
        EXPECT_FALSE(PemoBuildProfile(name, built)) << name;
        EXPECT_EQ(built.kind, 0) << name;
        EXPECT_TRUE(built.lines.empty()) << name;
    }
}

// A doubled profile whose thickest wall is 1.2 cm and whose leftmost centre line lies at
// -5 cm is shifted by 6.2 cm, mirrored, and joined by two connecting lines from -1.2 to
// 1.2 at its lowest and highest second coordinate.
TEST(PemoProfileNames, DoubledProfile) {
    KVRWLine flange{};
    flange.y1 = -5.0;
    flange.z1 = -10.0;
    flange.y2 = 3.0;
    flange.z2 = -10.0;
    flange.t1 = flange.t2 = 1.2;
    flange.ra1 = 0.1;
    flange.rb1 = 0.2;
    KVRWLine web{};
    web.y1 = web.y2 = -1.0;
    web.z1 = -10.0;
    web.z2 = 8.0;
    web.t1 = 0.6;
    web.t2 = 0.8;
    const std::vector<KVRWLine> doubled = PemoDoubleProfile({flange, web});
    ASSERT_EQ(doubled.size(), 6u);
    EXPECT_DOUBLE_EQ(doubled[0].y1, 1.2);
    EXPECT_DOUBLE_EQ(doubled[0].y2, 9.2);
    EXPECT_DOUBLE_EQ(doubled[1].y1, -1.2);
    EXPECT_DOUBLE_EQ(doubled[1].y2, -9.2);
    EXPECT_DOUBLE_EQ(doubled[1].ra1, 0.2);
    EXPECT_DOUBLE_EQ(doubled[1].rb1, 0.1);
    EXPECT_DOUBLE_EQ(doubled[2].y1, 5.2);
    EXPECT_DOUBLE_EQ(doubled[3].y1, -5.2);
    for (int k : {4, 5}) {
        EXPECT_EQ(doubled[k].kind, 1);
        EXPECT_DOUBLE_EQ(doubled[k].y1, -1.2);
        EXPECT_DOUBLE_EQ(doubled[k].y2, 1.2);
        EXPECT_DOUBLE_EQ(doubled[k].t1, 0.0);
    }
    EXPECT_DOUBLE_EQ(doubled[4].z1, -10.0);
    EXPECT_DOUBLE_EQ(doubled[5].z1, 8.0);
    EXPECT_TRUE(PemoDoubleProfile({}).empty());
}

// Halving cuts the second coordinates at their middle; a line wholly above collapses onto
// (0, middle).
TEST(PemoProfileNames, HalvedProfile) {
    SPemoBuiltProfile girder;
    ASSERT_TRUE(PemoBuildProfile("BT 300/20/200/20/500/10", girder));  // lines at -24, 24
    const std::vector<KVRWLine> half = PemoHalveProfile(girder.lines);
    ASSERT_EQ(half.size(), 3u);
    EXPECT_DOUBLE_EQ(half[0].z1, -24.0);
    EXPECT_DOUBLE_EQ(half[0].y1, -15.0);
    EXPECT_DOUBLE_EQ(half[1].z1, -24.0);
    EXPECT_DOUBLE_EQ(half[1].z2, 0.0);
    EXPECT_DOUBLE_EQ(half[2].y1, 0.0);
    EXPECT_DOUBLE_EQ(half[2].y2, 0.0);
    EXPECT_DOUBLE_EQ(half[2].z1, 0.0);
    EXPECT_TRUE(PemoHalveProfile({}).empty());
}

}  // namespace

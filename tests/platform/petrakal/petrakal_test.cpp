#include "platform/petrakal/petrakal.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct GroupLists {
    std::string name;
    std::vector<std::string> mortars;
    std::vector<std::string> stones;
};

GroupLists ReadGroup(int group, int* result) {
    char name[kPetrakNameLength];
    int mortarCount = -1, stoneCount = -1;
    char mortars[kPetrakMaxMortars][kPetrakNameLength];
    char stones[kPetrakMaxStones][kPetrakNameLength];
    *result = PETRAKMate_GetGrp(group, name, &mortarCount, &stoneCount, mortars, stones);
    GroupLists lists{name, {}, {}};
    for (int i = 0; i < mortarCount; ++i) lists.mortars.emplace_back(mortars[i]);
    for (int i = 0; i < stoneCount; ++i) lists.stones.emplace_back(stones[i]);
    return lists;
}

TEST(Petrakal, StartsForTheEuropeanCodeOnly) {
    EXPECT_EQ(PETRAKMate_Start("EC", 0), 1);
    EXPECT_EQ(PETRAKMate_Start("EC", 1), 1);
    EXPECT_EQ(PETRAKMate_Start("DIN", 0), 0);
    EXPECT_EQ(PETRAKMate_Start(nullptr, 0), 0);
}

TEST(Petrakal, EachGroupNamesItsMortarsAndUnitStrengths) {
    ASSERT_EQ(PETRAKMate_GetGrpsNo(), 7);
    int result = 0;
    const GroupLists clay = ReadGroup(0, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(clay.name, "Mauerziegel, Gruppe 1");
    EXPECT_EQ(clay.mortars, (std::vector<std::string>{"M2,5", "M5", "M10", "M20"}));
    EXPECT_EQ(clay.stones.size(), 8u);
    EXPECT_EQ(clay.stones.front(), "4 N/mm²");
    EXPECT_EQ(clay.stones.back(), "28 N/mm²");
    const GroupLists aerated = ReadGroup(6, &result);
    EXPECT_EQ(aerated.name, "Porenbetonsteine, Gruppe 1");
    EXPECT_EQ(aerated.stones, (std::vector<std::string>{"2 N/mm²", "4 N/mm²", "6 N/mm²", "8 N/mm²"}));
    for (int group : {-1, 7}) {
        const GroupLists none = ReadGroup(group, &result);
        EXPECT_EQ(result, 0) << group;
        EXPECT_TRUE(none.name.empty() && none.mortars.empty() && none.stones.empty()) << group;
    }
}

TEST(Petrakal, CharacteristicStrengthAndModulusByHand) {
    struct Case {
        int group, stone, mortar;
        double fm, fk;
    };
    // f_k = K f_b^0.7 f_m^0.3; E = 1000 f_k
    const Case cases[] = {
        {0, 4, 1, 5.0, 0.55 * 5.694123 * 1.620657},  // clay 1, f_b 12, M5: 5.0755
        {0, 0, 2, 8.0, 2.708518},                    // f_b 4 with M10: f_m only 2 f_b
        {5, 4, 1, 5.0, 0.52 * 5.694123 * 1.620657},  // aggregate concrete 2, K 0.52
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group * 100 + c.stone * 10 + c.mortar);
        char area[kPetrakAreaBytes];
        double v[kPetrakValueCount];
        ASSERT_EQ(PETRAKMate_GetMaterialValues(c.group, c.stone, c.mortar, area, v), 1);
        EXPECT_NEAR(v[1], c.fm, 1e-12);
        EXPECT_NEAR(v[5], c.fk, 1e-4);
        EXPECT_NEAR(v[7], c.fk / 1.5, 1e-4);
        EXPECT_NEAR(v[8], 1000 * c.fk, 0.1);
        EXPECT_DOUBLE_EQ(v[9], 0.0);
    }
    char area[kPetrakAreaBytes];
    double v[kPetrakValueCount];
    ASSERT_EQ(PETRAKMate_GetMaterialValues(0, 4, 1, area, v), 1);
    EXPECT_EQ(std::string(area), "Mauerziegel, Gruppe 1");
}

TEST(Petrakal, IndexesOutsideTheTablesGiveNothing) {
    struct Case {
        int group, stone, mortar;
    };
    const Case cases[] = {{7, 0, 0}, {-1, 0, 0}, {6, 4, 0}, {0, 8, 0}, {0, 0, 4}, {0, -1, 0}};
    for (const Case& c : cases) {
        char area[kPetrakAreaBytes] = "x";
        double v[kPetrakValueCount];
        std::fill_n(v, kPetrakValueCount, 1.0);
        EXPECT_EQ(PETRAKMate_GetMaterialValues(c.group, c.stone, c.mortar, area, v), 0);
        EXPECT_DOUBLE_EQ(v[8], 0.0);
        EXPECT_EQ(area[0], '\0');
    }
}

}  // namespace

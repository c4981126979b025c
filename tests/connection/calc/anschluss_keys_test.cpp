#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "connection/calc/anschluss_keys_h10.h"
#include "connection/calc/anschluss_keys_h2.h"

namespace {

// An "anschluss" element in a document of its own, closed with the fixture.
class Keys : public testing::Test {
protected:
    void SetUp() override {
        doc = ZVDOM_CreateDoc("");
        anschluss = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "anschluss");
    }
    void TearDown() override { ZVDOM_CloseDoc(doc); }
    ZVHANDLE doc = 0, anschluss = 0;
};

TEST_F(Keys, MissingElementReadsAsZero) {
    const SLapKeys lap = ReadLapKeys(0);
    EXPECT_FALSE(lap.verify);
    EXPECT_EQ(lap.bemAuf, 0);
    EXPECT_EQ(lap.schnitt, 0);
    EXPECT_FALSE(lap.Lying());
    const SGluedRodKeys rods = ReadGluedRodKeys(0);
    EXPECT_FALSE(rods.verify);
    EXPECT_FALSE(rods.DesignLoads());
}

TEST_F(Keys, LapKeysAsStored) {
    struct Case {
        std::int64_t nachweis, bemAuf, schnitt, gruppen;
        double abstand;
        bool verify;
        int expectedBemAuf, expectedSchnitt;
        bool lying;
    };
    const Case cases[] = {
        {1, 0, 10, 1, 40.0, true, 0, 10, false},
        {0, 2, 20, 0, 0.0, false, 2, 20, true},
        {5, 1, 19, 0, 0.0, true, 1, 19, false},
        {0, -1, 22, 0, 0.0, false, -1, 22, true},
        // beyond the int range: held at its end, never truncated onto a small kind
        {0, 1LL << 32, (1LL << 32) + 10, 0, 0.0, false, INT_MAX, INT_MAX, true},
        {0, -(1LL << 40), -(1LL << 32) + 20, 0, 0.0, false, INT_MIN, INT_MIN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bemAuf << " " << c.schnitt);
        ZVDOM_SetInt(anschluss, "Nachweis", c.nachweis);
        ZVDOM_SetInt(anschluss, "BemAuf", c.bemAuf);
        ZVDOM_SetInt(anschluss, "Schnitt", c.schnitt);
        ZVDOM_SetInt(anschluss, "Gruppen", c.gruppen);
        ZVDOM_SetDouble(anschluss, "Abstand", c.abstand);
        const SLapKeys k = ReadLapKeys(anschluss);
        EXPECT_EQ(k.verify, c.verify);
        EXPECT_EQ(k.bemAuf, c.expectedBemAuf);
        EXPECT_EQ(k.schnitt, c.expectedSchnitt);
        EXPECT_EQ(k.gruppen, static_cast<int>(c.gruppen));
        EXPECT_EQ(k.abstand, c.abstand);
        EXPECT_EQ(k.Lying(), c.lying);
    }
}

TEST_F(Keys, GluedRodKeysAsStored) {
    struct Case {
        std::int64_t design, faser;
        bool designLoads;
        int expectedFaser;
    };
    const Case cases[] = {
        {1, 0, true, 0},
        {0, 2, false, 2},
        {2, 1, false, 1},
        // 2^32 + 1 once read as 1 (design loads) where it was cut to an int
        {(1LL << 32) + 1, -(1LL << 33), false, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.design << " " << c.faser);
        ZVDOM_SetInt(anschluss, "Design", c.design);
        ZVDOM_SetInt(anschluss, "Faser", c.faser);
        ZVDOM_SetInt(anschluss, "BemAuf", 1);
        ZVDOM_SetInt(anschluss, "Nachweis", 0);
        const SGluedRodKeys k = ReadGluedRodKeys(anschluss);
        EXPECT_EQ(k.DesignLoads(), c.designLoads);
        EXPECT_EQ(k.faser, c.expectedFaser);
        EXPECT_EQ(k.bemAuf, 1);
        EXPECT_FALSE(k.verify);
    }
}

}  // namespace

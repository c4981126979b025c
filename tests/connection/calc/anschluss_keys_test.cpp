#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <utility>

#include "connection/calc/anschluss_keys_h10.h"
#include "connection/calc/anschluss_keys_h2.h"
#include "connection/calc/anschluss_keys_h7.h"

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

TEST_F(Keys, BeamSupportMissingElementReadsAsAFormedPartWithNothingSet) {
    const SBeamSupportKeys k = ReadBeamSupportKeys(0);
    EXPECT_EQ(k.art, 0);
    EXPECT_TRUE(k.KnownKind());
    EXPECT_FALSE(k.Post());
    EXPECT_FALSE(k.NotchAtTop());
    EXPECT_FALSE(k.eine);
    EXPECT_EQ(k.aufT, 0);
    EXPECT_EQ(k.keinKCR, 0);
}

TEST_F(Keys, BeamSupportKeysAsStored) {
    struct Case {
        std::int64_t art, typC, typN, eine, keinKCR;
        int expectedArt, expectedTypC, expectedTypN;
        bool known, post, top, one;
    };
    const Case cases[] = {
        {0, 1, 0, 1, 0, 0, 1, 0, true, false, false, true},
        {1, 4, 0, 0, 1, 1, 4, 0, true, true, false, false},
        {2, 0, 1, 2, 0, 2, 0, 1, true, false, true, true},
        {3, 3, 0, 0, 0, 3, 3, 0, true, false, false, false},
        {4, 0, 0, 0, 0, 4, 0, 0, false, false, false, false},
        {-1, 0, 0, 0, 0, -1, 0, 0, false, false, false, false},
        // beyond the int range: held at its end, never cut onto a known kind or a post
        {(1LL << 32) + 2, (1LL << 32) + 4, -(1LL << 32) + 1, 0, 0, INT_MAX, INT_MAX, INT_MIN, false, false,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.art << " " << c.typC << " " << c.typN);
        ZVDOM_SetInt(anschluss, "Art", c.art);
        ZVDOM_SetInt(anschluss, "TypC", c.typC);
        ZVDOM_SetInt(anschluss, "TypN", c.typN);
        ZVDOM_SetInt(anschluss, "Eine", c.eine);
        ZVDOM_SetInt(anschluss, "keinKCR", c.keinKCR);
        const SBeamSupportKeys k = ReadBeamSupportKeys(anschluss);
        EXPECT_EQ(k.art, c.expectedArt);
        EXPECT_EQ(k.typC, c.expectedTypC);
        EXPECT_EQ(k.typN, c.expectedTypN);
        EXPECT_EQ(k.KnownKind(), c.known);
        EXPECT_EQ(k.Post(), c.post);
        EXPECT_EQ(k.NotchAtTop(), c.top);
        EXPECT_EQ(k.eine, c.one);
        EXPECT_EQ(k.keinKCR, static_cast<int>(c.keinKCR));
    }
}

TEST_F(Keys, BeamSupportLengthsAndShareAsStored) {
    ZVDOM_SetDouble(anschluss, "Abst", 62.5);
    ZVDOM_SetDouble(anschluss, "SAbst", 7.25);
    ZVDOM_SetDouble(anschluss, "ZaB", 4);
    ZVDOM_SetDouble(anschluss, "AufT", 10);
    ZVDOM_SetDouble(anschluss, "AnteilG", 0.4);
    const SBeamSupportKeys k = ReadBeamSupportKeys(anschluss);
    EXPECT_EQ(k.abst, 62.5);
    EXPECT_EQ(k.sAbst, 7.25);
    EXPECT_EQ(k.zaB, 4);
    EXPECT_EQ(k.aufT, 10);
    EXPECT_EQ(k.anteilG, 0.4);
}

// The engine numbers the sill's press types 1, 2, 4, 5 and 6 (a post); one beyond them stays
// out of its range and never wraps round onto a known one.
TEST_F(Keys, BeamSupportPressTypeOfEachArrangement) {
    const std::pair<int, int> cases[] = {{0, 1},
                                         {1, 2},
                                         {2, 4},
                                         {3, 5},
                                         {4, 6},
                                         {5, 7},
                                         {-3, -2},
                                         {INT_MAX, INT_MAX},
                                         {INT_MAX - 1, INT_MAX},
                                         {INT_MIN, INT_MIN + 1}};
    for (const auto& [typC, pressType] : cases) {
        SCOPED_TRACE(typC);
        SBeamSupportKeys k;
        k.typC = typC;
        EXPECT_EQ(k.PressType(), pressType);
    }
}

}  // namespace

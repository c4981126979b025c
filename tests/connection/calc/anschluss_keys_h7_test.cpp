/*
 * Pins how ReadBeamSupportKeys turns attributes of an "anschluss" element into a struct of int,
 * bool and double fields, and what that struct's predicates answer. The fixture supplies the
 * element; the reading tests set attributes on it, read the struct and compare, while the press
 * type test fills a struct by hand. Integers are written as 64-bit values but held as int, so
 * values past the int range must end at its limits.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "connection/calc/anschluss_keys_h7.h"

namespace {

// An "anschluss" element in a document of its own, closed with the fixture.
class BeamSupportKeys : public testing::Test {
protected:
    void SetUp() override {
        doc = ZVDOM_CreateDoc("");
        anschluss = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "anschluss");
    }
    void TearDown() override { ZVDOM_CloseDoc(doc); }
    ZVHANDLE doc = 0, anschluss = 0;
};

TEST_F(BeamSupportKeys, MissingElementReadsAsAFormedPartWithNothingSet) {
    // Handle 0 stands for a missing element. Kind 0 is a known kind, so absence does not read as
    // an unknown one.
    const SBeamSupportKeys k = ReadBeamSupportKeys(0);
    EXPECT_EQ(k.art, 0);
    EXPECT_TRUE(k.KnownKind());
    EXPECT_FALSE(k.Post());
    EXPECT_FALSE(k.NotchAtTop());
    EXPECT_FALSE(k.eine);
    EXPECT_EQ(k.aufT, 0);
    EXPECT_EQ(k.keinKCR, 0);
}

TEST_F(BeamSupportKeys, KeysAsStored) {
    struct Case {
        std::int64_t art, typC, typN, eine, keinKCR;
        int expectedArt, expectedTypC, expectedTypN;
        bool known, post, top, one;
    };
    // "Eine" 2 gives true, so the flag is not a comparison with 1. In the last row truncation
    // would give kind 2 and "TypC" 4, a known kind and a post.
    const Case cases[] = {
        {0, 1, 0, 1, 0, 0, 1, 0, true, false, false, true},
        {1, 4, 0, 0, 1, 1, 4, 0, true, true, false, false},
        {2, 0, 1, 2, 0, 2, 0, 1, true, false, true, true},
        {3, 3, 0, 0, 0, 3, 3, 0, true, false, false, false},
        {4, 0, 0, 0, 0, 4, 0, 0, false, false, false, false},
        {-1, 0, 0, 0, 0, -1, 0, 0, false, false, false, false},
        // beyond the int range: held at its end, never cut onto a known kind or a post
        {(1LL << 32) + 2, (1LL << 32) + 4, -(1LL << 32) + 1, 0, 0, INT_MAX, INT_MAX, INT_MIN, false, false, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.art << " " << c.typC << " " << c.typN);
        // The rows share one element, so each row sets all five keys; one left out would keep the
        // previous row's value.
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

TEST_F(BeamSupportKeys, LengthsAndShareAsStored) {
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
TEST_F(BeamSupportKeys, PressTypeOfEachArrangement) {
    // Arrangements 0 and 1 move up by one, those from 2 on by two, since 3 is not used: 2 gives 4.
    // INT_MAX - 1 plus two would overflow and is held at INT_MAX.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {-3, -2}, {INT_MAX, INT_MAX},
                                         {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 1}};
    for (const auto& [typC, pressType] : cases) {
        SCOPED_TRACE(typC);
        SBeamSupportKeys k;
        k.typC = typC;
        EXPECT_EQ(k.PressType(), pressType);
    }
}

}  // namespace

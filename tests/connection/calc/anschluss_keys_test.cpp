/*
 * Pins the readers that turn the attributes of an "anschluss" element into one struct per
 * connection kind, and the predicates on those structs. A table test writes one row's attributes,
 * reads the struct through the matching reader and compares fields and predicates, with the 64-bit
 * stored integers held to the int range instead of being truncated. Readers that take a native
 * flag change with it where or how they look: the slotted reader takes the kind as text or
 * integer, the roof reader takes its switches from the "anschluss" child or from the handle
 * itself. Handle 0 stands for a missing element throughout.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <utility>

#include "connection/calc/anschluss_keys_h1.h"
#include "connection/calc/anschluss_keys_h10.h"
#include "connection/calc/anschluss_keys_h2.h"
#include "connection/calc/anschluss_keys_h3.h"
#include "connection/calc/anschluss_keys_h5.h"
#include "connection/calc/anschluss_keys_h6.h"
#include "connection/calc/anschluss_keys_h7.h"
#include "connection/calc/anschluss_keys_h8.h"
#include "connection/calc/anschluss_keys_h9.h"

namespace {

// An "anschluss" element in a document of its own, closed with the fixture.
class Keys : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so attributes set in one test cannot
    // reach another. The rows of a table inside one test do share the element.
    void SetUp() override {
        doc = ZVDOM_CreateDoc("");
        anschluss = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "anschluss");
    }
    void TearDown() override { ZVDOM_CloseDoc(doc); }
    // Only the document is closed, so the element handle must not be used after TearDown.
    ZVHANDLE doc = 0, anschluss = 0;
};

// A missing element must still give a usable struct that asks for no verification. Zero is not the
// same as "nothing" for each reader: where 0 is a real kind, the predicate for that kind answers
// true.
TEST_F(Keys, MissingElementReadsAsZero) {
    const SLapKeys lap = ReadLapKeys(0);
    EXPECT_FALSE(lap.verify);
    EXPECT_EQ(lap.bemAuf, 0);
    EXPECT_EQ(lap.schnitt, 0);
    EXPECT_FALSE(lap.Lying());
    const SGluedRodKeys rods = ReadGluedRodKeys(0);
    EXPECT_FALSE(rods.verify);
    EXPECT_FALSE(rods.DesignLoads());
    const SHangerKeys hanger = ReadHangerKeys(0);
    EXPECT_EQ(hanger.bohrung, 0);
    EXPECT_FALSE(hanger.CrossTimber());
    EXPECT_EQ(hanger.bolzen, "");
    const SDowelCircleKeys circle = ReadDowelCircleKeys(0);
    EXPECT_FALSE(circle.verify);
    EXPECT_EQ(circle.bemAuf, 0);
    // another program's position without the element: kind 0 is its hinged connection
    EXPECT_TRUE(ReadSlottedKeys(0, false).hinged);
    // A native position names its kind by text, and a missing text is not the hinged one, so the
    // same handle 0 gives the opposite answer.
    EXPECT_FALSE(ReadSlottedKeys(0, true).hinged);
    const SStepJointKeys step = ReadStepJointKeys(0);
    EXPECT_EQ(step.kind, 0);
    EXPECT_FALSE(step.oneSided);
    const SColumnFootKeys foot = ReadColumnFootKeys(0);
    // Kind 0 is the formed part, so a missing element counts as one.
    EXPECT_TRUE(foot.FormedPart());
    EXPECT_FALSE(foot.RunsOn());
}

TEST_F(Keys, LapKeysAsStored) {
    struct Case {
        // The inputs are 64 bits wide so that a row can hold values an int cannot; the expected
        // values are int, like the fields they are compared with.
        std::int64_t nachweis, bemAuf, schnitt, gruppen;
        double abstand;
        bool verify;
        int expectedBemAuf, expectedSchnitt;
        bool lying;
    };
    // "Nachweis" 5 still asks for verification, so any such non-zero value counts as on. Lying()
    // changes between "Schnitt" 19 and 20. Truncation would reverse the last two rows: 2^32 + 10
    // would become 10 and not lie, and -2^32 + 20 would become 20 and lie.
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
        // Each row writes all five keys, because the element still carries the values of the row
        // before.
        ZVDOM_SetInt(anschluss, "Nachweis", c.nachweis);
        ZVDOM_SetInt(anschluss, "BemAuf", c.bemAuf);
        ZVDOM_SetInt(anschluss, "Schnitt", c.schnitt);
        ZVDOM_SetInt(anschluss, "Gruppen", c.gruppen);
        ZVDOM_SetDouble(anschluss, "Abstand", c.abstand);
        const SLapKeys k = ReadLapKeys(anschluss);
        EXPECT_EQ(k.verify, c.verify);
        EXPECT_EQ(k.bemAuf, c.expectedBemAuf);
        EXPECT_EQ(k.schnitt, c.expectedSchnitt);
        // The cast loses nothing, as the table holds only 0 and 1 for this key.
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
    // Design loads are taken for "Design" 1 alone: 2 gives false, unlike the switches where a
    // non-zero value is enough. In the last row "Faser" -2^33 would truncate to 0 and look like an
    // ordinary value; it is held at INT_MIN.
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
        // These two stay fixed at different values, so a reader that mixed up the keys would fail
        // in at least one of the checks below.
        ZVDOM_SetInt(anschluss, "BemAuf", 1);
        ZVDOM_SetInt(anschluss, "Nachweis", 0);
        const SGluedRodKeys k = ReadGluedRodKeys(anschluss);
        EXPECT_EQ(k.DesignLoads(), c.designLoads);
        EXPECT_EQ(k.faser, c.expectedFaser);
        EXPECT_EQ(k.bemAuf, 1);
        EXPECT_FALSE(k.verify);
    }
}

TEST_F(Keys, HangerKeysAsStored) {
    struct Case {
        std::int64_t bohrung, querholz;
        const char* bolzen;
        int expectedBohrung, expectedQuerholz;
        bool crossTimber;
    };
    // CrossTimber() holds for any non-zero "Querholz" tried here, including 2 and a negative
    // value. In the last row truncating -2^32 would give 0 and lose the cross timber; held at
    // INT_MIN it stays true.
    const Case cases[] = {
        {1, 1, "M 20", 1, 1, true},
        {2, 0, "M 24", 2, 0, false},
        {0, 2, "", 0, 2, true},
        // 2^32 + 1 once read as bore 1 where it was cut to an int
        {(1LL << 32) + 1, -(1LL << 32), "M 12", INT_MAX, INT_MIN, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bohrung << " " << c.querholz);
        ZVDOM_SetInt(anschluss, "Bohrung", c.bohrung);
        ZVDOM_SetInt(anschluss, "Querholz", c.querholz);
        ZVDOM_SetString(anschluss, "Bolzen", c.bolzen);
        const SHangerKeys k = ReadHangerKeys(anschluss);
        EXPECT_EQ(k.bohrung, c.expectedBohrung);
        EXPECT_EQ(k.querholz, c.expectedQuerholz);
        EXPECT_EQ(k.CrossTimber(), c.crossTimber);
        EXPECT_EQ(k.bolzen, c.bolzen);
    }
}

TEST_F(Keys, DowelCircleKeysAsStored) {
    struct Case {
        std::int64_t nachweis, bemAuf;
        bool verify;
        int expectedBemAuf;
    };
    // A negative "Nachweis" also switches verification on. 2^32 + 2 must not become 2, which the
    // second row shows to be an ordinary stored value.
    const Case cases[] = {
        {1, 0, true, 0},
        {0, 2, false, 2},
        {-1, 1, true, 1},
        {0, (1LL << 32) + 2, false, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nachweis << " " << c.bemAuf);
        ZVDOM_SetInt(anschluss, "Nachweis", c.nachweis);
        ZVDOM_SetInt(anschluss, "BemAuf", c.bemAuf);
        const SDowelCircleKeys k = ReadDowelCircleKeys(anschluss);
        EXPECT_EQ(k.verify, c.verify);
        EXPECT_EQ(k.bemAuf, c.expectedBemAuf);
    }
}

TEST_F(Keys, SlottedKeysAsStored) {
    ZVDOM_SetInt(anschluss, "Nachweis", 1);
    ZVDOM_SetInt(anschluss, "BemAuf", 2);
    ZVDOM_SetInt(anschluss, "System", 2);
    // Truncation to 32 bits would leave 1 here.
    ZVDOM_SetInt(anschluss, "Mittig", (1LL << 32) + 1);
    // The stored 1 reads as two plates, so despite its name the key is a switch and not the number
    // of plates.
    ZVDOM_SetInt(anschluss, "Anz_Bleche", 1);
    // A value other than 0 and 1, to show that the flag is not a comparison with 1.
    ZVDOM_SetInt(anschluss, "inVM", 3);
    ZVDOM_SetDouble(anschluss, "Abstand", 12.5);
    const SSlottedKeys k = ReadSlottedKeys(anschluss, true);
    EXPECT_TRUE(k.verify);
    EXPECT_EQ(k.bemAuf, 2);
    EXPECT_EQ(k.system, 2);
    // never cut onto the centred plate
    EXPECT_EQ(k.mittig, INT_MAX);
    EXPECT_TRUE(k.twoPlates);
    EXPECT_TRUE(k.inVM);
    EXPECT_EQ(k.abstand, 12.5);

    // the kind: a native position's text, another program's integer (0 hinged)
    struct Case {
        bool native;
        // Null makes the loop store the integer instead. An empty string is different: it is
        // stored as a text and must not read as hinged.
        const char* text;
        std::int64_t number;
        bool hinged;
    };
    // The text has to match exactly, so the lower-case spelling is not hinged. The -1 in the text
    // rows is a filler that is never stored. In the last row 2^32 would truncate to 0 and turn
    // into a hinged connection.
    const Case cases[] = {
        {true, "Gelenkiger Anschluss", -1, true},
        {true, "Biegesteifer Anschluss", -1, false},
        {true, "", -1, false},
        {true, "gelenkiger anschluss", -1, false},
        {false, nullptr, 0, true},
        {false, nullptr, 1, false},
        {false, nullptr, 1LL << 32, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.native << " " << (c.text ? c.text : "") << " " << c.number);
        // The rows go from text to integer under the same key, so the key is removed first and
        // nothing of the previous row's kind is left.
        ZVDOM_DeleteAttr(anschluss, "Art");
        if (c.text != nullptr)
            ZVDOM_SetString(anschluss, "Art", c.text);
        else
            ZVDOM_SetInt(anschluss, "Art", c.number);
        EXPECT_EQ(ReadSlottedKeys(anschluss, c.native).hinged, c.hinged);
    }
}

TEST_F(Keys, StepJointKindIsItsExactText) {
    struct Case {
        const char* art;
        int kind;
    };
    // Case and trailing blanks count: "Fersenversatz " with its blank falls back to kind 0, the
    // same number "Stirnversatz" has. An unknown text therefore cannot be told from that kind by
    // the number alone.
    const Case cases[] = {
        {"Stirnversatz", 0},
        {"Rückversatz", 3},
        {"Brust-Fersenversatz", 7},
        // the form the engine takes for any other text, and the check checks the same
        {"fersenversatz", 0},
        {"", 0},
        {"Fersenversatz ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art);
        ZVDOM_SetString(anschluss, "Art", c.art);
        // The switches are the same for each row, with verification off between two that are on,
        // so a mix-up of the keys shows up whichever kind is read.
        ZVDOM_SetInt(anschluss, "Einseitig", 1);
        ZVDOM_SetInt(anschluss, "Nachweis", 0);
        ZVDOM_SetInt(anschluss, "Q", 1);
        const SStepJointKeys k = ReadStepJointKeys(anschluss);
        EXPECT_EQ(k.kind, c.kind);
        EXPECT_TRUE(k.oneSided);
        EXPECT_FALSE(k.verify);
        EXPECT_TRUE(k.shear);
    }
}

TEST_F(Keys, ColumnFootKeysAsStored) {
    struct Case {
        std::int64_t art, typ, eine;
        bool formedPart, runsOn, single;
    };
    // FormedPart() holds for "Art" 0 only; 1 and 3 are both something else. In the last row "Typ"
    // would also truncate to 1 and make the sill run on, so both keys have to be held at the end
    // of the int range for the row to pass.
    const Case cases[] = {
        {0, 0, 1, true, false, true},
        {1, 1, 0, false, true, false},
        {3, 0, 0, false, false, false},
        // the sill runs on for "Typ" 1 alone, as the calculation passes it on
        {1, 2, 0, false, false, false},
        // 2^32 was a formed part where it was cut to an int; the calculation takes a sill
        {1LL << 32, (1LL << 32) + 1, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.art << " " << c.typ);
        // Both kinds are set again in each row, since a value left from the row before would
        // decide the predicates.
        ZVDOM_SetInt(anschluss, "Art", c.art);
        ZVDOM_SetInt(anschluss, "Typ", c.typ);
        ZVDOM_SetInt(anschluss, "Eine", c.eine);
        ZVDOM_SetDouble(anschluss, "Abstand", 80.0);
        ZVDOM_SetDouble(anschluss, "Zapfen", 4.0);
        const SColumnFootKeys k = ReadColumnFootKeys(anschluss);
        EXPECT_EQ(k.FormedPart(), c.formedPart);
        EXPECT_EQ(k.RunsOn(), c.runsOn);
        EXPECT_EQ(k.eine, c.single);
        EXPECT_EQ(k.abstand, 80.0);
        EXPECT_EQ(k.zapfen, 4.0);
    }
}

// The beam support tests below use the general fixture, so their suite name differs from the
// BeamSupportKeys suite and the two sets can be linked into one test program.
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
    // Kinds 0 to 3 are known, 4 and -1 are not, and they are still returned as stored rather than
    // replaced. Post() goes with "TypC" 4. In the last row "TypN" is held at INT_MIN and
    // NotchAtTop() is still true, so it asks for non-zero and not for 1.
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
        // The element is shared by the rows, so a key that is added to the table must be written
        // here for each row as well.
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
    // The comparison is exact even for 0.4, which has no exact binary form: the value read must be
    // the very double that was stored, without rounding on the way.
    EXPECT_EQ(k.abst, 62.5);
    EXPECT_EQ(k.sAbst, 7.25);
    EXPECT_EQ(k.zaB, 4);
    EXPECT_EQ(k.aufT, 10);
    EXPECT_EQ(k.anteilG, 0.4);
}

// The engine numbers the sill's press types 1, 2, 4, 5 and 6 (a post); one beyond them stays
// out of its range and never wraps round onto a known one.
TEST_F(Keys, BeamSupportPressTypeOfEachArrangement) {
    // The step grows from one to two at arrangement 2, because 3 is left out: 1 gives 2, but 2
    // gives 4. Negative values move up by one, so -3 gives -2 and INT_MIN is no special case. Near
    // the top the sum is held: INT_MAX - 1 would pass the limit and gives INT_MAX.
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
        // No document is needed, since the press type is worked out from the struct's own field;
        // the other fields keep their defaults.
        SBeamSupportKeys k;
        k.typC = typC;
        EXPECT_EQ(k.PressType(), pressType);
    }
}

// A native roof keeps its switches in "anschluss" and its counts on the input; the same keys
// beside the input's values are not its own.
TEST_F(Keys, RoofNativeReadsItsSwitchesFromAnschluss) {
    // The fixture adds "anschluss" below the root, so the root can serve as the input that a
    // native reader searches for that child.
    const ZVHANDLE input = ZVDOM_GetRootElement(doc);
    ZVDOM_SetInt(anschluss, "Nachweis", 1);
    ZVDOM_SetInt(anschluss, "keinKCR", 1);
    ZVDOM_SetInt(anschluss, "Teile1", 1);
    ZVDOM_SetString(anschluss, "Feuchte", "NKL 2");
    // These contradict the values in "anschluss" on purpose: had the reader taken them from the
    // input, verify and noCrackFactor would be false.
    ZVDOM_SetInt(input, "Nachweis", 0);
    ZVDOM_SetInt(input, "keinKCR", 0);
    ZVDOM_SetInt(input, "Verfahren", 1);
    ZVDOM_SetInt(input, "Ausgabe", 13);
    ZVDOM_SetInt(input, "AnzFirst", 2);
    ZVDOM_SetInt(input, "AnzKehlb", 0);
    // One count above the most a roof holds and one below zero, to reach both ends of the limit
    // that Details() applies.
    ZVDOM_SetInt(input, "AnzAuskl", 900);
    ZVDOM_SetInt(input, "AnzFuss", -4);
    const SRoofKeys k = ReadRoofKeys(input, true);
    EXPECT_TRUE(k.native);
    EXPECT_TRUE(k.verify);
    EXPECT_TRUE(k.noCrackFactor);
    EXPECT_TRUE(k.oneCollarGroup);
    EXPECT_EQ(k.moisture, "NKL 2");
    EXPECT_EQ(k.method, 1);
    EXPECT_EQ(k.output, 13);
    // the counts as stored; the details taken are kept to what a roof holds
    EXPECT_EQ(k.counts[0], 2);
    EXPECT_EQ(k.counts[2], 900);
    EXPECT_EQ(k.counts[3], -4);
    // The counts 2, 0, 900 and -4 become 2, 0, kRoofMostDetails and 0. The limit is applied when a
    // detail count is asked for, so code that reads the counts array directly gets the unlimited
    // numbers.
    const std::int64_t details[] = {2, 0, kRoofMostDetails, 0};
    for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(k.Details(kind), details[kind]) << kind;
    // Kind 4 lies past the four kinds and must give 0 rather than another kind's count.
    EXPECT_EQ(k.Details(4), 0);
}

TEST_F(Keys, RoofNativeWithoutAnschlussIsNotVerified) {
    // The input is placed below "anschluss", so it has no child of that name. The reader must not
    // take the parent for it, nor fall back on the switches set on the input itself.
    const ZVHANDLE input = ZVDOM_AddChildElement(anschluss, "input");
    ZVDOM_SetInt(input, "Nachweis", 1);
    ZVDOM_SetInt(input, "keinKCR", 1);
    const SRoofKeys k = ReadRoofKeys(input, true);
    EXPECT_FALSE(k.verify);
    EXPECT_FALSE(k.noCrackFactor);
    EXPECT_EQ(k.moisture, "");
}

// A roof-module position names one detail by "calc" and keeps its switches beside its values.
TEST_F(Keys, RoofModulePositionAsksForOneDetail) {
    // "calc" 1 to 4 picks the kind one lower, so 3 gives Details(2) = 1 and 0 for the others.
    // Values outside that range, here 0 and 7, ask for no detail at all.
    struct {
        std::int64_t calc;
        std::int64_t details[4];
    } const cases[] = {{1, {1, 0, 0, 0}}, {2, {0, 1, 0, 0}}, {3, {0, 0, 1, 0}},
                       {4, {0, 0, 0, 1}}, {0, {0, 0, 0, 0}}, {7, {0, 0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calc);
        ZVDOM_SetInt(anschluss, "calc", c.calc);
        // A count that must be ignored here: with "calc" 1 the first kind still gives one detail
        // and not 3, and with "calc" 2 it gives none.
        ZVDOM_SetInt(anschluss, "AnzFirst", 3);
        ZVDOM_SetInt(anschluss, "Nachweis", 1);
        // The value 2 does not set noCrackFactor, although 1 does for a native roof, so this
        // switch is not simply "non-zero".
        ZVDOM_SetInt(anschluss, "keinKCR", 2);
        ZVDOM_SetInt(anschluss, "nutzklasse", 2);
        ZVDOM_SetInt(anschluss, "eipu", 1);
        const SRoofKeys k = ReadRoofKeys(anschluss, false);
        EXPECT_FALSE(k.native);
        EXPECT_TRUE(k.verify);
        EXPECT_FALSE(k.noCrackFactor);
        EXPECT_EQ(k.serviceClass, 2);
        EXPECT_TRUE(k.FromLists());
        // The number is kept as stored even when it names no detail, as with 7.
        EXPECT_EQ(k.calc, c.calc);
        for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(k.Details(kind), c.details[kind]) << kind;
    }
}

TEST_F(Keys, RoofMissingElementReadsAsZero) {
    // Both values of the flag are tried because the native reader looks for a child element and
    // the other reads the handle directly; each has to cope with handle 0.
    for (const bool native : {true, false}) {
        const SRoofKeys k = ReadRoofKeys(0, native);
        EXPECT_FALSE(k.verify);
        EXPECT_FALSE(k.FromLists());
        EXPECT_EQ(k.method, 0);
        for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(k.Details(kind), 0);
    }
}

}  // namespace

/*
 * Checks how a CVerbind group offers its choices and keeps the chosen indexes in step with them.
 * The lists build on each other: code, base and steel member decide the kinds, the kind and system
 * the types, the type and member widths the diameters, and a connector size its bolts. Tests
 * therefore choose an entry of one list before filling the next, and compare texts exactly, blanks
 * included. The last test enters the same chain through indexes stored on a document element.
 */
#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

#include "connection/design/verbind.h"
#include "tests/connection/design/design_fixture.h"

namespace {

using List = std::vector<std::string>;

TEST(FastenerKinds, KindListsOfTheBaseCodes) {
    struct Case {
        int base, norm, nad;
        bool steel;
        List kinds;
    };
    // The order inside each list counts, because m_nKind is a position in it. Paired rows show
    // what one input changes: for 82 a steel member drops the nails, and for 40 going from norm 1
    // to norm 2 drops the last entry.
    const Case cases[] = {
        {30, 2, 0, false, {"Stabdübel", "Dübel bes. Bauart"}},
        {84, 2, 0, false, {"Schrauben"}},
        {92, 2, 0, false, {"Dübel bes. Bauart"}},
        {121, 1, 0, false, {"Nägel", "Schrauben", "Klammern DIN 18182"}},
        {121, 0, 0, true, {"Schrauben", "Klammern"}},
        {40,
         1,
         0,
         false,
         {"Bolzen", "Passbolzen", "Stabdübel", "Dübel bes. Bauart", "Schrauben",
          "Eingeklebte Verbindungsmittel"}},
        {40, 2, 0, false, {"Bolzen", "Passbolzen", "Stabdübel", "Dübel bes. Bauart", "Schrauben"}},
        {120, 0, 0, false, {"Passbolzen", "Stabdübel", "Dübel bes. Bauart", "Nägel"}},
        {82, 2, 1, false, {"Bolzen", "Passbolzen", "Stabdübel", "Dübel bes. Bauart", "Nägel", "Schrauben"}},
        {82, 2, 1, true, {"Bolzen", "Passbolzen", "Stabdübel", "Dübel bes. Bauart", "Schrauben"}},
        {100, 2, 0, false, {}},
    };
    for (const Case& c : cases) {
        CVerbind g;
        g.SetCode(c.norm, c.nad);
        g.m_bSteelMember = c.steel ? 1 : 0;
        // 9 lies beyond the longest list here, so the final check proves that FillKindList itself
        // puts the index back to 0, even for base 100, whose list is empty.
        g.m_nKind = 9;
        g.FillKindList(c.base);
        EXPECT_EQ(g.m_Kinds, c.kinds) << c.base << " Norm " << c.norm;
        EXPECT_EQ(g.m_nKind, 0);
    }
}

class Catalogue : public ShippedMaterials {
protected:
    // A group of the code with the kind chosen by its text.
    void Choose(CVerbind& g, int norm, int nad, int sys, const char* kind, int base = 40) {
        // Code and system must be in place before the lists are filled, and m_nKind before
        // FillTypeList, which builds the types of the chosen kind. Looking the kind up by text
        // matters because its position shifts with the code and the steel member.
        g.SetCode(norm, nad);
        g.SetSystem(sys);
        g.FillKindList(base);
        const auto at = std::find(g.m_Kinds.begin(), g.m_Kinds.end(), kind);
        ASSERT_NE(at, g.m_Kinds.end()) << kind;
        g.m_nKind = static_cast<int>(at - g.m_Kinds.begin());
        g.FillTypeList(false);
    }
    // Needs the type list that Choose has filled. The text must match to the last character,
    // including the blank that ends a type such as "A1 ".
    void ChooseType(CVerbind& g, const char* type) {
        const auto at = std::find(g.m_Types.begin(), g.m_Types.end(), type);
        ASSERT_NE(at, g.m_Types.end()) << type;
        g.m_nType = static_cast<int>(at - g.m_Types.begin());
    }
};

TEST_F(Catalogue, ConnectorTypesBySystemAndCode) {
    struct Case {
        int norm, sys;
        bool steel;
        List types;
    };
    const Case cases[] = {
        {2, 20, false, {"A1 ", "C1 "}},  // two-sided between timber members
        {2, 10, false, {"A1 ", "C1 "}},
        {2, 11, false, {"C2 "}},  // one-sided on a steel plate
        {1, 20, true, {}},        // a steel member allows no two-sided type; Sys 20 no one-sided
        {2, 22, false, {}},
        {3, 21, false, {"Halb-Ringdübel "}},
        {3, 20, false, {"Ringdübel "}},
        {0, 20, false, {"Appel ", "Bulldog "}},
    };
    for (const Case& c : cases) {
        CVerbind g;
        g.m_bSteelMember = c.steel ? 1 : 0;
        Choose(g, c.norm, 0, c.sys, "Dübel bes. Bauart");
        EXPECT_EQ(g.m_Types, c.types) << c.norm << " " << c.sys;
    }
}

TEST_F(Catalogue, ScrewTypes) {
    CVerbind g;
    Choose(g, 2, 0, 10, "Schrauben");
    EXPECT_EQ(g.m_Types.size(), 7u);
    g.FillTypeList(true);
    // The inner parentheses keep the commas of the braced list from splitting the macro's
    // arguments; one-entry lists do without them.
    EXPECT_EQ(g.m_Types,
              (List{"Fischer FPF-ZT ZPF", "Spax T-Star+ Vollg. Senkk.", "Spax T-Star+ Vollg. Tellerk.",
                    "Würth ASSY plus VG Senkk.", "Würth ASSY plus VG Zyl.k."}));
    CVerbind d;
    Choose(d, 1, 0, 10, "Schrauben");
    EXPECT_EQ(d.m_Types, List{"Allgemeine Schrauben"});
    Choose(d, 1, 0, 10, "Eingeklebte Verbindungsmittel");
    EXPECT_EQ(d.m_Types, (List{"Gewindebolzen", "Betonrippenstahl"}));
    Choose(d, 1, 0, 10, "Stabdübel");
    EXPECT_EQ(d.m_Types, List{"Stabdübel"});
}

TEST_F(Catalogue, DiametersOfBoltsDowelsAndRods) {
    CVerbind g;
    Choose(g, 2, 0, 20, "Bolzen");
    g.FillDiameterList(false, false);
    EXPECT_EQ(g.m_Diameters, (List{"M 12", "M 16", "M 20", "M 24"}));
    Choose(g, 2, 0, 20, "Passbolzen");
    g.FillDiameterList(false, false);
    EXPECT_EQ(g.m_Diameters.size(), 7u);
    // A fitted bolt has no separate connector bolt, so the list holds one blank entry instead of
    // none and index 0 still points at something.
    EXPECT_EQ(g.m_ConnectorBolts, List{" "});

    CVerbind rods;
    Choose(rods, 1, 0, 31, "Eingeklebte Verbindungsmittel");
    rods.Breite1 = 10;
    rods.Breite2 = 12;
    rods.FillDiameterList(false, true);
    EXPECT_EQ(rods.m_Diameters, (List{"M 6", "M 8", "M 10"}));
    rods.FillDiameterList(false, false);
    EXPECT_EQ(rods.m_Diameters.size(), 10u);
    ChooseType(rods, "Betonrippenstahl");
    rods.Breite1 = rods.Breite2 = 40;
    rods.FillDiameterList(false, true);
    EXPECT_EQ(rods.m_Diameters.size(), 9u);
    rods.Breite2 = 20;
    rods.FillDiameterList(false, true);
    EXPECT_EQ(rods.m_Diameters.back(), "20 mm");
}

TEST_F(Catalogue, ConnectorSizesAndTheirBolts) {
    CVerbind g;
    Choose(g, 2, 0, 20, "Dübel bes. Bauart");
    ChooseType(g, "A1 ");
    g.FillDiameterList(true, false);
    EXPECT_EQ(g.m_Diameters, (List{"65 mm", "80 mm", "95 mm", "126 mm"}));
    // "A1 126" allows bolts from M12 to M16
    g.m_nDiameter = 3;
    g.ValidateSelection(true);
    EXPECT_EQ(g.m_ConnectorBolts, (List{"M12", "M16"}));
    g.m_nConnectorBolt = 1;
    g.ValidateSelection(true);
    EXPECT_EQ(g.m_nConnectorBolt, 1);
    // The radius is that of the chosen bolt in cm, not of the connector: M16 gives 16 / 20 = 0.8,
    // where 126 mm would give 6.3.
    EXPECT_DOUBLE_EQ(g.GetRadius(), 0.8);
    // Without the flag the list shrinks to M12, so index 1 no longer fits and falls back to 0.
    g.ValidateSelection(false);
    EXPECT_EQ(g.m_ConnectorBolts, List{"M12"});
    EXPECT_EQ(g.m_nConnectorBolt, 0);

    CVerbind old;
    Choose(old, 0, 0, 20, "Dübel bes. Bauart");
    ChooseType(old, "Appel ");
    old.FillDiameterList(false, false);
    EXPECT_EQ(old.m_Diameters, (List{"65 mm", "80 mm", "95 mm"}));  // no "126" between timber members
    old.SetSystem(21);
    old.FillDiameterList(false, false);
    EXPECT_EQ(old.m_Diameters.size(), 4u);
}

TEST_F(Catalogue, EmptyDiameterListLeavesOneBlankBolt) {
    CVerbind g;
    Choose(g, 1, 0, 20, "Schrauben");
    // No screw fits members of zero width. The index is 0 although the list is empty, so a 0 alone
    // does not prove that a diameter is chosen.
    g.Breite1 = g.Breite2 = 0;
    g.FillDiameterList(true, false);
    EXPECT_TRUE(g.m_Diameters.empty());
    EXPECT_EQ(g.m_ConnectorBolts, List{" "});
    EXPECT_EQ(g.m_nDiameter, 0);
}

TEST_F(Catalogue, NailsThatFitTheMembers) {
    CVerbind g;
    g.SetCode(2, 0);
    g.SetMaterials("NH C 24", "NH C 24");
    Choose(g, 2, 0, 10, "Nägel", 82);
    g.Breite1 = 4;
    g.Breite2 = 8;
    g.m_nPredrilled = 1;
    // Index 2 is the last of the three nails that fit at first, so it survives the first fill. The
    // second fill leaves one entry and resets it to 0.
    g.m_nDiameter = 2;
    g.FillDiameterList(false, false);
    EXPECT_EQ(g.m_Diameters, (List{"2.5 x 60", "3.1 x 80", "3.4 x 90"}));
    EXPECT_EQ(g.m_nDiameter, 2);  // the choice is kept
    // Without predrilling 40 mm of softwood take nails up to 14 d = 40 mm only.
    g.m_nPredrilled = 0;
    // Widths are in cm and nail sizes in mm: 14 x 2.5 = 35 mm stays within the 40 mm, while 14 x
    // 3.1 = 43.4 mm does not.
    g.FillDiameterList(false, false);
    EXPECT_EQ(g.m_Diameters, List{"2.5 x 60"});
    EXPECT_EQ(g.m_nDiameter, 0);
}

TEST_F(Catalogue, GeneralScrewsThatFitTheMembers) {
    CVerbind g;
    Choose(g, 1, 0, 10, "Schrauben");
    g.Breite1 = 4;
    g.Breite2 = 8;
    g.FillDiameterList(false, false);
    EXPECT_EQ(g.m_Diameters, (List{"8 mm", "10 mm", "12 mm", "16 mm", "20 mm"}));
    g.m_strKind1 = "XF";  // a board takes screws up to 8 mm
    g.FillDiameterList(false, false);
    EXPECT_EQ(g.m_Diameters, List{"8 mm"});
}

TEST_F(Catalogue, ScrewProductsByLengthAndPredrilling) {
    CVerbind g;
    g.SetMaterials("NH C 24", "NH C 24");
    Choose(g, 2, 0, 10, "Schrauben");
    ChooseType(g, "Spax T-Star+ Vollg. Senkk.");
    g.Breite1 = 4;
    g.Breite2 = 20;
    g.m_nPredrilled = 1;
    g.FillDiameterList(false, false);
    EXPECT_EQ(g.m_Diameters, (List{"6 x 100", "6 x 160", "6 x 200", "8 x 160", "8 x 240", "10 x 200"}));
    g.m_nPredrilled = 0;
    g.FillDiameterList(false, false);
    EXPECT_EQ(g.m_Diameters, (List{"8 x 160", "8 x 240", "10 x 200"}));
    // The restricted list asks the engine for an axial capacity of each screw.
    g.FillDiameterList(false, true);
    EXPECT_EQ(g.m_Diameters, (List{"8 x 160", "8 x 240", "10 x 200"}));
}

TEST_F(Catalogue, StaplesThatFitTheBoards) {
    CVerbind g;
    g.SetCode(1, 0);
    Choose(g, 1, 0, 10, "Klammern DIN 18182", 121);
    g.Breite1 = 1.25;
    g.Breite2 = 6;
    // In numbers, a 1.53 staple needs 1.25 + 8 x 0.153 = 2.474 cm and a 1.8 staple 2.69 cm. The
    // upper bound 7.25 is Breite1 + Breite2, so legs of 45 to 63 mm pass.
    g.FillDiameterList(false, false);
    // leg at least 1.25 + 8 dk/10 and shorter than 7.25 cm
    EXPECT_EQ(g.m_Diameters, (List{"1.53 x 45", "1.53 x 50", "1.53 x 63", "1.8 x 63"}));
    g.m_strKind1 = "XF";
    g.FillDiameterList(false, false);
    EXPECT_EQ(g.m_Diameters, (List{"1.53 x 45", "1.53 x 50", "1.53 x 63", "1.8 x 63"}));
    g.Breite1 = 0;
    g.FillDiameterList(false, false);
    EXPECT_TRUE(g.m_Diameters.empty());
}

TEST_F(Catalogue, InvalidKindIsRepairedWithTheFullTypeList) {
    CVerbind g;
    Choose(g, 2, 0, 10, "Schrauben");
    g.FillTypeList(true);
    // The group holds the restricted screw types at this point. Repairing kind 17 to 0 turns the
    // kind into Bolzen, so that type list no longer belongs to it, and type 9 must fall to 0 as
    // well.
    g.m_nKind = 17;
    g.m_nType = 9;
    g.ValidateSelection(false);
    EXPECT_EQ(g.m_nKind, 0);
    EXPECT_EQ(g.KindText(), "Bolzen");
    EXPECT_EQ(g.m_nType, 0);
}

TEST_F(Catalogue, PredicatesNeedValidIndexes) {
    CVerbind g;
    Choose(g, 2, 0, 10, "Dübel bes. Bauart");
    ChooseType(g, "C1 ");
    EXPECT_TRUE(g.IsConnector());
    EXPECT_FALSE(g.IsSquareConnector());
    // Index 5 is beyond the two types this code and system offer, so there is no text to judge by
    // and the answer is false.
    g.m_nType = 5;
    EXPECT_FALSE(g.IsConnector());
    g.m_Types = {"C3 quadr."};
    g.m_nType = 0;
    EXPECT_TRUE(g.IsSquareConnector());
    g.m_strKind1 = "LH";
    g.m_strKind2 = "XF";
    EXPECT_TRUE(g.IsTimberMember(true));
    EXPECT_FALSE(g.IsTimberMember(false));
}

// A roof-module point names its group by the catalogue's indices: a negative index is the
// first entry, one beyond its list (or beyond any int) stays outside it and is no choice.
TEST_F(Catalogue, PointGroupByCatalogueIndexes) {
    CVerbind probe;
    Choose(probe, 2, 0, 20, "Bolzen");
    const int bolts = probe.m_nKind;
    struct Case {
        std::int64_t kind, type, diameter;
        bool valid;
        int expectedKind, expectedDiameter;
    };
    // 1LL << 32 has 32 zero low bits, so a plain narrowing to int would turn it into the valid
    // index 0; capping at INT32_MAX keeps it outside the list. An index that is too large is not
    // repaired: 99 stays 99.
    const Case cases[] = {
        {bolts, 0, 1, true, bolts, 1},
        {bolts, -3, -1, true, bolts, 0},
        {-1, 0, 0, true, 0, 0},
        {bolts, 0, 99, false, bolts, 99},
        {bolts, 0, 1LL << 32, false, bolts, INT32_MAX},  // not wrapped onto the first diameter
        {1LL << 40, 0, 0, false, INT32_MAX, 0},
    };
    // One element serves the whole table, as every row overwrites its three values. The loop holds
    // no ASSERT, so control reaches ZVDOM_CloseDoc even when a row fails.
    const ZVHANDLE doc = ZVDOM_CreateDoc("");
    const ZVHANDLE point = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "input");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.type << " " << c.diameter);
        ZVDOM_SetInt(point, "VMTyp", c.kind);
        ZVDOM_SetInt(point, "VMArt", c.type);
        ZVDOM_SetInt(point, "Durchm", c.diameter);
        CVerbind g;
        g.SetCode(2, 0);
        g.SetSystem(20);
        // The kind list must exist before the stored index can be judged against it. The test
        // fills no types or diameters itself and leaves them to ReadCatalogueGroup.
        g.FillKindList(40);
        EXPECT_EQ(ReadCatalogueGroup(g, point, kPointFootGroupKeys, false), c.valid);
        EXPECT_EQ(g.IsSelectionValid(), c.valid);
        EXPECT_EQ(g.m_nKind, c.expectedKind);
        EXPECT_EQ(g.m_nType, 0);
        EXPECT_EQ(g.m_nDiameter, c.expectedDiameter);
        if (c.valid && c.expectedKind == bolts) {
            EXPECT_EQ(g.KindText(), "Bolzen");
        }
    }
    ZVDOM_CloseDoc(doc);
}

}  // namespace

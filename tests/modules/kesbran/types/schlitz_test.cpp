#include "modules/kesbran/types/schlitz.h"

#include <array>

#include <gtest/gtest.h>

#include "tests/connection/design/design_fixture.h"
#include "tests/support/build_paths.h"

namespace slotted_type {
namespace {

class SchlitzTest : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        sample = ZVDOM_OpenDoc(SourcePath("examples/slotted_plate_h5.zvx"));
        input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(sample), "input");
        anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    }
    void TearDown() override {
        ZVDOM_CloseDoc(sample);
        ShippedMaterials::TearDown();
    }
    ZVHANDLE sample = 0, input = 0, anschluss = 0;
};

TEST_F(SchlitzTest, DefaultsAreTheSlottedPlatesOwn) {
    const CSchlitz s;
    EXPECT_EQ(s.m_loads.size(), 2u);
    EXPECT_EQ(s.blech.Mat, "Stahl St37");
    EXPECT_DOUBLE_EQ(s.blech.a.GetValue(), 50.0);
    EXPECT_TRUE(s.Nachweis);
    EXPECT_FALSE(s.Gelenkig);
    EXPECT_EQ(s.System, 0);
    // the output settings of the plate types: governing results only, no switches of its own
    EXPECT_EQ(s.GetOutputKind(), 3);
    EXPECT_TRUE(s.HasVerfahren());
    for (const CVerbind& g : s.m_groups) {
        EXPECT_EQ(g.KindText(), "Passbolzen");
        EXPECT_EQ(g.DiameterText(), "8 mm");
        EXPECT_EQ(g.Sys, 22);
    }
}

TEST_F(SchlitzTest, SampleReadsAndRoundTrips) {
    CSchlitz read;
    read.ReadData(sample, 2017.01);
    EXPECT_DOUBLE_EQ(read.balken.b.GetValue(), 16.0);
    EXPECT_DOUBLE_EQ(read.blech.h.GetValue(), 200.0);
    EXPECT_DOUBLE_EQ(read.blech.aw.GetValue(), 4.0);
    EXPECT_EQ(read.blech.Mat, "S235");
    EXPECT_TRUE(read.Gelenkig);
    EXPECT_EQ(read.System, 1);
    ASSERT_EQ(read.m_loads.size(), 3u);
    EXPECT_DOUBLE_EQ(read.m_loads[2].Nb.GetValue(), -40.0);
    EXPECT_EQ(read.m_groups[0].KindText(), "Stabdübel");
    EXPECT_EQ(read.m_groups[0].DiameterText(), "12 mm");
    EXPECT_EQ(read.m_groups[0].AnzF, 4);
    // the timber beside the one plate: (16 − 0.8)/2 = 7.6 cm; the rows centred: (24 − 4)/2
    EXPECT_DOUBLE_EQ(read.m_groups[0].Breite1, 7.6);
    EXPECT_DOUBLE_EQ(read.m_groups[0].ars.GetValue(), 10.0);

    const ZVHANDLE copy = ZVDOM_CreateDoc("");
    read.WriteData(copy);
    CSchlitz again;
    again.ReadData(copy, 2017.01);
    EXPECT_EQ(again.System, read.System);
    EXPECT_EQ(again.Gelenkig, read.Gelenkig);
    EXPECT_DOUBLE_EQ(again.blech.b.GetValue(), 8.0);
    EXPECT_DOUBLE_EQ(again.m_loads[1].Qz.GetValue(), 5.0);
    EXPECT_EQ(again.m_groups[0].DiameterText(), "12 mm");
    ZVDOM_CloseDoc(copy);
}

// The older key "Stirnplatte" names the system and is dropped on writing; "Ausgabe" takes each
// switch from its own bit; a hinge carries no moment; a hinged joint has no group distance.
TEST_F(SchlitzTest, ReadingRulesOfTheType) {
    ZVDOM_SetInt(anschluss, "Stirnplatte", 2);
    ZVDOM_SetInt(anschluss, "System", 0);
    ZVDOM_SetInt(input, "Ausgabe", 9);
    ZVDOM_SetDouble(anschluss, "Abstand", 30);
    ZVDOM_SetDouble(ZVDOM_FindFirstChild(input, "lasten_0"), "My", 4);
    ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "lasten_0"), "HZ", 12);
    CSchlitz s;
    s.ReadData(sample, 2017.01);
    EXPECT_EQ(s.System, 2);
    EXPECT_EQ(s.m_bMaterialValues, 1);
    EXPECT_EQ(s.m_bOnlyGoverning, 1);
    EXPECT_EQ(s.m_bDrawLoads, 0);
    EXPECT_EQ(s.m_bDrawGeometry, 0);
    EXPECT_DOUBLE_EQ(s.m_loads[1].My.GetValue(), 0.0);
    EXPECT_EQ(s.m_loads[1].HZ, 1);
    EXPECT_DOUBLE_EQ(s.Abstand.GetValue(), 0.0);
    const ZVHANDLE copy = ZVDOM_CreateDoc("");
    s.WriteData(copy);
    s.WriteData(sample);
    EXPECT_FALSE(ZVDOM_DoesAttributeExist(anschluss, "Stirnplatte"));
    EXPECT_EQ(ZVDOM_GetInt(anschluss, "System"), 2);
    ZVDOM_CloseDoc(copy);
}

// d = 12 mm: the plate's edge distance is 1.2 d0 with d0 = 13 mm (EN 1993-1-8, Table 3.3;
// EN 1090-2, Table 11), 1.56 cm.
//  - member 30 cm, plate 200 mm, min_ars 3.6, aus 4.8: centred the plate's edge 1.56 + 5
//    governs, 2 · (15 − 6.56)/4.8 + 1 = 4.52: 4 rows; flush below the upper half keeps
//    15 − 11.56 = 3.44 cm: 2 rows; no row spacing: one row
//  - member 24 cm, plate 200 mm centred, min_ars 3.0, aus 4.24: 2 · (12 − 3.56)/4.24 + 1 = 4.98:
//    4 rows (1.2 d = 1.44 cm would let five in, the outer ones 1.52 cm from the plate's edge)
TEST_F(SchlitzTest, RowsThatFitThePlate) {
    struct Case {
        double member;
        int mittig;
        double minEdge, spacing;
        int rows;
    };
    const Case cases[] = {
        {30, 0, 3.6, 4.8, 4}, {30, 1, 3.6, 4.8, 2}, {30, 1, 3.6, 0.0, 1}, {24, 0, 3.0, 4.24, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.member << " cm, Mittig " << c.mittig << ", aus " << c.spacing);
        CSchlitz s;
        s.balken.h = c.member;
        s.blech.h = 200.0;
        s.SetFastenerGroup(0, "Stabdübel", 0.0, c.mittig, 3, 2, "12 mm");
        s.m_groups[0].min_ars = c.minEdge;
        s.m_groups[0].aus = c.spacing;
        EXPECT_EQ(s.CalcMaxRows(0), c.rows);
        EXPECT_EQ(s.CalcMaxRows(2), 0);
    }
}

// The rigid plate's second group shares a load case with the first by the lever rule; a
// negative distance (which the input check refuses) is no lever arm: the moment never lowers
// the shear, the shear part alone counts, as at a distance with no moment to share.
TEST_F(SchlitzTest, ANegativeGroupDistanceSharesNoMoment) {
    const auto minima = [&](double abstand, double my) {
        ZVDOM_SetString(anschluss, "Art", "Biegesteifer Anschluss");
        ZVDOM_SetDouble(anschluss, "Abstand", abstand);
        const ZVHANDLE first = ZVDOM_FindFirstChild(input, "lasten_0");
        ZVDOM_SetDouble(first, "Nb", 20);
        ZVDOM_SetDouble(first, "Qz", 10);
        ZVDOM_SetDouble(first, "My", my);
        for (const char* key : {"Nb", "Qz", "My"})
            ZVDOM_SetDouble(ZVDOM_FindFirstChild(input, "lasten_1"), key, 0);
        CSchlitz s;
        s.ReadData(sample, 2017.01);
        s.CalcMinDistances(1);
        const CVerbind& g = s.m_groups[1];
        return std::array{g.min_aup.GetValue(), g.min_arp.GetValue(), g.min_aus.GetValue(),
                          g.min_ars.GetValue()};
    };
    const auto shearAlone = minima(40, 0);
    EXPECT_EQ(minima(-40, 4), shearAlone);
    // the moment does count over a distance
    EXPECT_NE(minima(40, 4), shearAlone);
}

TEST_F(SchlitzTest, SetLoadAppendsBeyondTheEndAndSkipsEmptyCases) {
    CSchlitz s;
    s.m_loads.resize(4);
    s.m_results.resize(4);
    s.SetLoad(7, 10.0, 0.0, 0.0, 2);
    ASSERT_EQ(s.m_loads.size(), 5u);
    EXPECT_DOUBLE_EQ(s.m_loads[4].Nb.GetValue(), 10.0);
    s.SetLoad(1, 0.0, 0.0, 0.0, 2);
    EXPECT_EQ(s.m_loads.size(), 5u);
    s.SetLoad(1, 2e10, 3.0, 0.0, 2);  // a damaged value is dropped, the rest stored
    EXPECT_DOUBLE_EQ(s.m_loads[1].Nb.GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(s.m_loads[1].Qz.GetValue(), 3.0);
}

}  // namespace
}  // namespace slotted_type

/*
 * Checks CPressung, the type of a column standing on a sill or a formed part: defaults, the round
 * trip of its input, the layout of older documents and the reading of results. Input tests go
 * through WriteData and ReadData, or build the old elements by hand and only read. ReadResults
 * looks at the program name stored in the root to find where the results are, so the fixture sets
 * that name and one test changes it between reads.
 */
#include "modules/kesbran/types/pressung.h"

#include <gtest/gtest.h>

#include "tests/connection/design/design_fixture.h"

class PressungTest : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        doc = ZVDOM_CreateDoc("");
        root = ZVDOM_GetRootElement(doc);
        ZVDOM_SetString(root, "version", "2017.01");
        ZVDOM_SetString(root, "progname", "ZARN");
    }
    void TearDown() override {
        // The document is closed before the base class takes down what was set up ahead of it.
        ZVDOM_CloseDoc(doc);
        ShippedMaterials::TearDown();
    }
    ZVHANDLE doc = 0, root = 0;
};

TEST_F(PressungTest, DefaultsAreAnEdgeColumnOnASillWithOneEmptyLoadCase) {
    CPressung p;
    EXPECT_EQ(p.Art, 1);
    EXPECT_EQ(p.Typ, 0);
    EXPECT_FALSE(p.Eine);
    EXPECT_EQ(p.m_loads.size(), 2u);
    EXPECT_EQ(p.Norm, 1);
    EXPECT_EQ(p.NAD, 0);
    EXPECT_EQ(p.m_bOnlyGoverning, 1);
    EXPECT_EQ(p.GetOutputKind(), 3);
}

TEST_F(PressungTest, WritesAndReadsEveryInputBack) {
    CPressung a;
    a.SetCode(2, 0);
    a.Art = 0;
    a.Typ = 1;
    a.Eine = true;
    a.Abstand = 60.0;
    a.Zapfen = 4.0;
    a.AnteilG = 0.4;
    a.m_column.b = 14.0;
    a.m_column.h = 16.0;
    a.m_column.Mat = "NH C 24";
    a.m_sill.b = 16.0;
    a.m_sill.h = 12.0;
    a.m_sill.Mat = "NH C 24";
    a.m_choice.Art = "Stützenfüße";
    a.m_choice.Reihe = "SF Beispiel";
    a.m_choice.Typ = "SF 120";
    a.m_choice.M1vorh = 1;
    // Entry 0 is no load case; the case under test is the second one, at index 2.
    a.m_loads.resize(3);
    a.m_loads[2].Az = 30.0;
    a.m_loads[2].Ax = -2.0;
    a.m_loads[2].My = 1.5;
    a.m_loads[2].kled = 3;
    a.m_bDrawLoads = 0;
    a.WriteData(doc);
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    ASSERT_NE(input, 0);
    // The sum is 13: bit 2 is missing because m_bDrawLoads was cleared.
    EXPECT_EQ(ZVDOM_GetInt(input, "Ausgabe"), 1 + 4 + 8);
    EXPECT_EQ(ZVDOM_GetString(input, "modulename"), "H9");
    // The stored count leaves out entry 0, so three entries give 2.
    EXPECT_EQ(ZVDOM_GetInt(input, "Anzahl"), 2);

    CPressung b;
    b.ReadData(doc, 2017.01);
    EXPECT_EQ(b.Art, 0);
    EXPECT_EQ(b.Typ, 1);
    EXPECT_TRUE(b.Eine);
    EXPECT_DOUBLE_EQ(b.Abstand.GetValue(), 60.0);
    EXPECT_DOUBLE_EQ(b.Zapfen.GetValue(), 4.0);
    EXPECT_DOUBLE_EQ(b.AnteilG, 0.4);
    EXPECT_DOUBLE_EQ(b.m_column.h.GetValue(), 16.0);
    EXPECT_DOUBLE_EQ(b.m_sill.b.GetValue(), 16.0);
    EXPECT_EQ(b.m_choice.Typ, "SF 120");
    EXPECT_EQ(b.m_choice.M1vorh, 1);
    ASSERT_EQ(b.m_loads.size(), 3u);
    EXPECT_DOUBLE_EQ(b.m_loads[2].Az.GetValue(), 30.0);
    EXPECT_DOUBLE_EQ(b.m_loads[2].Ax.GetValue(), -2.0);
    EXPECT_DOUBLE_EQ(b.m_loads[2].My.GetValue(), 1.5);
    EXPECT_EQ(b.m_loads[2].kled, 3);
    EXPECT_EQ(b.m_bDrawLoads, 0);
    // Not assigned above, so this is the default 1 and must survive the trip as well.
    EXPECT_EQ(b.m_bOnlyGoverning, 1);
}

// Before 2013.02: the old load keys, moments counted the other way, "Typ" 3 the middle column,
// every position on a sill; "Ausgabe" 13 switches on all but the load graphic.
TEST_F(PressungTest, ReadsTheOlderLayout) {
    const ZVHANDLE input = ZVDOM_AddChildElement(root, "input");
    ZVDOM_SetInt(input, "Anzahl", 1);
    ZVDOM_SetInt(input, "Ausgabe", 13);
    // The element numbers start at 0 and the entries at 1: "lasten_0" is read into m_loads[1].
    const ZVHANDLE load = ZVDOM_AddChildElement(input, "lasten_0");
    // Old "Nb" arrives as Ax and old "Az1" as Az.
    ZVDOM_SetDouble(load, "Nb", 4);
    ZVDOM_SetDouble(load, "Az1", 20);
    // The sign turns on reading: -3 becomes 3.
    ZVDOM_SetDouble(load, "Mx", -3);
    // The old "HZ" 12 is read as kled 1.
    ZVDOM_SetInt(load, "HZ", 12);
    const ZVHANDLE a = ZVDOM_AddChildElement(input, "anschluss");
    ZVDOM_SetInt(a, "Art", 0);
    ZVDOM_SetInt(a, "Typ", 3);
    ZVDOM_SetInt(input, "Norm", 0);
    CPressung p;
    // The fixture writes version 2017.01 into the root, but the argument 2012.01 selects the older
    // rules.
    p.ReadData(doc, 2012.01);
    EXPECT_EQ(p.Art, 1);
    EXPECT_EQ(p.Typ, 1);
    EXPECT_EQ(p.Norm, 1);
    EXPECT_DOUBLE_EQ(p.m_loads[1].Ax.GetValue(), 4);
    EXPECT_DOUBLE_EQ(p.m_loads[1].Az.GetValue(), 20);
    EXPECT_DOUBLE_EQ(p.m_loads[1].Mx.GetValue(), 3);
    EXPECT_EQ(p.m_loads[1].kled, 1);
    EXPECT_EQ(p.m_bOnlyGoverning, 1);
    EXPECT_EQ(p.m_bDrawGeometry, 1);
    EXPECT_EQ(p.m_bMaterialValues, 1);
    EXPECT_EQ(p.m_bDrawLoads, 0);
}

TEST_F(PressungTest, ReadsTheResultsOfItsOwnAndOfAColumnPosition) {
    const ZVHANDLE result = ZVDOM_AddChildElement(root, "result");
    ZVDOM_SetInt(result, "v32", 2);
    // For the type's own program the count is in "result" itself and the part data in its child
    // "Formteil".
    ZVDOM_SetInt(ZVDOM_AddChildElement(result, "Formteil"), "Anz2", 4);
    CPressung own;
    own.ReadResults(doc);
    EXPECT_EQ(own.m_nResultCount, 2);
    EXPECT_EQ(own.m_choice.Anz2, 4);
    ZVDOM_SetString(root, "progname", "KOLB");
    // A column position keeps both values in result/basepoint/all. The earlier 2 and 4 stay in the
    // document, so reading 3 and 6 shows that the other place was used.
    const ZVHANDLE all = ZVDOM_AddChildElement(ZVDOM_AddChildElement(result, "basepoint"), "all");
    ZVDOM_SetInt(all, "v32", 3);
    ZVDOM_SetInt(all, "Anz2", 6);
    CPressung column;
    column.ReadResults(doc);
    EXPECT_EQ(column.m_nResultCount, 3);
    EXPECT_EQ(column.m_choice.Anz2, 6);
    // Another program's position gives nothing to read.
    ZVDOM_SetString(root, "progname", "VOZU");
    CPressung other;
    other.ReadResults(doc);
    // Both sets of results are still there; the program name alone keeps them from being read.
    EXPECT_EQ(other.m_nResultCount, 0);
}

/*
 * Checks CZapfen, the type joining a secondary beam to a main beam by a tenon, a notch or a formed
 * part: defaults, derived tenon sizes, the choice of the design code, the round trip, older
 * documents and results. The kind in Art decides which data count, also when results are read. The
 * code test works on the suite's shared settings and has to put them back, while the others use
 * only their own object and the fixture's document.
 */
#include "modules/kesbran/types/zapfen.h"

#include <gtest/gtest.h>

#include "framework/position/reg_settings.h"
#include "tests/connection/design/design_fixture.h"

class ZapfenTest : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        doc = ZVDOM_CreateDoc("");
        root = ZVDOM_GetRootElement(doc);
        ZVDOM_SetString(root, "version", "2017.01");
    }
    void TearDown() override {
        ZVDOM_CloseDoc(doc);
        ShippedMaterials::TearDown();
    }
    ZVHANDLE doc = 0, root = 0;
};

TEST_F(ZapfenTest, DefaultsAreATenonWithOneEmptyLoadCase) {
    CZapfen z;
    EXPECT_EQ(z.Art, 3);
    EXPECT_EQ(z.TypC, 0);
    EXPECT_TRUE(z.Eine);
    EXPECT_EQ(z.m_loads.size(), 2u);
    EXPECT_EQ(z.GetOutputKind(), 3);
}

// Main beam 30, secondary beam 24, tenon height 10, ao 5, dh 2: au 9, A 13, B 7, C 4.
TEST_F(ZapfenTest, TenonDerivesItsOverhangs) {
    CZapfen z;
    z.m_main.h = 30.0;
    z.m_secondary.h = 24.0;
    // The second value is the tenon height, the fourth ao and the last dh. The beam heights are
    // set beforehand because the overhangs follow from them: au = 24 - 10 - 5 = 9, and over the
    // main beam A + 10 + B = 13 + 10 + 7 = 30 and C + 24 + dh = 4 + 24 + 2 = 30.
    z.SetTenonGeometry(4.0, 10.0, 5.0, 5.0, 2.0);
    EXPECT_DOUBLE_EQ(z.m_tenon.au.GetValue(), 9);
    EXPECT_DOUBLE_EQ(z.m_tenon.A, 13);
    EXPECT_DOUBLE_EQ(z.m_tenon.B, 7);
    EXPECT_DOUBLE_EQ(z.m_tenon.C, 4);
}

// The code a beam support reads: DIN EN 1995 without annex from before 2012 takes the German
// annex; a template takes the suite's default code, "EC" with the German annex as well.
TEST_F(ZapfenTest, TheCodeOfOldDocumentsAndTemplates) {
    struct Case {
        double version;
        bool isTemplate;
        const char* defaultNorm;
        int norm, nad;
    };
    // The last case is the counterpart of the first template: with the same default code, an
    // ordinary position keeps its stored 2 and 0.
    const Case cases[] = {
        {2011.02, false, "DIN", 2, 1}, {2013.02, false, "DIN", 2, 0}, {2017.01, true, "EC", 2, 1},
        {2017.01, true, "ECNA", 2, 1}, {2017.01, true, "DIN", 1, 0},  {2017.01, true, "SIA", 3, 0},
        {2017.01, false, "EC", 2, 0},
    };
    // The settings outlive this test, so the old value is kept and restored after the loop. The
    // loop uses EXPECT and not ASSERT, which would return before the restore.
    const std::string previous = GetRegSettings().m_strDefaultNorm;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.isTemplate ? " template " : " position ") +
                     c.defaultNorm);
        GetRegSettings().m_strDefaultNorm = c.defaultNorm;
        // A document per case, so that the template mark of one case cannot reach the next.
        const ZVHANDLE d = ZVDOM_CreateDoc("");
        const ZVHANDLE r = ZVDOM_GetRootElement(d);
        if (c.isTemplate) ZVDOM_SetInt(ZVDOM_AddChildElement(r, "info"), "bIsTemplate", 1);
        const ZVHANDLE input = ZVDOM_AddChildElement(r, "input");
        // Every case stores the same code and annex; differences in the result come only from
        // version, template mark and default code.
        ZVDOM_SetInt(input, "Norm", 2);
        ZVDOM_SetInt(input, "NAD", 0);
        ZVDOM_AddChildElement(input, "anschluss");
        CZapfen z;
        z.ReadData(d, c.version);
        EXPECT_EQ(z.Norm, c.norm);
        EXPECT_EQ(z.NAD, c.nad);
        ZVDOM_CloseDoc(d);
    }
    GetRegSettings().m_strDefaultNorm = previous;
}

TEST_F(ZapfenTest, WritesAndReadsEveryInputBack) {
    CZapfen a;
    a.SetCode(2, 0);
    a.Art = 2;
    a.TypC = 3;
    a.TypN = 1;
    a.Eine = false;
    a.Abst = 62.5;
    a.SAbst = 4.0;
    a.AufT = 12.0;
    a.ZaB = 1.0;
    a.AnteilG = 0.3;
    a.m_main.b = 14.0;
    a.m_main.h = 28.0;
    a.m_main.Mat = "NH C 24";
    a.m_secondary.b = 8.0;
    a.m_secondary.h = 20.0;
    a.m_secondary.Mat = "NH C 24";
    a.m_notch.c = 10.0;
    a.m_notch.he = 18.0;
    a.m_choice.Art = "Balkenschuhe";
    a.m_choice.Reihe = "BSH Beispiel";
    a.m_choice.Typ = "BSH 80x160";
    // The beam heights are already set above; au is taken from the secondary beam's 20.
    a.SetTenonGeometry(4.0, 10.0, 5.0, 6.0, 1.0);
    a.m_loads.resize(3);
    a.m_loads[2].Az = 8.0;
    a.m_loads[2].Ay = 1.5;
    a.m_loads[2].HZ = 3;
    a.m_bOnlyGoverning = 1;
    a.m_bDrawLoads = 0;
    a.WriteData(doc);
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    ASSERT_NE(input, 0);
    // The sum is 21: 16 stands for the governing results, and 2 is missing because m_bDrawLoads is
    // 0.
    EXPECT_EQ(ZVDOM_GetInt(input, "Ausgabe"), 1 + 4 + 16);
    EXPECT_EQ(ZVDOM_GetString(input, "modulename"), "H7");

    CZapfen b;
    b.ReadData(doc, 2017.01);
    EXPECT_EQ(b.Art, 2);
    EXPECT_EQ(b.TypC, 3);
    EXPECT_EQ(b.TypN, 1);
    EXPECT_FALSE(b.Eine);
    EXPECT_DOUBLE_EQ(b.Abst.GetValue(), 62.5);
    EXPECT_DOUBLE_EQ(b.SAbst.GetValue(), 4.0);
    EXPECT_DOUBLE_EQ(b.AufT.GetValue(), 12.0);
    EXPECT_DOUBLE_EQ(b.AnteilG, 0.3);
    EXPECT_DOUBLE_EQ(b.m_main.h.GetValue(), 28.0);
    EXPECT_DOUBLE_EQ(b.m_secondary.b.GetValue(), 8.0);
    EXPECT_DOUBLE_EQ(b.m_notch.he.GetValue(), 18.0);
    EXPECT_EQ(b.m_choice.Typ, "BSH 80x160");
    EXPECT_DOUBLE_EQ(b.m_tenon.ao.GetValue(), 6.0);
    // The remainder of the secondary beam's height below the tenon, 4.
    EXPECT_DOUBLE_EQ(b.m_tenon.au.GetValue(), 20 - 10 - 6);
    ASSERT_EQ(b.m_loads.size(), 3u);
    EXPECT_DOUBLE_EQ(b.m_loads[2].Az.GetValue(), 8.0);
    EXPECT_DOUBLE_EQ(b.m_loads[2].Ay.GetValue(), 1.5);
    EXPECT_EQ(b.m_loads[2].HZ, 3);
    EXPECT_EQ(b.m_bOnlyGoverning, 1);
    EXPECT_EQ(b.m_bDrawLoads, 0);
    EXPECT_EQ(b.m_bDrawGeometry, 1);
}

TEST_F(ZapfenTest, OlderPositionsAreTenonsAndDropTheEightOfTheirOutputWord) {
    const ZVHANDLE input = ZVDOM_AddChildElement(root, "input");
    const ZVHANDLE a = ZVDOM_AddChildElement(input, "anschluss");
    // Kind 0 and TypC 2 are stored, but at this version they are overruled: the position reads as
    // a tenon, Art 3, with TypC 0.
    ZVDOM_SetInt(a, "Art", 0);
    ZVDOM_SetInt(a, "TypC", 2);
    // 24 = 16 + 8: the 16 switches on the governing results, the 8 is dropped, and without 1 and 4
    // the material values and the geometry stay off.
    ZVDOM_SetInt(input, "Ausgabe", 24);
    CZapfen z;
    // The argument 2012.5 counts here, not the 2017.01 the fixture wrote into the root.
    z.ReadData(doc, 2012.5);
    EXPECT_EQ(z.Art, 3);
    EXPECT_EQ(z.TypC, 0);
    EXPECT_EQ(z.m_bOnlyGoverning, 1);
    EXPECT_EQ(z.m_bMaterialValues, 0);
    EXPECT_EQ(z.m_bDrawGeometry, 0);
}

TEST_F(ZapfenTest, ReadsTheFormedPartResultOnlyForItsKind) {
    const ZVHANDLE result = ZVDOM_AddChildElement(root, "result");
    ZVDOM_SetInt(result, "maxLF", 2);
    ZVDOM_SetInt(ZVDOM_AddChildElement(result, "Formteil"), "Anz1", 12);
    for (const int art : {0, 2}) {
        CZapfen z;
        // ReadResults goes by the kind the object already has, and this document holds no input to
        // read it from, so it is set by hand.
        z.Art = art;
        z.ReadResults(doc);
        EXPECT_EQ(z.maxLF, 2);
        // maxLF is read for both kinds, the part's count only for kind 0; with kind 2 the stored
        // 12 is ignored.
        EXPECT_EQ(z.m_choice.Anz1, art == 0 ? 12 : 0);
    }
}

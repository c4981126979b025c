#include <string>

#include <gtest/gtest.h>

#include "connection/calc/verstaerkung.h"
#include "connection/design/formed_part_choice.h"
#include "tests/connection/design/design_fixture.h"

namespace {

class Records : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        m_doc = ZVDOM_CreateDoc("records");
        root = ZVDOM_GetRootElement(m_doc);
    }
    void TearDown() override {
        ZVDOM_CloseDoc(m_doc);
        ShippedMaterials::TearDown();
    }
    ZVHANDLE root = 0;

private:
    ZVHANDLE m_doc = 0;
};

TEST_F(Records, ChoiceResultIsWrittenTwiceIntoOneChild) {
    CFormedPartChoice choice;
    choice.Herst = "Maker";
    choice.Fd[3] = 12.5;
    choice.rRd[11] = 0.75;
    choice.DN[6] = "-F1";
    choice.KLED[2] = 3;
    choice.rRdv = 0.9;
    choice.konst = false;
    choice.WriteResult(root, "Formteil");
    choice.Fd[3] = 20;
    choice.WriteResult(root, "Formteil");
    int children = 0;
    for (ZVHANDLE c = ZVDOM_FindFirstChild(root, "Formteil"); c != 0; c = ZVDOM_FindNextChild(c, "Formteil"))
        ++children;
    EXPECT_EQ(children, 1);
    CFormedPartChoice back;
    back.ReadResult(root, "Formteil");
    EXPECT_EQ(back.Herst, "Maker");
    EXPECT_DOUBLE_EQ(back.Fd[3], 20);
    EXPECT_DOUBLE_EQ(back.rRd[11], 0.75);
    EXPECT_EQ(back.DN[6], "-F1");
    EXPECT_EQ(back.KLED[2], 3);
    EXPECT_DOUBLE_EQ(back.rRdv, 0.9);
    EXPECT_FALSE(back.konst);
    EXPECT_TRUE(ZVDOM_DoesAttributeExist(ZVDOM_FindFirstChild(root, "Formteil"), "rRd11"));
}

TEST_F(Records, ChoiceDataRoundTripsAndResetRestoresDefaults) {
    CFormedPartChoice choice;
    choice.Art = "Balkenschuh";
    choice.Reihe = "BS";
    choice.Typ = "BS 100";
    choice.hor = true;
    choice.nach = false;
    choice.F1vorh = 0;
    choice.M2vorh = 1;
    choice.Geom = 2;
    choice.WriteData(root, "Formteil");
    CFormedPartChoice back;
    back.ReadData(root, "Formteil");
    EXPECT_EQ(back.Art, "Balkenschuh");
    EXPECT_EQ(back.Typ, "BS 100");
    EXPECT_TRUE(back.hor);
    EXPECT_FALSE(back.nach);
    EXPECT_EQ(back.F1vorh, 0);
    EXPECT_EQ(back.M2vorh, 1);
    EXPECT_EQ(back.Geom, 2);
    back.Reset();
    EXPECT_TRUE(back.nach);
    EXPECT_EQ(back.F1vorh + back.F2vorh + back.H1vorh + back.H2vorh, 4);
    EXPECT_EQ(back.M1vorh + back.M2vorh, 0);
    EXPECT_TRUE(back.Art.empty());
    // a missing child changes nothing
    choice.ReadData(root, "Fehlt");
    EXPECT_EQ(choice.Art, "Balkenschuh");
}

TEST_F(Records, ReinforcementWithoutChildTurnsToNinetyDegrees) {
    CVerstaerkung r;
    r.ReadData(root, 2.0, "Verstaerkung", true);
    EXPECT_DOUBLE_EQ(r.alpha.GetValue(), 90);
    CVerstaerkung withLength;
    withLength.le = 5.0;
    withLength.ReadData(root, 2.0, "Verstaerkung", true);
    EXPECT_DOUBLE_EQ(withLength.alpha.GetValue(), 0);
}

TEST_F(Records, ReinforcementRoundTripsWithFormulasAndScrews) {
    CVerstaerkung r;
    r.c = 4.0;
    r.le = "2*6";
    r.lb = 30.0;
    r.tb = 2.5;
    r.he = 10.0;
    r.alpha = 45.0;
    r.brac = 1;
    r.out = 2;
    r.Mat = 3;
    r.Gruppe.AnzF = 3;
    r.Gruppe.AnzS = 2;
    r.Gruppe.UpdateCount();
    r.WriteData(root, "Verstaerkung");
    CVerstaerkung back;
    back.ReadData(root, 0.0, "Verstaerkung", true);
    EXPECT_DOUBLE_EQ(back.c.GetValue(), 4);
    EXPECT_DOUBLE_EQ(back.le.GetValue(), 12);
    EXPECT_EQ(back.le.GetText(), "2*6");
    EXPECT_DOUBLE_EQ(back.alpha.GetValue(), 45);
    EXPECT_EQ(back.brac, 1);
    EXPECT_EQ(back.out, 2);
    EXPECT_EQ(back.Mat, 3);
    EXPECT_EQ(back.Gruppe.AnzF, 3);
    EXPECT_EQ(back.Gruppe.AnzS, 2);
}

TEST_F(Records, OlderReinforcementTakesItsScrewsFromTheParent) {
    const ZVHANDLE child = ZVDOM_AddChildElement(root, "Ausklinkung");
    ZVDOM_SetDouble(child, "le", 8);
    CVerbind screws;
    screws.AnzF = 5;
    screws.AnzS = 1;
    screws.UpdateCount();
    screws.WriteData(root, 70);  // beside the child, as older documents keep them
    CVerstaerkung r;
    r.ReadData(root, 0.0, "Ausklinkung", false);
    EXPECT_EQ(r.Gruppe.AnzF, 5);
    EXPECT_DOUBLE_EQ(r.le.GetValue(), 8);
}

}  // namespace

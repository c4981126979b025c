#include "connection/design/verbind.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "tests/connection/design/design_fixture.h"

namespace {

using List = std::vector<std::string>;

// A dowel group of the Eurocode: 3 along, 2 across, 16 mm, grade S355.
void MakeDowelGroup(CVerbind& g) {
    g.SetCode(2, 0);
    g.SetSystem(20);
    g.SetMemberSize(true, 6, 24);
    g.SetMemberSize(false, 12, 24);
    g.SetMaterials("NH C 24", "NH C 24");
    g.FillKindList(40);
    g.m_nKind = 2;  // "Stabdübel"
    g.FillTypeList(false);
    g.m_nDiameter = 3;  // "16 mm"
    g.FillDiameterList(false, false);
    g.m_nSteelGrade = 2;
    g.AnzF = 3;
    g.AnzS = 2;
    g.UpdateCount();
}

TEST(Verbind, NewGroupHasItsSessionAndDefaults) {
    CVerbind g;
    EXPECT_TRUE(g.IsUsable());
    EXPECT_EQ(g.Anz, 4);
    EXPECT_EQ(g.GetActiveMask(), "1111");
    EXPECT_DOUBLE_EQ(g.aup.GetValue(), 2);
    EXPECT_DOUBLE_EQ(g.ars.GetValue(), 2);
    EXPECT_EQ(g.m_strKind1, "NH");
    EXPECT_EQ(g.Norm, 1);
    EXPECT_EQ(g.m_strCode, "DIN 1052 Neu");
    EXPECT_EQ(g.m_strCatalogueCode, "DIN EN10230");
    EXPECT_DOUBLE_EQ(g.m_dForceAngle1, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(g.m_dDrawScale, 1.0);
    ASSERT_EQ(g.m_RowMessages.size(), 6u);
    EXPECT_EQ(g.m_RowMessages[5],
              "Mehr als sechs Dübel hintereinander sollen statisch nicht in Rechnung gesetzt werden!");
    EXPECT_TRUE(g.IsSteelMember1() == false && g.IsSteelMember2() == false);
    g.SetSystem(21);
    EXPECT_TRUE(g.IsSteelMember1());
    g.SetSystem(23);
    EXPECT_TRUE(g.IsSteelMember2());
}

TEST(Verbind, CodeSettersAndSizes) {
    CVerbind g;
    const struct {
        int norm;
        const char *code, *catalogue;
    } cases[] = {{0, "DIN 1052", "DIN 1052"},
                 {2, "EC5", "DIN EN10230"},
                 {3, "SIA 265:2003", "SIA 265:2003"},
                 {1, "DIN 1052 Neu", "DIN EN10230"},
                 {9, "DIN 1052 Neu", "DIN 1052 Neu"}};
    for (const auto& c : cases) {
        g.SetCode(c.norm, 0);
        EXPECT_EQ(g.m_strCode, c.code);
        EXPECT_EQ(g.m_strCatalogueCode, c.catalogue);
    }
    g.SetMemberSize(true, 8, 20);
    g.SetMemberSize(true, -1, 22);
    EXPECT_DOUBLE_EQ(g.Breite1, 8);
    EXPECT_DOUBLE_EQ(g.Hoehe1, 22);
    g.SetAngles(90, 0, false);
    EXPECT_DOUBLE_EQ(g.m_dAngle1, std::numbers::pi / 2);
}

class Group : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        doc = ZVDOM_CreateDoc(folders.root() + "/pos.zvx");
    }
    void TearDown() override {
        ZVDOM_CloseDoc(doc);
        ShippedMaterials::TearDown();
    }
    ZVHANDLE Root() const { return ZVDOM_GetRootElement(doc); }
    ZVHANDLE doc = 0;
};

TEST_F(Group, SelfAssignmentKeepsSessionListsAndAnswers) {
    CVerbind g;
    MakeDowelGroup(g);
    g.CalcMinimumDistances(8);
    const double before = g.min_aup.GetValue();
    ASSERT_GT(before, 0);
    const VLBKHANDLE session = g.GetSession();
    const List kinds = g.m_Kinds;
    CVerbind& same = g;
    g = same;
    EXPECT_EQ(g.GetSession(), session);
    EXPECT_EQ(g.m_Kinds, kinds);
    EXPECT_EQ(g.DiameterText(), "16 mm");
    g.CalcMinimumDistances(8);
    EXPECT_DOUBLE_EQ(g.min_aup.GetValue(), before);
}

TEST_F(Group, CopiesHoldTheirOwnSessionWithTheSameDefinition) {
    CVerbind a;
    MakeDowelGroup(a);
    a.aup = "3*4";
    a.CalcMinimumDistances(8);
    CVerbind b(a);
    EXPECT_NE(b.GetSession(), a.GetSession());
    EXPECT_EQ(b.aup.GetText(), "3*4");
    EXPECT_EQ(b.m_Diameters, a.m_Diameters);
    EXPECT_EQ(b.GetSteelStrengthValue(), 510);
    b.CalcMinimumDistances(8);
    EXPECT_DOUBLE_EQ(b.min_aup.GetValue(), a.min_aup.GetValue());
    CVerbind c;
    const VLBKHANDLE own = c.GetSession();
    c = a;
    EXPECT_EQ(c.GetSession(), own);
    EXPECT_EQ(c.m_RowMessages.size(), 6u);
}

VLBKHANDLE NoSession(int) {
    return 0;
}

TEST_F(Group, GroupWithoutSessionIsUnusableWithAMessage) {
    BoxRecorder boxes;
    const VerbindSessionOpener previous = CVerbind::SetSessionOpener(&NoSession);
    {
        CVerbind g;
        CVerbind::SetSessionOpener(previous);
        ASSERT_EQ(boxes.texts.size(), 1u);
        EXPECT_NE(boxes.texts[0].find("Rechenkern"), std::string::npos);
        EXPECT_FALSE(g.IsUsable());
        MakeDowelGroup(g);
        g.min_aup = 7.0;
        EXPECT_FALSE(g.SetupEngine(8));
        g.CalcMinimumDistances(8);
        EXPECT_DOUBLE_EQ(g.min_aup.GetValue(), 7);
        EXPECT_DOUBLE_EQ(g.CalcMinThickness(true), 0);
        EXPECT_EQ(g.CalcEffectiveNumber(), 0);
        EXPECT_FALSE(g.DesignGroup(1, 1, 0, 0, 0, 0));
        EXPECT_FALSE(g.CalculateGroup(1, 1, 0, 0));
        EXPECT_EQ(g.GetMaxNumberInRow(CDouble(30.0), false, true),
                  g.GetMaxNumberInRow(CDouble(30.0), false, true));
        g.SetInternalForces(CDouble(10.0), CDouble(0.0), CDouble(0.0));
        EXPECT_DOUBLE_EQ(g.m_dForceAngle1, 0);
        CVerbind usable;
        usable = g;  // the definition is copied, the engine's is not asked for
        EXPECT_TRUE(usable.IsUsable());
        EXPECT_EQ(usable.DiameterText(), "16 mm");
        g = usable;
        EXPECT_FALSE(g.IsUsable());
    }
    CVerbind::SetSessionOpener(nullptr);
    CVerbind fine;
    EXPECT_TRUE(fine.IsUsable());
}

TEST_F(Group, CurrentFormatRoundTripsWithFormulas) {
    CVerbind w;
    MakeDowelGroup(w);
    w.aup = "4*3";
    w.lad = "10+2";
    w.Radius = "2*5";
    w.usb = 6.0;
    w.Versatz = 1.5;
    w.m_nPredrilled = 1;
    w.m_nFromAbove = 1;
    w.m_ActiveMask = {true, true, false, true, true, true};
    w.SetPosition(10, 20, 0.3, true, false);
    w.WriteData(Root(), 41);
    ASSERT_NE(ZVDOM_FindFirstChild(Root(), "Gruppe1"), 0);
    // The coordinates of the document do not move the group.
    EXPECT_DOUBLE_EQ(w.xref, 10);
    EXPECT_FALSE(w.ypos);

    CVerbind r;
    r.SetCode(2, 0);
    r.SetMaterials("NH C 24", "NH C 24");
    ASSERT_TRUE(r.ReadData(Root(), 41, false, true));
    EXPECT_EQ(r.AnzF, 3);
    EXPECT_EQ(r.AnzS, 2);
    EXPECT_EQ(r.Anz, 6);
    EXPECT_EQ(r.KindText(), "Stabdübel");
    EXPECT_EQ(r.DiameterText(), "16 mm");
    EXPECT_EQ(r.m_nSteelGrade, 2);
    EXPECT_EQ(r.aup.GetText(), "4*3");
    EXPECT_DOUBLE_EQ(r.aup.GetValue(), 12);
    EXPECT_EQ(r.lad.GetText(), "10+2");
    EXPECT_TRUE(r.Radius.m_bNumber);  // written as its value
    EXPECT_DOUBLE_EQ(r.Radius.GetValue(), 10);
    EXPECT_DOUBLE_EQ(r.usb.GetValue(), 6);
    EXPECT_DOUBLE_EQ(r.Versatz, 1.5);
    EXPECT_DOUBLE_EQ(r.xref, 10);
    EXPECT_DOUBLE_EQ(r.yref, 20);
    EXPECT_DOUBLE_EQ(r.Alpha, 0.3);
    EXPECT_TRUE(r.xpos);
    EXPECT_FALSE(r.ypos);
    EXPECT_EQ(r.m_nPredrilled, 1);
    EXPECT_EQ(r.m_nFromAbove, 1);
    EXPECT_EQ(r.Sys, 20);
    EXPECT_DOUBLE_EQ(r.Breite1, 6);
    EXPECT_EQ(r.GetActiveMask(), "110111");
    ASSERT_EQ(r.KXG.size(), 6u);
    EXPECT_EQ(r.KXG, w.KXG);
    EXPECT_EQ(r.KYR, w.KYR);

    CVerbind plain;
    plain.SetCode(2, 0);
    plain.ReadData(Root(), 41, false, false);
    EXPECT_TRUE(plain.aup.m_bNumber);
    EXPECT_DOUBLE_EQ(plain.aup.GetValue(), 12);
}

TEST_F(Group, DocumentLevelReadAndWrite) {
    CVerbind w;
    MakeDowelGroup(w);
    w.WriteToDocument(doc, 82);
    const ZVHANDLE input = ZVDOM_FindFirstChild(Root(), "input");
    ASSERT_NE(ZVDOM_FindFirstChild(input, "GruppeSp1"), 0);
    CVerbind r;
    r.SetCode(2, 0);
    EXPECT_TRUE(r.ReadFromDocument(doc, 0, 0, 82, false, false));
    EXPECT_EQ(r.Anz, 6);
    ZVDOM_AddChildElement(Root(), "input");
    EXPECT_FALSE(r.ReadFromDocument(doc, 0, 0, 82, false, false));
    EXPECT_TRUE(r.ReadData(input, 82, false, false));  // another "input" follows: nothing read
    EXPECT_TRUE(r.ReadData(0, 82, false, false));
    EXPECT_FALSE(r.ReadData(Root(), 82, false, false));  // no group child
}

TEST_F(Group, OlderLayoutsAndKeys) {
    const ZVHANDLE g = ZVDOM_AddChildElement(Root(), "Gruppe1");
    ZVDOM_SetInt(g, "Version", 1);
    ZVDOM_SetInt(g, "Kreis", 1);
    ZVDOM_SetInt(g, "AnzF", 6);
    ZVDOM_SetInt(g, "AnzS", 3);
    ZVDOM_SetInt(g, "Anz", 99);
    ZVDOM_SetDouble(g, "abr", 7.5);
    ZVDOM_SetInt(g, "Durchm", -4);
    CVerbind r;
    r.SetCode(2, 0);
    r.Breite1 = 5;
    ASSERT_TRUE(r.ReadData(Root(), 41, false, false));
    EXPECT_EQ(r.m_nLayout, 1);
    EXPECT_EQ(r.AnzS, 1);
    EXPECT_EQ(r.Anz, 6);
    EXPECT_DOUBLE_EQ(r.min_abr.GetValue(), 7.5);
    EXPECT_EQ(r.m_nDiameter, 0);
    EXPECT_DOUBLE_EQ(r.Breite1, 5);  // not stored: kept
    EXPECT_EQ(r.GetActiveMask(), "111111");
    ZVDOM_SetString(g, "AktiveVM", "11x1");
    ZVDOM_SetInt(g, "Kreis", 0);
    ZVDOM_SetInt(g, "AnzF", 2);
    ZVDOM_SetInt(g, "AnzS", 2);
    r.ReadData(Root(), 41, false, false);
    EXPECT_EQ(r.GetActiveMask(), "1101");
}

TEST_F(Group, GroupCodesNameTheirElementsAndBaseCodes) {
    const struct {
        int code;
        const char* name;
        int base;
    } cases[] = {
        {41, "Gruppe1", 40},    {51, "Gruppe1", 50},     {81, "GruppeFi", 81},  {83, "GruppeKb1", 82},
        {85, "GruppeKb2", 82},  {86, "GruppeFu", 83},    {87, "Anchoring", 84}, {95, "AnchoringFiR", 84},
        {113, "VD1", 113},      {122, "GruppeST1", 20},  {124, "VM", 91},       {184, "GruppeKb1r", 82},
        {187, "GruppeFuR", 83}, {283, "GruppeSp2r", 82}, {70, "Gruppe", 70},    {10, "Gruppe", 10}};
    for (const auto& c : cases) {
        int base = -1;
        EXPECT_EQ(CVerbind::GetGroupElementName(c.code, &base), c.name) << c.code;
        EXPECT_EQ(base, c.base) << c.code;
    }
    const ZVHANDLE g = ZVDOM_AddChildElement(Root(), "Gruppe");
    ZVDOM_SetInt(g, "Version", 1);
    ZVDOM_SetInt(g, "Sys", 22);
    CVerbind r;
    r.ReadData(Root(), 70, false, false);
    EXPECT_EQ(r.Sys, 10);
    const ZVHANDLE kb = ZVDOM_AddChildElement(Root(), "GruppeKb2");
    ZVDOM_SetInt(kb, "Version", 1);
    r.SetCode(1, 0);
    r.ReadData(Root(), 85, false, false);
    EXPECT_EQ(r.m_Kinds,
              (List{"Bolzen", "Passbolzen", "Stabdübel", "Dübel bes. Bauart", "Nägel", "Schrauben"}));
}

TEST_F(Group, OlderKindIndexSelectsByName) {
    const ZVHANDLE g = ZVDOM_AddChildElement(Root(), "Gruppe1");
    ZVDOM_SetInt(g, "AnzF", 2);
    ZVDOM_SetInt(g, "AnzS", 1);
    ZVDOM_SetInt(g, "bohr", 1);
    ZVDOM_SetDouble(g, "Breite1", 4);
    ZVDOM_SetDouble(g, "Breite2", 8);
    CVerbind r;
    r.SetCode(2, 0);
    r.SetSystem(20);
    r.FillKindList(40);
    // Bolzen, Passbolzen, Stabdübel, the connector types A1, C1, Schrauben
    const List expected = {"Bolzen", "Passbolzen", "Stabdübel", "A1 ", "C1 ", "Holzschrauben"};
    const struct {
        int index;
        const char *kind, *type;
    } cases[] = {{0, "Bolzen", "Bolzen"},
                 {2, "Stabdübel", "Stabdübel"},
                 {4, "Dübel bes. Bauart", "C1 "},
                 {5, "Schrauben", "Allgemeine Schrauben"}};
    for (const auto& c : cases) {
        ZVDOM_SetInt(g, "Typ", c.index);
        ZVDOM_SetInt(g, "Sys", 20);
        BoxRecorder boxes;
        ASSERT_TRUE(r.ReadData(Root(), 41, false, false));
        EXPECT_TRUE(boxes.texts.empty());
        EXPECT_EQ(r.KindText(), c.kind) << c.index;
        EXPECT_EQ(r.TypeText(), c.type) << c.index;
        // bolts, dowels and connectors are never driven without a bore: they are read
        // predrilled, as the fastener grid shows them; general screws keep the flag stored
        EXPECT_EQ(r.m_nPredrilled, std::string(c.kind) == "Schrauben" ? 0 : 1);
        EXPECT_FALSE(r.m_Diameters.empty());
    }
}

TEST_F(Group, OlderUnknownFastenerLeavesTheGroupEmptyWithAMessage) {
    const ZVHANDLE g = ZVDOM_AddChildElement(Root(), "Gruppe1");
    ZVDOM_SetInt(g, "AnzF", 2);
    ZVDOM_SetInt(g, "AnzS", 2);
    ZVDOM_SetInt(g, "Typ", 40);
    ZVDOM_SetInt(g, "Sys", 20);
    CVerbind r;
    r.SetCode(2, 0);
    BoxRecorder boxes;
    ASSERT_TRUE(r.ReadData(Root(), 41, false, false));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("Gruppe1"), std::string::npos);
    EXPECT_FALSE(r.IsSelectionValid());
    EXPECT_TRUE(r.m_Types.empty());
    EXPECT_TRUE(r.m_Diameters.empty());
    EXPECT_EQ(r.m_ConnectorBolts, List{" "});
    EXPECT_FALSE(r.IsBolt());
    EXPECT_DOUBLE_EQ(r.GetRadius(), 0);
    EXPECT_EQ(r.Anz, 4);  // the rest of the group is read as stored
}

TEST(VerbindNames, SelectByNameOfOlderSpellings) {
    CVerbind g;
    g.SetCode(2, 0);
    g.FillKindList(40);
    EXPECT_TRUE(g.SelectByName("Paßbolzen"));
    EXPECT_EQ(g.KindText(), "Passbolzen");
    EXPECT_TRUE(g.SelectByName("Stabduebel"));
    EXPECT_EQ(g.KindText(), "Stabdübel");
    EXPECT_FALSE(g.SelectByName("Eingeklebter Betonrippenstahl"));  // no glued-in rods without NA (DE)
    EXPECT_FALSE(g.SelectByName("Klammern"));                       // not a kind of this group
    EXPECT_FALSE(g.SelectByName("Z9 "));
    g.SetCode(2, 1);
    g.FillKindList(40);
    EXPECT_TRUE(g.SelectByName("Eingeklebter Betonrippenstahl"));
    EXPECT_EQ(g.TypeText(), "Betonrippenstahl");
    EXPECT_FALSE(g.SelectByName("Z9 "));
}

TEST_F(Group, HostileCountsAndMasksStayBounded) {
    const ZVHANDLE g = ZVDOM_AddChildElement(Root(), "Gruppe1");
    ZVDOM_SetInt(g, "Version", 1);
    ZVDOM_SetInt(g, "AnzF", 2000000000);
    ZVDOM_SetInt(g, "AnzS", 2000000000);
    ZVDOM_SetInt(g, "Typ", -5);
    ZVDOM_SetInt(g, "Art", 1 << 30);
    ZVDOM_SetString(g, "AktiveVM", std::string(100000, '0'));
    CVerbind r;
    r.SetCode(2, 0);
    ASSERT_TRUE(r.ReadData(Root(), 41, false, false));
    EXPECT_LE(r.Anz, CVerbind::kMaxFasteners);
    EXPECT_LE(r.AnzF, CVerbind::kMaxPerDirection);
    EXPECT_EQ(r.KXG.size(), static_cast<std::size_t>(r.Anz));
    EXPECT_LE(r.m_ActiveMask.size(), static_cast<std::size_t>(CVerbind::kMaxFasteners));
    EXPECT_EQ(r.m_nKind, 0);
    EXPECT_EQ(r.m_nType, 0);
    ZVDOM_SetInt(g, "AnzF", -3);
    r.ReadData(Root(), 41, false, false);
    EXPECT_EQ(r.Anz, 0);
}

TEST_F(Group, RowLimitsOfTheCodes) {
    struct Case {
        int norm;
        const char* kind;
        const char* diameter;
        int n;
        bool warn;
        int expected;
        int message;  // -1: none
    };
    const Case cases[] = {
        {0, "Stabdübel", "12 mm", 15, true, 12, 0},  {0, "Stabdübel", "12 mm", 15, false, 12, -1},
        {0, "Schrauben", "8 mm", 31, true, 30, 1},   {0, "Schrauben", "8 mm", 20, true, 20, -1},
        {0, "Schrauben", "12 mm", 13, true, 12, 2},  {0, "Dübel bes. Bauart", "", 11, true, 10, 3},
        {3, "Bolzen", "M 12", 11, true, 10, 4},      {3, "Schrauben", "8 mm", 40, true, 40, -1},
        {3, "Dübel bes. Bauart", "", 7, true, 6, 5}, {1, "Bolzen", "M 12", 40, true, 40, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.norm << " " << c.kind << " " << c.n);
        CVerbind g;
        g.SetCode(c.norm, 0);
        g.SetSystem(20);
        g.Breite1 = 2;
        g.Breite2 = 20;
        g.FillKindList(40);
        g.m_nKind =
            static_cast<int>(std::find(g.m_Kinds.begin(), g.m_Kinds.end(), c.kind) - g.m_Kinds.begin());
        g.FillTypeList(false);
        g.FillDiameterList(false, false);
        const auto at = std::find(g.m_Diameters.begin(), g.m_Diameters.end(), c.diameter);
        if (at != g.m_Diameters.end()) g.m_nDiameter = static_cast<int>(at - g.m_Diameters.begin());
        g.AnzF = c.n;
        BoxRecorder boxes;
        EXPECT_EQ(g.LimitRowCount(true, c.warn), c.expected);
        if (c.message < 0) {
            EXPECT_TRUE(boxes.texts.empty());
        } else {
            ASSERT_EQ(boxes.texts.size(), 1u);
            EXPECT_EQ(boxes.texts[0], g.m_RowMessages[static_cast<std::size_t>(c.message)]);
        }
    }
}

}  // namespace

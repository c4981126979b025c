#include "connection/design/family_base.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

using List = std::vector<std::string>;

TEST(FamilyBase, CodeTableSetsTextsAndMoistureList) {
    struct Case {
        int norm, nad;
        const char *text, *kurz, *vm;
        std::size_t moistures;
        const char* firstMoisture;
    };
    const Case cases[] = {
        {0, 0, "DIN 1052", "DIN", "DIN 1052", 5, "trocken"},
        {1, 0, "DIN 1052 Neu", "DIN", "DIN EN10230", 3, "Nutzungsklasse 1"},
        {2, 0, "EC5", "EC", "DIN EN10230", 3, "Nutzungsklasse 1"},
        {2, 1, "EC5 NA (DE)", "DIN", "DIN EN10230", 3, "Nutzungsklasse 1"},
        {2, 5, "EC5", "EC", "DIN EN10230", 3, "Nutzungsklasse 1"},
        {3, 0, "SIA 265:2003", "SIA", "SIA 265:2003", 3, "Feuchteklasse 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CFamilyBase f;
        f.SetCode(c.norm, c.nad);
        EXPECT_EQ(f.NormText, c.text);
        EXPECT_EQ(f.NormKurz, c.kurz);
        EXPECT_EQ(f.NormVM, c.vm);
        ASSERT_EQ(f.FeuchteListe.size(), c.moistures);
        EXPECT_EQ(f.FeuchteListe.front(), c.firstMoisture);
    }
}

TEST(FamilyBase, ConstructorLeavesCodeUnsetAndUnknownCodeKeepsTexts) {
    CFamilyBase f;
    EXPECT_TRUE(f.FeuchteListe.empty());
    EXPECT_EQ(f.NormVM, "DIN EN10230");
    EXPECT_EQ(f.Zahlenliste1.size(), 13u);
    EXPECT_EQ(f.Zahlenliste2.size(), 27u);
    f.SetCode(3, 0);
    f.SetCode(7, 0);
    EXPECT_EQ(f.NormText, "SIA 265:2003");
    EXPECT_TRUE(f.FeuchteListe.empty());
}

TEST(FamilyBase, MessageTableKeepsItsNumbering) {
    CFamilyBase f;
    EXPECT_EQ(f.GetMessage(0), "");
    EXPECT_EQ(f.GetMessage(3), "Es wurden keine Lasten eingegeben!");
    EXPECT_EQ(f.GetMessage(92),
              "Aufgrund der gewählten Abmessungen und der verfügbaren Nagellängen\n ist eine "
              "Ausführung mit Nägeln nicht möglich!");
    EXPECT_EQ(f.GetMessage(101), "Netto-Querschnittwerte:\r\n");
    EXPECT_EQ(f.GetMessage(123), "XX-123");
    EXPECT_EQ(f.GetMessage(146), "XX-146");
    EXPECT_EQ(f.GetMessage(203), "XX-203");
    EXPECT_EQ(f.GetMessage(227), "Lastfall %i - Abhebende Kräfte sind für diesen Typ nicht zugelassen.");
    EXPECT_EQ(f.GetMessage(232),
              "Es können aufgrund der Mindestrandabstände keine Verbindungsmittel mit diesem "
              "Durchmesser untergebracht werden.");
    EXPECT_EQ(f.GetMessage(233), "");
    EXPECT_EQ(f.GetMessage(-1), "");
}

class Settings : public ::testing::Test {
protected:
    void SetUp() override { doc = ZVDOM_CreateDoc(dir / "pos.zvx"); }
    void TearDown() override { ZVDOM_CloseDoc(doc); }
    ZVHANDLE Root() const { return ZVDOM_GetRootElement(doc); }
    TempDir dir;
    ZVHANDLE doc = 0;
};

TEST_F(Settings, WrittenSettingsReadBackWithEitherFlag) {
    for (const bool asIndex : {true, false}) {
        SCOPED_TRACE(asIndex);
        ZVDOM_AddChildElement(Root(), "anschluss");
        CFamilyBase w;
        w.SetCode(2, 1);
        w.pageNr = 7;
        w.Verfahren = 2;
        w.Feuchte = 2;
        w.AnteilG = 0.35;
        w.keinKCR = 1;
        w.WriteSettings(Root(), asIndex);
        CFamilyBase r;
        r.ReadSettings(Root(), 2013.02, asIndex);
        EXPECT_EQ(r.Norm, 2);
        EXPECT_EQ(r.NAD, 1);
        EXPECT_EQ(r.NormText, "EC5 NA (DE)");
        EXPECT_EQ(r.pageNr, 7);
        EXPECT_EQ(r.Verfahren, 2);
        EXPECT_EQ(r.Feuchte, 2);
        EXPECT_DOUBLE_EQ(r.AnteilG, 0.35);
        EXPECT_EQ(r.keinKCR, 1);
        ZVDOM_DeleteAllElements(Root(), "anschluss");
    }
}

TEST_F(Settings, OlderVersionHasNoPageAndMissingChildKeepsDefaults) {
    ZVDOM_SetInt(Root(), "pageNr", 9);
    ZVDOM_SetInt(Root(), "Norm", 1);
    CFamilyBase f;
    f.AnteilG = 0.5;
    f.ReadSettings(Root(), 2.3, false);
    EXPECT_EQ(f.pageNr, 1);
    EXPECT_DOUBLE_EQ(f.AnteilG, 0);
    f.ReadSettings(Root(), 2.31, false);
    EXPECT_EQ(f.pageNr, 9);
    CFamilyBase w;
    w.WriteSettings(Root(), false);
    EXPECT_FALSE(ZVDOM_DoesElementExist(Root(), "anschluss"));
}

TEST_F(Settings, MoistureTextsSelectTheirIndex) {
    struct Case {
        int norm;
        const char* stored;
        int expected;
    };
    const Case cases[] = {
        {3, "", 0},                  // empty: "Feuchteklasse 1"
        {3, "feuchteklasse 3", 2},   // case does not matter
        {1, "Nutzungsklasse 9", 0},  // not in the list
        {0, "dauernd im Wasser stehend", 3},
        {0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ZVDOM_SetInt(Root(), "Norm", c.norm);
        const ZVHANDLE a = ZVDOM_AddChildElement(Root(), "anschluss");
        ZVDOM_SetString(a, "Feuchte", c.stored);
        CFamilyBase f;
        f.Feuchte = 5;
        f.ReadSettings(Root(), 2013.02, false);
        EXPECT_EQ(f.Feuchte, c.expected);
        ZVDOM_DeleteAllElements(Root(), "anschluss");
    }
}

TEST_F(Settings, StoredIndexOutsideTheListReadsAsFirstClass) {
    ZVDOM_SetInt(Root(), "Norm", 2);
    ZVDOM_SetInt(ZVDOM_AddChildElement(Root(), "anschluss"), "Feuchte", 7);
    CFamilyBase f;
    f.ReadSettings(Root(), 2013.02, true);
    EXPECT_EQ(f.Feuchte, 0);
}

TEST(FamilyBaseFormulas, SectionValues) {
    EXPECT_DOUBLE_EQ(CFamilyBase::CalcRectArea(10, 20), 200);
    EXPECT_DOUBLE_EQ(CFamilyBase::CalcRectSectionModulus(12, 24), 12 * 24 * 24 / 6.0);
    EXPECT_DOUBLE_EQ(CFamilyBase::CalcRectInertia(12, 24), 12 * 24.0 * 24 * 24 / 12);
    EXPECT_DOUBLE_EQ(CFamilyBase::CalcShearStress(-20, 10, 20), 20 * 1.5 * 10 / 200);
    EXPECT_DOUBLE_EQ(CFamilyBase::CalcShearStressN(20, 10, 20, 2), 20 * 1.5 * 10 / 400);
    EXPECT_DOUBLE_EQ(CFamilyBase::CalcStressRatioSum(2, 400, 10, 200), 5 + 0.5);
}

TEST(FamilyBaseFormulas, ZeroForcesGiveNoNaNOverZeroSections) {
    EXPECT_DOUBLE_EQ(CFamilyBase::CalcShearStress(0, 0, 20), 0);
    EXPECT_DOUBLE_EQ(CFamilyBase::CalcStressRatioSum(0, 0, 0, 0), 0);
    CFamilyBase f;
    f.SetCode(1, 0);
    EXPECT_DOUBLE_EQ(f.CalcInteraction(0, 0, 0, 0, 0, 0, 0), 0);
}

TEST(FamilyBaseFormulas, InteractionByCodeAndSign) {
    struct Case {
        int norm;
        double m, n, expected;
    };
    // W = 100, A = 50, ft = 10, fc = 20, fm = 20: σm/fm = |M|·1000/2000
    const Case cases[] = {
        {1, 2, 0, 1.0},                   // N = 0: the bending ratio alone
        {1, 2, 25, 25 * 10 / 500.0 + 1},  // tension: linear
        {1, 2, -50, 0.25 + 1},            // compression with a moment: squared
        {1, 0, -50, 0.5},                 // compression without a moment: linear
        {0, 2, -50, 1 + 0.5},             // old code: always linear
    };
    for (const Case& c : cases) {
        CFamilyBase f;
        f.SetCode(c.norm, 0);
        EXPECT_DOUBLE_EQ(f.CalcInteraction(c.m, 100, c.n, 50, 10, 20, 20), c.expected)
            << c.norm << " " << c.n;
    }
}

TEST(FamilyBaseFormulas, RoundUpToOdd) {
    EXPECT_EQ(CFamilyBase::RoundUpToOdd(10, 2), 5);
    EXPECT_EQ(CFamilyBase::RoundUpToOdd(8, 2), 5);
    EXPECT_EQ(CFamilyBase::RoundUpToOdd(7.9, 1), 7);
    EXPECT_EQ(CFamilyBase::RoundUpToOdd(3, 0), 1);
    EXPECT_EQ(CFamilyBase::RoundUpToOdd(1e300, 1e-300), 1);
}

TEST(FamilyBaseFormulas, ListSearches) {
    EXPECT_EQ(CFamilyBase::ArrayContainsValue({1.0, 2.0, 3.0}, 2.05, 0.1), 1);
    EXPECT_EQ(CFamilyBase::ArrayContainsValue({1.0, 2.0}, 2.5, 0.1), -1);
    EXPECT_EQ(CFamilyBase::FindStringContaining({"Bolzen", "Stabdübel"}, "dübel"), 1);
    EXPECT_EQ(CFamilyBase::FindStringContaining({}, "x"), -1);
    EXPECT_DOUBLE_EQ(CFamilyBase::PointDistance3D(0, 0, 0, 1, 2, 2), 3);
}

TEST(FamilyBaseFormulas, LinesAndPerpendiculars) {
    double x = 9, y = 9;
    EXPECT_FALSE(CFamilyBase::IntersectLines(0, 0, 0.3, 5, 5, 0.3, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    ASSERT_TRUE(CFamilyBase::IntersectLines(0, 0, 0, 5, -5, std::numbers::pi / 2, x, y));
    EXPECT_NEAR(x, 5, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    ASSERT_TRUE(
        CFamilyBase::IntersectLines(0, 0, std::numbers::pi / 4, 4, 0, 3 * std::numbers::pi / 4, x, y));
    EXPECT_NEAR(x, 2, 1e-12);
    EXPECT_NEAR(y, 2, 1e-12);
    // Opposite directions of one line have no single point.
    EXPECT_FALSE(CFamilyBase::IntersectLines(0, 0, 0, 0, 5, std::numbers::pi, x, y));
    EXPECT_DOUBLE_EQ(CFamilyBase::PerpendicularAngle(1, 1, 1, 1), -1);
    EXPECT_DOUBLE_EQ(CFamilyBase::PerpendicularAngle(1, 1, 1, 3), 0);
    EXPECT_DOUBLE_EQ(CFamilyBase::PerpendicularAngle(0, 1, 3, 1), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(CFamilyBase::PerpendicularAngle(0, 0, 1, 1),
                     std::numbers::pi / 4 - std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(CFamilyBase::PerpendicularAngle(0, 0, 1, -1),
                     -std::numbers::pi / 4 + std::numbers::pi / 2);
}

TEST(FamilyBaseFormulas, FactorGroupsOfACombinationRule) {
    double factors[50] = {};
    int indexes[50] = {};
    EXPECT_EQ(CFamilyBase::ParseFactorGroups("1.35*(1+2)+1,5*(3)", factors, indexes), 3);
    EXPECT_DOUBLE_EQ(factors[0], 1.35);
    EXPECT_DOUBLE_EQ(factors[1], 1.35);
    EXPECT_DOUBLE_EQ(factors[2], 1.5);
    EXPECT_EQ(indexes[0], 1);
    EXPECT_EQ(indexes[2], 3);
    EXPECT_EQ(indexes[3], 0);
}

TEST(FamilyBaseFormulas, FactorGroupsStayInsideTheirArrays) {
    double factors[52] = {};
    int indexes[52] = {};
    factors[50] = factors[51] = -7;
    // Indexes beyond 50, a group of factor 0 and an endless number are ignored.
    EXPECT_EQ(CFamilyBase::ParseFactorGroups("1.0*(51+50+999999999999)+0*(4)+2*(5)", factors + 0, indexes),
              1);
    EXPECT_DOUBLE_EQ(factors[49], 1.0);
    EXPECT_DOUBLE_EQ(factors[50], -7);
    EXPECT_DOUBLE_EQ(factors[4], 0);
    std::string many;
    for (int i = 0; i < 200; ++i)
        many += "1.1*(" + std::to_string(i % 60) + "+" + std::string(300, '7') + ")+";
    EXPECT_GE(CFamilyBase::ParseFactorGroups(many, factors, indexes), 1);
    EXPECT_DOUBLE_EQ(factors[51], -7);
}

TEST(FamilyBaseFormulas, AppendCharAdvances) {
    std::string buffer = "12x";
    int position = 2;
    CFamilyBase::AppendChar(buffer, '5', position);
    EXPECT_EQ(buffer, "125");
    EXPECT_EQ(position, 3);
}

}  // namespace

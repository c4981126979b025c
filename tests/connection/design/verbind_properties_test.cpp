#include <algorithm>

#include <gtest/gtest.h>

#include "connection/design/verbind.h"
#include "tests/connection/design/design_fixture.h"

namespace {

using List = std::vector<std::string>;

class Properties : public ShippedMaterials {
protected:
    // The kind, type and diameter chosen by their texts, without the catalogues' filters.
    static void Pick(CVerbind& g, const char* kind, const char* type, const char* diameter) {
        g.m_Kinds = {kind};
        g.m_Types = {type};
        g.m_Diameters = {diameter};
        g.m_nKind = g.m_nType = g.m_nDiameter = 0;
    }
};

TEST_F(Properties, EngineTypeNumbers) {
    const struct {
        const char *kind, *type;
        int number;
    } cases[] = {{"Dübel bes. Bauart", "A1 ", 0},
                 {"Dübel bes. Bauart", "C1 ", 10},
                 {"Dübel bes. Bauart", "C11 ", 20},
                 {"Dübel bes. Bauart", "Ringdübel ", 22},
                 {"Dübel bes. Bauart", "Halb-Ringdübel ", 23},
                 {"Dübel bes. Bauart", "Z1 ", 0},
                 {"Bolzen", "Bolzen", 24},
                 {"Passbolzen", "Passbolzen", 25},
                 {"Stabdübel", "Stabdübel", 26},
                 {"Nägel", "Nägel", 27},
                 {"Schrauben", "Allgemeine Schrauben", 29},
                 {"Schrauben", "Spax T-Star+ Vollg. Zyl.k.", 33},
                 {"Schrauben", "Würth ASSY plus VG Zyl.k.", 35},
                 {"Klammern", "Klammern", 36},
                 {"Eingeklebte Verbindungsmittel", "Gewindebolzen", 37},
                 {"Eingeklebte Verbindungsmittel", "Betonrippenstahl", 38}};
    for (const auto& c : cases) {
        CVerbind g;
        Pick(g, c.kind, c.type, "x");
        EXPECT_EQ(g.GetEngineType(), c.number) << c.type;
    }
}

TEST_F(Properties, RadiusOfEachKind) {
    const struct {
        int norm;
        const char *kind, *type, *diameter, *bolt;
        double radius;
    } cases[] = {
        {2, "Bolzen", "Bolzen", "M 16", "", 0.8},
        {2, "Stabdübel", "Stabdübel", "12 mm", "", 0.6},
        {2, "Nägel", "Nägel", "4.2 x 120", "", 0.21},
        {2, "Schrauben", "Allgemeine Schrauben", "8 mm", "", 0.4},
        {2, "Schrauben", "Spax T-Star+ Vollg. Senkk.", "10 x 200", "", 0.5},
        {2, "Eingeklebte Verbindungsmittel", "Gewindebolzen", "M 20", "", 1.0},
        {2, "Eingeklebte Verbindungsmittel", "Betonrippenstahl", "25 mm", "", 1.25},
        {1, "Klammern DIN 18182", "Klammern DIN 18182", "1.8 x 63", "", 0.09},
        // d_k = 1.53 mm: r = 0.0765 cm as the catalogue gives it; rounded to 0.001 cm it was
        // 0.077 (d = 1.54 mm, whose Johansen mode f, ∝ d^1.45, carries 0.9 % more)
        {1, "Klammern DIN 18182", "Klammern DIN 18182", "1.53 x 45", "", 0.0765},
        {2, "Dübel bes. Bauart", "A1 ", "126 mm", "M16", 0.8},
        {3, "Dübel bes. Bauart", "Ringdübel ", "126 mm", "", 0.8},
    };
    for (const auto& c : cases) {
        CVerbind g;
        g.SetCode(c.norm, 0);
        Pick(g, c.kind, c.type, c.diameter);
        g.m_ConnectorBolts = {c.bolt};
        EXPECT_DOUBLE_EQ(g.GetRadius(), c.radius) << c.diameter;
    }
    CVerbind none;
    EXPECT_DOUBLE_EQ(none.GetRadius(), 0);
}

TEST_F(Properties, SteelGradesAndStrengths) {
    const struct {
        const char *kind, *type;
        int grade;
        double fuk;
        int code;
        std::size_t listed;
    } cases[] = {
        {"Stabdübel", "Stabdübel", 2, 510, 8, 3},
        {"Schrauben", "Allgemeine Schrauben", 2, 400, 11, 1},
        {"Bolzen", "Bolzen", 5, 800, 5, 6},
        {"Bolzen", "Bolzen", 6, 0, -1, 6},
        {"Eingeklebte Verbindungsmittel", "Betonrippenstahl", 1, 550, 10, 2},
        {"Nägel", "Nägel", 0, 600, 12, 1},
        {"Eingeklebte Verbindungsmittel", "Gewindebolzen", 0, 300, 0, 6},
    };
    for (const auto& c : cases) {
        CVerbind g;
        Pick(g, c.kind, c.type, "x");
        g.m_nSteelGrade = c.grade;
        int code = -1;
        EXPECT_DOUBLE_EQ(g.GetSteelStrength(&code), c.fuk) << c.type << " " << c.grade;
        EXPECT_EQ(code, c.code) << c.type;
        List grades;
        g.FillSteelGradeList(grades);
        EXPECT_EQ(grades.size(), c.listed) << c.type;
    }
    CVerbind empty;
    int code = 9;
    EXPECT_DOUBLE_EQ(empty.GetSteelStrength(&code), 300);
    EXPECT_EQ(code, 0);
    List grades;
    empty.FillSteelGradeList(grades);
    EXPECT_EQ(grades, List{" "});
}

TEST_F(Properties, ScrewLengthsOfTheSeries) {
    CVerbind g;
    g.SetCode(1, 0);
    Pick(g, "Schrauben", "Allgemeine Schrauben", "8 mm");
    EXPECT_DOUBLE_EQ(g.GetScrewLength(4.0, 0.8), 7.5);  // needs 7.2
    EXPECT_DOUBLE_EQ(g.GetScrewLength(1.0, 0.4), 3.0);  // needs 2.6
    EXPECT_DOUBLE_EQ(g.GetScrewLength(30, 2.0), 38);    // needs 38
    EXPECT_DOUBLE_EQ(g.GetScrewLength(4.0, 0.7), 0);    // no series
    g.SetCode(0, 0);
    EXPECT_DOUBLE_EQ(g.GetScrewLength(9.0, 0.8), 0);  // needs 15.4 > 10
    g.Breite1 = 2;
    g.Breite2 = 20;
    EXPECT_TRUE(g.CheckScrewLength(0.8));   // 8.4 <= 10
    EXPECT_FALSE(g.CheckScrewLength(0.6));  // 6.8 > 6
    g.Breite2 = 5;
    EXPECT_FALSE(g.CheckScrewLength(0.8));  // longer than both members
    EXPECT_FALSE(g.CheckScrewLength(0.7));
    g.SetCode(2, 0);
    Pick(g, "Schrauben", "Spax T-Star+ Vollg. Senkk.", "8 x 160");
    EXPECT_DOUBLE_EQ(g.GetScrewLength(1, 1), 16);
    g.Breite1 = 6;
    g.Breite2 = 10;
    EXPECT_TRUE(g.CheckScrewLength(0.8));  // 6 + 3.2 <= 16 <= 16
    g.Breite2 = 9;
    EXPECT_FALSE(g.CheckScrewLength(0.8));
}

TEST_F(Properties, BoltAndWasherSizes) {
    CVerbind g;
    std::string washer, second;
    float t = 0, head = 0, flats = 0, corners = 0, last = 0;
    Pick(g, "Bolzen", "Bolzen", "M 20");
    g.GetBoltGeometry(&washer, &second, &t, &head, &flats, &corners, &last);
    EXPECT_EQ(washer, "80");
    EXPECT_FLOAT_EQ(corners, 3.295f);
    Pick(g, "Passbolzen", "Passbolzen", "12 mm");
    g.GetBoltGeometry(&washer, &second, &t, &head, &flats, &corners, &last);
    EXPECT_EQ(second, "M 10");
    Pick(g, "Schrauben", "Allgemeine Schrauben", "6 mm");
    g.GetBoltGeometry(&washer, &second, &t, &head, &flats, &corners, &last);
    EXPECT_FLOAT_EQ(last, 0.16f);
    Pick(g, "Dübel bes. Bauart", "A1 ", "65 mm");
    g.m_ConnectorBolts = {"M 14"};
    g.GetBoltGeometry(&washer, &second, &t, &head, &flats, &corners, &last);
    EXPECT_EQ(washer, "63");
    Pick(g, "Schrauben", "Spax T-Star+ Vollg. Senkk.", "8 x 160");
    g.GetBoltGeometry(&washer, &second, &t, &head, &flats, &corners, &last);
    EXPECT_EQ(washer, "0");
    EXPECT_FLOAT_EQ(flats, 1.6f);
    g.m_nDiameter = 4;  // outside the list: nothing
    g.GetBoltGeometry(&washer, &second, &t, &head, &flats, &corners, &last);
    EXPECT_EQ(washer, "");
    EXPECT_FLOAT_EQ(flats, 0);
}

TEST_F(Properties, DatabaseValuesOfTheChosenFastener) {
    CVerbind g;
    double v[6];
    g.SetCode(0, 0);
    Pick(g, "Dübel bes. Bauart", "Appel ", "65 mm");
    g.LoadFastenerGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    EXPECT_DOUBLE_EQ(v[0], 3.0 * 10 / 2);  // "hd" halved
    EXPECT_DOUBLE_EQ(v[4], 30);
    EXPECT_DOUBLE_EQ(v[3], 6.5);
    EXPECT_DOUBLE_EQ(g.m_dConnectorOuter, 6.5);
    g.SetCode(2, 0);
    Pick(g, "Dübel bes. Bauart", "C1 ", "95 mm");
    g.LoadFastenerGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    EXPECT_DOUBLE_EQ(v[0], 24);  // "he" of a toothed plate: its height
    EXPECT_DOUBLE_EQ(v[5], 95);
    g.LoadConnectorDiameter();
    EXPECT_DOUBLE_EQ(g.m_dConnectorOuter, 9.5);
    Pick(g, "Schrauben", "Würth ASSY plus VG Zyl.k.", "10 x 300");
    g.LoadFastenerGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    EXPECT_DOUBLE_EQ(v[2], 30);
    EXPECT_DOUBLE_EQ(v[1], 1.35);
    EXPECT_DOUBLE_EQ(v[5], 10);
    g.LoadConnectorDiameter();
    EXPECT_DOUBLE_EQ(g.m_dConnectorOuter, 0);
    double dk = 0, ln = 0, br = 0;
    g.GetStapleGeometry("1.8 x 80", &dk, &ln, &br);
    EXPECT_DOUBLE_EQ(dk, 0.18);
    EXPECT_DOUBLE_EQ(ln, 8);
    EXPECT_DOUBLE_EQ(br, 1.12);
}

TEST_F(Properties, MembersLookedUpByCodeAndSystem) {
    CVerbind g;
    g.SetCode(2, 1);
    g.SetSystem(20);
    g.SetMaterials("GL 24 h", "NH C 24");
    EXPECT_EQ(g.m_strKind1, "BS");
    EXPECT_EQ(g.m_strKind2, "NH");
    EXPECT_DOUBLE_EQ(g.rho1, 385);
    EXPECT_FALSE(g.m_bSteelMember);
    g.SetMaterials("Dreischicht-Massivholzplatte", "NH C 24");  // an approved board
    EXPECT_EQ(g.m_strKind1, "SH1");
    EXPECT_DOUBLE_EQ(g.rho1, 450);
    g.SetMaterials("OSB/3", "NH C 24");  // a Eurocode board also under the German annex
    EXPECT_EQ(g.m_strKind1, "O3");
    g.SetSystem(23);
    g.SetMaterials("NH C 24", "S355");
    EXPECT_EQ(g.m_strKind2, "Stahl");
    EXPECT_TRUE(g.m_bSteelMember);
    EXPECT_EQ(g.m_Material2.GetProperty("fyk"), "355");
    g.SetSystem(21);
    g.SetMaterials("S235", "NH C 24");
    EXPECT_EQ(g.m_strKind1, "Stahl");
}

}  // namespace

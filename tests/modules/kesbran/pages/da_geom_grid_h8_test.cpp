// The geometry grid's roof codes on the roof sample: the rows each code shows, the ridge's
// strap or purlin, the one width of a ridge's rafters and the notch depths limited to half
// the rafter height.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/design/verbind.h"
#include "modules/kesbran/pages/da_geom_grid_h8.h"
#include "modules/kesbran/roof/dach.h"
#include "tests/modules/kesbran/grids/grid_fixture.h"

namespace roof_geometry_test {

// Edits the roof geometry grid under its member codes 81 to 91 and checks that a value lands in
// the right member of the right detail and takes dependent values with it, such as the other
// rafter's width or a notch depth. The fixture reads one sample roof, and Build ties a grid to it
// under one code. Grids in the same test share that roof, so a second grid shows an edit made in
// the first only after UpdateGridData(FALSE) has loaded it again; UpdateGridData(TRUE) goes the
// other way.
constexpr const char* kTooDeep = "Eine Ausklinkung von mehr als der halben Sparrenhöhe ist nicht erlaubt!";

class RoofGeomGridTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        Read(roof, "roof_h8.zvx");
    }
    // The roof and the code are set before FillGrid, which builds the rows for them, and the
    // values are loaded last. Grids alive together get different ids, and a top offset keeps the
    // second clear of the first.
    void Build(CRoofGeomGrid& grid, int code, int id, int top = 0) {
        Place(grid, id, top);
        grid.SetData(&roof);
        grid.SetMemberCode(code);
        grid.FillGrid();
        grid.UpdateGridData(FALSE);
    }
    // A negative result means that the grid has no row for the item under its code.
    int Row(CGeomBasisGrid& grid, int item) { return grid.RowOfItem(item); }
    CDach roof;
};

TEST_F(RoofGeomGridTest, TheRidgeShowsItsStrapOrItsPurlinOfTimberOrSteel) {
    CRoofGeomGrid grid{owner};
    Build(grid, 83, 700);
    ASSERT_NE(roof.m_first[0].Bauteile[2].Exist, 0);  // the sample's ridge has straps
    const std::vector<std::string> straps = {"First mit", "Breite", "Höhe", "Material", "Richtholz"};
    EXPECT_EQ(ShownTitles(grid), straps);
    ASSERT_EQ(roof.Norm, 2);  // "Pfette aus" is offered under this code only
    // Choosing the purlin clears the strap's Exist flag, and the rows shown follow from that
    // choice.
    ASSERT_TRUE(cells.ChooseCellOption(grid, Row(grid, 2), 1, "Pfette"));
    EXPECT_EQ(roof.m_first[0].Bauteile[2].Exist, 0);
    const std::vector<std::string> timber = {
        "First mit",         "Pfette aus",         "Breite",   "Höhe", "Material",
        "Ausklinkung links", "Ausklinkung rechts", "Richtholz"};
    EXPECT_EQ(ShownTitles(grid), timber);
    // For a steel purlin the width and height rows give way to the profile series and the profile;
    // the notch rows stay.
    ASSERT_TRUE(cells.ChooseCellOption(grid, Row(grid, 51), 1, "Stahl"));
    EXPECT_EQ(roof.m_first[0].Bauteile[3].Kat, 1);
    const std::vector<std::string> steel = {
        "First mit", "Pfette aus",        "Profilreihe",        "Profil",
        "Material",  "Ausklinkung links", "Ausklinkung rechts", "Richtholz"};
    EXPECT_EQ(ShownTitles(grid), steel);
    // back to the straps: the alignment timber goes with the purlin
    roof.m_first[0].Bauteile[4].Exist = 1;
    ASSERT_TRUE(cells.ChooseCellOption(grid, Row(grid, 2), 1, "Lasche"));
    EXPECT_EQ(ShownTitles(grid), straps);
    // Compared with the purlin's own flag instead of a fixed number, because the rule is that the
    // two agree.
    EXPECT_EQ(roof.m_first[0].Bauteile[4].Exist, roof.m_first[0].Bauteile[3].Exist);
}

// Each code is titled by the member it shows and stores a typed height into that member of its
// detail; the cleat's code shows no member.
TEST_F(RoofGeomGridTest, EachCodeIsTitledByItsMemberAndStoresIntoIt) {
    struct Case {
        int code;
        const char* title;
        // A function rather than a reference, so the member is looked up in the roof after the
        // edit has been made.
        std::function<CBauteil&()> member;
    };
    // The first digits do not tell the detail: 81 to 83 belong to the ridge, 84 to 86 to the
    // collar beam joint, 87 and 88 to the foot, 89 and 90 to the notched support. Code 86 edits
    // the plates, the third member of its joint.
    const Case cases[] = {
        {81, "Linker Sparren", [&]() -> CBauteil& { return roof.m_first[0].Bauteile[0]; }},
        {82, "Rechter Sparren", [&]() -> CBauteil& { return roof.m_first[0].Bauteile[1]; }},
        {83, "Firstlaschen / -pfette", [&]() -> CBauteil& { return roof.m_first[0].Bauteile[2]; }},
        {84, "Sparren", [&]() -> CBauteil& { return roof.m_kehlb[0].Bauteile[0]; }},
        {85, "Kehlbalken", [&]() -> CBauteil& { return roof.m_kehlb[0].Bauteile[1]; }},
        {86, "Laschen", [&]() -> CBauteil& { return roof.m_kehlb[0].Bauteile[2]; }},
        {87, "Sparren", [&]() -> CBauteil& { return roof.m_fuss[0].Bauteile[0]; }},
        {88, "Fußpfette", [&]() -> CBauteil& { return roof.m_fuss[0].Bauteile[1]; }},
        {89, "Sparren", [&]() -> CBauteil& { return roof.m_auskl[0].Bauteile[0]; }},
        {90, "Pfette", [&]() -> CBauteil& { return roof.m_auskl[0].Bauteile[1]; }},
    };
    int id = 740;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CRoofGeomGrid grid{owner};
        Build(grid, c.code, id++);
        EXPECT_EQ(grid.MemberTitle(), c.title);
        ASSERT_TRUE(cells.TypeIntoCell(grid, Row(grid, CGeomBasisGrid::kItemHeight), 1, "23.5"));
        EXPECT_EQ(c.member().h.GetValue(), 23.5);
    }
    CRoofGeomGrid cleat{owner};
    Build(cleat, 91, id);
    EXPECT_EQ(cleat.MemberTitle(), "Geometrie der Knagge");
    EXPECT_LT(Row(cleat, CGeomBasisGrid::kItemHeight), 0);
}

TEST_F(RoofGeomGridTest, BothRaftersOfARidgeHaveOneWidth) {
    CRoofGeomGrid left{owner}, right{owner};
    Build(left, 81, 701);
    Build(right, 82, 702, 250);
    CFirst& ridge = roof.m_first[0];
    // Set away from 0 so that the reset caused by the new width can be seen.
    ridge.Gruppe.m_nDiameter = 1;
    ASSERT_TRUE(cells.TypeIntoCell(left, Row(left, CGeomBasisGrid::kItemWidth), 1, "14"));
    EXPECT_EQ(ridge.Bauteile[0].b.GetValue(), 14.0);
    EXPECT_EQ(ridge.Bauteile[1].b.GetValue(), 14.0);
    EXPECT_EQ(ridge.Gruppe.m_nDiameter, 0);  // a new member width: the first diameter again
    // The right grid still holds the width it loaded in Build and has to load the roof again.
    right.UpdateGridData(FALSE);
    EXPECT_EQ(right.GetCDouble(Row(right, CGeomBasisGrid::kItemWidth), 1).GetValue(), 14.0);
    // The rule works in both directions: a width typed for the right rafter changes the left one
    // too.
    ASSERT_TRUE(cells.TypeIntoCell(right, Row(right, CGeomBasisGrid::kItemWidth), 1, "12"));
    EXPECT_EQ(ridge.Bauteile[0].b.GetValue(), 12.0);
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(RoofGeomGridTest, NotchesDeeperThanHalfTheRafterAreLimited) {
    struct Case {
        const char* name;
        int code;
        int item;
        const char* typed;
        double expected;  // the depth kept: half the rafter height when too deep
        bool message;
    };
    // Each depth has its own limiting rafter: the purlin notch that of the notched support, the
    // cleat that of the foot. Both heights are read before any edit.
    const double notchRafter = roof.m_auskl[0].Bauteile[0].h.GetValue();
    const double footRafter = roof.m_fuss[0].Bauteile[0].h.GetValue();
    const Case cases[] = {
        {"purlin notch too deep", 90, 1, "30", notchRafter / 2, true},
        {"purlin notch of half the rafter", 90, 1, "5", 5.0, false},
        {"cleat too deep", 91, 11, "40", footRafter / 2, true},
    };
    int id = 710;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRoofGeomGrid grid{owner};
        Build(grid, c.code, id++);
        if (c.code == 91) roof.m_fuss[0].tv = 1.0;  // shows the depth row
        grid.UpdateGridData(FALSE);
        // The recorder collects over all cases, so only the messages added by this edit are
        // counted.
        const std::size_t before = boxes.texts.size();
        ASSERT_TRUE(cells.TypeIntoCell(grid, Row(grid, c.item), 1, c.typed));
        const CDouble& depth = c.code == 90 ? roof.m_auskl[0].Ausklink : roof.m_fuss[0].tv;
        EXPECT_DOUBLE_EQ(depth.GetValue(), c.expected);
        // Fatal, because back() needs at least one text in the list.
        ASSERT_EQ(boxes.texts.size() - before, c.message ? 1u : 0u);
        if (c.message) {
            const char* named = c.code == 90 ? "Die Ausklinkung" : "Die Einschnitttiefe";
            char depthText[32];
            // The second line of the message names the depth and gives the corrected value with
            // one decimal, so a limit of 9 reads " ist jetzt 9.0 cm.".
            std::snprintf(depthText, sizeof depthText, " ist jetzt %.1f cm.", c.expected);
            EXPECT_EQ(boxes.texts.back(), std::string(kTooDeep) + "\n" + named + depthText);
        }
    }
    // a lower rafter brings the notch down with it
    CRoofGeomGrid rafter{owner};
    Build(rafter, 89, id++);
    // Written straight into the roof, 6.0 is deeper than half of the height typed next: 10 / 2 = 5
    // is what must remain.
    roof.m_auskl[0].Ausklink = 6.0;
    ASSERT_TRUE(cells.TypeIntoCell(rafter, Row(rafter, CGeomBasisGrid::kItemHeight), 1, "10"));
    EXPECT_DOUBLE_EQ(roof.m_auskl[0].Ausklink.GetValue(), 5.0);
}

TEST_F(RoofGeomGridTest, ATwoPartCollarBeamIsWidePerSideAndItsPlatesReadOnly) {
    CRoofGeomGrid collar{owner}, plates{owner};
    Build(collar, 85, 720);
    Build(plates, 86, 721, 250);
    CKehlb& joint = roof.m_kehlb[0];
    // The sample has to start with a one-part beam, or choosing two parts would change nothing.
    ASSERT_EQ(joint.Teile, 0);
    ASSERT_TRUE(cells.ChooseCellOption(collar, Row(collar, 9), 1, "zweiteilig"));
    EXPECT_EQ(joint.Teile, 1);
    // Both grids load again: the part count changes the width's title in the one and locks cells
    // in the other.
    collar.UpdateGridData(FALSE);
    plates.UpdateGridData(FALSE);
    EXPECT_EQ(collar.GetItemText(Row(collar, CGeomBasisGrid::kItemWidth), 0), "Breite je Seite");
    for (const int item : {int(CGeomBasisGrid::kItemWidth), int(CGeomBasisGrid::kItemHeight)})
        EXPECT_TRUE(plates.GetCell(Row(plates, item), 1)->IsReadOnly()) << item;
    // one-part again: the collar beam takes the rafter's width
    joint.Bauteile[0].b = 11.0;
    ASSERT_TRUE(cells.ChooseCellOption(collar, Row(collar, 9), 1, "einteilig"));
    EXPECT_EQ(joint.Bauteile[1].b.GetValue(), 11.0);
    collar.UpdateGridData(FALSE);
    EXPECT_EQ(collar.GetItemText(Row(collar, CGeomBasisGrid::kItemWidth), 0), "Breite");
}

TEST_F(RoofGeomGridTest, AKindWithoutDetailsStoresNothing) {
    CRoofGeomGrid grid{owner};
    Build(grid, 89, 730);
    // The details are removed after Build, so the grid was already bound to one that no longer
    // exists. Both directions of UpdateGridData must then return 1.
    roof.SetDetailCount(ERoofKind::Notch, 0);
    EXPECT_EQ(grid.UpdateGridData(TRUE), 1);
    EXPECT_EQ(grid.UpdateGridData(FALSE), 1);
    // and a detail given again binds the rows to it
    roof.AddDetail(ERoofKind::Notch);
    grid.UpdateGridData(FALSE);
    EXPECT_EQ(grid.GetCDouble(Row(grid, CGeomBasisGrid::kItemHeight), 1).GetValue(),
              roof.m_auskl[0].Bauteile[0].h.GetValue());
}

// The cleat of the rafter foot: by the cut or by the fasteners, each kind of fastener, each
// strength class of the bolts.
TEST_F(RoofGeomGridTest, TheCleatOffersItsBoltGradesAndTheSecuringBoltOfAConnector) {
    // The position in this list is the value of m_nSteelGrade, so the order matters.
    const std::vector<std::string> grades = {"3.6", "4.6", "4.8", "5.6", "5.8", "8.8"};
    const char* const kinds[] = {"Bolzen", "Passbolzen", "Dübel bes. Bauart"};
    const std::vector<std::string> byStep = {
        "Normalkraftübertrag.", "Länge",       "Einschnitttiefe", "Abst. Pfette - unt. VM",
        "Abstand der VM",       "Durchmesser", "Material"};
    const std::vector<std::string> byBolts = {
        "Normalkraftübertrag.", "Länge",           "Höhe der Knagge oben", "Abst. Pfette - unt. VM",
        "Abstand der VM",       "Verb.-mitteltyp", "Durchmesser",          "Material"};
    std::vector<std::string> byConnectors = byBolts;
    // The order of the two insertions matters. The first goes in front of the diameter at index 6
    // and moves it to 7, so index 8 in the second is the place between diameter and material.
    byConnectors.insert(byConnectors.begin() + 6, "Verb.-mittelart");
    byConnectors.insert(byConnectors.begin() + 8, "Sicherungsbolzen");
    CRoofGeomGrid grid{owner};
    Build(grid, 91, 740);
    CFuss& foot = roof.m_fuss[0];
    CVerbind& g = foot.Gruppe;
    // Looked up once for all combinations: rows that do not apply are hidden, and the material
    // keeps its row number.
    const int material = Row(grid, CGeomBasisGrid::kItemMaterial);
    for (const bool cut : {true, false}) {
        for (int kind = 0; kind < 3; ++kind) {
            for (int grade = 0; grade < 6; ++grade) {
                SCOPED_TRACE(testing::Message() << (cut ? "by the cut, " : "by the fasteners, ")
                                                << kinds[kind] << ", grade " << grade);
                // the transfer as a read takes it from the stored cut
                foot.tv = cut ? 3.0 : 0.0;
                foot.Knagge = cut;
                g.m_nKind = kind;
                g.m_nSteelGrade = grade;
                grid.UpdateGridData(FALSE);
                EXPECT_EQ(g.KindText(), kinds[kind]);
                // By the cut, the kind of fastener does not affect the rows. By the fasteners,
                // only connectors add their type and the securing bolt.
                const std::vector<std::string>& rows = cut ? byStep : kind == 2 ? byConnectors : byBolts;
                EXPECT_EQ(ShownTitles(grid), rows);
                EXPECT_EQ(CellOptions(grid, material), grades);
                EXPECT_EQ(grid.GetItemText(material, 1), grades[static_cast<std::size_t>(grade)]);
                if (!cut && kind == 2) {
                    EXPECT_EQ(CellOptions(grid, Row(grid, 18)), g.m_ConnectorBolts);
                    // The list of securing bolts must not open with a blank entry.
                    EXPECT_NE(g.m_ConnectorBolts.front(), " ");
                }
            }
        }
    }
    // a grade chosen is stored by its index
    foot.tv = 0.0;
    g.m_nKind = 0;
    grid.UpdateGridData(FALSE);
    for (int grade = 0; grade < 6; ++grade) {
        ASSERT_TRUE(cells.ChooseCellOption(grid, material, 1, grades[static_cast<std::size_t>(grade)]));
        EXPECT_EQ(g.m_nSteelGrade, grade);
        // Writing the cells back must arrive at the same index and not shift the grade.
        grid.UpdateGridData(TRUE);
        EXPECT_EQ(g.m_nSteelGrade, grade);
    }
}

TEST_F(RoofGeomGridTest, ADesignedCleatIsLetInWithTheFirstKindOfFastener) {
    CRoofGeomGrid grid{owner};
    Build(grid, 91, 741);
    CVerbind& g = roof.m_fuss[0].Gruppe;
    // In design mode the grid decides the cleat's transfer itself, so the transfer, fastener and
    // diameter rows are gone.
    roof.Nachweis = false;
    // A depth of 0 would stand for transfer by the fasteners in verification; here Knagge must
    // still end up true.
    roof.m_fuss[0].tv = 0.0;
    // Kind and diameter start away from 0 so that the reset to the first of each is visible.
    // Loading the grid is enough to cause it; no cell is edited.
    g.m_nKind = 2;
    g.m_nDiameter = 1;
    grid.UpdateGridData(FALSE);
    EXPECT_EQ(g.m_nKind, 0);
    EXPECT_EQ(g.m_nDiameter, 0);
    const std::vector<std::string> rows = {"Länge", "Einschnitttiefe", "Abst. Pfette - unt. VM",
                                           "Abstand der VM", "Material"};
    EXPECT_EQ(ShownTitles(grid), rows);
    // Item 11 is the depth of the cut, shown here but closed to typing.
    EXPECT_TRUE(grid.GetCell(Row(grid, 11), 1)->IsReadOnly());
    EXPECT_TRUE(roof.m_fuss[0].Knagge);
}

}  // namespace roof_geometry_test

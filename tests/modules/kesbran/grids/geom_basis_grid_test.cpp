#include "modules/kesbran/grids/geom_basis_grid.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/design/verbind.h"
#include "modules/kesbran/pages/a_grid_rows_h1.h"
#include "modules/kesbran/pages/b_grid_rows_h2.h"
#include "modules/kesbran/pages/d_grid_rows_h3.h"
#include "modules/kesbran/pages/k_grid_rows_h10.h"
#include "modules/kesbran/pages/l_grid_rows_h4.h"
#include "modules/kesbran/pages/p_grid_rows_h9.h"
#include "modules/kesbran/pages/s_grid_rows_h5.h"
#include "modules/kesbran/pages/v_grid_rows_h6.h"
#include "modules/kesbran/pages/z_grid_rows_h7.h"
#include "modules/kesbran/types/aufh.h"
#include "modules/kesbran/types/dkreis.h"
#include "modules/kesbran/types/pressung.h"
#include "modules/kesbran/types/versatz.h"
#include "modules/kesbran/types/zapfen.h"
#include "tests/modules/kesbran/grids/grid_fixture.h"

namespace {

class GeomGridTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        Read(hanger, "hanger_h1.zvx");
    }
    // A grid of the member code on the hanger, built and shown.
    void Build(CGeomBasisGrid& grid, int code, int id = 500) {
        Place(grid, id);
        grid.SetRows(HangerGeometryRows(&hanger, code));
        grid.SetMemberCode(code);
        grid.FillGrid();
        grid.UpdateGridData(FALSE);
    }
    CAufh hanger;
};

TEST_F(GeomGridTest, RowsOfTheHangerCodes) {
    struct Case {
        int code;
        std::vector<std::string> titles;
        std::string header;
    };
    const Case cases[] = {
        {11, {"Breite", "Höhe", "Material"}, "Aufgehängter Balken"},
        {12, {"Breite", "Dicke", "Material"}, "Hängesäule"},
        {13, {"Breite", "Höhe", "Material"}, "Querbalken"},
        {14, {"Breite", "Dicke", "Länge", "Material"}, "Stahllasche"},
        {15, {"Breite", "Dicke", "Länge", "Material"}, "Druckplatte"},
        {16, {"Schweißnaht aw", "Schweißnaht al", "Schraubenbolzen"}, "Verbindungsmittel Stahl-Stahl"},
    };
    int id = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CGeomBasisGrid grid{owner};
        Build(grid, c.code, id++);
        EXPECT_EQ(AllTitles(grid), c.titles);
        EXPECT_EQ(grid.GetHeaderGrid().GetItemText(0, 0), c.header);
    }
}

TEST_F(GeomGridTest, ShowsTheSampleValues) {
    CGeomBasisGrid beam{owner};
    Build(beam, 11);
    EXPECT_DOUBLE_EQ(beam.GetCDouble(beam.RowOfItem(CGeomBasisGrid::kItemWidth), 1).GetValue(),
                     hanger.m_members[0].b.GetValue());
    EXPECT_DOUBLE_EQ(beam.GetCDouble(beam.RowOfItem(CGeomBasisGrid::kItemHeight), 1).GetValue(),
                     hanger.m_members[0].h.GetValue());
    EXPECT_EQ(beam.GetChoiceText(beam.RowOfItem(CGeomBasisGrid::kItemMaterial), 1), hanger.m_members[0].Mat);
    CGeomBasisGrid bolts{owner};
    Build(bolts, 16, 501);
    const int row = bolts.RowOfItem(CGeomBasisGrid::kItemBolt);
    EXPECT_EQ(CellOptions(bolts, row), (std::vector<std::string>{"M 12", "M 16", "M 20", "M 24", "M 30"}));
    EXPECT_EQ(bolts.GetChoiceText(row, 1), hanger.m_strBolt);
    EXPECT_EQ(bolts.RowOfItem(CGeomBasisGrid::kItemMaterial), -1);
}

TEST_F(GeomGridTest, TypedHeightGoesIntoTheBeam) {
    CGeomBasisGrid grid{owner};
    Build(grid, 11);
    ASSERT_TRUE(cells.TypeIntoCell(grid, grid.RowOfItem(CGeomBasisGrid::kItemHeight), 1, "24"));
    EXPECT_DOUBLE_EQ(hanger.m_members[0].h.GetValue(), 24.0);
}

TEST_F(GeomGridTest, CrossBeamSwitchedOffIsDisabledButKeepsItsValues) {
    hanger.m_members[1].Exist = 0;
    hanger.m_members[1].b = 13.0;
    CGeomBasisGrid grid{owner};
    Build(grid, 13);
    for (int item : {CGeomBasisGrid::kItemWidth, CGeomBasisGrid::kItemHeight, CGeomBasisGrid::kItemMaterial})
        EXPECT_FALSE(grid.IsCellEnabled(grid.RowOfItem(item), 1)) << item;
    grid.UpdateGridData(TRUE);
    EXPECT_DOUBLE_EQ(hanger.m_members[1].b.GetValue(), 13.0);
    hanger.m_members[1].Exist = 1;
    grid.UpdateGridData(FALSE);
    EXPECT_TRUE(grid.IsCellEnabled(grid.RowOfItem(CGeomBasisGrid::kItemWidth), 1));
}

TEST_F(GeomGridTest, GotoItemOfARowTheGridHasNotChangesNothing) {
    CGeomBasisGrid grid{owner};
    Build(grid, 16);
    for (int item : {-1, 4, 14, 52, 53, 1000}) EXPECT_NO_THROW(grid.GotoItem(item, 1)) << item;
    grid.GotoItem(CGeomBasisGrid::kItemWeldAl, 1);
    EXPECT_EQ(grid.GetFocusRow(), grid.RowOfItem(CGeomBasisGrid::kItemWeldAl));
}

// The plate's grade is stored from the list the cell shows, whatever the design code.
TEST_F(GeomGridTest, ChosenSteelGradeIsTheOneShown) {
    for (int norm : {0, 1, 2, 3}) {
        SCOPED_TRACE(norm);
        hanger.Norm = norm;
        CGeomBasisGrid grid{owner};
        Build(grid, 14, 510 + norm);
        const int row = grid.RowOfItem(CGeomBasisGrid::kItemMaterial);
        const std::vector<std::string> shown = CellOptions(grid, row);
        ASSERT_FALSE(shown.empty());
        const int last = static_cast<int>(shown.size()) - 1;
        ASSERT_TRUE(cells.ChooseCellOption(grid, row, 1, last));
        ui.Key(VK_RETURN);
        EXPECT_EQ(hanger.m_plates[0].Mat, shown.back());
    }
}

TEST_F(GeomGridTest, ShortStrapGrowsToTheRequiredLength) {
    CGeomBasisGrid grid{owner};
    Build(grid, 14);
    const double required = hanger.CalcRequiredLength() * 10;
    ASSERT_GT(required, 1.0);
    ASSERT_TRUE(cells.TypeIntoCell(grid, grid.RowOfItem(CGeomBasisGrid::kItemLength), 1, "1"));
    EXPECT_NEAR(hanger.m_plates[0].l.GetValue(), hanger.CalcRequiredLength() * 10, 1e-9);
    EXPECT_EQ(owner.reloads, 1);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0],
              "Die gewählte Anzahl parallel zur Faser kann in der Stahllasche nicht untergebracht werden!");
}

TEST_F(GeomGridTest, StrutAngleOfZeroComesBackAsBefore) {
    CVersatz joint;
    joint.strebe_0.WinkG = 45.0;
    CGeomBasisGrid grid{owner};
    Place(grid, 520);
    grid.SetRows(StepJointGeometryRows(&joint, 62));
    grid.SetMemberCode(62);
    grid.FillGrid();
    grid.UpdateGridData(FALSE);
    const int row = grid.RowOfItem(CGeomBasisGrid::kItemAngle);
    ASSERT_GE(row, 0);
    struct Case {
        const char* typed;
        double stored;
    };
    for (const Case c : {Case{"0", 45.0}, Case{"-30", 30.0}, Case{"20", 20.0}}) {
        SCOPED_TRACE(c.typed);
        const std::size_t before = boxes.texts.size();
        ASSERT_TRUE(cells.TypeIntoCell(grid, row, 1, c.typed));
        EXPECT_DOUBLE_EQ(joint.strebe_0.WinkG.GetValue(), c.stored);
        EXPECT_EQ(boxes.texts.size() - before, c.stored == 20.0 ? 0u : 1u);
    }
}

TEST_F(GeomGridTest, NotchAngleAndLength) {
    CZapfen support;
    support.m_main.h = 40.0;
    support.m_notch.he = 20.0;
    support.m_notch.alpha = 30.0;
    CGeomBasisGrid grid{owner};
    Place(grid, 530);
    grid.SetRows(BeamSupportGeometryRows(&support, 75));
    grid.SetMemberCode(75);
    grid.FillGrid();
    grid.UpdateGridData(FALSE);
    ASSERT_TRUE(cells.TypeIntoCell(grid, grid.RowOfItem(CGeomBasisGrid::kItemNotchAlpha), 1, "0"));
    EXPECT_DOUBLE_EQ(support.m_notch.alpha.GetValue(), 90.0);
    EXPECT_DOUBLE_EQ(support.m_notch.le.GetValue(), 0.0);
    ASSERT_TRUE(cells.TypeIntoCell(grid, grid.RowOfItem(CGeomBasisGrid::kItemNotchAlpha), 1, "45"));
    EXPECT_NEAR(support.m_notch.le.GetValue(), 20.0, 1e-9);
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(GeomGridTest, DowelCircleRailAndColumn) {
    CDKreis circle;
    CGeomBasisGrid column{owner}, rail{owner};
    Place(column, 540);
    Place(rail, 541, 250);
    column.SetRows(DowelCircleGeometryRows(&circle, 31));
    rail.SetRows(DowelCircleGeometryRows(&circle, 32));
    column.SetMemberCode(31);
    rail.SetMemberCode(32);
    for (CGeomBasisGrid* g : {&column, &rail}) {
        g->FillGrid();
        g->UpdateGridData(FALSE);
    }
    EXPECT_EQ(AllTitles(column), (std::vector<std::string>{"Breite je Seite", "Höhe", "Material"}));
    EXPECT_EQ(AllTitles(rail), (std::vector<std::string>{"Breite", "Höhe", "Material", "Neigung"}));
    EXPECT_EQ(rail.GetHeaderGrid().GetItemText(0, 0), "Riegel");
}

}  // namespace

// A member's rows name their type, the type whose lists the member's choices come from; the
// column foot's members stay the column foot's on the beam support's page too.
namespace {

TEST_F(GeomGridTest, MemberRowsNameTheirType) {
    struct Case {
        const char* name;
        std::unique_ptr<IGeometryRows> rows;
        const char* moduleType;
        const char* type;
    };
    Case cases[] = {
        {"11", HangerGeometryRows(nullptr, 11), "H1", "H1"},
        {"13", HangerGeometryRows(nullptr, 13), "H1", "H1"},
        {"21", LapJointGeometryRows(nullptr), "H2", "H2"},
        {"32", DowelCircleGeometryRows(nullptr, 32), "H3", "H3"},
        {"42", SplicePlateGeometryRows(nullptr, 42), "H4", "H4"},
        {"51", SlottedPlateGeometryRows(nullptr, 51), "H5", "H5"},
        {"63", StepJointGeometryRows(nullptr, 63), "H6", "H6"},
        {"72", BeamSupportGeometryRows(nullptr, 72), "H7", "H7"},
        {"95", CompressionGeometryRows(nullptr, nullptr, owner, 95), "H9", "H9"},
        {"95 of a beam support", CompressionGeometryRows(nullptr, nullptr, owner, 95), "H7", "H9"},
        {"97", CompressionGeometryRows(nullptr, nullptr, owner, 97), "H9", "H9"},
        {"101", GluedInRodsGeometryRows(nullptr), "H10", "H10"}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        owner.moduleType = c.moduleType;
        CGeomBasisGrid grid{owner};
        grid.SetRows(std::move(c.rows));
        grid.SelectMember();
        EXPECT_EQ(grid.TypeName(), c.type);
        // no type object bound: no member
        EXPECT_EQ(grid.BoundMember(), nullptr);
    }
}
}  // namespace

// The column foot's formed part: the title follows what the catalogue offers when the grid
// shows its values, after the build has laid the grid out.
namespace {

class ColumnFootGridTest : public GridTest {
protected:
    std::string ShownTitle(bool partsInstalled) {
        if (partsInstalled) {
            const std::string folder = folders.install() + "/cf/sfp";
            std::filesystem::create_directories(folder);
            for (const auto& e : std::filesystem::directory_iterator(SourcePath("data/cf/sfp")))
                std::filesystem::copy_file(e.path(), folder + "/" + e.path().filename().string(),
                                           std::filesystem::copy_options::overwrite_existing);
        }
        CPressung column;
        Read(column, "compression_h9.zvx");
        CGeomBasisGrid grid{owner};
        Place(grid, 560);
        grid.SetRows(CompressionGeometryRows(&column, nullptr, owner, 98));
        grid.SetMemberCode(98);
        grid.FillGrid();
        grid.UpdateGridData(FALSE);
        rows = ShownTitles(grid);
        return grid.GetHeaderGrid().GetItemText(0, 0);
    }
    std::vector<std::string> rows;
};

TEST_F(ColumnFootGridTest, WithoutAnySortOfPartTheTitleSaysSo) {
    struct Case {
        bool parts;
        const char* title;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {false, "Keine Stahlformteile verfügbar", {}},
        {true, "Stahlformteil", {"Art", "Reihe", "Typ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts);
        EXPECT_EQ(ShownTitle(c.parts), c.title);
        EXPECT_EQ(rows, c.rows);
    }
}

}  // namespace

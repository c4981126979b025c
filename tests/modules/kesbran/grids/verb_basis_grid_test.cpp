/*
 * Checks the fastener grid for several connection types: which rows it shows, how it limits typed
 * values and what it writes to the bound group. A test reads a sample, adjusts the object where
 * needed, and only then builds the grid, because building can already correct the object, for
 * instance by clearing a reinforcement the code does not allow. Rows are found by identifier
 * through RowOf, since their positions depend on the type and a title can occur twice. Limits show
 * in two places, the stored value and the recorded message boxes.
 */
#include "modules/kesbran/grids/verb_basis_grid.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/design/verbind.h"
#include "modules/kesbran/pages/a_grid_rows_h1.h"
#include "modules/kesbran/pages/b_grid_rows_h2.h"
#include "modules/kesbran/pages/d_grid_rows_h3.h"
#include "modules/kesbran/pages/z_grid_rows_h7.h"
#include "modules/kesbran/types/aufh.h"
#include "modules/kesbran/types/blatt.h"
#include "modules/kesbran/types/dkreis.h"
#include "modules/kesbran/types/zapfen.h"
#include "tests/modules/kesbran/grids/grid_fixture.h"

namespace {

class FastenerGridTest : public GridTest {
protected:
    // Creates the window, hands over code and rows, then builds and fills the cells. `data` has to
    // be the object behind `rows`, as the grid takes its norm from there. Changes made to the
    // object after this call need another UpdateGridData(FALSE) to show.
    void Build(CVerbBasisGrid& grid, std::unique_ptr<IFastenerRows> rows, const CBasis& data, int id = 600) {
        Place(grid, id);
        grid.SetNorm(data.Norm);
        grid.SetRows(std::move(rows));
        grid.FillGrid();
        grid.UpdateGridData(FALSE);
    }
};

TEST_F(FastenerGridTest, HangerRowsInTheirOrder) {
    CAufh hanger;
    Read(hanger, "hanger_h1.zvx");
    CVerbBasisGrid grid{owner};
    Build(grid, HangerFastenerRows(&hanger), hanger);
    EXPECT_EQ(AllTitles(grid),
              (std::vector<std::string>{"Typ", "Art", "vorgebohrt", "Durchmesser", "Anz. senkr. Faser",
                                        "Anz. par. Faser", "Sicherungsbolzen", "Material", "Durchmesser"}));
    EXPECT_EQ(grid.GetHeaderGrid().GetItemText(0, 0), "Verbindungsmittel Stahl-Holz");
    // RowOf answers -1 for a row this type does not have.
    EXPECT_EQ(grid.RowOf(CVerbBasisGrid::kRowGluedLength), -1);
    // the sample's group as stored
    EXPECT_EQ(grid.GetInt(grid.RowOf(CVerbBasisGrid::kRowAlong), 1), hanger.m_group.AnzF);
    EXPECT_EQ(grid.GetInt(grid.RowOf(CVerbBasisGrid::kRowAcross), 1), hanger.m_group.AnzS);
    EXPECT_EQ(grid.GetChoiceIndex(grid.RowOf(CVerbBasisGrid::kRowDiameter), 1), hanger.m_group.m_nDiameter);
}

// The old code limits the fasteners in a row (fitted bolts: 12).
TEST_F(FastenerGridTest, TooManyAlongTheGrainKeepsTheNumberBefore) {
    CAufh hanger;
    Read(hanger, "hanger_h1.zvx");
    // The hanger and its fastener group each hold the code, so both are switched, and before Build
    // reads the norm.
    hanger.SetCode(0, 0);
    hanger.m_group.SetCode(0, 0);
    CVerbBasisGrid grid{owner};
    Build(grid, HangerFastenerRows(&hanger), hanger);
    const int before = hanger.m_group.AnzF;
    const int row = grid.RowOf(CVerbBasisGrid::kRowAlong);
    ASSERT_TRUE(cells.TypeIntoCell(grid, row, 1, "500"));
    // The entry is refused as a whole: the group and the cell go back to the earlier count, not to
    // the largest one allowed.
    EXPECT_EQ(hanger.m_group.AnzF, before);
    EXPECT_EQ(grid.GetInt(row, 1), before);
    EXPECT_FALSE(boxes.texts.empty());
}

TEST_F(FastenerGridTest, TooManyAcrossTheGrainPutsTheLimitIn) {
    CAufh hanger;
    Read(hanger, "hanger_h1.zvx");
    CVerbBasisGrid grid{owner};
    Build(grid, HangerFastenerRows(&hanger), hanger);
    const int row = grid.RowOf(CVerbBasisGrid::kRowAcross);
    ASSERT_TRUE(cells.TypeIntoCell(grid, row, 1, "500"));
    // Here the count is cut to the limit instead of being put back, so the test asks only for a
    // range and for the cell to agree with the group.
    EXPECT_GE(hanger.m_group.AnzS, 1);
    EXPECT_LT(hanger.m_group.AnzS, 500);
    EXPECT_EQ(grid.GetInt(row, 1), hanger.m_group.AnzS);
    EXPECT_FALSE(boxes.texts.empty());
}

// Counts of 0 or 1 typed into every count cell leave finite spacings and at least one row.
TEST_F(FastenerGridTest, CountsOfZeroAndOneKeepFiniteSpacings) {
    for (const char* typed : {"1", "0"}) {
        for (int id : {CVerbBasisGrid::kRowAlong, CVerbBasisGrid::kRowAcross}) {
            SCOPED_TRACE(std::string(typed) + " into row " + std::to_string(id));
            // Each pass reads a fresh sample, so a count corrected in one pass cannot influence
            // the next.
            CAufh hanger;
            Read(hanger, "hanger_h1.zvx");
            CVerbBasisGrid grid{owner};
            Build(grid, HangerFastenerRows(&hanger), hanger, 610 + id);
            ASSERT_TRUE(cells.TypeIntoCell(grid, grid.RowOf(id), 1, typed));
            const CVerbind& g = hanger.m_group;
            // A typed 0 must not stay, as the group needs at least one fastener each way.
            EXPECT_GE(g.AnzF, 1);
            EXPECT_GE(g.AnzS, 1);
            // A single fastener has no gap to its neighbour, so a spacing worked out from the
            // number of gaps could become infinite or not a number. The plate length is checked
            // below for the same reason.
            for (const CDouble* v : {&g.aup, &g.aus, &g.arp, &g.ars})
                EXPECT_TRUE(std::isfinite(v->GetValue()));
            EXPECT_TRUE(std::isfinite(hanger.m_plates[0].l.GetValue()));
        }
    }
}

TEST_F(FastenerGridTest, DowelCircleHasRadiusAndOneCount) {
    CDKreis circle;
    Read(circle, "dowel_circle_h3.zvx");
    CVerbBasisGrid grid{owner};
    Build(grid, DowelCircleFastenerRows(&circle), circle);
    EXPECT_GE(grid.RowOf(CVerbBasisGrid::kRowRadius), 0);
    // The circle has one count only: the across row is missing and the along row carries the title
    // for the whole number.
    EXPECT_EQ(grid.RowOf(CVerbBasisGrid::kRowAcross), -1);
    EXPECT_EQ(grid.GetItemText(grid.RowOf(CVerbBasisGrid::kRowAlong), 0), "Anzahl");
}

TEST_F(FastenerGridTest, RadiusBeyondTheCornerIsLimited) {
    CDKreis circle;
    Read(circle, "dowel_circle_h3.zvx");
    CVerbBasisGrid grid{owner};
    Build(grid, DowelCircleFastenerRows(&circle), circle);
    ASSERT_TRUE(cells.TypeIntoCell(grid, grid.RowOf(CVerbBasisGrid::kRowRadius), 1, "500"));
    // The limit depends on the sample's geometry, so only its effect is checked: a smaller radius
    // and a message.
    EXPECT_LT(circle.m_group.Radius.GetValue(), 500.0);
    EXPECT_FALSE(boxes.texts.empty());
}

TEST_F(FastenerGridTest, BoltsAreAlwaysPredrilled) {
    CAufh hanger;
    Read(hanger, "hanger_h1.zvx");
    // The flag is cleared before the grid is built, so a 1 found afterwards was set by the grid.
    hanger.m_group.m_nPredrilled = 0;
    CVerbBasisGrid grid{owner};
    Build(grid, HangerFastenerRows(&hanger), hanger);
    // The rule holds for fasteners that are neither nails nor screw products; with one of those in
    // the sample this test checks nothing further.
    if (!hanger.m_group.IsNail() && !hanger.m_group.IsScrewProduct()) {
        EXPECT_EQ(hanger.m_group.m_nPredrilled, 1);
        EXPECT_FALSE(grid.IsRowShown(grid.RowOf(CVerbBasisGrid::kRowPredrilled)));
    }
}

// The notch's reinforcement screws are offered up to 20 mm only.
TEST_F(FastenerGridTest, ReinforcementDiametersUpToTwentyMillimetres) {
    CZapfen support;
    Read(support, "beam_support_notch_h7.zvx");
    // The annex and an inside reinforcement are set before Build, so that the diameter list is
    // made for the notch's screws.
    support.NAD = 1;
    support.m_notch.brac = 1;
    support.m_notch.out = 0;
    CVerbBasisGrid grid{owner};
    Build(grid, BeamSupportFastenerRows(&support), support);
    CVerbind& g = support.m_notch.Gruppe;
    ASSERT_FALSE(g.m_Diameters.empty());
    const int keep = g.m_nDiameter;
    for (std::size_t i = 0; i < g.m_Diameters.size(); ++i) {
        g.m_nDiameter = static_cast<int>(i);
        // GetRadius works from the selected diameter, so each one is selected in turn. The radius
        // is in centimetres: 20 mm across is 1.0.
        EXPECT_LE(g.GetRadius(), 1.0) << g.m_Diameters[i];
    }
    // The loop changed the selection only to measure, so the group gets its own diameter back.
    g.m_nDiameter = keep;
    EXPECT_EQ(CellOptions(grid, grid.RowOf(CVerbBasisGrid::kRowDiameter)), g.m_Diameters);
}

// An outside reinforcement offers the lap's own plate materials and shows the stored choice.
TEST_F(FastenerGridTest, OutsideReinforcementOffersThePlateMaterials) {
    CBlatt lap;
    Read(lap, "lap_joint_h2.zvx");
    ASSERT_EQ(lap.Verstaerkung.out, 1);
    CVerbBasisGrid grid{owner};
    Build(grid, LapJointReinforcementRows(&lap), lap);
    std::vector<std::string> materials;
    ASSERT_GT(lap.GetMaterialList(materials), 0);
    const int row = grid.RowOf(CVerbBasisGrid::kRowPlateMaterial);
    ASSERT_GE(row, 0);
    EXPECT_TRUE(grid.IsRowShown(row));
    EXPECT_EQ(CellOptions(grid, row), materials);
    // Mat is an index into the material list, not a material number, so the shown text is looked
    // up with it.
    EXPECT_EQ(grid.GetItemText(row, 1), materials[static_cast<std::size_t>(lap.Verstaerkung.Mat)]);
    ASSERT_TRUE(cells.ChooseCellOption(grid, row, 1, 1));
    // TRUE carries the cells into the object, the opposite of the FALSE used to fill them.
    grid.UpdateGridData(TRUE);
    EXPECT_EQ(lap.Verstaerkung.Mat, 1);
}

// The reinforcement is a rule of EN 1995 with the German annex: under any other code it is
// cleared, its check is read-only and none of its rows is shown.
TEST_F(FastenerGridTest, ReinforcementOnlyUnderTheGermanAnnex) {
    struct Case {
        int norm, nad;
        bool offered;
    };
    for (const Case c : {Case{2, 1, true}, Case{2, 0, false}, Case{1, 0, false}, Case{3, 0, false}}) {
        CBlatt lap;
        Read(lap, "lap_joint_h2.zvx");
        lap.Norm = c.norm;
        lap.NAD = c.nad;
        CVerbBasisGrid grid{owner};
        // The window id differs for each code: 621, 620, 610 and 630.
        Build(grid, LapJointReinforcementRows(&lap), lap, 600 + c.norm * 10 + c.nad);
        const int brac = grid.RowOf(CVerbBasisGrid::kRowBrac);
        ASSERT_GE(brac, 0);
        // Building the grid alone has to clear the flag where the reinforcement is not offered;
        // nothing has been clicked yet.
        EXPECT_EQ(lap.Verstaerkung.brac, c.offered ? 1 : 0) << c.norm << "/" << c.nad;
        auto* check = dynamic_cast<CGridCellCheck*>(grid.GetCell(brac, 1));
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->GetDisabled() != 0, !c.offered) << c.norm << "/" << c.nad;
        for (int id : {CVerbBasisGrid::kRowOutside, CVerbBasisGrid::kRowPlateMaterial,
                       CVerbBasisGrid::kRowPlateThickness, CVerbBasisGrid::kRowPlateWidth})
            EXPECT_EQ(grid.IsRowShown(grid.RowOf(id)) != 0, c.offered)
                << c.norm << "/" << c.nad << " row " << id;
        // a click on the box clears an offered reinforcement and cannot set one that is not
        parent.ShowWindow(SW_SHOW);
        grid.UpdateWindow();  // the box is hit where it was drawn
        cells.ToggleCheckCell(grid, brac, 1);
        // Both kinds of case end at 0: an offered box is switched off by the click, a read-only
        // one stays off.
        EXPECT_EQ(lap.Verstaerkung.brac, 0) << c.norm << "/" << c.nad;
        EXPECT_FALSE(grid.IsRowShown(grid.RowOf(CVerbBasisGrid::kRowPlateMaterial)));
        // The next pass puts its grid on the same rectangle of the same page, so this window is
        // removed first.
        grid.DestroyWindow();
    }
}

}  // namespace

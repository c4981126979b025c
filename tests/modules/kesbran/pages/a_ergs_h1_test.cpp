// The hanger's results page as a user reads it in the main dialog.
#include "modules/kesbran/pages/a_ergs_h1.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/modules/kesbran/pages/page_fixture.h"

namespace a_ergs_h1_test {
namespace {

TEST_F(ZarnHangerPages, ResultsTreeDrawsTheChosenCaseAndFormatsThePartsValues) {
    OpenWithCases(3);
    ShowResults();
    ASSERT_TRUE(Results().IsWindowVisible());
    CTreeCtrl& tree = Results().m_tree;
    ASSERT_TRUE(driver.SelectPath(tree, "Ergebnisse\\Lastfall 3"));
    EXPECT_EQ(Results().m_nPicture, 12);
    EXPECT_EQ(Results().m_nPictureCase, 3);
    // every entry hidden for a case item
    for (int row = 0; row < Results().m_grid.GetRowCount(); ++row)
        EXPECT_FALSE(Results().m_grid.IsRowShown(row));
    ASSERT_TRUE(driver.SelectPath(tree, "Ergebnisse\\Extremale Ergebnisse\\Schraubenbolzen"));
    CSimpleGrid& grid = Results().m_grid;
    std::size_t bolt = 0;
    for (std::size_t i = 0; i < Hanger().m_boltNames.size(); ++i)
        if (Hanger().m_boltNames[i] == Hanger().m_strBolt) bolt = i;
    EXPECT_EQ(grid.GetItemText(8, 1), Format("%.2lf cm²", Hanger().m_boltAreas[bolt]));
    const int decisive = Hanger().m_mass[10];
    ASSERT_GE(decisive, 0);
    ASSERT_LT(decisive, static_cast<int>(Hanger().m_results.size()));
    EXPECT_EQ(grid.GetItemText(29, 1),
              Format("%.2lf%%", 100 * Hanger().m_results[static_cast<std::size_t>(decisive)].rel_N_Blz));
    // picks while the results are shown change nothing
    ASSERT_TRUE(driver.SelectPath(tree, "Ergebnisse\\Lastfall 3"));
    m_dialog->m_data.OnViewPick(19);
    m_dialog->m_data.OnViewPick(2);
    EXPECT_TRUE(Results().IsWindowVisible());
    EXPECT_TRUE(Hanger().ResultsShown);
}

// The straps' chart shows bending and shear; the grid beside it shows both as well, each of
// the load case that governs it among the decisive values, else of the chosen case.
TEST_F(ZarnHangerPages, StrapShowsItsShearBesideItsBending) {
    OpenWithCases(3);
    const ZVHANDLE root = ZVDOM_GetRootElement(Hanger().GetOwner()->GetDocument());
    ZVHANDLE result = ZVDOM_FindFirstChild(root, "result");
    if (result == 0) result = ZVDOM_AddChildElement(root, "result");
    for (int i = 1; i <= 3; ++i) {
        const std::string name = Format("LF_%d", i);
        ZVHANDLE set = ZVDOM_FindFirstChild(result, name);
        if (set == 0) set = ZVDOM_AddChildElement(result, name);
        ZVDOM_SetDouble(set, "Sigma4", 100.0 + i);
        ZVDOM_SetDouble(set, "relSigma4", 0.5 + 0.1 * i);
        ZVDOM_SetDouble(set, "Schub4", 10.0 + i);
        ZVDOM_SetDouble(set, "relSchub4", 0.01 * i);
    }
    ZVDOM_SetInt(result, "mass12", 1);
    ZVDOM_SetInt(result, "mass17", 3);
    ShowResults();
    CTreeCtrl& tree = Results().m_tree;
    CSimpleGrid& grid = Results().m_grid;
    const struct {
        const char* path;
        const char* sigma;
        const char* bending;
        const char* tau;
        const char* shear;
    } cases[] = {
        {"Ergebnisse\\Extremale Ergebnisse\\Stahllasche", "101.00 N/mm²", "60.00%", "13.00 N/mm²", "3.00%"},
        {"Ergebnisse\\Lastfall 2\\Stahllasche", "102.00 N/mm²", "70.00%", "12.00 N/mm²", "2.00%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(driver.SelectPath(tree, c.path));
        EXPECT_EQ(Results().m_nPicture, 3);
        // rows by entry: Sigma 20, Tau 21, Schub 23, Auslastung 29
        EXPECT_EQ(grid.GetItemText(20, 1), c.sigma);
        EXPECT_EQ(grid.GetItemText(29, 1), c.bending);
        EXPECT_TRUE(grid.IsRowShown(21));
        EXPECT_EQ(grid.GetItemText(21, 1), c.tau);
        EXPECT_TRUE(grid.IsRowShown(23));
        EXPECT_EQ(grid.GetItemText(23, 1), c.shear);
    }
}

TEST_F(ZarnHangerPages, DecisiveCasesBeyondTheListsShowNothingAndDrawNothing) {
    OpenWithCases(1);
    ShowResults();
    ASSERT_TRUE(Results().IsWindowVisible());
    for (int& k : Hanger().m_mass) k = 1000;
    for (int part = CAErgs::kBeamPart; part <= CAErgs::kFastenerPart; ++part) {
        SCOPED_TRACE(part);
        for (int row = 0; row < Results().m_grid.GetRowCount(); ++row) Results().m_grid.ShowRow(row, FALSE);
        Results().ShowPart(part, 0, true);
        EXPECT_EQ(Results().m_nPicture, -1);
        // the bolts' stress area is no case's; every other value stays hidden
        for (int row = 8; row < Results().m_grid.GetRowCount(); ++row) {
            if (part != CAErgs::kBoltPart) {
                EXPECT_FALSE(Results().m_grid.IsRowShown(row)) << row;
            }
        }
    }
    Results().ShowPart(CAErgs::kBeamPart, 7, false);
    EXPECT_EQ(Results().m_nPicture, -1);
}

}  // namespace
}  // namespace a_ergs_h1_test

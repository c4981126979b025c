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

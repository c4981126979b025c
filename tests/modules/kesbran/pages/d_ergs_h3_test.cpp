// The dowel circle's results page as a user reads it in the main dialog.
#include "modules/kesbran/pages/d_ergs_h3.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/modules/kesbran/pages/page_fixture.h"

namespace d_ergs_h3_test {
namespace {

TEST_F(ZarnCirclePages, DesignedNumberIsTakenOverWholeAndClearedOnLeaving) {
    SetData(Open("dowel_circle_h3.zvx"));
    m_dialog->m_data.ReadViewResults();
    Results().ShowWindow(SW_SHOW);
    ASSERT_TRUE(Results().IsWindowVisible());
    // a design of the number whose governing result asks for 7.6 fasteners
    Circle().Nachweis = false;
    Circle().BemAuf = 1;
    ASSERT_FALSE(Circle().m_results.empty());
    ASSERT_FALSE(Circle().m_results[0].dowels.empty());
    Circle().m_results[0].dowels[0].verb.erfn = 7.6;
    Results().ShowWindow(SW_HIDE);
    EXPECT_EQ(Circle().m_group.Anz, 0);
    Results().ShowWindow(SW_SHOW);
    EXPECT_EQ(Circle().m_group.AnzF, 7);
    EXPECT_EQ(Circle().m_group.Anz, 7);
    Results().ShowWindow(SW_HIDE);
    EXPECT_EQ(Circle().m_group.Anz, 0);
    EXPECT_EQ(Circle().m_group.AnzF, 7);
}

}  // namespace
}  // namespace d_ergs_h3_test

/*
 * Runs the fastener layout dialog on a group of twelve and checks the active fasteners, the
 * centroid and the drawn plan. Each test registers its steps with OnModal before RunLayoutDialog
 * opens the dialog, and the steps end with EndDialog so that the modal call returns. The dialog
 * works on the fixture's own group, so its changes can be read there while it is open and after it
 * closes.
 */
#include "modules/kesbran/grids/layout_dlg.h"

#include <cmath>

#include <gtest/gtest.h>

#include "connection/design/verbind.h"
#include "platform/ui/button.h"
#include "tests/modules/kesbran/grids/grid_fixture.h"

namespace {

// A regular group of 3 rows of 4, spacings 8 along and 6 across.
class LayoutTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        group.AnzF = 4;
        group.AnzS = 3;
        group.aup = 8.0;
        group.aus = 6.0;
        group.arp = 10.0;
        group.ars = 5.0;
        group.m_nLayout = 0;
        // The counts are set first, because the total and the active mask follow from them: 4 x 3
        // gives 12 entries.
        group.UpdateCount();
        group.InitActiveFasteners();
    }
    int Active() const { return group.CountActiveFasteners(); }
    // The lines of the centroid's cross in the plan.
    static int CrossLines(const CLayout& dialog) {
        int n = 0;
        for (const GraphObject& o : dialog.m_graph.Objects())
            if (o.op == 3 && o.pen.colour == RGB(192, 64, 64)) ++n;
        return n;
    }
    CVerbind group;
};

TEST_F(LayoutTest, PickingAFastenerSwitchesItAndMovesTheCentroid) {
    ui.OnModal(CLayout::kTemplate, [&](CDialog& d) {
        auto& dialog = static_cast<CLayout&>(d);
        EXPECT_DOUBLE_EQ(dialog.m_ex, 0.0);
        EXPECT_DOUBLE_EQ(dialog.m_ey, 0.0);
        dialog.m_graph.Click(0, 0);  // no fastener there
        // Numbers start at 1 and run along the rows of 4, so 5 is the first of the second row.
        dialog.ToggleFastener(5);
        EXPECT_EQ(Active(), 11);
        // fastener 5 opens the middle row: the centroid moves along it only
        EXPECT_NE(dialog.m_ex, 0.0);
        EXPECT_DOUBLE_EQ(dialog.m_ey, 0.0);
        // ex and ey in steps of 0.01
        EXPECT_NEAR(dialog.m_ex * 100, std::round(dialog.m_ex * 100), 1e-6);
        dialog.ToggleFastener(13);  // beyond the mask: ignored
        dialog.ToggleFastener(0);
        dialog.ToggleFastener(-4);
        EXPECT_EQ(Active(), 11);
        // Fastener 1 is in an outer row, so losing it shifts the centroid across the rows too; the
        // second toggle below brings it back.
        dialog.ToggleFastener(1);
        EXPECT_NE(dialog.m_ey, 0.0);
        EXPECT_EQ(Active(), 10);
        dialog.ToggleFastener(1);
        dialog.EndDialog(IDOK);
    });
    RunLayoutDialog(group, &parent);
    EXPECT_EQ(Active(), 11);
}

TEST_F(LayoutTest, StaggeringTakesTheLastOfEveryOddRowAndGivesItBack) {
    ui.OnModal(CLayout::kTemplate, [&](CDialog& d) {
        auto& dialog = static_cast<CLayout&>(d);
        ui.Click(CUiDriver::Item(dialog.GetSafeHwnd(), CLayout::kStaggered));
        EXPECT_EQ(group.m_nLayout, 2);
        // The mask itself gets shorter, not just one of its flags. Counted from 0, row 1 is the
        // only odd one of the three, so 12 - 1 = 11.
        EXPECT_EQ(group.m_ActiveMask.size(), 11u);
        EXPECT_EQ(Active(), 11);
        ui.Click(CUiDriver::Item(dialog.GetSafeHwnd(), CLayout::kStaggered));
        EXPECT_EQ(group.m_nLayout, 0);
        EXPECT_EQ(group.m_ActiveMask.size(), 12u);
        EXPECT_EQ(Active(), 12);
        dialog.EndDialog(IDOK);
    });
    RunLayoutDialog(group, &parent);
}

TEST_F(LayoutTest, AllOffDrawsNoCentroidAndResetBringsThemBack) {
    ui.OnModal(CLayout::kTemplate, [&](CDialog& d) {
        auto& dialog = static_cast<CLayout&>(d);
        for (int n = 1; n <= 12; ++n) dialog.ToggleFastener(n);
        EXPECT_EQ(Active(), 0);
        EXPECT_EQ(CrossLines(dialog), 0);
        ui.Click(CUiDriver::Item(dialog.GetSafeHwnd(), CLayout::kReset));
        EXPECT_EQ(Active(), 12);
        // The cross is one line in each direction, and it is drawn again as soon as there are
        // active fasteners to take a centroid of.
        EXPECT_EQ(CrossLines(dialog), 2);
        dialog.EndDialog(IDOK);
    });
    RunLayoutDialog(group, &parent);
}

}  // namespace

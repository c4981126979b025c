// The grips of the storey's plan in the preview, used as a person uses them in the input dialog
// and the preview the host makes.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/loads/combinations/lk_data.h"
#include "framework/loads/combinations/lk_resources.h"
#include "framework/position/call_interface.h"
#include "modules/tramvel/shell/holz_dlg.h"
#include "modules/tramvel/shell/tramvel_entries.h"
#include "modules/tramvel/shell/tramvel_preview.h"
#include "platform/gridctrl/grid_cell.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/message_box.h"
#include "platform/ui/styles.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/vistrom/testing/graph_driver.h"
#include "platform/win/format.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/modules/tramvel/storey_pages_fixture.h"
#include "tests/support/build_paths.h"

namespace {

// The drawn objects of the plan that carry the pick id.
std::vector<GraphObject> Carrying(const CPlotarin2D& graph, int id) {
    std::vector<GraphObject> found;
    for (const GraphObject& o : graph.Objects())
        if (o.pickId == id) found.push_back(o);
    return found;
}

TEST_F(StoreyPages, APickedWallShowsItsGripsAndAMovingEndTheRubberBand) {
    Tab(2);
    ASSERT_TRUE(ui.SelectTab(m_preview->m_tab.GetSafeHwnd(), 1));
    CPlotarin2D& plan = m_preview->m_graph2D;
    // beside the storey page the walls are pickable
    ASSERT_FALSE(Carrying(plan, 103).empty());
    EXPECT_EQ(Carrying(plan, 103).front().pickMode, 2);
    EXPECT_TRUE(plan.InputEnabled());
    ui.Click(CUiDriver::Item(*m_preview, CTramvelPreview::kWallChange));
    ASSERT_TRUE(graph.ClickPick(plan, 103));
    ASSERT_EQ(m_preview->m_nChangeState, 1);
    for (const int grip : {1031, 1032}) {
        const std::vector<GraphObject> grips = Carrying(plan, grip);
        ASSERT_EQ(grips.size(), 1u) << grip;
        EXPECT_EQ(grips.front().pickMode, 2);
        EXPECT_EQ(grips.front().pen.colour, 0x4040C0u);
    }
    EXPECT_TRUE(Carrying(plan, 1021).empty());
    // moving ends hides the labels
    const auto labels = std::count_if(plan.Objects().begin(), plan.Objects().end(), [](const GraphObject& o) {
        return std::any_of(o.shapes.begin(), o.shapes.end(),
                           [](const GraphShape& s) { return s.text.find("l=") != std::string::npos; });
    });
    EXPECT_EQ(labels, 0);
    ASSERT_TRUE(graph.ClickPick(plan, 1032));
    EXPECT_EQ(m_preview->m_nChangeState, 3);
    const CHOLZT2_Waende& w = Storey().Wall(3);
    ASSERT_TRUE(plan.RubberBand().has_value());
    EXPECT_DOUBLE_EQ(plan.RubberBand()->line.x1, w.xA.GetValue() * 100);
    EXPECT_DOUBLE_EQ(plan.RubberBand()->line.y2, w.yE.GetValue() * 100);
    // the moving wall is the band, not an outline
    EXPECT_TRUE(Carrying(plan, 103).empty() ||
                std::none_of(Carrying(plan, 103).begin(), Carrying(plan, 103).end(),
                             [](const GraphObject& o) { return o.op == 5; }));
    // away from the storey page the plan takes no picks
    ui.Click(CUiDriver::Item(*m_preview, CTramvelPreview::kWallChange));
    Tab(1);
    m_dialog->m_data.Redraw2D(0);
    ASSERT_FALSE(Carrying(plan, 103).empty());
    EXPECT_EQ(Carrying(plan, 103).front().pickMode, 0);
    EXPECT_FALSE(plan.InputEnabled());
}

}  // namespace

// The roof's notched-support page as a user works it in the main dialog.
#include "modules/kesbran/pages/da_auskl_h8.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/modules/kesbran/pages/page_fixture.h"

namespace da_auskl_h8_test {
namespace {

TEST_F(ZarnDlgHost, RoofPicksBringTheirInputIntoFocus) {
    SetData(Open("roof_h8.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 4));
    auto* page = dynamic_cast<CDaAuskl*>(m_dialog->Page(m_dialog->SlotOnTab(4)));
    ASSERT_NE(page, nullptr);
    struct Case {
        int id;
        CZEVGridCtrl* grid;
        int row;
    };
    const Case cases[] = {
        {75, &page->m_purlin, page->m_purlin.RowOfItem(CGeomBasisGrid::kItemWidth)},
        {71, &page->m_rafter, page->m_rafter.RowOfItem(CGeomBasisGrid::kItemHeight)},
        {73, &page->m_rafter, page->m_rafter.RowOfItem(CGeomBasisGrid::kItemAngle)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        m_dialog->m_data.OnViewPick(c.id);
        int row = -1, col = -1;
        ASSERT_TRUE(c.grid->GetFocusCell(row, col));
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(col, 1);
    }
    // a load value: its column in the focused load row
    page->m_loads.GotoCell(2, 1);
    m_dialog->m_data.OnViewPick(79);
    int row = -1, col = -1;
    ASSERT_TRUE(page->m_loads.GetFocusCell(row, col));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 3);
    // the focused load row is the preview's load case
    EXPECT_EQ(m_dialog->FocusedLoadRow("H8"), 2);
}

}  // namespace
}  // namespace da_auskl_h8_test

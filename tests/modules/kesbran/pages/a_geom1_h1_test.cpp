// The hanger's geometry page as a user works it in the main dialog.
#include "modules/kesbran/pages/a_geom1_h1.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/modules/kesbran/pages/page_fixture.h"

namespace a_geom1_h1_test {
namespace {

TEST_F(ZarnHangerPages, GeometryGridsShowTheSampleAndTakeATypedHeight) {
    const ZVHANDLE document = Open("hanger_h1.zvx");
    SetData(document);
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 2));
    ASSERT_TRUE(Geometry().IsWindowVisible());
    CGeomBasisGrid& beam = Geometry().m_geometry[0];
    const int height = beam.RowOfItem(CGeomBasisGrid::kItemHeight);
    EXPECT_DOUBLE_EQ(beam.GetCDouble(height, 1).GetValue(), Hanger().m_members[0].h.GetValue());
    for (CGeomBasisGrid& grid : Geometry().m_geometry)
        EXPECT_GT(grid.GetRowCount(), 0) << grid.GetMemberCode();
    EXPECT_EQ(Geometry().m_fasteners.GetInt(Geometry().m_fasteners.RowOf(CVerbBasisGrid::kRowAlong), 1),
              Hanger().m_group.AnzF);
    ASSERT_TRUE(cells.TypeIntoCell(beam, height, 1, "24", CellEditEnd::Tab));
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 3));
    GetData(document);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(ZVDOM_FindFirstChild(input, "balken_0"), "h"), 24.0);
}

TEST_F(ZarnHangerPages, APickOnTheGeometryPageFocusesTheGridRow) {
    SetData(Open("hanger_h1.zvx"));
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 2));
    m_dialog->m_data.OnViewPick(9);  // the strap's length
    CGeomBasisGrid& strap = Geometry().m_geometry[3];
    EXPECT_EQ(strap.GetFocusRow(), strap.RowOfItem(CGeomBasisGrid::kItemLength));
    EXPECT_EQ(strap.GetFocusColumn(), 1);
}

}  // namespace
}  // namespace a_geom1_h1_test

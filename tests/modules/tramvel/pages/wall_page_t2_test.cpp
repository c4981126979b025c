// What the storey's construction pages share, used as a person uses it in the input dialog and
// preview the host makes.
#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/loads/combinations/lk_data.h"
#include "framework/loads/combinations/lk_dlg.h"
#include "framework/loads/combinations/lk_resources.h"
#include "framework/loads/import_dialogs/import_dialog_resources.h"
#include "framework/position/call_interface.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/tramvel/shell/tramvel_entries.h"
#include "modules/tramvel/shell/tramvel_preview.h"
#include "platform/gridctrl/grid_cell.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/vistrom/testing/graph_driver.h"
#include "platform/win/format.h"
#include "platform/win/shell.h"
#include "tests/modules/host_dialog_fixture.h"
#include "tests/modules/tramvel/pages/member_pages_fixture.h"
#include "tests/support/build_paths.h"

namespace {

TEST_F(StoreyConstruction, AStoreyWithoutWallsShowsOnlyTheTitleRows) {
    OpenStorey();
    Storey().m_aWaende.resize(1);
    ShowTab(kMaterialTab);
    EXPECT_EQ(MaterialPage().m_grid.GetRowCount(), 1);
    ShowTab(kRibTab);
    EXPECT_EQ(RibPage().m_grid.GetRowCount(), 1);
    // no wall, so no wall is offered a diameter either
    ui.OnMessageBox("Es wurden im Kapitel Geschoss keine", IDOK);
    ShowTab(kFastenerTab);
    EXPECT_EQ(FastenerPage().m_grid.GetRowCount(), 1);
    EXPECT_FALSE(IsWindowEnabled(FastenerPage().m_grid.GetSafeHwnd()));
    EXPECT_EQ(Storey().WallCount(), 0);
}

}  // namespace

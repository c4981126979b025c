// The storey's wall grids on their own, used as a person uses it in the input dialog and preview
// the host makes.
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
#include "modules/tramvel/dialogs/massiv_dlg_t2.h"
#include "modules/tramvel/dialogs/norm_steu_t1.h"
#include "modules/tramvel/dialogs/steu_t2.h"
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

// A wall grid on its own, with no picture to redraw.
class NoWallPicture : public CT2WallGridOwner {
public:
    // The grid cannot be built without an owner; one that does nothing lets the count run without
    // a page or preview.
    void RedrawWall() override {}
};

// The length left after the first field is divided by the middle spacing and a started field
// counts as a whole one: (300 - 62.5) / 62.5 = 3.8 gives 4. No rest gives 0, and a spacing of 0
// makes the whole rest one field. With 1e-300 the quotient exceeds an int, so the count stops at
// INT_MAX.
TEST(StoreyMiddleFields, CountTheFieldsBetweenTheFirstAndTheEnd) {
    struct Case {
        double length, first, middle;
        int count;
    };
    const Case cases[] = {
        {125, 125, 62.5, 0}, {125, 62.5, 62.5, 1}, {300, 62.5, 62.5, 4},
        {300, 62.5, 0, 1},   {300, 0, 62.5, 5},    {300, 62.5, 1e-300, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("%g %g %g", c.length, c.first, c.middle));
        CT2 st;
        // Two records make one wall, because record 0 is a placeholder and walls count from 1.
        st.m_aWaende.resize(2);
        // The length is set directly, without end points, so UpdateWallLengths is not called here.
        st.Wall(1).Laenge = c.length;
        st.Wall(1).al = c.first;
        st.Wall(1).am = c.middle;
        NoWallPicture owner;
        CT2VerbGrid grid(owner);
        grid.SetStorey(&st);
        EXPECT_EQ(grid.CountMiddleFields(1), c.count);
    }
}

}  // namespace

// What both load pages of the storey share: the actions and load cases, used as a person uses it in
// the input dialog and preview the host makes.
#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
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
#include "modules/tramvel/pages/last_h_t2.h"
#include "modules/tramvel/pages/last_t2.h"
#include "modules/tramvel/shell/holz_dlg.h"
#include "modules/tramvel/shell/tramvel_entries.h"
#include "modules/tramvel/shell/tramvel_preview.h"
#include "platform/gridctrl/grid_cell.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/vistrom/testing/graph_driver.h"
#include "platform/win/format.h"
#include "platform/win/shell.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/modules/host_dialog_fixture.h"
#include "tests/modules/tramvel/pages/member_pages_fixture.h"
#include "tests/modules/tramvel/storey_pages_fixture.h"
#include "tests/support/build_paths.h"

namespace {

// The storey's actions dialog from both load pages: the last action deleted, then Cancel or
// OK pressed.
TEST_F(HolzDlgHost, TheStoreysActionsDialogKeepsTheActionsOnCancelAndTakesTheEditOnOk) {
    struct Case {
        int tab;
        int button;
    };
    const Case cases[] = {{6, CT2Last::kActionsButton}, {7, CT2LastH::kActionsButton}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        SetData(Open("storey_t2.zvx"));
        ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), c.tab));
        ExpectActionsDialogCancelKeepsAndOkTakes(ui, cells, m_dialog->m_data.m_lkData, [&] {
            ui.Click(CUiDriver::Item(*m_dialog->Page(m_dialog->SlotOnTab(c.tab)), c.button));
        });
    }
}

TEST_F(StoreyPages, TheActionsOfEitherLoadPageListEachLoadCaseOnceWithItsFirstLoadsAction) {
    for (const int tab : {6, 7}) {
        SCOPED_TRACE(tab);
        CT2& st = Storey();
        Tab(2);
        // a panel load and a global load share load case 3, the panel load's action first
        for (CHOLZT2_Last1Type& l : st.m_aLasten) l.Lastfall = 1;
        for (CHOLZT2_Last2Type& l : st.m_aLastenH) l.Lastfall = 1;
        st.m_aLasten[1].Lastfall = 3;
        st.m_aLasten[1].einwirkung = 2;
        st.m_aLastenH[0].Lastfall = 3;
        st.m_aLastenH[0].einwirkung = 1;
        Tab(tab);
        CWnd& page = *m_dialog->Page(tab == 6 ? 13 : 14);
        ASSERT_TRUE(page.IsWindowVisible());
        bool opened = false;
        ui.OnModal(kLKDlgTemplate, [&](CDialog&) {
            opened = true;
            ui.Key(VK_ESCAPE);
        });
        ui.Click(CUiDriver::FindByText(page.GetSafeHwnd(), "Einwirkungen definieren"));
        EXPECT_TRUE(opened);
        const std::vector<CLKData::LK_LastfallType>& cases = m_dialog->m_data.m_lkData.m_aLastfaelle;
        ASSERT_EQ(cases.size(), 2u);
        EXPECT_EQ(cases[0].lf, 1);
        EXPECT_EQ(cases[1].lf, 3);
        EXPECT_EQ(cases[1].einw, 2);
    }
}

}  // namespace

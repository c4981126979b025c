// The wall panel's results page: the tree of its combinations and checks, used as a person uses it
// in the input dialog and preview the host makes.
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
#include "modules/tramvel/dialogs/norm_steu_t1.h"
#include "modules/tramvel/pages/ergs_t1.h"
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

CT1Ergs& PanelResults(CHolzDlg& dialog) {
    return *static_cast<CT1Ergs*>(dialog.Page(7));
}

// Results of three combinations set out by hand: the second is no design situation of the
// ultimate limit state and gets no item, the numbers of the others count it all the same.
class PanelResultsPage : public HolzDlgHost {
protected:
    void SetUp() override {
        HolzDlgHost::SetUp();
        SetData(Open("wall_panel.zvx"));
        CT1& p = m_dialog->m_data.m_T1;
        p.Rippen = 2;
        p.m_aErgs.assign(3, CHOLZT12_Ergs{});
        p.m_aSNLK.assign(3, CT1::HOLZT1_SN{});
        const char* situations[] = {"Ed", "Ed,perm", "Ed,A"};
        for (int c = 0; c < 3; ++c) {
            p.m_aSNLK[static_cast<std::size_t>(c)].art = situations[c];
            // every value names its combination and key: 100 c + key / 1000
            for (int key = 2; key < 112; ++key)
                p.m_aErgs[static_cast<std::size_t>(c)][key] = 100 * c + key / 1000.0;
            p.m_aErgs[static_cast<std::size_t>(c)][58] = 0.2 + 0.1 * c;
            p.m_aErgs[static_cast<std::size_t>(c)][59] = 0.1;
        }
        for (const int key : CT1::kDecisiveKeys) p.Decisive(key) = 2;
        p.Decisive(80) = 0;  // the vertical shear of planking 1 governs in the first
        m_dialog->Page(2)->ShowWindow(SW_HIDE);
        PanelResults(*m_dialog).ShowWindow(SW_SHOW);
    }
    CT1Ergs& Page() { return PanelResults(*m_dialog); }
    // The rows shown and their values.
    std::vector<std::pair<int, std::string>> Shown() {
        std::vector<std::pair<int, std::string>> rows;
        for (int row = 0; row < CT1Ergs::kRows; ++row)
            if (Page().m_grid.IsRowShown(row)) rows.emplace_back(row, Page().m_grid.GetItemText(row, 1));
        return rows;
    }
};

TEST_F(PanelResultsPage, TheTreeNamesTheCombinationsOfTheUltimateLimitStateByTheirNumber) {
    const Texts paths = CUiDriver::TreePaths(Page().m_tree.GetSafeHwnd());
    for (const char* path :
         {"Ergebnisse\\Extremale Ergebnisse\\Knicken der Rippen",
          "Ergebnisse\\Extremale Ergebnisse\\Querpressung Mittelrippen",
          "Ergebnisse\\Kollektiv 1\\Beplankung horizontal", "Ergebnisse\\Kollektiv 3\\Zug in den Rippen"})
        EXPECT_NE(std::find(paths.begin(), paths.end(), path), paths.end()) << path;
    for (const std::string& path : paths) EXPECT_EQ(path.find("Kollektiv 2"), std::string::npos) << path;
    EXPECT_TRUE(m_dialog->m_data.m_T1.bShowChart);
    // the middle ribs' item is named by their number; a panel without has none
    m_dialog->m_data.m_T1.Rippen = 0;
    m_dialog->Page(7)->ShowWindow(SW_HIDE);
    EXPECT_FALSE(m_dialog->m_data.m_T1.bShowChart);
    Page().ShowWindow(SW_SHOW);
    for (const std::string& path : CUiDriver::TreePaths(Page().m_tree.GetSafeHwnd()))
        EXPECT_EQ(path.find("Querpressung Mittel"), std::string::npos) << path;
}

TEST_F(PanelResultsPage, AnItemShowsTheRowsAndValuesOfItsCheck) {
    using Rows = std::vector<std::pair<int, std::string>>;
    struct Case {
        const char* path;
        Rows rows;
    };
    const Case cases[] = {
        // shares of the vertical load, both sides planked: 1 - 0.4 - 0.1, 0.4, 0.1
        {"Ergebnisse\\Kollektiv 3", {{0, ""}, {1, "50.00%"}, {3, "40.00%"}, {4, "10.00%"}}},
        {"Ergebnisse\\Extremale Ergebnisse", {}},
        // under the extremes each value comes from its governing combination (here the third)
        {"Ergebnisse\\Extremale Ergebnisse\\Knicken der Rippen",
         {{5, ""}, {6, "200.02 kN"}, {7, "200.03 kN"}, {8, "200.02"}, {9, "200.03"}}},
        {"Ergebnisse\\Kollektiv 1\\Zug in den Rippen", {{10, ""}, {11, "0.01 N/mm²"}}},
        // two middle ribs: the group's title for more than one
        {"Ergebnisse\\Kollektiv 1\\Querpressung Mittelrippen", {{16, ""}, {17, "0.01"}, {18, "0.01 cm²"}}},
        // planking 1 governed by the first combination, planking 2 by the third; N/m
        {"Ergebnisse\\Extremale Ergebnisse\\Beplankung vertikal",
         {{19, ""}, {20, "52.00 N/m"}, {21, "48.00 N/m"}, {22, "200053.00 N/m"}, {23, "200049.00 N/m"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(ui.SelectPath(Page().m_tree.GetSafeHwnd(), c.path));
        EXPECT_EQ(Shown(), c.rows);
    }
}

TEST_F(PanelResultsPage, EscapeAndEnterOnTheTreeCloseNothing) {
    PressEnterAndEscape(ui, *m_dialog, 7, CT1Ergs::kTree);
    EXPECT_TRUE(m_dialog->m_data.m_T1.bShowChart);
}

TEST_F(PanelResultsPage, AnItemOfResultsNoLongerHeldShowsNothingInsteadOfReadingPastThem) {
    CT1& p = m_dialog->m_data.m_T1;
    ASSERT_TRUE(ui.SelectPath(Page().m_tree.GetSafeHwnd(), "Ergebnisse\\Kollektiv 1"));
    p.m_aErgs.resize(1);
    p.Decisive(78) = 5;  // a stored decisive index beyond the results
    for (const char* path : {"Ergebnisse\\Kollektiv 3\\Knicken der Rippen", "Ergebnisse\\Kollektiv 3",
                             "Ergebnisse\\Extremale Ergebnisse\\Knicken der Rippen"}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(ui.SelectPath(Page().m_tree.GetSafeHwnd(), path));
        EXPECT_TRUE(Shown().empty());
    }
    // the preview's sketch with the chart of the extremes draws what it can
    EXPECT_NO_THROW(p.DrawSystem());
    // one planked side: the share of the one planking
    p.Seiten = 0;
    ASSERT_TRUE(ui.SelectPath(Page().m_tree.GetSafeHwnd(), "Ergebnisse\\Kollektiv 1"));
    EXPECT_EQ(Shown(), (std::vector<std::pair<int, std::string>>{{0, ""}, {1, "80.00%"}, {2, "20.00%"}}));
}

}  // namespace

// The storey page: the walls' grid, a wall added in its last row, solid walls, used as a person
// uses it in the input dialog and preview the host makes.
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
#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "modules/tramvel/pages/gesch_t2.h"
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

// Whether the storey's input check refuses a solid wall without material (message 121).
bool LacksSolidMaterial(CT2& storey) {
    CPlauCtrlV2 list;
    storey.CheckPlausibility(list);
    for (int i = 0; i < list.GetMessageCount(); ++i)
        if (list.GetMessage(i).strText == storey.GetMessage(121)) return true;
    return false;
}

TEST_F(StoreyTools, AValueInTheLastWallRowAddsAWall) {
    const int walls = Storey().WallCount();
    ASSERT_TRUE(cells.TypeIntoCell(Walls(), walls, CT2GeschGrid::kXE, "0"));
    EXPECT_EQ(Storey().WallCount(), walls);
    ASSERT_TRUE(cells.TypeIntoCell(Walls(), walls, CT2GeschGrid::kXE, "4,5"));
    EXPECT_EQ(Storey().WallCount(), walls + 1);
    EXPECT_DOUBLE_EQ(Storey().Wall(walls).xE.GetValue(), 4.5);
    // leaving the page removes the wall never placed
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 0));
    EXPECT_EQ(Storey().WallCount(), walls);
}

TEST_F(StoreyTools, TheMaterialButtonOfASolidWallAsksBeforeItsLoadsGo) {
    enum class Answer { kNone, kNo, kYes };
    struct Case {
        const char* name;
        bool defined;   // wall 1 solid with normal concrete C30/37 and without loads before
        Answer answer;  // to the question (none: not asked)
        bool ok;        // the dialog closed by OK after concrete C20/25 was chosen; else masonry, no OK
        bool opened;
        int massiv, def, art, mat, loads;
        double modulus;
    };
    const Case cases[] = {
        {"no keeps the loads and makes a timber wall again", false, Answer::kNo, true, false, 0, 0, 0, 0, 2,
         0},
        {"yes deletes the wall's loads and OK defines the wall", false, Answer::kYes, true, true, 1, 1, 1, 0,
         0, 30000},
        {"a wall without loads is not asked about; a run not ended by OK keeps the definition", true,
         Answer::kNone, false, true, 1, 1, 1, 2, 0, 33000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetData(Open("storey_t2.zvx"));
        ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
        CT2& st = Storey();
        const auto onWall1 = [&] {
            return std::count_if(st.m_aLasten.begin(), st.m_aLasten.end(),
                                 [](const CHOLZT2_Last1Type& l) { return l.Tafel == 0; });
        };
        const std::size_t others = st.m_aLasten.size() - static_cast<std::size_t>(onWall1());
        if (c.defined) {
            std::erase_if(st.m_aLasten, [](const CHOLZT2_Last1Type& l) { return l.Tafel == 0; });
            CHOLZT2_Waende& w = st.Wall(1);
            w.Massiv = w.MassivDef = w.MassivArt = 1;
            w.MassivMat = 2;
            w.EModul = 33000.0;
            Walls().UpdateGridData(FALSE);
        } else {
            ASSERT_EQ(onWall1(), 2);
            cells.ToggleCheckCell(Walls(), 1, CT2GeschGrid::kMassiv);
            EXPECT_EQ(st.Wall(1).Massiv, 1);
            EXPECT_EQ(st.Wall(1).MassivDef, 0);
            EXPECT_EQ(onWall1(), 2);  // ticking alone keeps the loads
            EXPECT_TRUE(LacksSolidMaterial(st));
        }
        EXPECT_EQ(Walls().GetButtonText(1, CT2GeschGrid::kFeuchte), "Materialdefinition");
        std::vector<std::string> asked;
        MessageBoxHandler previous = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
            asked.push_back(r.text);
            return c.answer == Answer::kYes ? IDYES : IDNO;
        });
        bool opened = false;
        // (a script no dialog takes would wait for the next case's dialog)
        if (c.opened)
            ui.OnModal(kT2MassivTemplate, [&](CDialog& d) {
                opened = true;
                auto& grid = static_cast<CT2MassivDlg&>(d).m_grid;
                ASSERT_TRUE(cells.ChooseCellOption(grid, CT2MassivGrid::kKind, 1,
                                                   c.ok ? "Normalbeton" : "Mauerwerk"));
                if (c.ok) ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
            });
        const auto solidDialogs = [&] {
            return std::count_if(ui.Log().begin(), ui.Log().end(), [](const UiEvent& e) {
                return e.kind == UiEventKind::Modal && e.caption == "CT2MassivDlg";
            });
        };
        const auto dialogsBefore = solidDialogs();
        cells.PressCellButton(Walls(), 1, CT2GeschGrid::kFeuchte);
        SetMessageBoxHandler(std::move(previous));
        EXPECT_EQ(solidDialogs() - dialogsBefore, c.opened ? 1 : 0);
        const std::vector<std::string> question{
            "Die auf diese Wand aufgebrachten Lasten werden gelöscht. Wollen Sie fortfahren?"};
        EXPECT_EQ(asked, c.answer == Answer::kNone ? std::vector<std::string>{} : question);
        EXPECT_EQ(opened, c.opened);
        const CHOLZT2_Waende& w = st.Wall(1);
        EXPECT_EQ(w.Massiv, c.massiv);
        EXPECT_EQ(Walls().GetCheck(1, CT2GeschGrid::kMassiv), c.massiv);
        EXPECT_EQ(w.MassivDef, c.def);
        EXPECT_EQ(w.MassivArt, c.art);
        EXPECT_EQ(w.MassivMat, c.mat);
        EXPECT_DOUBLE_EQ(w.EModul.GetValue(), c.modulus);
        EXPECT_EQ(onWall1(), c.loads);
        EXPECT_EQ(st.m_aLasten.size(), others + static_cast<std::size_t>(c.loads));
        if (c.massiv == 0) {
            // the service classes are back, the wall's own selected
            EXPECT_EQ(Walls().GetButtonText(1, CT2GeschGrid::kFeuchte), "");
            EXPECT_EQ(Walls().GetChoiceIndex(1, CT2GeschGrid::kFeuchte), w.Feuchte);
        }
        EXPECT_FALSE(LacksSolidMaterial(st));
    }
}

}  // namespace

// The storey's control dialogs as a user answers them: walls switched off, the document
// switches of each mode, and one rib width or spacing for every wall.
#include "modules/tramvel/dialogs/steu_t2.h"

#include <gtest/gtest.h>

#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/ui_driver.h"
#include "tests/connection/design/design_fixture.h"

namespace {

using StoreyDlgTitles = std::vector<std::string>;

StoreyDlgTitles StoreyDlgShown(CSimpleGrid& grid) {
    StoreyDlgTitles titles;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        if (grid.GetRowHeight(row) > 0) titles.push_back(grid.GetItemText(row, 0));
    return titles;
}

class T2SteuTest : public ShippedMaterials {
protected:
    // A storey of `walls` walls, all switched on.
    static void Walls(CT2& storey, int walls) {
        storey.m_aWaende.assign(static_cast<std::size_t>(walls) + 1, CHOLZT2_Waende{});
    }
    CUiDriver ui;
    CGridDriver cells{ui};
};

TEST_F(T2SteuTest, AWallUncheckedAndClosedWithEscapeIsSwitchedOff) {
    struct Case {
        const char* name;
        int walls;
        bool escape;
        StoreyDlgTitles rows;
    };
    const Case cases[] = {
        {"Escape", 3, true, {"Wand 1", "Wand 2", "Wand 3"}},
        {"OK", 3, false, {"Wand 1", "Wand 2", "Wand 3"}},
        {"no walls", 0, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CT2 storey;
        Walls(storey, c.walls);
        CT2AktivSteu dlg;
        dlg.m_pT2 = &storey;
        StoreyDlgTitles rows;
        std::string title, caption;
        ui.OnModal(kT1AusSteuTemplate, [&](CDialog& d) {
            auto& grid = static_cast<CT2AktivSteu&>(d).m_grid;
            rows = StoreyDlgShown(grid);
            title = grid.GetHeaderGrid().GetItemText(0, 0);
            caption = GetWindowText(d.m_hWnd);
            if (c.walls >= 2) cells.ToggleCheckCell(grid, 1, 1);  // "Wand 2"
            if (c.escape)
                ui.Key(VK_ESCAPE);
            else
                ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
        });
        EXPECT_EQ(dlg.DoModal(), c.escape ? IDCANCEL : IDOK);
        EXPECT_EQ(rows, c.rows);
        // (the grid's header band needs a row to stand on)
        if (c.walls > 0) {
            EXPECT_EQ(title, "Aktive Wände");
        }
        EXPECT_EQ(caption, "Wandsteuerung");
        for (int wall = 1; wall <= c.walls; ++wall)
            EXPECT_EQ(storey.Wall(wall).aktiv, wall == 2 ? 0 : 1) << wall;
    }
}

TEST_F(T2SteuTest, TheOutputControlShowsTheSwitchesOfItsMode) {
    struct Case {
        int mode;
        StoreyDlgTitles rows;
    };
    const Case cases[] = {
        {CT2AusSteu::kNumeric,
         {"System", "Querschnitte", "Materialien", "Materialkennwerte", "Verbindungsmittel", "Belastungen",
          "Kombinationsregeln", "Nachweise"}},
        {CT2AusSteu::kGraphic, {"System gesamt", "System Einzelwände", "Auslastungen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CT2 storey;
        CT2AusSteu dlg;
        dlg.m_pT2 = &storey;
        dlg.m_nMode = c.mode;
        StoreyDlgTitles rows;
        ui.OnModal(kT1AusSteuTemplate, [&](CDialog& d) {
            auto& grid = static_cast<CT2AusSteu&>(d).m_grid;
            rows = StoreyDlgShown(grid);
            // the first row of the mode off
            cells.ToggleCheckCell(grid, c.mode == CT2AusSteu::kNumeric ? 0 : 8, 1);
            ui.Key(VK_ESCAPE);
        });
        dlg.DoModal();
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(c.mode == CT2AusSteu::kNumeric ? storey.Sys : storey.SysG, 0);
        EXPECT_EQ(c.mode == CT2AusSteu::kNumeric ? storey.SysG : storey.Sys, 1);
    }
}

TEST_F(T2SteuTest, TheWidthDialogOpensWithTenAndKeepsAFormula) {
    struct Case {
        int mode;
        const char* title;
        const char* row;
        bool ok;
    };
    const Case cases[] = {
        {CT2BreitenDlg::kRibWidth, "Alle Rippen", "Breite", true},
        {CT2BreitenDlg::kSpacing, "Alle Verbindungsmittel", "Abstand", true},
        {CT2BreitenDlg::kRibWidth, "Alle Rippen", "Breite", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        CT2BreitenDlg dlg;
        dlg.SetMode(c.mode);
        std::string title, row, shown;
        ui.OnModal(kT2BreitenTemplate, [&](CDialog& d) {
            auto& grid = static_cast<CT2BreitenDlg&>(d).m_grid;
            title = grid.GetHeaderGrid().GetItemText(0, 0);
            row = grid.GetItemText(0, 0);
            shown = grid.GetItemText(0, 1);
            ASSERT_TRUE(cells.TypeIntoCell(grid, 0, 1, "6+2"));
            ui.Click(CUiDriver::Item(d.m_hWnd, c.ok ? IDOK : IDCANCEL));
        });
        EXPECT_EQ(dlg.DoModal(), c.ok ? IDOK : IDCANCEL);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(shown, "10.0 cm");
        // the caller copies the value on OK only; it holds what was typed, formula and all
        if (c.ok) {
            EXPECT_DOUBLE_EQ(dlg.Value().GetValue(), 8.0);
            EXPECT_EQ(dlg.Value().GetText(), "6+2");
        }
    }
}

}  // namespace

// The wall panel's document switches: the numeric chapters or the pictures by mode, stored
// into the panel's switches when the dialog is hidden or confirmed.
#include "modules/tramvel/dialogs/aus_steu_t1.h"

#include <gtest/gtest.h>

#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/testing/ui_driver.h"
#include "tests/connection/design/design_fixture.h"

namespace {

using Titles = std::vector<std::string>;

// The titles of the rows shown.
Titles Shown(CSimpleGrid& grid) {
    Titles titles;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        if (grid.GetRowHeight(row) > 0) titles.push_back(grid.GetItemText(row, 0));
    return titles;
}

class T1AusSteuTest : public ShippedMaterials {
protected:
    CUiDriver ui;
    CGridDriver cells{ui};
};

struct Case {
    int mode;
    Titles rows;
    const char* header;
};

const Case kCases[] = {
    {CT1AusSteu::kNumeric,
     {"System", "Belastungen", "Eigengewicht detailliert", "Material", "Querschnitt", "Kombinationsregeln",
      "Nachweise"},
     "Numerische Ausgabe"},
    {CT1AusSteu::kGraphic, {"System", "Auslastungen", "Grafik Verbindungsmittel"}, "Grafische Ausgabe"},
};

TEST_F(T1AusSteuTest, ShowsTheRowsOfItsMode) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.header);
        CT1 panel;
        CT1AusSteu dlg;
        dlg.m_pT1 = &panel;
        dlg.m_nMode = c.mode;
        dlg.m_nKind = 1;
        Titles rows;
        std::string header, caption;
        ui.OnModal(kT1AusSteuTemplate, [&](CDialog& d) {
            auto& grid = static_cast<CT1AusSteu&>(d).m_grid;
            rows = Shown(grid);
            header = grid.GetHeaderGrid().GetItemText(0, 0);
            caption = GetWindowText(d.m_hWnd);
            ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(header, c.header);
        EXPECT_EQ(caption, "Ausgabesteuerung");
    }
}

TEST_F(T1AusSteuTest, TheGraphicSystemRowSwitchesThePictureNotTheChapter) {
    CT1 panel;
    panel.Sys = 1;
    panel.SysG = 1;
    panel.VM = 1;
    CT1AusSteu dlg;
    dlg.m_pT1 = &panel;
    dlg.m_nMode = CT1AusSteu::kGraphic;
    dlg.m_nKind = 1;
    ui.OnModal(kT1AusSteuTemplate, [&](CDialog& d) {
        auto& grid = static_cast<CT1AusSteu&>(d).m_grid;
        cells.ToggleCheckCell(grid, 7, 1);  // "System" of the pictures
        cells.ToggleCheckCell(grid, 9, 1);  // "Grafik Verbindungsmittel"
        ui.Key(VK_ESCAPE);
    });
    dlg.DoModal();
    EXPECT_EQ(panel.Sys, 1);
    EXPECT_EQ(panel.SysG, 0);
    EXPECT_EQ(panel.VM, 0);
}

TEST_F(T1AusSteuTest, AnotherKindGetsNoRows) {
    CT1 panel;
    CT1AusSteu dlg;
    dlg.m_pT1 = &panel;
    dlg.m_nKind = 2;
    int rows = -1;
    ui.OnModal(kT1AusSteuTemplate, [&](CDialog& d) {
        rows = static_cast<CT1AusSteu&>(d).m_grid.GetRowCount();
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(rows, 0);
}

}  // namespace

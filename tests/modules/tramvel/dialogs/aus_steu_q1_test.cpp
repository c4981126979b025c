// The output options of a composite section: the rows of each mode, and that OK in graphic
// mode leaves the numeric options as they were.
#include "modules/tramvel/dialogs/aus_steu_q1.h"

#include <gtest/gtest.h>

#include "modules/tramvel/composite/ch1.h"
#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/testing/ui_driver.h"
#include "tests/connection/design/design_fixture.h"

namespace {

// A row that the mode hides stays in the grid with height 0, so the height decides what is listed,
// and row numbers go on counting hidden rows.
std::vector<std::string> ShownRows(CSimpleGrid& grid) {
    std::vector<std::string> titles;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        if (grid.GetRowHeight(row) > 0) titles.push_back(grid.GetItemText(row, 0));
    return titles;
}

class H1AusSteuTest : public ShippedMaterials {
protected:
    // Must be declared before cells, which is constructed from it; members are initialised in the
    // order of their declaration.
    CUiDriver ui;
    CGridDriver cells{ui};
};

TEST_F(H1AusSteuTest, EachModeShowsItsRows) {
    struct ModeCase {
        int mode;
        std::vector<std::string> rows;
    };
    const ModeCase cases[] = {
        {CH1AusSteu::kNumeric,
         {"Querschnittsgeometrie", "Materialkennwerte", "Schnittgrößen", "Einheitsspannungen",
          "Nachweise Verbindungsmittel", "Auslastungen"}},
        {CH1AusSteu::kGraphic,
         {"Querschnittsgeometrie", "Einheitsspannungen", "Spannungsverlauf", "Auslastungen"}},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.mode);
        CH1 section;
        CH1AusSteu dlg;
        dlg.m_pH1 = &section;
        dlg.m_nMode = c.mode;
        std::vector<std::string> rows;
        // The handler is registered before DoModal, which returns only once the dialog is closed.
        // The rows are copied inside it, while the grid is on screen, and the click on OK ends the
        // dialog.
        ui.OnModal(kT1AusSteuTemplate, [&](CDialog& d) {
            rows = ShownRows(static_cast<CH1AusSteu&>(d).m_grid);
            ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(H1AusSteuTest, GraphicModeChangesOnlyThePictures) {
    CH1 section;
    // Each group starts with one option on and one off, so overwriting the numeric pair with a
    // single value, or with the picture flags after the toggles, would show.
    section.bNumGeometrie = 1;
    section.bNumAuslastungen = 0;
    section.bGrafGeometrie = 1;
    section.bGrafAuslastungen = 0;
    CH1AusSteu dlg;
    dlg.m_pH1 = &section;
    dlg.m_nMode = CH1AusSteu::kGraphic;
    ui.OnModal(kT1AusSteuTemplate, [&](CDialog& d) {
        auto& grid = static_cast<CH1AusSteu&>(d).m_grid;
        // The six numeric rows, 0 to 5, are hidden in this mode but still counted, so the four
        // picture rows are 6 to 9.
        cells.ToggleCheckCell(grid, 6, 1);  // the picture of the geometry
        cells.ToggleCheckCell(grid, 9, 1);  // the picture of the utilisations
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    dlg.DoModal();
    EXPECT_EQ(section.bGrafGeometrie, 0);
    EXPECT_EQ(section.bGrafAuslastungen, 1);
    EXPECT_EQ(section.bNumGeometrie, 1);
    EXPECT_EQ(section.bNumAuslastungen, 0);
}

}  // namespace

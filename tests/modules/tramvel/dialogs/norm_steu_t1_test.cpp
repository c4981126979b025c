// The code control values of the member positions: the rows of each mode, the moisture list
// by code, the values stored when the dialog is hidden or confirmed, and typed values that
// no list entry or limit stands for left as they were.
#include "modules/tramvel/dialogs/norm_steu_t1.h"

#include <gtest/gtest.h>

#include "modules/tramvel/composite/ch1.h"
#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "modules/tramvel/wall_panel/ct1.h"
#include "platform/gridctrl/grid_cell.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/testing/ui_driver.h"
#include "tests/connection/design/design_fixture.h"

namespace {

using Titles = std::vector<std::string>;

const char* const kMoisture = "Holzfeuchte";
const char* const kServiceDeflection = "Verformungsnachweis im Grenzzustand der Gebrauchtauglichkeit";
const char* const kUltimateDeflection = "Verformungsnachweis im Grenzzustand der Tragfähigkeit";
const char* const kServiceLimit = "Zulässige Verformung im Grenzzustand der Gebrauchtauglichkeit: 1/";
const char* const kUltimateLimit = "Zulässige Verformung im Grenzzustand der Tragfähigkeit: 1/";
const char* const kCombined = "Kombinierte Beanspruchung der Beplankungen";
const Titles kServiceClasses = {"Nutzungsklasse 1", "Nutzungsklasse 2", "Nutzungsklasse 3"};
const Titles kMoistureClasses = {"Feuchteklasse 1", "Feuchteklasse 2", "Feuchteklasse 3"};

Titles RowTitles(CSimpleGrid& grid) {
    Titles titles;
    for (int row = 0; row < grid.GetRowCount(); ++row) titles.push_back(grid.GetItemText(row, 0));
    return titles;
}
int RowOf(CSimpleGrid& grid, const std::string& title) {
    for (int row = 0; row < grid.GetRowCount(); ++row)
        if (grid.GetItemText(row, 0) == title) return row;
    return -1;
}
Titles Options(CSimpleGrid& grid, int row) {
    auto* cell = dynamic_cast<CGridCellCombo*>(grid.GetCell(row, 1));
    return cell ? cell->GetOptions() : Titles{};
}

class T1NormSteuTest : public ShippedMaterials {
protected:
    // Runs the dialog with `act` on its grid, then closes it with OK.
    template <class Act>
    void Run(CT1NormSteu& dlg, Act act) {
        ui.OnModal(kT1NormSteuTemplate, [&](CDialog& d) {
            act(static_cast<CT1NormSteu&>(d).m_grid);
            ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    CUiDriver ui;
    CGridDriver cells{ui};
};

struct SectionCase {
    int norm;
    Titles rows;
    Titles moisture;
};

const SectionCase kSectionCases[] = {
    {1, {kMoisture, "Berechnung für den", "Rechenverfahren"}, kServiceClasses},
    {2, {kMoisture, "Berechnung für den"}, kServiceClasses},
    {3, {kMoisture, "Berechnung für den"}, kMoistureClasses},
    {0, {kMoisture, "Berechnung für den"}, {}},
};

TEST_F(T1NormSteuTest, CompositeSectionRowsFollowTheCode) {
    for (const SectionCase& c : kSectionCases) {
        SCOPED_TRACE(c.norm);
        CH1 section;
        section.Norm = c.norm;
        CT1NormSteu dlg;
        dlg.m_pH1 = &section;
        dlg.m_nMode = CT1NormSteu::kSection;
        Titles rows, moisture, states;
        Run(dlg, [&](CSimpleGrid& grid) {
            rows = RowTitles(grid);
            moisture = Options(grid, 0);
            states = Options(grid, 1);
        });
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(moisture, c.moisture);
        EXPECT_EQ(states, (Titles{"Anfangszustand", "Endzustand"}));
    }
}

TEST_F(T1NormSteuTest, CompositeSectionStoresItsChoices) {
    CH1 section;
    section.Norm = 1;
    section.Feuchte = 0;
    section.m_Zustand = 0;
    section.Verfahren = 1;
    CT1NormSteu dlg;
    dlg.m_pH1 = &section;
    Run(dlg, [&](CSimpleGrid& grid) {
        ASSERT_TRUE(cells.ChooseCellOption(grid, 0, 1, 1));
        ASSERT_TRUE(cells.ChooseCellOption(grid, 1, 1, 1));
        ASSERT_TRUE(cells.ChooseCellOption(grid, 2, 1, 0));
    });
    EXPECT_EQ(section.Feuchte, 1);
    EXPECT_EQ(section.m_Zustand, 1);
    EXPECT_EQ(section.Verfahren, 0);
}

TEST_F(T1NormSteuTest, ACodeWithoutMoistureListKeepsTheMoistureIndex) {
    CH1 section;
    section.Norm = 0;
    section.Feuchte = 2;
    CT1NormSteu dlg;
    dlg.m_pH1 = &section;
    Run(dlg, [](CSimpleGrid&) {});
    EXPECT_EQ(section.Feuchte, 2);  // not -1
}

TEST_F(T1NormSteuTest, WallPanelRowsAndValues) {
    CT1 panel;
    panel.Norm = 3;
    panel.Feuchte = 1;
    panel.VerG = 1;
    panel.VerT = 0;
    panel.ZVerG = 150;
    panel.ZVerT = 100;
    panel.KoV = 3;
    CT1NormSteu dlg;
    dlg.m_pT1 = &panel;
    dlg.m_nMode = CT1NormSteu::kPanel;
    Titles rows, moisture, rules;
    std::string limit, caption;
    ui.OnModal(kT1NormSteuTemplate, [&](CDialog& d) {
        auto& grid = static_cast<CT1NormSteu&>(d).m_grid;
        rows = RowTitles(grid);
        moisture = Options(grid, RowOf(grid, kMoisture));
        rules = Options(grid, RowOf(grid, kCombined));
        limit = grid.GetItemText(RowOf(grid, kServiceLimit), 1);
        caption = GetWindowText(d.m_hWnd);
        EXPECT_EQ(grid.GetItemText(RowOf(grid, kMoisture), 1), "Feuchteklasse 2");
        EXPECT_EQ(grid.GetItemText(RowOf(grid, kCombined), 1), "größere Auslastung max. 70%");
        cells.ToggleCheckCell(grid, RowOf(grid, kUltimateDeflection), 1);
        ASSERT_TRUE(cells.TypeIntoCell(grid, RowOf(grid, kServiceLimit), 1, "300"));
        ASSERT_TRUE(cells.ChooseCellOption(grid, RowOf(grid, kCombined), 1, 1));
        cells.ClickCell(grid, RowOf(grid, kMoisture), 0);
        ui.Key(VK_ESCAPE);  // hiding stores as OK does
    });
    dlg.DoModal();
    EXPECT_EQ(rows, (Titles{kMoisture, kServiceDeflection, kUltimateDeflection, kServiceLimit, kUltimateLimit,
                            kCombined}));
    EXPECT_EQ(moisture, kMoistureClasses);
    EXPECT_EQ(rules, (Titles{"nicht führen", "lineare Überlagerung", "quadratische Überlagerung",
                             "größere Auslastung max. 70%"}));
    EXPECT_EQ(limit, "150");
    EXPECT_EQ(caption, "Normsteuerwerte");
    EXPECT_EQ(panel.VerT, 1);
    EXPECT_EQ(panel.ZVerG, 300);
    EXPECT_EQ(panel.KoV, 1);
}

TEST_F(T1NormSteuTest, ADeflectionLimitBelowOneIsNotTaken) {
    for (const char* typed : {"0", "-20", "abc"}) {
        SCOPED_TRACE(typed);
        CT1 panel;
        panel.ZVerG = 150;
        CT1NormSteu dlg;
        dlg.m_pT1 = &panel;
        dlg.m_nMode = CT1NormSteu::kPanel;
        Run(dlg, [&](CSimpleGrid& grid) { cells.TypeIntoCell(grid, RowOf(grid, kServiceLimit), 1, typed); });
        EXPECT_EQ(panel.ZVerG, 150);
    }
}

TEST_F(T1NormSteuTest, StoreyHasNoMoistureRowAndStoresItsOwnValues) {
    CT2 storey;
    storey.VerG = 1;
    storey.ZVerT = 100;
    CT1NormSteu dlg;
    dlg.m_pT2 = &storey;
    dlg.m_nMode = CT1NormSteu::kStorey;
    Titles rows;
    Run(dlg, [&](CSimpleGrid& grid) {
        rows = RowTitles(grid);
        cells.ToggleCheckCell(grid, RowOf(grid, kServiceDeflection), 1);
        ASSERT_TRUE(cells.TypeIntoCell(grid, RowOf(grid, kUltimateLimit), 1, "250"));
    });
    EXPECT_EQ(rows,
              (Titles{kServiceDeflection, kUltimateDeflection, kServiceLimit, kUltimateLimit, kCombined}));
    EXPECT_EQ(storey.VerG, 0);
    EXPECT_EQ(storey.ZVerT, 250);
}

TEST_F(T1NormSteuTest, AModeWithoutItsObjectShowsNoRows) {
    for (int mode : {CT1NormSteu::kSection, CT1NormSteu::kPanel, CT1NormSteu::kStorey, 5}) {
        SCOPED_TRACE(mode);
        CT1NormSteu dlg;
        dlg.m_nMode = mode;
        int rows = -1;
        Run(dlg, [&](CSimpleGrid& grid) { rows = grid.GetRowCount(); });
        EXPECT_EQ(rows, 0);
    }
}

}  // namespace

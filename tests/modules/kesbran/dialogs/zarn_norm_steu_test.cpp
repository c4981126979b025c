// The code control values dialog: rows and moisture lists by the type's code, loading on
// showing, storing on hiding (OK and Escape alike), and a moisture index the list does not
// hold left as it was.
#include "modules/kesbran/dialogs/zarn_norm_steu.h"

#include "modules/kesbran/dialogs/kesbran_dialog_resources.h"
#include "modules/kesbran/types/aufh.h"
#include "tests/modules/kesbran/dialogs/dialog_fixture.h"

namespace {

using Titles = std::vector<std::string>;

const Titles kDinMoisture = {"trocken", "allseitig bewittert (kein Gerüst)", "Gleichgewichtsfeuchte > 18%",
                             "dauernd im Wasser stehend", "noch nicht halbtrockenes Gerüst"};
const Titles kServiceClasses = {"Nutzungsklasse 1", "Nutzungsklasse 2", "Nutzungsklasse 3"};
const Titles kMoistureClasses = {"Feuchteklasse 1", "Feuchteklasse 2", "Feuchteklasse 3"};

struct NormCase {
    int norm;
    bool method, crack, moisture;
    Titles rows;
    Titles moistureList;
};

const NormCase kNormCases[] = {
    {0, true, true, true, {"Holzfeuchte"}, kDinMoisture},
    {1, true, true, true, {"Holzfeuchte", "Rechenverfahren"}, kServiceClasses},
    {1, false, true, true, {"Holzfeuchte"}, kServiceClasses},
    {2, true, true, true, {"Holzfeuchte", "Rissbeiwert kcr wird nicht berücksichtigt"}, kServiceClasses},
    {2, true, false, true, {"Holzfeuchte"}, kServiceClasses},
    {3, true, true, true, {"Holzfeuchte"}, kMoistureClasses},
    // A type without a moisture value gets no row bound to nothing.
    {3, true, true, false, {}, {}},
    // A code outside 0 to 3, as a damaged file may hold: an empty list, no other rows.
    {7, true, true, true, {"Holzfeuchte"}, {}},
};

using ZarnNormSteuTest = KesbranDialogTest;

TEST_F(ZarnNormSteuTest, RowsAndMoistureListFollowTheCode) {
    for (const NormCase& c : kNormCases) {
        SCOPED_TRACE(c.norm);
        CFakeBasis type;
        type.Norm = c.norm;
        type.hasMethod = c.method;
        type.hasCrackSwitch = c.crack;
        type.hasMoisture = c.moisture;
        CZarnNormSteu dlg;
        dlg.SetData(&type);
        Titles rows, moisture;
        std::string caption;
        ui.OnModal(kZarnNormSteuTemplate, [&](CDialog& d) {
            auto& grid = static_cast<CZarnNormSteu&>(d).m_grid;
            rows = RowTitles(grid);
            if (!rows.empty() && rows[0] == "Holzfeuchte") moisture = Options(grid, 0);
            caption = GetWindowText(d.m_hWnd);
            ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(moisture, c.moistureList);
        EXPECT_EQ(caption, "Normsteuerwerte");
    }
}

TEST_F(ZarnNormSteuTest, TheHangersChoicesAreStoredOnOkAndOnEscape) {
    CAufh hanger;
    hanger.Norm = 1;
    hanger.Feuchte = 0;
    hanger.Verfahren = 1;
    for (const UINT close : {static_cast<UINT>(IDOK), VK_ESCAPE}) {
        SCOPED_TRACE(close);
        hanger.Feuchte = 0;
        hanger.Verfahren = 1;
        CZarnNormSteu dlg;
        dlg.SetData(&hanger);
        ui.OnModal(kZarnNormSteuTemplate, [&](CDialog& d) {
            auto& grid = static_cast<CZarnNormSteu&>(d).m_grid;
            EXPECT_EQ(grid.GetItemText(RowOf(grid, "Holzfeuchte"), 1), "Nutzungsklasse 1");
            EXPECT_EQ(grid.GetItemText(RowOf(grid, "Rechenverfahren"), 1), "Genaues Verfahren nach Anhang");
            ASSERT_TRUE(cells.ChooseCellOption(grid, RowOf(grid, "Holzfeuchte"), 1, 2));
            ASSERT_TRUE(cells.ChooseCellOption(grid, RowOf(grid, "Rechenverfahren"), 1, 0));
            if (close == IDOK) {
                ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
            } else {
                // Escape in the open list would take the choice back: the user leaves the cell first.
                cells.ClickCell(grid, RowOf(grid, "Holzfeuchte"), 0);
                ui.Key(VK_ESCAPE);
            }
        });
        dlg.DoModal();
        EXPECT_EQ(hanger.Feuchte, 2);
        EXPECT_EQ(hanger.Verfahren, 0);
    }
}

TEST_F(ZarnNormSteuTest, TheCrackFactorSwitchIsACheckOfTheEurocode) {
    CAufh hanger;
    hanger.Norm = 2;
    hanger.keinKCR = 0;
    CZarnNormSteu dlg;
    dlg.SetData(&hanger);
    ui.OnModal(kZarnNormSteuTemplate, [&](CDialog& d) {
        auto& grid = static_cast<CZarnNormSteu&>(d).m_grid;
        cells.ToggleCheckCell(grid, RowOf(grid, "Rissbeiwert kcr wird nicht berücksichtigt"), 1);
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    dlg.DoModal();
    EXPECT_EQ(hanger.keinKCR, 1);
}

TEST_F(ZarnNormSteuTest, AMoistureIndexOutsideTheListIsKept) {
    // Read from a file of the old code with its five moisture texts, then the code changed.
    CFakeBasis type;
    type.Norm = 3;
    type.Feuchte = 4;
    CZarnNormSteu dlg;
    dlg.SetData(&type);
    ui.OnModal(kZarnNormSteuTemplate, [&](CDialog& d) { ui.Click(CUiDriver::Item(d.m_hWnd, IDOK)); });
    dlg.DoModal();
    EXPECT_EQ(type.Feuchte, 4);  // not -1, which the list readers would index with
}

}  // namespace

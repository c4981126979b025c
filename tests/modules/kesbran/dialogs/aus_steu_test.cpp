// The output switches dialog: which rows a type offers by its output kind, mode and the
// hanger's sub-kind, and that OK stores the checks while Cancel keeps them.
#include "modules/kesbran/dialogs/aus_steu.h"

#include <functional>
#include <memory>

#include "modules/kesbran/dialogs/kesbran_dialog_resources.h"
#include "modules/kesbran/roof/dach.h"
#include "modules/kesbran/types/aufh.h"
#include "modules/kesbran/types/dkreis.h"
#include "modules/kesbran/types/klebung.h"
#include "modules/kesbran/types/versatz.h"
#include "tests/modules/kesbran/dialogs/dialog_fixture.h"

namespace {

using Titles = std::vector<std::string>;

const char* const kLoads = "Grafische Darstellung der Lasten";
const char* const kGeometry = "Grafische Darstellung der Geometrie";
const char* const kPressurePlate = "Graf. Darstellung der Auslastungen in der Druckplatte";
const char* const kSteelPlate = "Graf. Darstellung der Auslastungen in der Stahllasche";
const char* const kMaterial = "Materialkennwerte";
const char* const kGoverning = "Nur maßgebende Ergebnisse ausgeben";

struct OutputCase {
    const char* name;
    std::function<std::unique_ptr<CBasis>()> make;
    bool graphic;
    int subKind;
    Titles rows;
    const char* gridTitle;
};

template <class T>
std::unique_ptr<CBasis> Make() {
    return std::make_unique<T>();
}

const OutputCase kOutputCases[] = {
    {"hanger, beam unknown",
     Make<CAufh>,
     true,
     3,
     {kLoads, kGeometry, kPressurePlate, kSteelPlate},
     "Grafische Ausgabesteuerung"},
    {"hanger, suspended beam",
     Make<CAufh>,
     true,
     1,
     {kLoads, kGeometry, kPressurePlate, kSteelPlate,
      "Graf. Darstellung der Auslastungen im aufgehängten Balken"},
     "Grafische Ausgabesteuerung"},
    {"hanger, cross beam",
     Make<CAufh>,
     true,
     2,
     {kLoads, kGeometry, kPressurePlate, kSteelPlate, "Graf. Darstellung der Auslastungen im Querbalken"},
     "Grafische Ausgabesteuerung"},
    {"hanger numeric", Make<CAufh>, false, 1, {kMaterial, kGoverning}, "Numerische Ausgabesteuerung"},
    {"roof graphic",
     Make<CDach>,
     true,
     0,
     {kLoads, kGeometry, "First/Kehlbalken: Detail Anschlussbild"},
     "Grafische Ausgabesteuerung"},
    {"roof numeric", Make<CDach>, false, 0, {kMaterial}, "Numerische Ausgabesteuerung"},
    {"glued rods numeric",
     Make<CKlebung>,
     false,
     0,
     {kMaterial, "Kombinationsregeln (bei Eingabe char. Lasten)"},
     "Numerische Ausgabesteuerung"},
    {"step joint numeric",
     Make<CVersatz>,
     false,
     0,
     {kMaterial, "Nachweis des eingeschnittenen Holzes", kGoverning},
     "Numerische Ausgabesteuerung"},
    {"dowel circle graphic", Make<CDKreis>, true, 1, {kLoads, kGeometry}, "Grafische Ausgabesteuerung"},
};

using AusSteuTest = KesbranDialogTest;

TEST_F(AusSteuTest, OffersTheRowsOfTheTypesOutputKind) {
    for (const OutputCase& c : kOutputCases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CBasis> type = c.make();
        CAusSteu dlg;
        dlg.SetData(type.get());
        dlg.SetSubKind(c.subKind);
        dlg.m_bGrafik = c.graphic ? 1 : 0;
        Titles shown;
        std::string title;
        ui.OnModal(kAusSteuTemplate, [&](CDialog& d) {
            auto& grid = static_cast<CAusSteu&>(d).m_grid;
            shown = RowTitles(grid);
            title = grid.GetHeaderGrid().GetItemText(0, 0);
            ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(shown, c.rows);
        EXPECT_EQ(title, c.gridTitle);
    }
}

TEST_F(AusSteuTest, OkStoresTheChecksIntoTheSwitchesAndCancelKeepsThem) {
    CAufh hanger;
    hanger.m_bDrawLoads = 1;
    hanger.m_nSwitch3 = 0;
    const auto run = [&](int closeWith) {
        CAusSteu dlg;
        dlg.SetData(&hanger);
        dlg.SetSubKind(1);
        dlg.m_bGrafik = 1;
        ui.OnModal(kAusSteuTemplate, [&](CDialog& d) {
            auto& grid = static_cast<CAusSteu&>(d).m_grid;
            EXPECT_EQ(grid.GetCheck(RowOf(grid, kLoads), 1), 1);
            cells.ToggleCheckCell(grid, RowOf(grid, kLoads), 1);
            cells.ToggleCheckCell(
                grid, RowOf(grid, "Graf. Darstellung der Auslastungen im aufgehängten Balken"), 1);
            ui.Click(CUiDriver::Item(d.m_hWnd, closeWith));
        });
        return dlg.DoModal();
    };
    // The template has no "Abbrechen": Escape cancels.
    ui.OnModal(kAusSteuTemplate, [&](CDialog& d) {
        auto& grid = static_cast<CAusSteu&>(d).m_grid;
        cells.ToggleCheckCell(grid, RowOf(grid, kLoads), 1);
        ui.Key(VK_ESCAPE);
    });
    {
        CAusSteu dlg;
        dlg.SetData(&hanger);
        dlg.m_bGrafik = 1;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(hanger.m_bDrawLoads, 1);
    EXPECT_EQ(run(IDOK), IDOK);
    EXPECT_EQ(hanger.m_bDrawLoads, 0);
    EXPECT_EQ(hanger.m_nSwitch3, 1);
}

TEST_F(AusSteuTest, ASwitchTheTypeDoesNotHaveGetsNoRow) {
    CFakeBasis type;
    type.outputKind = 1;
    type.switchCount = 1;  // no steel plate, no beams
    CAusSteu dlg;
    dlg.SetData(&type);
    dlg.SetSubKind(1);
    dlg.m_bGrafik = 1;
    Titles shown;
    ui.OnModal(kAusSteuTemplate, [&](CDialog& d) {
        shown = RowTitles(static_cast<CAusSteu&>(d).m_grid);
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    dlg.DoModal();
    EXPECT_EQ(shown, (Titles{kLoads, kGeometry, kPressurePlate}));
}

TEST_F(AusSteuTest, WithoutATypeTheGridIsEmptyAndOkCloses) {
    CAusSteu dlg;
    int rows = -1;
    ui.OnModal(kAusSteuTemplate, [&](CDialog& d) {
        rows = static_cast<CAusSteu&>(d).m_grid.GetRowCount();
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(rows, 0);
}

}  // namespace

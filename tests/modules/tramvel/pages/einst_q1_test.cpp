// The composite section's settings page (code, annex, section type, output buttons), used as a
// person uses it in the input dialog and preview the host makes.
#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/helpers/color_scheme.h"
#include "framework/loads/combinations/lk_data.h"
#include "framework/loads/combinations/lk_dlg.h"
#include "framework/loads/combinations/lk_resources.h"
#include "framework/loads/import_dialogs/import_dialog_resources.h"
#include "framework/position/call_interface.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/tramvel/dialogs/norm_steu_t1.h"
#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "modules/tramvel/pages/einst_q1.h"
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

TEST_F(HolzDlgHost, TheSectionsSettingsPageShowsTheStoredCodeAndSectionType) {
    SetData(Open("composite_q1.zvx"));
    ASSERT_TRUE(SettingsPage().IsWindowVisible());
    // the example is stored with the Eurocode without an annex and the first section type
    EXPECT_EQ(SendMessage(SettingsItem(CH1Einst::kRadioEc), BM_GETCHECK), BST_CHECKED);
    EXPECT_FALSE(IsWindowVisible(SettingsItem(CH1Einst::kRadioDin1988)));
    auto* section = static_cast<CComboBox*>(CWnd::FromHandle(SettingsItem(CH1Einst::kSectionCombo)));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetCount(), 8);
    EXPECT_EQ(GetWindowText(SettingsItem(CH1Einst::kSectionCombo)), "1 Doppel-T");
    EXPECT_FALSE(IsWindowEnabled(SettingsItem(CH1Einst::kAnnexCombo)));
    EXPECT_TRUE(IsWindowVisible(SettingsItem(CH1Einst::kPictureEc)));
    EXPECT_FALSE(IsWindowVisible(SettingsItem(CH1Einst::kPictureDin)));
}

// SIA 265 lists other load durations (normal, stoßartig) than DIN 1052 and EN 1995: a switch
// between the lists takes each to its like (very short and wind to "stoßartig" and back to very
// short, every other to the first) and asks the user to check them; between codes of one list
// the durations stay.
TEST_F(HolzDlgHost, LoadDurationsFollowTheListOfTheNewCode) {
    struct Case {
        int from, to;  // radios
        int before, after;
    };
    const Case cases[] = {
        {CH1Einst::kRadioEc, CH1Einst::kRadioSia, 2, 0},
        {CH1Einst::kRadioEc, CH1Einst::kRadioSia, 3, 0},
        {CH1Einst::kRadioEcNad, CH1Einst::kRadioSia, 4, 1},
        {CH1Einst::kRadioEcNad, CH1Einst::kRadioSia, 5, 1},
        {CH1Einst::kRadioSia, CH1Einst::kRadioEc, 1, 4},
        {CH1Einst::kRadioSia, CH1Einst::kRadioDin, 0, 0},
        {CH1Einst::kRadioDin, CH1Einst::kRadioEc, 2, 2},
        {CH1Einst::kRadioEc, CH1Einst::kRadioEcNad, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        SetData(Open("composite_q1.zvx"));
        ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 1));
        ui.Click(SettingsItem(c.from));
        CH1& h = m_dialog->m_data.m_H1;
        for (CH1Load& load : h.m_Lasten) load.kled = c.before;
        const std::size_t boxes = ui.Boxes().size();
        ui.Click(SettingsItem(c.to));
        for (const CH1Load& load : h.m_Lasten) EXPECT_EQ(load.kled, c.after);
        const bool reset = (c.from == CH1Einst::kRadioSia) != (c.to == CH1Einst::kRadioSia);
        ASSERT_EQ(ui.Boxes().size(), boxes + (reset ? 1u : 0u));
        if (reset) {
            EXPECT_EQ(ui.Boxes().back().text,
                      "Bitte prüfen Sie die Eingabewerte der Lastdauer der einzelnen Lasten.");
        }
    }
}

TEST_F(HolzDlgHost, AUserChangesTheCodeAndTheCodeValuesAndGetDataWritesThem) {
    const ZVHANDLE document = Open("composite_q1.zvx");
    SetData(document);
    ui.Click(SettingsItem(CH1Einst::kRadioEcNad));
    EXPECT_TRUE(IsWindowEnabled(SettingsItem(CH1Einst::kAnnexCombo)));
    ASSERT_TRUE(ui.Choose(SettingsItem(CH1Einst::kAnnexCombo), "Deutschland"));
    ASSERT_TRUE(ui.Choose(SettingsItem(CH1Einst::kSectionCombo), "7 Kreuz"));
    // the code control values of the new code, in their dialog
    Texts rows;
    ui.OnModal(kT1NormSteuTemplate, [&](CDialog& d) {
        auto& grid = static_cast<CT1NormSteu&>(d).m_grid;
        for (int row = 0; row < grid.GetRowCount(); ++row) rows.push_back(grid.GetItemText(row, 0));
        ASSERT_TRUE(cells.ChooseCellOption(grid, 0, 1, 1));  // "Nutzungsklasse 2"
        ASSERT_TRUE(cells.ChooseCellOption(grid, 1, 1, 1));  // "Endzustand"
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    ui.Click(SettingsItem(CH1Einst::kCodeValuesButton));
    EXPECT_EQ(rows, (Texts{"Holzfeuchte", "Berechnung für den"}));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    GetData(document);

    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
    EXPECT_EQ(ZVDOM_GetInt(input, "Norm"), 2);
    EXPECT_EQ(ZVDOM_GetInt(input, "NAD"), 1);
    const ZVHANDLE joint = ZVDOM_FindFirstChild(input, "Anschluss");
    EXPECT_EQ(ZVDOM_GetInt(joint, "Feuchte"), 1);
    EXPECT_EQ(ZVDOM_GetInt(joint, "Zustand"), 1);
    EXPECT_EQ(ZVDOM_GetInt(joint, "Typ"), 6);
    // read back, the page shows what was chosen
    CHolzData reread;
    reread.ReadData(document);
    EXPECT_EQ(reread.m_H1.Norm, 2);
    EXPECT_EQ(reread.m_H1.NAD, 1);
    EXPECT_EQ(reread.m_H1.m_Typ, 6);
}

TEST_F(HolzDlgHost, ANewSectionTypeStartsThePartsOnTheFirstMaterialLists) {
    SetData(Open("composite_q1.zvx"));
    CH1& h = m_dialog->m_data.m_H1;
    for (int k = 0; k < 3; ++k) h.Teil(k).Kat = h.Teil(k).UKat = 1;
    ASSERT_TRUE(ui.Choose(SettingsItem(CH1Einst::kSectionCombo), "7 Kreuz"));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(h.Teil(k).Kat, 0);
        EXPECT_EQ(h.Teil(k).UKat, 0);
    }
}

// The chooser of the section types the settings page shows in the preview, for the module's
// types ("Q1" all eight, "Q2" 0, 1, 2 and 5, the last at the fourth place): a pickable frame
// per type, the `chosen` one filled in the drawing colour, the caption, no section; the 3D
// view asks for the 2D picture.
void ExpectChooser(const CTramvelPreview& preview, const std::vector<int>& types, int chosen) {
    std::set<int> ids, filled;
    bool caption = false;
    for (const GraphObject& o : preview.m_graph2D.Objects()) {
        if (o.pickId >= 11 && o.pickId < 91) ADD_FAILURE() << "a section's part is drawn: " << o.pickId;
        if (o.pickId >= 91 && o.pickId <= 98 && o.pickMode == 2) ids.insert(o.pickId);
        if (o.pickId >= 91 && o.pickId <= 98 && o.pen.Filled() && o.pen.colour == theColorTable[8])
            filled.insert(o.pickId);
        for (const GraphShape& shape : o.shapes)
            caption = caption || shape.text == "Verfügbare Querschnittstypen";
    }
    std::set<int> expected;
    for (const int t : types) expected.insert(91 + t);
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(filled, std::set<int>{91 + chosen});
    EXPECT_TRUE(caption);
    bool asked = false;
    for (const auto& [line, text] : preview.m_graph3D.Messages())
        asked = asked || text == "Übersicht Typen - bitte 2D-Grafik aktivieren!";
    EXPECT_TRUE(asked);
}

// On the settings page the preview shows the chooser of the module's section types with the
// stored type filled; a pick of a type's frame takes that type into the list and draws the
// chooser again with it filled; a type the module does not offer has no frame to pick. The
// geometry page then draws the section of the picked type.
TEST_F(HolzDlgHost, TheSettingsPageDrawsTheTypeChooserAndAPickTakesTheType) {
    struct Case {
        const char* sample;
        std::vector<int> types;  // offered, in the list's order
    };
    const Case cases[] = {{"composite_q1.zvx", {0, 1, 2, 3, 4, 5, 6, 7}}, {"composite_q2.zvx", {0, 1, 2, 5}}};
    for (const Case& c : cases) {
        for (const int stored : c.types) {
            SCOPED_TRACE(std::string(c.sample) + " stored " + std::to_string(stored));
            const ZVHANDLE document = Open(c.sample);
            const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
            ZVDOM_SetInt(ZVDOM_FindFirstChild(input, "Anschluss"), "Typ", stored);
            SetData(document);
            ASSERT_TRUE(SettingsPage().IsWindowVisible());
            CH1& h = m_dialog->m_data.m_H1;
            ASSERT_EQ(h.m_Typ, stored);
            ExpectChooser(*m_preview, c.types, stored);
            for (int id = 91; id <= 98; ++id) {
                SCOPED_TRACE(id);
                const auto offered = std::find(c.types.begin(), c.types.end(), id - 91);
                if (offered == c.types.end()) {
                    EXPECT_FALSE(graph.ClickPick(m_preview->m_graph2D, id));
                    continue;
                }
                ASSERT_TRUE(graph.ClickPick(m_preview->m_graph2D, id));
                EXPECT_EQ(h.m_Typ, id - 91);
                const auto index = static_cast<std::size_t>(offered - c.types.begin());
                auto* section =
                    static_cast<CComboBox*>(CWnd::FromHandle(SettingsItem(CH1Einst::kSectionCombo)));
                EXPECT_EQ(section->GetCurSel(), static_cast<int>(index));
                ExpectChooser(*m_preview, c.types, id - 91);
            }
            // the geometry page draws the section of the type picked last, and the 3D view its solids
            const int last = c.types.back();
            ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
            bool section = false;
            for (const GraphObject& o : m_preview->m_graph2D.Objects()) {
                EXPECT_FALSE(o.pickId >= 91 && o.pickId <= 98) << o.pickId;
                section = section || o.pickId / 10 == last + 1;
            }
            EXPECT_TRUE(section);
            EXPECT_TRUE(m_preview->m_graph3D.Messages().empty());
        }
    }
}

TEST_F(HolzDlgHost, OutputButtonsOpenTheOutputControlInTheirMode) {
    SetData(Open("composite_q2.zvx"));
    for (const int button : {CH1Einst::kNumericButton, CH1Einst::kGraphicButton}) {
        SCOPED_TRACE(button);
        int shown = 0;
        ui.OnModal(kT1AusSteuTemplate, [&](CDialog& d) {
            auto& grid = static_cast<CGridValuesDlg&>(d).m_grid;
            for (int row = 0; row < grid.GetRowCount(); ++row) shown += grid.GetRowHeight(row) > 0 ? 1 : 0;
            ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
        });
        ui.Click(SettingsItem(button));
        EXPECT_EQ(shown, button == CH1Einst::kNumericButton ? 6 : 4);
    }
}

}  // namespace

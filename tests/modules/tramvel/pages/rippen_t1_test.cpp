// The wall panel's geometry page: ribs, panel and planking grids and the picks of its sketch, used
// as a person uses it in the input dialog and preview the host makes.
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
#include "modules/tramvel/pages/einst_t1.h"
#include "modules/tramvel/pages/rippen_t1.h"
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

CT1Rippen& PanelGeometry(CHolzDlg& dialog) {
    return *static_cast<CT1Rippen*>(dialog.Page(5));
}

HWND PanelSettingsItem(CHolzDlg& dialog, int id) {
    return CUiDriver::Item(*dialog.Page(4), id);
}

TEST_F(HolzDlgHost, APanelTooNarrowForItsRibsIsRefusedAndAWiderOneAccepted) {
    SetData(Open("wall_panel.zvx"));
    CT1& p = m_dialog->m_data.m_T1;
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    CT1TafelGeomGrid& panel = PanelGeometry(*m_dialog).m_panel;
    // two middle ribs 62.5 cm apart, the first 62.5 cm in, ribs 10 cm wide: 62.5 + 62.5 + 5 + 10 = 140 cm
    p.Rand = 10.0;
    p.Mitte = 10.0;
    ASSERT_TRUE(cells.TypeIntoCell(panel, CT1TafelGeomGrid::kBreite, 1, "150"));
    ASSERT_TRUE(cells.TypeIntoCell(panel, CT1TafelGeomGrid::kRippen, 1, "2"));
    ASSERT_TRUE(cells.TypeIntoCell(panel, CT1TafelGeomGrid::kAm, 1, "62,5"));
    ASSERT_EQ(p.Rippen, 2);
    struct Case {
        const char* width;
        double kept;
        bool refused;
    };
    const Case cases[] = {{"130", 150.0, true}, {"140", 140.0, false}, {"139,9", 140.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const std::size_t boxes = ui.Boxes().size();
        ui.OnMessageBox("Die Tafelbreite ist zu klein", IDOK);
        ASSERT_TRUE(cells.TypeIntoCell(panel, CT1TafelGeomGrid::kBreite, 1, c.width));
        EXPECT_DOUBLE_EQ(p.Tafel.Breite.GetValue(), c.kept);
        EXPECT_EQ(ui.Boxes().size() > boxes, c.refused);
        EXPECT_EQ(panel.GetItemText(CT1TafelGeomGrid::kBreite, 1), Format("%.1lf cm", c.kept));
    }
}

TEST_F(HolzDlgHost, AHeadAndFootRibTallerThanThePanelAreRefused) {
    SetData(Open("wall_panel.zvx"));
    CT1& p = m_dialog->m_data.m_T1;
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    CT1GeomGrid& ribs = PanelGeometry(*m_dialog).m_ribs;
    CT1TafelGeomGrid& panel = PanelGeometry(*m_dialog).m_panel;
    ASSERT_TRUE(cells.TypeIntoCell(panel, CT1TafelGeomGrid::kHoehe, 1, "15"));
    ASSERT_TRUE(cells.TypeIntoCell(ribs, CT1GeomGrid::kSchwelle, 1, "6"));
    ui.OnMessageBox("Die Tafelhöhe ist zu klein", IDOK);
    ASSERT_TRUE(cells.TypeIntoCell(ribs, CT1GeomGrid::kRaehm, 1, "10"));
    EXPECT_DOUBLE_EQ(p.Raehm.GetValue(), 6.0);
    ASSERT_TRUE(cells.TypeIntoCell(panel, CT1TafelGeomGrid::kHoehe, 1, "16"));
    ASSERT_TRUE(cells.TypeIntoCell(ribs, CT1GeomGrid::kRaehm, 1, "10"));
    EXPECT_DOUBLE_EQ(p.Raehm.GetValue(), 10.0);
}

TEST_F(HolzDlgHost, OnePlankedSideHidesTheSecondSidesRows) {
    SetData(Open("wall_panel.zvx"));
    CT1& p = m_dialog->m_data.m_T1;
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 1));
    ui.Click(PanelSettingsItem(*m_dialog, CT1Einst::kRadioOneSide));
    EXPECT_EQ(p.Seiten, 0);
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    CT1PlankGrid& planking = PanelGeometry(*m_dialog).m_planking;
    EXPECT_FALSE(planking.IsRowShown(CT1PlankGrid::kMaterial2));
    EXPECT_FALSE(planking.IsRowShown(CT1PlankGrid::kDicke2));
    EXPECT_EQ(planking.GetText(CT1PlankGrid::kMaterial1, 0), "Material");
    EXPECT_EQ(planking.GetText(CT1PlankGrid::kDicke1, 0), "Dicke");
    EXPECT_FALSE(planking.IsRowShown(CT1PlankGrid::kVorgebohrt));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 1));
    ui.Click(PanelSettingsItem(*m_dialog, CT1Einst::kRadioBothSides));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    EXPECT_TRUE(planking.IsRowShown(CT1PlankGrid::kMaterial2));
    EXPECT_EQ(planking.GetText(CT1PlankGrid::kMaterial1, 0), "Material Seite 1");
}

TEST_F(HolzDlgHost, APickInThePanelSketchFocusesTheCellOfItsValue) {
    SetData(Open("wall_panel.zvx"));
    ASSERT_TRUE(ui.SelectTab(m_dialog->Tabs(), 2));
    CT1Rippen& page = PanelGeometry(*m_dialog);
    struct Case {
        int code;
        CGridCtrl* grid;
        int row;
    };
    const Case cases[] = {{16, &page.m_ribs, CT1GeomGrid::kMaterial},
                          {11, &page.m_ribs, CT1GeomGrid::kRand},
                          {22, &page.m_panel, CT1TafelGeomGrid::kHoehe},
                          {31, &page.m_planking, CT1PlankGrid::kDicke1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        m_dialog->m_data.OnViewPick(c.code);
        const CCellID focus = c.grid->GetFocusCell();
        EXPECT_EQ(focus.row, c.row);
        EXPECT_EQ(focus.col, 1);
    }
    // a code outside the table moves nothing
    m_dialog->m_data.OnViewPick(17);
    EXPECT_EQ(page.m_planking.GetFocusCell().row, CT1PlankGrid::kDicke1);
}

TEST_F(HolzDlgHost, PanelSpacingsAreCorrectedToTheLimitsOfTheirPlankingAndFastener) {
    SetData(Open("wall_panel.zvx"));
    CT1& p = m_dialog->m_data.m_T1;
    CVerbind& v = p.m_Verbind;
    v.FillKindList(121);
    const auto kindIndex = [&](const char* kind) {
        const auto at = std::find(v.m_Kinds.begin(), v.m_Kinds.end(), kind);
        EXPECT_NE(at, v.m_Kinds.end()) << kind;
        return static_cast<int>(at - v.m_Kinds.begin());
    };
    struct Case {
        const char* name;
        const char* board;
        const char* kind;
        const char* entry;
        double before, after;  // every spacing; after = -1: the group's computed minimum
    };
    const Case cases[] = {
        // 60 d = 60 × 0.5 cm = 30 cm, at most 20 cm for screws on gypsum
        {"screws on gypsum", "GK", "Schrauben", "5 mm", 25.0, 20.0},
        // 60 d = 18.6 cm, at most 15 cm for nails
        {"nails on gypsum", "GK", "Nägel", "3.1 x 80", 20.0, 15.0},
        {"nails on OSB", "O3", "Nägel", "3.1 x 80", 20.0, 15.0},
        {"a spacing inside the limits", "O3", "Nägel", "3.1 x 80", 7.5, 7.5},
        {"closer than the fastener allows", "O3", "Nägel", "3.1 x 80", 0.5, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        v.m_nKind = kindIndex(c.kind);
        v.FillTypeList(false);
        v.m_nType = 0;
        p.FillDiameterList(false);
        const auto known = std::find(v.m_Diameters.begin(), v.m_Diameters.end(), c.entry);
        if (known == v.m_Diameters.end()) v.m_Diameters.push_back(c.entry);
        v.m_nDiameter = static_cast<int>(std::find(v.m_Diameters.begin(), v.m_Diameters.end(), c.entry) -
                                         v.m_Diameters.begin());
        p.Tafel.ArtBepl1 = c.board;
        for (CDouble* s : {&p.Tafel.AbstandR, &p.Tafel.AbstandM, &p.Tafel.AbstandF, &p.Tafel.AbstandK})
            *s = c.before;
        const bool changed = CorrectPanelSpacings(p);
        // the lower bound is the minimum the group computed for its fastener, not its 2 cm default
        const double expected = c.after >= 0 ? c.after : v.min_aup.GetValue();
        if (c.after < 0) {
            EXPECT_GT(expected, v.aup.GetValue());
        }
        EXPECT_EQ(changed, expected != c.before);
        for (const CDouble* s : {&p.Tafel.AbstandR, &p.Tafel.AbstandM, &p.Tafel.AbstandF, &p.Tafel.AbstandK})
            EXPECT_DOUBLE_EQ(s->GetValue(), expected);
    }
}

}  // namespace

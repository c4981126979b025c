// The storey's settings page: the code, the annex and the wall files, used as a person uses it in
// the input dialog and preview the host makes.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/loads/combinations/lk_data.h"
#include "framework/loads/combinations/lk_resources.h"
#include "framework/position/call_interface.h"
#include "framework/ui/grid_values_dlg.h"
#include "modules/tramvel/dialogs/tramvel_dialog_resources.h"
#include "modules/tramvel/pages/einst_t2.h"
#include "modules/tramvel/shell/holz_data.h"
#include "modules/tramvel/shell/holz_dlg.h"
#include "modules/tramvel/shell/tramvel_entries.h"
#include "modules/tramvel/shell/tramvel_preview.h"
#include "platform/gridctrl/grid_cell.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/message_box.h"
#include "platform/ui/styles.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/vistrom/testing/graph_driver.h"
#include "platform/win/format.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/modules/tramvel/pages/member_pages_fixture.h"
#include "tests/modules/tramvel/storey_pages_fixture.h"
#include "tests/support/build_paths.h"

namespace {

TEST_F(StoreyPages, TheSettingsPageTakesTheCodeTheAnnexAndTheWallFiles) {
    Tab(1);
    CT2Einst& page = PageOf<CT2Einst>();
    ASSERT_TRUE(page.IsWindowVisible());
    const HWND annex = CUiDriver::Item(page, CT2Einst::kAnnexCombo);
    EXPECT_FALSE(IsWindowEnabled(annex));
    EXPECT_FALSE(IsWindowEnabled(CUiDriver::Item(page, CT2Einst::kRadioSia)));
    // material indexes beyond the lists of the new code, the placeholder record's too
    Storey().Wall(1).ArtB1 = 9999;
    Storey().Wall(1).D2 = 9999;
    Storey().Wall(2).ArtR = 9999;
    Storey().Wall(0).ArtR = -3;
    ui.Click(CUiDriver::Item(page, CT2Einst::kRadioEcNad));
    EXPECT_TRUE(IsWindowEnabled(annex));
    EXPECT_EQ(Storey().Norm, 2);
    EXPECT_EQ(Storey().NAD, 1);
    EXPECT_EQ(Storey().Wall(1).ArtB1, 0);
    EXPECT_EQ(Storey().Wall(1).D2, 0);
    EXPECT_EQ(Storey().Wall(2).ArtR, 0);
    EXPECT_EQ(Storey().Wall(0).ArtR, 0);
    // DIN 1052 leaves the annex list enabled until the page is shown again
    ui.Click(CUiDriver::Item(page, CT2Einst::kRadioDin));
    EXPECT_EQ(Storey().Norm, 1);
    EXPECT_TRUE(IsWindowEnabled(annex));
    EXPECT_TRUE(IsWindowVisible(CUiDriver::Item(page, CT2Einst::kPictureDin)));
    EXPECT_FALSE(IsWindowVisible(CUiDriver::Item(page, CT2Einst::kPictureEc)));
    ui.Click(CUiDriver::Item(page, CT2Einst::kWallFilesCheck));
    EXPECT_TRUE(Storey().SaveAs);
    Tab(2);
    Tab(1);
    EXPECT_FALSE(IsWindowEnabled(annex));
    EXPECT_EQ(SendMessage(CUiDriver::Item(page, CT2Einst::kRadioDin), BM_GETCHECK), BST_CHECKED);
    EXPECT_EQ(SendMessage(CUiDriver::Item(page, CT2Einst::kWallFilesCheck), BM_GETCHECK), BST_CHECKED);
}

TEST_F(StoreyPages, ShowingTheSettingsKeepsAnAnnexTheListDoesNotOffer) {
    Tab(2);
    Storey().SetCode(2, 3);
    Tab(1);
    Tab(2);
    EXPECT_EQ(Storey().Norm, 2);
    EXPECT_EQ(Storey().NAD, 3);
    // the annex radio already chosen keeps it; choosing the annex of the list takes that
    Tab(1);
    ui.Click(CUiDriver::Item(PageOf<CT2Einst>(), CT2Einst::kRadioEcNad));
    EXPECT_EQ(Storey().NAD, 3);
    ASSERT_TRUE(ui.Choose(CUiDriver::Item(PageOf<CT2Einst>(), CT2Einst::kAnnexCombo), "Deutschland"));
    EXPECT_EQ(Storey().NAD, 1);
}

// The code chosen on the page sets the combination standard the session's actions are listed
// by; the position the page writes combines by its code alone once it is read again.
TEST_F(StoreyPages, TheChosenCodeSetsTheCombinationStandard) {
    struct Case {
        const char* what;
        int radio;
        bool annexFromList;  // then the annex chosen from its list
        int norm, nad;
        int chosen;    // the standard while the page is used: 0 DIN 1055-100, 3 EC
        int savedNad;  // the annex the page writes: none while "DIN EN 1995" is checked
        int read;      // the standard of the position read again
    };
    // in this order: the annex list is enabled from the third case on
    const Case cases[] = {
        {"DIN 1052", CT2Einst::kRadioDin, false, 1, 0, 0, 0, 0},
        {"DIN EN 1995", CT2Einst::kRadioEc, false, 2, 0, 3, 0, 3},
        {"DIN EN 1995/NAD", CT2Einst::kRadioEcNad, false, 2, 1, 3, 1, 3},
        {"DIN EN 1995, then the annex from the list", CT2Einst::kRadioEc, true, 2, 1, 3, 0, 3},
    };
    Tab(1);
    CT2Einst& page = PageOf<CT2Einst>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.Click(CUiDriver::Item(page, c.radio));
        if (c.annexFromList) {
            EXPECT_EQ(m_dialog->m_data.m_lkData.m_iNorm, 3);
            ASSERT_TRUE(ui.Choose(CUiDriver::Item(page, CT2Einst::kAnnexCombo), 0));
        }
        EXPECT_EQ(Storey().Norm, c.norm);
        EXPECT_EQ(Storey().NAD, c.nad);
        EXPECT_EQ(m_dialog->m_data.m_lkData.m_iNorm, c.chosen);
        ASSERT_EQ(StoreyCall("GetData", {{"CWnd*", Address(m_dialog)}, {"int", m_document}}), 1);
        const auto again = std::make_unique<CHolzData>();
        again->ReadData(m_document);
        EXPECT_EQ(again->m_T2.Norm, c.norm);
        EXPECT_EQ(again->m_T2.NAD, c.savedNad);
        EXPECT_EQ(again->m_lkData.m_iNorm, c.read);
        EXPECT_FALSE(again->m_lkData.m_aResults.empty());
    }
}

TEST_F(StoreyPages, TheSettingsButtonsOpenTheStoreysDialogs) {
    Tab(1);
    CT2Einst& page = PageOf<CT2Einst>();
    struct Case {
        int button;
        int templateId;
        const char* firstRow;
    };
    const Case cases[] = {{CT2Einst::kNumericButton, kT1AusSteuTemplate, "System"},
                          {CT2Einst::kGraphicButton, kT1AusSteuTemplate, "System gesamt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstRow);
        std::string first;
        ui.OnModal(c.templateId, [&](CDialog& d) {
            auto& grid = static_cast<CGridValuesDlg&>(d).m_grid;
            for (int row = 0; row < grid.GetRowCount() && first.empty(); ++row)
                if (grid.GetRowHeight(row) > 0) first = grid.GetItemText(row, 0);
            ui.Key(VK_ESCAPE);
        });
        ui.Click(CUiDriver::Item(page, c.button));
        EXPECT_EQ(first, c.firstRow);
    }
}

}  // namespace

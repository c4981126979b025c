/*
 * Tests the load grid's menu command that takes a value exported by another position into a cell.
 * The fixture saves such a position to a file in a temporary folder, makes that folder the current
 * directory and puts a grid with one load on a real dialog page. Two tests then attach the
 * receiving position through m_pData and run the command, while a handler registered beforehand
 * plays the user in the modal dialog. Results are read from the cell, the position's sheet and the
 * transferred counter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/loads/import_dialogs/dlg_simple_import_val.h"
#include "framework/loads/import_dialogs/import_dialog_resources.h"
#include "framework/loads/transfer/load_grid.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"
#include "platform/ui/testing/ui_driver.h"
#include "tests/framework/calcdoc/document/test_wevo_owner.h"
#include "tests/framework/position/registry_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kTakeOverPage = 9202;
constexpr int kTakeOverGridId = 302;

class CTakeOverGrid : public CLoadGrid {
public:
    CTakeOverGrid() { m_typeOffered[0] = 1; }
    void OnLoadTransferred() override { ++transferred; }
    int transferred = 0;
};

// A load page over a project folder with one position P1 that exports "A".
class LoadGridTakeOver : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        WriteDescriptor("q1.pi", SDescriptor{"ZIDO", "Q1"});
        folder = root.path();
        // Remembered before the switch so that TearDown can restore it; the current directory
        // belongs to the whole process, not to this test.
        cwd = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        const ZVHANDLE doc = ZVDOM_CreateDoc("root");
        const ZVHANDLE root = ZVDOM_GetRootElement(doc);
        ZVDOM_SetString(root, "progname", "ZIDO");
        ZVDOM_SetString(root, "modulename", "Q1");
        const ZVHANDLE value = ZVDOM_AddChildElement(ZVDOM_AddChildElement(root, "exports"), "value");
        ZVDOM_SetString(value, "desc", "A");
        ZVDOM_SetString(value, "varName", "Ax");
        ZVDOM_SetString(value, "unit", "kN");
        ZVDOM_SetDouble(value, "val", 7.5);
        ASSERT_TRUE(ZVDOM_SaveDocAs(doc, "P1.zvx"));
        ZVDOM_CloseDoc(doc);
        // Both belong to the dialog class and not to one dialog, so a choice made in an earlier
        // test would otherwise still be remembered here.
        CDlgSimpleImportVal::LastPosition().clear();
        CDlgSimpleImportVal::LastTreePath().clear();

        DialogTemplate t;
        t.id = kTakeOverPage;
        t.style = WS_POPUP | WS_VISIBLE;
        t.cx = 600;
        t.cy = 200;
        t.items = {{kTakeOverGridId, "MFCGridCtrl", "Lasten", WS_VISIBLE | WS_TABSTOP, 5, 5, 590, 190}};
        AfxGetResourceTable("loads_transfer_take_over_test").AddDialog(t);
        ASSERT_TRUE(page.Create(kTakeOverPage));
        // The grid attaches to a control that the page has created, so the page must exist first
        // and the id must agree with the template item.
        ASSERT_TRUE(grid.SubclassDlgItem(kTakeOverGridId, &page));
        grid.FillGrid();
        grid.SetNumLoads(1);
        grid.UpdateGridData(FALSE);
    }
    void TearDown() override {
        page.DestroyWindow();
        std::filesystem::current_path(cwd);
        RegistryTest::TearDown();
    }

    std::vector<int> MenuIdsAt(int col) const {
        std::vector<int> ids;
        for (const auto& item : grid.GetMenuItems())
            if (col >= item.minCol && col <= item.maxCol) ids.push_back(item.id);
        return ids;
    }

    TempDir root;  // this run's own: a parallel run never shares it
    std::filesystem::path folder;
    std::filesystem::path cwd;
    CUiDriver ui;
    CGridDriver cells{ui};
    CDialog page;
    CTakeOverGrid grid;
    CTestWevoOwner position;
};

TEST_F(LoadGridTakeOver, OnlyValueCellsOfAGridWithAPositionOfferIt) {
    EXPECT_EQ(MenuIdsAt(6), (std::vector<int>{1, 2}));
    grid.m_pData = &position;
    grid.BuildMenu();
    struct Case {
        int col;
        std::vector<int> ids;
    };
    // Column 10 lies between 9 and 16 but lacks entry 3, so a single minCol to maxCol range cannot
    // cover them: the entry needs more than one menu item.
    const Case cases[] = {
        {3, {1, 2}}, {6, {1, 2, -1, 3}}, {9, {1, 2, -1, 3}}, {10, {1, 2}}, {16, {1, 2, -1, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        EXPECT_EQ(MenuIdsAt(c.col), c.ids);
    }
}

TEST_F(LoadGridTakeOver, ChosenValueGoesIntoTheSheetAndItsNameIntoTheCell) {
    grid.m_pData = &position;
    grid.BuildMenu();
    // Must be registered before the command runs, because the command does not return until the
    // modal dialog is closed.
    ui.OnModal(kSimpleImportValTemplate, [&](CDialog& d) {
        auto& pick = static_cast<CDlgSimpleImportVal&>(d);
        ASSERT_TRUE(ui.SelectItem(pick.m_list, 0));
        ASSERT_TRUE(ui.SelectPath(pick.m_tree, "A [kN] =   7.50"));
        ui.Click(CUiDriver::Item(d.m_hWnd, IDOK));
    });
    grid.OnRowMenuCommand(1, 6, 3);
    // The cell gets the position name joined to varName Ax, while the varPath checked below is
    // made from the desc A.
    EXPECT_EQ(grid.GetCDouble(1, 6).GetText(), "P1_Ax");
    ASSERT_EQ(position.sheet.entries.size(), 1u);
    EXPECT_EQ(static_cast<const CVarDef::CVarDefImpVal&>(*position.sheet.entries[0]).impVal.varPath, "P1\\A");
    EXPECT_EQ(position.updates, 1);
    EXPECT_EQ(grid.transferred, 1);
}

TEST_F(LoadGridTakeOver, CancelLeavesCellAndSheetAlone) {
    grid.m_pData = &position;
    const std::string before = grid.GetCDouble(1, 6).GetText();
    ui.OnModal(kSimpleImportValTemplate, [&](CDialog& d) { ui.Click(CUiDriver::Item(d.m_hWnd, IDCANCEL)); });
    grid.OnRowMenuCommand(1, 6, 3);
    EXPECT_EQ(grid.GetCDouble(1, 6).GetText(), before);
    // Without this, a cell that already held the name would let the comparison above pass even if
    // Cancel had written it.
    EXPECT_NE(before, "P1_Ax");
    EXPECT_TRUE(position.sheet.entries.empty());
    EXPECT_EQ(grid.transferred, 0);
}

}  // namespace

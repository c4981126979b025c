// The hanger's loads page as a user works it in the main dialog: the load grid, picks of
// load values and the value transfer.
#include "modules/kesbran/pages/a_last_h1.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/modules/kesbran/pages/page_fixture.h"

namespace a_last_h1_test {
namespace {

TEST_F(ZarnHangerPages, APickOfABeamLoadFocusesItsColumnInTheFocusedCase) {
    OpenWithCases(3);
    CLastBasisGrid& grid = Loads().m_grid;
    grid.GotoCell(3, 1);
    m_dialog->m_data.OnViewPick(19);
    EXPECT_EQ(grid.GetFocusRow(), 3);
    EXPECT_EQ(grid.GetFocusColumn(), 3);
    // a geometry element while the loads are shown: its page is hidden, nothing moves
    m_dialog->m_data.OnViewPick(2);
    EXPECT_EQ(grid.GetFocusRow(), 3);
    EXPECT_EQ(grid.GetFocusColumn(), 3);
}

TEST_F(ZarnHangerPages, LoadGridAppendsRefusesAndDeletes) {
    OpenWithCases(2);
    ASSERT_EQ(Hanger().m_loads.size(), 4u);  // two typed, the empty one after them, element 0
    EXPECT_EQ(Hanger().m_results.size(), Hanger().m_loads.size());
    CLastBasisGrid& grid = Loads().m_grid;
    boxes.texts.clear();
    ASSERT_TRUE(cells.TypeIntoCell(grid, 1, 1, "-5"));
    EXPECT_DOUBLE_EQ(Hanger().m_loads[1].Nb.GetValue(), -5.0);  // a normal force keeps its sign
    EXPECT_TRUE(boxes.texts.empty());
    grid.OnRowMenuCommand(2, 1, 1);
    EXPECT_EQ(Hanger().m_loads.size(), 3u);
    EXPECT_EQ(Hanger().m_results.size(), 3u);
    grid.OnRowMenuCommand(2, 1, 1);
    grid.OnRowMenuCommand(1, 1, 1);
    EXPECT_EQ(Hanger().m_loads.size(), 2u);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Dieser Lastfall kann nicht gelöscht werden.");
}

TEST_F(ZarnHangerPages, ValueTransferTakesTheChosenValueOverOnlyOnOk) {
    const ProjectFolder project(folders.user());
    WriteExportingPosition("P1.zvx", 12.5);
    const ZVHANDLE document = Open("hanger_h1.zvx");
    // the support force of the load case was entered as a formula over P1's value
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
    const ZVHANDLE loadCase = ZVDOM_FindFirstChild(input, "lasten_0");
    ZVDOM_SetString(ZVDOM_AddChildElement(loadCase, "Ab"), "exp", "P1_A");
    SetData(document);
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 3));
    CLastBasisGrid& grid = Loads().m_grid;
    constexpr int kSupportForce = 4;
    const std::string before = grid.GetItemText(1, kSupportForce);  // P1_A is not known yet
    ASSERT_NE(before, "12.50 kN");
    for (const int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        int opened = 0;
        driver.OnModal(kImportValTemplate, [&](CDialog& d) {
            ++opened;
            ChooseP1AndEnd(driver, d, answer);
        });
        driver.Click(CUiDriver::Item(Loads(), CALast::kTransfer));
        EXPECT_EQ(opened, 1);
        const bool taken = answer == IDOK;
        EXPECT_EQ(SheetImports(m_dialog->m_data),
                  taken ? std::vector<std::string>{"P1\\P1_A"} : std::vector<std::string>{});
        EXPECT_EQ(grid.GetItemText(1, kSupportForce), taken ? "12.50 kN" : before);
    }
    GetData(document);
    EXPECT_DOUBLE_EQ(ZVDOM_GetDouble(ZVDOM_FindFirstChild(input, "lasten_0"), "Ab"), 12.5);
}

}  // namespace
}  // namespace a_last_h1_test

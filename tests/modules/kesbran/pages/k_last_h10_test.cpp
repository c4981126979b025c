// The glued-in rods' loads page as a user works it in the main dialog.
#include "modules/kesbran/pages/k_last_h10.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/modules/kesbran/pages/page_fixture.h"

namespace k_last_h10_test {
namespace {

// The glued-in rods' actions dialog: the last action deleted, then Cancel or OK pressed.
TEST_F(ZarnDlgHost, GluedRodsActionsDialogKeepsTheActionsOnCancelAndTakesTheEditOnOk) {
    SetData(Open("glued_rods_h10.zvx"));
    const int tab = TabIndex(TabTitles(), "Lasten");
    ASSERT_GE(tab, 0);
    CUiDriver driver;
    CGridDriver cells{driver};
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), tab));
    CModulePage* page = m_dialog->Page(m_dialog->SlotOnTab(tab));
    ASSERT_NE(dynamic_cast<CKLast*>(page), nullptr);
    ExpectActionsDialogCancelKeepsAndOkTakes(driver, cells, m_dialog->m_data.m_lkData,
                                             [&] { driver.Click(CUiDriver::Item(*page, CKLast::kActions)); });
}

}  // namespace
}  // namespace k_last_h10_test

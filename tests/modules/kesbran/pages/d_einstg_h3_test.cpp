// The dowel circle's settings page as a user works it in the main dialog.
#include "modules/kesbran/pages/d_einstg_h3.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/modules/kesbran/pages/page_fixture.h"

namespace d_einstg_h3_test {
namespace {

// Clicks between verification and design and checks that the Nachweis flag and the visibility of
// the target list change together, then that the target chosen from the list reaches BemAuf.
TEST_F(ZarnCirclePages, VerificationHidesTheDesignTarget) {
    SetData(Open("dowel_circle_h3.zvx"));
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    const HWND target = CUiDriver::Item(Settings(), CDEinstg::kTarget);
    driver.Click(CUiDriver::Item(Settings(), CDEinstg::kVerification));
    EXPECT_TRUE(Circle().Nachweis);
    EXPECT_FALSE(::IsWindowVisible(target));
    driver.Click(CUiDriver::Item(Settings(), CDEinstg::kDesign));
    EXPECT_FALSE(Circle().Nachweis);
    EXPECT_TRUE(::IsWindowVisible(target));
    ASSERT_TRUE(driver.Choose(target, "Durchmesser"));
    // The stored target is checked once the dialog has moved on to the next tab.
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 2));
    EXPECT_EQ(Circle().BemAuf, 2);
}

}  // namespace
}  // namespace d_einstg_h3_test

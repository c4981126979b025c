#include "framework/ui/soil_stiffness.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "tests/framework/ui/menu_capture.h"

namespace {

// The menu as the user reads it, top to bottom.
const char* const kSoilMenuTexts[] = {
    "Torf \t(0.4-1.0 MN/m\u00b2)",
    "Schlick Klei, org. fett \t(0.5-3.0 MN/m\u00b2)",
    "Ton, breiig \t(0.4-1.0 MN/m\u00b2)",
    "Ton, leicht knetbar,weich \t(1.5-3.0 MN/m\u00b2)",
    "Schlick Klei, org. mager \t(2.0-5.0 MN/m\u00b2)",
    "Ton, leicht knetbar, steif \t(3.0-6.0 MN/m\u00b2)",
    "Schluff \t(3.0-8.0 MN/m\u00b2)",
    "Lehm, weich L\u00f6\u00dflehm \t(4.0-8.0 MN/m\u00b2)",
    "Ton, halbfest \t(6.0-20.0 MN/m\u00b2)",
    "Lehm, Geschiebemergel, fest \t(6.0-50.0 MN/m\u00b2)",
    "Ton, hart \t(8.0-50.0 MN/m\u00b2)",
    "Sand, locker, rund \t(40.0-80.0 MN/m\u00b2)",
    "Sand, locker, eckig \t(50.0-100.0 MN/m\u00b2)",
    "Sand, mitteldicht, rund \t(80.0-160.0 MN/m\u00b2)",
    "Sand, mitteldicht, eckig \t(100.0-200.0 MN/m\u00b2)",
    "Kies, ohne Sand, hart \t(100.0-200.0 MN/m\u00b2)",
    "Naturschotter, scharfkantig \t(150.0-300.0 MN/m\u00b2)",
};

TEST(PickSoilStiffness, ShowsTheSoilsInOrderAtTheCursorForTheOwner) {
    CUiDriver driver;
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, "#32770", "Baugrund", WS_POPUP, RECT{0, 0, 300, 200}, nullptr, 0));
    CMenuCapture capture;
    SetCursorPos(250, 410);
    driver.OnMenuDismiss();
    EXPECT_EQ(PickSoilStiffness(&owner), 0.0);
    ASSERT_EQ(capture.requests.size(), 1u);
    const MenuRequest& shown = capture.requests[0];
    EXPECT_EQ(shown.owner, owner.GetSafeHwnd());
    EXPECT_EQ(shown.point, (POINT{250, 410}));
    std::vector<std::string> expected;
    for (std::size_t row = 0; row < std::size(kSoilMenuTexts); ++row)
        expected.push_back(std::string(kSoilMenuTexts[row]) + " " + std::to_string(row + 1) + " 0");
    EXPECT_EQ(CMenuCapture::Lines(shown), expected);
}

TEST(PickSoilStiffness, AnswersTheModulusOfTheChosenRow) {
    struct Case {
        int row;  // 0: the menu is dismissed
        double modulus;
    };
    const Case cases[] = {{1, 0.7}, {2, 1.75}, {8, 6.0}, {11, 29.0}, {17, 225.0}, {0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        CUiDriver driver;
        if (c.row > 0)
            driver.OnMenu(kSoilMenuTexts[c.row - 1]);
        else
            driver.OnMenuDismiss();
        EXPECT_EQ(PickSoilStiffness(nullptr), c.modulus);
    }
}

}  // namespace

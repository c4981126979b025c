// What every type page does alike, as a user works it in the main dialog: the loads pages'
// value transfer.
#include "modules/kesbran/pages/type_page.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/modules/kesbran/pages/page_fixture.h"

namespace type_page_test {
namespace {

// Every loads page with the button: the value-transfer dialog opens on the position's sheet,
// Cancel leaves the sheet alone, OK takes the chosen value into it.
TEST_F(ZarnDlgHost, EveryLoadsPageWithTheButtonTakesValuesOver) {
    struct Case {
        const char* sample;
        const char* design;  // the glued-in rods' loads page follows "Design"
        int button;
    };
    const Case cases[] = {
        {"hanger_h1.zvx", nullptr, CALast::kTransfer},  {"step_joint_h6.zvx", nullptr, 26050},
        {"beam_support_h7.zvx", nullptr, 26049},        {"compression_h9.zvx", nullptr, 26100},
        {"glued_rods_h10.zvx", "0", CKLast::kTransfer}, {"glued_rods_h10.zvx", "1", 26313},
    };
    const ProjectFolder project(folders.user());
    WriteExportingPosition("P1.zvx", 12.5);
    CUiDriver driver;
    BoxRecorder boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + (c.design ? c.design : ""));
        const ZVHANDLE document = Open(c.sample);
        if (c.design) {
            const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
            ZVDOM_SetString(ZVDOM_FindFirstChild(input, "anschluss"), "Design", c.design);
        }
        SetData(document);
        const int tab = TabIndex(TabTitles(), "Lasten");
        ASSERT_GE(tab, 0);
        ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), tab));
        CModulePage* page = m_dialog->Page(m_dialog->SlotOnTab(tab));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->IsWindowVisible());
        for (const int answer : {IDCANCEL, IDOK}) {
            SCOPED_TRACE(answer);
            int opened = 0;
            driver.OnModal(kImportValTemplate, [&](CDialog& d) {
                ++opened;
                ChooseP1AndEnd(driver, d, answer);
            });
            driver.Click(CUiDriver::Item(*page, c.button));
            EXPECT_EQ(opened, 1);
            EXPECT_EQ(SheetImports(m_dialog->m_data),
                      answer == IDOK ? std::vector<std::string>{"P1\\P1_A"} : std::vector<std::string>{});
            EXPECT_TRUE(page->IsWindowVisible());
        }
    }
}

}  // namespace
}  // namespace type_page_test

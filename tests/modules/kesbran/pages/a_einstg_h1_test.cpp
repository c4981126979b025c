// The hanger's settings page as a user works it in the main dialog: the design code, its
// annex and pictures, the switches, the output and control value dialogs.
#include "modules/kesbran/pages/a_einstg_h1.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/modules/kesbran/pages/page_fixture.h"

namespace a_einstg_h1_test {
namespace {

class ZarnSettingsPage : public ZarnDlgHost {
protected:
    CAEinstg& Page() { return *static_cast<CAEinstg*>(m_dialog->Page(0)); }
    HWND Control(int id) { return CUiDriver::Item(Page(), id); }
};

TEST_F(ZarnSettingsPage, CodeAnnexAndCrossTimberReachTheDocument) {
    const ZVHANDLE document = Open("hanger_h1.zvx");
    SetData(document);
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    ASSERT_TRUE(Page().IsWindowVisible());
    driver.Click(Control(CAEinstg::kCodeNad));
    ASSERT_TRUE(driver.Choose(Control(CAEinstg::kAnnex), "Deutschland"));
    driver.Click(Control(CAEinstg::kCrossTimber));
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 2));
    GetData(document);
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
    EXPECT_EQ(ZVDOM_GetInt(input, "Norm"), 2);
    EXPECT_EQ(ZVDOM_GetInt(input, "NAD"), 1);
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(input, "anschluss");
    EXPECT_EQ(ZVDOM_GetInt(anschluss, "Querholz"), 1);
    // a cross timber with no bore in the beam axis hangs from the cross timber
    EXPECT_EQ(ZVDOM_GetInt(anschluss, "Bohrung"), 2);
}

struct SCodeCase {
    int radio;
    int norm;
    int nad;
    int picture;
    bool annexEnabled;
};

const SCodeCase kCodes[] = {
    {CAEinstg::kCode0, 0, 0, 26054, false},  {CAEinstg::kCode1, 1, 0, 26054, false},
    {CAEinstg::kCode2, 2, 0, 26055, false},  {CAEinstg::kCode3, 3, 0, 26056, false},
    {CAEinstg::kCodeNad, 2, 1, 26058, true},
};

TEST_F(ZarnSettingsPage, EachCodeShowsItsPictureAlone) {
    SetData(Open("hanger_h1.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    for (const SCodeCase& c : kCodes) {
        SCOPED_TRACE(c.radio);
        driver.Click(Control(c.radio));
        EXPECT_EQ(m_dialog->m_data.m_Hanger.Norm, c.norm);
        EXPECT_EQ(m_dialog->m_data.m_Hanger.NAD, c.nad);
        for (const int picture : {26054, 26055, 26056, 26058, 26059})
            EXPECT_EQ(::IsWindowVisible(Control(picture)) != FALSE, picture == c.picture) << picture;
        EXPECT_EQ(::IsWindowEnabled(Control(CAEinstg::kAnnex)) != FALSE, c.annexEnabled);
    }
}

TEST_F(ZarnSettingsPage, LeavingTheOldCodeResetsLoadDurationsAndSaysSo) {
    SetData(Open("hanger_h1.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    driver.Click(Control(CAEinstg::kCode0));
    bool loaded = false;
    for (CALoad& load : m_dialog->m_data.m_Hanger.m_loads) {
        load.HZ = 3;
        for (const CDouble* v :
             {&load.Nb, &load.Qz, &load.My, &load.Nq, &load.Qq, &load.Mq, &load.Ab, &load.Aq})
            loaded = loaded || v->GetValue() != 0.0;
    }
    const std::size_t before = driver.Boxes().size();
    driver.Click(Control(CAEinstg::kCode3));
    for (const CALoad& load : m_dialog->m_data.m_Hanger.m_loads) EXPECT_EQ(load.HZ, 0);
    // one reminder of the durations exactly when a load was entered (beside the message naming
    // the materials the new code replaced)
    const std::string reminder = "Bitte prüfen Sie die Eingabewerte der Lastdauer der einzelnen Lasten.";
    const auto& boxes = driver.Boxes();
    EXPECT_EQ(std::count_if(boxes.begin() + static_cast<std::ptrdiff_t>(before), boxes.end(),
                            [&](const auto& box) { return box.text == reminder; }),
              loaded ? 1 : 0);
}

// A code with another list of load durations (the old code's, EN 1995's and DIN 1052's, SIA
// 265's "normal"/"stoßartig") takes the first of its own, and says so; between codes of one
// list the durations stay.
TEST_F(ZarnSettingsPage, LoadDurationsFollowTheListOfTheNewCode) {
    struct Case {
        int from, to;  // radios
        int stays;     // the load duration after the switch for a 2 before
    };
    const Case cases[] = {
        {CAEinstg::kCode2, CAEinstg::kCode3, 0}, {CAEinstg::kCodeNad, CAEinstg::kCode3, 0},
        {CAEinstg::kCode3, CAEinstg::kCode1, 0}, {CAEinstg::kCode3, CAEinstg::kCodeNad, 0},
        {CAEinstg::kCode1, CAEinstg::kCode2, 2}, {CAEinstg::kCode2, CAEinstg::kCodeNad, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        SetData(Open("hanger_h1.zvx"));
        CUiDriver driver;
        ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
        driver.Click(Control(c.from));
        for (CALoad& load : m_dialog->m_data.m_Hanger.m_loads) load.HZ = c.from == CAEinstg::kCode3 ? 1 : 2;
        const std::size_t before = driver.Boxes().size();
        driver.Click(Control(c.to));
        const int expected = c.from == CAEinstg::kCode3 ? 0 : c.stays;
        for (const CALoad& load : m_dialog->m_data.m_Hanger.m_loads) EXPECT_EQ(load.HZ, expected);
        const bool reset = c.stays == 0;
        EXPECT_EQ(driver.Boxes().size(), before + (reset ? 1u : 0u));
    }
}

TEST_F(ZarnSettingsPage, BoreAndCrossTimberSwitchesFollowEachOther) {
    SetData(Open("hanger_h1.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    CAufh& hanger = m_dialog->m_data.m_Hanger;
    ASSERT_EQ(hanger.Bohrung, 0);
    driver.Click(Control(CAEinstg::kBore));
    EXPECT_EQ(hanger.Bohrung, 1);
    driver.Click(Control(CAEinstg::kCrossTimber));
    EXPECT_EQ(hanger.Bohrung, 1);
    driver.Click(Control(CAEinstg::kBore));
    EXPECT_EQ(hanger.Bohrung, 2);
    driver.Click(Control(CAEinstg::kCrossTimber));
    EXPECT_EQ(hanger.Bohrung, 0);
}

TEST_F(ZarnSettingsPage, OtherTypesPagesNeitherLoadNorSave) {
    SetData(Open("dowel_circle_h3.zvx"));
    Page().m_nCode = 3;
    EXPECT_TRUE(Page().UpdateData(TRUE));
    EXPECT_NE(m_dialog->m_data.m_DowelCircle.Norm, 3);
    EXPECT_FALSE(Page().IsWindowVisible());
}

TEST_F(ZarnSettingsPage, HelpKeyOnAPageOpensTheHelpDocumentOnce) {
    SetData(Open("hanger_h1.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    std::vector<ShellRequest> requests;
    const ShellHandler previous = SetShellHandler([&](const ShellRequest& r) { requests.push_back(r); });
    driver.Focus(Control(CAEinstg::kCrossTimber));
    driver.Key(VK_F1);
    SetShellHandler(previous);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].verb, "open");
    EXPECT_NE(requests[0].file.find("Hilfe ZV-ZARN und ZV-ZIDO.pdf"), std::string::npos);
}

// Which output switches the dialog offers follows the hanger's bore and cross timber.
struct SOutputCase {
    int button;
    int bohrung;
    int crossTimber;
    unsigned char graphic;
    int subKind;
};

const SOutputCase kOutputCases[] = {
    {CAEinstg::kNumeric, 0, 0, 0, 3},
    {CAEinstg::kGraphic, 1, 0, 1, 1},
    {CAEinstg::kGraphic, 2, 1, 1, 2},
    {CAEinstg::kGraphic, 2, 0, 1, 3},
};

TEST_F(ZarnSettingsPage, OutputButtonsOpenTheSwitchesOfTheHanger) {
    SetData(Open("hanger_h1.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    for (const SOutputCase& c : kOutputCases) {
        SCOPED_TRACE(std::to_string(c.button) + " Bohrung " + std::to_string(c.bohrung));
        m_dialog->m_data.m_Hanger.Bohrung = c.bohrung;
        m_dialog->m_data.m_Hanger.m_members[1].Exist = c.crossTimber;
        bool opened = false;
        driver.OnModal("CAusSteu", [&](CDialog& dialog) {
            opened = true;
            const auto& switches = static_cast<CAusSteu&>(dialog);
            EXPECT_EQ(switches.m_bGrafik, c.graphic);
            EXPECT_EQ(switches.m_nSubKind, c.subKind);
            EXPECT_EQ(switches.m_pBasis, &m_dialog->m_data.m_Hanger);
            dialog.EndDialog(IDCANCEL);
        });
        driver.Click(Control(c.button));
        EXPECT_TRUE(opened);
    }
}

TEST_F(ZarnSettingsPage, CodeControlValuesEditTheHanger) {
    SetData(Open("hanger_h1.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    bool opened = false;
    driver.OnModal("CZarnNormSteu", [&](CDialog& dialog) {
        opened = true;
        EXPECT_EQ(static_cast<CZarnNormSteu&>(dialog).m_pBasis, &m_dialog->m_data.m_Hanger);
        dialog.EndDialog(IDOK);
    });
    driver.Click(Control(CAEinstg::kNormSteu));
    EXPECT_TRUE(opened);
}

TEST_F(ZarnSettingsPage, GeneralSettingsCancelledStillTakeThePositionsFirstPage) {
    SetData(Open("hanger_h1.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    m_dialog->m_data.SetFirstPage(7);
    m_dialog->m_data.m_Hanger.pageNr = 1;
    bool opened = false;
    driver.OnModal("CDlgAllg", [&](CDialog& dialog) {
        opened = true;
        dialog.EndDialog(IDCANCEL);
    });
    driver.Click(Control(CAEinstg::kGeneral));
    EXPECT_TRUE(opened);
    EXPECT_EQ(m_dialog->m_data.m_Hanger.pageNr, 7);
}

TEST_F(ZarnSettingsPage, PagesFollowThePageAreaWhenTheDialogIsResized) {
    SetData(Open("hanger_h1.zvx"));
    CUiDriver driver;
    ASSERT_TRUE(driver.SelectTab(m_dialog->Tabs(), 1));
    for (const SIZE size : {SIZE{900, 500}, SIZE{1100, 700}}) {
        SCOPED_TRACE(size.cx);
        m_dialog->MoveWindow(0, 0, size.cx, size.cy);
        RECT area{};
        RECT page{};
        GetRectInParent(*m_dialog, CUiDriver::Item(*m_dialog, CModuleMainDlg::kPageFrame), &area);
        GetRectInParent(*m_dialog, Page().GetSafeHwnd(), &page);
        EXPECT_EQ(page.left, area.left);
        EXPECT_EQ(page.top, area.top);
        EXPECT_EQ(page.right, area.right);
        EXPECT_EQ(page.bottom, area.bottom);
        RECT client{};
        m_dialog->GetClientRect(&client);
        // the page area keeps its margins to the dialog's edges
        EXPECT_LT(area.right, client.right);
        EXPECT_LT(area.bottom, client.bottom);
        EXPECT_GT(area.right - area.left, client.right / 2);
    }
}

}  // namespace
}  // namespace a_einstg_h1_test

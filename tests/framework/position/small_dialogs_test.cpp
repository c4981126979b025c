#include <cstring>

#include <gtest/gtest.h>

#include "framework/helpers/tree_paths.h"
#include "framework/position/finger_print.h"
#include "framework/position/font_cache.h"
#include "framework/position/plausibilitaet_dlg.h"
#include "framework/position/short_info_dlg.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/testing/ui_driver.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(PlausibilitaetDlg, ListsMessagesAsTreeWithErrorIconsAndHidesTheJumpButton) {
    struct Case {
        std::vector<std::string> messages;
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        {{"Länge fehlt", "Breite fehlt", "Höhe fehlt"}, {"Länge fehlt", "Breite fehlt", "Höhe fehlt"}},
        {{"Auflager\\Breite zu klein", "Auflager\\Länge fehlt"},
         {"Auflager", "Auflager\\Breite zu klein", "Auflager\\Länge fehlt"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        CUiDriver driver;
        CPlausibilitaetDlg dlg;
        dlg.SetMessages(c.messages);
        driver.OnModal(518, [&](CDialog& d) {
            HWND tree = CUiDriver::Item(d.m_hWnd, 10098);
            EXPECT_EQ(CUiDriver::TreePaths(tree), c.paths);
            for (std::size_t i = 0; i < c.messages.size(); ++i) {
                HTREEITEM item = CUiDriver::FindPath(tree, c.messages[i]);
                int image = -1, selected = -1;
                dlg.m_Tree.GetItemImage(item, image, selected);
                EXPECT_EQ(dlg.m_Tree.GetItemData(item), static_cast<LPARAM>(i));
                EXPECT_EQ(image, 0);
                EXPECT_EQ(selected, 0);
            }
            EXPECT_FALSE(IsWindowVisible(CUiDriver::Item(d.m_hWnd, 11116)));
            EXPECT_TRUE(IsWindowVisible(CUiDriver::Item(d.m_hWnd, 3)));
            EXPECT_EQ(GetWindowText(d.m_hWnd), "Plausibilitätskontrolle");
            driver.Click(driver.FindByText(d.m_hWnd, "Berechnung starten"));  // no effect here
            EXPECT_TRUE(IsWindowVisible(d.m_hWnd));
            driver.Click(CUiDriver::Item(d.m_hWnd, IDOK));
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
}

TEST(ShortInfoDlg, ClosesByItsTimerOrAtOnceWithOk) {
    struct Case {
        UINT time;
        bool pressOk;
        ULONGLONG elapsed;
    };
    const Case cases[] = {{1000, false, 1000}, {250, false, 250}, {1000, true, 0}};
    for (const Case& c : cases) {
        CUiDriver driver;
        CShortInfoDlg dlg;
        dlg.SetMessage("Profil übernommen", c.time);
        std::string shown;
        driver.OnModal("CShortInfoDlg", [&](CDialog& d) {
            shown = GetWindowText(CUiDriver::Item(d.m_hWnd, 13368));
            if (c.pressOk) driver.Click(CUiDriver::Item(d.m_hWnd, IDOK));
        });
        const ULONGLONG start = GetVirtualTime();
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(GetVirtualTime() - start, c.elapsed);
        EXPECT_EQ(shown, "Profil übernommen");
    }
}

TEST(ShortInfoDlg, UnscriptedRunWaitsForTheTimerNotForEscape) {
    CUiDriver driver;
    CShortInfoDlg dlg;
    dlg.SetMessage("x", 1500);
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST(ShortInfoDlg, ShowShortInfoShowsTheTextForItsTime) {
    CUiDriver driver;
    std::string shown;
    driver.OnModal("CShortInfoDlg",
                   [&](CDialog& d) { shown = GetWindowText(CUiDriver::Item(d.m_hWnd, 13368)); });
    const ULONGLONG start = GetVirtualTime();
    ShowShortInfo("Material übernommen", 700);
    EXPECT_EQ(GetVirtualTime() - start, 700u);
    EXPECT_EQ(shown, "Material übernommen");
}

TEST(FontCache, SameRequestSameFontAndControlsGetVariantsOfTheirOwnFont) {
    CFont* a = CFontCache::GetFont("Arial", 0, 0, 16, 700);
    EXPECT_EQ(CFontCache::GetFont("Arial", 0, 0, 16, 700), a);
    EXPECT_NE(CFontCache::GetFont("Arial", 0, 0, 16, 400), a);
    LOGFONT lf;
    ASSERT_TRUE(a->GetLogFont(&lf));
    EXPECT_STREQ(lf.lfFaceName, "Arial");
    EXPECT_EQ(lf.lfQuality, PROOF_QUALITY);

    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    CWnd label;
    ASSERT_TRUE(label.Create("Static", "Meldung(en)", WS_CHILD, RECT{0, 0, 10, 10}, &parent, 11137));
    label.SetFont(CFontCache::GetFont("MS Sans Serif", 0, 0, -11, 400));
    struct Case {
        void (*apply)(CWnd*);
        LONG height, weight;
        BYTE italic;
    };
    const Case cases[] = {
        {CFontCache::SetBoldFont, -11, 700, 0},
        {CFontCache::SetLargeFont, -22, 700, 0},
        {CFontCache::SetItalicFont, -22, 700, 1},
        {CFontCache::SetNormalWeightFont, -22, 400, 1},
    };
    for (const Case& c : cases) {
        c.apply(&label);
        ASSERT_TRUE(label.GetFont()->GetLogFont(&lf));
        EXPECT_EQ(lf.lfHeight, c.height);
        EXPECT_EQ(lf.lfWeight, c.weight);
        EXPECT_EQ(lf.lfItalic, c.italic);
        EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
    }
}

TEST(FingerPrint, NewOneEqualsAClearedStoredOne) {
    CFingerPrint fresh;
    const BYTE cleared[16] = {};
    EXPECT_EQ(std::memcmp(fresh.m_Digest, cleared, 16), 0);
}

TEST(TreePathsLog, WritesEveryItemBelowTheFirstTopLevelItem) {
    TempDir dir;
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD, RECT{0, 0, 10, 10}, &parent, 1));
    HTREEITEM item = nullptr;
    for (const char* path : {"A\\A1", "A\\A2\\A21", "B\\B1"})
        InsertTreeItemByPath(&item, path, &tree, TVI_LAST, FALSE);
    WriteTreePathsToLog(&tree, dir / "tree.log");
    const std::string log = TempDir::Read(dir / "tree.log");
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = log.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(log.substr(log.find("] ", start) + 2, end - log.find("] ", start) - 2));
    EXPECT_EQ(lines, (std::vector<std::string>{"A\\A1", "A\\A2", "A\\A2\\A21"}));
}

}  // namespace

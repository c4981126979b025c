#include <gtest/gtest.h>

#include "framework/ui/resize_ctrl.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

// A parent window with two children, each placed at a known rectangle.
class ResizeCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            parent.CreateEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, RECT{50, 40, 450, 340}, nullptr, 0));
        ASSERT_TRUE(a.Create("Static", "a", WS_CHILD | WS_VISIBLE, RECT{10, 20, 110, 70}, &parent, 1));
        ASSERT_TRUE(b.Create("Static", "b", WS_CHILD | WS_VISIBLE, RECT{5, 5, 25, 15}, &parent, 2));
    }
    void TearDown() override { parent.DestroyWindow(); }

    static RECT Placed(CWnd& child) {
        RECT r;
        child.GetWindowRect(&r);
        child.GetParent()->ScreenToClient(&r);
        return r;
    }

    CUiDriver ui;
    CWnd parent, a, b;
};

TEST_F(ResizeCtrlTest, PlacesEachEdgeAtItsOffsetPlusItsShareOfTheClientSize) {
    struct Case {
        int pct[4];
        int offset[4];
        RECT client;
        RECT expected;
    };
    const Case cases[] = {
        // Fills the window with a margin of 5.
        {{0, 0, 100, 100}, {5, 5, -5, -5}, RECT{0, 0, 400, 300}, RECT{5, 5, 395, 295}},
        // Keeps its size and follows the right edge.
        {{100, 0, 100, 0}, {-60, 10, -10, 30}, RECT{0, 0, 400, 300}, RECT{340, 10, 390, 30}},
        // Half the width of 101 is 50, truncated.
        {{50, 50, 50, 50}, {0, 0, 20, 20}, RECT{0, 0, 101, 101}, RECT{50, 50, 70, 70}},
        // Shares of a client rectangle that does not start at 0 still count from its size.
        {{25, 0, 75, 100}, {0, 0, 0, 0}, RECT{10, 20, 210, 120}, RECT{60, 20, 150, 100}},
        // Computed in single precision: 21 % of 300 comes out just below 63 and is truncated.
        {{21, 0, 100, 100}, {0, 0, 0, 0}, RECT{0, 0, 300, 100}, RECT{62, 0, 300, 100}},
    };
    for (const Case& c : cases) {
        CResizeCtrl resize;
        resize.Add(a.m_hWnd, c.pct[0], c.pct[1], c.pct[2], c.pct[3], c.offset[0], c.offset[1], c.offset[2],
                   c.offset[3]);
        resize.Resize(c.client);
        EXPECT_EQ(Placed(a), c.expected);
    }
}

TEST_F(ResizeCtrlTest, AnEmptyClientAreaLeavesEverythingWhereItIs) {
    CResizeCtrl resize;
    resize.Add(a.m_hWnd, 0, 0, 100, 100, 5, 5, -5, -5);
    for (const RECT& client : {RECT{0, 0, 0, 300}, RECT{0, 0, 400, 0}, RECT{10, 10, 5, 200}}) {
        resize.Resize(client);
        EXPECT_EQ(Placed(a), (RECT{10, 20, 110, 70}));
    }
}

TEST_F(ResizeCtrlTest, AppliesEveryRegistrationInOrderAndSurvivesGoneWindows) {
    CResizeCtrl resize;
    resize.Add(b.m_hWnd, 0, 0, 0, 0, 1, 1, 2, 2);
    resize.Add(a.m_hWnd, 0, 0, 0, 0, 1, 1, 2, 2);
    resize.Add(a.m_hWnd, 0, 0, 100, 100, 5, 5, -5, -5);  // the last one wins
    resize.Resize(RECT{0, 0, 200, 100});
    EXPECT_EQ(Placed(a), (RECT{5, 5, 195, 95}));
    EXPECT_EQ(Placed(b), (RECT{1, 1, 2, 2}));
    b.DestroyWindow();
    resize.Resize(RECT{0, 0, 100, 100});  // b is gone: its move fails silently
    EXPECT_EQ(Placed(a), (RECT{5, 5, 95, 95}));
}

TEST_F(ResizeCtrlTest, ReadsAndOverwritesRegistrationsByWindow) {
    CResizeCtrl resize;
    resize.Add(a.m_hWnd, 1, 2, 3, 4, 5, 6, 7, 8);
    resize.Add(b.m_hWnd, 0, 0, 0, 0, 0, 0, 0, 0);
    resize.Add(a.m_hWnd, 10, 20, 30, 40, 50, 60, 70, 80);
    int v[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(resize.GetEntry(a.m_hWnd, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), 3);
    EXPECT_EQ(std::vector<int>(v, v + 8), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80}));
    int w[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(resize.GetEntry(parent.m_hWnd, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]), 3);
    EXPECT_EQ(std::vector<int>(w, w + 8), std::vector<int>(8, -1));  // not registered: untouched

    EXPECT_EQ(resize.SetEntry(a.m_hWnd, 0, 0, 100, 100, 2, 2, -2, -2), 3);
    resize.Resize(RECT{0, 0, 50, 40});
    EXPECT_EQ(Placed(a), (RECT{2, 2, 48, 38}));
    EXPECT_EQ(resize.GetEntry(a.m_hWnd, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), 3);
    EXPECT_EQ(std::vector<int>(v, v + 8), (std::vector<int>{0, 0, 100, 100, 2, 2, -2, -2}));
    EXPECT_EQ(resize.SetEntry(nullptr, 1, 1, 1, 1, 1, 1, 1, 1), 3);
}

TEST_F(ResizeCtrlTest, MeasuresChildrenFromTheParentsTopLeftCorner) {
    RECT r{-1, -1, -1, -1};
    GetRectInParent(parent.m_hWnd, a.m_hWnd, &r);
    EXPECT_EQ(r, (RECT{10, 20, 110, 70}));
    int x = -1, y = -1;
    GetChildTopLeft(parent.m_hWnd, b.m_hWnd, x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(5, 5));
    EXPECT_EQ(GetChildWidth(parent.m_hWnd, a.m_hWnd), 100);
    EXPECT_EQ(GetChildHeight(parent.m_hWnd, a.m_hWnd), 50);

    // Registering a measured control and resizing keeps it where it was for the same size.
    CResizeCtrl resize;
    resize.Add(a.m_hWnd, 0, 0, 100, 100, r.left, r.top, r.right - 400, r.bottom - 300);
    resize.Resize(RECT{0, 0, 400, 300});
    EXPECT_EQ(Placed(a), (RECT{10, 20, 110, 70}));

    // A window that does not exist measures nothing.
    b.DestroyWindow();
    RECT untouched{7, 7, 7, 7};
    GetRectInParent(parent.m_hWnd, b.m_hWnd, &untouched);
    EXPECT_EQ(untouched, (RECT{7, 7, 7, 7}));
    GetChildTopLeft(nullptr, a.m_hWnd, x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(5, 5));
    EXPECT_EQ(GetChildWidth(parent.m_hWnd, b.m_hWnd), 0);
    EXPECT_EQ(GetChildHeight(nullptr, a.m_hWnd), 0);
}

}  // namespace

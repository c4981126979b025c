/*
 * Drives a rich edit control with zoom, wheel, rectangle, settings and font requests and checks
 * what it reports back. The shared fixture supplies the control, reached through wrapper methods
 * or raw messages, and the results are read by getters or GetRichEditInfo. Steps within a test
 * build on each other, so rows of a case table or single calls cannot be reordered freely.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/dc.h"
#include "platform/ui/font.h"
#include "tests/platform/richedit/rich_edit_fixture.h"

namespace {

using RichEditView = RichEditTest;

// Folds the ratio into a whole percentage, rounded to nearest: 1/3 gives 33.3 + 0.5, cut to 33.
// The pair 0/0 stands for no zoom set and has to be caught before the division.
int ZoomPercent(HWND rich) {
    int numerator = -1, denominator = -1;
    SendMessage(rich, EM_GETZOOM, reinterpret_cast<WPARAM>(&numerator),
                reinterpret_cast<LPARAM>(&denominator));
    if (numerator == 0 && denominator == 0) return 100;
    return static_cast<int>(numerator * 100.0 / denominator + 0.5);
}

TEST_F(RichEditView, ZoomIsARatio) {
    int numerator = -1, denominator = -1;
    rich.SendMessage(EM_GETZOOM, reinterpret_cast<WPARAM>(&numerator),
                     reinterpret_cast<LPARAM>(&denominator));
    EXPECT_EQ(numerator, 0);  // none yet
    EXPECT_EQ(denominator, 0);
    struct Case {
        WPARAM numerator;
        LPARAM denominator;
        BOOL accepted;
        int percent;
    };
    // Row order matters: 0/0 resets the zoom, so the 100 in the next three rows shows that a
    // refused ratio changed nothing. The limits 1/64 and 64/1 are themselves refused.
    const Case cases[] = {
        {150, 100, TRUE, 150}, {1, 3, TRUE, 33},   {0, 0, TRUE, 100},   {1, 64, FALSE, 100},
        {64, 1, FALSE, 100},   {0, 5, FALSE, 100}, {75, 100, TRUE, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numerator);
        EXPECT_EQ(rich.SendMessage(EM_SETZOOM, c.numerator, c.denominator), c.accepted);
        EXPECT_EQ(ZoomPercent(h()), c.percent);
    }
}

TEST_F(RichEditView, ControlWheelZoomsByTenPointsANotch) {
    rich.SendMessage(EM_SETZOOM, 100, 100);
    struct Step {
        UINT keys;
        short delta;
        int percent;
    };
    // Each percentage starts from the one before: 100, 110, 130, then three notches down to 100
    // again.
    const Step steps[] = {
        {MK_CONTROL, 120, 110}, {MK_CONTROL, 240, 130}, {MK_CONTROL, -360, 100},
        {0, 120, 100},          {MK_CONTROL, 60, 100},  // less than a notch
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.delta);
        rich.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(static_cast<WORD>(s.keys), static_cast<WORD>(s.delta)));
        EXPECT_EQ(ZoomPercent(h()), s.percent);
    }
    // Twenty notches of ten points would take 100 down to -100, so the control has to stop on the
    // way.
    for (int i = 0; i < 20; ++i)
        rich.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-120)));
    EXPECT_GT(ZoomPercent(h()), 0);  // never below the smallest ratio
}

TEST_F(RichEditView, FormattingRectangleFollowsTheWindow) {
    RECT r;
    rich.GetRect(&r);
    EXPECT_EQ(r, (RECT{0, 0, 300, 200}));  // the client rectangle
    // As a new document sets it up: left 20 and top 5.
    r.left = 20;
    r.top = 5;
    rich.SetRect(&r);
    RECT got;
    rich.GetRect(&got);
    EXPECT_EQ(got, (RECT{20, 5, 300, 200}));
    // Only right and bottom follow the new size; the left 20 and top 5 set above stay.
    rich.MoveWindow(10, 10, 650, 400);
    rich.GetRect(&got);
    EXPECT_EQ(got, (RECT{20, 5, 650, 400}));
    EXPECT_EQ(GetRichEditInfo(h()).formatRect, got);
    RECT shift{1, 1, -1, -1};
    // With 1 as the first parameter each side is an offset to the current one: 20+1, 5+1, 650-1,
    // 400-1.
    rich.SendMessage(EM_SETRECT, 1, reinterpret_cast<LPARAM>(&shift));  // relative
    rich.GetRect(&got);
    EXPECT_EQ(got, (RECT{21, 6, 649, 399}));
    rich.SetRect(nullptr);
    rich.GetRect(&got);
    EXPECT_EQ(got, (RECT{0, 0, 650, 400}));
}

TEST_F(RichEditView, StoredSettings) {
    CDC* dc = rich.GetDC();
    EXPECT_TRUE(rich.SetTargetDevice(dc->GetSafeHdc(), 9086));
    rich.ReleaseDC(dc);
    rich.LimitText(-1);
    EXPECT_EQ(rich.SetEventMask(ENM_KEYEVENTS | ENM_SELCHANGE), 0u);
    const RichEditInfo info = GetRichEditInfo(h());
    EXPECT_EQ(info.targetLineWidth, 9086);
    EXPECT_GT(info.textLimit, 1 << 30);
    EXPECT_EQ(info.eventMask, 0x90000u);
    EXPECT_EQ(rich.GetEventMask(), 0x90000u);
    // 0 selects the default limit of 65536, not an empty or unlimited text.
    rich.LimitText(0);
    EXPECT_EQ(rich.GetLimitText(), 65536);
    rich.SendMessage(EM_LIMITTEXT, 100);
    EXPECT_EQ(rich.GetLimitText(), 100);
}

TEST_F(RichEditView, TheWindowFontIsTheDefaultFormat) {
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, "Verdana"));
    rich.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), FALSE);
    CHARFORMAT2 cf;
    rich.GetDefaultCharFormat(cf);
    EXPECT_STREQ(cf.szFaceName, "Verdana");
    // The font size is given in tenths of a point and yHeight in twips: 12 points times 20 gives
    // 240.
    EXPECT_EQ(cf.yHeight, 240);
    EXPECT_EQ(rich.GetFont()->GetSafeHandle(), font.GetSafeHandle());
}

}  // namespace

/*
 * Checks the smaller services around windows: message order, fonts, menus, message boxes,
 * clipboard, metrics, drawing records and the translation of a window's texts. Where order counts,
 * several recorder windows write into one shared list, which is cleared after the preparation so
 * that it holds only the step under test. Elsewhere the driver plays the user, and its log shows
 * what was offered and answered.
 */
#include <gtest/gtest.h>

#include "platform/lingvar/lingvar.h"
#include "platform/ui/app.h"
#include "platform/ui/dc.h"
#include "platform/ui/font.h"
#include "platform/ui/menu.h"
#include "platform/ui/system_metrics.h"
#include "tests/platform/ui/ui_fixture.h"

namespace {

// Records the messages that reach a window.
class CRecorder : public CWnd {
public:
    // While this is null, nothing is recorded. Recorders that share a list show the order of
    // messages across windows.
    std::vector<std::string>* log = nullptr;
    std::string name;
    // The entry is written before the message goes on to CWnd, so it stands ahead of whatever the
    // base handling sets off. For a show message wParam is appended, 1 for showing and 0 for
    // hiding, which gives "top show1".
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        struct Name {
            UINT message;
            const char* text;
        };
        static constexpr Name kNames[] = {{WM_SHOWWINDOW, "show"},   {WM_DESTROY, "destroy"},
                                          {WM_SETFOCUS, "setfocus"}, {WM_KILLFOCUS, "killfocus"},
                                          {WM_SETTEXT, "settext"},   {WM_SIZE, "size"}};
        for (const Name& n : kNames)
            if (n.message == message && log)
                log->push_back(name + " " + n.text +
                               (message == WM_SHOWWINDOW ? std::to_string(wParam) : ""));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(Window, ShowMessagesOnlyOnChangeDestroyParentFirstAndObjectsOutliveHandles) {
    std::vector<std::string> log;
    CRecorder top, a, b;
    // The comma joins both assignments into one statement, so the loop needs no braces.
    for (auto [w, n] : {std::pair{&top, "top"}, {&a, "a"}, {&b, "b"}}) w->log = &log, w->name = n;
    ASSERT_TRUE(top.CreateEx(0, "#32770", "T", WS_POPUP, RECT{10, 20, 210, 120}, nullptr, 0));
    ASSERT_TRUE(a.Create("Static", "A", WS_CHILD | WS_VISIBLE, RECT{5, 5, 50, 20}, &top, 1));
    ASSERT_TRUE(b.Create("Static", "B", WS_CHILD, RECT{5, 30, 50, 45}, &top, 2));
    // Only a was created with WS_VISIBLE, so it alone gets a show message; all three get their
    // size.
    EXPECT_EQ(log, (std::vector<std::string>{"top size", "a size", "a show1", "b size"}));
    log.clear();
    EXPECT_FALSE(a.IsWindowVisible());  // its popup parent is hidden
    top.ShowWindow(SW_SHOW);
    top.ShowWindow(SW_SHOWNORMAL);  // no change, no message
    b.ShowWindow(SW_HIDE);
    EXPECT_TRUE(a.IsWindowVisible());
    EXPECT_EQ(log, std::vector<std::string>{"top show1"});
    POINT p{1, 1};
    // The position is the parent's corner, plus the child's, plus the point: 10 + 5 + 1 = 16 and
    // 20 + 5 + 1 = 26.
    a.ClientToScreen(&p);
    EXPECT_EQ(p, (POINT{16, 26}));
    EXPECT_EQ(::GetWindow(a.m_hWnd, GW_HWNDNEXT), b.m_hWnd);
    log.clear();
    a.SetFocus();
    b.SetFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"a setfocus", "a killfocus", "b setfocus"}));
    log.clear();
    // Kept because the object's own handle is null once the window is destroyed.
    const HWND old = a.m_hWnd;
    top.DestroyWindow();
    // The parent hears of its end before its children, so its handler can still reach them.
    EXPECT_EQ(log, (std::vector<std::string>{"top destroy", "a destroy", "b destroy"}));
    EXPECT_FALSE(IsWindow(old));
    EXPECT_EQ(a.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandle(old), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
}

// IsKindOf follows the chain of base classes, while IsClassName compares a single name: the
// recording dialog answers to "CDialog" but not to "CWnd".
TEST(Window, RunTimeClassesAnswerByNameAndChain) {
    CRecordingDlg dlg;
    EXPECT_TRUE(dlg.IsKindOf(CWnd::GetThisClass()));
    EXPECT_TRUE(IsClassName(&dlg, "CDialog"));
    EXPECT_FALSE(IsClassName(&dlg, "CWnd"));
}

TEST(Window, FontsComeFromTheDialogOrTheDefault) {
    CWnd top;
    ASSERT_TRUE(top.CreateEx(0, "#32770", "", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    LOGFONT lf;
    ASSERT_TRUE(top.GetFont()->GetLogFont(&lf));
    EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
    // A negative height measures the characters without the internal leading.
    EXPECT_EQ(lf.lfHeight, -11);
    CFont bold;
    bold.CreateFont(-13, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, 0, "Arial");
    top.SetFont(&bold);
    CWnd child;
    ASSERT_TRUE(child.Create("Static", "", WS_CHILD, RECT{0, 0, 5, 5}, &top, 1));
    // The child was given no font and returns the very object set on its parent, compared by
    // address.
    EXPECT_EQ(child.GetFont(), &bold);
}

TEST(Services, MenusOfferTheirTreeAndReturnTheChoice) {
    CUiDriver driver;
    HMENU menu = CreatePopupMenu();
    HMENU format = CreatePopupMenu();
    AppendMenu(format, MF_STRING, 11503, "Fett");
    AppendMenu(format, MF_STRING | MF_GRAYED, 11504, "Kursiv");
    AppendMenu(menu, MF_STRING, 40001, "Kopieren");
    AppendMenu(menu, MF_SEPARATOR, 0);
    // With MF_POPUP the id parameter carries the handle of the submenu.
    AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(format), "Format");
    struct Case {
        const char* choose;  // nullptr: dismiss
        UINT_PTR expected;
    };
    // A backslash leads into a submenu. A greyed item can be named but not chosen, so it gives 0,
    // just as dismissing the menu does.
    const Case cases[] = {{"Format\\Fett", 11503}, {"Kopieren", 40001}, {"Format\\Kursiv", 0}, {nullptr, 0}};
    for (const Case& c : cases) {
        if (c.choose)
            driver.OnMenu(c.choose);
        else
            driver.OnMenuDismiss();
        EXPECT_EQ(TrackPopupMenu(menu, TPM_NONOTIFY | TPM_RETURNCMD, 5, 5, 0, nullptr, nullptr), c.expected);
    }
    EXPECT_EQ(driver.Log().front().kind, UiEventKind::Menu);
    EXPECT_EQ(driver.Log().front().text, "Format\\Fett");
    EXPECT_TRUE(DestroyMenu(menu));
    // Destroying a menu destroys its submenus as well, so format needs no call of its own.
    EXPECT_FALSE(IsMenu(format));
}

TEST(Services, MessageBoxesAreScriptedByTextAndLogged) {
    CUiDriver driver;
    // The script matches any box whose text contains this word. "gelöscht werden" does not contain
    // "löschen", so the first box gets its default answer Yes and the script waits for the second.
    driver.OnMessageBox("löschen", IDNO);
    EXPECT_EQ(AfxMessageBox("Soll der gesamte Text wirklich gelöscht werden?", MB_YESNO), IDYES);  // no match
    EXPECT_EQ(AfxMessageBox("Aktuelles Detail wirklich löschen?", MB_YESNO), IDNO);
    EXPECT_EQ(AfxMessageBox("Aktuelles Detail wirklich löschen?", MB_YESNO), IDYES);  // one-shot
    ASSERT_EQ(driver.Boxes().size(), 3u);
    ASSERT_EQ(driver.Log().size(), 3u);
    EXPECT_EQ(driver.Log()[1].answer, IDNO);
    EXPECT_EQ(driver.Log()[1].kind, UiEventKind::MessageBox);
}

TEST(Services, ClipboardCursorWaitCursorMetricsAndColours) {
    CUiDriver driver;
    SetClipboardContents("abc", "{\\rtf1 abc}");
    EXPECT_EQ(GetClipboardText(), "abc");
    EXPECT_EQ(GetClipboardRtf(), "{\\rtf1 abc}");
    CWnd w;
    ASSERT_TRUE(w.CreateEx(0, "Button", "x", WS_POPUP | WS_VISIBLE, RECT{100, 50, 140, 70}, nullptr, 0));
    driver.Click(w.m_hWnd);
    POINT p;
    GetCursorPos(&p);
    // A click goes to the middle of the window: (100 + 140) / 2 = 120 and (50 + 70) / 2 = 60.
    EXPECT_EQ(p, (POINT{120, 60}));
    w.BeginWaitCursor();
    EXPECT_EQ(AfxGetWaitCursorCount(), 1);
    w.EndWaitCursor();
    w.EndWaitCursor();  // unbalanced ends do nothing
    EXPECT_EQ(AfxGetWaitCursorCount(), 0);
    struct Case {
        int index, value;
    };
    // An index that is not known gives 0.
    for (const Case& c : {Case{SM_CXHSCROLL, 16}, {SM_CXVSCROLL, 16}, {SM_CXFRAME, 4}, {999, 0}})
        EXPECT_EQ(GetSystemMetrics(c.index), c.value);
    EXPECT_EQ(GetSysColor(COLOR_MENU), 0xF0F0F0u);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), 0xFFFFFFu);
    CDC* dc = w.GetDC();
    RECT r{0, 0, 16, 16};
    dc->DrawFrameControl(&r, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED);
    ASSERT_EQ(dc->Records().size(), 1u);
    EXPECT_EQ(dc->Records()[0].op, "DrawFrameControl");
    // Only the lower 16 bits are compared, which hold the state flags passed in.
    EXPECT_EQ(dc->Records()[0].flags & 0xFFFF, DFCS_BUTTONRADIO | DFCS_CHECKED);
}

TEST(Lingvar, WindowTranslationWalksCaptionLabelsAndButtonsButNotUserData) {
    CUiDriver driver;
    std::vector<std::string> log;
    CRecordingDlg dlg;
    driver.OnModal(kTestDialog, [&](CDialog& d) {
        CRecorder caption, label, edit;
        caption.SubclassWindow(CUiDriver::Item(d.m_hWnd, IDOK));
        edit.SubclassWindow(CUiDriver::Item(d.m_hWnd, kEdit));
        label.SubclassWindow(CUiDriver::FindByText(d.m_hWnd, "label"));
        for (auto [w, n] : {std::pair{&caption, "ok"}, {&label, "label"}, {&edit, "edit"}})
            w->log = &log, w->name = n;
        SetWindowText(CUiDriver::Item(d.m_hWnd, kEdit), "user text");
        // Setting the edit's text above sends a message of its own, which would otherwise appear
        // in the result.
        log.clear();
        LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_common", "Test", d.m_hWnd);
        EXPECT_EQ(GetWindowText(d.m_hWnd), "Test");
        EXPECT_EQ(GetWindowText(CUiDriver::Item(d.m_hWnd, IDOK)), "OK");
        d.EndDialog(IDOK);
    });
    dlg.DoModal();
    // The label and the button have their texts set again even where the wording stays the same.
    // No entry comes from the edit, so what the user typed was not touched.
    EXPECT_EQ(log, (std::vector<std::string>{"label settext", "ok settext"}));
}

}  // namespace

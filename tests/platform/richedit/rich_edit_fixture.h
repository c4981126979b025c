// A RichEdit control in a parent that records the control's selection notices, with the
// user driver, for the control's tests.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/richedit/rich_edit_ctrl.h"
#include "platform/richedit/testing/rich_edit_driver.h"
#include "platform/ui/testing/ui_driver.h"

class SelectionNoticeParent : public CWnd {
public:
    // Holds full copies, since the structure behind lParam belongs to the sender and need not
    // outlast the call. Tests clear the list before an action and then count what that action
    // added.
    std::vector<SELCHANGE> notices;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // A SELCHANGE begins with its NMHDR, so the code is checked through the header before the
        // wider cast. Other notices carry other structures behind the same pointer.
        if (header && header->code == EN_SELCHANGE)
            notices.push_back(*reinterpret_cast<const SELCHANGE*>(lParam));
        return CWnd::OnNotify(wParam, lParam, result);
    }
};

class RichEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            parent.CreateEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 400, 300}, nullptr, 0));
        // The parent must exist first, as the control is its child. The id 4677 comes back as
        // idFrom in the notices, where the selection tests compare it.
        ASSERT_TRUE(rich.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{10, 10, 310, 210}, &parent, 4677));
    }
    void TearDown() override {
        rich.DestroyWindow();
        parent.DestroyWindow();
    }

    HWND h() const { return rich.m_hWnd; }
    std::string Text() const { return CRichEditDriver::PlainText(rich.m_hWnd); }
    CHARRANGE Sel() const {
        // No selection can be {-9, -9}, so a GetSel that wrote nothing would show up in the
        // comparison.
        CHARRANGE r{-9, -9};
        rich.GetSel(r);
        return r;
    }
    // EM_SETTEXTEX with the flags and code page the suite passes.
    LRESULT SetTextEx(const std::string& text, DWORD flags = ST_KEEPUNDO | ST_SELECTION, UINT codepage = 0) {
        SETTEXTEX how{flags, codepage};
        return rich.SendMessage(EM_SETTEXTEX, reinterpret_cast<WPARAM>(&how),
                                reinterpret_cast<LPARAM>(text.c_str()));
    }
    std::string Rtf(bool selection = false) const { return CRichEditDriver::Rtf(rich.m_hWnd, selection); }

    // Declared before the driver, which is constructed from it.
    CUiDriver ui;
    CRichEditDriver driver{ui};
    SelectionNoticeParent parent;
    CRichEditCtrl rich;
};

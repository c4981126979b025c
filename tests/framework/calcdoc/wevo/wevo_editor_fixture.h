// The calculation document's editor in a parent window that records the mouse-wheel
// messages it gets, with the user drivers and a message-box handler that records what
// would be shown and gives the queued answers.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/calcdoc/wevo/wevo_rich_edit_ctrl.h"
#include "platform/richedit/testing/rich_edit_driver.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/ui_driver.h"

class WheelRecordingParent : public CWnd {
public:
    std::vector<MSG> wheels;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_MOUSEWHEEL) {
            MSG msg;
            msg.message = message;
            msg.wParam = wParam;
            msg.lParam = lParam;
            wheels.push_back(msg);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class WevoEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
            boxes.push_back(request);
            if (answers.empty()) return DefaultMessageBoxAnswer(request.type);
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
        ASSERT_TRUE(
            parent.CreateEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 400, 300}, nullptr, 0));
        ASSERT_TRUE(editor.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{10, 10, 310, 210}, &parent, 4677));
    }
    void TearDown() override {
        editor.DestroyWindow();
        parent.DestroyWindow();
        SetMessageBoxHandler(previous);
    }

    HWND h() const { return editor.m_hWnd; }
    std::string Text() const { return CRichEditDriver::PlainText(editor.m_hWnd); }
    // Replaces the whole content with RTF as a stored document would bring it.
    void Load(const std::string& rtf) {
        CRtfChunkBuffer buffer;
        buffer.SetText(rtf);
        editor.StreamInRtf(buffer, FALSE);
    }
    std::string Out() {
        CRtfChunkBuffer buffer;
        editor.StreamOutRtf(buffer, FALSE);
        return std::string(buffer.GetText());
    }

    MessageBoxHandler previous;
    std::vector<MessageBoxRequest> boxes;
    std::deque<int> answers;
    CUiDriver ui;
    CRichEditDriver driver{ui};
    WheelRecordingParent parent;
    CWevoRichEditCtrl editor;
};

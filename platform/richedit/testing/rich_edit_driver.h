// Drives a RichEdit control as a user would, on top of CUiDriver: selecting (the control
// tells its parent with EN_SELCHANGE), typing and keys through the pre-translation chain,
// and reading back the plain text, the RTF the control streams out and the formats at a
// character.
#pragma once

#include <string>

#include "platform/richedit/rich_edit_ctrl.h"
#include "platform/ui/testing/ui_driver.h"

class CRichEditDriver {
public:
    explicit CRichEditDriver(CUiDriver& ui) : m_ui(ui) {}

    // Focus and the user's selection (-1 as the end: to the end of the story).
    void Select(HWND rich, LONG start, LONG end);
    // Focus and typing.
    void Type(HWND rich, const std::string& text);
    // Focus and a key with its modifiers (Ctrl+letter also gives its control character).
    void Key(HWND rich, UINT vk, bool shift = false, bool ctrl = false);

    // The window text: paragraphs separated by "\r\n", hidden text included.
    static std::string PlainText(HWND rich);
    // What EM_STREAMOUT hands over with SF_RTF (and SFF_SELECTION), joined.
    static std::string Rtf(HWND rich, bool selection = false);
    // The formats of character i (of the paragraph holding i).
    static CHARFORMAT2 CharFormatAt(HWND rich, LONG i);
    static PARAFORMAT2 ParaFormatAt(HWND rich, LONG i);

private:
    void FocusOn(HWND rich);

    CUiDriver& m_ui;
};

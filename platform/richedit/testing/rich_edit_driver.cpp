/*
 * Wraps the actions of a UI driver so that each first puts the focus on the given control, and
 * reads results back through window messages and the format helpers. The reading methods are
 * static and leave the focus alone.
 */
#include "platform/richedit/testing/rich_edit_driver.h"

namespace {

// Takes every block, in small pieces, as a caller joining them would.
DWORD CollectBlock(DWORD_PTR cookie, BYTE* buffer, LONG cb, LONG* pcb) {
    reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer),
                                                   static_cast<std::size_t>(cb));
    *pcb = cb;
    // Zero tells the control to go on streaming.
    return 0;
}

}  // namespace

void CRichEditDriver::FocusOn(HWND rich) {
    if (GetFocus() != rich) m_ui.Focus(rich);
}

void CRichEditDriver::Select(HWND rich, LONG start, LONG end) {
    FocusOn(rich);
    CHARRANGE range{start, end};
    SendMessage(rich, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    m_ui.Pump();
}

void CRichEditDriver::Type(HWND rich, const std::string& text) {
    FocusOn(rich);
    m_ui.Type(text);
}

void CRichEditDriver::Key(HWND rich, UINT vk, bool shift, bool ctrl) {
    FocusOn(rich);
    m_ui.Key(vk, shift, ctrl);
}

std::string CRichEditDriver::PlainText(HWND rich) {
    return GetWindowText(rich);
}

std::string CRichEditDriver::Rtf(HWND rich, bool selection) {
    std::string out;
    EDITSTREAM stream;
    // The cookie points at the local string; this holds because SendMessage returns only after the
    // control has handled the message.
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&out);
    stream.pfnCallback = CollectBlock;
    SendMessage(rich, EM_STREAMOUT, SF_RTF | (selection ? SFF_SELECTION : 0),
                reinterpret_cast<LPARAM>(&stream));
    return out;
}

CHARFORMAT2 CRichEditDriver::CharFormatAt(HWND rich, LONG i) {
    CHARFORMAT2 format;
    GetRichEditCharFormat(rich, i, i + 1, format);
    return format;
}

PARAFORMAT2 CRichEditDriver::ParaFormatAt(HWND rich, LONG i) {
    PARAFORMAT2 format;
    // An empty range at i is enough to name its paragraph, whereas a character format needs the
    // range i to i + 1.
    GetRichEditParaFormat(rich, i, i, format);
    return format;
}

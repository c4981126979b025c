#include "platform/richedit/rich_edit_ctrl.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/richedit/rich_story.h"
#include "platform/richedit/rtf_reader.h"
#include "platform/ui/edit.h"
#include "platform/ui/system_metrics.h"
#include "platform/win/utf8.h"

namespace {

struct RichEditState {
    RichDocument doc;
    CHARRANGE sel;
    bool systemBackground = true;
    COLORREF background = 0;
};

std::map<HWND, RichEditState>& RichEditStates() {
    // Never destroyed: windows of other libraries may go away after the statics.
    static auto& states = *new std::map<HWND, RichEditState>;
    return states;
}

RichEditState* FindRichEditState(HWND h) {
    auto it = RichEditStates().find(h);
    return it == RichEditStates().end() ? nullptr : &it->second;
}

COLORREF Background(const RichEditState& s) {
    return s.systemBackground ? GetSysColor(COLOR_WINDOW) : s.background;
}

bool IsReadOnly(HWND h) {
    return (GetWindowStyle(h) & ES_READONLY) != 0;
}

void LoadPlainText(HWND h, RichEditState& s, const std::string& text) {
    s.doc = PlainTextStory(text);
    NormalizeStory(s.doc);
    s.sel.cpMin = s.sel.cpMax = StoryLength(s.doc) - 1;
    InvalidateRect(h, nullptr, TRUE);
}

// -1 stands for the end; the range may run to the final mark.
void SetSelection(RichEditState& s, LONG from, LONG to) {
    const LONG length = StoryLength(s.doc);
    if (from < 0) from = to = s.sel.cpMax;  // no selection: the caret stays at its end
    if (to < 0) to = length;
    from = std::clamp(from, 0, length);
    to = std::clamp(to, 0, length);
    s.sel = CHARRANGE{std::min(from, to), std::max(from, to)};
}

void ReplaceSelectionByText(HWND h, RichEditState& s, std::string_view text) {
    const LONG caret = ReplaceStoryRangeByText(s.doc, s.sel.cpMin, s.sel.cpMax, text);
    s.sel.cpMin = s.sel.cpMax = caret;
    InvalidateRect(h, nullptr, TRUE);
}

// Collects what the callback hands over, block by block, until it gives nothing, reports
// an error or the data would pass the limit.
std::string ReadStream(EDITSTREAM& stream) {
    constexpr LONG kBlock = 4096;
    std::string data;
    BYTE buffer[kBlock];
    stream.dwError = 0;
    for (;;) {
        LONG given = 0;
        const DWORD error = stream.pfnCallback(stream.dwCookie, buffer, kBlock, &given);
        if (error) {
            stream.dwError = error;
            break;
        }
        if (given <= 0) break;
        given = std::min(given, kBlock);
        if (data.size() + static_cast<std::size_t>(given) > kRichEditStreamLimit) {
            stream.dwError = kRichEditStreamTooLong;
            break;
        }
        data.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(given));
    }
    return data;
}

LRESULT StreamIn(HWND h, WPARAM format, EDITSTREAM* stream) {
    if (!stream || !stream->pfnCallback || !(format & (SF_TEXT | SF_RTF))) return 0;
    const std::string data = ReadStream(*stream);
    // The callback may have destroyed the window.
    RichEditState* s = FindRichEditState(h);
    if (!s || !IsWindow(h)) return static_cast<LRESULT>(data.size());
    const bool rtf = (format & SF_RTF) && data.starts_with("{\\rtf");
    if (format & SFF_SELECTION) {
        const LONG caret = rtf ? ReplaceStoryRange(s->doc, s->sel.cpMin, s->sel.cpMax, ReadRtf(data))
                               : ReplaceStoryRangeByText(s->doc, s->sel.cpMin, s->sel.cpMax, data);
        s->sel.cpMin = s->sel.cpMax = caret;
    } else {
        s->doc = rtf ? ReadRtf(data) : PlainTextStory(data);
        NormalizeStory(s->doc);
        s->sel.cpMin = s->sel.cpMax = StoryLength(s->doc) - 1;
    }
    InvalidateRect(h, nullptr, TRUE);
    return static_cast<LRESULT>(data.size());
}

// The character before the caret, or the selection.
void DeleteBackward(HWND h, RichEditState& s) {
    if (s.sel.cpMin == s.sel.cpMax) {
        if (s.sel.cpMin == 0) return;
        --s.sel.cpMin;
    }
    ReplaceSelectionByText(h, s, "");
}

void DeleteForward(HWND h, RichEditState& s) {
    if (s.sel.cpMin == s.sel.cpMax) ++s.sel.cpMax;  // the final mark stays in any case
    ReplaceSelectionByText(h, s, "");
}

void TypeCharacter(HWND h, RichEditState& s, UINT ch) {
    if (IsReadOnly(h)) return;
    if (ch == VK_BACK) return DeleteBackward(h, s);
    if (ch == '\r') return ReplaceSelectionByText(h, s, "\r");
    if (ch < 0x20 && ch != '\t') return;
    std::string typed;
    AppendUtf8(typed, ch);
    ReplaceSelectionByText(h, s, typed);
}

LRESULT CopyTextOut(const std::string& text, LPARAM lParam) {
    if (auto* out = reinterpret_cast<std::string*>(lParam)) *out = text;
    return static_cast<LRESULT>(text.size());
}

LRESULT TextLength(const RichEditState& s, const GETTEXTLENGTHEX* how) {
    const LONG positions = StoryLength(s.doc) - 1;
    if (!how || !(how->flags & GTL_USECRLF)) return positions;
    // Every paragraph end but the final mark becomes two characters.
    LONG marks = 0;
    for (char c : StoryText(s.doc)) marks += c == '\r' ? 1 : 0;
    return positions + marks;
}

LRESULT RichEditClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
        RichEditStates().erase(h);
        return DefWindowProc(h, message, wParam, lParam);
    }
    RichEditState& s = RichEditStates()[h];
    switch (message) {
        case WM_CREATE: {
            const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
            LoadPlainText(h, s, cs ? cs->lpszName : std::string());
            return 0;
        }
        case WM_SETTEXT:
            LoadPlainText(h, s, lParam ? std::string(reinterpret_cast<const char*>(lParam)) : std::string());
            return TRUE;
        case WM_GETTEXT:
            return CopyTextOut(StoryText(s.doc), lParam);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(StoryText(s.doc).size());
        case EM_GETTEXTLENGTHEX:
            return TextLength(s, reinterpret_cast<const GETTEXTLENGTHEX*>(wParam));
        case EM_EXGETSEL:
            if (auto* out = reinterpret_cast<CHARRANGE*>(lParam)) *out = s.sel;
            return 0;
        case EM_EXSETSEL:
            if (const auto* in = reinterpret_cast<const CHARRANGE*>(lParam))
                SetSelection(s, in->cpMin, in->cpMax);
            return s.sel.cpMax;
        case EM_GETSEL:
            if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(s.sel.cpMin);
            if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(s.sel.cpMax);
            return s.sel.cpMax > 0xFFFF
                       ? -1
                       : MAKELPARAM(static_cast<WORD>(s.sel.cpMin), static_cast<WORD>(s.sel.cpMax));
        case EM_SETSEL:
            SetSelection(s, static_cast<LONG>(static_cast<INT_PTR>(wParam)), static_cast<LONG>(lParam));
            return 0;
        case EM_REPLACESEL:
            ReplaceSelectionByText(h, s, lParam ? reinterpret_cast<const char*>(lParam) : "");
            return 0;
        case EM_SETREADONLY: {
            const DWORD style = wParam ? GetWindowStyle(h) | ES_READONLY : GetWindowStyle(h) & ~ES_READONLY;
            SetWindowStyle(h, style, GetWindowExStyle(h));
            return TRUE;
        }
        case EM_SETBKGNDCOLOR: {
            const COLORREF previous = Background(s);
            s.systemBackground = wParam != 0;
            if (!wParam) s.background = static_cast<COLORREF>(lParam);
            InvalidateRect(h, nullptr, TRUE);
            return static_cast<LRESULT>(previous);
        }
        case EM_STREAMIN:
            return StreamIn(h, wParam, reinterpret_cast<EDITSTREAM*>(lParam));
        case WM_CHAR:
            TypeCharacter(h, s, static_cast<UINT>(wParam));
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_DELETE && !IsReadOnly(h)) DeleteForward(h, s);
            return 0;
        case WM_GETDLGCODE:
            return EditDlgCode(h, lParam);
        default:
            return DefWindowProc(h, message, wParam, lParam);
    }
}

// The class is known as soon as the library is loaded.
const bool kRichEditClassRegistered = [] {
    RegisterWindowClass("RICHEDIT50W", RichEditClassProc);
    return true;
}();

}  // namespace

const RichDocument* GetRichEditDocument(HWND window) {
    const RichEditState* s = IsWindow(window) ? FindRichEditState(window) : nullptr;
    return s ? &s->doc : nullptr;
}

COLORREF GetRichEditBackgroundColor(HWND window) {
    const RichEditState* s = IsWindow(window) ? FindRichEditState(window) : nullptr;
    return s ? Background(*s) : GetSysColor(COLOR_WINDOW);
}

const CRuntimeClass* CRichEditCtrl::GetThisClass() {
    static const CRuntimeClass c{"CRichEditCtrl", CWnd::GetThisClass()};
    return &c;
}
const CRuntimeClass* CRichEditCtrl::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("RICHEDIT50W", "", style, rect, parent, id);
}

BOOL CRichEditCtrl::SetReadOnly(BOOL readOnly) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, EM_SETREADONLY, static_cast<WPARAM>(readOnly)));
}
COLORREF CRichEditCtrl::SetBackgroundColor(BOOL useSystemColor, COLORREF color) {
    return static_cast<COLORREF>(::SendMessage(m_hWnd, EM_SETBKGNDCOLOR, static_cast<WPARAM>(useSystemColor),
                                               static_cast<LPARAM>(color)));
}
long CRichEditCtrl::StreamIn(int format, EDITSTREAM& stream) {
    return static_cast<long>(
        ::SendMessage(m_hWnd, EM_STREAMIN, static_cast<WPARAM>(format), reinterpret_cast<LPARAM>(&stream)));
}
void CRichEditCtrl::GetSel(CHARRANGE& range) const {
    ::SendMessage(m_hWnd, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
}
void CRichEditCtrl::GetSel(long& start, long& end) const {
    CHARRANGE range;
    GetSel(range);
    start = range.cpMin;
    end = range.cpMax;
}
void CRichEditCtrl::SetSel(CHARRANGE& range) {
    ::SendMessage(m_hWnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}
void CRichEditCtrl::SetSel(long start, long end) {
    CHARRANGE range{static_cast<LONG>(start), static_cast<LONG>(end)};
    SetSel(range);
}
void CRichEditCtrl::ReplaceSel(const std::string& text, BOOL canUndo) {
    ::SendMessage(m_hWnd, EM_REPLACESEL, static_cast<WPARAM>(canUndo),
                  reinterpret_cast<LPARAM>(text.c_str()));
}
long CRichEditCtrl::GetTextLength() const {
    GETTEXTLENGTHEX how;
    return static_cast<long>(::SendMessage(m_hWnd, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&how)));
}
const RichDocument* CRichEditCtrl::GetDocument() const {
    return GetRichEditDocument(m_hWnd);
}

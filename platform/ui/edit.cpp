/*
 * Implements the edit control as a window procedure working on the text in the window's record and
 * a selection in EditState. Typing, deleting and EM_REPLACESEL all go through Replace, which swaps
 * the selected part and puts the caret behind the new text. Offsets count bytes of UTF-8, so
 * single steps use PrevUtf8Char and NextUtf8Char to stay off the middle of a character. CEdit
 * keeps no text or selection itself and only sends messages.
 */
#include "platform/ui/edit.h"

#include <algorithm>

#include "platform/ui/window_internal.h"
#include "platform/win/utf8.h"

namespace {

// Both are byte offsets, and equal values mean that nothing is selected. The anchor may lie behind
// the caret, so readers take the smaller and the larger of the two.
struct EditState : ControlState {
    std::size_t anchor = 0;
    std::size_t caret = 0;
};

void Replace(HWND h, EditState* s, const std::string& with) {
    WindowRecord* r = FindWindowRecord(h);
    std::string& text = r->text;
    // Both ends are limited to the text in case it has become shorter. With "abcdef", anchor 4 and
    // caret 1, inserting "X" replaces bytes 1 to 3: the text becomes "aXef" and both offsets 2.
    const std::size_t a = std::min({s->anchor, s->caret, text.size()});
    const std::size_t b = std::min(std::max(s->anchor, s->caret), text.size());
    text.replace(a, b - a, with);
    s->anchor = s->caret = a + with.size();
    MarkDirty(*r);
}

bool ReadOnly(HWND h) {
    return (GetWindowStyle(h) & ES_READONLY) != 0;
}

void MoveCaret(EditState* s, std::size_t to) {
    s->anchor = s->caret = to;
}

}  // namespace

UINT EditDlgCode(HWND edit, LPARAM lParam) {
    UINT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    const DWORD style = GetWindowStyle(edit);
    // Enter, and the character it produces, belong to a multi-line edit that wants them.
    const bool enter = msg && ((msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) ||
                               (msg->message == WM_CHAR && msg->wParam == '\r'));
    // Without this, IsDialogMessage turns the key into a press of the default button and eats the
    // '\r', so no line break would be inserted.
    if (enter && (style & ES_MULTILINE) && (style & ES_WANTRETURN)) code |= DLGC_WANTMESSAGE;
    return code;
}

LRESULT EditClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    EditState* s = StateOf<EditState>(h);
    // Refers to the record's own string, so it shows the text after a Replace too. The handle must
    // belong to a window that has a record.
    const std::string& text = FindWindowRecord(h)->text;
    switch (message) {
        case WM_SETTEXT:
            DefWindowProc(h, message, wParam, lParam);
            // Old offsets mean nothing in the new text, so the caret goes to the start.
            s->anchor = s->caret = 0;
            return TRUE;
        case EM_GETSEL:
            if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(std::min(s->anchor, s->caret));
            if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(std::max(s->anchor, s->caret));
            // The result has only 16 bits for each end; offsets above 65535 come back whole only
            // through the two pointers.
            return MAKELPARAM(static_cast<WORD>(std::min(s->anchor, s->caret)),
                              static_cast<WORD>(std::max(s->anchor, s->caret)));
        case EM_SETSEL: {
            const auto clamp = [&](LPARAM v) {
                // A negative value stands for the end of the text: (0, -1) selects everything and
                // (-1, -1) puts the caret at the end.
                return v < 0 ? text.size() : std::min<std::size_t>(static_cast<std::size_t>(v), text.size());
            };
            // WPARAM is unsigned, so it has to be turned back into a signed value for -1 to be
            // recognised.
            s->anchor = clamp(static_cast<LPARAM>(static_cast<INT_PTR>(wParam)));
            s->caret = clamp(lParam);
            return 0;
        }
        case EM_REPLACESEL:
            // ES_READONLY is not asked here: it holds back the user's keys, not text set by the
            // program.
            Replace(h, s, TextIn(lParam));
            return 0;
        case EM_SETREADONLY: {
            const DWORD style = wParam ? GetWindowStyle(h) | ES_READONLY : GetWindowStyle(h) & ~ES_READONLY;
            SetWindowStyle(h, style, GetWindowExStyle(h));
            return TRUE;
        }
        case WM_CHAR: {
            const UINT ch = static_cast<UINT>(wParam);
            if (ReadOnly(h)) return 0;
            if (ch == VK_BACK) {
                // With nothing selected, the character before the caret is selected first and then
                // deleted. In "aé" with the caret at 3 the anchor goes to 1, and both bytes of the
                // "é" disappear.
                if (s->anchor == s->caret) s->anchor = PrevUtf8Char(text, s->caret);
                Replace(h, s, "");
            } else if (ch == '\r') {
                // A line break is stored as two characters. A single-line edit drops the key.
                if (GetWindowStyle(h) & ES_MULTILINE) Replace(h, s, "\r\n");
            } else if (ch >= 0x20) {
                // Control characters below 0x20 do not get this far and leave the text alone.
                std::string typed;
                AppendUtf8(typed, ch);
                Replace(h, s, typed);
            }
            return 0;
        }
        case WM_KEYDOWN:
            switch (wParam) {
                case VK_LEFT:
                    MoveCaret(s, PrevUtf8Char(text, s->caret));
                    break;
                case VK_RIGHT:
                    MoveCaret(s, NextUtf8Char(text, s->caret));
                    break;
                case VK_HOME:
                    MoveCaret(s, 0);
                    break;
                case VK_END:
                    MoveCaret(s, text.size());
                    break;
                case VK_DELETE:
                    if (ReadOnly(h)) break;
                    // Here the caret moves forward and the anchor stays, so after the deletion
                    // both are back where the caret was.
                    if (s->anchor == s->caret) s->caret = NextUtf8Char(text, s->caret);
                    Replace(h, s, "");
                    break;
                default:
                    break;
            }
            return 0;
        case WM_KILLFOCUS:
            CommandParent(h, EN_KILLFOCUS);
            return 0;
        case WM_SETFOCUS:
            CommandParent(h, EN_SETFOCUS);
            return 0;
        case WM_GETDLGCODE:
            return EditDlgCode(h, lParam);
        default:
            return DefWindowProc(h, message, wParam, lParam);
    }
}

const CRuntimeClass* CEdit::GetThisClass() {
    static const CRuntimeClass c{"CEdit", CWnd::GetThisClass()};
    return &c;
}
const CRuntimeClass* CEdit::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Edit", "", style, rect, parent, id);
}

// The cast to WPARAM keeps the sign, so a start of -1 arrives as the negative value that EM_SETSEL
// understands.
void CEdit::SetSel(int start, int end) {
    ::SendMessage(m_hWnd, EM_SETSEL, static_cast<WPARAM>(start), end);
}
void CEdit::GetSel(int& start, int& end) const {
    // The offsets are fetched through pointers because the message result would cut them to 16
    // bits.
    DWORD a = 0, b = 0;
    ::SendMessage(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    start = static_cast<int>(a);
    end = static_cast<int>(b);
}
void CEdit::ReplaceSel(const std::string& text) {
    ::SendMessage(m_hWnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}
BOOL CEdit::SetReadOnly(BOOL readOnly) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, EM_SETREADONLY, readOnly));
}

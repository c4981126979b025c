/*
 * Implements the button window class as a message procedure over a per-window ButtonState, with
 * CButton as a thin wrapper that sends it messages. Mouse, Space and BM_CLICK all meet in Click,
 * which changes the check state by button type and then notifies the parent. BM_SETCHECK writes
 * the state without a notification, and clearing the other radios of a group relies on that.
 */
#include "platform/ui/button.h"

#include <utility>

#include "platform/ui/window_internal.h"

namespace {

struct ButtonState : ControlState {
    int check = BST_UNCHECKED;
    bool pushed = false;
    HBITMAP bitmap = nullptr;
};

DWORD TypeOf(HWND h) {
    return GetWindowStyle(h) & BS_TYPEMASK;
}

bool IsRadioType(DWORD type) {
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

void UncheckGroupMates(HWND button) {
    // The group runs from the previous control with WS_GROUP to the next one.
    HWND start = button;
    // For radios A (with WS_GROUP), B and C followed by D (with WS_GROUP), a click on C walks back
    // to A, clears A and B, skips C and stops at D. Without any WS_GROUP before it, the walk ends
    // at the first sibling.
    while (!(GetWindowStyle(start) & WS_GROUP) && GetWindow(start, GW_HWNDPREV))
        start = GetWindow(start, GW_HWNDPREV);
    for (HWND h = start; h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (h != start && (GetWindowStyle(h) & WS_GROUP)) break;
        // The class name is tested first because the low style bits mean something else in other
        // window classes.
        if (h != button && GetClassName(h) == "Button" && TypeOf(h) == BS_AUTORADIOBUTTON)
            SendMessage(h, BM_SETCHECK, BST_UNCHECKED);
    }
}

void Click(HWND h) {
    if (!IsWindowEnabled(h)) return;
    ButtonState* s = StateOf<ButtonState>(h);
    switch (TypeOf(h)) {
        case BS_AUTOCHECKBOX:
            // An indeterminate box becomes checked here, as just the checked state leads to
            // unchecked.
            s->check = s->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
            break;
        case BS_AUTO3STATE:
            // Cycles unchecked 0, checked 1, indeterminate 2 and back to 0.
            s->check = (s->check + 1) % 3;
            break;
        case BS_AUTORADIOBUTTON:
            s->check = BST_CHECKED;
            UncheckGroupMates(h);
            break;
        case BS_GROUPBOX:
            return;
        default:
            // Push buttons and the non-automatic check and radio types keep their check state; the
            // parent decides what the click means.
            break;
    }
    InvalidateRect(h, nullptr, TRUE);
    // Comes last, so that the parent's handler already reads the new check state and may destroy
    // the button without a later access to s.
    CommandParent(h, BN_CLICKED);
}

}  // namespace

LRESULT ButtonClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    ButtonState* s = StateOf<ButtonState>(h);
    switch (message) {
        case BM_GETCHECK:
            return s->check;
        case BM_SETCHECK:
            s->check = static_cast<int>(wParam);
            InvalidateRect(h, nullptr, TRUE);
            return 0;
        case BM_GETSTATE:
            // A checked button that is held down gives 1 | 4 = 5.
            return s->check | (s->pushed ? BST_PUSHED : 0);
        case BM_SETSTATE:
            s->pushed = wParam != 0;
            return 0;
        case BM_SETSTYLE: {
            // Swaps the type bits alone; WS_GROUP and the other window styles must survive for the
            // group walk.
            const DWORD style =
                (GetWindowStyle(h) & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
            SetWindowStyle(h, style, GetWindowExStyle(h));
            return 0;
        }
        case BM_SETIMAGE:
            // The previous bitmap goes back to the caller, and no bitmap is deleted here, so
            // ownership stays outside the button.
            return reinterpret_cast<LRESULT>(std::exchange(s->bitmap, reinterpret_cast<HBITMAP>(lParam)));
        case BM_GETIMAGE:
            return reinterpret_cast<LRESULT>(s->bitmap);
        case BM_CLICK:
            Click(h);
            return 0;
        case WM_LBUTTONDOWN:
            s->pushed = true;
            SetFocus(h);
            return 0;
        case WM_LBUTTONUP:
            // A release counts as a click if a press came first. The flag is cleared before Click
            // because the parent's handler runs inside it.
            if (std::exchange(s->pushed, false)) Click(h);
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE) Click(h);
            return 0;
        case WM_GETDLGCODE: {
            const DWORD type = TypeOf(h);
            if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
            if (type == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
            if (IsRadioType(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
            return DLGC_BUTTON;
        }
        default:
            return DefWindowProc(h, message, wParam, lParam);
    }
}

const CRuntimeClass* CButton::GetThisClass() {
    static const CRuntimeClass c{"CButton", CWnd::GetThisClass()};
    return &c;
}
const CRuntimeClass* CButton::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CButton::Create(const std::string& text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Button", text, style, rect, parent, id);
}

int CButton::GetCheck() const {
    return static_cast<int>(::SendMessage(m_hWnd, BM_GETCHECK));
}
void CButton::SetCheck(int check) {
    ::SendMessage(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(check));
}
UINT CButton::GetState() const {
    return static_cast<UINT>(::SendMessage(m_hWnd, BM_GETSTATE));
}
HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(
        ::SendMessage(m_hWnd, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}
HBITMAP CButton::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(::SendMessage(m_hWnd, BM_GETIMAGE, IMAGE_BITMAP));
}
UINT CButton::GetButtonStyle() const {
    return GetStyle() & BS_TYPEMASK;
}

const CRuntimeClass* CButtonST::GetThisClass() {
    static const CRuntimeClass c{"CButtonST", CButton::GetThisClass()};
    return &c;
}
const CRuntimeClass* CButtonST::GetRuntimeClass() const {
    return GetThisClass();
}

// The class check matters: a plain multiline edit has style bit 4, the same value as
// BS_RADIOBUTTON.
bool IsRadio(HWND h) {
    const DWORD type = GetWindowStyle(h) & BS_TYPEMASK;
    return GetClassName(h) == "Button" && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

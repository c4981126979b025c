#include "platform/gridctrl/title_tip.h"

namespace {

LRESULT TitleTipClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProc(window, message, wParam, lParam);
}

// Registered when the library loads, so that a tip made by any grid finds its class.
const bool kTitleTipClassRegistered = (RegisterWindowClass(TITLETIP_CLASSNAME, TitleTipClassProc), true);

}  // namespace

CTitleTip::CTitleTip() = default;
CTitleTip::~CTitleTip() = default;

const CRuntimeClass* CTitleTip::GetThisClass() {
    static const CRuntimeClass c{"CTitleTip", CWnd::GetThisClass()};
    return &c;
}
const CRuntimeClass* CTitleTip::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CTitleTip::Create(CWnd* owner) {
    if (m_hWnd) return TRUE;
    if (!owner || !owner->GetSafeHwnd()) return FALSE;
    (void)kTitleTipClassRegistered;
    return CreateEx(0, TITLETIP_CLASSNAME, "", WS_POPUP | WS_BORDER, RECT{}, owner, 0);
}

void CTitleTip::Show(const RECT& rect, const std::string& text) {
    if (!m_hWnd) return;
    if (text.empty()) {
        Hide();
        return;
    }
    MoveWindow(rect, FALSE);
    if (GetWindowText() != text) SetWindowText(text);
    ShowWindow(SW_SHOW);
}

void CTitleTip::Hide() {
    if (m_hWnd) ShowWindow(SW_HIDE);
}

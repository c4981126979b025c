/*
 * Keeps one bitmap handle for each static control, which CStatic sets and reads through
 * STM_SETIMAGE and STM_GETIMAGE; messages other than these and the dialog code query go to the
 * default procedure.
 */
#include "platform/ui/static_ctrl.h"

#include <utility>

#include "platform/ui/resources.h"
#include "platform/ui/window_internal.h"

namespace {

struct StaticState : ControlState {
    HBITMAP bitmap = nullptr;
};

}  // namespace

LRESULT StaticClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case STM_SETIMAGE: {
            // Only a real image is kept; anything else leaves the picture empty.
            HBITMAP image = reinterpret_cast<HBITMAP>(lParam);
            // Called without outputs, purely as a test of the handle.
            if (!GetImageInfo(image, nullptr, nullptr)) image = nullptr;
            // Hands back the previous handle. The control deletes neither the old bitmap nor the
            // new one, so both remain the caller's to manage.
            return reinterpret_cast<LRESULT>(std::exchange(StateOf<StaticState>(h)->bitmap, image));
        }
        case STM_GETIMAGE:
            return reinterpret_cast<LRESULT>(StateOf<StaticState>(h)->bitmap);
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        default:
            return DefWindowProc(h, message, wParam, lParam);
    }
}

const CRuntimeClass* CStatic::GetThisClass() {
    static const CRuntimeClass c{"CStatic", CWnd::GetThisClass()};
    return &c;
}
const CRuntimeClass* CStatic::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CStatic::Create(const std::string& text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Static", text, style, rect, parent, id);
}

// Returns the bitmap shown before, or null if there was none; passing null clears the picture.
HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(
        ::SendMessage(m_hWnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}
HBITMAP CStatic::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(::SendMessage(m_hWnd, STM_GETIMAGE, IMAGE_BITMAP));
}

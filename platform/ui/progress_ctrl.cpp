#include "platform/ui/progress_ctrl.h"

#include <algorithm>
#include <utility>

#include "platform/ui/window_internal.h"

namespace {

struct ProgressState : ControlState {
    int lower = 0;
    int upper = 100;
    int pos = 0;
    int step = 10;

    int Clamp(int p) const { return std::clamp(p, std::min(lower, upper), std::max(lower, upper)); }
    int Set(int p) { return std::exchange(pos, Clamp(p)); }
};

}  // namespace

LRESULT ProgressClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    ProgressState* s = StateOf<ProgressState>(h);
    switch (message) {
        case PBM_SETRANGE: {
            const LRESULT previous = MAKELPARAM(static_cast<WORD>(s->lower), static_cast<WORD>(s->upper));
            s->lower = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
            s->upper = static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam)));
            s->pos = s->Clamp(s->pos);
            return previous;
        }
        case PBM_GETRANGE:
            return wParam ? s->lower : s->upper;
        case PBM_SETPOS:
            return s->Set(static_cast<int>(wParam));
        case PBM_GETPOS:
            return s->pos;
        case PBM_DELTAPOS:
            return s->Set(s->pos + static_cast<int>(static_cast<INT_PTR>(wParam)));
        case PBM_SETSTEP:
            return std::exchange(s->step, static_cast<int>(static_cast<INT_PTR>(wParam)));
        case PBM_STEPIT: {
            int next = s->pos + s->step;
            const int span = s->upper - s->lower;
            // Past the end the bar starts again from the lower bound.
            if (span > 0 && next > s->upper) next = s->lower + (next - s->lower) % span;
            if (span > 0 && next < s->lower) next = s->upper - (s->lower - next) % span;
            return s->Set(next);
        }
        default:
            return DefWindowProc(h, message, wParam, lParam);
    }
}

const CRuntimeClass* CProgressCtrl::GetThisClass() {
    static const CRuntimeClass c{"CProgressCtrl", CWnd::GetThisClass()};
    return &c;
}
const CRuntimeClass* CProgressCtrl::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("msctls_progress32", "", style, rect, parent, id);
}

void CProgressCtrl::SetRange(short lower, short upper) {
    ::SendMessage(m_hWnd, PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(lower), static_cast<WORD>(upper)));
}
void CProgressCtrl::GetRange(int& lower, int& upper) const {
    lower = static_cast<int>(::SendMessage(m_hWnd, PBM_GETRANGE, TRUE));
    upper = static_cast<int>(::SendMessage(m_hWnd, PBM_GETRANGE, FALSE));
}
int CProgressCtrl::SetPos(int pos) {
    return static_cast<int>(::SendMessage(m_hWnd, PBM_SETPOS, static_cast<WPARAM>(pos)));
}
int CProgressCtrl::GetPos() const {
    return static_cast<int>(::SendMessage(m_hWnd, PBM_GETPOS));
}
int CProgressCtrl::OffsetPos(int delta) {
    return static_cast<int>(
        ::SendMessage(m_hWnd, PBM_DELTAPOS, static_cast<WPARAM>(static_cast<INT_PTR>(delta))));
}
int CProgressCtrl::SetStep(int step) {
    return static_cast<int>(
        ::SendMessage(m_hWnd, PBM_SETSTEP, static_cast<WPARAM>(static_cast<INT_PTR>(step))));
}
int CProgressCtrl::StepIt() {
    return static_cast<int>(::SendMessage(m_hWnd, PBM_STEPIT));
}

/*
 * Keeps a range and a position for each spin control and looks up the buddy edit afresh whenever
 * it is needed. CSpinButtonCtrl packs its numbers into 16-bit halves of lParam, and SpinClassProc
 * unpacks them with their sign, so range and position are short values. Arrow clicks come in as
 * ZUI_USER_SPIN and run through UserClick, which reads the buddy, asks the parent, writes the
 * buddy and then reports. The stored position stands in for the buddy's number when there is no
 * buddy.
 */
#include "platform/ui/spin_ctrl.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/ui/window_internal.h"
#include "platform/win/nocase.h"
#include "platform/win/text_helpers.h"

namespace {

struct SpinState : ControlState {
    int lower = 100;
    int upper = 0;
    int pos = 0;
    // Tells "no buddy was ever set" from "the buddy was set to null"; only the first lets BuddyOf
    // search for one.
    bool buddySet = false;
    HWND buddy = nullptr;

    // std::clamp needs its bounds in order, and lower may be the larger one. With the initial 100
    // and 0, 150 gives 100 and -5 gives 0. The long long parameter takes saturated numbers before
    // they are narrowed.
    int Clamp(long long p) const {
        return static_cast<int>(std::clamp<long long>(p, std::min(lower, upper), std::max(lower, upper)));
    }
};

// An integer with an optional sign and blanks around it; larger values saturate, so that
// a long row of digits still counts as a number beyond the range.
std::optional<long long> ReadWholeNumber(const std::string& text) {
    const std::string t = Trim(text, " \t");
    std::size_t i = 0;
    const bool negative = !t.empty() && t[0] == '-';
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) ++i;
    // False for an empty text or a lone sign, so both come back as no number.
    bool digits = i < t.size();
    constexpr long long kSaturation = 1'000'000'000'000LL;
    long long value = 0;
    for (; i < t.size() && digits; ++i) {
        digits = t[i] >= '0' && t[i] <= '9';
        // Capping at each digit keeps value * 10 from overflowing: thirteen nines end as
        // 1000000000000. A non-digit is added in as well, but it ends the loop and the value is
        // dropped.
        value = std::min(kSaturation, value * 10 + (t[i] - '0'));
    }
    // one exit: GCC warns of an unset optional on the early ones when instrumented
    std::optional<long long> result;
    if (digits) result = negative ? -value : value;
    return result;
}

HWND BuddyOf(HWND h, const SpinState& s) {
    // A buddy that was set and has since been destroyed counts as none; the search below is not
    // used in its place.
    if (s.buddySet) return IsWindow(s.buddy) ? s.buddy : nullptr;
    const HWND before = GetWindow(h, GW_HWNDPREV);
    return before && EqualsNoCase(GetClassName(before), "Edit") ? before : nullptr;
}

void WriteBuddy(HWND h, const SpinState& s) {
    if (const HWND buddy = BuddyOf(h, s)) SetWindowText(buddy, std::to_string(s.pos));
}

// The buddy's number as the control sees it; nothing when the text is no number.
std::optional<long long> BuddyNumber(HWND h, const SpinState& s) {
    const HWND buddy = BuddyOf(h, s);
    return buddy ? ReadWholeNumber(GetWindowText(buddy)) : std::optional<long long>(s.pos);
}

// A positive arrow is up, a negative one down. Returns -1 when the control is disabled or arrow is
// 0, otherwise 0, even if the parent refuses.
LRESULT UserClick(HWND h, SpinState& s, int arrow) {
    if (!IsWindowEnabled(h) || arrow == 0) return -1;
    const int from = s.Clamp(BuddyNumber(h, s).value_or(s.lower));
    // The step follows the direction of the range: for 0 to 100 the up arrow gives 1, for lower
    // 100 and upper 0 it gives -1.
    const int step = (s.upper >= s.lower) == (arrow > 0) ? 1 : -1;
    NMUPDOWN asking;
    asking.iPos = from;
    asking.iDelta = step;
    // The parent's handler may destroy the control, and its state with it, so IsWindow is asked
    // before s is used again.
    if (NotifyParent(h, UDN_DELTAPOS, &asking.hdr) || !IsWindow(h)) return 0;
    // Clamped from the number as typed, so that a value beyond the range comes back to it.
    const long long typed = BuddyNumber(h, s).value_or(s.lower);
    // Uses the buddy's number read again after the parent's answer, as the handler may have
    // changed the text. In a range of 0 to 100, a typed 150 becomes 100 with either arrow.
    s.pos = s.Clamp(typed + step);
    // Written before the scroll message, so a parent that reads the buddy in its handler finds the
    // new number.
    WriteBuddy(h, s);
    const UINT scroll = (GetWindowStyle(h) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    SendMessage(GetParent(h), scroll, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(s.pos)),
                reinterpret_cast<LPARAM>(h));
    return 0;
}

}  // namespace

LRESULT SpinClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    SpinState& s = *StateOf<SpinState>(h);
    // The cast to short restores the sign: a half of 0xFFFB reads as -5.
    const auto low = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
    const auto high = static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam)));
    switch (message) {
        case UDM_SETRANGE:
            s.upper = low;
            s.lower = high;
            // Only the stored position is brought into the new range; the buddy's text stays as it
            // is.
            s.pos = s.Clamp(s.pos);
            return 0;
        case UDM_GETRANGE:
            return MAKELPARAM(static_cast<WORD>(s.upper), static_cast<WORD>(s.lower));
        case UDM_SETPOS: {
            const int previous = s.pos;
            s.pos = s.Clamp(low);
            WriteBuddy(h, s);
            return previous;
        }
        case UDM_GETPOS: {
            const std::optional<long long> number = BuddyNumber(h, s);
            // Reading the position also stores the buddy's number, clamped. If the text is no
            // number, the last position stays and the high word is 1, which the wrapper's GetPos
            // drops.
            if (number) s.pos = s.Clamp(*number);
            return MAKELPARAM(static_cast<WORD>(s.pos), number ? 0 : 1);
        }
        case UDM_SETBUDDY: {
            // Taken before the fields change, since BuddyOf depends on both; it may be an edit
            // found by position.
            const HWND previous = BuddyOf(h, s);
            s.buddySet = true;
            s.buddy = reinterpret_cast<HWND>(wParam);
            return reinterpret_cast<LRESULT>(previous);
        }
        case UDM_GETBUDDY:
            return reinterpret_cast<LRESULT>(BuddyOf(h, s));
        case ZUI_USER_SPIN:
            return UserClick(h, s, static_cast<int>(static_cast<INT_PTR>(wParam)));
        default:
            return DefWindowProc(h, message, wParam, lParam);
    }
}

const CRuntimeClass* CSpinButtonCtrl::GetThisClass() {
    static const CRuntimeClass c{"CSpinButtonCtrl", CWnd::GetThisClass()};
    return &c;
}
const CRuntimeClass* CSpinButtonCtrl::GetRuntimeClass() const {
    return GetThisClass();
}

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("msctls_updown32", "", style, rect, parent, id);
}

void CSpinButtonCtrl::SetRange(short lower, short upper) {
    ::SendMessage(m_hWnd, UDM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(upper), static_cast<WORD>(lower)));
}
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    const auto range = static_cast<std::uintptr_t>(::SendMessage(m_hWnd, UDM_GETRANGE));
    upper = static_cast<short>(LOWORD(range));
    lower = static_cast<short>(HIWORD(range));
}
// pos must fit in a short, as the message carries only 16 bits of it.
int CSpinButtonCtrl::SetPos(int pos) {
    return static_cast<int>(
        ::SendMessage(m_hWnd, UDM_SETPOS, 0, MAKELPARAM(static_cast<WORD>(static_cast<short>(pos)), 0)));
}
int CSpinButtonCtrl::GetPos() const {
    return static_cast<short>(LOWORD(static_cast<std::uintptr_t>(::SendMessage(m_hWnd, UDM_GETPOS))));
}
// Passing null leaves the control without a buddy and ends the search for the edit before it.
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    return FromHandle(reinterpret_cast<HWND>(
        ::SendMessage(m_hWnd, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr))));
}
CWnd* CSpinButtonCtrl::GetBuddy() const {
    return FromHandle(reinterpret_cast<HWND>(::SendMessage(m_hWnd, UDM_GETBUDDY)));
}

// Spin (up-down) controls beside an edit field. The buddy is the edit that comes right
// before the spin in its parent's tab order, unless one is set. A user's click on an arrow
// reads the buddy's number (a text that is no number counts as the lower bound), moves it
// by one towards the upper bound (up arrow) or the lower bound (down arrow), clamped to
// the range, and writes it back into the buddy; a number typed beyond the range stays as
// typed until an arrow is clicked. The click asks the parent first (UDN_DELTAPOS; a non-zero
// answer cancels it) and reports the new position with WM_VSCROLL (WM_HSCROLL for UDS_HORZ).
// Program calls (SetRange, SetPos, SetBuddy) notify nobody; SetPos writes the buddy too.
//
// A new control's range is 100 (lower) to 0 (upper), as on the platform: its up arrow
// counts down until a range is set.
#pragma once

#include "platform/ui/window.h"
#include "platform/win/export.h"

inline constexpr DWORD UDS_WRAP = 0x0001;
inline constexpr DWORD UDS_SETBUDDYINT = 0x0002;
inline constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
inline constexpr DWORD UDS_ALIGNLEFT = 0x0008;
inline constexpr DWORD UDS_AUTOBUDDY = 0x0010;
inline constexpr DWORD UDS_ARROWKEYS = 0x0020;
inline constexpr DWORD UDS_HORZ = 0x0040;
inline constexpr DWORD UDS_NOTHOUSANDS = 0x0080;

struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;    // the position before the click
    int iDelta = 0;  // the change the click asks for
};

class ZEV_API CSpinButtonCtrl : public CWnd {
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetRange(short lower, short upper);
    void GetRange(int& lower, int& upper) const;
    // Returns the previous position.
    int SetPos(int pos);
    // The buddy's number clamped to the range, else the last position.
    int GetPos() const;
    // Returns the previous buddy.
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
};

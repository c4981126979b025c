// Buttons of every kind: push, default push, check, auto check, radio, auto radio, group
// box, push-like and bitmap buttons. A user's click (mouse release over the button, Space,
// BM_CLICK) toggles auto check boxes, checks an auto radio and clears the others of its
// group, then notifies the parent with BN_CLICKED; SetCheck notifies nobody.
#pragma once

#include "platform/ui/window.h"
#include "platform/win/export.h"

class ZEV_API CButton : public CWnd {
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    using CWnd::Create;
    BOOL Create(const std::string& text, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCheck() const;
    void SetCheck(int check);
    UINT GetState() const;
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
    UINT GetButtonStyle() const;
};

// A button of the CButtonST kit: nothing beyond a button is used.
class ZEV_API CButtonST : public CButton {
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
};

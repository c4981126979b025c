// The grid's title tip: a small popup window of class "ZTitleTip", owned by the grid, that
// shows a cell's tip text over the cell while the mouse rests on it. Nothing is drawn; the
// window's text and visibility are what a user would see.
#pragma once

#include <string>

#include "platform/ui/window.h"
#include "platform/win/export.h"

inline constexpr const char* TITLETIP_CLASSNAME = "ZTitleTip";

class ZEV_API CTitleTip : public CWnd {
public:
    CTitleTip();
    ~CTitleTip() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    using CWnd::Create;
    // The hidden tip window, owned by `owner`.
    BOOL Create(CWnd* owner);
    // Shows `text` over `rect` (screen coordinates); an empty text hides the tip.
    void Show(const RECT& rect, const std::string& text);
    void Hide();
    BOOL IsShown() const { return IsWindowVisible(); }
};

// Static texts, group frames and pictures. A picture static holds a bitmap handle; a
// handle that is no image shows nothing.
#pragma once

#include "platform/ui/window.h"
#include "platform/win/export.h"

class ZEV_API CStatic : public CWnd {
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    using CWnd::Create;
    BOOL Create(const std::string& text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);

    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
};

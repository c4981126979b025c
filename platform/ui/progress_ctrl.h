// Progress bars: a 16-bit range, a position and a step. Setting and moving the position
// answer the previous one; stepping past the upper bound starts again from the lower.
#pragma once

#include "platform/ui/window.h"
#include "platform/win/export.h"

class ZEV_API CProgressCtrl : public CWnd {
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetRange(short lower, short upper);
    void GetRange(int& lower, int& upper) const;
    int SetPos(int pos);
    int GetPos() const;
    int OffsetPos(int delta);
    int SetStep(int step);
    int StepIt();
};

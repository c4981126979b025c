// The read-only rich-edit window a rich grid cell renders into. Clicks into it belong to
// the grid: they go on to the grid window at the same place in the grid's coordinates.
#pragma once

#include "platform/richedit/rich_edit_ctrl.h"

class CZEVRichEditCtrl : public CRichEditCtrl {
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

protected:
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnLButtonDblClk(UINT flags, POINT point) override;
    void OnPaint() override;

private:
    void ForwardToGrid(UINT message, UINT flags, POINT point);
};

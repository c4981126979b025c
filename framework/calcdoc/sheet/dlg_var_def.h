// The variable sheet page of the module main dialogs. It shows the position's sheet in
// its grid, or, when the user's setting "bWevo" is on, leaves the page to the position's
// calculation document; the setting is read at every exchange and every show. The grid
// keeps 5 pixels from each edge when the page is resized.
//
// The calculation-document editor that takes the page in "bWevo" mode joins later; until
// then that mode shows no editor and exchanges nothing.
#pragma once

#include "framework/calcdoc/sheet/var_def_grid.h"
#include "framework/ui/resize_ctrl.h"
#include "platform/ui/dialog.h"

class CDlgVarDef : public CDialog {
public:
    explicit CDlgVarDef(CWnd* parent = nullptr);
    ~CDlgVarDef() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL DestroyWindow() override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    // Binds the page and its grid to the position (not owned).
    void SetData(CVarDefPosition* pPosition);
    // 1 moves the page into the position, 0 the position into the page; the result of
    // the page's own data exchange.
    BOOL UpdateDialogData(BOOL bSave);
    void UpdateLayout();

    CVarDefGrid grid;
    CResizeCtrl resize;
    CVarDefPosition* position = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    void LayOut();
};

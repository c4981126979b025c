// The roof's calculation mode: how many details of each kind the position calculates (0
// switches a kind off) and whether the fasteners are verified as entered or designed. Choosing
// the design prepares every fastener group for it by its design task.
//
// Use: CDaModusDlg dlg(parent); dlg.SetData(&roof); dlg.DoModal();
#pragma once

#include "framework/ui/simple_grid.h"
#include "modules/kesbran/pages/da_modus_dlg_grid_h8.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"

class CDach;

class CDaModusDlg : public CDialog {
public:
    static constexpr int kTemplate = 26063;
    static constexpr int kGrid = 26063;
    // Its own resource table: the code control values dialog has the same number.
    static constexpr const char* kResources = "Kesbran.Dach";

    explicit CDaModusDlg(CWnd* parent = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

    void SetData(CDach* roof) { m_pRoof = roof; }

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnOK() override;

    CDaModusDlgGrid m_grid;

private:
    CDach* m_pRoof = nullptr;
};

// The glued-in rods' calculation mode dialog with its grid.
#pragma once

#include "framework/ui/simple_grid.h"
#include "modules/kesbran/pages/code_settings_page.h"
#include "modules/kesbran/pages/k_modus_grid_h10.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"

// Declares a modal dialog that owns the mode grid and passes the rods on to it without keeping the
// pointer itself.
class CKlebung;

class CKModusDlg : public CDialog {
public:
    CKModusDlg();

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // Needed before DoModal, as the grid builds its rows from the rods on init.
    void SetData(CKlebung* rods) { m_grid.SetData(rods); }
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnOK() override;

    CKModusGrid m_grid;
};

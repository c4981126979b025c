// The glued-in rods' settings page: the design code with its annex (the rods have no code
// before DIN 1052 and none under SIA 265), the shared buttons, and the calculation mode
// dialog with its grid. It edits the glued-in rods data object of the position.
#pragma once

#include "framework/ui/simple_grid.h"
#include "modules/kesbran/pages/code_settings_page.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"

class CKlebung;

class CKEinst : public CCodeSettingsPage, public IPemoImportCode {
public:
    // The import code of a space-frame node taken over.
    int PemoImportCode() const override { return 10; }
    static constexpr int kTemplate = 26066;
    enum : int {
        kMode = 26213,
        kImport = 26218,
    };

    CKEinst();

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

    void ApplyCode(int norm, int nad) override;

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void OnAnnexChanged(int nad) override;

private:
    CKlebung* Rods() const;
    void OnMode();
};

// The rows of the glued-in rods' calculation mode; a choice is stored at once and the rod
// pattern adjusted to it.
class CKModusGrid : public CSimpleGrid {
public:
    void SetData(CKlebung* rods) { m_pRods = rods; }
    void FillGrid() override;
    int UpdateGridData(BOOL bSave) override;
    void OnComboSelected(int row, int col, int index) override;

    int m_nCalculation = 0;  // 0 "Nachweis", 1 "Bemessung"

private:
    int RowOf(int entry) const;

    CKlebung* m_pRods = nullptr;
    int m_entries[4] = {-1, -1, -1, -1};
};

class CKModusDlg : public CDialog {
public:
    CKModusDlg();

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetData(CKlebung* rods) { m_grid.SetData(rods); }
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnOK() override;

    CKModusGrid m_grid;
};

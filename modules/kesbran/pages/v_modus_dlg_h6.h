// The step joint's calculation mode: verification or design, one or two struts, the kind of
// notch; stored in the data when the dialog is hidden or left with OK.
#pragma once

#include "framework/ui/grid_values_dlg.h"
#include "modules/kesbran/pages/code_settings_page.h"
#include "platform/ui/resources.h"

class CVersatz;

class CVModusDlg : public CGridValuesDlg {
public:
    CVModusDlg();

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetData(CVersatz* joint) { m_pJoint = joint; }
    void OnShowWindow(BOOL show, UINT status) override;
    void OnOK() override;

    int m_nCalculation = 0;  // 0 "Nachweis", 1 "Bemessung"
    int m_nConnection = 0;   // 0 one-sided, 1 two-sided
    int m_nKind = 0;

protected:
    void BuildRows() override;

private:
    void TakeFromData();
    void PutIntoData();

    CVersatz* m_pJoint = nullptr;
};

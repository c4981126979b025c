// The code control values of a connection type: moisture or service class, the calculation
// method and the crack factor switch, as rows of one grid that follow the type's design code.
// Loaded when shown and stored when hidden, so Escape keeps the changes as OK does.
//
// Use: CZarnNormSteu dlg(parent); dlg.SetData(&type); dlg.DoModal();
#pragma once

#include "framework/ui/grid_values_dlg.h"

class CBasis;

class CZarnNormSteu : public CGridValuesDlg {
public:
    explicit CZarnNormSteu(CWnd* parent = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetData(CBasis* basis) { m_pBasis = basis; }

    CBasis* m_pBasis = nullptr;

protected:
    void BuildRows() override;
    void OnGridShown() override;
};

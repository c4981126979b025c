// The output switches of a connection type: which pictures (graphic mode) or which tables
// and values (numeric mode) its calculation document shows, as check rows of one grid. The
// rows offered depend on the type's output kind and, for the hanger, on which beam the
// utilisation picture concerns.
//
// Use: CAusSteu dlg(parent); dlg.SetData(&type); dlg.SetSubKind(n); dlg.m_bGrafik = 1;
// dlg.DoModal(); OK stores the checks into the type's switches, Cancel leaves them.
#pragma once

#include "framework/ui/grid_values_dlg.h"

class CBasis;

class CAusSteu : public CGridValuesDlg {
public:
    explicit CAusSteu(CWnd* parent = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetData(CBasis* basis) { m_pBasis = basis; }
    // 1 suspended beam, 2 cross beam, any other value neither.
    void SetSubKind(int subKind) { m_nSubKind = subKind; }

    int m_nSubKind = 0;
    unsigned char m_bGrafik = 0;
    CBasis* m_pBasis = nullptr;

protected:
    void BuildRows() override;
};

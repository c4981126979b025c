// The code control values of a member position: service or moisture class and the code's
// options of a composite section (mode 0), the deflection checks and the combined stress
// rule of the planking of a wall panel (mode 1) or of a storey (mode 2), as rows of one
// grid. Loaded when shown and stored when hidden, so Escape keeps the changes as OK does.
//
// Use: CT1NormSteu dlg(parent); dlg.m_pT1 = &panel; dlg.m_nMode = CT1NormSteu::kPanel;
// dlg.DoModal();
#pragma once

#include "framework/ui/grid_values_dlg.h"

class CH1;
class CT1;
class CT2;

class CT1NormSteu : public CGridValuesDlg {
public:
    static constexpr int kSection = 0;  // Q1/Q2, m_pH1
    static constexpr int kPanel = 1;    // T1, m_pT1
    static constexpr int kStorey = 2;   // T2, m_pT2

    explicit CT1NormSteu(CWnd* parent = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    CT1* m_pT1 = nullptr;
    CT2* m_pT2 = nullptr;
    CH1* m_pH1 = nullptr;
    int m_nMode = kSection;

protected:
    void BuildRows() override;
    void OnGridShown() override;

private:
    template <class Walls>
    void AddDeflectionRows(Walls& walls);
};

// The output options of a composite cross-section: its numeric tables and its pictures.
//
// Use: CH1AusSteu dlg(parent); dlg.m_pH1 = &section; dlg.m_nMode = CH1AusSteu::kNumeric;
// dlg.DoModal();
#pragma once

#include "modules/tramvel/dialogs/output_control_dlg.h"

class CH1;

class CH1AusSteu : public COutputControlDlg {
public:
    explicit CH1AusSteu(CWnd* parent = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    CH1* m_pH1 = nullptr;

protected:
    std::vector<SSwitchRow> SwitchRows() override;
};

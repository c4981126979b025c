// The document switches of a wall panel: its numeric chapters and its pictures.
//
// Use: CT1AusSteu dlg(parent); dlg.m_pT1 = &panel; dlg.m_nMode = CT1AusSteu::kGraphic;
// dlg.m_nKind = 1; dlg.DoModal();
#pragma once

#include "modules/tramvel/dialogs/output_control_dlg.h"

class CT1;

class CT1AusSteu : public COutputControlDlg {
public:
    explicit CT1AusSteu(CWnd* parent = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    CT1* m_pT1 = nullptr;
    // 1 the wall panel; rows are built only for it.
    int m_nKind = 0;

protected:
    std::vector<SSwitchRow> SwitchRows() override;
};

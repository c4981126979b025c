// The document switches of a wall panel: which chapters (numeric mode) or which pictures
// (graphic mode) its calculation document writes, as check rows of one grid. Loaded when
// shown and stored when hidden, so Escape keeps the changes as OK does.
//
// Use: CT1AusSteu dlg(parent); dlg.m_pT1 = &panel; dlg.m_nMode = CT1AusSteu::kGraphic;
// dlg.m_nKind = 1; dlg.DoModal();
#pragma once

#include "framework/ui/grid_values_dlg.h"

class CT1;

class CT1AusSteu : public CGridValuesDlg {
public:
    static constexpr int kNumeric = 0;
    static constexpr int kGraphic = 1;

    explicit CT1AusSteu(CWnd* parent = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    CT1* m_pT1 = nullptr;
    int m_nMode = kNumeric;
    // 1 the wall panel; rows are built only for it.
    int m_nKind = 0;

protected:
    void BuildRows() override;
    void OnGridShown() override;
};

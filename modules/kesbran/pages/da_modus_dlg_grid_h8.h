// The grid of the roof's calculation mode dialog: how many details of each kind the
// position calculates (0 switches a kind off).
#pragma once

#include "framework/ui/simple_grid.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"

class CDach;

class CDaModusDlgGrid : public CSimpleGrid {
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetData(CDach* roof) { m_pRoof = roof; }
    void FillGrid() override;
    int UpdateGridData(BOOL save) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnCellValueChanged(int row, int col, int type) override;

private:
    int ValueRow(int entry) const;

    CDach* m_pRoof = nullptr;
    int m_nKind = 0;
    int m_counts[4]{};
    int m_nKindEntry = -1;
    int m_countEntries[4]{-1, -1, -1, -1};
};

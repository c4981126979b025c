// The rows of the glued-in rods' calculation mode; a choice is stored at once and the rod
// pattern adjusted to it.
#pragma once

#include "framework/ui/simple_grid.h"
#include "modules/kesbran/pages/code_settings_page.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"

class CKlebung;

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

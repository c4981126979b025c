// The glued-in rods' characteristic load grid: it mirrors the rods' load records (a single
// force or moment in x, y or z, its action and its load case). Every save of the grid rewrites
// the records' characteristic fields, discards the results held in memory and rebuilds the
// load cases of the combinations; deleting or copying a row moves its record, design forces
// included.
#pragma once

#include "framework/loads/transfer/load_grid.h"
#include "modules/kesbran/pages/type_page.h"
#include "platform/ui/resources.h"

class CKlebung;

class CKLastGrid : public CLoadGrid {
public:
    // The base's load types "Einzellast" and "Einzelmoment".
    static constexpr int kSingleForce = 8;
    static constexpr int kSingleMoment = 9;

    void SetData(CKlebung* rods) { m_pRods = rods; }

    void FillGrid() override;
    int UpdateGridData(BOOL bSave) override;
    void OnSelectingCell(int row, int col) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnLoadsChanged() override;
    void InitDirectionList(int nRow) override;
    void SetValueTitles(int nLoad) override;
    void InitNewLoad(int nLoad) override;
    const CLKData* ActionData() const override;
    void OnRowMenuCommand(int row, int col, int id) override;

private:
    // The grid's loads into the records, no cell read; the results held are discarded.
    void StoreRecords();
    // The owner's 2D and 3D views after the loads changed.
    void Redraw();

    CKlebung* m_pRods = nullptr;
};

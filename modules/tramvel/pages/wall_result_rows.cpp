/*
 * Locks and hides the value row of each result entry, then splits the width 7 to 3 between titles
 * and values.
 */
#include "modules/tramvel/pages/wall_result_rows.h"

#include "framework/ui/simple_grid.h"

void HideWallResultRows(CSimpleGrid& grid) {
    for (int row = 0; row < kWallResultRowCount; ++row) {
        int titleRow = 0, titleCol = 0, valueRow = 0, valueCol = 0;
        // An entry's grid cells are looked up, not computed from its index.
        grid.GetEntryCells(row, &titleRow, &titleCol, &valueRow, &valueCol);
        grid.SetCellReadOnly(valueRow, valueCol, TRUE);
        grid.ShowRow(valueRow, FALSE);
    }
    grid.SetColumnWeight(0, 7);
    grid.SetColumnWeight(1, 3);
    grid.AdjustColumnWidths();
}

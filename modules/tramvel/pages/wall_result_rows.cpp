#include "modules/tramvel/pages/wall_result_rows.h"

#include "framework/ui/simple_grid.h"

void BuildWallResultGrid(CSimpleGrid& grid, WallResultValues& values,
                         const std::function<std::string(const char*)>& translate) {
    grid.RemoveAllEntries();
    grid.SetTitle(translate("Ergebnisse"));
    for (int row = 0; row < kWallResultRowCount; ++row) {
        const SWallResultRow& r = kWallResultRows[row];
        if (r.format)
            grid.AddDouble(translate(r.title), &values[static_cast<std::size_t>(row)], r.format, r.factor);
        else
            grid.AddHeader(translate(r.title));
    }
    grid.FillGrid();
}

void HideWallResultRows(CSimpleGrid& grid) {
    for (int row = 0; row < kWallResultRowCount; ++row) {
        int titleRow = 0, titleCol = 0, valueRow = 0, valueCol = 0;
        grid.GetEntryCells(row, &titleRow, &titleCol, &valueRow, &valueCol);
        grid.SetCellReadOnly(valueRow, valueCol, TRUE);
        grid.ShowRow(valueRow, FALSE);
    }
    grid.SetColumnWeight(0, 7);
    grid.SetColumnWeight(1, 3);
    grid.AdjustColumnWidths();
}

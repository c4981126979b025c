// The small dialogs of the connection types run as a user runs them: modal, with a script
// that reads and edits the grid rows and closes with OK, Cancel or Escape.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/simple_grid.h"
#include "modules/kesbran/type_base/basis.h"
#include "platform/gridctrl/grid_cell.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/testing/ui_driver.h"
#include "tests/connection/design/design_fixture.h"

// The titles of the grid's rows, hidden rows left out.
inline std::vector<std::string> RowTitles(CSimpleGrid& grid) {
    std::vector<std::string> titles;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        if (grid.GetRowHeight(row) > 0) titles.push_back(grid.GetItemText(row, 0));
    return titles;
}

// The row with the title, -1 for none.
inline int RowOf(CSimpleGrid& grid, const std::string& title) {
    for (int row = 0; row < grid.GetRowCount(); ++row)
        if (grid.GetItemText(row, 0) == title) return row;
    return -1;
}

inline std::vector<std::string> Options(CSimpleGrid& grid, int row) {
    auto* cell = dynamic_cast<CGridCellCombo*>(grid.GetCell(row, 1));
    return cell ? cell->GetOptions() : std::vector<std::string>{};
}

// A connection type whose answers to the settings dialogs a test chooses.
class CFakeBasis : public CBasis {
public:
    int* GetFeuchte() override { return hasMoisture ? &Feuchte : nullptr; }
    int* GetKeinKCR() override { return hasCrackSwitch ? &keinKCR : nullptr; }
    bool HasVerfahren() const override { return hasMethod; }
    int GetOutputKind() const override { return outputKind; }
    int* GetOutputSwitch(int n) override {
        return n >= 1 && n <= 4 && n <= switchCount ? &switches[n - 1] : nullptr;
    }

    void SetDefaults() override {}
    void ReadData(ZVHANDLE, double) override {}
    void WriteData(ZVHANDLE) override {}
    void ReadResults(ZVHANDLE) override {}
    void SetParser() override {}
    BOOL CheckPlausibility(CPlauCtrlV2*, int) override { return TRUE; }

    bool hasMoisture = true, hasCrackSwitch = true, hasMethod = true;
    int outputKind = 0;
    int switchCount = 4;
    int switches[4] = {0, 0, 0, 0};
};

class KesbranDialogTest : public ShippedMaterials {
protected:
    CUiDriver ui;
    CGridDriver cells{ui};
};

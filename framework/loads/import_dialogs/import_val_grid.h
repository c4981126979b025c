// The grid of the value-transfer dialog: one row per value chosen so far, with its path,
// the variable name it will be known by here (the one cell the user may edit) and its
// value and unit.
#pragma once

#include <string>
#include <vector>

#include "framework/loads/import/import_data.h"
#include "framework/ui/zev_grid_ctrl.h"

class CDlgImportVal;

class CImportValGrid : public CZEVGridCtrl {
public:
    void FillGrid() override;
    void OnCellValueChanged(int row, int col, int type) override;
    void InitRow(int row) override;
    void OnRowMenuCommand(int row, int col, int id) override;
    int UpdateGridData(BOOL bSave) override;

    // A value of the same path is overwritten in place; a new one is appended.
    void AddValue(const CImportData::ImpVal& value);
    void RemoveValue(const std::string& path);
    void GetValues(std::vector<CImportData::ImpVal>& list);
    void BuildMenu();

    CDlgImportVal* dialog = nullptr;
    std::vector<CImportData::ImpVal> values;
};

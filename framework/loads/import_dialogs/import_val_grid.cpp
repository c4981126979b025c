#include "framework/loads/import_dialogs/import_val_grid.h"

#include <algorithm>

#include "framework/loads/import_dialogs/dlg_import_val.h"
#include "platform/lingvar/lingvar.h"
#include "platform/win/format.h"

namespace {

std::string ImportGridText(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_common", "ImportValGrid", text);
}

constexpr int kRemoveValue = 1;

}  // namespace

void CImportValGrid::FillGrid() {
    InitGrid(1, 3, 1, 0);
    const char* titles[] = {"Beschreibung", "Variable", "Wert/Einheit"};
    const int weights[] = {60, 20, 20};
    for (int c = 0; c < 3; ++c) {
        SetCenteredText(0, c, ImportGridText(titles[c]));
        SetColumnWeight(c, weights[c]);
    }
}

void CImportValGrid::OnCellValueChanged(int, int, int) {}

void CImportValGrid::InitRow(int row) {
    for (int c = 0; c < 3; ++c) SetCellType(row, c, typeText);
    SetCellReadOnly(row, 0, TRUE);
    SetCellReadOnly(row, 2, TRUE);
}

int CImportValGrid::UpdateGridData(BOOL bSave) {
    const int n = static_cast<int>(values.size());
    if (bSave) {
        for (int i = 0; i < n && i + 1 < GetRowCount(); ++i)
            values[static_cast<std::size_t>(i)].varName = GetText(i + 1, 1);
        return 1;
    }
    SetRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const CImportData::ImpVal& v = values[static_cast<std::size_t>(i)];
        InitRow(i + 1);
        SetText(i + 1, 0, v.varPath);
        SetText(i + 1, 1, v.varName);
        SetText(i + 1, 2, Format("%.2lf %s", v.value, v.unit.c_str()));
    }
    AdjustColumnWidths();
    BuildMenu();
    return 1;
}

void CImportValGrid::BuildMenu() {
    RemoveAllMenuItems();
    if (values.empty()) return;
    AddRangeMenuItem({1, 0, static_cast<int>(values.size()), 3}, ImportGridText("Wert löschen"),
                     kRemoveValue);
}

void CImportValGrid::AddValue(const CImportData::ImpVal& value) {
    for (CImportData::ImpVal& v : values)
        if (v.varPath == value.varPath) {
            v = value;
            return;
        }
    values.push_back(value);
    UpdateGridData(FALSE);
}

void CImportValGrid::RemoveValue(const std::string& path) {
    std::erase_if(values, [&](const CImportData::ImpVal& v) { return v.varPath == path; });
    UpdateGridData(FALSE);
}

void CImportValGrid::GetValues(std::vector<CImportData::ImpVal>& list) {
    UpdateGridData(TRUE);
    list = values;
}

void CImportValGrid::OnRowMenuCommand(int row, int, int id) {
    if (id != kRemoveValue || row < 1 || row > static_cast<int>(values.size())) return;
    values.erase(values.begin() + (row - 1));
    UpdateGridData(FALSE);
    if (!dialog) return;
    dialog->UpdateDialogData(TRUE);
    dialog->ShowSelectedExports();
}

#include "framework/ui/choice_item_list.h"

#include <string>

#include "framework/ui/zev_grid_ctrl.h"
#include "framework/values/cdouble.h"

namespace {

// The reading operations leave the variable alone for these cells.
bool IsReadableCell(CZEVGridCtrl& grid, int row, int col) {
    return row >= 0 && grid.IsCellEnabled(row, col);
}

}  // namespace

void CChoiceItemList::FillCell(CZEVGridCtrl& grid, int row, int col, int option) const {
    grid.SetComboOptions(row, col, m_Texts);
    if (option >= 0) grid.SetChoiceIndex(row, col, option);
}

void CChoiceItemList::FillCell(CZEVGridCtrl& grid, int row, int col, const std::string& text) const {
    grid.SetComboOptions(row, col, m_Texts);
    if (!text.empty()) grid.SetChoiceIndex(row, col, OptionOfText(text, -1));
}

BOOL CChoiceItemList::ReadCellId(CZEVGridCtrl& grid, int row, int col, int& id) const {
    if (!IsReadableCell(grid, row, col)) return FALSE;
    const int n = IdOfOption(grid.GetChoiceIndex(row, col), -1);
    if (n == -1) return FALSE;
    const BOOL changed = n != id ? TRUE : FALSE;
    id = n;
    return changed;
}

BOOL CChoiceItemList::ReadCellValue(CZEVGridCtrl& grid, int row, int col, double& value) const {
    if (!IsReadableCell(grid, row, col)) return FALSE;
    const double old = value;
    value = ValueOfOption(grid.GetChoiceIndex(row, col), -1.0);
    return value != old ? TRUE : FALSE;
}

BOOL CChoiceItemList::ReadCellDouble(CZEVGridCtrl& grid, int row, int col, CDouble& value) const {
    if (!IsReadableCell(grid, row, col)) return FALSE;
    const double old = value.GetValue();
    const double number = ValueOfOption(grid.GetChoiceIndex(row, col), -1.0);
    value = number;
    return number != old ? TRUE : FALSE;
}

BOOL CChoiceItemList::ReadCellText(CZEVGridCtrl& grid, int row, int col, std::string& text) const {
    if (!IsReadableCell(grid, row, col)) return FALSE;
    std::string read = TextOfOption(grid.GetChoiceIndex(row, col), "");
    const BOOL changed = read != text ? TRUE : FALSE;
    text = std::move(read);
    return changed;
}

BOOL CChoiceItemList::ReadCellOption(CZEVGridCtrl& grid, int row, int col, int& option) {
    const int read = grid.GetChoiceIndex(row, col);
    const BOOL changed = read != option ? TRUE : FALSE;
    option = read;
    return changed;
}

void CChoiceItemList::WriteCellById(CZEVGridCtrl& grid, int row, int col, int id,
                                    const std::string& text) const {
    if (grid.IsCellEnabled(row, col))
        grid.SetChoiceIndex(row, col, OptionOfId(id, 0));
    else
        grid.SetText(row, col, text);
}

void CChoiceItemList::WriteCellByValue(CZEVGridCtrl& grid, int row, int col, double value,
                                       const std::string& text) const {
    if (grid.IsCellEnabled(row, col))
        grid.SetChoiceIndex(row, col, OptionOfValue(value, 0));
    else
        grid.SetText(row, col, text);
}

void CChoiceItemList::WriteCellByText(CZEVGridCtrl& grid, int row, int col, const std::string& itemText,
                                      const std::string& text) const {
    if (grid.IsCellEnabled(row, col))
        grid.SetChoiceIndex(row, col, OptionOfText(itemText, 0));
    else
        grid.SetText(row, col, text);
}

void CChoiceItemList::WriteCellOption(CZEVGridCtrl& grid, int row, int col, int option,
                                      const std::string& text) {
    if (!grid.IsCellEnabled(row, col)) {
        grid.SetText(row, col, text);
        return;
    }
    grid.SetChoiceIndex(row, col, option);
    // An enabled choice cell always ends on an option: one that is not in the list falls
    // back to the first.
    if (grid.GetChoiceIndex(row, col) == -1) grid.SetChoiceIndex(row, col, 0);
}

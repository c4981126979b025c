/*
 * Keeps three dependent combo rows in step with the part lists a derived class supplies. The three
 * index members are the shared state: AddRows binds the rows to them by address, AfterSave turns
 * them into a request for Choose, and ShowLists writes the outcome back to members and combos.
 * Choose gets a local copy, so a refused choice leaves the members as they were.
 */
#include "modules/kesbran/pages/formed_part_grid_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "connection/design/formed_part.h"
#include "connection/design/formed_part_choice.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "platform/ui/message_box.h"

bool CFormedPartRows::AddRows(CGeomBasisGrid& grid) {
    using Grid = CGeomBasisGrid;
    SFormedPartLists lists;
    // Without a type object each list holds one blank entry, so the three rows are still built and
    // registered.
    if (!FillLists(lists)) lists = {{" "}, {" "}, {" "}};
    m_nSort = lists.sort;
    m_nSeries = lists.serie;
    m_nType = lists.type;
    grid.Register(Grid::kItemSort, grid.AddChoice(grid.Text("Art"), &m_nSort, lists.sorts));
    grid.Register(Grid::kItemSeries, grid.AddChoice(grid.Text("Reihe"), &m_nSeries, lists.series));
    grid.Register(Grid::kItemType, grid.AddChoice(grid.Text("Typ"), &m_nType, lists.types));
    grid.SetTitle(grid.Text("Stahlformteil"));
    return false;
}

void CFormedPartRows::ShowLists(CGeomBasisGrid& grid, const SFormedPartLists& lists) {
    using Grid = CGeomBasisGrid;
    m_nSort = lists.sort;
    m_nSeries = lists.serie;
    m_nType = lists.type;
    const std::pair<int, const std::vector<std::string>*> rows[] = {
        {Grid::kItemSort, &lists.sorts}, {Grid::kItemSeries, &lists.series}, {Grid::kItemType, &lists.types}};
    const int indexes[] = {m_nSort, m_nSeries, m_nType};
    for (std::size_t i = 0; i < 3; ++i) {
        const int row = grid.RowOfItem(rows[i].first);
        // A negative row means the grid does not hold this item. Options go in before the index,
        // which counts within the new list.
        if (row < 0) continue;
        grid.SetComboOptions(row, 1, *rows[i].second);
        grid.SetChoiceIndex(row, 1, indexes[i]);
    }
}

bool CFormedPartRows::AfterLoad(CGeomBasisGrid& grid) {
    SFormedPartLists lists;
    if (FillLists(lists)) {
        ShowLists(grid, lists);
        ShowOffered(grid, lists);
    }
    grid.InvalidateGrid(FALSE);
    return false;
}

void CFormedPartRows::AfterSave(CGeomBasisGrid& grid) {
    SFormedPartLists lists;
    // A negative index, such as -1, is requested as entry 0.
    lists.sort = std::max(m_nSort, 0);
    lists.serie = std::max(m_nSeries, 0);
    lists.type = std::max(m_nType, 0);
    if (!Choose(lists)) {
        // The flag limits the message to one per run of failures: it is cleared here and set again
        // by a fitting choice or by the page.
        if (grid.m_bFormedPartsAvailable) {
            AfxMessageBox(grid.Text(NoPartMessage()), MB_OK);
            grid.m_bFormedPartsAvailable = false;
        }
        // The qualified call runs the base class's load and not an override in the geometry grid.
        grid.CSimpleGrid::UpdateGridData(FALSE);
        grid.InvalidateGrid(FALSE);
        return;
    }
    grid.m_bFormedPartsAvailable = true;
    ShowLists(grid, lists);
    grid.InvalidateGrid(FALSE);
}

bool CFormedPartRows::Chosen(CGeomBasisGrid& grid, int item, int /*choice*/) {
    using Grid = CGeomBasisGrid;
    // a new sort starts at its first series, a new series at its first type
    if (item == Grid::kItemSort || item == Grid::kItemSeries) {
        if (item == Grid::kItemSort)
            if (const int row = grid.RowOfItem(Grid::kItemSeries); row >= 0) grid.SetChoiceIndex(row, 1, 0);
        if (const int row = grid.RowOfItem(Grid::kItemType); row >= 0) grid.SetChoiceIndex(row, 1, 0);
    }
    grid.UpdateGridData(TRUE);
    // loads in directions the chosen series cannot take are left out of its design
    CFormedPart* part = Parts();
    if (!part) return true;
    std::array<bool, 7> directions{};
    part->GetForceDirections(directions);
    double ay = 0, ax = 0;
    SumLoads(ay, ax);
    // An open direction counts only above 0.01: a sum of 0.005 stays silent, 5 brings the message.
    if ((!directions[2] && ay > 0.01) || (!directions[3] && ax > 0.01))
        AfxMessageBox(
            grid.Text("Es können nicht alle definierten Lastrichtungen durch diese Reihe aufgenommen werden. "
                      "Die entsprechenden Lastrichtungen werden bei der Berechnung ignoriert."),
            MB_OK);
    return true;
}

// The storey's loads on single walls: line loads, point loads, self weight and area loads,
// each on the wall chosen from the list of the timber walls, and the buttons that open the
// actions and load cases and take values over from other positions.
#pragma once

#include <array>
#include <vector>

#include "modules/tramvel/pages/last_grid_owner_t2.h"
#include "modules/tramvel/pages/load_page_t2.h"

class CT2LastGrid : public CT2LoadGrid {
public:
    // The load types the grid offers (of the load grid's types).
    static constexpr int kLine = 0, kPoint = 8, kSelfWeight = 11, kArea = 12;
    static constexpr int kWallColumn = 5, kPositionColumn = 6, kDirectionColumn = 10;

    CT2LastGrid(CT2LoadGridOwner& loads, CT2LastGridOwner& owner) : CT2LoadGrid(loads), m_owner(owner) {}

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // The wall (from 1) the load of a grid row lies on; -1 for a row without a load or wall.
    int GetWallOfRow(int row) const;

    void FillGrid() override;
    int UpdateGridData(BOOL save) override;
    void InitNewLoad(int load) override;
    void SetValueTitles(int load) override;
    void InitLoadRow(int row) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnSelectingCell(int row, int col) override;
    void OnRowMenuCommand(int row, int col, int id) override;

private:
    // The directions a row of the type offers (0 X, 1 Y, 2 Z).
    static std::array<int, 3> DirectionsOf(int ltype);
    void StoreLoads() override;
    void SetRowEnabling(int row);
    void TitleColumns();

    CT2LastGridOwner& m_owner;
    // The wall number of each entry of the wall list: the timber walls.
    std::vector<int> m_wallEntries;
};

class CT2Last : public CT2LoadPage, private CT2LastGridOwner {
public:
    static constexpr int kGrid = 26023;
    static constexpr int kActionsButton = 26025;
    static constexpr int kTransferButton = 26024;

    CT2Last();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    CT2LastGrid m_grid{*this, *this};

protected:
    CT2LoadGrid& LoadGrid() override { return m_grid; }
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;

private:
    void Redraw();
    void WallLoadChosen() override { Redraw(); }
};

// The storey's loads on single walls: line loads, point loads, self weight and area loads,
// each on the wall chosen from the list of the timber walls, and the buttons that open the
// actions and load cases and take values over from other positions.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "framework/loads/transfer/load_grid.h"
#include "modules/tramvel/pages/member_page.h"

class CT2LastGrid : public CLoadGrid {
public:
    // The load types the grid offers (of the load grid's types).
    static constexpr int kLine = 0, kPoint = 8, kSelfWeight = 11, kArea = 12;
    static constexpr int kWallColumn = 5, kPositionColumn = 6, kDirectionColumn = 10;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetStorey(CT2* storey) { m_pT2 = storey; }
    std::function<void()> m_onLoadsChanged;
    std::function<void()> m_onSelecting;

    // The wall (from 1) the load of a grid row lies on; -1 for a row without a load or wall.
    int GetWallOfRow(int row) const;

    void FillGrid() override;
    int UpdateGridData(BOOL save) override;
    void OnLoadsChanged() override;
    void InitNewLoad(int load) override;
    void SetValueTitles(int load) override;
    void InitLoadRow(int row) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnSelectingCell(int row, int col) override;
    void OnRowMenuCommand(int row, int col, int id) override;

private:
    // The directions a row of the type offers (0 X, 1 Y, 2 Z).
    static std::array<int, 3> DirectionsOf(int ltype);
    void StoreLoads();
    void SetRowEnabling(int row);
    void TitleColumns();

    CT2* m_pT2 = nullptr;
    // The wall number of each entry of the wall list: the timber walls.
    std::vector<int> m_wallEntries;
};

class CT2Last : public CMemberPage {
public:
    static constexpr int kGrid = 26023;
    static constexpr int kActionsButton = 26025;
    static constexpr int kTransferButton = 26024;

    CT2Last();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    CT2LastGrid m_grid;

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnActions();
    void OnTransfer();
    void Redraw();
    bool m_bGridBuilt = false;
};

// A new load of a storey's load grid: the action of the load above (1 for the first), load
// case 1, a line load at 0, and the value of the load above (5 for the first).
void InitStoreyLoad(CLoad& load, const CLoad* above, const CT2& storey);
// The actions of the storey's position, as a load grid lists them; none without its data.
void SetStoreyActions(CLoadGrid& grid, const CT2& storey);
// The actions and load cases of a storey's load page: the dialog, then the load cases
// anew from the loads, and the default actions; the page's grid is refilled after.
void EditStoreyActions(CT2& storey);
// Values taken over from other positions on a storey's load page; the page saves first and
// reloads after OK. TRUE when taken.
BOOL TakeStoreyValuesOver(CMemberPage& page, CT2& storey);

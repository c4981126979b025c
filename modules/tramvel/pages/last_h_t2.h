// The storey's global horizontal loads: line loads along x or y over a start and a length,
// which the storey calculation distributes to its walls. Area loads the storey keeps among
// them (entered elsewhere) are not shown here and stay as they are.
#pragma once

#include <vector>

#include "modules/tramvel/pages/load_page_t2.h"

class CT2LastHGrid : public CT2LoadGrid {
public:
    using CT2LoadGrid::CT2LoadGrid;
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void FillGrid() override;
    int UpdateGridData(BOOL save) override;
    void InitNewLoad(int load) override;
    void SetValueTitles(int load) override;
    void OnSelectingCell(int row, int col) override;
    void OnRowMenuCommand(int row, int col, int id) override;

private:
    void StoreLoads() override;
    // The storey's record each grid load stands for (the line loads, in their order).
    std::vector<std::size_t> m_records;
};

class CT2LastH : public CT2LoadPage {
public:
    static constexpr int kGrid = 26028;
    static constexpr int kActionsButton = 26030;
    static constexpr int kTransferButton = 26029;

    CT2LastH();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    CT2LastHGrid m_grid{*this};

protected:
    CT2LoadGrid& LoadGrid() override { return m_grid; }
    const MessageMap* GetMessageMap() const override;
};

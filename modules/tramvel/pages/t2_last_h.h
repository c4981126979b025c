// The storey's global horizontal loads: line loads along x or y over a start and a length,
// which the storey calculation distributes to its walls. Area loads the storey keeps among
// them (entered elsewhere) are not shown here and stay as they are.
#pragma once

#include <functional>
#include <vector>

#include "framework/loads/transfer/load_grid.h"
#include "modules/tramvel/pages/member_page.h"

class CT2LastHGrid : public CLoadGrid {
public:
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetStorey(CT2* storey) { m_pT2 = storey; }
    std::function<void()> m_onLoadsChanged;

    void FillGrid() override;
    int UpdateGridData(BOOL save) override;
    void OnLoadsChanged() override;
    void InitNewLoad(int load) override;
    void SetValueTitles(int load) override;
    void OnSelectingCell(int row, int col) override;
    void OnRowMenuCommand(int row, int col, int id) override;

private:
    // The grid's loads into the storey's records, no cell read.
    void StoreLoads();
    CT2* m_pT2 = nullptr;
    // The storey's record each grid load stands for (the line loads, in their order).
    std::vector<std::size_t> m_records;
};

class CT2LastH : public CMemberPage {
public:
    static constexpr int kGrid = 26028;
    static constexpr int kActionsButton = 26030;
    static constexpr int kTransferButton = 26029;

    CT2LastH();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    BOOL OnInitDialog() override;

    CT2LastHGrid m_grid;

protected:
    BOOL ExchangePage(BOOL bSave) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnActions();
    void OnTransfer();
    bool m_bGridBuilt = false;
};

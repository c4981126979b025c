// The design loads of a composite cross-section: one row per load entry (entry 0 holds the
// extreme results and has no row) with its internal forces and load-duration class. Every
// edit goes into the section at once; typing a value into the last row adds an entry.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/zev_grid_ctrl.h"
#include "modules/tramvel/pages/last_grid_owner_q1.h"

class CH1;

class CH1LastGrid : public CZEVGridCtrl {
public:
    static constexpr int kClassColumn = 6;
    static constexpr int kDeleteCommand = 1;

    explicit CH1LastGrid(CH1LastGridOwner& owner) : m_owner(owner) {}

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetSection(CH1* section) { m_pH1 = section; }
    void SetCode(int norm, int nad);

    void FillGrid() override;
    void InitRow(int row) override;
    int UpdateGridData(BOOL save) override;
    void OnCellValueChanged(int row, int col, int type) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnSelectingCell(int row, int col) override;
    void OnRowMenuCommand(int row, int col, int id) override;

private:
    std::vector<std::string> ClassList() const;
    bool IsQ1() const;
    void ShowEntry(int row);

    CH1LastGridOwner& m_owner;
    CH1* m_pH1 = nullptr;
    int m_nNorm = 0;
    int m_nNad = 0;
};

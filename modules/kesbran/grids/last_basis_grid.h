// The load-case grid of the connection pages: one row per load case of the type's load list
// (forces and moments of the joined members and the load-duration class), edited in place:
// a typed value goes straight into the load record, a value in the last row appends a load
// case, the context menu deletes one. The grid keeps no copy; it is refilled from the records.
//
// The columns, the records and the rules are the type's own, taken through `ILoadRows`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/zev_grid_ctrl.h"
#include "modules/kesbran/grids/load_rows.h"

class CBasis;

// What a load grid reaches on its page.
class ILoadGridOwner {
public:
    // The page's exchange toward its controls (after a rule of the rows corrected a value).
    virtual void ReloadPage() = 0;

protected:
    ~ILoadGridOwner() = default;
};

class CLastBasisGrid : public CZEVGridCtrl {
public:
    explicit CLastBasisGrid(ILoadGridOwner& owner);
    ~CLastBasisGrid() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // The type's rows; none: the grid has no columns.
    void SetRows(std::unique_ptr<ILoadRows> rows);
    void SetNorm(int code, int annex) {
        m_nNorm = code;
        m_nAnnex = annex;
    }
    int GetNorm() const { return m_nNorm; }

    void FillGrid() override;
    void InitRow(int row) override;
    int UpdateGridData(BOOL save) override;
    void OnSelectingCell(int row, int col) override;
    void OnCellValueChanged(int row, int col, int type) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnRowMenuCommand(int row, int col, int id) override;

    // The load-duration choices of the design code (the annex adds the wind entry on load).
    std::vector<std::string> ClassChoices(bool withWind) const;
    // Number of columns of the rows, the class column last; 0 without rows.
    int ColumnCount() const;
    std::unique_ptr<ILoadList> Loads();
    // The record a grid row edits.
    int RecordOf(int row) const { return m_rows && !m_rows->HidesFirstRecord() ? row - 1 : row; }
    // For the rows' rules: the page's exchange, and the grid's words.
    void ReloadPage() { m_owner.ReloadPage(); }
    std::string Tr(const std::string& text) const;

private:
    CBasis* TypeObject() const;
    void ShowClassColumn(int n);
    void RedrawPreview(int row);

    std::unique_ptr<ILoadRows> m_rows;
    int m_nNorm = 1;
    int m_nAnnex = 0;
    ILoadGridOwner& m_owner;
};

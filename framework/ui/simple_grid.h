// A grid of titled values: each entry is a title and one value bound to a variable of the
// page or of the module data, shown as two columns (title | value) or, transposed, as two
// rows. One call moves every value between the variables and the grid.
#pragma once

#include <climits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "framework/ui/zev_grid_ctrl.h"

class CSimpleGrid : public CZEVGridCtrl {
public:
    CSimpleGrid();
    ~CSimpleGrid() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // Declaring entries; each returns the new entry's index.
    int AddText(const std::string& title, std::string* value);
    // A number below `minimum` or above `maximum` typed into the entry is refused, its value kept.
    int AddInt(const std::string& title, int* value, int minimum = INT_MIN, int maximum = INT_MAX);
    int AddDouble(const std::string& title, double* value, const std::string& writeFormat = "%lg",
                  double factor = 1.0);
    int AddCheck(const std::string& title, int* value);
    int AddCombo(const std::string& title, std::string* value, const std::vector<std::string>& options);
    int AddChoice(const std::string& title, int* value, const std::vector<std::string>& options);
    int AddButton(const std::string& title, std::string* caption);
    int AddCDouble(const std::string& title, CDouble* value, const std::string& writeFormat = "%lg");
    int AddHeader(const std::string& title);

    // Replacing title and variable of an entry; an index past the last entry changes
    // nothing, a negative one raises the invalid-argument exception.
    void ChangeEntry(int index, const std::string& title, std::string* value);
    void ChangeEntry(int index, const std::string& title, int* value);
    void ChangeEntry(int index, const std::string& title, double* value);
    void ChangeEntry(int index, const std::string& title, CDouble* value);
    void ChangeFormatEntry(int index, const std::string& title, double* value,
                           const std::string& writeFormat);
    void ChangeFormatEntry(int index, const std::string& title, CDouble* value,
                           const std::string& writeFormat);
    // As ChangeEntry; a non-empty list replaces the entry's options.
    void ChangeChoiceEntry(int index, const std::string& title, int* value,
                           const std::vector<std::string>& options);
    void ChangeChoiceEntry(int index, const std::string& title, std::string* value,
                           const std::vector<std::string>& options);
    void RemoveAllEntries();
    int GetEntryCount() const { return static_cast<int>(m_titles.size()); }

    // Before FillGrid: a title shown in a header grid above the grid, and the layout.
    void SetTitle(const std::string& text);
    void SetTransposed(BOOL transposed) { m_bTransposed = transposed ? 1 : 0; }
    void GetEntryCells(int index, int* titleRow, int* titleCol, int* valueRow, int* valueCol) const;

    void FillGrid() override;
    int UpdateGridData(BOOL save) override;

private:
    using Variable = std::variant<std::monostate, std::string*, int*, double*, CDouble*>;
    int AddEntry(const std::string& title, Variable variable, int kind, const std::string& writeFormat,
                 double factor, const std::vector<std::string>* options);
    bool Change(int index, const std::string& title, Variable variable);
    void CheckLists() const;

    std::vector<std::string> m_titles;
    std::vector<Variable> m_variables;
    std::vector<int> m_kinds;
    std::vector<std::string> m_writeFormats;
    std::vector<double> m_factors;
    std::vector<int> m_minimums;
    std::vector<int> m_maximums;
    std::vector<std::unique_ptr<std::vector<std::string>>> m_options;
    int m_bTransposed = 0;
    std::string m_title;
};

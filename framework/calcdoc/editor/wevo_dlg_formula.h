// The formula overview: every formula of the calculation document with its variable,
// expression and result, where the user marks variables for export to other positions
// or as inputs and gives them a description and a unit.
#pragma once

#include <vector>

#include "framework/calcdoc/document/wevo_sub_data.h"
#include "framework/calcdoc/wevo/wevo_formula.h"
#include "framework/ui/zev_grid_ctrl.h"
#include "platform/ui/dialog.h"

class CFormulaGrid : public CZEVGridCtrl {
public:
    void FillGrid() override;
    int UpdateGridData(BOOL save) override;
    void OnCheckToggled(int row, int col) override;

    std::vector<CWevoRichEditCtrl::CFormula>* formulas = nullptr;
    std::vector<CWevoSubData::CVariableDef>* exportValues = nullptr;
    std::vector<CWevoSubData::CVariableDef>* inputValues = nullptr;

private:
    void EnableMarkedCells(int row);
};

class CWevoDlgFormula : public CDialog {
public:
    explicit CWevoDlgFormula(CWnd* parent = nullptr);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CFormulaGrid m_grid;
};

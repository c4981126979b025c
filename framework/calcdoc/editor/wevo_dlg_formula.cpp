#include "framework/calcdoc/editor/wevo_dlg_formula.h"

#include <cstdlib>

#include "framework/calcdoc/editor/editor_resources.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"
#include "platform/ui/message_box.h"

namespace {

constexpr int kFormulaGrid = 11556;
enum Column { kDesc = 0, kVariable = 1, kExpression = 2, kResult = 3, kUnit = 4, kExport = 5, kInput = 6 };

std::string Header(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_Wevo", "FormulaGrid", text);
}

}  // namespace

void CFormulaGrid::FillGrid() {
    InitGrid(1, 7, 1, 0);
    const int weights[7] = {20, 10, 20, 5, 5, 5, 5};
    const char* headers[7] = {"Bezeichnung", "Variable", "Ausdruck", "Ergebnis",
                              "Einheit",     "Export",   "Eingabe"};
    for (int c = 0; c < 7; ++c) {
        SetColumnWeight(c, weights[c]);
        SetItemText(0, c, Header(headers[c]));
    }
    AdjustColumnWidths();
}

void CFormulaGrid::EnableMarkedCells(int row) {
    const BOOL marked = GetCheck(row, kExport) || GetCheck(row, kInput);
    SetCellReadOnly(row, kDesc, !marked);
    SetCellReadOnly(row, kUnit, !marked);
}

int CFormulaGrid::UpdateGridData(BOOL save) {
    if (!formulas || !exportValues || !inputValues) return 0;
    if (save) {
        exportValues->clear();
        inputValues->clear();
        for (int row = 1; row < GetRowCount(); ++row) {
            CWevoSubData::CVariableDef value;
            value.desc = GetText(row, kDesc);
            value.varName = GetText(row, kVariable);
            value.val = GetDouble(row, kResult);
            value.unit = GetText(row, kUnit);
            if (GetCheck(row, kExport)) exportValues->push_back(value);
            if (GetCheck(row, kInput)) inputValues->push_back(value);
        }
        return 1;
    }
    SetRowCount(static_cast<int>(formulas->size()) + 1);
    for (std::size_t i = 0; i < formulas->size(); ++i) {
        const CWevoRichEditCtrl::CFormula& f = (*formulas)[i];
        const int row = static_cast<int>(i) + 1;
        for (int col : {kDesc, kVariable, kExpression, kUnit}) SetCellType(row, col, typeText);
        SetCellType(row, kResult, typeDouble);
        SetCellType(row, kExport, typeCheck);
        SetCellType(row, kInput, typeCheck);
        for (int col : {kVariable, kExpression, kResult}) SetCellReadOnly(row, col, TRUE);
        SetText(row, kExpression, f.expression);
        SetDouble(row, kResult, std::atof(f.result.c_str()));
        if (f.kind == 3) {
            for (int col : {kExport, kInput, kDesc, kUnit}) SetCellReadOnly(row, col, TRUE);
            continue;
        }
        SetText(row, kVariable, f.name);
        for (const CWevoSubData::CVariableDef& v : *exportValues)
            if (v.varName == f.name) {
                SetCheck(row, kExport, 1);
                SetText(row, kDesc, v.desc);
                SetText(row, kUnit, v.unit);
            }
        for (const CWevoSubData::CVariableDef& v : *inputValues)
            if (v.varName == f.name) {
                SetCheck(row, kInput, 1);
                SetText(row, kDesc, v.desc);
                SetText(row, kUnit, v.unit);
            }
        EnableMarkedCells(row);
    }
    Invalidate();
    return 1;
}

void CFormulaGrid::OnCheckToggled(int row, int col) {
    CZEVGridCtrl::OnCheckToggled(row, col);
    if (row >= 1 && row < GetRowCount()) EnableMarkedCells(row);
    Invalidate();
}

CWevoDlgFormula::CWevoDlgFormula(CWnd* parent) : CDialog(kWevoFormulaTemplate, parent) {
    RegisterEditorResources();
}

const CRuntimeClass* CWevoDlgFormula::GetThisClass() {
    static const CRuntimeClass c{"CWevoDlgFormula", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CWevoDlgFormula::GetRuntimeClass() const {
    return GetThisClass();
}

void CWevoDlgFormula::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kFormulaGrid, m_grid);
}

BOOL CWevoDlgFormula::OnInitDialog() {
    CDialog::OnInitDialog();
    LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_Wevo", "DlgFormula", m_hWnd);
    m_grid.FillGrid();
    m_grid.UpdateGridData(FALSE);
    return TRUE;
}

void CWevoDlgFormula::OnOK() {
    m_grid.UpdateGridData(TRUE);
    EndDialog(IDOK);
}

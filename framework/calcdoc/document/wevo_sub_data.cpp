#include "framework/calcdoc/document/wevo_sub_data.h"

#include "framework/calcdoc/document/formula_evaluation.h"
#include "framework/calcdoc/document/wevo_owner.h"
#include "framework/calcdoc/wevo/wevo_rich_edit_ctrl.h"
#include "platform/zvscript/zvscript.h"

CWevoSubData::CWevoSubData() : session(ZVSCRIPT_StartSession()) {}

CWevoSubData::~CWevoSubData() {
    ZVSCRIPT_EndSession(session);
}

void CWevoSubData::Clear() {
    exportValues.clear();
    inputValues.clear();
    rtf.Clear();
    isEmpty = 1;
    VBScript.clear();
    iPage = 1;
}

void CWevoSubData::UpdateImportValues(BOOL bNoEvaluation) {
    if (!owner || !HasRtf()) return;
    std::vector<CImportData::ImpVal> values;
    owner->GetVarDef().CollectImpVals(values);
    CZEVParser& parser = owner->GetPositionParser();
    for (const CImportData::ImpVal& value : values)
        parser.SetVariable(CVarDef::GetImpValName(value), value.desc, value.unit, value.value);
    if (bNoEvaluation) return;
    std::vector<CWevoRichEditCtrl::CFormula> formulas;
    EvaluateWevoFormulas(&rtf, kWevoFormulaColor, &formulas, session, nullptr, &parser, nullptr);
}

void CWevoSubData::Refresh() {
    if (owner) owner->GetVarDef().CheckImpVals();
    UpdateImportValues(FALSE);
}

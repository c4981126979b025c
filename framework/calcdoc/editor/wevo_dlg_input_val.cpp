#include "framework/calcdoc/editor/wevo_dlg_input_val.h"

#include "framework/calcdoc/editor/editor_resources.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/ddx.h"
#include "platform/ui/message_box.h"

namespace {
constexpr int kInputGrid = 11622;
}

CWevoDlgInputVal::CWevoDlgInputVal(CWnd* parent) : CDialog(kWevoInputValTemplate, parent) {
    RegisterEditorResources();
}

const CRuntimeClass* CWevoDlgInputVal::GetThisClass() {
    static const CRuntimeClass c{"CWevoDlgInputVal", CDialog::GetThisClass()};
    return &c;
}
const CRuntimeClass* CWevoDlgInputVal::GetRuntimeClass() const {
    return GetThisClass();
}

std::string CWevoDlgInputVal::WriteFormatFor(const std::string& unit) {
    std::string format = "%.2lf [";
    for (char c : unit) {
        format += c;
        if (c == '%') format += '%';
    }
    return format + "]";
}

void CWevoDlgInputVal::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kInputGrid, m_grid);
}

BOOL CWevoDlgInputVal::OnInitDialog() {
    CDialog::OnInitDialog();
    LGV_HWNDTranslate("ZEV Eingabe", "mirbel_i_Wevo", "DlgInputVal", m_hWnd);
    if (inputValues)
        for (CWevoSubData::CVariableDef& value : *inputValues)
            m_grid.AddDouble(value.desc, &value.val, WriteFormatFor(value.unit), 1.0);
    m_grid.FillGrid();
    m_grid.UpdateGridData(FALSE);
    m_grid.SetColumnWeight(0, 75);
    m_grid.SetColumnWeight(1, 25);
    m_grid.AdjustColumnWidths();
    return TRUE;
}

void CWevoDlgInputVal::OnOK() {
    m_grid.UpdateGridData(TRUE);
    EndDialog(IDOK);
}

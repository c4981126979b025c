// The editor's commands that move the document between the editor, its data and the
// position: storing and loading, calculating, the formula overview and the input values,
// tables, and the script and load-transfer dialogs.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "framework/calcdoc/document/formula_evaluation.h"
#include "framework/calcdoc/document/wevo_calculation.h"
#include "framework/calcdoc/document/wevo_dlg_vbs.h"
#include "framework/calcdoc/document/wevo_owner.h"
#include "framework/calcdoc/document/wevo_sub_data.h"
#include "framework/calcdoc/editor/editor_paths.h"
#include "framework/calcdoc/editor/editor_resources.h"
#include "framework/calcdoc/editor/wevo_dlg_formula.h"
#include "framework/calcdoc/editor/wevo_dlg_import_doc.h"
#include "framework/calcdoc/editor/wevo_dlg_input_val.h"
#include "framework/calcdoc/editor/wevo_grid_dlg.h"
#include "framework/calcdoc/editor/wevo_mat_dlg.h"
#include "framework/calcdoc/editor/wevo_sub_dlg.h"
#include "framework/calcdoc/wevo/formula_runs.h"
#include "framework/loads/import_dialogs/dlg_import_val.h"
#include "framework/loads/import_dialogs/dlg_simple_import_val.h"
#include "framework/position/progress_dlg.h"
#include "framework/position/reg_settings.h"
#include "framework/system/file_system.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/exceptions.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

namespace {

std::string DocTr(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_Wevo", "SubDlg", text);
}

// Splits a command-list line at '|'.
std::vector<std::string> SplitBars(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = line.find('|', start);
        parts.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return parts;
}

}  // namespace

void CWevoSubDlg::StreamTextInto(CWevoSubData& data) {
    data.rtf.Clear();
    m_editor.StreamOutRtf(data.rtf, FALSE);
}

BOOL CWevoSubDlg::UpdateDialogData(int bSave) {
    if (!m_editor.m_hWnd) return FALSE;
    if (bSave) {
        UpdateData(TRUE);
        if (!m_pData) return TRUE;
        long start = 0, end = 0;
        m_editor.GetSelection(start, end);
        m_editor.SetSelection(0, -1);
        long allStart = 0, allEnd = 0;
        m_editor.GetSelection(allStart, allEnd);
        m_pData->isEmpty = (allStart == 0 && allEnd <= 1) ? 1 : 0;
        m_editor.SetSelection(start, end);
        StreamTextInto(*m_pData);
        if (m_comboZoom.m_hWnd) CRegSettings().SetInt("Wevo", "iZoom", m_comboZoom.GetCurSel());
        return TRUE;
    }
    if (m_pData) {
        try {
            m_editor.StreamInRtf(m_pData->rtf, FALSE);
        } catch (const CFileException& e) {
            AfxMessageBox(e.what());
        }
        if (m_pData->bReformatOnLoad) {
            m_editor.SetSelection(0, -1);
            m_editor.Copy();
            m_editor.Paste();
            CalculateDocument();
            m_pData->bReformatOnLoad = 0;
        }
        m_pData->Refresh();
        CalculateDocument();
    }
    ApplyZoom();
    m_editor.Invalidate();
    return UpdateData(FALSE);
}

void CWevoSubDlg::CalculateDocument() {
    if (!m_pData || !m_editor.m_hWnd) return;
    long start = 0, end = 0;
    m_editor.GetSelection(start, end);
    CProgressDlg progress(wevo_cmd::kSymbolWindow);
    progress.Create(this);
    progress.SetStep(1);
    progress.SetRange(0, 4);
    progress.StepIt();
    StreamTextInto(*m_pData);
    progress.StepIt();
    // Without a position there is no parser to calculate in; the text stays as it is.
    if (m_pData->owner) CalculateWevoDocument(&m_pData->rtf, &m_editor.FormulaColor, m_pData);
    progress.StepIt();
    m_editor.StreamInRtf(m_pData->rtf, FALSE);
    progress.StepIt();
    progress.DestroyWindow();
    m_editor.SetFocus();
    m_editor.SetSelection(start, end);
    ApplyZoom();
    UpdateDialogData(1);
    ImportLoadTransferRefs();
    m_editor.Invalidate();
}

void CWevoSubDlg::ImportLoadTransferRefs() {
    CWevoOwner* owner = GetOwner();
    if (!owner) return;
    const std::vector<std::string> commands = m_editor.m_aCommands;
    for (const std::string& line : commands) {
        const std::vector<std::string> parts = SplitBars(line);
        if (parts.size() != 3 || !EqualsNoCase(parts[0], "LT")) continue;
        // The source is a position of the project folder, named without a folder.
        std::string file;
        std::vector<std::string> steps;
        SplitVarPath(parts[1], file, steps);
        if (!IsBarePositionName(file)) {
            AfxMessageBox(Format(DocTr("Die Lastübernahme '%s' nennt keine Position des Projekts.").c_str(),
                                 parts[1].c_str()));
            continue;
        }
        CImportData::ImpVal value;
        value.varPath = parts[1];
        value.varName = parts[2];
        value.Refresh();
        AddImpValToData(owner, value);
    }
}

BOOL CWevoSubDlg::AskInputValues(CWevoSubData* data) {
    if (!data || data->inputValues.empty()) return FALSE;
    CWevoDlgInputVal dialog(this);
    dialog.inputValues = &data->inputValues;
    if (dialog.DoModal() != IDOK) return FALSE;
    if (!data->HasRtf()) return TRUE;
    std::vector<CWevoRichEditCtrl::CFormula> formulas;
    ExtractFormulas(data->rtf, formulas, m_editor.FormulaColor);
    for (CWevoRichEditCtrl::CFormula& f : formulas) ClassifyFormula(f);
    std::unique_ptr<CZEVParser> temporary;
    CZEVParser* parser = nullptr;
    if (data->owner) {
        parser = &data->owner->GetPositionParser();
    } else {
        temporary = std::make_unique<CZEVParser>();
        parser = temporary.get();
    }
    for (const CWevoSubData::CVariableDef& input : data->inputValues)
        for (std::size_t i = 0; i < formulas.size(); ++i) {
            CWevoRichEditCtrl::CFormula& f = formulas[i];
            if (f.kind != 2 || f.resultPos < 0 || f.name != input.varName) continue;
            f.expression = Format("%.*lf", std::clamp(f.digits, 0, 15), input.val);
            EvaluateFormula(&formulas, static_cast<int>(i), data->session, parser, nullptr);
        }
    ApplyFormulaTexts(data->rtf, formulas);
    return TRUE;
}

void CWevoSubDlg::OnCalculateWithInputs() {
    if (!m_pData) return;
    UpdateDialogData(1);
    if (CWevoOwner* owner = GetOwner()) owner->WriteData(owner->GetDocument());
    AskInputValues(m_pData);
    UpdateDialogData(0);
    CalculateDocument();
}

void CWevoSubDlg::OnFormulaOverview() {
    if (!m_pData) return;
    CWevoOwner* owner = GetOwner();
    CZEVParser temporary;
    if (owner) {
        owner->GetPositionParser().RemoveAllVariables();
        m_pData->UpdateImportValues(TRUE);
    }
    CRtfChunkBuffer text;
    m_editor.StreamOutRtf(text, FALSE);
    std::vector<CWevoRichEditCtrl::CFormula> formulas;
    CZEVParser parser;
    EvaluateWevoFormulas(&text, m_editor.FormulaColor, &formulas, m_pData->session,
                         owner ? &owner->GetPositionParser() : nullptr, &parser, nullptr);
    CWevoDlgFormula dialog(this);
    dialog.m_grid.formulas = &formulas;
    dialog.m_grid.exportValues = &m_pData->exportValues;
    dialog.m_grid.inputValues = &m_pData->inputValues;
    dialog.DoModal();
    m_editor.SetFocus();
}

void CWevoSubDlg::OnNewTable() {
    if (!m_pData) return;
    const CWevoSubData::CTableProp& defaults = m_pData->tableProp;
    std::string rtf;
    BuildTableRtf(defaults.nRow, defaults.nCol, defaults.colWidths, {}, rtf);
    CWevoGridDlg dialog(this);
    dialog.m_nCols = defaults.nCol;
    dialog.m_nRows = defaults.nRow;
    if (ParseTableRows(rtf.c_str(), dialog.m_rows) < 1) return;
    if (dialog.DoModal() != IDOK || dialog.m_rows.empty()) return;
    CWevoSubData::CTableProp& table = m_pData->tableProp;
    table.nCol = dialog.m_nCols;
    table.nRow = dialog.m_nRows;
    table.colWidths.clear();
    const auto& first = dialog.m_rows.front();
    for (std::size_t j = 0; j < first.m_aCellX.size(); ++j)
        table.colWidths.push_back(first.m_aCellX[j] - (j ? first.m_aCellX[j - 1] : 0));
    WriteTableRowsIntoRtf(rtf, dialog.m_rows, false);
    CRtfChunkBuffer buffer;
    buffer.SetText(rtf);
    m_editor.StreamInRtf(buffer, TRUE);
    m_editor.SetFocus();
}

void CWevoSubDlg::OnChangeTable() {
    CRtfChunkBuffer selection;
    m_editor.StreamOutRtf(selection, TRUE);
    std::string rtf(selection.GetText());
    CWevoGridDlg dialog(this);
    const int count = ParseTableRows(rtf.c_str(), dialog.m_rows);
    if (count < 0) {
        AfxMessageBox(DocTr("Verschachtelte Tabellen bitte in MS-WORD bearbeiten."),
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (count == 0) {
        AfxMessageBox(DocTr("Bitte zunächst die zu ändernde Tabelle markieren."), MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (dialog.DoModal() != IDOK) return;
    WriteTableRowsIntoRtf(rtf, dialog.m_rows, true);
    CRtfChunkBuffer buffer;
    buffer.SetText(rtf);
    m_editor.StreamInRtf(buffer, TRUE);
    m_editor.SetFocus();
}

void CWevoSubDlg::OnScript() {
    if (!m_pData) return;
    CWevoDlgVBS dialog(this);
    GetWevoMacroFileNames(&dialog.zevFile, &dialog.userFile);
    dialog.VBScript = m_pData->VBScript;
    dialog.session = m_pData->session;
    // Each failed load shows its error in the macro editor; the dialog comes back until
    // the macros load or the user cancels.
    while (dialog.DoModal() == IDOK) {
        CRegSettings settings;
        settings.SetString("Wevo", "zevMacroFile", dialog.zevFile);
        settings.SetString("Wevo", "userMacroFile", dialog.userFile);
        m_pData->VBScript = dialog.VBScript;
        if (m_pData->LoadMacros(FALSE)) break;
        dialog.VBScript = m_pData->VBScript;
    }
}

void CWevoSubDlg::OnLoadTransfer() {
    CWevoOwner* owner = GetOwner();
    if (!owner) return;
    CDlgImportVal dialog(this);
    dialog.position = owner;
    if (dialog.DoModal() != IDOK) return;
    owner->UpdateVariables();
    CalculateDocument();
}

void CWevoSubDlg::OnCalcAndOpen() {
    UpdateDialogData(1);
    if (CWevoOwner* owner = GetOwner()) owner->CalculateAndOpenOutput();
}

void CWevoSubDlg::InsertSingleValue() {
    CWevoOwner* owner = GetOwner();
    if (!owner) return;
    CDlgSimpleImportVal dialog(this);
    if (dialog.DoModal() != IDOK) return;
    m_editor.InsertText(dialog.m_chosen.varName);
    dialog.AddToData(owner);
}

void CWevoSubDlg::InsertMaterialValues() {
    CWevoMatDlg dialog(this);
    dialog.data = m_pData;
    if (dialog.DoModal() != IDOK) return;
    std::vector<const CWevoMatGrid::CImportItem*> chosen;
    for (const CWevoMatGrid::CImportItem& item : dialog.m_grid.items)
        if (item.check) chosen.push_back(&item);
    if (chosen.empty()) return;
    std::vector<std::string> cells;
    const auto addRow = [&](const std::string& first, const CWevoMatGrid::CImportItem& item) {
        cells.push_back(first);
        cells.push_back("\\cf2 " + item.varName);
        cells.push_back("=");
        cells.push_back("\\qr " + item.value);
        cells.push_back("\\qr [" + item.unit + "]\\cf0 ");
    };
    if (chosen.size() == 1) {
        addRow(dialog.title + " - " + chosen.front()->desc, *chosen.front());
    } else {
        cells.insert(cells.end(), {"\\b " + dialog.title + "\\b0", "", "", "", ""});
        for (const CWevoMatGrid::CImportItem* item : chosen) addRow(item->desc, *item);
    }
    const int rows = static_cast<int>(cells.size() / 5);
    m_editor.InsertTableRtf(rows, 5, {4535, 1701, 397, 1134, 1304}, cells);
}

void CWevoSubDlg::InsertDocument(int folder) {
    CKeepCurDir keep;
    std::string initial;
    switch (folder) {
        case 0:
            initial = GetCurrentDir();
            break;
        case 1:
            initial = SharedTemplatePath("Anwendervorlagen");
            break;
        case 2:
            initial = SharedTemplatePath("ZV-Wevo Bibliotheken");
            break;
        default:
            return;
    }
    const std::string filter = DocTr("ZV-MIRBEL Positionen|*.zvx||");
    CWevoDlgImportDoc dialog(filter.c_str(), this);
    dialog.m_ofn.lpstrInitialDir = initial;
    dialog.editor = this;
    if (dialog.DoModal() != IDOK) return;
    m_editor.Paste();
}

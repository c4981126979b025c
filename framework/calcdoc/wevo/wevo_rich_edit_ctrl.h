// The editor of the calculation document, in which formulas are text of the formula
// colour. It turns the placeholders of templates and inserted texts into formatting,
// marks hidden text and sum blocks, and collects the commands ("$C_") of its text.
#pragma once

#include <string>
#include <vector>

#include "framework/calcdoc/wevo/ole_rich_edit_ctrl.h"
#include "platform/win/win_types.h"

// The colour of formula text, RGB(7,13,255); also passed where a document is evaluated
// without an editor.
inline constexpr COLORREF kWevoFormulaColor = RGB(7, 13, 255);

class CWevoRichEditCtrl : public COleRichEditCtrl {
public:
    // One formula line of a document (wevo_formula.h).
    class CFormula;
    // The parsed colour, font and style tables of an RTF header (rtf_table_map.h).
    class CRtfTableMap;
    class CRtfColorTable;
    class CRtfFontTable;
    class CRtfStyleTable;

    void MarkSelectionHidden();
    void MarkSelectionSum();
    void SetFormulaColor(BOOL bFormula);
    void ResolvePlaceholders() override;
    // Rebuilds m_aCommands: each "$C_name(\"a\";\"b\")" as "name|a|b".
    void CollectCommands(const std::string& text);
    void AddCommand(const std::string& name, const std::vector<std::string>& parts);
    // Selects from the first '=' behind the selection to the end of its line.
    void SelectAfterEquals();

    std::vector<std::string> m_aCommands;
    COLORREF FormulaColor = kWevoFormulaColor;

private:
    void EncloseSelection(const char* front, const char* back, const char* emptyMessage);
};

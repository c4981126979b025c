// The editor of the calculation document, in which formulas are text of the formula
// colour. For now it holds the records that work on the document's RTF text (formula
// records, header tables); the control itself joins it later on top of COleRichEditCtrl.
#pragma once

#include "framework/calcdoc/wevo/ole_rich_edit_ctrl.h"
#include "platform/win/win_types.h"

class CWevoRichEditCtrl : public COleRichEditCtrl {
public:
    // One formula line of a document (wevo_formula.h).
    class CFormula;
    // The parsed colour, font and style tables of an RTF header (rtf_table_map.h).
    class CRtfTableMap;
    class CRtfColorTable;
    class CRtfFontTable;
    class CRtfStyleTable;
};

// The colour of formula text, RGB(7,13,255); also passed where a document is evaluated
// without an editor.
inline constexpr COLORREF kWevoFormulaColor = RGB(7, 13, 255);

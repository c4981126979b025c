// One formula line of a calculation document: where its run stands in the RTF, its RTF
// and plain text, the parts the evaluation splits it into (name, expression, result
// place) and the warning the evaluation leaves on it.
#pragma once

#include <string>
#include <vector>

#include "framework/calcdoc/wevo/wevo_rich_edit_ctrl.h"
#include "framework/values/zev_parser.h"

class CWevoRichEditCtrl::CFormula {
public:
    CFormula() = default;
    CFormula(const CFormula&) = default;
    CFormula& operator=(const CFormula&) = default;
    CFormula(CFormula&&) = default;
    CFormula& operator=(CFormula&&) = default;
    virtual ~CFormula() = default;

    int kind = 0;  // 0 not a formula, 1 number, 2 definition, 3 calculation, 4 definition with calculation
    std::string display;                 // the run as the RTF holds it, control words included
    int start = -1, end = -1;            // the run's range [start, end) in the RTF text
    int resultPos = -1, resultLen = -1;  // the result text within `display`
    // The document's font switches that cover the run: absolute positions where the
    // Symbol font begins (negative) or ends (positive), with the list's boundary entries.
    std::vector<int> fontSwitches;
    std::string text;  // the formula as plain text
    std::string name;
    std::string expression;
    std::string result;
    std::string unit;  // the text of the run's last bracket pair
    int digits = 2;
    int arialFont = -1, symbolFont = -1;  // font numbers of the document, -1 when none
    CZEVParser::CParserWarning warning{"", 0};
    int inSumBlock = 0;  // 1 between a "/*S+*/" and the following "/*S-*/"
};

// Formula lines in the calculation document's RTF: text of the formula colour, one
// formula per line. Finds them with their place in the RTF and their plain text, turns
// a piece of RTF into plain formula text (letters in the Symbol font read as the names of
// their Greek letters) and puts the evaluated runs back into the RTF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/calcdoc/wevo/rtf_chunk_buffer.h"
#include "framework/calcdoc/wevo/wevo_formula.h"
#include "platform/win/win_types.h"

// Appends one record per formula line of chunk 0, in text order: its RTF, range, font
// switches, plain text, unit (the text of its last bracket pair), the document's Arial and
// Symbol font numbers and whether it stands in a sum block. Lines without plain text give
// no record. A colour table without the formula colour makes colour 1 the formula colour.
void ExtractFormulas(const CRtfChunkBuffer& rtf, std::vector<CWevoRichEditCtrl::CFormula>& formulas,
                     COLORREF formulaColor);

// The plain formula text of a piece of RTF whose first character stands at `offset` in
// the document. With the document's font switches, letters in the Symbol font become the
// names of their Greek letters. Cell ends leave a blank; control words, bracketed parts
// and the markers "/*" and "*/" go.
void RtfToFormulaText(std::string& out, std::string_view rtf, int offset, const std::vector<int>* switches);

// Puts every record's `display` in place of its range of chunk 0 (records in text order).
// A record whose range is not within the text is left out.
void ApplyFormulaTexts(CRtfChunkBuffer& rtf, const std::vector<CWevoRichEditCtrl::CFormula>& formulas);

// Sets the record's `unit` from its `display`, as ExtractFormulas does.
void GetFormulaBracketText(CWevoRichEditCtrl::CFormula& formula);

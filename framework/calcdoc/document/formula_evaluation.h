// The evaluation of a calculation document's formulas: each formula line is classified
// (number, definition, calculation, both), its sums and function calls (checks,
// reinforcement areas, min/max, macro functions) are expanded, it is evaluated in the
// position's parser in text order, and its result and warning are written back in place.
#pragma once

#include <vector>

#include "framework/calcdoc/wevo/rtf_chunk_buffer.h"
#include "framework/calcdoc/wevo/wevo_formula.h"
#include "framework/values/zev_parser.h"
#include "platform/win/win_types.h"

// Longest formula text that is classified; a longer one stays text (kind 0).
inline constexpr std::size_t kMaxFormulaText = 255;

// Evaluates every formula of `rtf` and rewrites it. Without a parser, a parser of its own
// is used for the run; a parent parser becomes the parser's parent. The list is filled.
void EvaluateWevoFormulas(CRtfChunkBuffer* rtf, COLORREF formulaColor,
                          std::vector<CWevoRichEditCtrl::CFormula>* formulas, int session,
                          CZEVParser* parentParser, CZEVParser* parser, const char* prefix);

void ClassifyFormula(CWevoRichEditCtrl::CFormula& f);

void EvaluateFormula(std::vector<CWevoRichEditCtrl::CFormula>* formulas, int index, int session,
                     CZEVParser* parser, const char* prefix);

void ExpandFormulaFunctions(std::vector<CWevoRichEditCtrl::CFormula>* formulas, int index, int session,
                            CZEVParser* parser);

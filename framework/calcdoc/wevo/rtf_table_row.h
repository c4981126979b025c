// Rows of the RTF tables in the calculation document, as the table dialog reads them
// from the editor's RTF, changes them and writes them back over their old text; and the
// RTF of a new table.
#pragma once

#include <string>
#include <vector>

#include "framework/calcdoc/wevo/ole_rich_edit_ctrl.h"
#include "platform/win/win_types.h"

class COleRichEditCtrl::CRtfTableRow {
public:
    int m_bDeleted = 0;                    // set by the table dialog for a row to remove
    int m_nCells = 0;                      // the number of cell boundaries
    std::vector<int> m_aCellX;             // the boundaries in twips from the row's left edge
    std::vector<std::string> m_aCellText;  // each cell's RTF, without "\cell" and "\pard\intbl"
    std::string m_strRowFormat;            // the row properties between "\trowd" and the first "\cellx"
    int m_nStart = -1;                     // where "\trowd" stands in the parsed text; -1 for a new row
    int m_nEnd = -1;                       // behind the row's "\row"

    // The row as RTF. What stood between two boundaries, "\pard\intbl" inside a cell and
    // the text between the last "\cell" and "\row" are not kept. Always TRUE.
    BOOL ToRtf(std::string& out) const;
};

// Empties rows and appends one record per complete table row of the text; answers the
// row count, or -1 with no rows for a text with nested tables ("\nestcell").
int ParseTableRows(const char* rtf, std::vector<COleRichEditCtrl::CRtfTableRow>& rows);

// A complete RTF document holding a new table of rows × columns, the widths in twips and
// the cell texts (RTF) row by row; missing or empty texts give empty cells.
void BuildTableRtf(int rows, int columns, const std::vector<int>& widths,
                   const std::vector<std::string>& cellTexts, std::string& out);

// The text parts of the editor's table operations on a streamed-out selection:
// every row written back from its record over its own text, the last first (records
// whose range is not within the text are left out) …
void RewriteTableRows(std::string& rtf, const std::vector<COleRichEditCtrl::CRtfTableRow>& rows);
// … and every cell boundary oldX[i] set to newX[i], all in one pass.
void ReplaceCellBoundaries(std::string& rtf, const std::vector<int>& oldX, const std::vector<int>& newX);

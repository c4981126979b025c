// Table templates ("*.ttp"): documents of the store whose root holds one child "table"
// with the column layout of a table (the attribute set of the document's table
// defaults): "nCol", "nRow", "nWidth", "colWidth_%ld" and "numOfDefaultText".
#pragma once

#include <string>
#include <vector>

// The column count and the first `columns` widths (twips) of a template. FALSE when the
// file is no document, has no "table", or its column count is not 1 to 63; widths are
// kept within 0 and 22 inches.
bool ReadTableTemplate(const std::string& path, int& columns, std::vector<int>& widths);
// Writes a template; FALSE when the document cannot be saved.
bool WriteTableTemplate(const std::string& path, int columns, int rows, int totalWidth,
                        const std::vector<int>& widths);

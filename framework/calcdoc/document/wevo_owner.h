// What the calculation document needs of the position that owns it: the variable sheet
// and its redraws (through the sheet's interface), the position's formula parser, the
// open position document, and the position operations the editor starts. The position
// data object provides it; the document and its editor hold it without owning it.
#pragma once

#include "framework/calcdoc/sheet/var_def_position.h"
#include "framework/values/zev_parser.h"
#include "platform/zvdom/zvdom.h"

class CWevoSubData;

class CWevoOwner : public CVarDefPosition {
public:
    // The parser that holds the position's variables for its formulas.
    virtual CZEVParser& GetPositionParser() = 0;
    // The position's calculation document.
    virtual CWevoSubData& GetWevoData() = 0;
    // The open position document; 0 when none is bound.
    virtual ZVHANDLE GetDocument() const = 0;
    virtual void CalculateAndOpenOutput() = 0;
    virtual BOOL WriteData(ZVHANDLE document) = 0;
};

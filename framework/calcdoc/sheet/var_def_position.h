// What the variable sheet's editors need of the position they edit: its sheet, its
// formula variables and its drawings. The position data object provides it; the editors
// hold it without owning it.
#pragma once

#include "framework/calcdoc/sheet/var_def.h"

class CVarDefPosition {
public:
    virtual ~CVarDefPosition() = default;

    virtual CVarDef& GetVarDef() = 0;
    // Defines the sheet's variables (and the calculation document's imports) anew in the
    // position's formula parser.
    virtual BOOL UpdateVariables() = 0;
    virtual void Redraw2D(int what) = 0;
    virtual void Redraw3D(int what) = 0;
    virtual void RedrawCurrent(int what) = 0;
};

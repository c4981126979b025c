// The connection keys of a column foot H9 position ("anschluss"), read in one place for the
// calculation, the check, the picture and the document.
#pragma once

#include "platform/zvdom/zvdom.h"

struct SColumnFootKeys {
    int art = 0;         // 0: a steel formed part, any other: the column on a sill
    int typ = 0;         // the column's place on the sill: 1 where the sill runs on, else its end
    bool eine = false;   // one column, else two the distance "Abstand" apart
    double abstand = 0;  // [cm]
    double zapfen = 0;   // the tenon's width [cm]
    bool FormedPart() const { return art == 0; }
    // The sill runs on beyond the column (press type 3), as the calculation takes "Typ".
    bool RunsOn() const { return typ == 1; }
};

// The keys of "anschluss", each integer within the int range; a missing element reads as 0.
SColumnFootKeys ReadColumnFootKeys(ZVHANDLE anschluss);

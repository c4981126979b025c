// The connection keys of a glued-in rods H10 position ("anschluss"), read in one place for
// the calculation, the check, the picture and the document.
#pragma once

#include "platform/zvdom/zvdom.h"

struct SGluedRodKeys {
    bool verify = false;  // the given rods are verified, else designed
    int bemAuf = 0;       // design: 0 spacings, 1 counts, 2 diameter
    int faser = 0;        // the rods' direction: 0 along the grain, 1 and 2 across it
    int design = 0;       // 1: design loads per load case, else characteristic actions
    bool DesignLoads() const { return design == 1; }
};

// The keys of "anschluss", each integer within the int range; a missing element reads as 0.
SGluedRodKeys ReadGluedRodKeys(ZVHANDLE anschluss);

// The connection keys of a dowel circle H3 position ("anschluss"), read in one place for the
// calculation, the check, the picture and the document.
#pragma once

#include "platform/zvdom/zvdom.h"

struct SDowelCircleKeys {
    bool verify = false;  // the given ring is verified, else designed
    int bemAuf = 0;       // design: 0 spacings, 1 counts, 2 diameter
};

// The keys of "anschluss", each integer within the int range; a missing element reads as 0.
SDowelCircleKeys ReadDowelCircleKeys(ZVHANDLE anschluss);

// The connection keys of a hanger H1 position ("anschluss"), read in one place for the
// calculation, the check, the picture and the document.
#pragma once

#include <string>

#include "platform/zvdom/zvdom.h"

struct SHangerKeys {
    int bohrung = 0;     // the screw bolt's bore (0-2), as the engine takes it
    int querholz = 0;    // not 0: with a cross timber
    std::string bolzen;  // the screw bolt's name ("M 20")
    bool CrossTimber() const { return querholz != 0; }
};

// The keys of "anschluss", each integer within the int range; a missing element reads as 0.
SHangerKeys ReadHangerKeys(ZVHANDLE anschluss);

// The connection keys of a slotted-in steel plate H5 position ("anschluss"), read in one place
// for the calculation, the check, the picture and the document.
#pragma once

#include "connection/calc/member_table.h"
#include "platform/zvdom/zvdom.h"

// The slotted plate's member; another program's position gives its size.
inline constexpr SMemberEntry kSlottedPlateMembers[] = {{"balken", "Vorhandenes Bauteil", 0, 0, -1, true}};

struct SSlottedKeys {
    bool verify = false;     // the given fasteners are verified, else designed
    int bemAuf = 0;          // design: 0 spacings, 1 counts, 2 diameter
    int system = 0;          // 0-2; 2: a hinged and a rigid group
    int mittig = 0;          // 0: the plate centred in the depth, else off-centre to one side
    bool twoPlates = false;  // two slotted plates, else one
    bool hinged = false;     // a hinged connection, else a rigid one
    bool inVM = false;       // the shear's eccentricity adds to the moment
    double abstand = 0;      // the rigid group's lever arm [cm]
};

// The keys of "anschluss", each integer within the int range; a missing element reads as 0.
// A native position names the kind by its text (an empty one is rigid), another program's
// gives 0 for a hinged one.
SSlottedKeys ReadSlottedKeys(ZVHANDLE anschluss, bool native);

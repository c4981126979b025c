// The connection keys of a lap joint H2 position ("anschluss"), read in one place for the
// calculation, the check, the picture and the document.
#pragma once

#include "connection/calc/member_table.h"
#include "platform/zvdom/zvdom.h"

// The lap joint's member; another program's position gives its size.
inline constexpr SMemberEntry kLapJointMembers[] = {{"balken", "Vorhandenes Bauteil", 0, 0, -1, true}};

struct SLapKeys {
    bool verify = false;  // the given fasteners are verified, else designed
    int bemAuf = 0;       // design: 0 spacings, 1 counts, 2 diameter
    int schnitt = 0;      // the lap's kind: 10-12 standing, 20-22 lying (0 as stored)
    int gruppen = 0;      // 1: two groups of fasteners the distance "Abstand" apart
    double abstand = 0;   // [cm]
    // A lying lap (a hinge) of the kinds 20 and above.
    bool Lying() const { return schnitt > 19; }
};

// The keys of "anschluss", each integer within the int range; a missing element reads as 0.
SLapKeys ReadLapKeys(ZVHANDLE anschluss);

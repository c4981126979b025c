// The connection keys of a beam support H7 position ("anschluss"), read in one place for the
// calculation, the check, the picture and the document.
#pragma once

#include "platform/zvdom/zvdom.h"

struct SBeamSupportKeys {
    int art = 0;         // 0 steel formed part, 1 compression on a sill, 2 notched end, 3 tenon
    int typC = 0;        // the sill's arrangement 0-3 (edge or middle beam, middle or end support), 4 a post
    int typN = 0;        // 1: the notch at the beam's top
    bool eine = false;   // one beam on the sill
    double abst = 0;     // the beams' spacing, or the post's distance from the support [cm]
    double sAbst = 0;    // the sill's axis to the load on the beam [cm]
    double zaB = 0;      // the post's tenon width [cm]
    double aufT = 0;     // the support's depth [cm]
    double anteilG = 0;  // the share of permanent loads
    int keinKCR = 0;     // 1: the crack factor is left out of the shear check

    // The kinds 0 to 3; another one calculates nothing.
    bool KnownKind() const { return art >= 0 && art <= 3; }
    // A post standing on the sill, not beams lying on it.
    bool Post() const { return typC == 4; }
    bool NotchAtTop() const { return typN != 0; }
    // The engine's press type: the arrangements 0 and 1 one up, the others two up (3 is none).
    int PressType() const;
};

// The keys of "anschluss", each integer within the int range; a missing element reads as 0.
SBeamSupportKeys ReadBeamSupportKeys(ZVHANDLE anschluss);

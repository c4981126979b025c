// The connection keys of a glued-in rods H10 position ("anschluss"), read in one place for
// the calculation, the check, the picture and the document.
#pragma once

#include <cstddef>
#include <cstdint>

#include "connection/calc/member_table.h"
#include "platform/zvdom/zvdom.h"

// The timber the rods are glued into; another program's position gives its size.
inline constexpr SMemberEntry kGluedInRodsMembers[] = {{"balken", "Holz", 0, 0, -1, true}};

struct SGluedRodKeys {
    bool verify = false;  // the given rods are verified, else designed
    int bemAuf = 0;       // design: 0 spacings, 1 counts, 2 diameter
    int faser = 0;        // the rods' direction: 0 along the grain, 1 and 2 across it
    int design = 0;       // 1: design loads per load case, else characteristic actions
    // A position of its own names its service class by the index in the moisture list (not by
    // the text the other types store: read as a text it would always be class 1).
    std::int64_t feuchte = 0;
    bool DesignLoads() const { return design == 1; }
    // The index of the list of `classes` entries; one outside it is the first.
    int ServiceIndex(std::size_t classes) const {
        return feuchte < 0 || feuchte >= static_cast<std::int64_t>(classes) ? 0 : static_cast<int>(feuchte);
    }
};

// The keys of "anschluss", each integer within the int range; a missing element reads as 0.
SGluedRodKeys ReadGluedRodKeys(ZVHANDLE anschluss);

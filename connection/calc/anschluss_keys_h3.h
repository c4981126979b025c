// The connection keys of a dowel circle H3 position ("anschluss"), read in one place for the
// calculation, the check, the picture and the document.
#pragma once

#include "connection/calc/member_table.h"
#include "platform/zvdom/zvdom.h"

class CVerbind;

// The dowel circle's members: the column and the rail joined to it. Its page titles neither.
inline constexpr int kDowelCircleColumn = 0;
inline constexpr int kDowelCircleRail = 1;
inline constexpr SMemberEntry kDowelCircleMembers[] = {
    {"Stuetze", "", kDowelCircleColumn, kDowelCircleColumn},
    {"Riegel", "", kDowelCircleRail, kDowelCircleRail},
};

struct SDowelCircleKeys {
    bool verify = false;  // the given ring is verified, else designed
    int bemAuf = 0;       // design: 0 spacings, 1 counts, 2 diameter
};

// The keys of "anschluss", each integer within the int range; a missing element reads as 0.
SDowelCircleKeys ReadDowelCircleKeys(ZVHANDLE anschluss);

// How far column and beam must each run on beyond the other [cm] so that the ring's outermost
// fastener keeps the group's minimum end distance a_3 from the member's end (EN 1995-1-1,
// Table 8.5 for dowels, the connector's table for connectors): the radius plus a_3 beyond half
// the smaller depth, 0 when that depth holds it. The document's note and the picture's marks
// both say this one figure.
double DowelCircleOverhang(CVerbind& group, double columnDepth, double beamDepth);

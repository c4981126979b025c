// The connection keys of a column foot H9 position ("anschluss"), read in one place for the
// calculation, the check, the picture and the document.
#pragma once

#include "connection/calc/member_table.h"
#include "platform/zvdom/zvdom.h"

// The column foot's members: the column and the sill it stands on (none on a formed part).
// Another program's column gives both in keys of its own, not in a loads element.
inline constexpr int kCompressionColumn = 0;
inline constexpr int kCompressionSill = 1;
inline constexpr SMemberEntry kCompressionMembers[] = {
    {"Stuetze1", "Stütze", kCompressionColumn, kCompressionColumn},
    {"Schwelle", "Schwelle", kCompressionSill, kCompressionSill},
};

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

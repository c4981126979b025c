// The connection keys of a hanger H1 position ("anschluss"), read in one place for the
// calculation, the check, the picture and the document.
#pragma once

#include <string>

#include "connection/calc/member_table.h"
#include "platform/zvdom/zvdom.h"

// The hanger's members by their place in kHangerMembers, which is the order of their elements
// and the calculation's.
inline constexpr int kHangerBeam = 0;   // the suspended beam
inline constexpr int kHangerPost = 1;   // the hanging post
inline constexpr int kHangerCross = 2;  // the cross timber over the suspended beam

// The type class keeps the cross timber before the post ("balken_1" holds the post). Another
// program's position gives the suspended beam's size.
inline constexpr SMemberEntry kHangerMembers[] = {
    {"balken_0", "Aufgehängter Balken", kHangerBeam, 0, -1, true},
    {"balken_1", "Hängesäule", kHangerPost, 2},
    {"balken_2", "Querbalken", kHangerCross, 1},
};
static_assert(kHangerMembers[kHangerPost].calc == kHangerPost &&
              kHangerMembers[kHangerCross].calc == kHangerCross);

struct SHangerKeys {
    int bohrung = 0;     // the screw bolt's bore (0-2), as the engine takes it
    int querholz = 0;    // not 0: with a cross timber
    std::string bolzen;  // the screw bolt's name ("M 20")
    bool CrossTimber() const { return querholz != 0; }
};

// The keys of "anschluss", each integer within the int range; a missing element reads as 0.
SHangerKeys ReadHangerKeys(ZVHANDLE anschluss);

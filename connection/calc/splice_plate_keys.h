// The connection keys of a splice plate H4 position ("anschluss"), read in one place: the
// splice plate stores verification as "Nachweis" 0 (every other type as non-zero), and each
// reader must take it the same way.
#pragma once

#include <string>
#include <vector>

#include "connection/calc/member_table.h"
#include "platform/zvdom/zvdom.h"

// The splice plate's members: the member spliced and its plates (whose page titles them by their
// count); another program's position gives the member's size.
inline constexpr int kSpliceMember = 0;
inline constexpr int kSplicePlates = 1;
inline constexpr SMemberEntry kSplicePlateMembers[] = {
    {"balken", "Vorhandenes Bauteil", kSpliceMember, kSpliceMember, -1, true},
    {"lasche", "", kSplicePlates, kSplicePlates},
};

struct SSpliceKeys {
    bool verify = true;  // the given fasteners are verified, else designed
    int bemAuf = 0;      // design: 0 spacings, 1 counts, 2 diameter
    int kind = 0;        // 0-5; stored values of 10 and above less 10
    bool twoPlates = true;
    double abstand = 0;  // distance of the two groups [cm]
    // Plates on both faces join with two shear planes a fastener, one plate with one.
    int System() const { return twoPlates ? 20 : 10; }
    // The groups the kind uses: 2 for the hinges, else 1.
    int Groups() const { return kind > 3 ? 2 : 1; }
    // Group g is one of two groups that share a moment on the lever arm "Abstand".
    bool PairOfGroups(int g) const { return kind == 1 || kind == 3 || (kind == 5 && g == 1); }
};

// The keys of "anschluss"; a missing element reads as a verified one-group joint.
SSpliceKeys ReadSpliceKeys(ZVHANDLE anschluss);

// The load keys of a case: "Nb", "Qz", "My" of a native position, "N", "Q", "M" of another
// program's.
const std::vector<const char*>& SpliceLoadKeys(bool native);

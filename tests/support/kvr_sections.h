// Cross-sections of the profile library for tests: a wall line of one thickness and one
// radius at all four corners, and a calculated object made of such lines.
#pragma once

#include <vector>

#include "platform/kvr/kvr.h"

inline KVRWLine Wall(double y1, double z1, double y2, double z2, double t, double r = 0) {
    KVRWLine l{};
    l.y1 = y1, l.z1 = z1, l.y2 = y2, l.z2 = z2, l.t1 = l.t2 = t;
    l.ra1 = l.ra2 = l.rb1 = l.rb2 = r;
    return l;
}

// A new object of that Init type (0 thin-walled, 1 solid) holding the lines, calculated.
inline int Section(int initType, const std::vector<KVRWLine>& lines) {
    const int h = KVR_PRO_Create();
    KVR_PRO_Init(h, initType);
    for (const auto& l : lines) KVR_PRO_AddWLine(h, l);
    KVR_PRO_Calculate(h);
    return h;
}

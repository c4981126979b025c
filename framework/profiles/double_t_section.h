// A double-T (I) cross-section built in the profile library from its plate dimensions and
// centred on its reference point. y runs across the section, z downwards along the web:
// the upper flange lies at negative z.
#pragma once

// h total height, ts web thickness, bo/to and bu/tu width and thickness of the upper and
// lower flange (a flange of thickness 0 is left out), r carried with the web line. The
// handle of a new calculated object, which the caller deletes; the library's negative
// answer when no object could be created.
int CreateDoubleTSection(double h, double ts, double bo, double to, double bu, double tu, double r);

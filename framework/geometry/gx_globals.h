// The constant geometry objects built when the library loads: the origin, the empty line
// and the planes every angle and default plane refers to.
#pragma once

#include "framework/geometry/gx_ebene.h"

extern const CGXPunkt g_Origin;
extern const CGXGerade g_NullLine;
extern const CGXEbene g_NullPlane;  // degenerate: taken as "no plane given"
extern const CGXEbene g_PlaneXY;    // the reference plane of local 2D angles
extern const CGXEbene g_PlaneZX;
extern const CGXEbene g_PlaneYZ;

// All global geometry constants live in this one file so that they are built in this
// order: the origin first, then the line and planes made from it.
#include "framework/geometry/gx_globals.h"

const CGXPunkt g_Origin(0.0, 0.0, 0.0);
const CGXGerade g_NullLine(g_Origin, g_Origin);
const CGXEbene g_NullPlane(g_Origin, g_Origin, g_Origin);
const CGXEbene g_PlaneXY(0, g_Origin);
const CGXEbene g_PlaneZX(1, g_Origin);
const CGXEbene g_PlaneYZ(2, g_Origin);

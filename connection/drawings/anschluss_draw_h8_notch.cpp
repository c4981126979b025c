#include "connection/drawings/anschluss_draw.h"
#include "connection/drawings/anschluss_draw_h8.h"

void DrawRoofNotch(CAnschlussDraw& /*draw*/, const SRoofFrame& /*frame*/) {}

void CAnschlussDraw::DrawRoofAnchor2D(ZVHANDLE /*input*/, ZVHANDLE /*result*/, double /*x0*/, double /*y0*/,
                                      int /*position*/, bool /*readResult*/) {}
void CAnschlussDraw::DrawRoofAnchor3D(ZVHANDLE /*input*/, ZVHANDLE /*result*/, double /*x0*/, double /*y0*/,
                                      double /*z0*/, int /*position*/, bool /*readResult*/) {}
double CAnschlussDraw::GetNotchDepth(ZVHANDLE /*input*/, ZVHANDLE /*result*/, int /*position*/,
                                     bool /*readResult*/) {
    return 0.0;
}

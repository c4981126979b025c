#include "connection/drawings/anschluss_draw.h"
#include "connection/drawings/anschluss_draw_h8.h"

void DrawRoofRidge(CAnschlussDraw& /*draw*/, const SRoofFrame& /*frame*/) {}

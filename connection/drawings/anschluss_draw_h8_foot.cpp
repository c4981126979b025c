#include "connection/drawings/anschluss_draw.h"
#include "connection/drawings/anschluss_draw_h8.h"

void DrawRoofFoot(CAnschlussDraw& /*draw*/, const SRoofFrame& /*frame*/) {}

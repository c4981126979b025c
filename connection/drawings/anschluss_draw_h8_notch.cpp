#include "connection/drawings/anschluss_draw.h"
#include "connection/drawings/anschluss_draw_h8.h"

void DrawRoofNotch(CAnschlussDraw& /*draw*/, const SRoofFrame& /*frame*/) {}

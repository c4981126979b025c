#include "connection/drawings/anschluss_draw_h8.h"

#include "connection/drawings/anschluss_draw.h"

void CAnschlussDraw::DrawRoof(int /*nLoadCase*/, bool /*bDimensions*/, bool /*bLoads*/, bool /*bResults*/,
                              int /*nKind*/) {}

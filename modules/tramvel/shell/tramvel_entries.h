// The entries the host calls in the member library: the interface call and the calculation
// of a position document. The library's exported C functions forward to these.
#pragma once

#include <cstdint>

#include "platform/zvdom/zvdom.h"

// The interface call: the action's result, 0 for an unknown action or a refused call.
std::int64_t TramvelInterface(ZVHANDLE callDoc);

// Calculates a composite cross-section or a wall panel: its "result" is replaced only after a
// successful calculation, and then, with bOutput not 0, its calculation document is written
// beside the position file. 1 when it was calculated or there was nothing to calculate (no "input", a
// module not built); 0 when the input check or the calculation refused it (the user was told
// why, and the document was left unchanged).
int TramvelCalculate(ZVHANDLE document, int bOutput);

// Draws the preview of a composite cross-section (its section with dimensions, and the member
// in 3D) on the process's headless graphs, as the preview window would show it: CH1::Draw's
// answer (1 complete); 0 for another module.
int TramvelDrawPreview(ZVHANDLE document);

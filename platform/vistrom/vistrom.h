// The drawing library: the 2D and 3D graph controls (CPlotarin2D, CPlotarin3D) and the
// process's window-less graphs, on which calculation documents draw their pictures when
// no preview window exists.
//
// What it does: records every operation into a call log and a scene, answers text widths,
// view rectangles, picks and triangulations, delivers events to a sink, and writes 2D
// pictures as EMF (documents) and PNG/SVG (previews). What it does not do (yet): render
// 3D bodies (a saved 3D bitmap shows the background), pick in 3D by a projected point,
// or turn the mouse messages of a graph's window into events (tests and dialogs raise
// them through Click, Drag, ChooseMenu and Pick3D).
//
// The headless graphs live as long as the library: Vistrom_Destroy deactivates them, and
// a pointer a caller kept still works (it keeps accepting every operation).
#pragma once

#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/win/export.h"

// Activates the headless 2D graph, empty and with this client size, unless it is active
// already (then it stays as it is). Returns 1.
ZEV_API int Vistrom_Create2D(int width, int height, int flag);
// The same for the headless 3D graph.
ZEV_API int Vistrom_Create3D(int width, int height, int flag);
// The headless graphs while active, else null.
ZEV_API CPlotarin2D* Vistrom_GetPlotarin2DPtr();
ZEV_API CPlotarin3D* Vistrom_GetPlotarin3DPtr();
// Deactivates and empties both headless graphs: 1 when one was active, else 0.
ZEV_API int Vistrom_Destroy();

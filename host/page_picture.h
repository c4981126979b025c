// Pictures of the dialogs a person edits, for `zevhost edit --pictures`: every visible
// control drawn at its rectangle by its class (group boxes, texts, check and radio boxes,
// edit fields and combo selections, the tab row with the current tab raised, tree items,
// grid cells from what the grid drew last with a grid's open editor over them, documents
// in lines within their frame, graphs from their own pictures); hidden controls are left
// out, disabled ones greyed. For people to look at, not to compare.
#pragma once

#include <string>

#include "platform/ui/window.h"
#include "platform/vistrom/scene_renderer.h"

// The height of the controls' texts in the pictures, in pixels.
inline constexpr double kPageTextHeight = 11.0;
// A grid's cell text wider than its cell is drawn narrower, down to this share of its own
// width; what does not fit then is left out at its end and marked "…".
inline constexpr double kPageMinTextSqueeze = 0.6;

// Paints the window and what it holds, its top left corner at (0, 0).
void PaintWindowPicture(HWND window, IGraphPainter& painter);

// Writes the picture of the window and what it holds as a PNG file (whole or not at all);
// FALSE when it was not written.
bool WriteWindowPicture(HWND window, const std::string& path);

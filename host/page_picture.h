// Pictures of the dialogs a person edits, for `zevhost edit --pictures`: every visible
// control drawn at its rectangle by its class (group boxes, texts, check and radio boxes,
// edit fields and combo selections, the tab row with the current tab raised, tree items,
// grid cells from what the grid drew last, graphs from their own pictures); hidden
// controls are left out, disabled ones greyed. For people to look at, not to compare.
#pragma once

#include <string>

#include "platform/ui/window.h"

// Writes the picture of the window and what it holds as a PNG file (whole or not at all);
// FALSE when it was not written.
bool WriteWindowPicture(HWND window, const std::string& path);

// Connects the RTF library's user interaction to the headless user interface: its
// progress display becomes the framework's progress dialog (captioned with the announced
// output path, moved by the library's position and count, with its status line), and
// its file dialog becomes a common open-file dialog, which tests answer through the UI
// driver. A module connects both once when it starts.
#pragma once

#include "platform/ui/ui_types.h"

// Replaces the library's hooks; connecting again changes nothing.
void ConnectRtfUserInterface();
// The progress window of the library's current run; none while no display is open.
HWND GetRtfProgressWindow();
// Restores the library's defaults (no progress display, a cancelled file dialog) and
// closes a progress dialog that is still open.
void DisconnectRtfUserInterface();

// Opaque handle types of the headless user interface.
#pragma once

struct HWND__;
using HWND = HWND__*;

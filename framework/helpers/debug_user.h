// The developer switch: a process started with the environment entry "ZEVUSER" set to one
// of the developer names the installation's settings list writes trace files (the load
// transfer's). The names live in the local machine's setting "DebugUsers" below
// "software\ZEV\Mirbel2005", separated by ";" and compared case-sensitively; without the
// setting nobody is a developer.
#pragma once

#include "platform/win/win_types.h"

inline constexpr const char* kDebugUserVariable = "ZEVUSER";
inline constexpr const char* kDebugUsersSetting = "DebugUsers";

BOOL IsDebugUser();

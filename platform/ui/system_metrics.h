// System metrics and colours: fixed values, the same on every machine.
#pragma once

#include "platform/ui/ui_types.h"
#include "platform/win/export.h"

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYHSCROLL = 3;
inline constexpr int SM_CXHSCROLL = 21;
inline constexpr int SM_CXFRAME = 32;
inline constexpr int SM_CYFRAME = 33;

inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_MENU = 4;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_GRAYTEXT = 17;

// 0 for a metric or colour index that is not known.
ZEV_API int GetSystemMetrics(int index);
ZEV_API COLORREF GetSysColor(int index);

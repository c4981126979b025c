// The system clock in UTC with milliseconds, as the suite reads it for time stamps,
// stop watches and date texts. No time zone is applied anywhere.
#pragma once

#include <cstdint>

#include "platform/win/export.h"
#include "platform/win/win_types.h"

struct SYSTEMTIME {
    WORD wYear = 1970;
    WORD wMonth = 1;
    WORD wDayOfWeek = 4;
    WORD wDay = 1;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;
};

// The current time in UTC.
ZEV_API void GetSystemTime(SYSTEMTIME* time);
// The UTC calendar time of a count of seconds since 1 January 1970 (milliseconds 0).
ZEV_API SYSTEMTIME SystemTimeFromSeconds(std::int64_t seconds);
// Whole seconds since 1 January 1970 UTC (the C run time's 64-bit time).
ZEV_API std::int64_t CurrentTimeSeconds();

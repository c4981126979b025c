#include "platform/win/clock.h"

#include <ctime>

SYSTEMTIME SystemTimeFromSeconds(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    SYSTEMTIME out;
    if (!::gmtime_r(&t, &tm)) return out;
    out.wYear = static_cast<WORD>(tm.tm_year + 1900);
    out.wMonth = static_cast<WORD>(tm.tm_mon + 1);
    out.wDayOfWeek = static_cast<WORD>(tm.tm_wday);
    out.wDay = static_cast<WORD>(tm.tm_mday);
    out.wHour = static_cast<WORD>(tm.tm_hour);
    out.wMinute = static_cast<WORD>(tm.tm_min);
    out.wSecond = static_cast<WORD>(tm.tm_sec);
    return out;
}

void GetSystemTime(SYSTEMTIME* time) {
    if (!time) return;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    *time = SystemTimeFromSeconds(now.tv_sec);
    time->wMilliseconds = static_cast<WORD>(now.tv_nsec / 1000000);
}

std::int64_t CurrentTimeSeconds() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

#include "framework/helpers/date_time_helpers.h"

#include <cstdint>

#include "platform/ui/message_box.h"
#include "platform/win/format.h"

namespace {

SYSTEMTIME Now() {
    SYSTEMTIME now;
    GetSystemTime(&now);
    return now;
}

std::string Number(int value, bool padded, int width) {
    return padded ? Format("%0*d", width, value) : Format("%d", value);
}

}  // namespace

StopWatch StartStopWatch() {
    SYSTEMTIME now;
    GetSystemTime(&now);
    return StopWatch{CurrentTimeSeconds(), now.wMilliseconds};
}

int ElapsedMilliseconds(StopWatch start) {
    const StopWatch now = StartStopWatch();
    return static_cast<int>((now.seconds - start.seconds) * 1000 + (now.milliseconds - start.milliseconds));
}

std::string StopWatchReportText(StopWatch start, StopWatch now) {
    std::int64_t seconds = now.seconds - start.seconds;
    int milli = now.milliseconds - start.milliseconds;
    if (milli < 0) {
        milli += 1000;
        --seconds;
    }
    const std::int64_t days = seconds / 86400;
    const int rest = static_cast<int>(seconds % 86400);
    return Format("## ::StopWatch::   Total days: %lld, hours: %02d, mins: %02d, secs: %02d, milli: %d",
                  static_cast<long long>(days), rest / 3600, rest / 60 % 60, rest % 60, milli);
}

std::string StopWatchReport(StopWatch start, bool showMessage) {
    const std::string text = StopWatchReportText(start, StartStopWatch());
    if (showMessage) AfxMessageBox(text, MB_OK);
    return text;
}

std::string DateText(bool padded, const SYSTEMTIME& now) {
    return Number(now.wDay, padded, 2) + "." + Number(now.wMonth, padded, 2) + "." +
           Number(now.wYear, padded, 4);
}

std::string DateTextYearFirst(bool padded, const SYSTEMTIME& now) {
    return Number(now.wYear, padded, 4) + "." + Number(now.wMonth, padded, 2) + "." +
           Number(now.wDay, padded, 2);
}

std::string TimeText(bool padded, bool dots, const SYSTEMTIME& now) {
    const char* sep = dots ? "." : ":";
    return Number(now.wHour, padded, 2) + sep + Number(now.wMinute, padded, 2) + sep +
           Number(now.wSecond, padded, 2);
}

std::string DateText(bool padded) {
    return DateText(padded, Now());
}
std::string DateTextYearFirst(bool padded) {
    return DateTextYearFirst(padded, Now());
}
std::string TimeText(bool padded, bool dots) {
    return TimeText(padded, dots, Now());
}

#include "framework/helpers/date_time_helpers.h"

#include <gtest/gtest.h>

#include "platform/ui/message_box.h"

namespace {

// The text with every digit turned into '9', to check the shape of clock-dependent texts.
std::string Shape(std::string text) {
    for (char& c : text) {
        if (c >= '0' && c <= '9') c = '9';
    }
    return text;
}

SYSTEMTIME At(int year, int month, int day, int hour, int minute, int second) {
    SYSTEMTIME t;
    t.wYear = static_cast<WORD>(year);
    t.wMonth = static_cast<WORD>(month);
    t.wDay = static_cast<WORD>(day);
    t.wHour = static_cast<WORD>(hour);
    t.wMinute = static_cast<WORD>(minute);
    t.wSecond = static_cast<WORD>(second);
    return t;
}

TEST(DateTimeHelpers, StopWatchReportBorrowsASecondForNegativeMilliseconds) {
    EXPECT_EQ(StopWatchReportText({10, 900}, {11, 100}),
              "## ::StopWatch::   Total days: 0, hours: 00, mins: 00, secs: 00, milli: 200");
    EXPECT_EQ(StopWatchReportText({100, 0}, {165, 250}),
              "## ::StopWatch::   Total days: 0, hours: 00, mins: 01, secs: 05, milli: 250");
    EXPECT_EQ(StopWatchReportText({0, 0}, {90061, 0}),
              "## ::StopWatch::   Total days: 1, hours: 01, mins: 01, secs: 01, milli: 0");
}

TEST(DateTimeHelpers, StopWatchReadsTheClock) {
    const StopWatch start = StartStopWatch();
    EXPECT_GE(start.milliseconds, 0);
    EXPECT_LE(start.milliseconds, 999);
    EXPECT_GE(ElapsedMilliseconds(start), 0);
    EXPECT_GE(ElapsedMilliseconds({start.seconds - 2, start.milliseconds}), 2000);

    int shown = 0;
    auto previous = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        ++shown;
        EXPECT_EQ(r.type & MB_TYPEMASK, MB_OK);
        return IDOK;
    });
    const std::string quiet = StopWatchReport(start, false);
    StopWatchReport(start, true);
    SetMessageBoxHandler(std::move(previous));
    EXPECT_EQ(shown, 1);
    // The milliseconds may take more digits on a busy machine.
    EXPECT_TRUE(
        Shape(quiet).starts_with("## ::StopWatch::   Total days: 9, hours: 99, mins: 99, secs: 99, milli: 9"))
        << quiet;
}

TEST(DateTimeHelpers, DateAndTimeTexts) {
    const SYSTEMTIME march = At(2024, 3, 5, 9, 5, 7);
    EXPECT_EQ(DateText(false, march), "5.3.2024");
    EXPECT_EQ(DateText(true, march), "05.03.2024");
    EXPECT_EQ(DateTextYearFirst(false, march), "2024.3.5");
    EXPECT_EQ(DateTextYearFirst(true, march), "2024.03.05");
    EXPECT_EQ(TimeText(true, true, march), "09.05.07");
    EXPECT_EQ(TimeText(false, false, march), "9:5:7");
    EXPECT_EQ(TimeText(true, false, march), "09:05:07");
    EXPECT_EQ(DateText(false, At(2025, 1, 1, 0, 0, 0)), "1.1.2025");
    EXPECT_EQ(Shape(DateText(true)), "99.99.9999");
    EXPECT_EQ(Shape(TimeText(true, false)), "99:99:99");
}

TEST(DateTimeHelpers, SystemTimeFromSecondsIsUtc) {
    const SYSTEMTIME t = SystemTimeFromSeconds(1680512707);  // 2023-04-03 09:05:07 UTC
    EXPECT_EQ(DateText(true, t), "03.04.2023");
    EXPECT_EQ(TimeText(true, false, t), "09:05:07");
}

}  // namespace

// The stop watch and the current date and time as texts in the German order with dots,
// all read from the system clock in UTC. The forms with a time argument are the same
// texts for a given moment.
#pragma once

#include <string>

#include "framework/helpers/helper_types.h"
#include "platform/win/clock.h"

StopWatch StartStopWatch();
// Milliseconds since the start.
int ElapsedMilliseconds(StopWatch start);
// The report of the time since the start; shown in a message box when asked, else dropped.
std::string StopWatchReport(StopWatch start, bool showMessage);
// The report text for the span between two readings of the stop watch.
std::string StopWatchReportText(StopWatch start, StopWatch now);

// Day.month.year (padded: 05.03.2024; not padded: 5.3.2024).
std::string DateText(bool padded);
std::string DateText(bool padded, const SYSTEMTIME& now);
// Year.month.day.
std::string DateTextYearFirst(bool padded);
std::string DateTextYearFirst(bool padded, const SYSTEMTIME& now);
// Hours:minutes:seconds, with dots in place of the colons when asked.
std::string TimeText(bool padded, bool dots);
std::string TimeText(bool padded, bool dots, const SYSTEMTIME& now);

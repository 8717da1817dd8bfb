#pragma once
// Days off from an iCalendar file (RFC 5545), as governments, companies and
// calendar programs export them, read with libical. Every event that lasts
// whole days (DTSTART;VALUE=DATE) is a day off on each of its days: from
// DTSTART up to but not including DTEND, or for its DURATION, or one day;
// on every day of its RRULE (COUNT, UNTIL) and RDATE but its EXDATE, through
// latestDate; its SUMMARY names the days. A cancelled event
// (STATUS:CANCELLED) and an event at a time of day (a meeting) are not days
// off; an event that replaces one day of another (RECURRENCE-ID) takes that
// day's place.

#include "core/HolidayRules.h"
#include "core/Result.h"

#include <string>
#include <string_view>

// Adds the calendar's days off to the rules; what is wrong with it, when it cannot be read.
Result<void, std::string> readICalendar(std::string_view text, HolidayRules& rules);

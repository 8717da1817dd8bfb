#pragma once
// Days off from an iCalendar file (RFC 5545), as governments, companies and
// calendar programs export them. Every event that lasts whole days
// (DTSTART;VALUE=DATE) is a day off on each of its days: from DTSTART up to
// but not including DTEND, or for its DURATION, or one day; on every day of
// its RRULE (COUNT, UNTIL) and RDATE but its EXDATE, through latestDate; its
// SUMMARY names the days. A cancelled event (STATUS:CANCELLED) and an event
// at a time of day (a meeting) are not days off; an event that replaces one
// day of another (RECURRENCE-ID) takes that day's place.
//
// Read as RFC 5545 asks a reader to be: folded lines are unfolded, CRLF or
// LF; an empty value is a value; a property the program does not use (X-
// ones, DESCRIPTION, LOCATION, an unknown FOO-BAR) is never looked at, and
// nor is anything of a timed event, a VTODO or a VTIMEZONE. A value that
// is used and cannot be read refuses the file with its line:
//
//   DTSTART;VALUE=DATE:2025013X          line 7: DTSTART is not a date: "2025013X"
//   BEGIN:VEVENT ... (the file ends)      line 4: BEGIN:VEVENT has no END:VEVENT
//
// An event with an RRULE is kept as its rule (HolidayRules::RecurringDays),
// never as a list of its days.
//
// With categories asked (EventCategories), an event's CATEGORIES decide:
// each value of each CATEGORIES property (a value may list several, comma
// separated) is compared without case with the categories asked. An event
// of a working-day category gives working days, which override days off as
// a `work` line does; with day-off categories asked, an event of none of
// them is not used.

#include "core/HolidayRules.h"
#include "core/Result.h"

#include <string_view>

// Adds the calendar's days off to the rules; what is wrong with it, with its
// line (the error's file left empty), when it cannot be read.
Result<void, HolidayFileError> readICalendar(std::string_view text, HolidayRules& rules, const EventCategories& categories = {});

#pragma once
// The ways of writing a date that the program reads and writes. ISO 8601:
//
//   2026-12-22      calendar date
//   2026-W52-2      week date: ISO week-year, week 01..53, weekday 1 = Monday .. 7 = Sunday
//   2026-356        ordinal date: year and day of the year, 001..366
//
// readDate is the one reader of these forms, for the command line, the
// clipboard and the holiday rules alike:
//
//   readDate("2000-02-29")   == 29 February 2000
//   readDate("2021-W32-1"), readDate("2021-221")   == 9 August 2021
//   readDate("2001-02-29"), readDate("2021-w32-1"), readDate("2021-1-01")   refused: notADate
//   readDate("1752-09-13"), readDate("1752-256")   refused: dayBeforeEarliest (the window's rule)
//   readDate("3999-W52-6")   refused: yearAfterLatest (it is 4000-01-01)
//
// The week-year of a date near 1 January can be the year before or after its
// calendar year: 2026-12-31 is 2026-W53-4, 2027-01-01 is 2026-W53-5.

#include "core/Result.h"
#include "date/TDate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct IsoWeekDate {
    std::uint16_t weekYear, week, weekday;
};

IsoWeekDate isoWeekDate(TDate date);

std::string isoDateText(TDate date);      // 2026-12-22
std::string isoWeekText(TDate date);      // 2026-W52-2
std::string ordinalDateText(TDate date);  // 2026-356

// Exactly one of the three forms: four-digit years, the digits as shown, an
// upper-case W. Refused with notADate for any other text or a day that the
// calendar does not have; a date outside earliestDate .. latestDate gets the
// refusal that dateInRange gives its year, month and day.
Result<TDate> readDate(std::string_view text);

// The long form of the window's status line, "Tuesday, December 22, 2026",
// in any case; the weekday may be left out but, when given, must be the date's.
// Any four-digit year from 1000: the caller applies the limits.
std::optional<TDate> readLongDate(std::string_view text);
